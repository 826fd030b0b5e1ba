#include "sandbox/store/purchase_sheet.h"

#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/localisation/sl.h"

namespace sandbox {

void PurchaseSheet::ShowOffer(const services::Product& product, Answer answer) {
  Open(product.localizedTitle, std::move(answer))._price->SetText(product.localizedPrice);
}

void PurchaseSheet::ShowNotice(std::string_view textKey, std::function<void()> onClosed) {
  PurchaseSheet& sheet = Open(framework::Sl::GetValue(textKey), [onClosed](bool) { onClosed(); });
  sheet._price->GetNode().SetActive(false);
  sheet._confirmButton->GetNode().SetActive(false);
}

PurchaseSheet& PurchaseSheet::Open(std::string text, Answer answer) {
  auto& sheet = engine::Template::Load("Sandbox/PurchaseSheet").Instantiate<PurchaseSheet>();
  engine::Scenes::KeepAcrossLoads(sheet.GetNode());
  sheet._text->SetText(std::move(text));
  sheet._answer = std::move(answer);
  return sheet;
}

void PurchaseSheet::Close(bool isConfirmed) {
  GetNode().Destroy();
  if (const Answer answer = std::exchange(_answer, {})) answer(isConfirmed);
}

void PurchaseSheet::Describe(engine::Fields& fields) {
  fields.Add("text", _text);
  fields.Add("price", _price);
  fields.Add("confirmButton", _confirmButton);
  fields.Add("declineButton", _declineButton);
}

void PurchaseSheet::Awake() {
  _confirmButton->onClick.Subscribe(this, [this] { Close(true); });
  _declineButton->onClick.Subscribe(this, [this] { Close(false); });
}

}  // namespace sandbox
