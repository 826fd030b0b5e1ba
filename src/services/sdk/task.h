#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {

/// What an SDK throws itself, as against whatever else goes wrong inside it.
class SdkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How a piece of an SDK's background work stands.
struct Task {
  enum class State { Running, Completed, Faulted, Canceled };
  struct Error {
    std::string message;
    std::optional<int> code;  ///< Only the SDK's own errors have one.
  };

  State state = State::Completed;
  std::vector<Error> errors;
};

using TaskCallback = std::function<void(const Task&)>;

}  // namespace services
