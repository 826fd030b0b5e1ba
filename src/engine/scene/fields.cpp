/*
 * Sets described fields from data and calls described operations by name. `Describe` fills a
 * `Fields` with settings, channels and operations; `Read` matches the data's keys against the
 * settings, and `SendMessage` offers a call to each component of a node. Data that does not fit
 * throws, whereas a call without a receiver only yields false, which `SceneCall::Send` logs.
 */
#include "engine/scene/fields.h"

#include <climits>

#include "engine/assets/data_asset.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// A list of `least` to `N` numbers; those left out are as in `numbers`.
template <size_t N>
std::array<float, N> ReadNumbers(const Value& data, size_t least, std::array<float, N> numbers = {}) {
  const Value::Array& items = data.AsArray();
  if (items.size() < least || items.size() > N) ThrowUnexpected(fmt::format("{} numbers", N), data);
  for (size_t i = 0; i < items.size(); ++i) ReadField(items[i], numbers[i], nullptr);
  return numbers;
}

// Null must be ruled out by the caller, since whatever is neither a bool nor a number is read as a
// string.
Argument ToArgument(const Value& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsNumber()) return value.AsFloat();
  return value.AsString();
}

}  // namespace

void Fields::Read(const Value& data, Node* at) const {
  for (const auto& [name, value] : data.AsObject()) {
    const auto setting = std::ranges::find(_settings, name, &Setting::name);
    if (setting == _settings.end()) throw AssetError(fmt::format("there is no field \"{}\"", name));
    // Null leaves the field at the value it already has.
    if (!value.IsNull()) InPlace("field", name, [&, &value = value] { setting->read(value, setting->field, at); });
  }
}

float* Fields::FindChannel(std::string_view name) const {
  for (const auto& [channel, value] : _channels) {
    if (channel == name) return value;
  }
  return nullptr;
}

bool Fields::Invoke(Sender sender, std::string_view name, const Argument& argument) const {
  // An operation that returns false passes the call on to the next of the same name; the first to
  // return true ends the search.
  return std::ranges::any_of(_operations, [&](const Operation& operation) {
    return operation.sender == sender && operation.name == name && operation.invoke(argument);
  });
}

bool SendMessage(Node& node, Sender sender, std::string_view name, const Argument& argument) {
  bool received = false;
  for (size_t i = 0; i < node.Components().size(); ++i) {  // A receiver may add or remove components.
    Fields fields;
    node.Components()[i]->Describe(fields);
    // `|=` evaluates its right side every time, so the components after a receiver get the message
    // too.
    received |= fields.Invoke(sender, name, argument);
  }
  return received;
}

void ReadField(const Value& data, bool& field, Node*) { field = data.AsBool(); }

void ReadField(const Value& data, int& field, Node*) {
  // Checked before the cast, which would otherwise change the number silently: 3000000000 is above
  // `INT_MAX` and throws.
  if (data.AsInteger() < INT_MIN || data.AsInteger() > INT_MAX) ThrowUnexpected("a smaller number", data);
  field = int(data.AsInteger());
}

void ReadField(const Value& data, float& field, Node*) { field = data.AsFloat(); }

void ReadField(const Value& data, std::string& field, Node*) { field = data.AsString(); }

void ReadField(const Value& data, Value& field, Node*) { field = data; }

void ReadField(const Value& data, glm::vec2& field, Node*) {
  // A single number serves for both parts: 2 is read as {2, 2}.
  const auto [x, y] = ReadNumbers<2>(data.IsNumber() ? Value(Value::Array{data, data}) : data, 2);
  field = {x, y};
}

void ReadField(const Value& data, glm::vec3& field, Node*) {
  // The third number may be left out: [3, 4] gives {3, 4, 0}.
  const auto [x, y, z] = ReadNumbers<3>(data, 2);
  field = {x, y, z};
}

void ReadField(const Value& data, Rect& field, Node*) {
  const auto [x, y, width, height] = ReadNumbers<4>(data, 4);
  // Data gives a corner and a size, the field holds two corners: [10, 20, 30, 40] becomes {10, 20}
  // and {40, 60}.
  field = {{x, y}, {x + width, y + height}};
}

void ReadField(const Value& data, Color& field, Node*) {
  if (data.IsArray()) {
    // Alpha defaults to 1, so [1, 0, 0] is read as {1, 0, 0, 1}.
    const auto [r, g, b, a] = ReadNumbers<4>(data, 3, {0, 0, 0, 1});
    field = {r, g, b, a};
    return;
  }
  // A name missing from the settings is not yet an error: the text itself goes to `Color::Parse`,
  // and only its refusal throws.
  const Value* named = data.AsString().starts_with('#') ? nullptr : LoadValue("Settings/Colors").Find(data.AsString());
  const std::optional<Color> color = Color::Parse((named ? *named : data).AsString());
  if (!color) ThrowUnexpected("a colour", data);
  field = *color;
}

// Looks from `at` outwards. For "Panel/Button", each scope is asked for "Panel", and "Button" is
// then sought from there; if either is missing, the parent is tried next. With a null `at` there
// is no scope, so it throws.
Node& ResolveNode(const Value& data, Node* at) {
  const std::string_view path = data.AsString();
  if (at && path.starts_with('.')) {
    if (Node* node = at->FindPath(path)) return *node;
  }
  const size_t slash = path.find('/');
  for (Node* scope = at; scope; scope = scope->Parent()) {
    Node* first = scope->Find(path.substr(0, slash));
    if (Node* node = first && slash != path.npos ? first->FindPath(path.substr(slash + 1)) : first) return *node;
  }
  throw AssetError(fmt::format("there is no node \"{}\"", path));
}

void ThrowUnexpected(std::string_view expected, const Value& found, std::string_view type) {
  // The dump is cut to 60 characters, so a large value cannot swamp the message.
  throw AssetError(fmt::format("expected {}{}, found {:.60}", expected, type, found.Dump()));
}

void SceneCall::Describe(Fields& fields) {
  fields.Add("target", target);
  fields.Add("call", call);
  fields.Add("argument", argument);
}

void SceneCall::Send(const Argument& eventArgument) const {
  // An argument set in the data takes the place of the event's own.
  if (!SendMessage(*target, Sender::Scene, call, argument.IsNull() ? eventArgument : ToArgument(argument))) {
    LogError("{} has no receiver for the call {}", target->Path(), call);
  }
}

}  // namespace engine
