#pragma once

#include "gameplay/shop/scroll_element.h"

namespace frontend {

/// An entry of the level list. It draws nothing while it is scrolled out of sight.
class LevelScrollElement : public gameplay::ScrollElement {
 public:
  void Describe(engine::Fields& fields) override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Node> _content;
};

}  // namespace frontend
