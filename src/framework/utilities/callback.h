#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace framework {

/// A function that can be recognised again: copies of one `Callback` are equal, so a list can be asked to drop it.
/// The function takes either all of the arguments or none. An empty callback does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Function>
  requires std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&> Callback(Function function) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      _function = std::make_shared<Stored>(std::move(function));
    } else {
      _function = std::make_shared<Stored>([function = std::move(function)](Args...) mutable { function(); });
    }
  }

  /// The function may replace the very callback that it is called through.
  void operator()(Args... arguments) const {
    if (const auto function = _function; function && *function) (*function)(arguments...);
  }
  bool operator==(const Callback&) const = default;

 private:
  using Stored = std::function<void(Args...)>;

  std::shared_ptr<Stored> _function;
};

/// Callbacks that run in the order in which they were added, each as often as it was added.
template <class... Args>
class CallbackList {
 public:
  void Add(Callback<Args...> callback) { _callbacks.push_back(std::move(callback)); }
  /// Takes out its first occurrence.
  void Remove(const Callback<Args...>& callback) {
    const auto first = std::find(_callbacks.begin(), _callbacks.end(), callback);
    if (first != _callbacks.end()) _callbacks.erase(first);
  }
  void Clear() { _callbacks.clear(); }
  bool IsEmpty() const { return _callbacks.empty(); }

  /// Runs those listed at this moment, so a callback may change the list.
  void Run(Args... arguments) const {
    for (const auto& callback : std::vector(_callbacks)) callback(arguments...);
  }

 private:
  std::vector<Callback<Args...>> _callbacks;
};

}  // namespace framework
