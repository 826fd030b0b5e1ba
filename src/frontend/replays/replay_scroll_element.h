#pragma once

#include <string>

#include "data/records/dismount_data.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace frontend {

class ReplaySelectPanel;

/// One saved replay in the list: pressing it asks the owner to show it, and it can delete itself.
class ReplayScrollElement : public engine::Component {
 public:
  /// The node takes the replay's name.
  void Init(ReplaySelectPanel& owner, std::string replayName, data::DismountData data);

  engine::Button& Button() const { return *_button; }
  const std::string& ReplayName() const { return _replayName; }
  const data::DismountData& ReplayData() const { return _replayData; }
  ReplaySelectPanel* Owner() const { return _owner; }

  void Describe(engine::Fields& fields) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  void AskToDelete();

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Label> _nameText;
  engine::Ref<engine::Label> _descText;
  engine::Ref<engine::Image> _levelImage;
  engine::Ref<engine::Button> _removeButton;
  engine::Ref<engine::Node> _content;

  std::string _replayName;
  data::DismountData _replayData;
  ReplaySelectPanel* _owner = nullptr;
};

}  // namespace frontend
