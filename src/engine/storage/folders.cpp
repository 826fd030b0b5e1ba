#include "engine/storage/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/slot.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Layout {
  fs::path home;
  fs::path data;
};

const Layout& OpenedLayout() {
  const Layout& layout = Slot<Layout>();
  if (layout.home.empty()) throw std::logic_error("The home folder has not been opened");
  return layout;
}

fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

/// The home folder that the password database gives the user, or none.
fs::path HomeOfUser() {
  constexpr long kUsualBufferSize = 4096;
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(std::size_t(suggested > 0 ? suggested : kUsualBufferSize));
  passwd entry{};
  passwd* found = nullptr;
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  return found && found->pw_dir ? found->pw_dir : "";
}

}  // namespace

fs::path Folders::DefaultHome(std::string_view name) {
  const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / name;
  // A relative folder would follow the working directory, and the save with it.
  fs::path userHome = PathFromEnvironment("HOME");
  if (!userHome.is_absolute()) userHome = HomeOfUser();
  return userHome.is_absolute() ? userHome / ".local" / "share" / name : fs::path();
}

void Folders::Open(const fs::path& home, std::string_view applicationId) {
  Layout& layout = Slot<Layout>();
  layout.home = fs::absolute(home);
  layout.data = layout.home / "apps" / "data" / applicationId / "files";

  std::error_code error;
  fs::create_directories(layout.data, error);
  if (error) LogError("Cannot create {}: {}", layout.data.string(), error.message());
}

bool Folders::IsOpen() { return !Slot<Layout>().home.empty(); }

const fs::path& Folders::Home() { return OpenedLayout().home; }

const fs::path& Folders::Data() { return OpenedLayout().data; }

}  // namespace engine
