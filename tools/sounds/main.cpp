/*
 * Renders the sounds of the catalogue one after another into the given folder and prints each path
 * once its file is written.
 */
#include <cstdio>
#include <exception>

#include "sounds/catalogue.h"
#include "sounds/encoder.h"

int main(int argc, char** argv) {
  // A leading dash is taken for an option, so `--help` prints the usage instead of naming a
  // folder.
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs("Usage: make_sounds FOLDER\nSynthesises every sound of the game into FOLDER (assets/Sounds).\n", stderr);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const sounds::Recipe& recipe : sounds::Catalogue()) {
      const auto file = folder / (recipe.name + (recipe.kind == sounds::Kind::Loop ? ".flac" : ".ogg"));
      sounds::Encode(file, sounds::Render(recipe));
      std::puts(file.c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_sounds: %s\n", error.what());
    return 1;
  }
  return 0;
}
