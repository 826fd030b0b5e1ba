/*
 * Makes one entry under `_content` for each replay in the registry, in the registry's order.
 */
#include "frontend/replays/replay_select_panel.h"

#include "data/registry/app.h"
#include "frontend/replays/replay_scroll_element.h"

namespace frontend {

void ReplaySelectPanel::Describe(engine::Fields& fields) {
  fields.Add("elementTemplate", _elementTemplate);
  fields.Add("content", _content);
  fields.Add("emptyHint", _emptyHint);
}

// Meant to be called once: entries are appended, so a second call would list every replay twice.
void ReplaySelectPanel::Init() {
  for (const auto& [name, ride] : data::App::ReplaysData()) {
    _elements.emplace_back(&_elementTemplate.Instantiate<ReplayScrollElement>(_content))->Init(*this, name, ride);
  }
}

}  // namespace frontend
