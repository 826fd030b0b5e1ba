/*
 * Shows the application's version and build number on a label, and counts taps on a button toward
 * the debug switch. The numbers live in a slot shared by all instances; either setter raises the
 * event that makes each subscribed label write its text anew.
 */
#include "framework/debug/version_info.h"

#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/debug/debug_mode.h"
#include "framework/localisation/sl.h"

namespace framework {
namespace {

struct Build {
  std::string version;
  int number = 0;
  engine::Event<> changed;
};

Build& GetBuild() { return engine::Slot<Build>(); }

void CountTap() {
  DebugMode::SetCount(DebugMode::Count() + 1);
  // Reads the count again, since SetCount may have reset it: the eleventh tap logs 0.
  engine::Log("VersionInfo {} click", DebugMode::Count());
}

}  // namespace

void VersionInfo::SetApplicationVersion(std::string version) {
  GetBuild().version = std::move(version);
  GetBuild().changed.Raise();
}

void VersionInfo::SetBuildNumber(int number) {
  GetBuild().number = number;
  GetBuild().changed.Raise();
}

void VersionInfo::SetText(std::string text) {
  if (_version) _version->SetText(std::move(text));
}

void VersionInfo::Describe(engine::Fields& fields) {
  fields.Add("version", _version);
  fields.Add("button", _button);
}

void VersionInfo::Awake() {
  if (!_version) _version = GetComponent<engine::Label>();
  if (!_button) _button = GetComponent<engine::Button>();
  if (_button) _button->onClick.Subscribe(this, CountTap);
  GetBuild().changed.Subscribe(this, &VersionInfo::Refresh);
}

void VersionInfo::Refresh() {
  // With version 1.2 and number 34 the text ends in "1.2 [34]".
  SetText(fmt::format("{} {} [{}]", Sl::GetValue("VERSION"), GetBuild().version, GetBuild().number));
}

void VersionInfo::StartService() { engine::StartSlot<Build>(); }

}  // namespace framework
