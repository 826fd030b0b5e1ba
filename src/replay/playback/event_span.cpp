/*
 * Looks up the times of two recorded events once, then compares them with the replay's clock in
 * every frame, so that jumps in either direction come out right.
 */
#include "replay/playback/event_span.h"

#include "engine/render/particle_system.h"
#include "replay/recorder/replay_manager.h"

namespace replay {

void EventSpan::Describe(engine::Fields& fields) {
  fields.Add("sender", _sender);
  fields.Add("renderer", _renderer);
  fields.Add("particles", _particles);
  fields.Add("from", _from);
  fields.Add("until", _until);
}

void EventSpan::Start() {
  _player = ReplayManager::Current();
  // The replay has to be set before this runs: it is looked for only once, and without it the
  // component switches itself off.
  if (!_player || !_player->Replay()) return SetEnabled(false);
  const engine::Node& sender = _sender ? *_sender : GetNode();
  if (!_from.empty()) _fromTime = _player->TimeOf(sender, _from);
  _untilTime = _player->TimeOf(sender, _until);
}

void EventSpan::LateUpdate() {
  if (!_player) return;
  const float now = _player->ReplayTime();
  // With events at 2 and 5 seconds it is on at 2 and already off at 5. A named `from` event that
  // never comes gives infinity, so it stays off throughout.
  const bool isOn = _fromTime <= now && now < _untilTime;
  if (_renderer) _renderer->SetEnabled(isOn);
  // Called only on a change, since this runs every frame.
  if (_particles && isOn != _particles->IsEmitting()) isOn ? _particles->Play() : _particles->Stop();
}

}  // namespace replay
