#pragma once

#include <vector>

#include "engine/render/picture.h"

namespace pilot {

class Pilot;

/// Twelve evenly spaced pictures of something whose length is not known beforehand.
class ContactSheet {
 public:
  /// Call it in every frame; it takes a picture when one is due.
  void Follow(Pilot& pilot);
  /// At least one frame must have been followed.
  engine::Picture Compose() const;

 private:
  std::vector<engine::Picture> _pictures;
  int _frame = 0;
  int _interval = 8;  ///< Frames between pictures. It doubles whenever there are too many.
};

}  // namespace pilot
