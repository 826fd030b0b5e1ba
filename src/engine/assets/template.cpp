/*
 * Makes node trees from template files. A `Template` is a handle to a cached entry, which fills in
 * stages: `Load` only checks that the file exists, the first `Build` expands it, and `Prototype`
 * keeps one finished tree. Each `Instantiate` builds a new tree from the expanded value and gives
 * it to the scene graph.
 */
#include "engine/assets/template.h"

#include <map>

#include "engine/assets/data_asset.h"
#include "engine/assets/template_expansion.h"
#include "engine/assets/tree_builder.h"
#include "engine/core/slot.h"
#include "engine/scene/scene_graph.h"

namespace engine {

struct Template::Entry {
  std::string path;
  std::optional<Value> expanded;
  std::unique_ptr<Node> prototype;
};

Template Template::Load(std::string_view path) {
  auto& entries = Cache<std::map<std::string, Entry, std::less<>>>();
  auto entry = entries.find(path);
  if (entry == entries.end()) {
    Resources::Require(path, {".json"});
    entry = entries.emplace(path, Entry{std::string(path)}).first;
  }
  Template loaded;
  // Map entries do not move, so this pointer holds while more templates are loaded.
  loaded._entry = &entry->second;
  return loaded;
}

bool Template::Exists(std::string_view path) { return Resources::Find(path, {".json"}).has_value(); }

std::vector<Template> Template::LoadAll(std::string_view folder) {
  std::vector<Template> all;
  for (const std::string& path : Resources::List(folder, {".json"})) all.push_back(Load(path));
  return all;
}

const std::string& Template::Path() const { return GetEntry().path; }

std::string Template::Name() const { return std::string(Resources::NameOf(Path())); }

Node& Template::Instantiate(Node* parent) const {
  Node& copy = Insert(parent);
  SceneGraph::RefreshActivity(copy);
  return copy;
}

Node& Template::Instantiate(Node* parent, glm::vec3 position, float degrees) const {
  Node& copy = Insert(parent);
  copy.SetPosition(position);
  copy.SetAngle(degrees);
  // Comes after the placing, so that whatever this sets off finds the copy where it belongs.
  SceneGraph::RefreshActivity(copy);
  return copy;
}

// The tree is shared by all handles to this path. Copies are not made from it, so changing it does
// not change them.
Node& Template::Prototype() const {
  Entry& entry = GetEntry();
  if (!entry.prototype) entry.prototype = Build();
  return *entry.prototype;
}

std::unique_ptr<Node> Template::Build() const {
  Entry& entry = GetEntry();
  if (!entry.expanded) entry.expanded = ExpandTemplate(entry.path);
  return InPlace("asset", entry.path + ".json", [&] { return BuildTree(*entry.expanded); });
}

// Keeps in each component only the named fields; entries that are not objects stay whole. With "a"
// named, a component with "a" and "b" keeps "a", and one with neither is still there, but empty.
// `top` is a value of its own, so the entry's expanded one keeps its fields.
std::unique_ptr<Node> Template::BuildTop(std::initializer_list<std::string_view> fields) const {
  Value top = ExpandTemplate(Path(), Extent::TopNode);
  for (auto& [key, component] : top.AsObject()) {
    if (!component.IsObject()) continue;
    std::erase_if(component.AsObject(),
                  [fields](const auto& field) { return std::ranges::count(fields, field.first) == 0; });
  }
  return InPlace("asset", Path() + ".json", [&] { return BuildTree(top); });
}

Template::Entry& Template::GetEntry() const {
  if (!_entry) throw AssetError("no template has been set");
  return *_entry;
}

Node& Template::Insert(Node* parent) const {
  std::unique_ptr<Node> copy = Build();
  // "Vehicles/Bike" becomes "Bike(Clone)".
  copy->SetName(Name() + "(Clone)");
  return Slot<SceneGraph>().Insert(std::move(copy), parent);
}

}  // namespace engine
