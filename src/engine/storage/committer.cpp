#include "engine/storage/committer.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/core/slot.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path Normal(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

}  // namespace

void Committer::StartService() { StartSlot<Committer>(); }

Committer* Committer::OfThisRun() {
  Committer* committer = StartedSlot<Committer>();
  return committer && committer->IsOwnProcess() ? committer : nullptr;
}

Committer::Committer() : _owner(::getpid()), _thread(&Committer::Run, this) {}

Committer::~Committer() {
  // A forked process has a copy of the thread's handle but not the thread, nor any say over the mutex, which the
  // thread may have held at the fork.
  if (!IsOwnProcess()) {
    _thread.detach();
    return;
  }
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void Committer::Add(std::vector<fs::path> places, std::function<void()> work) {
  if (!IsOwnProcess()) return work();
  for (fs::path& place : places) place = Normal(place);
  {
    const std::lock_guard lock(_mutex);
    _pending.push_back({std::move(places), std::move(work)});
  }
  _changed.notify_all();
}

void Committer::WaitFor(const fs::path& place) {
  if (!IsOwnProcess()) return;
  const fs::path normal = Normal(place);
  const auto isFor = [&](const Work& work) {
    return std::ranges::any_of(work.places,
                               [&](const fs::path& path) { return path == normal || path.parent_path() == normal; });
  };
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return std::ranges::none_of(_pending, isFor); });
}

void Committer::Settle() {
  if (!IsOwnProcess()) return;
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return _pending.empty(); });
}

bool Committer::IsOwnProcess() const { return _owner == ::getpid(); }

void Committer::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [&] { return _isStopping || !_pending.empty(); });
    if (_pending.empty()) return;
    const std::function<void()> work = std::move(_pending.front().run);  // Its places stay until it is done.
    lock.unlock();
    work();
    lock.lock();
    _pending.pop_front();
    _changed.notify_all();
  }
}

}  // namespace engine
