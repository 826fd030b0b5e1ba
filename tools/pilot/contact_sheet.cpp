/*
 * Samples a pilot's frames, thinning the samples as they pile up, and lays twelve of them out in a
 * grid.
 */
#include "pilot/contact_sheet.h"

#include "pilot/pilot.h"

namespace pilot {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kCells = kColumns * kRows;
constexpr int kCellWidth = 480;
constexpr int kGap = 4;

}  // namespace

void ContactSheet::Follow(Pilot& pilot) {
  if (_frame++ % _interval != 0) return;
  const engine::Picture shot = pilot.Shot();
  _pictures.push_back(shot.Scaled({kCellWidth, kCellWidth * shot.Size().y / shot.Size().x}));
  // At 24 pictures, numbers 0, 2, 4 and so on to 22 stay and the interval doubles, which keeps the
  // spacing even.
  if (_pictures.size() < 2 * kCells) return;
  for (size_t kept = 1; kept < kCells; ++kept) _pictures[kept] = std::move(_pictures[2 * kept]);
  _pictures.resize(kCells);
  _interval *= 2;
}

engine::Picture ContactSheet::Compose() const {
  const glm::ivec2 pitch = _pictures.front().Size() + kGap;
  engine::Picture sheet(pitch * glm::ivec2(kColumns, kRows) - kGap, engine::Pixel::From(engine::kWhite));
  for (int cell = 0; cell < kCells; ++cell) {
    // Runs from the first picture to the last: of 20, cell 1 shows 19 / 11 = 1 and cell 11 shows
    // 19. With fewer than twelve, some repeat.
    sheet.Blit(_pictures[size_t(cell) * (_pictures.size() - 1) / (kCells - 1)],
               pitch * glm::ivec2(cell % kColumns, cell / kColumns));
  }
  return sheet;
}

}  // namespace pilot
