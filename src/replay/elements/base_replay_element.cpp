/*
 * Holds the curves of one recorded node, each with the function that reads its value, and gives
 * all of them a key at the same time.
 */
#include "replay/elements/base_replay_element.h"

#include "replay/elements/object_path.h"

namespace replay {

void BaseReplayElement::AddKey(float time) {
  for (data::ReplayCurve& curve : *_curves) curve.AddKey(time);
}

void BaseReplayElement::AddCurve(std::string_view type, std::string_view property, std::function<float()> read) {
  // The path is taken now, so a node renamed or moved later keeps the one it had when recording
  // began.
  _curves->emplace_back(GetObjectPath(GetNode()), std::string(type), std::string(property), std::move(read));
}

}  // namespace replay
