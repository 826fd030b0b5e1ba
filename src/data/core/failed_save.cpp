/*
 * Shows the player one localised message for a failed save, whatever the error.
 */
#include "data/core/failed_save.h"

#include "framework/localisation/sl.h"
#include "framework/panels/message_box.h"

namespace data {

void TellOfFailedSave(const engine::FileError&) {
  framework::MessageBox::Show(framework::Sl::GetValue("NotEnoughMemoryDialog"));
}

}  // namespace data
