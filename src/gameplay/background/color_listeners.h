#pragma once

#include "engine/ui/image.h"

namespace gameplay {

/// Keeps an image in one of the player's colours for as long as it is enabled.
class ColorListener : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("image", image); }
  void Awake() override;

  engine::Ref<engine::Image> image;  ///< By default that of its own node.

 protected:
  void Paint(engine::Color color) const;
};

class BackGroundColorListener : public ColorListener {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBackGroundColorChanged(engine::Color color) { Paint(color); }
};

class GroundColorListener : public ColorListener {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGroundColorChanged(engine::Color color) { Paint(color); }
};

}  // namespace gameplay
