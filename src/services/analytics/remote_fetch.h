#pragma once

#include "services/analytics/firebase_manager.h"

// The steps behind `FirebaseManager::DoFetchRemoteData` and `FetchAsync`.
namespace services {

/// Answers once: with the fetch's outcome or, after `timeOut` seconds, with `TimeOut`.
engine::Routine FetchWithin(FirebaseManager::StatusCallback callback, double cacheExpirationHours, float timeOut);
/// What arrives once the remote status has left `Fetching` is not activated, and its success is not answered.
void FetchAndActivate(FirebaseManager::StatusCallback callback, double cacheExpirationHours);

}  // namespace services
