// A piece of work on a worker thread that the main thread joins when it needs the result, within the same frame.
#pragma once

#include <functional>
#include <future>

/// A default handle has nothing to wait for. The work must touch only what no one else touches until it is joined,
/// and a handle that goes joins its work first, so whatever the work writes may be freed right after the handle.
class JobHandle {
 public:
  JobHandle() = default;
  /// Runs `work` on the jobs' own threads, apart from Qt's pool, so that a join never waits behind slow I/O.
  static JobHandle Schedule(std::function<void()> work);

  JobHandle(JobHandle&& other) noexcept = default;
  /// Joins the work it held before.
  JobHandle& operator=(JobHandle&& other) noexcept;
  JobHandle(const JobHandle&) = delete;
  JobHandle& operator=(const JobHandle&) = delete;
  ~JobHandle();

  bool IsCompleted() const;
  /// Waits for the work; rethrows what escaped it, once.
  void Complete();

 private:
  explicit JobHandle(std::future<void> done) : _done(std::move(done)) {}
  void Join() noexcept;

  std::future<void> _done;
};
