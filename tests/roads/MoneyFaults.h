// The faults that the money roads put at each server request of a cash-out, and the table of cases they make.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

/// What goes wrong at one request of a road.
enum class Fault { LostRequest, LostAnswer, TappedTwice, Killed };

/// A request of a road: the player's move that makes it, and the function.
template <class Move>
struct FaultyRequest {
  const char* name;
  Move move;
  const char* function;
  /// Whether a second tap of the move's button could send it twice; a request that follows by itself has no tap.
  bool isTapped;
  /// Whether the server makes the cash-out when it takes the request, so that its lost answer hides a success.
  bool createsTheCashOut = false;
};

template <class Move>
struct FaultCase {
  FaultyRequest<Move> request;
  Fault fault;
};

/// Every fault at every request; a request without a tap is not tapped twice.
template <class Move>
std::vector<FaultCase<Move>> AllCasesOf(std::span<const FaultyRequest<Move>> requests) {
  std::vector<FaultCase<Move>> cases;
  for (const FaultyRequest<Move>& request : requests) {
    for (const Fault fault : {Fault::LostRequest, Fault::LostAnswer, Fault::TappedTwice, Fault::Killed}) {
      if (fault != Fault::TappedTwice || request.isTapped) cases.push_back({request, fault});
    }
  }
  return cases;
}

template <class Move>
std::string NameOf(const FaultCase<Move>& c) {
  static const char* const kFaults[] = {"Lost", "AnswerLost", "TappedTwice", "Killed"};
  return std::string(c.request.name) + kFaults[static_cast<int>(c.fault)];
}

template <class Move>
void PrintTo(const FaultCase<Move>& c, std::ostream* out) {
  *out << NameOf(c);
}
