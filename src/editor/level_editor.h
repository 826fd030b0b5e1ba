#pragma once

#include <map>

#include "data/records/custom_level.h"
#include "engine/assets/template.h"
#include "gameplay/level/level_item.h"

namespace engine {
class Button;
class GridRenderer;
}  // namespace engine

namespace editor {

class CameraScrollAndZoom;
class LevelEditorItemPanel;
class LevelEditorItemPropertiesPanel;
class LevelEditorOptionsPanel;
class SelectedItemPanel;

/// The editor scene's controller: the items on the board, which of them is selected, and saving them as
/// `App::CustomLevel()`.
class LevelEditor : public engine::Component {
 public:
  using LevelItem = gameplay::LevelItem;

  void Describe(engine::Fields& fields) override;
  void Start() override;
  void Update() override;

  /// Puts a new item in the middle of the view, or on the floor if that would bury it, and selects it.
  void AddLevelItem(const std::string& name);
  LevelItem& LoadItem(const std::string& name);
  /// In the order in which they were placed.
  const std::vector<engine::Ref<LevelItem>>& LevelItems() const { return _levelItems; }

  void SelectLevelItem(LevelItem& item);
  void UnselectLevelItem();
  LevelItem* SelectedItem() const { return _levelItem; }

  /// The thumbnail.
  data::CustomLevel::Png GetScreenshot() const;

 private:
  void LoadTemplates();
  void LoadLevel(const data::CustomLevel& level);
  void LiftOutOfFloor(LevelItem& item) const;
  /// Pans, once the gizmo stands on the selected item, until every one of its handles is clear of the panels.
  engine::Routine BringIntoView();
  void FillLevelItems(data::CustomLevel& level) const;
  void UpdateGrid() const;

  void OnLevelItemClicked(LevelItem& item);
  void OnCloneItemClicked();
  void OnDeleteItemClicked();
  void OnOptionsClicked();
  void OnSaveLevelClicked(bool& isSaved);

  engine::Ref<CameraScrollAndZoom> _cameraScrollAndZoom;
  engine::Ref<LevelItem> _stickmanZone;
  engine::Ref<LevelItem> _floor;
  engine::Ref<SelectedItemPanel> _selectedItemPanel;
  engine::Ref<LevelEditorItemPanel> _levelEditorItemPanel;
  engine::Ref<LevelEditorItemPropertiesPanel> _levelEditorItemPropertiesPanel;
  engine::Ref<LevelEditorOptionsPanel> _levelEditorOptionsPanel;
  engine::Ref<engine::Button> _levelEditorOptionsButton;
  engine::Ref<engine::GridRenderer> _grid;
  std::vector<engine::Ref<engine::Node>> _keepClearOf;  ///< Widgets over the board, which a handle must not be under.

  std::map<std::string, engine::Template> _levelItemTemplates;
  std::vector<engine::Ref<LevelItem>> _levelItems;
  /// Not on the board, but saved again: another version may know them.
  std::vector<data::LevelItemInfo> _unusableItems;
  engine::Ref<LevelItem> _levelItem;  ///< The selected one.
};

}  // namespace editor
