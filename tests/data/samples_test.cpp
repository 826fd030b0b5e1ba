/*
 * Reads stored sample files of the four kinds the game keeps (ride record, replay, level and
 * backup) and checks that the nrbf decoder gets every expected value out of them. The first tests
 * compare decoded fields with known values. The last two treat the same files as raw bytes, cut or
 * altered, and put them through Resave, which decodes and encodes again. Bad input has one
 * permitted outcome there besides a sound read: a FormatError.
 */
#include <gmock/gmock.h>

#include "data/backup/backup.h"
#include "engine/core/random.h"
#include "framework/nrbf/nrbf.h"
#include "support/stored_files.h"

namespace data {
namespace {

namespace nrbf = framework::nrbf;
using std::nullopt;
using test::Sample;
using testing::ElementsAre;
using testing::Pair;

const auto kSampleTime = engine::DateTime::From({2026, 3, 4, 5, 6, 7});

TEST(Samples, RideRecord) {
  const auto ride = nrbf::Decode<DismountData>(Sample("ride.add"));
  EXPECT_EQ(ride.Time, kSampleTime);
  EXPECT_EQ(ride.Time.kind, engine::DateTime::Kind::Utc);
  EXPECT_EQ(std::tie(ride.DollName, ride.LevelName, ride.VehicleName), std::tuple("Simple", "Meteor Shower", "Bike"));
  EXPECT_EQ(std::tie(ride.PoseIndex, ride.Score), std::tuple(1, 4321));
  // An absent name and an empty one are different values and must stay so; the position in the
  // list matters too.
  EXPECT_EQ(ride.PropNames, (DismountData::PropList{"Saw", nullopt, "", nullopt, nullopt, "Saw"}));
  EXPECT_THAT(ride.SpawnedIds.value(), ElementsAre(ElementsAre(0, 2, 1), ElementsAre()));
}

TEST(Samples, Level) {
  const auto level = nrbf::Decode<CustomLevel>(Sample("level.lvl"));
  EXPECT_EQ(level.Image.value().size(), 342u);

  CustomLevel expected("Первый level");
  // The picture is taken over from the decoded level, so only its size is checked, above. Every
  // other field that the comparison covers has to match on its own.
  expected.Image = level.Image;
  expected.Time = kSampleTime;
  expected.IsValid = true;
  expected.LevelItemsInfo = {{"Block", {0, -3, 0}, {0, 0, 0}, {10, 2, 1}, 0, true},
                             {"Block", {12, -7, 0}, {0, 0, 345}, {10, 2, 1}, 0, true}};
  EXPECT_EQ(level, expected);
}

TEST(Samples, Replay) {
  const auto replay = nrbf::Decode<Replay>(Sample("ride.rpl"));
  // Stops the test here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(replay.Curves.size(), 6u);
  const ReplayCurve& first = replay.Curves[0];
  EXPECT_EQ(std::tie(first.ObjectPath, first.Type.FullName, first.PropertyName),
            std::tuple("Simple/spine1", "Engine.Transform", "localPosition.x"));
  // These times are sums of powers of two and exact as floats, so comparing them without a
  // tolerance works.
  EXPECT_THAT(first.Keys, ElementsAre(ReplayKey{0, 0}, ReplayKey{0.125, 2}, ReplayKey{0.25, 4}));
  EXPECT_THAT(replay.Curves[2].Keys, ElementsAre());
  // An event carries nothing, a number or a text. The two events at 0.25 keep the order they have
  // in the file.
  EXPECT_THAT(replay.Events,
              ElementsAre(ReplayEvent{0.125, "Simple", "SlowMo", {}}, ReplayEvent{0.25, "Simple", "Scream", 0.75f},
                          ReplayEvent{0.25, "Simple/head", "ShowDamage", "0.5_1;2;0"}));
  EXPECT_EQ(replay.CustomLevel.value().Name, "Inner");
}

TEST(Samples, Backup) {
  const auto backup = nrbf::Decode<Backup>(Sample("progress.bak"));
  EXPECT_EQ(std::tie(backup.Coins, backup.GoalIndex, backup.GoalValue, backup.PlayedTime),
            std::tuple(1234, 7, 2.5f, 3600));
  EXPECT_THAT(backup.ItemBuyStatus, ElementsAre(Pair("Bike", true), Pair("Truck", false), Pair("LevelEditor", false)));
  EXPECT_THAT(backup.LevelsRecords, ElementsAre(Pair("CustomHill", 900), Pair("Simple Stairs", 2468)));
  EXPECT_EQ(backup.Customlevels.at(0).Image, nullopt);
  EXPECT_EQ(backup.Replays.at(0).second->Curves.size(), 6u);
  EXPECT_EQ(backup.ReplaysData.at(0).second->VehicleName, nullopt);
  EXPECT_THAT(backup.Statistics.at(14), Pair(StatisticsName::TotalDismemberments, 141));
}

template <class Record>
engine::Bytes Resave(std::span<const std::uint8_t> stream) {
  // Throws what Decode throws, so callers see a FormatError for refused input. With the record as
  // a template parameter, all instances share one signature and fit in the table below.
  return nrbf::Encode(nrbf::Decode<Record>(stream));
}

const std::pair<const char*, decltype(&Resave<Replay>)> kFiles[] = {
    {"ride.add", Resave<DismountData>},
    {"ride.rpl", Resave<Replay>},
    {"level.lvl", Resave<CustomLevel>},
    {"progress.bak", Resave<Backup>},
};

TEST(Samples, AreRefusedWhereverTheyAreCut) {
  for (const auto& [name, resave] : kFiles) {
    const engine::Bytes whole = Sample(name);
    // Covers each length from 0 up to one byte short of the whole, so even a file lacking only its
    // last byte must be refused.
    for (size_t length = 0; length < whole.size(); ++length) {
      ASSERT_THROW(resave(std::span(whole).first(length)), nrbf::FormatError) << name << " cut at " << length;
    }
  }
}

TEST(Samples, WithRandomDamageAreRefusedOrReadSoundly) {
  // The fixed seed repeats the same damage on each run, so a reported name and attempt can be
  // reproduced.
  engine::RandomStream random(1);
  for (const auto& [name, resave] : kFiles) {
    const engine::Bytes whole = Sample(name);
    // Attempts make one to three hits in turn, and odd ones draw from small numbers only. Attempt
    // 5 makes three hits with small numbers, attempt 6 a single one from the wide range.
    for (int attempt = 0; attempt < 2000; ++attempt) {
      engine::Bytes stream = whole;
      // Small numbers are what record types, ids and counts are made of.
      for (int hit = 0; hit <= attempt % 3; ++hit) random.Pick(stream) = random.Integer(0, attempt % 2 ? 18 : 256);
      try {
        // The first pass may drop or normalise damaged bytes, so its output need not equal its
        // input. It replaces stream, and the second pass must then reproduce it exactly.
        stream = resave(stream);
      } catch (const nrbf::FormatError&) {
        // Being refused is a good outcome. An exception of another type is not caught here and
        // fails the test.
        continue;
      }
      ASSERT_TRUE(resave(stream) == stream) << name << ", attempt " << attempt;
    }
  }
}

}  // namespace
}  // namespace data
