#include <cstdlib>

#include "app/file_player.h"
#include "support/scene_test.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Launching the game for each input would take far longer than most inputs do: only those that the game has to find
  // on disk get a run of their own.
  static std::optional<pilot::Pilot> game;
  static test::FilePlayer player(
      [](pilot::Options options) -> pilot::Pilot& { return game.emplace(std::move(options)); },
      {.size = {640, 360},
       .scene = "Empty",
       .echoLog = std::getenv("FUZZ_LOG") != nullptr,
       .prepare = test::AddTestAssets},
      /*draws=*/std::getenv("FUZZ_DRAW") != nullptr);
  player.Play({bytes, size});
  if (player.Game().Errors() > 0) std::abort();
  return 0;
}
