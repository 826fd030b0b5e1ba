/*
 * Thin wrappers that pass messages to the engine's log, and assertions that throw
 * `std::logic_error`.
 */
#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/log.h"

/// Logging shortcuts.
namespace framework::Common {

// The message goes in as an argument, so braces in it are printed and not read as placeholders.
inline void Log(std::string_view message) { engine::Log("{}", message); }

// Needs at least one argument after the format; a lone string goes to the overload above.
template <class First, class... Rest>
void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  engine::Log(format, std::forward<First>(first), std::forward<Rest>(rest)...);
}

/// `context` is the node that the warning is about.
template <class Context>
void LogWarning(std::string_view message, const Context& context) {
  engine::LogWarning("{} ({})", message, context.Name());
}

template <class... Args>
void Warning(bool condition, fmt::format_string<Args...> format, Args&&... arguments) {
  if (condition) engine::LogWarning(format, std::forward<Args>(arguments)...);
}

// The text is formatted only on failure, but the caller's arguments are evaluated each time.
template <class... Args>
void Assert(bool condition, fmt::format_string<Args...> format, Args&&... arguments) {
  if (!condition) throw std::logic_error(fmt::vformat(format, fmt::make_format_args(arguments...)));
}

inline void Assert(bool condition) { Assert(condition, "Assertion failed"); }

}  // namespace framework::Common
