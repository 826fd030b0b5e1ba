#include "frontend/customization/customization_screen.h"

#include <fmt/core.h>

#include "data/registry/app.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "frontend/customization/list_field.h"

namespace frontend {
namespace {

using data::App;

constexpr std::string_view kElementFolder = "ParallaxElements";

/// The share of the sky's colour that the layer at `place` takes, counting from the nearest: the nearest two are
/// darker, by 0.75 and 0.875, and those behind them match the sky.
float LayerShade(float place) { return 0.5f + 0.5f * engine::Clamp01((place + 2) * 0.25f); }

/// The fields count from 1, and the preferences from 0.
void Offer(ListField& field, size_t choices, int storedIndex) {
  field.SetMinValue(1);
  field.SetMaxValue(int(choices));
  field.SetValue(std::min(storedIndex, int(choices)) + 1);
}

}  // namespace

void CustomizationScreen::Describe(engine::Fields& fields) {
  BaseMenuScreen::Describe(fields);
  fields.Add("backGround", _backGround);
  fields.Add("ground", _ground);
  fields.Add("parallax", _parallax);
  fields.Add("backGroundField", _backGroundField);
  fields.Add("groundField", _groundField);
  fields.Add("elementField", _elementField);
  fields.Add("camera", _camera);
  fields.Add("level", _level);
}

void CustomizationScreen::ShowScreen(Action onShowStart) {
  const data::PlayerData& player = App::UserData();
  Offer(*_backGroundField, App::BackGroundColors().size(), player.BackGroundColor.Value());
  Offer(*_groundField, App::GroundColors().size(), player.GroundColor.Value());
  Offer(*_elementField, engine::Resources::List(kElementFolder, {".svg", ".png"}).size(),
        player.ParallaxElement.Value());
  _ground->SetColor(App::GroundColor());
  _backGround->SetColor(App::BackGroundColor());
  SetParallax();

  if (!std::exchange(_isListening, true)) {
    _backGroundField->ValueChanged.Subscribe(this, &CustomizationScreen::OnBackGroundChanged);
    _groundField->ValueChanged.Subscribe(this, &CustomizationScreen::OnGroundChanged);
    _elementField->ValueChanged.Subscribe(this, &CustomizationScreen::OnElementChanged);
  }
  Show(std::move(onShowStart));
}

void CustomizationScreen::HideScreen(Action onHideEnd) {
  SaveChoices();
  Hide(std::move(onHideEnd));
}

void CustomizationScreen::SaveChoices() {
  App::UserData().BackGroundColor.Save();
  App::UserData().GroundColor.Save();
  App::UserData().ParallaxElement.Save();
}

void CustomizationScreen::OnBackGroundChanged(int value) {
  const engine::Color color = data::Palette::At(App::BackGroundColors(), value - 1);
  _backGround->SetColor(color);
  App::SetBackGroundColor(color);
  SetParallax();
  App::UserData().BackGroundColor.Set(value - 1);
  App::SetLevelColors(_camera, _level);
}

void CustomizationScreen::OnGroundChanged(int value) {
  const engine::Color color = data::Palette::At(App::GroundColors(), value - 1);
  _ground->SetColor(color);
  App::SetGroundColor(color);
  App::UserData().GroundColor.Set(value - 1);
  App::SetLevelColors(_camera, _level);
}

void CustomizationScreen::OnElementChanged(int value) {
  App::UserData().ParallaxElement.Set(value - 1);
  SetParallax();
}

void CustomizationScreen::SetParallax() {
  // By the field rather than the preference, which a damaged store may have put out of range.
  const auto sprite = engine::Sprite::Find(fmt::format("{}/{}", kElementFolder, _elementField->Value() - 1));
  float place = 0;
  for (engine::Image* image : _parallax->GetComponentsInChildren<engine::Image>(engine::Search::Active)) {
    engine::Color color = _backGround->GetColor() * LayerShade(place++);
    color.a = 1;
    image->SetColor(color);
    image->SetSprite(sprite);
  }
}

}  // namespace frontend
