#include "engine/render/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/assets/resources.h"
#include "engine/core/slot.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// The grid that the font was designed on. SDL_ttf rounds measures to pixels, which at this size loses nothing.
constexpr int kDesignEm = 2048;

struct Typeface {
  Font regular{"Roboto-Regular.ttf"};
  Font bold{"Roboto-Bold.ttf"};
};

/// Cuts a rendered line down to its ink. `pen` is in the line's pixels, from its top left corner.
AtlasImage Crop(const Picture& line, glm::ivec2 pen) {
  glm::ivec2 low = line.Size();
  glm::ivec2 high(0);
  for (int y = 0; y < line.Size().y; ++y) {
    for (int x = 0; x < line.Size().x; ++x) {
      if (line.At(x, y).a == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x + 1, y + 1});
    }
  }
  AtlasImage image{.picture = Picture(high - low), .covered = high - low, .offset = {low.x - pen.x, pen.y - high.y}};
  image.picture.Blit(line, -low);
  return image;
}

}  // namespace

Font& Font::Get(bool bold) {
  Typeface& typeface = Cache<Typeface>();
  return bold ? typeface.bold : typeface.regular;
}

void Font::Closer::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
  TTF_Quit();  // SDL_ttf counts its users.
}

Font::Face Font::Open(std::string_view fileName) {
  if (TTF_Init() != 0) ThrowSdlError("Cannot start the font library");
  Face face(TTF_OpenFont(Resources::SharePath("fonts/").append(fileName).c_str(), kDesignEm));
  if (!face) ThrowSdlError("Cannot open a font");
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

Font::Font(std::string_view fileName)
    : _measuring(Open(fileName)),
      _drawing(Open(fileName)),
      _ascent(float(TTF_FontAscent(_measuring.get())) / kDesignEm),
      _descent(float(-TTF_FontDescent(_measuring.get())) / kDesignEm) {}

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = _advances.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(_measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = float(advance) / kDesignEm;
  }
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t(left) << 32 | right);
  if (isNew) {
    // SDL_ttf's own query knows only the old kerning table, which this font lacks; its shaper knows the new one.
    // The bars keep any overhang of the pair out of the width.
    const std::u32string pair = {U'|', left, right, U'|'};
    int width = 0;
    if (TTF_SizeUTF8(_measuring.get(), EncodeUtf8(pair).c_str(), &width, nullptr) == 0) {
      entry->second = float(width) / kDesignEm - Advance(left) - Advance(right) - 2 * Advance(U'|');
    }
  }
  return entry->second;
}

AtlasImage Font::Rasterize(char32_t code, int pixels, int outline) {
  TTF_Font* font = _drawing.get();
  TTF_SetFontSize(font, pixels);
  TTF_SetFontOutline(font, 0);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
  const glm::ivec2 pen = glm::ivec2(std::max(0, -left), std::max(TTF_FontAscent(font), top)) + outline;
  TTF_SetFontOutline(font, outline);
  return Crop(ToPicture(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})), pen);
}

}  // namespace engine
