// The simulated device's own thread, on which its answers reach the app, as a phone's callbacks do.
#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/PendingIo.h"

/// A test's clock holds still while a job waits here or runs.
class DeviceThread {
 public:
  DeviceThread();
  /// Drops the jobs that have not begun.
  ~DeviceThread();
  Q_DISABLE_COPY_MOVE(DeviceThread)

  /// From any thread. Jobs run one at a time, in the order they came.
  void Post(std::function<void()> job);

 private:
  struct Job {
    std::function<void()> work;
    PendingIo io;
  };

  void Run(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _woken;
  std::deque<Job> _jobs;
  // Last, so that it has stopped before the queue goes.
  std::jthread _thread;
};
