#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
  /// Where test devices pretend to be.
  enum class DebugGeography { Disabled, Regulated, Unregulated };

  bool isUnderAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

/// Takes the error's message, or nothing on success.
using ConsentCallback = std::function<void(const std::optional<std::string>&)>;

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;

  virtual ConsentStatus Status() const = 0;
  virtual void Update(const ConsentRequest& request, ConsentCallback done) = 0;
  virtual void LoadForm(ConsentCallback done) = 0;
  virtual void Reset() = 0;
};

}  // namespace services
