#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A tree of nodes kept as an asset, to make copies of. A cheap handle; docs/content.md has the format.
class Template {
 public:
  /// No template.
  Template() = default;

  /// Throws an `AssetError` if it is missing. Mistakes in it show when it is first built.
  static Template Load(std::string_view path);
  static bool Exists(std::string_view path);
  /// Every template directly in `folder`, in the order of their names.
  static std::vector<Template> LoadAll(std::string_view folder);

  explicit operator bool() const { return _entry != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& Path() const;
  /// The last piece of the path.
  std::string Name() const;

  /// A woken copy, named `Name()` + "(Clone)", with the template's own placement below `parent` or in the scene.
  Node& Instantiate(Node* parent = nullptr) const;
  /// The same, but it wakes at that place in the world.
  Node& Instantiate(Node* parent, glm::vec3 position, float degrees = 0) const;
  /// The same as those, giving the component of the copy's top node.
  template <class T, class... Placement>
  T& Instantiate(Node* parent = nullptr, Placement... placement) const {
    return Instantiate(parent, placement...).template RequireComponent<T>();
  }

  /// A component of the template's top node, to read its fields without making a copy. It belongs to a tree, named
  /// `Name()`, that lasts for the run and never wakes; what is written to it does not reach the copies.
  template <class T>
  T* Peek() const {
    return Prototype().GetComponent<T>();
  }
  Node& Prototype() const;
  /// The tree with all its fields set, outside every scene.
  std::unique_ptr<Node> Build() const;
  /// Only the top node, with only the named fields of its components set. For a long list of templates, it is far
  /// cheaper than their prototypes.
  std::unique_ptr<Node> BuildTop(std::initializer_list<std::string_view> fields) const;

 private:
  struct Entry;

  Entry& GetEntry() const;
  Node& Insert(Node* parent) const;

  Entry* _entry = nullptr;  ///< Lives in a slot.
};

}  // namespace engine
