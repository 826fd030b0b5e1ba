#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace editor {

/// The popup with the level's name, and the ways out of the editor.
class LevelEditorOptionsPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Awake() override;

  // Both are ignored while the popup is growing or shrinking.
  void Show(const std::string& levelName, bool canPlay);
  void Hide();
  bool IsOpen() const { return GetNode().IsActiveSelf(); }

  void RenameDialog();
  /// The name under which the level is to be saved.
  const std::string& LevelName() const { return _levelName->Text(); }

  /// The handler saves the level, and sets the flag if it could.
  engine::Event<bool&> OnSaveLevelClicked;

 private:
  bool Save() const;
  void Play() const;
  void ExitDialog();
  void Exit();

  engine::Ref<engine::Node> _content;
  engine::Ref<engine::Image> _back;
  engine::Ref<engine::Label> _levelName;
  engine::Ref<engine::Button> _playButton;
  engine::Ref<engine::Button> _renameButton;
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Node> _overlapHint;  ///< Says why the level cannot be played.

  engine::Color _backColor;
  engine::Ref<engine::Tween> _tween;  ///< Of the content, while it runs.
  bool _isRenamed = false;
  bool _hasExitFailed = false;
};

}  // namespace editor
