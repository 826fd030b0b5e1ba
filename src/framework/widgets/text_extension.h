#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace framework::TextExtension {

/// Counts the label from one number to another on game time, lets it swell and settle, and then calls `done`. Whatever
/// was animating the label is finished first.
void DONumber(engine::Label* label, float from, float to, float seconds, std::string format,
              std::function<void()> done = {});
/// In half a second, as whole numbers.
void DONumber(engine::Label* label, float from, float to, std::function<void()> done = {});

/// `format` is a pattern such as "#0", "x0.0#" or "#,##0 m": "0" is a digit that is always written, "#" one that is
/// written if it matters, "," groups thousands, and what stands before and after the digits is kept.
std::string FormatNumber(double number, std::string_view format);

}  // namespace framework::TextExtension
