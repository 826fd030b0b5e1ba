#pragma once

namespace engine {

/// What one frame or capture cost.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  int rasterized = 0;        ///< Sprites and letters that were not in the atlas yet.
  double driverSeconds = 0;  ///< Spent inside the uploads and the draw calls.
};

/// Of the latest frame or capture; zero if nothing was drawn in this run.
DrawStats LastDrawStats();

}  // namespace engine
