#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;

/// Starts to load the first `size` bytes of an object that will soon be read. A walk over hundreds of renderers and
/// their nodes, which lie all over the heap, otherwise waits for memory at each of them in turn.
template <class T>
void Prefetch(const T* object, std::size_t size = sizeof(T)) {
  constexpr std::size_t kLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(object);
  for (std::size_t at = 0; at < size; at += kLine) __builtin_prefetch(bytes + at);
}

/// Something tinted that cameras draw. Larger z is farther; at equal z, what was enabled later is in front.
class Renderer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }

  /// In the world.
  virtual Rect Bounds() const = 0;
  /// The painter's transform maps the world to the target; it may be left changed.
  virtual void Draw(Painter& painter) const = 0;

  /// Every renderer that is active and enabled, in the order in which they became so.
  static const std::vector<Ref<Renderer>>& AllEnabled();
  static void StartService();

  /// How far ahead a walk over the renderers loads them.
  static constexpr std::size_t kPrefetchAhead = 8;
  /// What culling reads of a renderer lies within this many bytes from its start: its colour, a sprite's area.
  static constexpr std::size_t kCulledBytes = 160;

 private:
  Color _color;
  bool _isListed = false;
};

}  // namespace engine
