/*
 * Checks the static state setters against a manager that must be spawned first. State changes are
 * recorded as text lines, so one comparison covers their order, both states and the payload. A
 * listener component that reacts with a further change is tested through the final state.
 */
#include <fmt/core.h>

#include "framework/framework_test.h"
#include "framework/state/game_state_manager.h"

namespace framework {
namespace {

using Lines = std::vector<std::string>;

class GameStateTest : public test::FrameworkTest {
 protected:
  static engine::Node& SpawnManager() { return test::Spawn(R"({"GameStateManager": {}})"); }

  // Writes "last>now payload", with 0 for a missing payload. Any payload must be an int, or the
  // any_cast throws.
  void Listen() {
    GameStateManager::OnGameStateChanged().Subscribe(
        nullptr, [this](GameState now, GameState last, const std::any& data) {
          const int payload = data.has_value() ? std::any_cast<int>(data) : 0;
          _changes.push_back(fmt::format("{}>{} {}", engine::EnumName(last), engine::EnumName(now), payload));
        });
  }

  Lines _changes;
};

TEST_F(GameStateTest, ARepeatIsReportedOnlyWhenForcedButStillReplacesThePayload) {
  SpawnManager();
  Listen();
  GameStateManager::Main(true, 1);
  GameStateManager::Main(false, 2);
  GameStateManager::Main(true, 3);
  GameStateManager::Pause();
  GameStateManager::Revice(true);
  GameStateManager::Other();
  // The unforced repeat with 2 adds no line, yet the 2 shows up when the forced repeat passes
  // through None. Pause still carries the 3, while the state after it arrives without a payload.
  EXPECT_EQ(_changes, (Lines{"None>Main 1", "Main>None 2", "None>Main 3", "Main>Pause 3", "Pause>ReviceCheckPoint 0",
                             "ReviceCheckPoint>Other 0"}));
  EXPECT_EQ(log->Count("StateChanged: None --> Main"), 2);
}

TEST_F(GameStateTest, AChangeFromInsideAHandlerLeavesTheOuterArgumentsAlone) {
  SpawnManager();
  GameStateManager::OnGameStateChanged().Subscribe(nullptr, [] {
    if (GameStateManager::CurrentState() == GameState::Ready) GameStateManager::Play(2);
  });
  // Subscribed after the handler that calls Play, so it hears the nested change first. The outer
  // call must then still report None>Ready with 1, not the newer values.
  Listen();
  GameStateManager::Ready(1);
  EXPECT_EQ(_changes, (Lines{"Ready>Play 2", "None>Ready 1"}));
}

TEST_F(GameStateTest, SettersNeedAManagerAndTheFirstOneStays) {
  EXPECT_THROW(GameStateManager::Play(), std::logic_error);
  // Unlike Play, Pause without a manager does not throw and leaves the state at None.
  GameStateManager::Pause();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);

  SpawnManager();
  GameStateManager::Play();
  const engine::Ref<engine::Node> second = &SpawnManager();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
}

TEST_F(GameStateTest, ADisabledListenerReactsOnlyIfToldTo) {
  test::Spawn(R"({"GameStateManager": {},
    "GameStateListener": {"enabled": false, "state": "GameOver", "onStateChanged": [{"target": ".", "call": "SetRestart"}]},
    "GameStateListener#deaf": {"enabled": false, "listeningOnDisable": false, "state": "Restart",
                               "onStateChanged": [{"target": ".", "call": "SetPlay"}]}})");
  // The first listener is disabled but still answers GameOver with SetRestart. Had the deaf one
  // reacted to Restart, the state would end as Play.
  GameStateManager::GameOver();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Restart);
}

}  // namespace
}  // namespace framework
