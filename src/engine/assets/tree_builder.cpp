/*
 * Builds a tree in two passes. `Fill` walks the data, making the nodes, setting their own
 * properties and adding components with their fields unset; `SetFields` then reads those fields.
 * `_pending` carries the work from the first pass to the second, so a field can refer to a node or
 * component that comes later in the data.
 */
#include "engine/assets/tree_builder.h"

#include <fmt/core.h>

#include "engine/assets/data_asset.h"
#include "engine/core/slot.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

template <class T>
T ReadAs(const Value& data) {
  T value{};
  ReadField(data, value, nullptr);
  return value;
}

/// Runs `action`, naming the node in an error. Its path is only worked out then.
template <class Action>
void AtNode(const Node& node, std::string_view kind, std::string_view key, Action&& action) {
  try {
    InPlace(kind, key, action);
  } catch (const std::exception& error) {
    RethrowInPlace("node", node.Path(), error);
  }
}

bool IsComponent(std::string_view key) { return !key.empty() && key.front() >= 'A' && key.front() <= 'Z'; }

void SetProperty(Node& node, std::string_view key, const Value& value) {
  if (key == "name") return node.SetName(value.AsString());
  if (key == "position") return node.SetLocalPosition(ReadAs<glm::vec3>(value));
  // Keeps x and y: (1, 2, 3) with a z of 5 becomes (1, 2, 5).
  if (key == "z") return node.SetLocalPosition(glm::vec3(glm::vec2(node.LocalPosition()), ReadAs<float>(value)));
  if (key == "angle") return node.SetLocalAngle(ReadAs<float>(value));
  if (key == "scale") return node.SetLocalScale(ReadAs<glm::vec2>(value));
  if (key == "active") return node.SetActive(value.AsBool());
  if (key == "layer") return node.SetLayer(value.AsString());
  if (key == "tag") return node.SetTag(value.AsString());
  throw AssetError("a node has no such field");
}

class TreeBuilder {
 public:
  std::unique_ptr<Node> Build(const Value& data) {
    auto top = std::make_unique<Node>("");
    Fill(*top, data);
    // Only now does everything exist that a field may refer to.
    for (const auto& [component, fields] : _pending) SetFields(*component, *fields);
    return top;
  }

 private:
  void Fill(Node& node, const Value& data) {
    const auto setProperty = [&](std::string_view key, const Value& value) {
      if (!value.IsNull()) AtNode(node, "field", key, [&] { SetProperty(node, key, value); });
    };
    // Set ahead of the loop, so that an error in any other field can name the node.
    setProperty("name", data.Get("name"));
    for (const auto& [key, value] : data.AsObject()) {
      if (IsComponent(key)) {
        AddComponent(node, key, value);
      } else if (key != "children") {
        setProperty(key, value);
      }
    }
    setProperty("z", data.Get("z"));  // It holds over "position", wherever that stands.

    // Children wait until the loop is done, because they take on this node's layer, which may
    // stand after them in the data.
    if (!data.Find("children")) return;
    for (const Value& childData : data.Get("children").AsArray()) {
      // Attached before it is filled, so that an error gives its whole path. The inherited layer
      // is set before `Fill` too, so the child's own "layer" wins.
      Node& child = SceneGraph::AddChild(node, std::make_unique<Node>(""));
      child.SetLayer(node.Layer());
      Fill(child, childData);
    }
  }

  /// A second component of one type is told apart by a suffix: "Collider#lid".
  void AddComponent(Node& node, std::string_view key, const Value& fields) {
    AtNode(node, "component", key, [&] {
      // "Collider#lid" looks up "Collider"; without a '#', `find` gives npos and the whole key is
      // the type.
      const ComponentType* type = Slot<ComponentTypes>().Find(key.substr(0, key.find('#')));
      if (!type) throw AssetError("there is no such type");
      _pending.emplace_back(&node.AddComponent(*type), &fields);
    });
  }

  static void SetFields(Component& component, const Value& data) {
    AtNode(component.GetNode(), "component", component.GetType().name, [&] {
      if (data.AsObject().empty()) return;
      bool enabled = true;
      Fields fields;
      // `Describe` need not list "enabled", as it is added here for whatever component this is.
      // `Read` fills the local, which is applied once the other fields are set.
      fields.Add("enabled", enabled);
      component.Describe(fields);
      fields.Read(data, &component.GetNode());
      component.SetEnabled(enabled);
    });
  }

  // Points into the data given to `Build`, which must stay in place until the second pass ends. A
  // node's components come before its children's.
  std::vector<std::pair<Component*, const Value*>> _pending;
};

}  // namespace

std::unique_ptr<Node> BuildTree(const Value& top) { return TreeBuilder().Build(top); }

}  // namespace engine
