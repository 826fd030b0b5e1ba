/*
 * Queues jobs by key, runs them on a few worker threads and gathers the results until the main
 * thread takes them. One mutex guards the queues, counts and results, and no job runs while it is
 * held. A key stays in `_asked` from its request until its image is taken, so a repeated request
 * in between does nothing.
 */
#include "engine/render/device/image_maker.h"

#include <algorithm>

namespace engine {
namespace {

/// The rasteriser of the graphics driver may want every core; these are enough to make a screenful of images within a
/// frame.
int ThreadCount() { return std::clamp(int(std::thread::hardware_concurrency()) / 4, 1, 2); }

}  // namespace

ImageMaker::~ImageMaker() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  // A thread in the middle of a job finishes it first, so this can take as long as making one
  // image.
  for (std::thread& thread : _threads) thread.join();
}

void ImageMaker::Request(const AtlasKey& key, Make make, Priority priority) {
  {
    const std::lock_guard lock(_mutex);
    if (!_asked.insert(key).second) return;
    (priority == Priority::Urgent ? _urgent : _later).push_back({key, std::move(make), priority});
    _urgentLeft += priority == Priority::Urgent;
    if (_threads.empty()) {
      for (int i = 0; i < ThreadCount(); ++i) _threads.emplace_back(&ImageMaker::Work, this);
    }
  }
  _wake.notify_one();
}

bool ImageMaker::AwaitUrgent(Clock::time_point until) {
  std::unique_lock lock(_mutex);
  _made.wait_until(lock, until, [this] { return _urgentLeft == 0; });
  return !_ready.empty();
}

std::vector<std::pair<AtlasKey, AtlasImage>> ImageMaker::TakeMade(int pixels) {
  const std::lock_guard lock(_mutex);
  std::size_t count = 0;
  // The limit is checked before each image, so the last may overshoot it: with 100 pixels and
  // three images of 60, two are taken (100, 40, -20).
  for (; count < _ready.size() && (count == 0 || pixels > 0); ++count) {
    pixels -= int(_ready[count].second.picture.Pixels().size());
    _asked.erase(_ready[count].first);
  }
  std::vector<std::pair<AtlasKey, AtlasImage>> taken(std::make_move_iterator(_ready.begin()),
                                                     std::make_move_iterator(_ready.begin() + std::ptrdiff_t(count)));
  _ready.erase(_ready.begin(), _ready.begin() + std::ptrdiff_t(count));
  return taken;
}

void ImageMaker::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || !_urgent.empty() || (!_later.empty() && !_makingLater); });
    if (_stopping) return;
    std::deque<Job>& queue = _urgent.empty() ? _later : _urgent;
    Job job = std::move(queue.front());
    queue.pop_front();
    const bool isLater = job.priority == Priority::Later;
    _makingLater |= isLater;
    lock.unlock();
    AtlasImage image;
    try {
      image = job.make();
      Atlas::AddMargin(image);
    } catch (const std::exception&) {
      // As a damaged picture: it draws nothing, and is not asked for again.
    }
    lock.lock();
    _ready.emplace_back(job.key, std::move(image));
    _urgentLeft -= !isLater;
    if (isLater) {
      _makingLater = false;
      // A thread woken for a later job during this one went back to sleep, so one must be woken
      // again now.
      _wake.notify_one();
    }
    _made.notify_all();
  }
}

}  // namespace engine
