#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/device/atlas.h"

namespace engine {

/// Makes images on threads of its own, side by side, so that a frame that shows many new ones need not make them one
/// after another on the main thread. What it makes must need nothing of the run: a rasteriser and the bytes it reads.
/// Its threads start with the first request, so a run that draws only captures has none.
class ImageMaker {
 public:
  using Clock = std::chrono::steady_clock;
  using Make = std::function<AtlasImage()>;
  /// Those that are not `Urgent` wait for all that are, and are made one at a time: pictures decoded from their files,
  /// slow to make and large while they are made, which come in over some frames while what lies under them shows.
  enum class Priority { Urgent, Later };

  ImageMaker() = default;
  ImageMaker(const ImageMaker&) = delete;
  ImageMaker& operator=(const ImageMaker&) = delete;
  /// What is still to be made is not made.
  ~ImageMaker();

  /// Starts making the image under `key`, unless it is being made already.
  void Request(const AtlasKey& key, Make make, Priority priority);
  /// Until no urgent image is left to make, but not beyond `until`. Whether any image, urgent or not, is ready.
  bool AwaitUrgent(Clock::time_point until);
  /// Those made so far, in the order they were made, until they hold `pixels` (and one at least); they are then no
  /// longer being made.
  std::vector<std::pair<AtlasKey, AtlasImage>> TakeMade(int pixels = std::numeric_limits<int>::max());

 private:
  struct Job {
    AtlasKey key;
    Make make;
    Priority priority;
  };

  void Work();

  std::mutex _mutex;
  std::condition_variable _wake;  ///< For the threads: there is work, or they are to stop.
  std::condition_variable _made;  ///< For the main thread: an image is ready.
  std::deque<Job> _urgent;
  std::deque<Job> _later;
  std::unordered_set<AtlasKey, AtlasKey::Hash> _asked;  ///< Queued, being made, or made and not yet taken.
  std::vector<std::pair<AtlasKey, AtlasImage>> _ready;
  int _urgentLeft = 0;  ///< Queued or being made.
  bool _makingLater = false;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace engine
