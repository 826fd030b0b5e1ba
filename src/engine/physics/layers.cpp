/*
 * Turns layer names into bits, a layer's bit being its place in the list of the settings asset.
 * Get loads that asset on first use and keeps it in a cache slot; masks read from data and partner
 * masks both go through Only.
 */
#include "engine/physics/layers.h"

#include <climits>

#include "engine/assets/data_asset.h"
#include "engine/core/slot.h"

namespace engine {

void ReadField(const Value& data, LayerMask& field, Node*) {
  // A new mask holds every layer, so it is cleared first; an empty list then matches nothing.
  field.bits = 0;
  for (const Value& layer : data.AsArray()) field.bits |= PhysicsSettings::Get().Only(layer.AsString()).bits;
}

const PhysicsSettings& PhysicsSettings::Get() {
  constexpr std::string_view kPath = "Settings/Physics";
  constexpr size_t kMaxLayers = sizeof(LayerMask::bits) * CHAR_BIT;  // A layer beyond them would meet nothing.
  auto& settings = Cache<std::optional<PhysicsSettings>>();
  if (!settings) {
    PhysicsSettings loaded = LoadData<PhysicsSettings>(kPath);
    if (loaded._layers.size() > kMaxLayers) {
      throw AssetError(fmt::format("asset \"{}.json\": there are more layers than {}", kPath, kMaxLayers));
    }
    settings = std::move(loaded);
  }
  return *settings;
}

void PhysicsSettings::Describe(Fields& fields) {
  fields.Add("gravity", _gravity);
  fields.Add("layers", _layers);
  fields.Add("ignore", _ignore);
}

LayerMask PhysicsSettings::Only(std::string_view layer) const {
  const auto known = std::ranges::find(_layers, layer);
  if (known == _layers.end()) throw AssetError("there is no layer \"" + std::string(layer) + "\"");
  return {uint16_t(1 << (known - _layers.begin()))};
}

LayerMask PhysicsSettings::Partners(std::string_view layer) const {
  LayerMask partners;
  for (const auto& pair : _ignore) {
    // Ignoring the third layer clears 1 << 2, leaving 0xFFFB. Testing both places makes one entry
    // work for both layers.
    if (pair.at(0) == layer) partners.bits &= uint16_t(~Only(pair.at(1)).bits);
    if (pair.at(1) == layer) partners.bits &= uint16_t(~Only(pair.at(0)).bits);
  }
  return partners;
}

}  // namespace engine
