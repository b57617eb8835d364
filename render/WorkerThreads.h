// Threads kept for the drawing work that is shared out on every repaint and
// preview move, so a move does not pay for starting and ending threads.
#pragma once
#include <functional>

namespace draw {

// Runs job(t) for t = 0 .. count - 1 at the same time, each on a thread of its
// own: t = 0 on the calling thread, the others on threads kept from one call
// to the next. Returns when every job is done. Jobs may wait for each other
// (a barrier of `count`). Called from a job, the jobs run one after the other.
void RunOnWorkers(int count, const std::function<void(int)>& job);

}  // namespace draw
