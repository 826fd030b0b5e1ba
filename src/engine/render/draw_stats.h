#pragma once

namespace engine {

/// What one frame or capture cost.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
  int rasterized = 0;        ///< Sprites and letters that were not in the atlas yet.
  int atlasSide = 0;         ///< In pixels, once it was drawn.
  double driverSeconds = 0;  ///< Spent inside the uploads and the draw calls.
  double lastShown = 0;      ///< When the window last showed a frame, in seconds of the steady clock; 0 before.
};

/// Of the latest frame or capture; zero if nothing was drawn in this run.
DrawStats LastDrawStats();

}  // namespace engine
