/*
 * Builds the download name of an SDK package and names its fields for storage.
 */
#include "ads/settings/package_info.h"

#include "engine/scene/fields.h"

namespace ads {
namespace {

constexpr char kPackageExtension[] = ".package";

}  // namespace

std::string PackageInfo::FileName() const {
  const auto links = [this](std::string_view part) { return dowloadUrl.find(part) != std::string::npos; };
  // The link is searched as a whole, not just at its end. Name "foo" and version "1.2" give
  // "foo-1.2.package" on a match, else "foo-1.2".
  return name + "-" + version + (links(kPackageExtension) || links("export=download") ? kPackageExtension : "");
}

void PackageInfo::Describe(engine::Fields& fields) {
  fields.Add("name", name);
  fields.Add("displayName", displayName);
  fields.Add("version", version);
  fields.Add("dowloadUrl", dowloadUrl);
  fields.Add("isRequest", isRequest);
}

void PackageInfoSettings::Describe(engine::Fields& fields) { fields.Add("packages", packages); }

}  // namespace ads
