#include "frontend/custom_levels/level_name_dialog.h"

#include "data/records/custom_levels_manager.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"

namespace frontend {
namespace {

using framework::MessageBox;
using framework::MessageBoxConfig;
using framework::Sl;

/// Why a level cannot be given that name; empty if it can.
std::string ObjectionTo(const std::string& name) {
  if (data::IsBlankName(name)) return Sl::GetValue("LevelEmptyDialog");
  return data::CustomLevelsManager::CheckLevelExist(name) ? Sl::Format("LevelExistsDialog", name) : "";
}

}  // namespace

void AskLevelName(std::function<void(const std::string&)> onNamed) {
  const auto onHidden = [onNamed](bool ok, const std::string& typed) {
    if (!ok) return;
    const std::string objection = ObjectionTo(typed);
    if (objection.empty()) return onNamed(data::CorrectName(typed));
    MessageBox::Show(objection, MessageBoxConfig().SetOnHideEndAction([onNamed] { AskLevelName(onNamed); }));
  };
  MessageBox::Show(Sl::GetValue("RenameLevelDialog"),
                   MessageBoxConfig().SetCancelButton(true).SetInputField(true).SetOnHideEndAction(onHidden));
}

}  // namespace frontend
