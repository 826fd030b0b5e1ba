/*
 * Starts the desktop game. ReadArguments turns the command line into options, then main builds the
 * game, opens its window, launches the first scene and runs until the player quits. Failures
 * arrive as exceptions and become a message and a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "app/game_run.h"
#include "app/version.h"
#include "engine/render/screen.h"
#include "engine/runtime/window.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"

namespace {

/// In the home folder, beside the run before's as "vortelline.previous.log".
constexpr std::string_view kLogFile = "vortelline.log";

/// Fills in what the command line asks for. Gives an exit code where the game is not to run: after `--help`,
/// `--version` or a mistake, which it has answered.
std::optional<int> ReadArguments(int argc, char** argv, engine::RunOptions& options, engine::WindowSettings& settings) {
  std::string size = "1280x720";
  CLI::App arguments("Vortelline: ride, crash, and be scored for the damage.");
  arguments.set_version_flag("--version", fmt::format("Vortelline {}", app::Version()));
  arguments.add_option("--home", options.home, "The folder for everything that the game writes")
      ->type_name("DIR")
      ->capture_default_str();
  arguments.add_option("--language", options.language, "en or ru, in place of the system's language")
      ->type_name("CODE");
  arguments.add_option("--size", size, "The size of the window")
      ->type_name("WIDTHxHEIGHT")
      ->capture_default_str()
      ->check([](const std::string& text) {
        // CLI11 takes an empty string from a check as approval, and any other text as the error to
        // print.
        return engine::ParseScreenSize(text) ? "" : "expected a size such as 1280x720";
      });
  arguments.add_flag("--fullscreen", settings.fullscreen, "Fill the screen");
  bool verbose = false;
  arguments.add_flag("--verbose", verbose, "Print the whole log here, not only its warnings and errors");
  try {
    arguments.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 also reports --help and --version by throwing. Its exit prints the fitting text and
    // gives the code, which is 0 for those two.
    return arguments.exit(error);
  }
  // The check above has already refused any size given that cannot be parsed. The default does not
  // pass through it, so it has to be a readable size itself.
  options.screenSize = settings.size = *engine::ParseScreenSize(size);
  options.echo = verbose ? engine::LogEcho::Everything : engine::LogEcho::Problems;
  // Built after parsing, so that the log follows a folder given with --home.
  options.logFile = (std::filesystem::path(options.home) / kLogFile).string();
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) try {
  engine::RunOptions options{.home = engine::Folders::DefaultHome("vortelline"),
                             .language = engine::PreferredLanguage(),
                             .seed = std::random_device()(),
                             .audio = engine::AudioOutput::Speakers};
  engine::WindowSettings settings{.title = "Vortelline", .icon = "UI/AppIcon"};
  if (const std::optional<int> exitCode = ReadArguments(argc, argv, options, settings)) return *exitCode;
  // Checked only after the arguments, since --home can supply what the system does not.
  if (options.home.empty()) {
    fmt::print(stderr, "vortelline: the system names no home folder for this user; give one with --home DIR\n");
    return EXIT_FAILURE;
  }

  // Comes before the game is built, so that a missing display ends the run early.
  engine::RequireDisplay();
  app::GameRun game(options);
  // The window is made from the game and declared after it, so it is destroyed first.
  engine::Window window(game, settings);
  game.Launch(engine::Scenes::NameAt(0));
  window.RunUntilQuit();
  return EXIT_SUCCESS;
} catch (const engine::HomeInUseError& error) {
  // By now the window and the game, if they were built, are destroyed. The alert repeats the
  // message for a player who started the game without a terminal.
  fmt::print(stderr, "vortelline: {}; close it before you start it again\n", error.what());
  engine::ShowAlert("Vortelline", "Vortelline is running already. Close it before you start it again.");
  return EXIT_FAILURE;
} catch (const engine::NoDisplayError& error) {
  fmt::print(stderr,
             "vortelline: {}. pilot plays the game without one: build it in the sources with "
             "`cmake --build build --target pilot`, then see `build/bin/pilot --help`.\n",
             error.what());
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  // Handlers are tried in order, so this general one has to stay last, or it could take the errors
  // that have messages of their own.
  fmt::print(stderr, "vortelline: {}\n", error.what());
  return EXIT_FAILURE;
}
