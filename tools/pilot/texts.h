#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pilot {

/// What the labels on the screen read, from back to front.
std::vector<std::string> VisibleTexts();
/// Whether any of them contains `part`, in any letter case.
bool IsTextVisible(std::string_view part);
/// The visible texts that stick out of their labels.
std::vector<std::string> OverflowingTexts();
/// The visible texts that had to shrink below `size` canvas units to fit, each with the size that it took.
std::vector<std::string> TextsSmallerThan(float size);

/// The form in which texts are compared: on one line and in lower case.
std::string Comparable(std::string_view text);

}  // namespace pilot
