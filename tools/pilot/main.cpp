/*
 * Turns a command line into one action on the game. Each command's declare function adds its
 * arguments to a parser and hands back a closure, which runs inside the parse once the line has
 * been read, so the closure is where argument values are looked up. The shared options are filled
 * by the same parse and reach the closure by reference. Failures travel as exceptions through the
 * parser to main, which turns them into an exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "data/registry/app.h"
#include "engine/core/slot.h"
#include "engine/render/screen.h"
#include "pilot/monkey.h"
#include "pilot/pilot.h"
#include "pilot/resave.h"
#include "pilot/ride.h"
#include "pilot/ride_arguments.h"
#include "pilot/script.h"

namespace pilot {
namespace {

/// What a command does once the line is parsed. It fails by throwing.
using Action = std::function<void(const Options&)>;

Action Script(CLI::App& command) {
  const CLI::Option* file = command.add_option("FILE", "The script, or - for standard input")->required();
  return [file](const Options& options) {
    const auto path = file->as<std::string>();
    std::ifstream script(path);
    // This comes before the pilot is made, so a bad path fails without launching the game.
    // Directories are asked about separately, because on some platforms a stream opens one without
    // complaint.
    if (path != "-" && (!script || std::filesystem::is_directory(path))) throw Failure("cannot read " + path);
    Pilot pilot(options);
    RunScript(pilot, path == "-" ? std::cin : script, std::cout);
    pilot.Quit();
  };
}

Action RideOnce(CLI::App& command) {
  // Shared, because the closure reads the plan after the parse, when a local of this function
  // would be gone.
  const auto plan = std::make_shared<RidePlan>();
  DeclareRideArguments(command, *plan);
  return [plan](const Options& options) { std::cout << Ride(options, *plan).Dump() << std::endl; };
}

Action List(CLI::App&) {
  return [](const Options& options) {
    const Pilot pilot(options);
    std::cout << ListContent().Dump() << std::endl;
  };
}

Action Monkey(CLI::App& command) {
  const CLI::Option* seconds =
      command.add_option("SECONDS", "Simulated time to play for")->required()->check(CLI::NonNegativeNumber);
  const CLI::Option* coins = command.add_option("--coins", "To begin with")->check(CLI::NonNegativeNumber);
  return [seconds, coins](const Options& options) {
    Pilot pilot(options);
    // True if the option was given at all, so `--coins 0` sets the coins to 0 while leaving it out
    // keeps what the home folder has.
    if (*coins) data::App::UserData().Coins.SetAndSave(coins->as<int>());
    const Journeys journeys = RunMonkey(pilot, seconds->as<double>(), options.seed);
    // Journeys that end on the way back are not in the counts, as this call plays with a monkey of
    // its own. If it throws, no state is printed.
    FindWayBack(pilot, options.seed);
    engine::Value state = pilot.State();
    state["journeys"] = journeys.Counts();
    std::cout << state.Dump() << std::endl;
    pilot.Quit();
    // Asked after quitting, so what goes wrong during the quit counts too. The state is printed by
    // then.
    if (pilot.Errors() > 0) throw Failure("the game caught exceptions");
  };
}

Action ResaveFile(CLI::App& command) {
  const CLI::Option* input = command.add_option("IN", "A save, backup, replay, ride record or level file")->required();
  const CLI::Option* output = command.add_option("OUT", "Where to write it")->required();
  return [input, output](const Options&) {
    const engine::SlotTable run;
    if (!Resave(input->as<std::string>(), output->as<std::string>())) throw Failure("nothing was written");
  };
}

struct Command {
  const char* name;
  const char* summary;
  // Called for every command at start-up, chosen or not, so it may declare arguments but must
  // leave the work to the action.
  Action (*declare)(CLI::App& command);
};

constexpr Command kCommands[] = {
    {"script", "Start at the splash and follow a script", Script},
    {"ride", "One ride in the game scene, with anything, owned or not", RideOnce},
    {"list", "The levels, vehicles, characters and props", List},
    {"monkey", "Random taps, holds, drags, keys and text", Monkey},
    {"resave", "Read one of the game's MS-NRBF files into its records and write them again", ResaveFile},
};

void DeclareOptions(CLI::App& program, Options& options) {
  program.add_option("--home", options.home, "Where the game keeps its files (default: a fresh temporary folder)");
  program.add_option("--seed", options.seed, "For everything that is random");
  const auto setSize = [&options](const std::string& text) {
    const std::optional<glm::ivec2> size = engine::ParseScreenSize(text);
    // A parse error like CLI11's own, so main reports it as a usage mistake.
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    options.size = *size;
  };
  program.add_option_function<std::string>("--size", setSize, "Of the screen (default: 1280x720)");
  program.add_option("--language", options.language, "The device's language, such as ru");
  program.add_option("--scene", options.scene, "Start at this scene, not at the splash");
  program.add_option("--assets", options.assets, "A folder of assets that goes before the game's own")
      ->check(CLI::ExistingDirectory);
}

}  // namespace
}  // namespace pilot

int main(int argc, char** argv) {
  CLI::App program("Plays Vortelline without a window. Results go to standard output, the log to standard error.");
  // Subcommands inherit the fallthrough when they are added, so it is set first. It lets `monkey
  // 60 --seed 7` work although `--seed` belongs to the program.
  program.require_subcommand(1)->fallthrough();
  pilot::Options options;
  pilot::DeclareOptions(program, options);
  for (const pilot::Command& command : pilot::kCommands) {
    CLI::App* parser = program.add_subcommand(command.name, command.summary);
    parser->callback([&options, action = command.declare(*parser)] { action(options); });
  }

  try {
    program.parse(argc, argv);
    return 0;
  } catch (const CLI::ParseError& error) {
    // Requests for help arrive here as well, and exit with 0. This handler must stay above the
    // next, which would catch these errors too.
    return program.exit(error);
  } catch (const std::exception& error) {
    std::cerr << "pilot: " << error.what() << '\n';
    return 1;
  }
}
