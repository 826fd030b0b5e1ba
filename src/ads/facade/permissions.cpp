/*
 * Asks the system for a permission and keeps the answer as a number under the permission's own
 * name. The SDK's answer comes back through `Store`, and what it writes decides whether a later
 * request goes out.
 */
#include "ads/facade/permissions.h"

#include "ads/facade/ads_manager.h"
#include "engine/storage/preferences.h"
#include "services/sdk/permissions_sdk.h"
#include "services/sdk/sdk.h"

namespace ads {
namespace {

using engine::Preferences;
using services::PermissionAnswer;

// As stored under the permission's name.
constexpr int kUndecided = -1;
constexpr int kRefused = 0;
constexpr int kGranted = 1;

void Store(const std::string& permission, PermissionAnswer answer) {
  const bool isGranted = answer == PermissionAnswer::Granted;
  AdsManager::Log("{} PermissionCallbacks_Permission{}", permission, isGranted ? "Granted" : "Denied");
  // A plain denial is stored as -1, the same as no answer, so the next request asks again. An
  // answer that is neither granted nor denied becomes 0 and ends the asking.
  Preferences::SetInt(permission, isGranted ? kGranted : answer == PermissionAnswer::Denied ? kUndecided : kRefused);
  Preferences::Flush();
}

}  // namespace

void Permissions::RequestPermission(const std::string& permission) {
  auto& sdk = services::Sdk<services::PermissionsSdk>();
  // A permission that the system already grants is not asked for, and nothing is stored for it, so
  // `IsRequest` can still be false.
  if (!IsRequest(permission) && !sdk.IsGranted(permission)) sdk.Request(permission, std::bind_front(Store, permission));
}

bool Permissions::IsRequest(const std::string& permission) {
  return Preferences::GetInt(permission, kUndecided) != kUndecided;
}

}  // namespace ads
