// The app's server functions with a hand on chosen calls: one can fail with any error, or wait for the test.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/tasks/TaskSource.h"
#include "engine/tasks/Wait.h"
#include "platform/BackendSdk.h"

class InterceptedFunctions final : public FunctionsService, public BackendApp, public BackendSdk {
 public:
  InterceptedFunctions() = default;
  Q_DISABLE_COPY_MOVE(InterceptedFunctions)
  ~InterceptedFunctions() override = default;

  /// Takes the place of the installed backend, which the backend client reads when it starts. Declare this before
  /// the Driver, so that it outlives the app, and call this after the Driver was made.
  void Intercept() {
    _sdk = &BackendSdk::Get();
    BackendSdk::Install(this);
  }

  /// The next call of the function fails with this error, in a later frame, and reaches no server.
  void FailNext(const QString& function, std::exception_ptr error) { _failures[function] = std::move(error); }
  /// The next call of the function gets this answer, in a later frame, and reaches no server. Answers for one
  /// function are given in the order they were set.
  void AnswerNext(const QString& function, Json answer) { _answers[function].push_back(std::move(answer)); }
  /// The fields of the calls that `AnswerNext` answered, in order.
  const std::vector<Json>& Answered() const { return _answered; }
  /// The next call of the function gets its answer, and then waits for `Release`.
  void HoldNext(const QString& function) { _held.insert(function); }
  void Release() { std::exchange(_release, {}).SetResult(); }
  /// Calls that have their answer and wait for `Release`.
  int Waiting() const { return _waiting; }

  Task<Json> CallAsync(QString functionName, Json data) override {
    if (auto failure = _failures.extract(functionName)) {
      co_await Wait::NextFrame();
      std::rethrow_exception(failure.mapped());
    }
    if (auto answers = _answers.find(functionName); answers != _answers.end() && !answers->second.empty()) {
      Json answer = std::move(answers->second.front());
      answers->second.erase(answers->second.begin());
      _answered.push_back(std::move(data));
      co_await Wait::NextFrame();
      co_return answer;
    }
    const bool isHeld = _held.erase(functionName) > 0;
    Json answer = co_await _sdk->DefaultApp()->Functions().CallAsync(functionName, std::move(data));
    if (isHeld) {
      ++_waiting;
      co_await _release.GetTask();
      --_waiting;
    }
    co_return answer;
  }

  Task<DependencyStatus> CheckAndFixDependenciesAsync() override { return _sdk->CheckAndFixDependenciesAsync(); }
  BackendApp* DefaultApp() override { return this; }
  AuthService& Auth() override { return _sdk->DefaultApp()->Auth(); }
  FunctionsService& Functions() override { return *this; }
  RemoteConfigService& RemoteConfig() override { return _sdk->DefaultApp()->RemoteConfig(); }

 private:
  BackendSdk* _sdk = nullptr;
  std::map<QString, std::exception_ptr> _failures;
  std::set<QString> _held;
  std::map<QString, std::vector<Json>> _answers;
  std::vector<Json> _answered;
  TaskSource<> _release;
  int _waiting = 0;
};
