// Makes every sync of a file as slow as a phone's flash can be, so that a benchmark can tell whether saving stalls a
// frame. Loaded before the C library with LD_PRELOAD; SLOW_SYNC_MS sets the delay, 20 ms by default.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<int> syncs{0};
std::atomic<int> syncsOnMainThread{0};  ///< Those that a frame waits for.

int DelayMilliseconds() {
  static const int delay = [] {
    const char* setting = std::getenv("SLOW_SYNC_MS");
    return setting != nullptr ? std::atoi(setting) : 20;
  }();
  return delay;
}

using SyncCall = int (*)(int);

int SlowSync(int descriptor, const char* name) {
  ++syncs;
  if (::syscall(SYS_gettid) == ::getpid()) ++syncsOnMainThread;
  std::this_thread::sleep_for(std::chrono::milliseconds(DelayMilliseconds()));
  return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name))(descriptor);
}

}  // namespace

extern "C" {

int fsync(int descriptor) { return SlowSync(descriptor, "fsync"); }
int fdatasync(int descriptor) { return SlowSync(descriptor, "fdatasync"); }

/// For the benchmark, which finds these by name.
int SlowSyncCount() { return syncs; }
int SlowSyncsOnMainThread() { return syncsOnMainThread; }
int SlowSyncMilliseconds() { return DelayMilliseconds(); }
}
