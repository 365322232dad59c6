/*
 * Keeps one replaceable question in a function-local static; while it is empty, the answer is that
 * requests may go.
 */
#include "engine/net/NetworkGate.h"

namespace NetworkGate {
namespace {

std::function<bool()>& Question() {
  static std::function<bool()> question;
  return question;
}

}  // namespace

void SetIsOnline(std::function<bool()> isOnline) {
  Question() = std::move(isOnline);
}

bool IsOnline() {
  return !Question() || Question()();
}

}  // namespace NetworkGate
