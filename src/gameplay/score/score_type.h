/*
 * Names the kinds of points that `ScorePanel` totals separately.
 */
#pragma once

namespace gameplay {

enum class ScoreType { Regular, BoneBreak, Dismembered, VehicleBreak, Air, Flip };

}  // namespace gameplay
