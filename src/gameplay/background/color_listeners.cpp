/*
 * Paints an image in a registry colour, and repaints it whenever that colour's event is raised.
 * The two listeners differ only in the colour and event they use.
 */
#include "gameplay/background/color_listeners.h"

#include "data/registry/app.h"

namespace gameplay {

using data::App;

void ColorListener::Awake() {
  // An image assigned beforehand takes precedence over the node's own.
  if (!image) image = GetComponent<engine::Image>();
}

void ColorListener::Paint(engine::Color color) const {
  if (image) image->SetColor(color);
}

void BackGroundColorListener::OnEnable() {
  // The colour may have changed while nothing was subscribed, so the current one is painted first.
  Paint(App::BackGroundColor());
  App::OnBackGroundColorChanged().Subscribe(this, &BackGroundColorListener::OnBackGroundColorChanged);
}

void BackGroundColorListener::OnDisable() { App::OnBackGroundColorChanged().Unsubscribe(this); }

void GroundColorListener::OnEnable() {
  Paint(App::GroundColor());
  App::OnGroundColorChanged().Subscribe(this, &GroundColorListener::OnGroundColorChanged);
}

void GroundColorListener::OnDisable() { App::OnGroundColorChanged().Unsubscribe(this); }

}  // namespace gameplay
