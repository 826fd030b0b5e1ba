/*
 * Adds the replay's component classes to `types` in one call; `BaseReplayElement`, which makes no
 * curves by itself, is not among them.
 */
#include "replay/components.h"

#include "replay/elements/camera_replay_element.h"
#include "replay/elements/replay_element.h"
#include "replay/playback/event_span.h"
#include "replay/recorder/replay_manager.h"

namespace replay {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<CameraReplayElement, EventSpan, ReplayElement, ReplayElement2D, ReplayManager>();
}

}  // namespace replay
