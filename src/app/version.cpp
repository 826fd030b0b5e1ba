/*
 * Hands out the version text, which a macro fixes at compile time.
 */
#include "app/version.h"

namespace app {

std::string_view Version() { return VORTELLINE_VERSION; }

}  // namespace app
