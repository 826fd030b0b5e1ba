// The direct JSON reading against the library's: whatever the direct one takes, the library takes too, with the same
// values. Whatever it refuses, the library reads again, so a refusal needs no check here.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/core/json_reader.h"

namespace {

using engine::Value;

/// Stricter than `Value::operator==`: a whole number is no double, and -0.0 is not 0.0.
bool Same(const Value& a, const Value& b) {
  if (a.IsInteger() || b.IsInteger()) return a.IsInteger() && b.IsInteger() && a.AsInteger() == b.AsInteger();
  if (a.IsNumber() || b.IsNumber()) {
    if (!a.IsNumber() || !b.IsNumber()) return false;
    const double x = a.AsNumber();
    const double y = b.AsNumber();
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  if (a.IsArray() || b.IsArray()) {
    return a.IsArray() && b.IsArray() && std::ranges::equal(a.AsArray(), b.AsArray(), Same);
  }
  if (a.IsObject() || b.IsObject()) {
    const auto sameMember = [](const Value::Member& x, const Value::Member& y) {
      return x.first == y.first && Same(x.second, y.second);
    };
    return a.IsObject() && b.IsObject() && std::ranges::equal(a.AsObject(), b.AsObject(), sameMember);
  }
  return a == b;
}

void Compare(std::string_view json, engine::json::LeftOut leftOut) {
  const std::optional<Value> direct = engine::json::ReadDirectly(json, leftOut);
  if (!direct) return;
  try {
    if (Same(*direct, engine::json::ReadByLibrary(json, leftOut))) return;
    std::cerr << "read as something else than the library reads\n";
  } catch (const std::exception& error) {
    std::cerr << "taken, but the library refuses it: " << error.what() << "\n";
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(bytes), size);
  Compare(json, {});
  Compare(json, {"children", "override"});
  return 0;
}
