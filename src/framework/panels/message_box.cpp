/*
 * Shows a single modal dialog, made from its template by the first `Show` that finds none and
 * refilled by later ones. `Show` stores the config first, because `Fill`, `Place` and the
 * callbacks all read it from the box. A button leads through `Answer` to `Hide` and then to its
 * own action, while Escape is polled in `LateUpdate` and closes the box by a separate path.
 */
#include "framework/panels/message_box.h"

#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/localisation/sl.h"
#include "framework/panels/ui_anim_manager.h"
#include "framework/utilities/clear_place.h"
#include "framework/utilities/string_extend.h"

namespace framework {
namespace {

constexpr const char* kOkDefaultText = "Okie";
constexpr const char* kCancelDefaultText = "Cancel";

void SetUpButton(engine::Button& button, bool isShown, const std::string& caption, const std::string& defaultCaption) {
  // A hidden button gets its caption too. The additional button's default is itself empty, so
  // without a configured text it stays blank.
  button.GetNode().SetActive(isShown);
  button.GetNode().GetComponentInChildren<engine::Label>()->SetText(caption.empty() ? defaultCaption : caption);
}

}  // namespace

engine::Ref<MessageBox>& MessageBox::Instance() { return engine::Singleton<MessageBox>(); }

bool MessageBox::IsShowing() { return Instance() && Instance()->GetNode().IsActiveSelf(); }

void MessageBox::Show(const std::string& text, MessageBoxConfig config) {
  if (!Instance()) {
    Instance() = &engine::Template::Load("MessageBox").Instantiate<MessageBox>(UIAnimManager::SafeAreaTransform());
  }
  MessageBox* box = Instance();
  box->_interactable = true;
  box->_config = std::move(config);
  box->Fill(text);
  // The callbacks look up `_config` when they run, not now. If the box is already fully shown,
  // `UIAnim` refuses this call and neither show action runs.
  box->_anim->Show([box] { box->_config.OnShowStartAction(); }, [box] { box->_config.OnShowEndAction(); });
  box->Place();
}

void MessageBox::Describe(engine::Fields& fields) {
  fields.Add("anim", _anim);
  fields.Add("card", _card);
  fields.Add("text", _text);
  fields.Add("inputField", _inputField);
  fields.Add("okButton", _okButton);
  fields.Add("cancelButton", _cancelButton);
  fields.Add("additionalButton", _additionalButton);
}

void MessageBox::Awake() {
  if (!_anim) _anim = &RequireComponent<UIAnim>();
  _okButton->onClick.Subscribe(this, [this] { Answer(true, _config.OkAction); });
  _cancelButton->onClick.Subscribe(this, [this] { Answer(false, _config.CancelAction); });
  _additionalButton->onClick.Subscribe(this, [this] { Answer(true, _config.AdditionalAction); });
  _inputField->SetCharacterLimit(int(StringExtend::kLongestName));  // Whatever is typed names a file.
  _inputField->onValueChanged.Subscribe(
      this, [this] { _inputField->SetText(StringExtend::OnlyLettersDigitsAndSpaces(_inputField->Text())); });
}

void MessageBox::Fill(const std::string& text) {
  _text->SetText(text);
  SetUpButton(*_okButton, true, _config.OkButtonText, Sl::GetValue(kOkDefaultText));
  SetUpButton(*_cancelButton, _config.CancelButton, _config.CancelButtonText, Sl::GetValue(kCancelDefaultText));
  SetUpButton(*_additionalButton, _config.AdditionalButton, _config.AdditionalButtonText, "");
  _inputField->SetText("");
  _inputField->Placeholder()->SetText(_config.DefaultInputText);
  _inputField->GetNode().SetActive(_config.InputField);
}

void MessageBox::Place() {
  // Back to the middle first: the area measured below must not include the shift left by an
  // earlier `Show`.
  _card->SetAnchoredPosition(glm::vec2(0));
  if (_config.KeepClearOf.empty()) return;
  engine::RebuildLayout(GetNode());
  const engine::Rect area = _card->ScreenArea();
  const glm::vec2 place =
      NearestClearPlace(area.Center(), area.Size() / 2.f, engine::Screen::Area(), _config.KeepClearOf);
  engine::RectTransform& parent = engine::RectTransform::Of(*_card->GetNode().Parent());
  // Both points go through the parent's space, since an anchored position is not in screen pixels.
  // Their difference is the whole shift because the card was measured at (0, 0).
  _card->SetAnchoredPosition(parent.FromScreen(place) - parent.FromScreen(area.Center()));
}

// `action` is taken by value: it may call `Show`, which replaces `_config` and with it the
// callback that would be running.
void MessageBox::Answer(bool ok, MessageBoxConfig::ButtonAction action) {
  // `Hide` clears the flag, so a second click during the closing animation ends here.
  if (!_interactable) return;
  Hide(ok);
  action(std::string(_inputField->Text()));
}

void MessageBox::Hide(bool ok) {
  if (!GetNode().IsActiveSelf()) return;
  _interactable = false;
  // A copy of the text, since the action may open the next box, which clears the input.
  _anim->Hide([this, ok] { _config.OnHideEndAction(ok, std::string(_inputField->Text())); });
}

void MessageBox::LateUpdate() {
  if (!engine::Input::KeyWentDown(engine::Key::Escape) || _anim->Status() != UIAnimStatus::IsShow) return;
  // Hidden without a callback, so `OnHideEndAction` does not run on this path. The status test
  // above ignores Escape while the box is still arriving or already leaving.
  _anim->Hide();
  if (_interactable) _config.OnEscapeAction();
}

}  // namespace framework
