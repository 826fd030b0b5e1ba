/*
 * Compares at each physics step whether the figure should be braced with whether it is, and
 * touches the springs of its parts only when the two differ.
 */
#include "gameplay/doll/pose_hold.h"

#include "gameplay/doll/doll.h"
#include "gameplay/doll/doll_part.h"

namespace gameplay {

void PoseHold::Describe(engine::Fields& fields) {
  fields.Add("force", _force);
  fields.Add("damper", _damper);
}

void PoseHold::Awake() { _doll = &RequireComponent<Doll>(); }

void PoseHold::FixedUpdate() {
  const bool isUnhurt = _doll->TotalBoneBreaksCount() == 0 && _doll->TearedParts().empty();
  if (_isBraced == (_doll->IsHoldVehicle() && isUnhurt)) return;
  _isBraced = !_isBraced;
  // Each joint is held at the angle it has at this moment, so bracing keeps the current pose
  // rather than a stored one.
  for (DollPart* part : _doll->Parts()) _isBraced ? part->SetSpring(_force, _damper) : part->ClearSpring();
}

}  // namespace gameplay
