#pragma once

#include "engine/core/value.h"

namespace data {
class GameConfig;
}

namespace services {

/// Every tunable under the name that the save file gives it.
engine::Value ToJson(data::GameConfig& config);

}  // namespace services
