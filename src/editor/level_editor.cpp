/*
 * Runs the level editor's scene: it loads a working copy of the level, lets the user add, select,
 * clone and delete items, and stores the result. Templates are loaded before the level, because
 * LoadItem makes each placed item from one by name. Events from panels and items lead to the On
 * methods, and _levelItem holds the selection that the gizmo shows. _levelItems is the list that
 * saving and the thumbnail go through. Saving builds another copy, which replaces the working
 * level only once it is stored.
 */
#include "editor/level_editor.h"

#include <optional>

#include "data/registry/app.h"
#include "editor/gizmo/selected_item_panel.h"
#include "editor/panels/level_editor_item_panel.h"
#include "editor/panels/level_editor_item_properties_panel.h"
#include "editor/panels/level_editor_options_panel.h"
#include "editor/saving/store_level.h"
#include "editor/saving/thumbnail.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/grid_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"
#include "framework/utilities/clear_place.h"
#include "gameplay/audio/music_manager.h"

namespace editor {
namespace {

using data::App;
using data::CustomLevel;

constexpr glm::vec3 kCloneOffset{1, 1, 0};
constexpr float kGapToStart = 1;
constexpr float kPanIntoViewTime = 0.3f;
constexpr float kHandleRoom = 16;      ///< Pixels between a handle and the edge of the board.
constexpr float kCoarseGridFrom = 30;  ///< The camera's size.
constexpr float kFineCell = 1;
constexpr float kCoarseCell = 3;

/// Of an item that has not been turned.
engine::Rect AreaOf(const gameplay::LevelItem& item) {
  // The node's scale serves as the item's size.
  return engine::Rect::FromCenter(item.GetNode().Position2(), item.GetNode().Scale());
}

}  // namespace

void LevelEditor::Describe(engine::Fields& fields) {
  fields.Add("cameraScrollAndZoom", _cameraScrollAndZoom);
  fields.Add("stickmanZone", _stickmanZone);
  fields.Add("floor", _floor);
  fields.Add("selectedItemPanel", _selectedItemPanel);
  fields.Add("levelEditorItemPanel", _levelEditorItemPanel);
  fields.Add("levelEditorItemPropertiesPanel", _levelEditorItemPropertiesPanel);
  fields.Add("levelEditorOptionsPanel", _levelEditorOptionsPanel);
  fields.Add("levelEditorOptionsButton", _levelEditorOptionsButton);
  fields.Add("grid", _grid);
  fields.Add("keepClearOf", _keepClearOf);
}

void LevelEditor::Start() {
  engine::Time::SetScale(1);
  gameplay::MusicManager::Init();
  gameplay::MusicManager::StopMusic();
  App::Init();
  UnselectLevelItem();
  LoadTemplates();

  // A copy, so that the listed level changes only by a save that succeeds.
  App::CustomLevel() =
      std::make_shared<CustomLevel>(App::CustomLevel() ? *App::CustomLevel() : CustomLevel("CustomLevel"));
  LoadLevel(*App::CustomLevel());
  App::SetLevelColors(&_cameraScrollAndZoom->Camera(), &GetNode());

  _stickmanZone->OnLevelItemClicked.Subscribe(this, &LevelEditor::OnLevelItemClicked);
  _levelEditorItemPanel->OnItemChosen.Subscribe(this, &LevelEditor::AddLevelItem);
  _levelEditorItemPropertiesPanel->OnCloneItemClicked.Subscribe(this, &LevelEditor::OnCloneItemClicked);
  _levelEditorItemPropertiesPanel->OnDeleteItemClicked.Subscribe(this, &LevelEditor::OnDeleteItemClicked);
  _levelEditorOptionsButton->onClick.Subscribe(this, &LevelEditor::OnOptionsClicked);
  _levelEditorOptionsPanel->OnSaveLevelClicked.Subscribe(this, &LevelEditor::OnSaveLevelClicked);
}

void LevelEditor::Update() {
  // A press in the zone drops the selection; a click on an item makes a new one through
  // OnLevelItemClicked.
  if (engine::Input::PointerWentDown() && _cameraScrollAndZoom->PointerInZone()) UnselectLevelItem();
  UpdateGrid();
}

void LevelEditor::AddLevelItem(const std::string& name) {
  LevelItem& item = LoadItem(name);
  item.GetNode().SetPosition(_cameraScrollAndZoom->GetNode().Position2());
  LiftOutOfFloor(item);
  SelectLevelItem(item);
}

LevelEditor::LevelItem& LevelEditor::LoadItem(const std::string& name) {
  // The name has to be one that LoadTemplates stored: at throws for a missing key.
  auto& item = _levelItemTemplates.at(name).Instantiate<LevelItem>(&GetNode());
  item.OnLevelItemClicked.Subscribe(this, &LevelEditor::OnLevelItemClicked);
  App::OnPaintLevel().Raise(item.GetNode(), App::GroundColor());
  _levelItems.emplace_back(&item);
  return item;
}

void LevelEditor::SelectLevelItem(LevelItem& item) {
  _levelItem = &item;
  _levelEditorItemPropertiesPanel->SetItem(item);
  // Clone and delete are raised by this panel, so hiding it for the start zone keeps that from
  // being copied or removed.
  _levelEditorItemPropertiesPanel->GetNode().SetActive(!item.IsStickmanZone());
  _selectedItemPanel->Show(item);
  // Ends a BringIntoView still waiting for the item selected before.
  StopAllRoutines();
  StartRoutine(BringIntoView());
}

engine::Routine LevelEditor::BringIntoView() {
  // By the end of the frame LateUpdate has fitted the gizmo to the new item, so its areas can be
  // measured. The selection may be gone by then, hence the check that follows.
  co_await engine::EndOfFrame();
  if (!_levelItem) co_return;
  // The frame and its handles; the gizmo's own node fills the screen.
  engine::Node& gizmo = _selectedItemPanel->GetNode();
  std::optional<engine::Rect> handles;
  gizmo.Visit(
      [&](engine::Node& node) {
        auto* area = node.GetComponent<engine::RectTransform>();
        if (!area || &node == &gizmo) return;
        handles = handles ? handles->Including(area->ScreenArea()) : area->ScreenArea();
      },
      engine::Search::Active);
  if (!handles) co_return;
  const std::vector<engine::Rect> covers = framework::ShownAreas(_keepClearOf);
  const engine::Rect board = engine::Screen::Area().Grown(-kHandleRoom);
  const glm::vec2 clear =
      framework::NearestClearPlace(handles->Center(), handles->Size() / 2.f + kHandleRoom, board, covers);
  if (clear == handles->Center()) co_return;
  const engine::Camera& camera = *engine::Camera::Main();
  engine::Node& cameraNode = _cameraScrollAndZoom->GetNode();
  // The camera moves opposite to the picture: to bring handles from screen x 900 to 700, it goes
  // right by the world length of 200 pixels.
  const glm::vec2 pan = camera.ScreenToWorld(handles->Center()) - camera.ScreenToWorld(clear);
  engine::TweenPosition(cameraNode, cameraNode.Position2() + pan, kPanIntoViewTime).Eased(engine::Ease::OutCubic);
}

void LevelEditor::UnselectLevelItem() {
  _levelItem = nullptr;
  _selectedItemPanel->Hide();
  _levelEditorItemPropertiesPanel->GetNode().SetActive(false);
}

CustomLevel::Png LevelEditor::GetScreenshot() const {
  engine::Rect view;  // It begins as the origin, which is thus always in the picture.
  for (const LevelItem* item : _levelItems) view = view.Including(item->Collider().Bounds());

  // The grid is left out of the picture, and so is the start zone unless it reports an
  // intersection.
  std::vector<engine::Renderer*> hidden{_grid.Get()};
  if (!_stickmanZone->IsIntersected()) {
    std::ranges::copy(_stickmanZone->GetNode().GetComponentsInChildren<engine::Renderer>(), std::back_inserter(hidden));
  }
  return TakeThumbnail(_cameraScrollAndZoom->Camera(), view, hidden).EncodePng();
}

void LevelEditor::LoadTemplates() {
  std::vector<engine::Template> templates = engine::Template::LoadAll("LevelEditorItems");
  // Stable, so templates of equal Order keep the order in which they were loaded.
  std::ranges::stable_sort(templates, {}, [](const engine::Template& each) { return each.Peek<LevelItem>()->Order(); });
  for (const engine::Template& each : templates) {
    _levelItemTemplates[each.Name()] = each;
    _levelEditorItemPanel->AddItemIcon(*each.Peek<LevelItem>());
  }
}

void LevelEditor::LoadLevel(const CustomLevel& level) {
  _stickmanZone->SetItem(level.StickmanZonePosition.ToVector3(), 0, _stickmanZone->GetNode().Scale(), 0);
  _cameraScrollAndZoom->GetNode().SetPosition(level.CameraPosition.ToVector3());
  _cameraScrollAndZoom->Camera().SetOrthographicSize(level.CameraOrtho);
  for (const data::LevelItemInfo& info : level.LevelItemsInfo) {
    if (info.CheckUsable()) {
      LoadItem(info.Name).SetItem(info);
    } else {
      // Kept aside without a node, so that FillLevelItems can write it back and a save does not
      // lose it.
      _unusableItems.push_back(info);
    }
  }
}

void LevelEditor::LiftOutOfFloor(LevelItem& item) const {
  // With the floor's top at 0, an item 2 high centred at 0 has its bottom at -1 and is raised by
  // 1. An item already above the floor stays where it is, without the check against the start.
  const float depth = AreaOf(*_floor).max.y - AreaOf(item).min.y;
  if (depth <= 0) return;
  engine::Node& node = item.GetNode();
  node.SetPosition(node.Position2() + glm::vec2(0, depth));

  // A new level's view is centred right below the start.
  const engine::Rect start = AreaOf(*_stickmanZone);
  if (!start.Overlaps(AreaOf(item))) return;
  // AreaOf reads the raised position here. If the start ends at x 2 and the item begins at -1, it
  // moves by 4 and begins at 3, which leaves the gap of 1.
  node.SetPosition(node.Position2() + glm::vec2(start.max.x + kGapToStart - AreaOf(item).min.x, 0));
}

void LevelEditor::FillLevelItems(CustomLevel& level) const {
  std::vector<CustomLevel::PlacedItem> items;
  for (const LevelItem* item : _levelItems) items.push_back({item->Info(), item->IsIntersected()});
  for (const data::LevelItemInfo& info : _unusableItems) items.push_back({info});
  level.FillLevelItems(items, _stickmanZone->IsIntersected());
}

void LevelEditor::UpdateGrid() const {
  _grid->SetCellSize(_cameraScrollAndZoom->Camera().OrthographicSize() < kCoarseGridFrom ? kFineCell : kCoarseCell);
}

void LevelEditor::OnLevelItemClicked(LevelItem& item) {
  // An item already selected is left alone, so its panel, gizmo and view do not start over.
  if (_levelItem != &item && _cameraScrollAndZoom->PointerInZone()) SelectLevelItem(item);
}

void LevelEditor::OnCloneItemClicked() {
  data::LevelItemInfo info = _levelItem->Info();
  info.Position = info.Position.ToVector3() + kCloneOffset;
  LevelItem& clone = LoadItem(info.Name);
  clone.SetItem(info);
  SelectLevelItem(clone);
}

void LevelEditor::OnDeleteItemClicked() {
  // Taken off the list before its node is destroyed, so that no save or thumbnail meets it.
  // UnselectLevelItem comes last, as the lines before it need _levelItem.
  std::erase(_levelItems, _levelItem);
  _levelItem->GetNode().Destroy();
  UnselectLevelItem();
}

void LevelEditor::OnOptionsClicked() {
  if (_levelEditorOptionsPanel->IsOpen()) {
    _levelEditorOptionsPanel->Hide();
  } else {
    CustomLevel& level = *App::CustomLevel();
    // Brings the working level up to date with the board, since the panel is about to show its
    // IsValid.
    FillLevelItems(level);
    _levelEditorOptionsPanel->Show(level.Name, level.IsValid);
  }
  UnselectLevelItem();
}

void LevelEditor::OnSaveLevelClicked(bool& isSaved) {
  CustomLevel level = *App::CustomLevel();
  FillLevelItems(level);
  level.StickmanZonePosition = _stickmanZone->GetNode().Position();
  level.CameraPosition = _cameraScrollAndZoom->GetNode().Position();
  level.CameraOrtho = _cameraScrollAndZoom->Camera().OrthographicSize();
  level.UpdateData(_levelEditorOptionsPanel->LevelName(), GetScreenshot());

  // UpdateData was given the panel's name, so the name before it is read from the working level,
  // which this save has not touched yet. If storing fails, the method returns with that level as
  // it was.
  isSaved = StoreLevel(level, App::CustomLevel()->Name);
  if (!isSaved) return framework::MessageBox::Show(framework::Sl::GetValue("NotEnoughMemoryDialog"));
  *App::CustomLevel() = std::move(level);
}

}  // namespace editor
