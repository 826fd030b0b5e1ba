#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/device/atlas.h"

struct _TTF_Font;

namespace engine {

/// One weight of the game's typeface. Measures are in ems, exact, and so the same at every size.
class Font {
 public:
  /// The run's regular or bold font, opened at first use. Throws if its file is missing.
  static Font& Get(bool bold);

  explicit Font(std::string_view fileName);

  float Ascent() const { return _ascent; }
  /// Below the baseline, as a positive length.
  float Descent() const { return _descent; }
  float Advance(char32_t code);
  /// What is added to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right);

  /// A white letter with an em of `pixels`, or the band of `outline` pixels on either side of its edge.
  /// The image's offset leads from the pen to its bottom left corner.
  AtlasImage Rasterize(char32_t code, int pixels, int outline);

 private:
  struct Closer {
    void operator()(_TTF_Font* font) const;
  };
  using Face = std::unique_ptr<_TTF_Font, Closer>;

  static Face Open(std::string_view fileName);

  Face _measuring;
  Face _drawing;
  float _ascent;
  float _descent;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace engine
