#pragma once

#include "replay/elements/base_replay_element.h"

namespace replay {

/// Records the placement of its node, in the plane, and the colour of its renderer.
class ReplayElement2D : public BaseReplayElement {
 public:
  void Describe(engine::Fields& fields) override;
  void PrepareToRecord() override { AddCurves(/*withDepth=*/false); }

 protected:
  void AddCurves(bool withDepth);

 private:
  void AddPosition();
  void AddRotation(bool withDepth);
  void AddScale(bool withDepth);
  void AddColor();

  bool _recordPosition = true;
  bool _recordRotation = true;
  bool _recordScale = true;
  bool _recordSpriteColor = true;
};

/// The same with the channels of all three dimensions, of which those outside the plane never change.
class ReplayElement : public ReplayElement2D {
 public:
  void PrepareToRecord() override { AddCurves(/*withDepth=*/true); }
};

}  // namespace replay
