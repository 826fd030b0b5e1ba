#pragma once

#include "engine/assets/template.h"
#include "frontend/menu/base_menu_screen.h"

namespace frontend {

/// The lifetime statistics, as they stand when the screen is first shown.
class StatisticsScreen : public BaseMenuScreen {
 public:
  void Describe(engine::Fields& fields) override;
  void Start() override;

 private:
  engine::Template _statItem;  ///< Its first label is for the name, and its second for the value.
  engine::Ref<engine::Node> _content;
};

}  // namespace frontend
