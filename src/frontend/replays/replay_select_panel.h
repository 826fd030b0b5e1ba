/*
 * Passes the presses of its entries on: an entry calls `PerformElementClick`, which raises
 * `ElementClick` for the subscribers.
 */
#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace frontend {

class ReplayScrollElement;

/// An entry for each saved replay, oldest first.
class ReplaySelectPanel : public engine::Component {
 public:
  void Init();
  void PerformElementClick(ReplayScrollElement& element) { ElementClick.Raise(element); }

  void Describe(engine::Fields& fields) override;
  // Counts the nodes rather than `_elements`, which keeps its reference when an entry deletes
  // itself.
  void Update() override { _emptyHint->SetActive(_content->Children().empty()); }

  engine::Event<ReplayScrollElement&> ElementClick;

 private:
  std::vector<engine::Ref<ReplayScrollElement>> _elements;
  engine::Template _elementTemplate;
  engine::Ref<engine::Node> _content;
  engine::Ref<engine::Node> _emptyHint;
};

}  // namespace frontend
