#include "engine/scene/scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/assets/data_asset.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

struct SceneState {
  std::vector<std::shared_ptr<SceneLoad>> loads;
  Event<const std::string&> loaded;
};

std::string PathOf(std::string_view scene) { return fmt::format("Scenes/{}", scene); }

}  // namespace

void Scenes::Load(std::string_view name) {
  if (const auto load = LoadAsync(name)) load->_progress = SceneLoad::kHeldProgress;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
  if (!Template::Exists(PathOf(name))) {
    LogError("Scene \"{}\" cannot be loaded: there is no such scene", name);
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->_name = name;
  load->_mode = mode;
  return Slot<SceneState>().loads.emplace_back(std::move(load));
}

std::string Scenes::NameAt(int buildIndex) {
  const auto names = LoadData<std::vector<std::string>>("Settings/Scenes");
  return buildIndex >= 0 && buildIndex < std::ssize(names) ? names[size_t(buildIndex)] : "";
}

const std::string& Scenes::ActiveName() { return Slot<SceneGraph>().ActiveScene(); }

void Scenes::SetActive(std::string name) { Slot<SceneGraph>().SetActiveScene(std::move(name)); }

Event<const std::string&>& Scenes::Loaded() { return Slot<SceneState>().loaded; }

void Scenes::KeepAcrossLoads(Node& node) {
  node.SetParent(nullptr);
  Slot<SceneGraph>().Keep(node);
}

std::vector<Node*> Scenes::Roots() {
  std::vector<Node*> nodes;
  for (const SceneGraph::Root& root : Slot<SceneGraph>().Roots()) nodes.push_back(root.node.get());
  return nodes;
}

Node* Scenes::FindNode(std::string_view name) {
  for (Node* root : Roots()) {
    if (Node* node = root->Find(name, Search::Active)) return node;
  }
  return nullptr;
}

namespace {

/// What a scene leaves behind when it goes lies freed in pages all over the heap, where the next one's objects fit
/// only now and then: over a thousand restarts that grew the process by some 7 MB. Handing free pages back to the
/// system once the new scene is built keeps it where it was, for a tenth of a millisecond or less.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

void Scenes::StartService() {
  StartSlot<SceneGraph>();
  StartSlot<SceneState>();
}

void Scenes::AdvanceLoads() {
  auto& loads = Slot<SceneState>().loads;
  for (const auto& load : std::vector(loads)) {  // A waking scene may ask for the next.
    if (!Guarded("a scene load", [&] { Advance(*load); })) load->_progress = 1;
  }
  std::erase_if(loads, [](const auto& load) { return load->IsDone(); });
}

void Scenes::Advance(SceneLoad& load) {
  const Template scene = Template::Load(PathOf(load._name));
  // A load from `LoadAsync` only finds its template at the first call, and is built at a later one once that is
  // allowed. `Load` starts at the held progress, so its scene is built at once.
  if (std::exchange(load._progress, SceneLoad::kHeldProgress) == 0 || !load._allowActivation) return;

  // Built first, so that a malformed scene leaves the loaded one in place.
  const std::unique_ptr<Node> holder = scene.Build();
  SceneGraph& graph = Slot<SceneGraph>();
  if (load._mode == LoadSceneMode::Single) {
    graph.Clear(/*keptToo=*/false);
    graph.SetActiveScene(load._name);
  }
  const std::vector<Node*> roots = holder->Children();
  for (Node* root : roots) graph.Move(*root, nullptr);
  SceneGraph::RefreshActivity(roots);
  load._progress = 1;
  Loaded().Raise(load._name);
  if (load._mode == LoadSceneMode::Single) ReturnFreedMemory();
}

}  // namespace engine
