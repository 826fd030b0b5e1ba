/*
 * Rebuilds a saved level from its item records, keeping each item's content and discarding the
 * editor's wrapper. Every usable record goes through AddContent, and only then is the whole level
 * shifted to the ride's start. Level is added last, because its Awake collects what already hangs
 * below the node.
 */
#include "gameplay/level/custom_level_loader.h"

#include <fmt/core.h>

#include "engine/assets/template.h"
#include "gameplay/level/level_item.h"

namespace gameplay {
namespace {

constexpr glm::vec2 kZoneInRide{0, 5};

/// `number` makes the content's path unique, which replays rely on.
void AddContent(const data::LevelItemInfo& info, int number, engine::Node& level) {
  auto& item = engine::Template::Load(info.TemplatePath()).Instantiate<LevelItem>(&level);
  // Must come while the content is still below the item, or the scale and speed would not reach
  // it.
  item.SetItem(info);

  engine::Node& content = item.Content();
  content.SetName(fmt::format("{} {}", number, content.Name()));
  content.SetParent(&level);
  for (engine::Body* body : content.GetComponentsInChildren<engine::Body>()) body->SetKinematic(info.IsKinematic);
  for (engine::Collider* collider : content.GetComponentsInChildren<engine::Collider>()) collider->SetEnabled(true);

  item.GetNode().SetActive(false);
  item.GetNode().Destroy();
}

}  // namespace

Level& LoadCustomLevel(const data::CustomLevel& record, engine::Node& parent, engine::Node& floor) {
  engine::Node& node = engine::Node::Create(record.RecordName(), &parent);
  int number = 0;
  for (const data::LevelItemInfo& info : record.LevelItemsInfo) {
    // Counts skipped records too: if the second of three is unusable, the others are still 1 and
    // 3.
    ++number;
    if (info.CheckUsable()) AddContent(info, number, node);
  }
  // A zone saved at (12, 3) moves the level by (-12, 2).
  node.SetPosition(kZoneInRide - glm::vec2(record.StickmanZonePosition.ToVector3()));
  floor.SetPosition(floor.Position2() + node.Position2());
  return node.AddComponent<Level>();
}

}  // namespace gameplay
