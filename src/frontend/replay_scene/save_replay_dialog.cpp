/*
 * Runs the name prompt as a chain of message boxes. A confirmed name goes to `Save`, which either
 * reports it as blank or taken and reopens the prompt, or writes the replay and then lists it in
 * the registry. `onSaved` is copied into each callback, and so outlives the call that passed it
 * in.
 */
#include "frontend/replay_scene/save_replay_dialog.h"

#include "data/records/replay_files.h"
#include "data/registry/app.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"

namespace frontend {
namespace {

using data::App;
using data::ReplayFiles;
using framework::MessageBox;
using framework::MessageBoxConfig;
using framework::Sl;

void Save(const std::string& name, const std::function<void()>& onSaved) {
  const auto askAgain = MessageBoxConfig().SetOnHideEndAction([onSaved] { ShowSaveReplayDialog(onSaved); });
  if (data::IsBlankName(name)) return MessageBox::Show(Sl::GetValue("ReplayEmptyDialog"), askAgain);
  if (ReplayFiles::CheckReplayExist(name)) return MessageBox::Show(Sl::Format("ReplayExistsDialog", name), askAgain);
  // A failed write ends the exchange: no new prompt follows, and neither the registry nor
  // `onSaved` is reached.
  if (!ReplayFiles::SaveReplay(name, *App::Replay(), &*App::ReplayData())) {
    return MessageBox::Show(Sl::GetValue("NotEnoughMemoryDialog"));
  }
  App::AddReplayData(ReplayFiles::CorrectName(name), *App::ReplayData());
  App::SortReplaysData();
  onSaved();
}

}  // namespace

void ShowSaveReplayDialog(const std::function<void()>& onSaved) {
  MessageBox::Show(Sl::GetValue("SaveReplayDialog"),
                   MessageBoxConfig()
                       .SetCancelButton(true)
                       .SetInputField(true)
                       .SetDefaultInputText(Sl::GetValue("InputPlaceholder"))
                       .SetOnHideEndAction([onSaved](bool ok, const std::string& name) {
                         // Cancelling drops the request without calling `onSaved`.
                         if (ok) Save(name, onSaved);
                       }));
}

}  // namespace frontend
