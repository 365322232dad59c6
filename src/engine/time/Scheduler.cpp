#include "engine/time/Scheduler.h"

#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "engine/time/Time.h"

namespace Scheduler {
namespace {

struct Entry {
  std::function<bool()> condition;
  std::function<void()> action;
  qint64 firstFrame;
  bool isDone = false;
};

/// Weak, because an entry belongs to its registration.
std::vector<std::weak_ptr<Entry>>& EntriesOf(Phase phase) {
  static std::vector<std::weak_ptr<Entry>> update;
  static std::vector<std::weak_ptr<Entry>> endOfFrame;
  return phase == Phase::Update ? update : endOfFrame;
}

void RunIfDue(Entry& entry) {
  if (entry.isDone || Time::FrameCount() < entry.firstFrame || !entry.condition()) return;
  if (!std::exchange(entry.isDone, true)) entry.action();
}

}  // namespace

Registration When(std::function<bool()> condition, std::function<void()> action, Phase phase) {
  const qint64 firstFrame = Time::FrameCount() + (phase == Phase::Update ? 1 : 0);
  const auto entry = std::make_shared<Entry>(std::move(condition), std::move(action), firstFrame);
  EntriesOf(phase).push_back(entry);
  return Registration([entry] { entry->isDone = true; });
}

void Run(Phase phase) {
  auto& entries = EntriesOf(phase);
  // By position: the list grows while it is walked, and what is added waits for the next pass.
  for (size_t i = 0, count = entries.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): see above.
    if (const auto entry = entries[i].lock()) Console::Guarded([&] { RunIfDue(*entry); });
  }
  std::erase_if(entries, [](const auto& weak) {
    const auto entry = weak.lock();
    return !entry || entry->isDone;
  });
}

}  // namespace Scheduler
