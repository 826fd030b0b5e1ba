/*
 * Samples the nodes below it into a `data::Replay`, and turns such a replay back into an animation
 * clip. While recording, a routine adds keys to the curves of all elements and a subscription
 * collects the events; `StopRecord` gathers both into the result. For playback, `SetReplay` builds
 * the clip that `_animation` plays, whose cues come back to `PlayEvent`. `_recordingReplay` being
 * set is what marks a recording, and playback refuses to start, stop or seek while it is.
 */
#include "replay/recorder/replay_manager.h"

#include <limits>
#include <map>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/drawing.h"
#include "engine/render/painter.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/singleton.h"
#include "replay/elements/object_path.h"

namespace replay {
namespace {

using engine::Log;
using engine::LogWarning;

/// Seconds. What was there from the start has its first key at the first sample, all at the same moment.
constexpr float kSameMoment = 1e-3f;

// Each curve becomes a track and each event a cue. A cue keeps only the event's index and a
// reference to `manager`, so the clip must not be played after the manager is gone or with another
// replay set.
engine::Clip GetAnimationClip(const data::Replay& replay, ReplayManager& manager) {
  engine::Clip clip;
  for (int index = 0; const data::ReplayEvent& event : replay.Events) {
    clip.cues.push_back({event.Time, [&manager, index = index++] { manager.PlayEvent(index); }});
  }
  for (const data::ReplayCurve& curve : replay.Curves) {
    engine::Clip::Track& track = clip.tracks.emplace_back(engine::Clip::Track{curve.ObjectPath, curve.PropertyName});
    for (const data::ReplayKey& key : curve.Keys) track.curve.AddKey(key.Time, key.Value);
  }
  return clip;
}

}  // namespace

ReplayManager* ReplayManager::Current() { return engine::Singleton<ReplayManager>(); }

std::string ReplayManager::GetObjectPath(const engine::Node& node) { return replay::GetObjectPath(node); }

void ReplayManager::Describe(engine::Fields& fields) {
  fields.Add("useRecording", _useRecording);
  fields.Add("debug", _debug);
  fields.AddCall("SetReplayTime", this, &ReplayManager::SetReplayTime);
}

void ReplayManager::Awake() {
  engine::Singleton<ReplayManager>() = this;
  _animation = &GetNode().GetOrAddComponent<engine::ClipPlayer>();
  if (_debug) engine::Drawing::Overlays().Subscribe(this, [this](engine::Painter& painter) { DrawDebug(painter); });
}

void ReplayManager::LateUpdate() {
  ShowLateComers();
  // The player rewinds a clip that has run out; the last pose is to stay on screen, at the last moment.
  if (!_wasPlaying || IsPlaying() || ReplayTime() != 0) return;
  Stop();
  // Makes this run once for each time the clip runs out; `Play` sets it again.
  _wasPlaying = false;
  SetReplayTime(ReplayLength());
}

void ReplayManager::StartRecord(const data::CustomLevel* customLevel, int framerate, float startTime) {
  if (!_useRecording) return LogWarning("Record is NOT IMPLEMENT False");
  if (IsRecording()) return LogWarning("Record is already started");
  // Has to come before the elements are added, because `AddElement` ignores everything while
  // `IsRecording` is false.
  _recordingReplay = std::make_shared<data::Replay>(customLevel);
  for (BaseReplayElement* element : GetNode().GetComponentsInChildren<BaseReplayElement>()) AddElement(element);
  OnEventSent().Subscribe(this, [this](engine::Node& node, std::string_view method, const EventParameter& parameter) {
    // Paths are relative to this node's tree, so an event from a node outside it could not be
    // found again in playback.
    if (node.IsBelow(GetNode())) AddEvent(GetObjectPath(node), method, parameter);
  });
  Log("START RECORD");
  // Shifts the clock so that `RecordTime` begins at `startTime`: started at 10 with a `startTime`
  // of 2, it keeps 8, and at 11 the recording stands at 3.
  _startTime = engine::Time::Now() - startTime;
  StartRoutine(Record(framerate));
}

std::shared_ptr<data::Replay> ReplayManager::StopRecord() {
  if (!IsRecording()) return nullptr;
  // Sampling and listening both end before the curves are moved out, so nothing is added to a
  // recording that is being taken apart.
  StopAllRoutines();
  OnEventSent().Unsubscribe(this);
  for (const Recorded& recorded : std::exchange(_replayElements, {})) {
    // The curves come through the shared list, not the element, so those of a node destroyed
    // during the ride are delivered too. The list is left empty, ready for another recording.
    std::ranges::move(std::exchange(*recorded.curves, {}), std::back_inserter(_recordingReplay->Curves));
  }
  Log("STOP RECORD");
  // Giving the pointer away also ends the recording, as `IsRecording` looks at nothing else.
  return std::exchange(_recordingReplay, nullptr);
}

float ReplayManager::RecordTime() const { return float(engine::Time::Now() - _startTime); }

void ReplayManager::AddElement(BaseReplayElement* element) {
  if (!element || !IsRecording()) return;
  // The list is shared while still empty, and `PrepareToRecord` fills it through the element
  // afterwards.
  _replayElements.push_back({element, element->GetCurves()});
  engine::Guarded("a recorded element", [element] { element->PrepareToRecord(); });
}

void ReplayManager::AddEvent(std::string relativePath, std::string_view methodName, const EventParameter& parameter) {
  if (!IsRecording()) return LogWarning("Cant add {} method {}. Record is not started", relativePath, methodName);
  _recordingReplay->Events.push_back({RecordTime(), std::move(relativePath), std::string(methodName), parameter});
}

engine::Routine ReplayManager::Record(int framerate) {
  const float interval = 1.f / float(framerate);
  // Has no end of its own; `StopAllRoutines` in `StopRecord` ends it.
  while (true) {
    for (const Recorded& recorded : _replayElements) {
      try {
        // The key takes the time really reached, not a multiple of the interval. At 25 samples a
        // second the wait is 0.04 s, and a slow frame moves the key instead of giving it a wrong
        // time.
        if (recorded.element) recorded.element->AddKey(RecordTime());
      } catch (const std::exception&) {
        // What it reads has gone; it misses these keys and the others go on.
      }
    }
    co_await engine::Seconds(interval);
  }
}

// A null replay takes away the clip and the late comers.
void ReplayManager::SetReplay(std::shared_ptr<const data::Replay> replay) {
  _replay = std::move(replay);
  _wasPlaying = false;
  _lateComers.clear();
  if (_replay) {
    LeaveOutSimulation();
    // The keys are views into the paths of `_replay`, which stays alive for as long as this map is
    // used.
    std::map<std::string_view, float> firstKeys;
    float start = std::numeric_limits<float>::infinity();
    for (const data::ReplayCurve& curve : _replay->Curves) {
      if (curve.Keys.empty()) continue;
      const float first = curve.Keys.front().Time;
      const auto [entry, isNew] = firstKeys.emplace(curve.ObjectPath, first);
      // A node has several curves, and the earliest key among them is the moment it came into
      // being.
      if (!isNew) entry->second = std::min(entry->second, first);
      start = std::min(start, first);
    }
    for (const auto& [path, first] : firstKeys) {
      // With a first sample at 0, a node whose keys begin at 4.2 is a late comer, while one at
      // 0.0005 was there from the start. A path that finds no node is passed over.
      engine::Node* node = first > start + kSameMoment ? GetNode().FindBelow(path) : nullptr;
      if (node) _lateComers.push_back({node, first});
    }
  }
  GetNode().GetOrAddComponent<engine::ClipPlayer>().SetClip(_replay ? std::optional(GetAnimationClip(*_replay, *this))
                                                                    : std::nullopt);
  if (_replay) Log("Replay: {:.2f} s", ReplayLength());
}

void ReplayManager::Play(bool fromStart) {
  if (!CheckForReplayReady()) return;
  Log("PLAY REPLAY");
  // Stopping takes the clip back to its beginning; without it, a replay resting on its last pose
  // would have nothing left to play.
  if (fromStart || ReplayTime() >= ReplayLength()) _animation->Stop();
  _animation->Play();
  _wasPlaying = true;
}

void ReplayManager::Stop() {
  if (!CheckForReplayReady()) return;
  Log("STOP REPLAY");
  _animation->Stop();
}

bool ReplayManager::IsPlaying() const { return _animation && _animation->IsPlaying(); }

void ReplayManager::PlayEvent(int index) {
  if (!IsEventsEnabled) return;
  if (IsRecording()) return LogWarning("Can't play event during recording");
  // `at` throws for an index beyond the events instead of reading past them.
  const data::ReplayEvent& event = _replay->Events.at(size_t(index));
  engine::Node* node = GetNode().FindBelow(event.ObjectPath);
  if (!node) return LogWarning("Can't play event {}. Can't find {}", event.MethodName, event.ObjectPath);

  const auto argument = std::visit([](const auto& value) { return engine::Argument(value); }, event.MethodParameter);
  const float* number = std::get_if<float>(&argument);
  // A number that is infinite or not a number is never sent; it ends in the same error as an event
  // that nobody receives.
  if ((number && !std::isfinite(*number)) || !SendMessage(*node, engine::Sender::Replay, event.MethodName, argument)) {
    engine::LogError("{} has no receiver for the event {}", event.ObjectPath, event.MethodName);
  }
}

float ReplayManager::TimeOf(const engine::Node& node, std::string_view methodName) const {
  const std::string path = GetObjectPath(node);
  // Events are appended as they happen, so the first match is also the earliest. A replay must be
  // set, as `_replay` is not checked here.
  for (const data::ReplayEvent& event : _replay->Events) {
    if (event.MethodName == methodName && event.ObjectPath == path) return event.Time;
  }
  return std::numeric_limits<float>::infinity();
}

void ReplayManager::LeaveOutSimulation() {
  for (engine::Component* component : GetNode().GetComponentsInChildren<engine::Component>()) {
    // The whole tree is covered, this node's own components included if their type simulates.
    if (component->GetType().simulates) component->SetEnabled(false);
  }
}

void ReplayManager::ShowLateComers() {
  for (const LateComer& comer : _lateComers) {
    // Set from the current time in every frame and not once at the first key, so seeking back
    // hides the node again.
    if (comer.node) comer.node->SetActive(ReplayTime() >= comer.from);
  }
}

float ReplayManager::ReplayLength() const { return _animation ? _animation->Length() : 0; }

float ReplayManager::ReplayTime() const { return _animation ? _animation->Time() : 0; }

void ReplayManager::SetReplayTime(float time) {
  if (CheckForReplayReady()) _animation->SetTime(time);
}

float ReplayManager::ReplaySpeed() const { return _replay ? _animation->Speed() : 0; }

void ReplayManager::SetReplaySpeed(float speed) {
  if (CheckForReplayReady()) _animation->SetSpeed(speed);
}

// Logs the first reason that playback can't be used, so callers just return on false.
bool ReplayManager::CheckForReplayReady() const {
  if (IsRecording()) {
    LogWarning("Can't play record during recording");
  } else if (!_replay) {
    LogWarning("Replay is not setted");
  } else if (!_animation || !_animation->HasClip()) {
    engine::LogError("The replay has no clip to play");
  } else {
    return true;
  }
  return false;
}

void ReplayManager::DrawDebug(engine::Painter& painter) const {
  constexpr float kMargin = 10;
  engine::TextLayout text;
  // The margin comes off both sides: a painter 800 wide leaves 780 for the text.
  text.Set(fmt::format("Is Playing: {}\nPlaying time: {:.2f}/{:.2f}", IsPlaying(), ReplayTime(), ReplayLength()),
           {.size = 18, .horizontal = engine::HorizontalAlign::Left, .vertical = engine::VerticalAlign::Top},
           painter.Size() - 2 * kMargin);
  painter.SetTransform({});
  text.Draw(painter, glm::vec2(kMargin), {.color = {0.1f, 0.1f, 0.1f, 1}});
}

}  // namespace replay
