/*
 * Scatters `_count` background pieces over a zone when the scene wakes. Each gets a random
 * strength, and the distance derived from it decides its spread, size and shade together, so that
 * the pieces which follow the camera most also look the farthest. The player's settings supply the
 * colour and the sprite, and are read only once.
 */
#include "gameplay/background/parallax_back_generator.h"

#include "data/registry/app.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/background/parallax.h"

namespace gameplay {
namespace {

using engine::Lerp;

// The scales multiply the template's own, and the shade applies to the sky colour. Halfway, at
// distance 0.5, a piece has scale 2.05 and shade 0.75.
constexpr float kNearestScale = 4;
constexpr float kFarthestScale = 0.1f;
constexpr float kNearestShade = 0.5f;

}  // namespace

void ParallaxBackGenerator::Describe(engine::Fields& fields) {
  fields.Add("layer", _layer);
  fields.Add("zone", _zone);
  fields.Add("zoneCoeff", _zoneCoeff);
  fields.Add("zCoeff", _zCoeff);
  fields.Add("min", _min);
  fields.Add("max", _max);
  fields.Add("count", _count);
}

void ParallaxBackGenerator::Awake() {
  data::PlayerData& player = data::App::UserData();
  const engine::Color sky = data::Palette::At(data::App::BackGroundColors(), player.BackGroundColor.Value());
  const auto element = engine::Sprite::Find("ParallaxElements/" + std::to_string(player.ParallaxElement.Value()));
  engine::RandomStream& random = engine::Random();

  for (int i = 0; i < _count; ++i) {
    auto& layer = _layer.Instantiate<Parallax>(&GetNode());
    layer.SetStrength(random.Range(_min, _max));
    layer.SetZCoeff(_zCoeff);
    // Reads the strength back because the setter limits it to -1 to 1. Negative strengths all
    // count as distance 0, the nearest.
    const float distance = engine::Clamp01(layer.Strength());
    const glm::vec2 place{random.Range(0, _zone.x), random.Range(0, _zone.y)};
    engine::Node& node = layer.GetNode();
    // `Parallax::Start` takes the position and scale as its origins, so both have to be set before
    // it runs. The zone is stretched towards `_zoneCoeff` with distance: with a coefficient of 3,
    // a piece at distance 0.5 has its place doubled.
    node.SetLocalPosition(glm::vec3(place * Lerp(1.f, _zoneCoeff, distance), 0));
    node.SetLocalScale(node.LocalScale() * Lerp(kNearestScale, kFarthestScale, distance));
    if (auto* renderer = node.GetComponent<engine::SpriteRenderer>()) {
      renderer->SetColor(sky.Shaded(Lerp(kNearestShade, 1.f, distance)).WithAlpha(1));
      // If no sprite is found for the player's choice, the piece keeps the template's.
      if (element) renderer->SetSprite(element);
    }
  }
}

}  // namespace gameplay
