// The kept drawing threads: every job of a round runs once, all at the same
// time on threads of their own (the banded drawing waits at a barrier of all
// of them), round after round with more or fewer jobs, and after the threads
// were stopped; from inside a job the jobs run one after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "render/WorkerThreads.h"

namespace nembrix::testing {
namespace {

// Also after the threads were stopped (-1 below, as a program does before it
// returns): the new ones take the next round, never one that has ended.
TEST(WorkerThreadsTest, EveryJobRunsOnceAndAllAtTheSameTime) {
  for (int count : {8, 3, -1, 8, 1, 5, -1, -1, 2, 8}) {
    if (count < 0) {
      draw::StopWorkers();
      continue;
    }
    SCOPED_TRACE(count);
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    std::atomic<int> arrived{0};
    std::atomic<bool> allMet{true};
    std::mutex m;
    std::set<std::thread::id> threads;
    draw::RunOnWorkers(count, [&](int t) {
      runs[size_t(t)]++;
      {
        std::lock_guard<std::mutex> lock(m);
        threads.insert(std::this_thread::get_id());
      }
      // Every job waits for all the others, as at a barrier; a job left
      // waiting in a queue would never arrive.
      arrived++;
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (arrived.load() < count)
        if (std::chrono::steady_clock::now() > give_up) {
          allMet = false;
          break;
        }
    });
    for (int t = 0; t < count; ++t) EXPECT_EQ(runs[size_t(t)].load(), 1) << "job " << t;
    EXPECT_TRUE(allMet.load());
    EXPECT_EQ(int(threads.size()), count);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 1u) << "job 0 runs on the caller";
  }
}

TEST(WorkerThreadsTest, JobsStartedFromAJobRunInTurn) {
  std::atomic<int> inner{0};
  std::vector<std::thread::id> innerThreads(4 * 3);
  draw::RunOnWorkers(4, [&](int t) {
    const std::thread::id self = std::this_thread::get_id();
    draw::RunOnWorkers(3, [&](int u) {
      innerThreads[size_t(t * 3 + u)] = std::this_thread::get_id();
      inner++;
    });
    for (int u = 0; u < 3; ++u) EXPECT_EQ(innerThreads[size_t(t * 3 + u)], self);
  });
  EXPECT_EQ(inner.load(), 12);
}

// A pass over the records cut into ranges: in order, one after the other,
// together every index once, never more ranges than threads nor fewer
// indices in one than asked, nor ranges for a table too small for two.
TEST(WorkerThreadsTest, RangesCoverEveryIndexOnceInOrder) {
  const int32_t kept = draw::LeastPerRange;
  const unsigned cores = std::thread::hardware_concurrency();
  const int most = int(cores == 0 ? 1u : std::min(cores, 8u));
  struct Case {
    int32_t least, n;
  };
  for (const Case c : {Case{16384, 0}, Case{16384, 32767}, Case{16384, 100000}, Case{3, 2}, Case{3, 7}, Case{1, 5},
                       Case{1, 1000}, Case{1000, 100001}}) {
    SCOPED_TRACE(::testing::Message() << "least " << c.least << ", n " << c.n);
    draw::LeastPerRange = c.least;
    const int ranges = draw::RangeCount(c.n);
    EXPECT_GE(ranges, 1);
    EXPECT_LE(ranges, most);
    if (ranges > 1) {
      EXPECT_GE(c.n / ranges, c.least);
    }
    std::vector<std::pair<int32_t, int32_t>> got(size_t(ranges), {-1, -1});
    std::vector<std::atomic<int>> seen(size_t(c.n));
    draw::InRanges(c.n, [&](int r, int32_t from, int32_t to) {
      got[size_t(r)] = {from, to};
      for (int32_t i = from; i < to; ++i) seen[size_t(i)]++;
    });
    int32_t next = 0;
    for (const auto& [from, to] : got) {
      EXPECT_EQ(from, next);
      EXPECT_LE(from, to);
      next = to;
    }
    EXPECT_EQ(next, c.n);
    for (int32_t i = 0; i < c.n; ++i) ASSERT_EQ(seen[size_t(i)].load(), 1) << i;
  }
  draw::LeastPerRange = kept;
}

}  // namespace
}  // namespace nembrix::testing
