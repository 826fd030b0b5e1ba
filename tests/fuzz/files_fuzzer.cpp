#include <cstdlib>

#include "app/file_player.h"
#include "support/scene_test.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Launching the game for each input would take far longer than the input does.
  static pilot::Pilot game({.size = {640, 360},
                            .scene = "Empty",
                            .echoLog = std::getenv("FUZZ_LOG") != nullptr,
                            .prepare = test::AddTestAssets});
  static test::FilePlayer player(game, /*draws=*/std::getenv("FUZZ_DRAW") != nullptr);
  player.Play({bytes, size});
  if (game.Errors() > 0) std::abort();
  return 0;
}
