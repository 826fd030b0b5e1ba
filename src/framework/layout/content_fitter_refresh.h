#pragma once

#include "engine/ui/label.h"

namespace framework {

/// Lays its subtree out as soon as a label's text changes, for code that measures it before the frame is over.
class ContentFitterRefresh : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("contentText", _contentText); }
  void OnEnable() override { Refresh(); }
  void Start() override { _contentText->onLayoutDirty.Subscribe(this, &ContentFitterRefresh::Refresh); }

 private:
  void Refresh() {
    if (GetNode().IsActive()) engine::RebuildLayout(GetNode());
  }

  engine::Ref<engine::Label> _contentText;
};

/// The same under another name: one kind of label shows both plain and rich text.
class ContentFitterRichTextRefresh : public ContentFitterRefresh {};

}  // namespace framework
