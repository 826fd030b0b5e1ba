#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

class Canvas;

/// All canvases of a run, as one list of widgets from back to front. It lives in a slot.
///
/// The list is made once a frame and serves both drawing and the next frame's pointers, so what is hit is what was
/// seen.
class Overlay {
 public:
  struct Item {
    Ref<Widget> widget;
    Rect area;  ///< In the node's space.
    Appearance appearance;

    /// Still there, and at least partly inside its clip.
    bool IsInView() const;
    Rect ScreenArea() const { return widget->GetNode().ToWorld().Bounds(area); }
    bool Contains(glm::vec2 pixels) const;
  };

  void Add(Canvas& canvas);
  /// Lays everything out and makes the list anew.
  void Refresh();
  void Draw(Painter& painter) const;
  /// Whether, as laid out, widgets that hide what is under them fill the screen, so that the world need not be drawn.
  bool HidesScreen() const { return _hidesScreen; }
  /// Those that are clipped away are among them.
  const std::vector<Item>& Items() const { return _items; }

 private:
  void Collect(Node& node, Rect parentArea, Appearance appearance);
  /// By sort order, and in the order of the tree where that is the same.
  void SortByOrder();
  bool FindsScreenHidden() const;

  std::vector<Ref<Canvas>> _canvases;
  std::vector<Item> _items;
  bool _hidesScreen = false;
  // Kept between frames so that sorting allocates nothing.
  std::vector<int> _orders;
  std::vector<Item> _sorted;
};

}  // namespace engine
