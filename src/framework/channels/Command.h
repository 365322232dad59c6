// What to do, as an object that a screen can be handed.
#pragma once

#include <functional>

#include "engine/core/Errors.h"

/// A command that holds something releases it in its destructor.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;
};

class Command final : public ICommand {
 public:
  explicit Command(std::function<void()> onExecute) : _onExecute(std::move(onExecute)) {
    if (!_onExecute) throw ArgumentNullError("onExecute");
  }

  void Execute() override { _onExecute(); }

 private:
  std::function<void()> _onExecute;
};
