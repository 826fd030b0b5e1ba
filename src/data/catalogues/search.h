/*
 * Searches containers and returns a pointer to the element found, or null.
 */
#pragma once

#include <algorithm>
#include <ranges>
#include <string_view>

namespace data {

/// The first item of `list` that passes `test`, or null.
template <class List, class Test>
auto* FindFirst(List&& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == std::ranges::end(list) ? nullptr : &*found;
}

// The reversed view yields the list's own elements, so the pointer leads into `list` and lasts as
// long as that element stays put.
template <class List, class Test>
auto* FindLast(List& list, Test test) {
  return FindFirst(list | std::views::reverse, test);
}

template <class List>
auto* FindById(List& list, std::string_view id) {
  return FindFirst(list, [id](const auto& item) { return item.id == id; });
}

template <class List>
auto* FirstOrNull(List& list) {
  return list.empty() ? nullptr : &list.front();
}

}  // namespace data
