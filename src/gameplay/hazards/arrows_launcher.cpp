/*
 * Sets up a rack of arrows at the start and shoots them one by one from a routine. Tripwire, on
 * the same node, watches the zone and calls Fire.
 */
#include "gameplay/hazards/arrows_launcher.h"

#include "engine/core/random.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/score/ride_context.h"

namespace gameplay {

void ArrowsLauncher::Describe(engine::Fields& fields) {
  fields.Add("arrow", _arrow);
  fields.Add("arrowsCount", _arrowsCount);
  fields.Add("arrowsAngle", _arrowsAngle);
  fields.Add("spawnZone", _spawnZone);
  fields.Add("widthSpawn", _widthSpawn);
  fields.Add("heightSpawn", _heightSpawn);
  fields.Add("arrowsDelay", _arrowsDelay);
}

void ArrowsLauncher::Start() {
  RequireComponent<engine::Collider>().SetTrigger(true);
  _arrows = Arrow::Create(_arrow, _arrowsCount, &GetNode());
  // Outside a ride the arrows still exist under their names, but are not placed here.
  if (!RideContext::Current()) return;

  // A flag that is off flattens its axis: a 10 by 10 zone without height becomes 10 by 0, a single
  // row.
  const glm::vec2 zone = _spawnZone * glm::vec2(_widthSpawn, _heightSpawn);
  for (Arrow* arrow : _arrows) {
    arrow->GetNode().SetLocalPosition(engine::Random().InBox(zone));
    arrow->GetNode().SetLocalAngle(_arrowsAngle);
  }
}

engine::Routine ArrowsLauncher::Volley() {
  for (const engine::Ref<Arrow>& arrow : _arrows) {
    // The wait comes before the first arrow too: a delay of 0.2 shoots at 0.2, 0.4 and 0.6
    // seconds. An arrow may be gone by its turn.
    co_await engine::Seconds(_arrowsDelay);
    if (arrow) arrow->Shoot();
  }
}

void Tripwire::OnTriggerEnter(engine::Collider& other) {
  // Several parts may enter in the same step.
  if (!_zone->Enabled() || !other.Find<DollPart>()) return;
  _zone->SetEnabled(false);
  RequireComponent<ArrowsLauncher>().Fire();
}

}  // namespace gameplay
