#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/value.h"
#include "engine/scene/node.h"

namespace engine {

/// The one optional parameter of a message.
using Argument = std::variant<std::monostate, bool, float, std::string, glm::vec2>;

/// Who may send a message: the calls that a scene binds to events, or the events of a replay, which come from files.
enum class Sender { Scene, Replay };

/// What `Describe` fills in: the names by which data reaches a component or a record. Nothing else can be reached.
class Fields {
 public:
  /// A value that data may set. See `ReadField` for the types.
  template <class T>
  void Add(std::string_view name, T& value) {
    _settings.push_back(
        {name, &value, [](const Value& data, void* field, Node* at) { ReadField(data, *static_cast<T*>(field), at); }});
  }
  /// A number that a clip may drive.
  void AddChannel(std::string_view name, float& value) { _channels.emplace_back(name, &value); }
  /// An operation, of no parameter or one, that scene data may bind to an event.
  template <class Self, class Base, class Result, class... Parameter>
  void AddCall(std::string_view name, Self* self, Result (Base::*method)(Parameter...)) {
    AddOperation(Sender::Scene, name, self, method);
  }
  /// An operation, of no parameter or one, that the events of a replay may call.
  template <class Self, class Base, class Result, class... Parameter>
  void AddReceiver(std::string_view name, Self* self, Result (Base::*method)(Parameter...)) {
    AddOperation(Sender::Replay, name, self, method);
  }

  /// Sets the fields that the object `data` names. Nodes are looked for from `at`.
  void Read(const Value& data, Node* at) const;
  float* FindChannel(std::string_view name) const;
  /// Whether there is such an operation, and it could take the argument.
  bool Invoke(Sender sender, std::string_view name, const Argument& argument) const;

 private:
  struct Setting {
    std::string_view name;
    void* field;
    void (*read)(const Value& data, void* field, Node* at);
  };
  struct Operation {
    Sender sender;
    std::string_view name;
    std::function<bool(const Argument&)> invoke;
  };

  template <class Self, class Base, class Result>
  void AddOperation(Sender sender, std::string_view name, Self* self, Result (Base::*method)()) {
    _operations.push_back({sender, name, [=](const Argument&) { return (self->*method)(), true; }});
  }
  template <class Self, class Base, class Result, class Parameter>
  void AddOperation(Sender sender, std::string_view name, Self* self, Result (Base::*method)(Parameter)) {
    // An argument carries every number as a float and every text as a string.
    using Plain = std::remove_cvref_t<Parameter>;
    using Held = std::conditional_t<std::is_same_v<Plain, int>, float,
                                    std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>>;
    _operations.push_back({sender, name, [=](const Argument& argument) {
                             const Held* held = std::get_if<Held>(&argument);
                             if (held) (self->*method)(Plain(*held));
                             return held != nullptr;
                           }});
  }

  std::vector<Setting> _settings;
  std::vector<std::pair<std::string_view, float*>> _channels;
  std::vector<Operation> _operations;
};

/// Calls the operation `name` of every component of `node` that accepts it from `sender`. False if none did.
bool SendMessage(Node& node, Sender sender, std::string_view name, const Argument& argument = {});

// How data spells each type of field. `at` is the node being loaded, if any. Overload it for a type of your own.

void ReadField(const Value& data, bool& field, Node* at);
void ReadField(const Value& data, int& field, Node* at);
void ReadField(const Value& data, float& field, Node* at);
void ReadField(const Value& data, std::string& field, Node* at);
void ReadField(const Value& data, Value& field, Node* at);
/// [x, y], or one number for both.
void ReadField(const Value& data, glm::vec2& field, Node* at);
/// [x, y, z] or [x, y].
void ReadField(const Value& data, glm::vec3& field, Node* at);
/// [x, y, width, height]
void ReadField(const Value& data, Rect& field, Node* at);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b, a], or the name of a colour in the asset "Settings/Colors".
void ReadField(const Value& data, Color& field, Node* at);

/// The node that a reference in data means: "." for `at` itself, a path from it ("../a/b"), or a name or path that is
/// looked for below `at`, then below each node above it in turn.
Node& ResolveNode(const Value& data, Node* at);
[[noreturn]] void ThrowUnexpected(std::string_view expected, const Value& found, std::string_view type = {});

template <class T>
void ReadField(const Value& data, Ref<T>& field, Node* at) {
  Node& node = ResolveNode(data, at);
  if constexpr (std::is_same_v<T, Node>) {
    field = &node;
  } else {
    field = node.GetComponent<T>();
    if (!field) ThrowUnexpected("a node with a ", data, TypeName<T>());
  }
}

/// The enumerator's name.
template <class Enum>
std::enable_if_t<std::is_enum_v<Enum>> ReadField(const Value& data, Enum& field, Node*) {
  const std::optional<Enum> parsed = ParseEnum<Enum>(data.AsString());
  if (!parsed) ThrowUnexpected("a ", data, TypeName<Enum>());
  field = *parsed;
}

/// An asset handle, such as a `Template`: its resource path.
template <class Asset>
auto ReadField(const Value& data, Asset& field, Node*) -> decltype(void(field = Asset::Load(std::string_view()))) {
  field = Asset::Load(data.AsString());
}

/// A record with a `Describe` of its own: an object.
template <class Record>
auto ReadField(const Value& data, Record& field, Node* at) -> decltype(field.Describe(std::declval<Fields&>())) {
  Fields fields;
  field.Describe(fields);
  fields.Read(data, at);
}

template <class T>
void ReadField(const Value& data, std::vector<T>& field, Node* at) {
  field.clear();
  for (const Value& item : data.AsArray()) ReadField(item, field.emplace_back(), at);
}

template <class T>
void ReadField(const Value& data, std::optional<T>& field, Node* at) {
  ReadField(data, field.emplace(T{}), at);
}

/// A call that scene data binds to an event: {"target": node, "call": name, "argument": value}. Without an argument of
/// its own it passes on the event's.
struct SceneCall {
  void Describe(Fields& fields);
  void Send(const Argument& eventArgument = {}) const;

  Ref<Node> target;
  std::string call;
  Value argument;
};

/// A list of `SceneCall`s.
template <class... Args>
void ReadField(const Value& data, Event<Args...>& field, Node* at) {
  std::vector<SceneCall> calls;
  ReadField(data, calls, at);
  for (const SceneCall& call : calls) field.Subscribe(call.target, [call](Args... values) { call.Send(values...); });
}

}  // namespace engine
