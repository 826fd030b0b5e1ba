/*
 * Poses a nested mannequin from a written recipe. The order in ApplyTo matters: everything is
 * straightened, the pelvis placed, joints bent, limbs stretched to their points, and world angles
 * set last, because each step moves what hangs below it. Only the finished pose is checked against
 * the joint limits. An error leaves the mannequin half posed, which the next recipe's reset makes
 * up for.
 */
#include "gameplay/doll/pose_recipe.h"

#include "engine/assets/data_asset.h"
#include "gameplay/doll/doll.h"
#include "gameplay/doll/doll_part.h"

namespace gameplay {
namespace {

using engine::AssetError;
using engine::Node;

// A point this little too far is accepted, and the limb is then simply straight.
constexpr float kReachTolerance = 0.1f;

Node& Named(Node& mannequin, const std::string& name) { return engine::ResolveNode(name, &mannequin); }

glm::vec2 LimitsOf(const Node& part) {
  const auto* hinge = part.GetComponent<engine::HingeJoint>();
  // A part without limits may turn fully. Its range is even about zero, so Reach bends it the
  // negative way.
  return hinge && hinge->Limits() ? *hinge->Limits() : glm::vec2(-180, 180);
}

/// Bends the two parts above `tip`, each of which hangs straight down at rest, so that it comes to `target`.
void Reach(Node& tip, glm::vec2 target) {
  // The tip needs two parts above it, as with a hand below a lower and an upper arm.
  Node& lower = *tip.Parent();
  Node& upper = *lower.Parent();
  const float a = glm::length(glm::vec2(lower.LocalPosition()));
  const float b = glm::length(glm::vec2(tip.LocalPosition()));
  const glm::vec2 way = target - upper.Position2();
  const float distance = glm::length(way);
  if (distance > a + b + kReachTolerance) {
    throw AssetError(fmt::format("{} falls {:.2f} short of its point", tip.Name(), distance - a - b));
  }
  const float bend =
      engine::Degrees(std::acos(std::clamp((distance * distance - a * a - b * b) / (2 * a * b), -1.f, 1.f)));
  const glm::vec2 limits = LimitsOf(lower);
  // Of the two ways to bend, takes the one that the joint has more room for: limits of 0 to 140
  // give a positive bend, -140 to 0 a negative one. The bend itself comes from the law of cosines:
  // two lengths of 1 and a distance of 1 give 120 degrees.
  lower.SetLocalAngle(limits.x + limits.y > 0 ? bend : -bend);
  // The bend fixes the distance, this the direction. It reads where the tip is now, so it must
  // follow the bend: a tip seen at -90 degrees with its target at -30 turns the upper part by 60.
  upper.SetAngle(upper.Angle() + engine::AngleOf(way) - engine::AngleOf(tip.Position2() - upper.Position2()));
}

/// A joint that starts beyond its limits would snap back at launch.
void CheckLimits(const Node& part) {
  const glm::vec2 limits = LimitsOf(part);
  const float middle = (limits.x + limits.y) / 2;
  // Brings the angle to the turn nearest the middle of the range. With limits of 0 to 140, an
  // angle of 350 is read as -10.
  const float angle = middle + engine::DeltaAngle(middle, part.LocalAngle());
  // One degree of slack either way.
  if (angle < limits.x - 1 || angle > limits.y + 1) {
    throw AssetError(fmt::format("{} is at {:.0f} degrees, outside {} to {}", part.Name(), angle, limits.x, limits.y));
  }
}

}  // namespace

void PoseRecipe::Describe(engine::Fields& fields) {
  fields.Add("hip", _hip);
  fields.Add("lean", _lean);
  fields.Add("joints", _joints);
  fields.Add("reach", _reach);
  fields.Add("level", _level);
  fields.Add("arrow", _arrow);
}

void PoseRecipe::Arrow::Describe(engine::Fields& fields) {
  fields.Add("part", part);
  fields.Add("angle", angle);
}

void PoseRecipe::ApplyTo(Node& mannequin) const {
  const std::vector<DollPart*> parts = mannequin.GetComponentsInChildren<DollPart>();
  // Clears the bends of the recipe applied before.
  for (DollPart* part : parts) part->GetNode().SetLocalAngle(0);
  Node& pelvis = parts.front()->GetNode();  // The part that all the others hang from.
  pelvis.SetPosition(_hip);
  pelvis.SetAngle(_lean);
  for (const auto& [name, angle] : _joints.AsObject()) Named(mannequin, name).SetLocalAngle(angle.AsFloat());
  // Comes after the joints, since bending the spine moves the shoulders from which the reach is
  // measured.
  for (const auto& [name, point] : _reach.AsObject()) {
    glm::vec2 target(0);
    ReadField(point, target, nullptr);
    Reach(Named(mannequin, name), target);
  }
  // Reaching tilts the hands and feet along with their limbs, so their world angles can only be
  // set now.
  for (const auto& [name, angle] : _level.AsObject()) Named(mannequin, name).SetAngle(angle.AsFloat());
  for (const DollPart* part : parts) CheckLimits(part->GetNode());

  Node& arrow = *mannequin.RequireComponent<Doll>().ArrowEnd;
  // Also hides the arrow that an earlier recipe may have shown, so the mannequin needs one even
  // for recipes without it.
  arrow.SetActive(_arrow.has_value());
  if (!_arrow) return;
  arrow.SetPosition(Named(mannequin, _arrow->part).RequireComponent<engine::Collider>().Bounds().Center());
  arrow.SetAngle(_arrow->angle);
}

}  // namespace gameplay
