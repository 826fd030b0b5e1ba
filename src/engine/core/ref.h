#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Object;

/// Tells whether an `Object` still lives, without touching it.
class Lifetime {
 public:
  /// Never ends: the lifetime of whatever has no owner.
  Lifetime() = default;
  Lifetime(const Object* object);

  bool IsAlive() const { return _index == kEndless || _generations[_index] == _generation; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  static constexpr uint32_t kEndless = UINT32_MAX;

  static Lifetime Begin();
  void End() const;

  // Shared by all runs of a process, so that a handle from an earlier run reads null too.
  static inline std::vector<uint32_t> _generations;
  static inline std::vector<uint32_t> _freeIndices;

  uint32_t _index = kEndless;
  uint32_t _generation = 0;
};

/// Something that handles can point at, and that can own subscriptions, tweens, delayed calls and routines.
class Object {
 public:
  Object() : _lifetime(Lifetime::Begin()) {}
  virtual ~Object() { _lifetime.End(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 protected:
  /// Makes every handle read null from now on, ahead of the destructor.
  void EndLifetime() { _lifetime.End(); }

 private:
  friend class Lifetime;
  Lifetime _lifetime;
};

inline Lifetime::Lifetime(const Object* object) {
  if (object) *this = object->_lifetime;
}

[[noreturn]] void ThrowNullRef();

/// A handle that reads null once its object has gone. Following a null handle throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _lifetime(object) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowNullRef();
    return object;
  }

 private:
  T* _object = nullptr;
  Lifetime _lifetime;
};

/// Wraps a callback so that it does nothing once `owner` has gone.
template <class Callback>
auto WhileAlive(Lifetime owner, Callback callback) {
  return [owner, callback = std::move(callback)](auto&&... arguments) mutable {
    if (owner.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace engine
