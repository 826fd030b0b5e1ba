/*
 * Binds the options of a ride to the fields of a plan, so that a command line and a bare string of
 * arguments are read by the same rules.
 */
#include "pilot/ride_arguments.h"

#include <CLI/CLI.hpp>

namespace pilot {

void DeclareRideArguments(CLI::App& command, RidePlan& plan) {
  command.add_option("--level", plan.level)->required();
  command.add_option("--vehicle", plan.vehicle, "Default: none");
  command.add_option("--doll", plan.doll, "Default: the first");
  command.add_option("--pose", plan.pose, "From 0");
  command.add_option("--power", plan.power, "Default: 1")->check(CLI::Range(0.0, 1.0));
  command.add_option("--props", plan.props, "For each placeholder in turn, separated by commas")->delimiter(',');
  command.add_option("--sheet", plan.sheet, "A PNG to write, with twelve moments of the ride");
}

RidePlan ParseRideArguments(const std::string& arguments) {
  CLI::App command;
  RidePlan plan;
  DeclareRideArguments(command, plan);
  // CLI11 writes into the fields of `plan` by reference, so `plan` has to live until the parse is
  // over. An option left out keeps its field's default.
  command.parse(arguments);
  return plan;
}

}  // namespace pilot
