#include "engine/storage/folders.h"

#include <cstdlib>
#include <stdexcept>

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

}  // namespace

fs::path Folders::DefaultHome(std::string_view name) {
  const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
  return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local" / "share") / name;
}

void Folders::Open(const fs::path& home, std::string_view applicationId) {
  Layout& layout = Slot<Layout>();
  layout.home = fs::absolute(home);
  layout.data = layout.home / "apps" / "data" / applicationId / "files";

  std::error_code error;
  fs::create_directories(layout.data, error);
  if (error) LogError("Cannot create {}: {}", layout.data.string(), error.message());
}

void Folders::StartService(const fs::path& home, std::string_view applicationId) {
  StartSlot<Layout>();
  if (!home.empty()) Open(home, applicationId);
}

bool Folders::IsOpen() { return !Slot<Layout>().home.empty(); }

const fs::path& Folders::Home() { return OpenedLayout().home; }

const fs::path& Folders::Data() { return OpenedLayout().data; }

}  // namespace engine
