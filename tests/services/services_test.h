#pragma once

#include "data/save/data_manager.h"
#include "sandbox/ground/settings.h"
#include "services/analytics/firebase_manager.h"
#include "services/remote/firebase_remote.h"
#include "support/pilot_test.h"
#include "support/sent_events.h"

namespace test {

/// The game's managers and popups against the sandbox, with none of the services started yet.
class ServicesTest : public PilotTest {
 protected:
  ServicesTest() { Begin(); }

  /// A new installation.
  void Begin(std::string language = "en", glm::ivec2 size = {1280, 720}) {
    Launch({.size = size, .language = std::move(language), .scene = "Popups", .prepare = [this] { sent.emplace(); }});
    game->Frames(2);
  }
  static void Sandbox(std::string_view json) { sandbox::OverrideSettings(engine::Value::Parse(json)); }
  /// Runs it to its end, and gives the seconds that it took.
  double Await(engine::Routine routine) {
    const engine::Ref<engine::RunningRoutine> running = engine::StartRoutine(nullptr, std::move(routine));
    int frames = 0;
    for (; running && frames < 10'000; ++frames) game->Frames(1);
    return frames * kFrame;
  }
  void StartServices() {
    Await(services::FirebaseRemote::Init());
    sent->Clear();
  }

  std::optional<SentEvents> sent;
};

}  // namespace test
