/*
 * Samples the one number that sets a camera's zoom under its projection.
 */
#pragma once

#include "engine/render/camera.h"
#include "replay/elements/base_replay_element.h"

namespace replay {

/// Records the zoom of its node's camera.
class CameraReplayElement : public BaseReplayElement {
 public:
  void PrepareToRecord() override {
    const engine::Ref<engine::Camera> camera = &RequireComponent<engine::Camera>();
    // The projection is looked at once, here; a camera that changes it during the ride goes on
    // being sampled by the channel chosen first.
    if (camera->IsOrthographic()) {
      AddCurve("Engine.Camera", "orthographic size", [camera] { return camera->OrthographicSize(); });
    } else {
      AddCurve("Engine.Camera", "field of view", [camera] { return camera->FieldOfView(); });
    }
  }
};

}  // namespace replay
