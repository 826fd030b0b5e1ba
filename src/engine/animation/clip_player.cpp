/*
 * Moves a clip's time forward and writes the curves' values at that time into nodes and component
 * channels. SetClip cleans and measures the clip, Play binds its tracks to what they drive, and
 * Animate then samples and fires the cues that have come due. The bindings point into the stored
 * clip, so they are cleared whenever it is replaced.
 */
#include "engine/animation/clip_player.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"

namespace engine {
namespace {

/// Nothing travels this far from one key to the next: it was put there.
constexpr float kTeleportDistance = 100;

/// The angle of a quaternion's two curves, going the short way round from each key to the next.
Curve ToAngle(const Curve& z, const Curve& w) {
  Curve angle;
  for (const Curve::Key& key : z.Keys()) {
    // Half the angle is what z and w encode, hence the doubling. The curve for w is read at the
    // key times of z.
    const float degrees = 2 * AngleOf({w.Evaluate(key.time), key.value});
    const float last = angle.Keys().empty() ? degrees : angle.Keys().back().value;
    // Keys at 170 and -170 degrees become 170 and 190, a turn of 20 and not of 340 back.
    angle.AddKey(key.time, last + DeltaAngle(last, degrees));
  }
  return angle;
}

template <class Vector, size_t N>
Vector Driven(Vector value, const std::array<const Curve*, N>& curves, float time) {
  for (size_t axis = 0; axis < N; ++axis) {
    // An axis without a curve keeps the value it has.
    if (curves[axis]) value[int(axis)] = curves[axis]->Evaluate(time);
  }
  return value;
}

}  // namespace

void ClipPlayer::Animate() {
  if (!_isPlaying) return;
  const float step = engine::Time::DeltaTime() * _speed;
  // Worked out before the time is clamped and the cues run, since a cue may change the time.
  const bool endsNow = _time + step >= _length;
  _time = std::clamp(_time + step, 0.f, _length);
  Sample();
  // The conditions are read afresh each round because a cue may stop the player or seek. Cues do
  // not fire when time stands still or runs backwards.
  while (step > 0 && _isPlaying && _nextCue < _clip->cues.size() && _clip->cues[_nextCue].time <= _time) {
    // The index moves on before the action runs, so a cue that calls Stop or SetTime has the last
    // word on it.
    Guarded("a clip's cue", _clip->cues[_nextCue++].action);
  }
  if (endsNow) Stop();
}

void ClipPlayer::SetClip(std::optional<Clip> clip) {
  Stop();
  _nodes.clear();
  _channels.clear();
  _length = 0;
  _clip = std::move(clip);
  if (!_clip) return;

  // Bound curves need at least one key, both for the length below and for Evaluate.
  std::erase_if(_clip->tracks, [](const Clip::Track& track) { return track.curve.Keys().empty(); });
  std::erase_if(_clip->cues, [](const Clip::Cue& cue) { return !std::isfinite(cue.time); });
  std::ranges::stable_sort(_clip->cues, {}, &Clip::Cue::time);
  for (const Clip::Cue& cue : _clip->cues) _length = std::max(_length, cue.time);
  for (Clip::Track& track : _clip->tracks) {
    _length = std::max(_length, track.curve.Keys().back().time);
    // Larger steps in x or y are held and then jumped, not glided through.
    if (track.property == placement::kPositionX || track.property == placement::kPositionY) {
      track.curve.SetJumpThreshold(kTeleportDistance);
    }
  }
}

void ClipPlayer::Play() {
  if (!_clip || std::exchange(_isPlaying, true)) return;
  Bind();
  Sample();
}

void ClipPlayer::Stop() {
  _isPlaying = false;
  _time = 0;
  _nextCue = 0;
}

void ClipPlayer::SetTime(float time) {
  if (!_clip) return;
  // A negative time or NaN becomes 0.
  _time = time > 0 ? std::min(time, _length) : 0;
  // Finds the first cue not earlier than the new time, so one at exactly that moment can still
  // fire. With cues at 1, 2 and 3, seeking to 2 gives index 1.
  _nextCue = size_t(std::ranges::lower_bound(_clip->cues, _time, {}, &Clip::Cue::time) - _clip->cues.begin());
  Sample();
}

void ClipPlayer::Bind() {
  _nodes.clear();
  _channels.clear();
  std::map<std::string_view, std::vector<const Clip::Track*>> byPath;
  for (const Clip::Track& track : _clip->tracks) byPath[track.path].push_back(&track);
  for (const auto& [path, tracks] : byPath) {
    if (Node* node = GetNode().FindBelow(path)) BindNode(*node, tracks);
  }
}

void ClipPlayer::BindNode(Node& node, const std::vector<const Clip::Track*>& tracks) {
  const auto curveOf = [&tracks](std::string_view property) {
    // If two tracks name the same property of a node, the first one counts.
    const auto track = std::ranges::find(tracks, property, &Clip::Track::property);
    return track == tracks.end() ? nullptr : &(*track)->curve;
  };
  DrivenNode driven{
      .node = &node,
      .position = {curveOf(placement::kPositionX), curveOf(placement::kPositionY), curveOf(placement::kPositionZ)},
      .scale = {curveOf(placement::kScaleX), curveOf(placement::kScaleY)}};
  const Curve* z = curveOf(placement::kRotationZ);
  const Curve* w = curveOf(placement::kRotationW);
  // A rotation with only one of its two curves is left out.
  if (z && w) driven.angle = ToAngle(*z, *w);
  if (driven.position[0] || z) driven.body = node.GetComponent<Body>();
  _nodes.push_back(std::move(driven));

  for (const Clip::Track* track : tracks) {
    if (!track->property.starts_with("local")) BindChannel(node, *track);
  }
}

void ClipPlayer::BindChannel(const Node& node, const Clip::Track& track) {
  for (const auto& component : node.Components()) {
    Fields fields;
    component->Describe(fields);
    // The first component that declares the channel gets it, and the search ends there.
    if (float* value = fields.FindChannel(track.property))
      return _channels.push_back({component.get(), value, &track.curve});
  }
}

void ClipPlayer::Sample() {
  for (const DrivenNode& driven : _nodes) {
    if (!driven.node) continue;
    // The body is frozen before its node is placed.
    if (driven.body) driven.body->Freeze();
    driven.node->SetLocalPosition(Driven(driven.node->LocalPosition(), driven.position, _time));
    driven.node->SetLocalScale(Driven(driven.node->LocalScale(), driven.scale, _time));
    if (!driven.angle.Keys().empty()) driven.node->SetLocalAngle(driven.angle.Evaluate(_time));
  }
  for (const DrivenChannel& channel : _channels) {
    // The value lives inside its component, so the pointer is used only while the owner is there.
    if (channel.owner) *channel.value = channel.curve->Evaluate(_time);
  }
}

}  // namespace engine
