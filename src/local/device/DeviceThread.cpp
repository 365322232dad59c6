/*
 * Runs posted jobs one after another on a thread of its own, from a queue that a mutex guards.
 */
#include "local/device/DeviceThread.h"

#include "engine/core/Console.h"

DeviceThread::DeviceThread() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

DeviceThread::~DeviceThread() {
  _thread.request_stop();
  _thread.join();
}

void DeviceThread::Post(std::function<void()> job) {
  {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back({std::move(job), {}});
  }
  _woken.notify_one();
}

void DeviceThread::Run(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_woken.wait(lock, stop, [this] { return !_jobs.empty(); })) {
    const Job job = std::move(_jobs.front());
    _jobs.pop_front();
    // Unlocked while the job works, so that a job may itself call Post without a deadlock.
    lock.unlock();
    Console::Guarded(job.work);
    lock.lock();
  }
}
