#pragma once

namespace services {

/// The steps of the purchase funnel.
enum class IAPStatus { Show, Click, Success, Failed };

}  // namespace services
