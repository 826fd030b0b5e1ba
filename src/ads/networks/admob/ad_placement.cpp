/*
 * Works out where the top left corner of an AdMob view goes and moves the view there. `Room`
 * converts the device's safe area from pixels to points and derives the furthest corner at which
 * the view still fits. `AdCustomPosition` picks a corner from that room, and `SetAdCustomPosition`
 * feeds it the live metrics and the view's size.
 */
#include "ads/networks/admob/ad_placement.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace ads {
namespace {

using engine::Screen;

constexpr float kFallbackSafeWidth = 832;  ///< Points.

/// The room that a view has to move in, in points.
struct Room {
  Room(const DeviceMetrics& device, glm::vec2 viewSize) {
    const glm::vec2 safe = device.safeArea.Size();
    screen.x = device.safeWidth > 0 ? device.safeWidth : kFallbackSafeWidth;
    // Keeps the safe area's proportions: 832 points wide over 1664x3328 pixels gives a height of
    // 1664 points.
    screen.y = screen.x / (safe.x / safe.y);
    // The pixels below the safe area, scaled the same way: at 1664 points to 3328 pixels, an inset
    // of 100 pixels is 50 points.
    bottomInset = screen.y / safe.y * device.safeArea.min.y;
    // Cut to whole points, and negative if the view is larger than the room. A view of 796x55 in
    // 832x1664 leaves 36 and 1609.
    max = screen - viewSize;
    // Needs both values above: 50 and 1609 make 1659, which is lower on the screen than `max.y` by
    // the inset.
    yMaxFull = int(bottomInset + float(max.y));
  }

  glm::vec2 screen;
  float bottomInset;
  glm::ivec2 max;
  int yMaxFull;
};

void LogRoom(const DeviceMetrics& device, glm::vec2 viewSize) {
  const Room room(device, viewSize);
  const glm::vec2 safe = device.safeArea.Size();
  engine::Log(
      "ADMOB fullArea: {}x{} topHeight: {:.0f} -  bottomHeight: {:.0f}\nscreenRatio fullArea: {:.2f}\n"
      "safeArea: {:.0f}x{:.0f}\nscreenRatio safeArea: {:.2f}\nadScreen: {:.0f}x{:.0f}\nscreenRatio adScreen: {:.2f}\n"
      "adNavigationHeight: {:.0f}\nadBannerSize: {:.0f}x{:.0f}\nadBanner xMax: {} yMax: {} yMaxFull: {}",
      Screen::Width(), Screen::Height(), float(Screen::Height()) - device.safeArea.max.y, device.safeArea.min.y,
      Screen::Aspect(), safe.x, safe.y, safe.x / safe.y, room.screen.x, room.screen.y, room.screen.y / safe.y,
      room.bottomInset, viewSize.x, viewSize.y, room.max.x, room.max.y, room.yMaxFull);
}

}  // namespace

glm::ivec2 AdCustomPosition(const DeviceMetrics& device, glm::vec2 size, BannerPos position, glm::ivec2 offset) {
  const Room room(device, size);
  const glm::ivec2 center = room.max / 2;
  // Positions count downwards from the top, so an offset of 20 up becomes -20.
  const glm::ivec2 shift(offset.x, -offset.y);
  switch (position) {
    case BannerPos::Center:
      return center + shift;
    case BannerPos::TopCenter:
      return glm::ivec2(center.x, 0) + shift;
    case BannerPos::BottomCenter:
      return glm::ivec2(center.x, room.max.y) + shift;
    case BannerPos::LeftCenter:
      return glm::ivec2(0, center.y) + shift;
    case BannerPos::RightCenter:
      return glm::ivec2(room.max.x, center.y) + shift;
    // `None` and whatever else is not listed ignore the offset.
    default:
      return {center.x, room.yMaxFull};
  }
}

void SetAdCustomPosition(AdmobBannerView& ad, BannerPos position, glm::ivec2 offset, glm::vec2 defaultSize) {
  const DeviceMetrics device = Admob().Metrics();
  glm::vec2 size = ad.SizeInPixels() / device.scale;
  // A scale of zero makes the division above yield infinity or NaN. Each axis falls back by
  // itself.
  if (!std::isfinite(size.x)) size.x = defaultSize.x;
  if (!std::isfinite(size.y)) size.y = defaultSize.y;
  LogRoom(device, size);
  ad.SetPosition(AdCustomPosition(device, size, position, offset));
}

}  // namespace ads
