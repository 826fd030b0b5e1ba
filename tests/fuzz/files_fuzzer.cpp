#include <cstdlib>

#include "app/play_file.h"
#include "support/scene_test.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Launching the game for each input would take far longer than the input does.
  static pilot::Pilot game(
      {.scene = "Empty", .echoLog = std::getenv("FUZZ_LOG") != nullptr, .prepare = test::AddTestAssets});
  test::PlayFile(game, {bytes, size});
  if (game.Errors() > 0) std::abort();
  return 0;
}
