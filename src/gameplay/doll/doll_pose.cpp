/*
 * Copies the places and angles of a figure's parts in the world, and puts them back on another
 * figure by name. LoadAll poses one shared mannequin by each recipe in turn and saves the outcome,
 * so a recipe has to undo what the one before it did. Save lists the arrow first and parents
 * before their children, and Set depends on that order.
 */
#include "gameplay/doll/doll_pose.h"

#include "engine/assets/data_asset.h"
#include "gameplay/doll/doll.h"
#include "gameplay/doll/doll_part.h"
#include "gameplay/doll/pose_recipe.h"

namespace gameplay {
namespace {

constexpr std::string_view kArrow = "arrow";
constexpr std::string_view kSkeleton = "Parts/Doll/Skeleton";

}  // namespace

std::vector<DollPose> DollPose::LoadAll(std::string_view folder) {
  // A figure that never wakes keeps its parts nested, so turning one carries along those that hang from it.
  engine::Node& mannequin = engine::Template::Load(kSkeleton).Prototype();
  std::vector<DollPose> poses;
  for (const std::string& path : engine::Resources::List(fmt::format("Poses/{}", folder), {".json"})) {
    const auto recipe = engine::LoadData<PoseRecipe>(path);
    engine::InPlace("asset", fmt::format("{}.json", path), [&] { recipe.ApplyTo(mannequin); });
    poses.emplace_back().Save(mannequin.RequireComponent<Doll>());
  }
  return poses;
}

void DollPose::Set(Doll& doll) const {
  doll.GetNode().SetPosition(_position);
  doll.GetNode().SetAngle(_angle);
  // Save puts an arrow only in first place, so looking at the front is enough to tell whether the
  // pose has one.
  if (doll.ArrowEnd) doll.ArrowEnd->SetActive(!_placements.empty() && _placements.front().name == kArrow);
  // Parents come first, so if the figure is still nested, a child is placed after whatever would
  // have carried it along.
  for (const Placement& placement : _placements) {
    engine::Node* node = placement.name == kArrow ? doll.ArrowEnd.Get() : GetChild(doll.GetNode(), placement.name);
    // A name that this figure lacks, or that only an inactive node bears, is passed over.
    if (!node) continue;
    node->SetPosition(glm::vec2(placement.position));
    node->SetAngle(placement.angle);
  }
}

void DollPose::Save(const Doll& doll) {
  _position = doll.GetNode().Position();
  _angle = doll.GetNode().Angle();
  _placements.clear();
  if (doll.ArrowEnd && doll.ArrowEnd->IsActiveSelf()) {
    _placements.push_back({std::string(kArrow), doll.ArrowEnd->Position(), doll.ArrowEnd->Angle()});
  }
  SaveParts(doll.GetNode());
}

void DollPose::SaveParts(const engine::Node& parent) {
  for (const engine::Node* child : parent.Children()) {
    // Whatever hangs below a node that is not a part is left out as well.
    if (!child->GetComponent<DollPart>()) continue;
    // Names are the keys by which Set finds the parts, so each has one entry; a later part of the
    // same name overwrites the earlier.
    const auto known = std::ranges::find(_placements, child->Name(), &Placement::name);
    (known == _placements.end() ? _placements.emplace_back() : *known) = {child->Name(), child->Position(),
                                                                          child->Angle()};
    SaveParts(*child);
  }
}

engine::Node* DollPose::GetChild(engine::Node& parent, std::string_view childName) {
  return parent.Find(childName, engine::Search::Active);
}

}  // namespace gameplay
