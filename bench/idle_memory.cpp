// The resident memory of the program's window started empty and left idle:
// the program itself is started (no drawing named), and once its memory has
// settled the counters give it in MiB, whole and by kind (heap, other
// anonymous memory, files mapped such as libraries, memory shared with the
// display), and what the program's own file takes of it. On an X display
// (DISPLAY set, e.g. under xvfb-run) the window is a real one; without one it
// runs on Qt's offscreen platform, which keeps no picture shared with a display.
// The time of an iteration is the wait until the memory settled, not a figure.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace {

const char kProgram[] = NEMBRIX_PROGRAM;

// A "Name:   123 kB" line of /proc/<pid>/status or smaps_rollup, in KiB.
std::map<std::string, double> KibLines(const std::string& path) {
  std::map<std::string, double> values;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || line.find(" kB") == std::string::npos) continue;
    values[line.substr(0, colon)] = std::strtod(line.c_str() + colon + 1, nullptr);
  }
  return values;
}

// The resident KiB of the mappings of /proc/<pid>/smaps whose name is `name`
// (the path of a file, or "[heap]").
double MappedKib(pid_t pid, const std::string& name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
  std::string line;
  bool inside = false;
  double kib = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      std::istringstream fields(line);
      std::string range, perms, offset, device, inode, path;
      fields >> range >> perms >> offset >> device >> inode >> path;
      inside = path == name;
    } else if (inside && line.rfind("Rss:", 0) == 0) {
      kib += std::strtod(line.c_str() + 4, nullptr);
    }
  }
  return kib;
}

pid_t StartProgram(bool offscreen) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (offscreen) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    else unsetenv("QT_QPA_PLATFORM");
    execl(kProgram, kProgram, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits until the program's resident memory has not changed for a second,
// two seconds after its start at the soonest (its start-up ends with the
// first ticks of its timer) and twenty at the latest. False when it ended.
bool WaitUntilSettled(pid_t pid) {
  using namespace std::chrono;
  const std::string status = "/proc/" + std::to_string(pid) + "/status";
  const auto start = steady_clock::now();
  auto since = start;
  double last = -1;
  while (steady_clock::now() - start < seconds(20)) {
    std::this_thread::sleep_for(milliseconds(100));
    int ended = 0;
    if (waitpid(pid, &ended, WNOHANG) == pid) return false;
    const double rss = KibLines(status)["VmRSS"];
    const auto now = steady_clock::now();
    if (rss != last) last = rss, since = now;
    if (now - start >= seconds(2) && now - since >= seconds(1)) return true;
  }
  return true;
}

void BM_IdleEmptyWindowMemory(benchmark::State& state) {
  const bool offscreen = std::getenv("DISPLAY") == nullptr;
  constexpr double kMiB = 1024.0;
  double rss = 0, heap = 0, anon = 0, file = 0, shared = 0, program = 0;
  for (auto _ : state) {
    const pid_t pid = StartProgram(offscreen);
    if (pid < 0 || !WaitUntilSettled(pid)) {
      state.SkipWithError("the program did not start or ended on its own");
      break;
    }
    std::map<std::string, double> status = KibLines("/proc/" + std::to_string(pid) + "/status");
    rss += status["VmRSS"], anon += status["RssAnon"], file += status["RssFile"], shared += status["RssShmem"];
    heap += MappedKib(pid, "[heap]");
    char path[PATH_MAX];
    program += MappedKib(pid, realpath(kProgram, path) ? path : kProgram);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  const auto mib = [&](double kib) { return benchmark::Counter(kib / kMiB, benchmark::Counter::kAvgIterations); };
  state.counters["rss_MiB"] = mib(rss);
  state.counters["heap_MiB"] = mib(heap);
  state.counters["anon_MiB"] = mib(anon);
  state.counters["files_MiB"] = mib(file);
  state.counters["shared_MiB"] = mib(shared);
  state.counters["program_MiB"] = mib(program);
  state.SetLabel(offscreen ? "offscreen" : "X display");
}
BENCHMARK(BM_IdleEmptyWindowMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
