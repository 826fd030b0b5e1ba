/*
 * Queues jobs under one mutex and runs them one at a time on a single thread, first in, first out.
 * A job's entry stays in the queue until the job returns, so callers that ask about a path or wait
 * for it also see the job in progress. One condition variable signals both new work to the thread
 * and finished work to the waiters.
 */
#include "engine/storage/committer.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <utility>

#include "engine/core/slot.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Stored and queried paths both pass through here, so that "a/./b" and "a/b" compare equal.
fs::path Normal(const fs::path& path) { return fs::absolute(path).lexically_normal(); }

}  // namespace

struct Committer::Queue {
  struct Work {
    std::vector<fs::path> places;
    std::function<void()> run;
  };

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Work> pending;  ///< The first is under way.
  bool isStopping = false;
};

void Committer::StartService() { StartSlot<Committer>(); }

Committer* Committer::OfThisRun() {
  Committer* committer = StartedSlot<Committer>();
  return committer && committer->IsOwnProcess() ? committer : nullptr;
}

Committer::Committer() : _queue(std::make_unique<Queue>()), _owner(::getpid()), _thread(&Committer::Run, this) {}

Committer::~Committer() {
  // A forked process has a copy of the thread's handle but not the thread, nor any say over the mutex, which the
  // thread may have held at the fork.
  if (!IsOwnProcess()) {
    // Joining would wait for a thread that is not here, and destroying a joinable std::thread ends
    // the process.
    _thread.detach();
    static_cast<void>(_queue.release());
    return;
  }
  {
    const std::lock_guard lock(_queue->mutex);
    // Set under the mutex, or the thread could miss it between testing its condition and going to
    // sleep.
    _queue->isStopping = true;
  }
  _queue->changed.notify_all();
  _thread.join();
}

void Committer::Add(std::vector<fs::path> places, std::function<void()> work) {
  if (!IsOwnProcess()) return work();
  for (fs::path& place : places) place = Normal(place);
  {
    const std::lock_guard lock(_queue->mutex);
    _queue->pending.push_back({std::move(places), std::move(work)});
  }
  _queue->changed.notify_all();
}

void Committer::WaitFor(const fs::path& place) {
  if (!IsOwnProcess()) return;
  const fs::path normal = Normal(place);
  // Waiting for "/s" covers work on "/s/a", but not on "/s/b/c".
  const auto isFor = [&](const Queue::Work& work) {
    return std::ranges::any_of(work.places,
                               [&](const fs::path& path) { return path == normal || path.parent_path() == normal; });
  };
  std::unique_lock lock(_queue->mutex);
  // Work must not wait for its own places: its entry goes only after it returns.
  _queue->changed.wait(lock, [&] { return std::ranges::none_of(_queue->pending, isFor); });
}

bool Committer::IsPending(const fs::path& file) {
  if (!IsOwnProcess()) return false;
  const fs::path normal = Normal(file);
  const std::lock_guard lock(_queue->mutex);
  return std::ranges::any_of(_queue->pending, [&](const Queue::Work& work) {
    return std::ranges::find(work.places, normal) != work.places.end();
  });
}

std::vector<fs::path> Committer::PendingIn(const fs::path& folder) {
  if (!IsOwnProcess()) return {};
  const fs::path normal = Normal(folder);
  std::vector<fs::path> files;
  const std::lock_guard lock(_queue->mutex);
  // A file that two pending jobs write is listed twice.
  for (const Queue::Work& work : _queue->pending) {
    std::ranges::copy_if(work.places, std::back_inserter(files),
                         [&](const fs::path& path) { return path.parent_path() == normal; });
  }
  return files;
}

void Committer::Settle() {
  if (!IsOwnProcess()) return;
  std::unique_lock lock(_queue->mutex);
  _queue->changed.wait(lock, [&] { return _queue->pending.empty(); });
}

bool Committer::IsOwnProcess() const { return _owner == ::getpid(); }

void Committer::Run() {
  Queue& queue = *_queue;
  std::unique_lock lock(queue.mutex);
  while (true) {
    queue.changed.wait(lock, [&] { return queue.isStopping || !queue.pending.empty(); });
    // Stopping alone does not end the loop; the queue has to be empty too.
    if (queue.pending.empty()) return;
    const std::function<void()> work = std::move(queue.pending.front().run);  // Its places stay until it is done.
    // Unlocked, so that other threads can add and query during slow work.
    lock.unlock();
    work();
    lock.lock();
    // Still the entry that just ran: others only append, and only this thread pops.
    queue.pending.pop_front();
    queue.changed.notify_all();
  }
}

}  // namespace engine
