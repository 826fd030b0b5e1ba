#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "framework/utilities/callback.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace framework {

/// A button with listeners for each thing that a pointer does to it. They run only while it is interactable.
class MyButton : public engine::Component, public engine::PointerHandler {
 public:
  /// To remove one later, keep it as a `Listener` and pass that both times.
  using Listener = Callback<>;

  /// The caption.
  std::string Text() const;
  void SetText(std::string text);
  /// Whether the button is interactable.
  bool IsEnabled() const;
  void SetIsEnabled(bool isEnabled);

  void AddOnClickListener(Listener listener) { _onClickListeners.Add(std::move(listener)); }
  void AddOnUpListener(Listener listener) { _onUpListeners.Add(std::move(listener)); }
  void AddOnDownListener(Listener listener) { _onDownListeners.Add(std::move(listener)); }
  void AddOnEnterListener(Listener listener) { _onEnterListeners.Add(std::move(listener)); }
  void AddOnExitListener(Listener listener) { _onExitListeners.Add(std::move(listener)); }

  void RemoveOnClickListeners(const Listener& listener) { _onClickListeners.Remove(listener); }
  void RemoveOnUpListeners(const Listener& listener) { _onUpListeners.Remove(listener); }
  void RemoveOnDownListeners(const Listener& listener) { _onDownListeners.Remove(listener); }
  void RemoveOnEnterListeners(const Listener& listener) { _onEnterListeners.Remove(listener); }
  void RemoveOnExitListeners(const Listener& listener) { _onExitListeners.Remove(listener); }

  void RemoveOnClickAllListeners() { _onClickListeners.Clear(); }
  void RemoveOnUpAllListeners() { _onUpListeners.Clear(); }
  void RemoveOnDownAllListeners() { _onDownListeners.Clear(); }
  void RemoveOnEnterAllListeners() { _onEnterListeners.Clear(); }
  void RemoveOnExitAllListeners() { _onExitListeners.Clear(); }
  void RemoveAllListeners();

  void Describe(engine::Fields& fields) override;
  void OnDestroy() override { RemoveAllListeners(); }
  void OnPointerClick(const engine::PointerEvent&) override { Notify(_onClickListeners); }
  void OnPointerUp(const engine::PointerEvent&) override { Notify(_onUpListeners); }
  void OnPointerDown(const engine::PointerEvent&) override { Notify(_onDownListeners); }
  void OnPointerEnter(const engine::PointerEvent&) override { Notify(_onEnterListeners); }
  void OnPointerExit(const engine::PointerEvent&) override { Notify(_onExitListeners); }

 private:
  engine::Button* GetButton() const;
  engine::Label* GetLabel() const;
  void Notify(const CallbackList<>& listeners) const;

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Label> _text;
  CallbackList<> _onClickListeners;
  CallbackList<> _onUpListeners;
  CallbackList<> _onDownListeners;
  CallbackList<> _onEnterListeners;
  CallbackList<> _onExitListeners;
};

}  // namespace framework
