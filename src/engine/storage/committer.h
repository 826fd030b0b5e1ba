#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

/// Takes the slow last steps of saving off the main thread: a phone's flash can take tens of milliseconds over a
/// sync, which a frame cannot wait for. It belongs to the run, and works on a thread of its own, in the order the
/// work comes; whatever reads, lists or writes a file that work is on its way to waits for it first. In a process
/// forked from the one that started it, the work is done at once, and there is none to wait for.
class Committer {
 public:
  static void StartService();

  /// The run's, or null where work is done at once: outside a run, in a run without this service, and in a process
  /// forked from the one that started the thread, where that thread does not run.
  static Committer* OfThisRun();

  Committer();
  Committer(const Committer&) = delete;
  Committer& operator=(const Committer&) = delete;
  /// Finishes the work that is left, and ends the thread.
  ~Committer();

  /// `work` on the thread, after everything that came before it. It writes the files `places`, and must not throw.
  void Add(std::vector<std::filesystem::path> places, std::function<void()> work);

  /// Until no work is left for the file, or for any file directly in the folder.
  void WaitFor(const std::filesystem::path& place);

  /// Whether work still to be done writes the file.
  bool IsPending(const std::filesystem::path& file);

  /// The files that work still to be done writes, directly in the folder.
  std::vector<std::filesystem::path> PendingIn(const std::filesystem::path& folder);

  /// Until no work is left.
  void Settle();

 private:
  struct Queue;

  bool IsOwnProcess() const;
  void Run();

  /// Apart, so that a forked process can leave it as it is: a thread that it does not have may hold its mutex, or
  /// wait on its condition.
  std::unique_ptr<Queue> _queue;
  pid_t _owner;
  std::thread _thread;  ///< Last, so that it starts once the rest is ready.
};

}  // namespace engine
