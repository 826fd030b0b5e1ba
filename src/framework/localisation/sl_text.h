#pragma once

#include <vector>

#include "framework/localisation/sl_item.h"

namespace framework {

/// Writes its key's text into the label on the same node. With an empty key it leaves the label alone, so that one
/// template serves both fixed captions and those that code fills in.
class SlText : public SlItem {
 public:
  void SetValue(std::string_view languageId, std::string_view key) override;
  void Describe(engine::Fields& fields) override;

 private:
  // Accepted in data, but without effect: one font covers both languages.
  bool _useDifferentFonts = false;
  std::vector<std::string> _fonts;
};

}  // namespace framework
