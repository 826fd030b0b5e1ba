#pragma once

#include <iosfwd>

namespace pilot {

class Pilot;

/// Follows the lines of a script (see docs/pilot.md), and writes a line to `results` for each `state`.
/// Throws a `Failure` that names the first line that fails.
void RunScript(Pilot& pilot, std::istream& script, std::ostream& results);

}  // namespace pilot
