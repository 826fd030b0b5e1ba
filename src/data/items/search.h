#pragma once

#include <algorithm>
#include <ranges>
#include <string_view>
#include <vector>

namespace data {

/// The first item of `list` that passes `test`, or null.
template <class List, class Test>
auto* FindFirst(List&& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == std::ranges::end(list) ? nullptr : &*found;
}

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

/// `item` itself if it is in `list`, else its namesake by id: it may come from a copy of the list.
template <class T>
T* FindSame(std::vector<T>& list, const T* item) {
  if (!item) return nullptr;
  T* itself = FindFirst(list, [item](const T& each) { return &each == item; });
  return itself ? itself : FindById(list, item->id);
}

/// Remembers one item of a list by its place, which stays true when both are copied.
template <class T>
class Choice {
 public:
  T* In(std::vector<T>& list) const { return _place < list.size() ? &list[_place] : nullptr; }
  /// `item` is in `list`, or null.
  void Set(const std::vector<T>& list, const T* item) { _place = item ? size_t(item - list.data()) : kNone; }
  /// Also marks it, and it alone, as selected.
  void Select(std::vector<T>& list, const T* item) {
    Set(list, item);
    for (T& each : list) each.isSelected = &each == item;
  }

 private:
  static constexpr size_t kNone = -1;

  size_t _place = kNone;
};

}  // namespace data
