#pragma once

#include <string>

#include "engine/scene/fields.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace ads {

/// The splash's bar and status line. Both are set through the main-thread queue, in the order of the calls.
class SplashProgress {
 public:
  /// Moves the bar to `value`, from 0 to 1, over that many seconds.
  void SetProcess(float value, float durationTime) const;
  void SetStatusText(std::string text) const;
  /// The same with the text of that key.
  void Say(std::string_view key) const;

  void Describe(engine::Fields& fields);

 private:
  engine::Ref<engine::Slider> _processLoading;
  engine::Ref<engine::Label> _textStatus;
  bool _isToUpperCase = false;
};

}  // namespace ads
