#include "engine/storage/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kLockFile[] = "instance.lock";

/// Held for as long as a run has the home folder. The system lets go of it when the process ends, however it ends.
class HomeLock {
 public:
  HomeLock() = default;
  HomeLock(const HomeLock&) = delete;
  HomeLock& operator=(const HomeLock&) = delete;
  ~HomeLock() { Release(); }

  /// Throws HomeInUseError if another process holds it. A home that cannot hold the file is not locked: nothing can
  /// be written there anyway.
  void Take(const fs::path& home) {
    const fs::path file = home / kLockFile;
    int handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (handle < 0) handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // Read-only, it can still be locked.
    if (handle < 0) return LogWarning("Cannot lock {}: {}", file.string(), std::strerror(errno));
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
      const int reason = errno;
      ::close(handle);
      if (reason == EWOULDBLOCK) throw HomeInUseError(home);
      return LogWarning("Cannot lock {}: {}", file.string(), std::strerror(reason));
    }
    _handle = handle;
  }
  void Release() {
    if (_handle >= 0) ::close(std::exchange(_handle, -1));
  }

 private:
  int _handle = -1;
};

struct Layout {
  fs::path home;
  fs::path data;
  HomeLock lock;
  bool isFirstLaunch = false;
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

HomeInUseError::HomeInUseError(const fs::path& home)
    : std::runtime_error(fmt::format("another copy is running on the home folder {}", home.string())) {}

void Folders::Open(const fs::path& home, std::string_view applicationId) {
  Layout& layout = Slot<Layout>();
  const fs::path absoluteHome = fs::absolute(home);
  std::error_code error;
  fs::create_directories(absoluteHome, error);
  layout.lock.Take(absoluteHome);

  layout.home = absoluteHome;
  layout.data = layout.home / "apps" / "data" / applicationId / "files";
  layout.isFirstLaunch = !fs::exists(layout.data, error);
  fs::create_directories(layout.data, error);
  if (error) LogError("Cannot create {}: {}", layout.data.string(), error.message());

  // Only the data folder and those in it are the game's alone: the home may be any folder the player chose.
  FinishWrites(layout.data);
  for (fs::directory_iterator entry(layout.data, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_directory(error)) FinishWrites(entry->path());
  }
}

void Folders::StartService(const fs::path& home, std::string_view applicationId) {
  StartSlot<Layout>();
  if (!home.empty()) Open(home, applicationId);
}

bool Folders::IsOpen() { return !Slot<Layout>().home.empty(); }

bool Folders::IsFirstLaunch() { return OpenedLayout().isFirstLaunch; }

const fs::path& Folders::Home() { return OpenedLayout().home; }

const fs::path& Folders::Data() { return OpenedLayout().data; }

}  // namespace engine
