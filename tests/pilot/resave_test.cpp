/*
 * Checks that Resave reproduces each sample file byte for byte, and that it turns down a missing
 * or altered input without creating an output.
 */
#include "pilot/resave.h"

#include "engine/storage/temporary_folder.h"
#include "support/scene_test.h"
#include "support/stored_files.h"

namespace pilot {
namespace {

class ResaveTest : public test::SceneTest {
 protected:
  // Declared before the two paths, whose initialisers call it.
  engine::TemporaryFolder folder;
  std::filesystem::path input = folder.Path() / "input";
  std::filesystem::path output = folder.Path() / "output";
};

TEST_F(ResaveTest, WritesEveryKindOfFileBackByteForByte) {
  for (const char* sample : {"ride.add", "ride.rpl", "level.lvl", "progress.bak", "save.gd"}) {
    // Both paths are reused, so each later sample has to replace the output of the one before.
    engine::ReplaceFile(input, test::Sample(sample));
    ASSERT_TRUE(Resave(input, output)) << sample;
    EXPECT_TRUE(test::Contents(output) == test::Sample(sample)) << sample;
  }
}

TEST_F(ResaveTest, NamesWhatItRefusesAndWritesNothing) {
  EXPECT_FALSE(Resave(input, output));
  engine::ReplaceFile(input, test::Patched(test::Sample("ride.add"), "DismountData", "SomethingNew"));
  EXPECT_FALSE(Resave(input, output));
  // One message for the missing file and one for the patched file.
  EXPECT_EQ(log->Count(input.string()), 2);
  EXPECT_FALSE(engine::FileExists(output));
}

}  // namespace
}  // namespace pilot
