#pragma once

namespace services {

/// The names go out in events, so their spelling stays.
enum class FirebaseStatus {
  UnAvailable,
  Checking,
  Available,
  Initialing,
  Initialized,
  Getting,
  Completed,
  Faulted,
  Canceled,
  TimeOut,
  NoInternet,
  UnkownError,
  Success,
  Fetching,
  Pending,
};

}  // namespace services
