#pragma once

#include <string>

#include "pilot/ride.h"

namespace CLI {
class App;
}

namespace pilot {

/// Gives `command` the options of `pilot ride`, which fill in `plan` when it is parsed.
void DeclareRideArguments(CLI::App& command, RidePlan& plan);
/// Reads what follows `pilot ride` on a command line. Throws if it cannot.
RidePlan ParseRideArguments(const std::string& arguments);

}  // namespace pilot
