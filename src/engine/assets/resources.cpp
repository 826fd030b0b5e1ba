/*
 * Turns resource paths into files by trying an ordered list of root folders. `StartService`
 * creates the list with the installed assets in it, and folders added later go in front. `Find`
 * and `List` both refuse a path that `StaysInside` rejects before they touch the disk; `Require`
 * builds on `Find`.
 */
#include "engine/assets/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/slot.h"
#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Roots {
  std::vector<std::string> folders{Resources::SharePath("assets")};
};

bool StaysInside(std::string_view path) {
  // The length is given because the second character is a NUL, which would otherwise end the
  // literal.
  constexpr std::string_view kForbidden("\\\0", 2);
  const auto leadsElsewhere = [](std::string_view piece) { return piece.empty() || piece == "." || piece == ".."; };
  return path.find_first_of(kForbidden) == path.npos && std::ranges::none_of(Split(path, '/'), leadsElsewhere);
}

}  // namespace

std::string Resources::SharePath(std::string_view below) {
  // Goes two levels up from the executable: a program at /opt/game/bin/game looks below
  // /opt/game/share.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vortelline" / below;
}

void Resources::AddRoot(std::string folder) {
  auto& folders = Slot<Roots>().folders;
  folders.insert(folders.begin(), std::move(folder));
}

void Resources::StartService(const std::string& extra) {
  StartSlot<Roots>();
  if (!extra.empty()) AddRoot(extra);
}

std::optional<std::string> Resources::Find(std::string_view path, Extensions extensions) {
  if (!StaysInside(path)) return {};
  // Roots come before extensions: a file with the last extension in an earlier root wins over one
  // with the first extension in a later root.
  for (const std::string& root : Slot<Roots>().folders) {
    for (const std::string_view extension : extensions) {
      std::string file = fmt::format("{}/{}{}", root, path, extension);
      if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
  }
  return {};
}

std::string Resources::Require(std::string_view path, Extensions extensions) {
  if (auto file = Find(path, extensions)) return *file;
  throw AssetError(fmt::format("there is no asset \"{}{}\"", path, *extensions.begin()));
}

std::vector<std::string> Resources::List(std::string_view folder, Extensions extensions) {
  // A slash at the end would leave an empty last piece, which `StaysInside` refuses.
  if (folder.ends_with('/')) folder.remove_suffix(1);
  if (!StaysInside(folder)) return {};
  // The set sorts the paths and merges a name that occurs in several roots or with several
  // extensions.
  std::set<std::string> paths;
  for (const std::string& root : Slot<Roots>().folders) {
    std::error_code error;
    // With the error code, a root that lacks this folder gives an empty range instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(root) / folder, error)) {
      if (std::ranges::count(extensions, entry.path().extension().string()) > 0) {
        paths.insert(fmt::format("{}/{}", folder, entry.path().stem().string()));
      }
    }
  }
  return {paths.begin(), paths.end()};
}

std::string Resources::Read(const std::string& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw AssetError(fmt::format("{} cannot be read", file));
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

}  // namespace engine
