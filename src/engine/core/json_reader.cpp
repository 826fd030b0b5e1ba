#include "engine/core/json_reader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::json {
namespace {

using Json = nlohmann::ordered_json;

/// Of containers around a value or a key.
constexpr int kMaxDepth = 100;

/// Builds values from the library's events as it reads, so that it makes no tree of its own to be copied.
class ValueBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit ValueBuilder(LeftOut leftOut) : _leftOut(leftOut) {}

  Value Take() { return std::move(_top); }

  bool null() override { return Put(Value()); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(int64_t(value)); }
  bool number_unsigned(number_unsigned_t value) override {
    // A whole number beyond the signed range would wrap round to a negative one.
    return value > uint64_t(INT64_MAX) ? Put(double(value)) : Put(int64_t(value));
  }
  bool number_float(number_float_t value, const string_t& /*text*/) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }  // Only the binary formats have it.

  bool start_object(std::size_t /*size*/) override { return Open(Value::Members()); }
  bool key(string_t& key) override {
    CheckDepth();
    if (_skipped > 0) return true;
    if (_open.size() == 1 && std::ranges::count(_leftOut, key) > 0) {
      _isSkipping = true;
      return true;
    }
    // A key read again keeps its first place and takes its last value.
    Value::Members& members = _open.back()->AsObject();
    const auto known = std::ranges::find(members, key, &Value::Member::first);
    _member = known != members.end() ? &known->second : &members.emplace_back(std::move(key), Value()).second;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*size*/) override { return Open(Value::Array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& error) override {
    const std::string_view message = error.what();  // "[json.exception.<id>] <what is wrong>"
    throw std::runtime_error(std::string(message.substr(message.find(' ') + 1)));
  }

 private:
  /// Where the next value goes, or null if it is checked but not kept.
  Value* Place() {
    if (_skipped > 0 || std::exchange(_isSkipping, false)) return nullptr;
    if (_open.empty()) return &_top;
    Value& container = *_open.back();
    return container.IsArray() ? &container.AsArray().emplace_back() : std::exchange(_member, nullptr);
  }

  /// As the library counts it: the containers around a value, a key or the start of a container.
  void CheckDepth() const {
    if (_depth > kMaxDepth) throw std::runtime_error("nested too deeply");
  }

  bool Put(Value value) {
    CheckDepth();
    if (Value* place = Place()) *place = std::move(value);
    return true;
  }

  bool Open(Value container) {
    CheckDepth();
    ++_depth;
    Value* place = Place();
    if (!place) {
      ++_skipped;
      return true;
    }
    *place = std::move(container);
    _open.push_back(place);
    return true;
  }

  bool Close() {
    --_depth;
    if (_skipped > 0) {
      --_skipped;
    } else {
      _open.pop_back();
    }
    return true;
  }

  LeftOut _leftOut;
  Value _top;
  /// The containers being read, outermost first. Each is the last item of the one before, or a member of it, which
  /// stays where it is while the containers inside it grow.
  std::vector<Value*> _open;
  Value* _member = nullptr;  ///< Of the innermost object, whose key came last.
  bool _isSkipping = false;  ///< The next value is that of a member left out.
  int _skipped = 0;          ///< Containers open inside a member left out.
  int _depth = 0;
};

}  // namespace

Value Read(std::string_view json, LeftOut leftOut) {
  ValueBuilder builder(leftOut);
  Json::sax_parse(json, &builder, nlohmann::detail::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  return builder.Take();
}

}  // namespace engine::json
