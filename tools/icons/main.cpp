/*
 * Renders a PNG icon for each selected template and writes it below the given folder. Each
 * catalogue pairs a folder of templates with one of icons and the function that takes the picture.
 * Select lists the templates, and main shoots them one by one, so that a failure costs one icon
 * and the rest still get made.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/assets/resources.h"
#include "engine/core/slot.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/files.h"
#include "icons/studio.h"

namespace {

using engine::Resources;

struct Catalogue {
  std::string_view templates;
  std::string_view icons;
  engine::Picture (*shoot)(std::string_view path);
};

constexpr Catalogue kCatalogues[] = {
    {"Levels", "LevelIcons", icons::ShootLevel},
    {"Vehicles", "VehicleIcons", icons::ShootItem},
    {"Props", "PropIcons", icons::ShootItem},
    {"Dolls", "DollIcons", icons::ShootItem},
    {"LevelEditorItems", "LevelEditorItemsIcons", icons::ShootItem},
};

// Has no extension: Select looks for an .svg under this name, and main writes a .png.
std::string IconOf(const Catalogue& catalogue, std::string_view path) {
  return std::string(catalogue.icons) + "/" + std::string(Resources::NameOf(path));
}

/// The templates whose paths contain `filter`, but for those whose icons are drawn by hand.
std::vector<std::string> Select(const Catalogue& catalogue, const std::string& filter) {
  // Lasts only until the function returns, so it is over before a shot starts a run of its own.
  const engine::SlotTable run;
  engine::StartServices(engine::EngineServices(), {}, {"resources"});
  std::vector<std::string> paths = Resources::List(catalogue.templates, {".json"});
  std::erase_if(paths, [&](const std::string& path) {
    // An empty filter is found at position 0 of every path, so without the argument no template is
    // dropped for its path.
    return path.find(filter) == std::string::npos || Resources::Find(IconOf(catalogue, path), {".svg"});
  });
  return paths;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Renders the icons of the catalogues from their templates.");
  std::filesystem::path folder;
  std::string filter;
  program.add_option("FOLDER", folder, "Where the folders of icons are, or are to be: assets")->required();
  program.add_option("FILTER", filter, "Only the templates whose paths contain this, such as Props/ or Bike");
  CLI11_PARSE(program, argc, argv);

  int failures = 0;
  for (const Catalogue& catalogue : kCatalogues) {
    for (const std::string& path : Select(catalogue, filter)) {
      try {
        const std::filesystem::path file = folder / (IconOf(catalogue, path) + ".png");
        engine::ReplaceFile(file, catalogue.shoot(path).EncodePng());
        std::cout << file.string() << "\n";
      } catch (const std::exception& error) {
        std::cerr << path << ": " << error.what() << "\n";
        ++failures;
      }
    }
  }
  // The count itself would not do as an exit status: 256 failures would read as 0 on POSIX.
  return failures == 0 ? 0 : 1;
}
