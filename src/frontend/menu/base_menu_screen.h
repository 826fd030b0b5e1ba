#pragma once

#include "framework/panels/ui_anim.h"

namespace frontend {

/// One of the menu's full-screen panels.
class BaseMenuScreen : public framework::UIAnim {
 public:
  virtual void ShowScreen(Action onShowStart) { Show(std::move(onShowStart)); }
  virtual void HideScreen(Action onHideEnd) { Hide(std::move(onHideEnd)); }
};

}  // namespace frontend
