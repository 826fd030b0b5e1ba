#pragma once

#include "engine/runtime/application.h"
#include "framework/localisation/sl.h"

namespace data {

/// Switches the texts to Russian on a device whose owner is likely to read it.
inline void FollowSystemLanguage() {
  const std::string& language = engine::Application::SystemLanguage();
  if (language == "ru" || language == "uk" || language == "be") framework::Sl::ChangeLanguage("ru");
}

}  // namespace data
