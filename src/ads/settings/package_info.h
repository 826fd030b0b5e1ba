#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace ads {

/// An SDK package that a build for the stores needs. Nothing reads it while the game runs.
struct PackageInfo {
  /// What a download of it is called. Only a link to a package file gives the name an extension.
  std::string FileName() const;
  void Describe(engine::Fields& fields);

  std::string name;
  std::string displayName;
  std::string version;
  std::string dowloadUrl;
  bool isRequest = true;
};

struct PackageInfoSettings {
  void Describe(engine::Fields& fields);

  std::vector<PackageInfo> packages;
};

}  // namespace ads
