// The values that the JSON reader builds from the library's events against the library's own tree of the same text:
// both take the same texts, with the same values, and leave out the same members.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/json_reader.h"

namespace {

using engine::Value;
using Json = nlohmann::ordered_json;

/// Stricter than `Value::operator==`: a whole number is no double, and -0.0 is not 0.0.
bool Same(const Value& a, const Value& b) {
  // Tested before the general number case, so that 1 and 1.0 do not pass as the same value.
  if (a.IsInteger() || b.IsInteger()) return a.IsInteger() && b.IsInteger() && a.AsInteger() == b.AsInteger();
  if (a.IsNumber() || b.IsNumber()) {
    if (!a.IsNumber() || !b.IsNumber()) return false;
    const double x = a.AsNumber();
    const double y = b.AsNumber();
    // Compares the bits, because == would take the two zeros as equal.
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  if (a.IsArray() || b.IsArray()) {
    return a.IsArray() && b.IsArray() && std::ranges::equal(a.AsArray(), b.AsArray(), Same);
  }
  if (a.IsObject() || b.IsObject()) {
    // Members are compared in order, which works because ordered_json keeps them as they stand in
    // the text.
    const auto sameMember = [](const Value::Member& x, const Value::Member& y) {
      return x.first == y.first && Same(x.second, y.second);
    };
    return a.IsObject() && b.IsObject() && std::ranges::equal(a.AsObject(), b.AsObject(), sameMember);
  }
  return a == b;
}

/// The library's own tree, as values.
Value FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Must come before the integer case, which also accepts unsigned numbers: 9223372036854775808
  // does not fit into int64_t and is expected as a double.
  if (json.is_number_unsigned() && json.get<uint64_t>() > uint64_t(INT64_MAX)) return json.get<double>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Value::Array items;
    for (const Json& item : json) items.push_back(FromJson(item));
    return items;
  }
  if (json.is_object()) {
    Value::Members members;
    for (const auto& member : json.items()) members.emplace_back(member.key(), FromJson(member.value()));
    return members;
  }
  return {};
}

// Returns nothing if the library refuses the text or it is nested too deeply.
std::optional<Value> ReadByTree(std::string_view json, engine::json::LeftOut leftOut) {
  // Has to agree with the limit of the reader under test. Otherwise a text nested to a depth
  // between the two would be reported as a difference.
  constexpr int kMaxDepth = 100;
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
    return true;
  };
  try {
    Value value = FromJson(Json::parse(json, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    // Only members of the outermost object are left out; the same keys further down stay.
    for (const std::string_view key : leftOut) {
      if (value.IsObject()) value.Erase(key);
    }
    return value;
  } catch (const std::exception&) {
    return {};
  }
}

// Only a runtime_error counts as a refusal by the reader. Any other exception passes through and
// ends the run too.
void Compare(std::string_view json, engine::json::LeftOut leftOut) {
  std::optional<Value> read;
  try {
    read = engine::json::Read(json, leftOut);
  } catch (const std::runtime_error&) {
  }
  const std::optional<Value> tree = ReadByTree(json, leftOut);
  // Two refusals agree, and so do two equal values; everything else aborts, which the fuzzer
  // records as a finding.
  if (read.has_value() == tree.has_value() && (!read || Same(*read, *tree))) return;
  std::cerr << (!read   ? "refused, but the library takes it\n"
                : !tree ? "taken, but the library refuses it\n"
                        : "read as something else than the library reads\n");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(bytes), size);
  Compare(json, {});
  // The same text again with two keys left out, so that skipping members is checked on every input
  // too.
  Compare(json, {"children", "override"});
  return 0;
}
