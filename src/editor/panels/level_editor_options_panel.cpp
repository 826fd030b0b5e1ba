/*
 * Grows and shrinks a popup over a dimmed backdrop, and routes its buttons to playing, renaming or
 * leaving. Both ways out first raise OnSaveLevelClicked, whose handler answers through a flag, and
 * load another scene depending on that answer. The tween of the content doubles as a lock: while
 * it runs, Show and Hide do nothing. The label itself holds the current name, which LevelName
 * hands to whoever saves.
 */
#include "editor/panels/level_editor_options_panel.h"

#include "framework/loading/loading.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "frontend/custom_levels/level_name_dialog.h"

namespace editor {
namespace {

using framework::MessageBox;
using framework::MessageBoxConfig;
using framework::Sl;

constexpr float kHiddenScale = 0.25f;
constexpr float kGrowTime = 0.35f;
constexpr float kDimTime = 0.25f;
constexpr float kHideTime = 0.2f;

}  // namespace

void LevelEditorOptionsPanel::Describe(engine::Fields& fields) {
  fields.Add("content", _content);
  fields.Add("back", _back);
  fields.Add("levelName", _levelName);
  fields.Add("playButton", _playButton);
  fields.Add("renameButton", _renameButton);
  fields.Add("exitButton", _exitButton);
  fields.Add("overlapHint", _overlapHint);
  fields.AddCall("Hide", this, &LevelEditorOptionsPanel::Hide);
}

void LevelEditorOptionsPanel::Awake() {
  _playButton->onClick.Subscribe(this, [this] { Play(); });
  _renameButton->onClick.Subscribe(this, &LevelEditorOptionsPanel::RenameDialog);
  _exitButton->onClick.Subscribe(this, &LevelEditorOptionsPanel::ExitDialog);
  _content->SetLocalScale(kHiddenScale);
  // The full colour has to be kept before its alpha is cleared, since Show fades back to it.
  _backColor = _back->GetColor();
  _back->SetColor(_backColor.WithAlpha(0));
}

void LevelEditorOptionsPanel::Show(const std::string& levelName, bool canPlay) {
  if (IsOpen() || _tween) return;
  if (!_isRenamed) _levelName->SetText(levelName);  // A new name lives here alone until the level is saved.
  GetNode().SetActive(true);
  _playButton->SetInteractable(canPlay);
  // The hint is visible exactly when the play button is disabled.
  _overlapHint->SetActive(!canPlay);
  _tween = &engine::TweenScale(*_content, 1, kGrowTime).Eased(engine::Ease::OutBack);
  engine::TweenColor(*_back, _backColor, kDimTime);
}

void LevelEditorOptionsPanel::Hide() {
  if (!IsOpen() || _tween) return;
  _tween = &engine::TweenScale(*_content, kHiddenScale, kHideTime).Eased(engine::Ease::InCubic);
  // The node stays active until the shrinking ends, so IsOpen still answers true during it.
  _tween->OnComplete([this] { GetNode().SetActive(false); });
  engine::TweenColor(*_back, _backColor.WithAlpha(0), kHideTime);
}

void LevelEditorOptionsPanel::RenameDialog() {
  frontend::AskLevelName(engine::WhileAlive(this, [this](const std::string& name) {
    _levelName->SetText(name);
    _isRenamed = true;
  }));
}

bool LevelEditorOptionsPanel::Save() const {
  // Starts as false, so a save that no handler confirms counts as failed.
  bool isSaved = false;
  OnSaveLevelClicked.Raise(isSaved);
  return isSaved;
}

void LevelEditorOptionsPanel::Play() const {
  if (Save()) framework::Loading::Load("2_Game");
}

void LevelEditorOptionsPanel::ExitDialog() {
  // Once the box has gone, since a failed save needs it for its own message.
  const auto onHidden = engine::WhileAlive(this, [this](bool ok, const std::string&) {
    if (ok) Exit();
  });
  // The answer is acted on in the hide callback, not when the button is pressed.
  MessageBox::Show(
      Sl::GetValue("ExitLevelEditorDialog"),
      MessageBoxConfig().SetCancelButton(true).SetOkButtonText(Sl::GetValue("Exit")).SetOnHideEndAction(onHidden));
}

void LevelEditorOptionsPanel::Exit() {
  // A player who has been told that the level cannot be saved is not held here for ever.
  if (Save() || std::exchange(_hasExitFailed, true)) framework::Loading::Load("1_Menu");
}

}  // namespace editor
