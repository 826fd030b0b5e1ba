/*
 * Keeps what the whole run knows about its application in one slot, which the accessors reach
 * through `State`. The service creates the slot and fills it from the run's options; a request to
 * quit is only a flag there, which the loop around the frames has to poll.
 */
#include "engine/runtime/application.h"

#include "engine/core/slot.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

struct ApplicationState {
  std::string identifier;
  std::string systemLanguage;
  Event<const std::string&> urlOpened;
  bool isQuitRequested = false;
};

ApplicationState& State() { return Slot<ApplicationState>(); }

}  // namespace

const std::string& Application::Identifier() { return State().identifier; }

const std::string& Application::SystemLanguage() { return State().systemLanguage; }

void Application::SetIdentity(std::string identifier, std::string systemLanguage) {
  State().identifier = std::move(identifier);
  State().systemLanguage = std::move(systemLanguage);
}

void Application::StartService(const RunOptions& options) {
  // The slot must exist first, since `SetIdentity` writes into it through `State`.
  StartSlot<ApplicationState>();
  SetIdentity(options.applicationId, options.language);
}

Event<const std::string&>& Application::UrlOpened() { return State().urlOpened; }

void Application::Quit() { State().isQuitRequested = true; }

bool Application::IsQuitRequested() { return State().isQuitRequested; }

}  // namespace engine
