// Threads kept for the drawing work that is shared out on every repaint and
// preview move, so a move does not pay for starting and ending threads.
#pragma once
#include <cstdint>
#include <functional>

namespace draw {

// Runs job(t) for t = 0 .. count - 1 at the same time, each on a thread of its
// own: t = 0 on the calling thread, the others on threads kept from one call
// to the next. Returns when every job is done. Jobs may wait for each other
// (a barrier of `count`). Called from a job, the jobs run one after the other.
void RunOnWorkers(int count, const std::function<void(int)>& job);

// Ends the kept threads and joins them, for a program that must have no
// thread left when it returns; a later call of RunOnWorkers starts new ones.
void StopWorkers();

// How many ranges InRanges cuts [0, n) into: one, unless n is large enough
// to be worth several threads (a pass over the records of a large drawing),
// with at least LeastPerRange in each.
extern int32_t LeastPerRange;
int RangeCount(int32_t n);
// Runs part(range, from, to) for each of the RangeCount(n) ranges that
// together cover [0, n) once each, range k holding the k-th stretch in
// order, each on a thread of its own.
void InRanges(int32_t n, const std::function<void(int range, int32_t from, int32_t to)>& part);
// The same for a part that needs not know its range: the cut a copy of a
// whole table is made in (RecordTable::Assign).
void PartsInRanges(int32_t n, const std::function<void(int32_t from, int32_t to)>& part);

}  // namespace draw
