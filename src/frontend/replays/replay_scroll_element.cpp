/*
 * Fills one list entry from a saved ride, and turns its two buttons into a call to the owner or a
 * deletion. `Awake` wires the buttons, and `Init` then supplies the owner, the name and the ride
 * that the handlers use. Deletion asks first, and then takes the replay out of the files, the
 * registry and the list.
 */
#include "frontend/replays/replay_scroll_element.h"

#include <fmt/core.h>

#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "frontend/lists/culling.h"
#include "frontend/replays/replay_select_panel.h"

namespace frontend {
namespace {

using data::App;
using framework::Sl;

// The level and vehicle names serve as localisation keys. A ride without a vehicle gets two lines
// instead of three: level, then score.
std::string Description(const data::DismountData& ride) {
  std::string text = fmt::format("{}: {}\n", Sl::GetValue("Level"), Sl::GetValue(ride.LevelName));
  if (!ride.Vehicle().empty()) text += fmt::format("{}: {}\n", Sl::GetValue("Vehicle"), Sl::GetValue(ride.Vehicle()));
  return text + fmt::format("{}: {}", Sl::GetValue("Score"), ride.Score);
}

/// Empty for a level that is not in the catalogue.
engine::Sprite LevelIcon(const std::string& levelName) {
  const auto level = std::ranges::find(App::Levels(), levelName, &data::CatalogueItem::name);
  return level == App::Levels().end() ? engine::Sprite() : level->sprite();
}

}  // namespace

void ReplayScrollElement::Describe(engine::Fields& fields) {
  fields.Add("nameText", _nameText);
  fields.Add("descText", _descText);
  fields.Add("levelImage", _levelImage);
  fields.Add("removeButton", _removeButton);
  fields.Add("content", _content);
}

void ReplayScrollElement::Awake() {
  _rectTransform = &engine::RectTransform::Of(GetNode());
  _button = &RequireComponent<engine::Button>();
  // `_owner` is read at the press, not here, so the subscription may precede `Init`; but `Init`
  // must have run before the first press.
  _button->onClick.Subscribe(this, [this] { _owner->PerformElementClick(*this); });
  _removeButton->onClick.Subscribe(this, &ReplayScrollElement::AskToDelete);
}

void ReplayScrollElement::Init(ReplaySelectPanel& owner, std::string replayName, data::DismountData data) {
  _owner = &owner;
  _replayName = std::move(replayName);
  _replayData = std::move(data);
  GetNode().SetName(_replayName);
  _nameText->SetText(_replayName);
  _descText->SetText(Description(_replayData));
  _levelImage->SetSprite(LevelIcon(_replayData.LevelName));
  // Without an icon the whole image node is switched off, so that no blank picture is drawn.
  _levelImage->GetNode().SetActive(bool(_levelImage->GetSprite()));
}

void ReplayScrollElement::LateUpdate() { CullEntry(*_rectTransform, *_content); }

void ReplayScrollElement::AskToDelete() {
  // Runs only if the player confirms, and works on this element, which must still exist by then.
  // The node goes last, because the steps before it read `_replayName`.
  const auto remove = [this] {
    data::ReplayFiles::DeleteReplay(_replayName);
    App::RemoveReplayData(_replayName);
    GetNode().Destroy();
  };
  framework::MessageBox::Show(Sl::Format("ReplayDeleteDialog", _replayName),
                              framework::MessageBoxConfig().SetCancelButton(true).SetOkAction(remove));
}

}  // namespace frontend
