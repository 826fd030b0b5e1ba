#pragma once

#include <string_view>
#include <vector>

namespace engine {

struct RunOptions;

/// A part of the run that holds state for all of it: a name to ask for it by, and what starts it. A service may use
/// those before it in its list, and nothing after.
struct Service {
  Service(std::string_view name, void (*start)()) : name(name), start(start) {}
  Service(std::string_view name, void (*start)(const RunOptions&)) : name(name), startWith(start) {}

  std::string_view name;
  void (*start)() = nullptr;
  void (*startWith)(const RunOptions&) = nullptr;
};

/// In the order they start; each layer's list begins with the one below it.
using Services = std::vector<Service>;

/// The engine's services.
const Services& EngineServices();

/// Starts the services of the list in its order: all of them, or only those named (a test's partial run).
void StartServices(const Services& services, const RunOptions& options, const std::vector<std::string_view>& only = {});

}  // namespace engine
