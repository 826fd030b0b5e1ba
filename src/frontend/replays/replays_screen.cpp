/*
 * Fills the panel once, on waking, and listens to its clicks only while the screen is enabled. A
 * click leads to `Watch`, which puts the ride's data in the registry and starts loading the replay
 * scene.
 */
#include "frontend/replays/replays_screen.h"

#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "framework/loading/loading.h"
#include "frontend/replays/replay_scroll_element.h"
#include "frontend/replays/replay_select_panel.h"

namespace frontend {
namespace {

using data::App;

void Watch(const ReplayScrollElement& element) {
  App::ReplayFromMenu() = true;
  App::ReplayData() = element.ReplayData();
  // The callback holds its own copy of the name, so it does not depend on the element still being
  // there when it runs.
  framework::Loading::Load("3_Replay",
                           [name = element.ReplayName()] { App::Replay() = data::ReplayFiles::LoadReplay(name); });
}

}  // namespace

void ReplaysScreen::Describe(engine::Fields& fields) {
  BaseMenuScreen::Describe(fields);
  fields.Add("replaySelectPanel", _replaySelectPanel);
}

void ReplaysScreen::Awake() {
  BaseMenuScreen::Awake();
  _replaySelectPanel->Init();
}

void ReplaysScreen::OnEnable() { _replaySelectPanel->ElementClick.Subscribe(this, Watch); }

void ReplaysScreen::OnDisable() { _replaySelectPanel->ElementClick.Unsubscribe(this); }

}  // namespace frontend
