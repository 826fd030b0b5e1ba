#pragma once

#include <string>

#include "engine/ui/label.h"

namespace gameplay {

/// A count on the corner of a button, shown only while it is above 0.
class Indicator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Add("text", _text); }
  void OnEnable() override {
    if (_value <= 0) GetNode().SetActive(false);
  }

  int Value() const { return _value; }
  void SetValue(int value) {
    _value = value;
    _text->SetText(std::to_string(value));
    GetNode().SetActive(value > 0);
  }

 private:
  engine::Ref<engine::Label> _text;
  int _value = 0;
};

}  // namespace gameplay
