#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/replay_files.h"
#include "replay/elements/base_replay_element.h"
#include "replay/recorder/record_event.h"

namespace engine {
class ClipPlayer;
class Painter;
}  // namespace engine

namespace replay {

/// Records a ride, and plays a recorded one back. It sits on the top node above all that it records, with a
/// `ClipPlayer` beside it. All times are game time. The static file operations are those of `ReplayFiles`.
class ReplayManager : public engine::Component, public data::ReplayFiles {
 public:
  /// The scene's recorder; null if it has none.
  static ReplayManager* Current();
  /// The path under which a recording files `node` (object_path.h).
  static std::string GetObjectPath(const engine::Node& node);

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

  /// Samples `framerate` times a second, counting from `startTime`.
  void StartRecord(const data::CustomLevel* customLevel, int framerate, float startTime);
  /// Null if nothing was being recorded.
  std::shared_ptr<data::Replay> StopRecord();
  bool IsRecording() const { return _recordingReplay != nullptr; }
  float RecordTime() const;
  /// For what comes into being during the ride.
  void AddElement(BaseReplayElement* element);
  void AddEvent(std::string relativePath, std::string_view methodName, const EventParameter& parameter);

  const std::shared_ptr<const data::Replay>& Replay() const { return _replay; }
  /// Also switches off everything below that simulates: the recording moves it, and says what it did.
  void SetReplay(std::shared_ptr<const data::Replay> replay);
  /// From where it is, unless that is the end.
  void Play(bool fromStart);
  void Stop();
  bool IsPlaying() const;
  void PlayEvent(int index);
  /// When the replay first sends that event to `node`; infinity if it never does.
  float TimeOf(const engine::Node& node, std::string_view methodName) const;

  float ReplayLength() const;
  float ReplayTime() const;
  void SetReplayTime(float time);
  float ReplaySpeed() const;
  void SetReplaySpeed(float speed);

  /// While false, playback passes over the recorded events.
  bool IsEventsEnabled = true;

 private:
  struct Recorded {
    engine::Ref<BaseReplayElement> element;
    BaseReplayElement::Curves curves;
  };
  /// What came into being during the ride, such as a spawner's drops: it is not there before its first key. The
  /// replay's scene makes them all before it sets the replay.
  struct LateComer {
    engine::Ref<engine::Node> node;
    float from = 0;
  };

  engine::Routine Record(int framerate);
  bool CheckForReplayReady() const;
  void DrawDebug(engine::Painter& painter) const;
  void LeaveOutSimulation();
  void ShowLateComers();

  bool _useRecording = false;
  bool _debug = false;

  engine::Ref<engine::ClipPlayer> _animation;
  std::shared_ptr<data::Replay> _recordingReplay;
  std::vector<Recorded> _replayElements;
  double _startTime = 0;
  std::shared_ptr<const data::Replay> _replay;
  std::vector<LateComer> _lateComers;
  bool _wasPlaying = false;
};

}  // namespace replay
