#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "pilot/pilot.h"
#include "pilot/targets.h"
#include "pilot/texts.h"
#include "sandbox/ground/settings.h"
#include "support/scene_test.h"

namespace test {

/// 4:3, 16:9, a phone of 19.5:9 and 21:9: every screen is laid out for each.
inline constexpr glm::ivec2 kScreenShapes[] = {{1024, 768}, {1280, 720}, {1560, 720}, {1680, 720}};

/// The device that a test plays on: its language and its shape of screen.
struct Device {
  std::string language;
  glm::ivec2 size;
};
inline void PrintTo(const Device& device, std::ostream* out) {
  *out << device.language << "_" << device.size.x << "x" << device.size.y;
}

/// Each language on each shape of screen.
inline std::vector<Device> EveryDevice() {
  std::vector<Device> devices;
  for (const char* language : {"en", "ru"}) {
    for (const glm::ivec2 size : kScreenShapes) devices.push_back({language, size});
  }
  return devices;
}

/// A test that plays the game on a temporary home, with tests/assets in reach. It fails if an exception was caught,
/// unless it says how many it expects.
class PilotTest : public testing::Test {
 protected:
  ~PilotTest() override {
    if (log) log->ExpectExceptions(expectedExceptions);
  }

  /// At the splash, unless `options` name a scene.
  pilot::Pilot& Launch(pilot::Options options = {}) {
    options.echoLog = false;
    options.prepare = [this, prepare = std::move(options.prepare)] {
      if (log) log->ExpectExceptions(expectedExceptions);
      log.emplace();
      AddTestAssets();
      if (prepare) prepare();
    };
    return game.emplace(std::move(options));
  }

  /// Runs for as long as a service of the sandbox takes to answer, and until its answer has gone through the main
  /// thread's queue: for what may answer nothing, or nothing new.
  void AwaitAnswerOf(std::string_view service) {
    game->Wait(sandbox::Setting(service, "latency").AsNumber());
    game->Frames(2);
  }

  /// A widget of the canvas, shown or not.
  static engine::Node& Widget(std::string_view name) {
    engine::Node* node = engine::Scenes::FindNode("canvas")->Find(name);
    if (!node) throw std::invalid_argument(std::string(name));
    return *node;
  }
  static engine::Rect AreaOf(std::string_view name) { return engine::RectTransform::Of(Widget(name)).ScreenArea(); }

  /// Every text on the screen fits its label, is no smaller than the type scale allows, and is in `language`.
  static void ExpectEveryTextReads(std::string_view language, const std::string& where) {
    EXPECT_THAT(pilot::OverflowingTexts(), testing::IsEmpty()) << where;
    EXPECT_THAT(pilot::TextsSmallerThan(SmallestTextSize()), testing::IsEmpty()) << where;
    if (language == "ru") {
      EXPECT_THAT(EnglishTexts(), testing::IsEmpty()) << where;
    }
  }
  /// The least that the type scale lets a text shrink to.
  static float SmallestTextSize() {
    engine::Node& body = engine::Template::Load("UI/Body").Instantiate();
    const float size = body.GetComponent<engine::Label>()->Style().minSize;
    body.Destroy();
    return size;
  }
  /// The visible texts with a word in Latin letters, other than the names that Russian writes so too.
  static std::vector<std::string> EnglishTexts() {
    static const std::set<std::string> kNames = {"TEST", "AD", "OK", "TNT", "AdMob", "Firebase"};
    static const std::regex kWord("[A-Za-z]{2,}");
    std::vector<std::string> texts;
    for (const std::string& text : pilot::VisibleTexts()) {
      const bool isEnglish = std::any_of(std::sregex_iterator(text.begin(), text.end(), kWord), std::sregex_iterator(),
                                         [](const std::smatch& word) { return !kNames.contains(word.str()); });
      if (isEnglish) texts.push_back(text);
    }
    return texts;
  }

  std::optional<CapturedLog> log;  ///< Of the current run.
  std::optional<pilot::Pilot> game;
  int expectedExceptions = 0;
};

}  // namespace test
