#include "support/syncs.h"

#include <dlfcn.h>

namespace test {
namespace {

thread_local int syncs = 0;

/// Counts, then calls the one that this one stands in front of.
int Sync(const char* name, int descriptor) {
  ++syncs;
  return reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, name))(descriptor);
}

}  // namespace

int SyncsOnThisThread() { return syncs; }

}  // namespace test

// Taken before the C library's, by this program's own calls and by those of the libraries it loads.
extern "C" int fsync(int descriptor) { return test::Sync("fsync", descriptor); }
extern "C" int fdatasync(int descriptor) { return test::Sync("fdatasync", descriptor); }
