#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// The top of a tree of widgets, drawn over the world. Its rectangle covers the screen, and its node is scaled so that
/// the world positions of the nodes below are pixels. A canvas below another only changes the sort order.
class Canvas final : public Widget {
 public:
  enum class ScaleMode {
    Expand,  ///< Never smaller than the reference size, either way.
    Match,   ///< As wide or as high as the reference size, or in between.
    Pixels,
  };

  /// Pixels per canvas unit.
  float ScaleFactor() const;
  /// 0 keeps the reference width, 1 the reference height. It counts in the mode `Match`.
  float Match() const { return _match; }
  void SetMatch(float match) { _match = match; }
  void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }
  /// A higher one is drawn later and gets the pointer sooner.
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }

  bool IsRoot() const { return Above() == nullptr; }
  /// Scales the node, and gives the area that its rectangle is to fill.
  Rect FitToScreen();

  void Describe(Fields& fields) override;
  void Awake() override;
  void Affect(Appearance& appearance) override { appearance.sortOrder = _sortOrder; }

 private:
  Canvas* Above() const;

  glm::vec2 _referenceSize{1920, 1080};
  ScaleMode _scaleMode = ScaleMode::Expand;
  float _match = 0;
  int _sortOrder = 0;
};

}  // namespace engine
