/*
 * Reports the kind of network connection, and counts anything but `NotReachable` as connected.
 */
#pragma once

namespace services {

enum class Reachability { NotReachable, MobileData, LocalAreaNetwork };

class ReachabilitySdk {
 public:
  virtual ~ReachabilitySdk() = default;

  virtual Reachability Current() const = 0;
  bool IsConnected() const { return Current() != Reachability::NotReachable; }
};

}  // namespace services
