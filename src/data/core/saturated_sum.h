#pragma once

#include <limits>
#include <type_traits>

namespace data {

/// `a + b`, stopping at the ends of the type's range: a total read from a file may hold anything.
template <class Integer>
constexpr Integer SaturatedSum(Integer a, std::type_identity_t<Integer> b) {
  using Limits = std::numeric_limits<Integer>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

}  // namespace data
