#pragma once

#include <memory>

#include "gameplay/shop/scroll_element.h"

namespace data {
struct CustomLevel;
}

namespace frontend {

/// A player-made level in the list, with buttons of its own to edit and to delete it.
class CustomLevelScrollElement : public gameplay::ScrollElement {
 public:
  void Init(gameplay::IClickPerformable& owner, std::shared_ptr<data::CustomLevel> level);
  const std::shared_ptr<data::CustomLevel>& Level() const { return _level; }

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  /// The player's own words are not translated.
  std::string Caption() const override { return Name(); }
  void Edit();
  void AskToDelete();

  engine::Ref<engine::Node> _content;
  engine::Ref<engine::Button> _editButton;
  engine::Ref<engine::Button> _deleteButton;
  engine::Ref<engine::Node> _invalid;
  std::shared_ptr<data::CustomLevel> _level;
};

}  // namespace frontend
