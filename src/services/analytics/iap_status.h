#pragma once

namespace services {

/// The steps of the purchase funnel, as analytics hears of them.
enum class IAPStatus { Show, Click, Success, Failed };

}  // namespace services
