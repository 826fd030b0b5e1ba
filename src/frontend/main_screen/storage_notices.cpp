/*
 * Collects the storage notices that are due and shows them one at a time, each opened when the one
 * before has hidden. The once-a-run flag lives in a slot that StartStorageNotices sets up, so that
 * has to run first.
 */
#include "frontend/main_screen/storage_notices.h"

#include <utility>
#include <vector>

#include "data/backup/backup_manager.h"
#include "engine/core/slot.h"
#include "engine/storage/preferences.h"
#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"

namespace frontend {
namespace {

using framework::MessageBox;
using framework::Sl;

constexpr std::size_t kListedAtMost = 4;  ///< Lines of names that the box has room for.

struct Told {
  bool progressIsLost = false;
};

std::string Listed(const std::vector<data::LeftOut>& leftOut) {
  std::string lines;
  for (std::size_t index = 0; index < leftOut.size() && index < kListedAtMost; ++index) {
    lines += "\n" + Sl::GetValue(leftOut[index].kind) + ": " + leftOut[index].name;
  }
  // Six entries give four lines and the dots; exactly four give no dots.
  if (leftOut.size() > kListedAtMost) lines += "\n...";
  return lines;
}

void ShowInTurn(std::vector<std::string> texts) {
  if (texts.empty()) return;
  const std::string first = std::move(texts.front());
  texts.erase(texts.begin());
  // Each callback owns the texts still to come, so the list shrinks by one per box and the empty
  // list ends the chain.
  MessageBox::Show(first, framework::MessageBoxConfig().SetOnHideEndAction(
                              [rest = std::move(texts)](bool, const std::string&) { ShowInTurn(rest); }));
}

}  // namespace

void StartStorageNotices() { engine::StartSlot<Told>(); }

void ShowStorageNotices() {
  std::vector<std::string> texts;
  // The flag is set only if the first condition holds, so it is not used up while saving still
  // works.
  if (engine::Preferences::IsKeptForTheRunOnly() && !std::exchange(engine::Slot<Told>().progressIsLost, true)) {
    texts.push_back(Sl::GetValue("ProgressNotSavedDialog"));
  }
  if (const std::vector<data::LeftOut> leftOut = data::BackupManager::TakeLeftOut(); !leftOut.empty()) {
    texts.push_back(Sl::Format("RestoreLeftOutDialog", Listed(leftOut)));
  }
  ShowInTurn(std::move(texts));
}

}  // namespace frontend
