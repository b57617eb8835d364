// The kept threads: each waits for the next round of jobs, runs its own and
// reports back; they are ended and joined by StopWorkers or when the program
// ends.
#include "render/WorkerThreads.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace draw {

namespace {

thread_local bool insideJob = false;

class Workers {
 public:
  ~Workers() { Stop(); }

  // Ends the kept threads and joins them; the next round starts new ones.
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    start_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = false;
  }

  void Run(int count, const std::function<void(int)>& job) {
    while (int(threads_.size()) < count - 1) {
      // A new thread waits for the round after the last one given out.
      const int index = int(threads_.size()) + 1;
      const uint64_t seen = round_;
      threads_.emplace_back([this, index, seen] { serve(index, seen); });
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job_ = &job;
      count_ = count;
      pending_ = count - 1;
      ++round_;
    }
    start_.notify_all();
    insideJob = true;
    job(0);
    insideJob = false;
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return pending_ == 0; });
    job_ = nullptr;
  }

 private:
  // Thread `index` runs job `index` of every round that has one.
  void serve(int index, uint64_t seen) {
    insideJob = true;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      start_.wait(lock, [&] { return stop_ || round_ != seen; });
      if (stop_) return;
      seen = round_;
      if (index >= count_) continue;
      const std::function<void(int)>& job = *job_;
      lock.unlock();
      job(index);
      lock.lock();
      if (--pending_ == 0) done_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0, pending_ = 0;
  uint64_t round_ = 0;
  bool stop_ = false;
};

Workers& Kept() {
  static Workers workers;
  return workers;
}

}  // namespace

void RunOnWorkers(int count, const std::function<void(int)>& job) {
  if (count <= 1 || insideJob) {
    for (int t = 0; t < count; ++t) job(t);
    return;
  }
  Kept().Run(count, job);
}

void StopWorkers() { Kept().Stop(); }

int32_t LeastPerRange = 16384;

int RangeCount(int32_t n) {
  const unsigned cores = std::thread::hardware_concurrency();
  const int most = int(cores == 0 ? 1u : std::min(cores, 8u));
  return int(std::clamp<int64_t>(int64_t(n) / std::max(LeastPerRange, 1), 1, most));
}

void InRanges(int32_t n, const std::function<void(int, int32_t, int32_t)>& part) {
  const int ranges = RangeCount(n);
  n = std::max(n, 0);
  RunOnWorkers(ranges, [&](int t) {
    part(t, int32_t(int64_t(n) * t / ranges), int32_t(int64_t(n) * (t + 1) / ranges));
  });
}

void PartsInRanges(int32_t n, const std::function<void(int32_t, int32_t)>& part) {
  InRanges(n, [&part](int, int32_t from, int32_t to) { part(from, to); });
}

}  // namespace draw
