#pragma once

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

namespace ads {

// Apple's stores have keys and unit ids of their own. Everywhere else the Android ones are used.
#ifdef __APPLE__
inline constexpr bool kIsApple = true;
inline constexpr bool kIsIPhone = TARGET_OS_IPHONE;
#else
inline constexpr bool kIsApple = false;
inline constexpr bool kIsIPhone = false;
#endif

}  // namespace ads
