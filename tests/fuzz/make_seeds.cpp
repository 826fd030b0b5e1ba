// make_seeds FOLDER: writes small files that name the game's real nodes, receivers and items, which a fuzzer would
// never hit upon by itself.

#include <set>

#include "data/backup/backup.h"
#include "data/registry/app.h"
#include "engine/assets/resources.h"
#include "framework/nrbf/nrbf.h"
#include "pilot/ride.h"

namespace {

namespace fs = std::filesystem;
using data::App;
using engine::Resources;
using framework::nrbf::WriteFile;

/// One event of each kind and one curve of each property, all within the first moments, which are all that is played.
data::Replay Abridged(const data::Replay& whole) {
  constexpr float kMoment = 0.1f;
  data::Replay replay;
  std::set<std::string> seen;
  for (data::ReplayEvent event : whole.Events) {
    event.Time = kMoment;
    if (seen.insert(event.MethodName).second) replay.Events.push_back(event);
  }
  for (data::ReplayCurve curve : whole.Curves) {
    if (curve.Keys.empty() || !seen.insert(curve.PropertyName).second) continue;
    curve.Keys = {curve.Keys.front(), {1, curve.Keys.back().Value}};
    replay.Curves.push_back(curve);
  }
  return replay;
}

/// A backup holds the replay together with the record that sets its stage.
void WriteRide(const fs::path& folder, const pilot::RidePlan& plan) {
  pilot::Pilot game(pilot::AtTheStart({.echoLog = false}, plan));
  pilot::Ride(game, plan);
  const auto replay = std::make_shared<data::Replay>(Abridged(*App::Replay()));
  WriteFile(folder / (plan.level + ".rpl"), *replay);
  WriteFile(folder / (plan.level + ".add"), *App::ReplayData());
  WriteFile(folder / (plan.level + ".bak"),
            data::Backup{.Replays = {{"ride", replay}}, .ReplaysData = {{"ride", App::ReplayData()}}});
}

/// A level for each kind of item, which stands on the start so that the rider meets it at once, and one with them all.
void WriteLevels(const fs::path& folder) {
  const pilot::Pilot game({.echoLog = false});
  data::CustomLevel all("all");
  for (const std::string& path : Resources::List("LevelEditorItems", {".json"})) {
    data::LevelItemInfo item{std::string(Resources::NameOf(path)), {1, 4, 0}, {0, 0, 30}, {4, 4, 1}, 3};
    data::CustomLevel level("one");
    level.LevelItemsInfo = {item};
    WriteFile(folder / (item.Name + ".lvl"), level);
    item.Position.X = 12 * float(all.LevelItemsInfo.size());
    all.LevelItemsInfo.push_back(item);
  }
  WriteFile(folder / "all.lvl", all);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path folder = fs::absolute(argv[1]);
  WriteRide(folder, {.level = "Simple Stairs", .vehicle = "Shop Cart"});
  WriteRide(folder, {.level = "Meteor Shower", .vehicle = "Bike", .props = {"Arrow Turrel", "TNT Wall", "Saw"}});
  WriteLevels(folder);
}
