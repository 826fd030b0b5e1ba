#include "framework/widgets/text_extension.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/ui/label.h"

namespace framework::TextExtension {
namespace {

constexpr float kDefaultSeconds = 0.5f;
constexpr float kSwollenScale = 1.1f;
constexpr float kSwellSeconds = 0.125f;
constexpr float kSettleSeconds = 0.25f;
constexpr size_t kNone = std::string_view::npos;

void SwellAndSettle(engine::Node& node, const std::function<void()>& done) {
  engine::TweenScale(node, kSwollenScale, kSwellSeconds).Eased(engine::Ease::InCubic).OnComplete([&node, done] {
    engine::TweenScale(node, 1, kSettleSeconds).Eased(engine::Ease::OutCubic).OnComplete(done);
  });
}

std::string WholePart(int64_t number, std::string_view pattern) {
  std::string digits = fmt::format("{:0{}}", number, std::max<ptrdiff_t>(1, std::ranges::count(pattern, '0')));
  if (pattern.find(',') == kNone) return digits;
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(digits.begin() + at, ',');
  return digits;
}

std::string FractionPart(int64_t number, std::string_view pattern) {
  if (pattern.empty()) return {};
  std::string digits = fmt::format("{:0{}}", number, pattern.size());
  while (!digits.empty() && digits.back() == '0' && pattern[digits.size() - 1] == '#') digits.pop_back();
  return digits.empty() ? digits : fmt::format(".{}", digits);
}

}  // namespace

void DONumber(engine::Label* label, float from, float to, float seconds, std::string format,
              std::function<void()> done) {
  if (!label) return;
  engine::Node& node = label->GetNode();
  engine::Tweens::Complete(label);
  engine::Tweens::Complete(&node);  // The swelling, which starts the settling.
  engine::Tweens::Complete(&node);
  const auto show = [label, format](float number) { label->SetText(FormatNumber(number, format)); };
  engine::TweenValue(label, from, to, seconds, show).OnComplete([&node, done] { SwellAndSettle(node, done); });
}

void DONumber(engine::Label* label, float from, float to, std::function<void()> done) {
  DONumber(label, from, to, kDefaultSeconds, "#0", std::move(done));
}

std::string FormatNumber(double number, std::string_view format) {
  const size_t begin = format.find_first_of("#0");
  if (begin == kNone) return std::string(format);
  const size_t end = format.find_last_of("#0") + 1;
  const std::string_view digits = format.substr(begin, end - begin);
  const size_t point = digits.find('.');
  const std::string_view decimals = point == kNone ? std::string_view() : digits.substr(point + 1);

  const int64_t unit = std::llround(std::pow(10, decimals.size()));
  const int64_t scaled = std::llround(std::abs(number) * double(unit));
  return fmt::format("{}{}{}{}{}", number < 0 && scaled != 0 ? "-" : "", format.substr(0, begin),
                     WholePart(scaled / unit, digits.substr(0, point)), FractionPart(scaled % unit, decimals),
                     format.substr(end));
}

}  // namespace framework::TextExtension
