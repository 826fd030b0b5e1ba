#pragma once

#include <string>

#include "engine/render/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Text, with the tags of rich_text.h, in its rectangle. Unless told to, it does not take the pointer.
class Label : public Graphic {
 public:
  Label() { SetBlocksPointer(false); }

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  /// As it reads on the screen: without tags, and in upper case if so set.
  std::string PlainText() const;
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  /// False if the text sticks out of the rectangle, however far it may shrink.
  bool Fits();
  /// The size that the letters are drawn at: the style's, or less where the text had to shrink.
  float FontSize();
  /// Whether a caret stands behind the last letter.
  void ShowCaret(bool show) { _showsCaret = show; }
  /// For a line that is being typed: where it is wider than the label, its start is cut off instead, so that its end
  /// and the caret stay in view. Such a line fits however long it is.
  void KeepEndInView(bool keep) { _keepsEndInView = keep; }

  /// The text or its style changed.
  Event<> onLayoutDirty;

  void Describe(Fields& fields) override;
  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;
  void Draw(Painter& painter, const Rect& area, const Color& tint) override;

 private:
  /// What is worked out from the text and its style when first asked for.
  struct Derived {
    std::optional<std::string> upperCase;
    std::optional<float> width;
    std::optional<glm::vec2> wrapped;  ///< A width and the height that it gives.
  };

  const std::string& Shown() const;
  /// Lays the text out in `box` and gives how far it is moved left to keep its end in view.
  float Arrange(glm::vec2 box);
  void Invalidate();

  std::string _text;
  TextStyle _style;
  TextPaint _paint;
  bool _upperCase = false;
  bool _showsCaret = false;
  bool _keepsEndInView = false;
  mutable Derived _derived;
  TextLayout _layout;
};

}  // namespace engine
