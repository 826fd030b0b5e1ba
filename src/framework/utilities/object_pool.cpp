/*
 * Keeps inactive copies of templates under one node and hands them out again instead of building
 * new ones. A spawn takes a copy from the template's pool and records where it came from;
 * recycling looks up that record to put the copy back. Templates without a pool can be spawned
 * too, but their copies are destroyed on recycling. Most calls are static and reach the lists
 * through the single instance, which is found or created on demand.
 */
#include "framework/utilities/object_pool.h"

#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"

namespace framework {

using engine::Node;
using engine::Template;

namespace {

constexpr float kRemovalDelay = 0.05f;  ///< Seconds.

bool Contains(std::string_view name, std::string_view text) { return name.find(text) != std::string_view::npos; }

}  // namespace

ObjectPool& ObjectPool::Instance() {
  // A reference to the shared slot, so what is found or created below is kept for the next call.
  engine::Ref<ObjectPool>& pool = engine::Singleton<ObjectPool>();
  if (!pool) pool = engine::Scenes::FindComponent<ObjectPool>();
  if (!pool) pool = &Node::Create("ObjectPool").AddComponent<ObjectPool>();
  return *pool;
}

void ObjectPool::Awake() {
  engine::Singleton<ObjectPool>() = this;
  if (_startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::Start() {
  if (_startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  // Sets the flag and reads its old value in one step, so the startup pools are made once,
  // whichever mode or caller comes first.
  if (std::exchange(Instance()._startupPoolsCreated, true)) return;
  for (const StartupPool& pool : Instance()._startupPools) CreatePool(pool.source, pool.size);
}

void ObjectPool::CreatePool(const Template& source, int initialSize) {
  ObjectPool& self = Instance();
  // A template that already has a pool is left alone: a second call with a larger size adds no
  // copies.
  if (!source || self.FindPool(source)) return;
  Pool& pool = self._pooledObjects.emplace_back(Pool{source});
  for (int i = 0; i < initialSize; ++i) pool.copies.emplace_back(&self.MakeInactiveCopy(source));
}

// The copy is inactive while it is placed, and is switched on last. Without a pool it is new and
// gets no record.
Node& ObjectPool::Spawn(const Template& source, Node* parent, glm::vec3 position, float degrees) {
  ObjectPool& self = Instance();
  Pool* pool = self.FindPool(source);
  Node& copy = pool ? self.TakeCopy(*pool) : self.MakeInactiveCopy(source);
  copy.SetParent(parent, false);
  copy.SetLocalPosition(position);
  copy.SetLocalAngle(degrees);
  if (pool) {
    // A reused copy may still have the scale of its last use.
    copy.SetLocalScale(1);
    // Drops the records of copies that were destroyed without being recycled, so that they do not
    // pile up.
    std::erase_if(self._spawnedObjects, [](const Spawned& spawned) { return !spawned.node; });
    self._spawnedObjects.push_back({&copy, source});
  }
  copy.SetActive(true);
  return copy;
}

// Call it once per spawn: the first call uses up the record, and a node without one is destroyed
// instead of kept. The same happens if its pool has been removed in the meantime.
void ObjectPool::Recycle(Node& node) {
  ObjectPool& self = Instance();
  Pool* pool = nullptr;
  const auto spawned = std::ranges::find(self._spawnedObjects, &node, [](auto& each) { return each.node.Get(); });
  if (spawned != self._spawnedObjects.end()) {
    // The record holds the template, so the pool is looked up before the record is erased.
    pool = self.FindPool(spawned->source);
    self._spawnedObjects.erase(spawned);
  }
  if (pool) pool->copies.emplace_back(&node);
  // Resting copies must be children of the pool's node, since `GetPooledByName` searches there.
  node.SetParent(&self.GetNode());
  pool ? node.SetActive(false) : node.Destroy();
}

void ObjectPool::RecycleAll(const Template& source) {
  // `GetSpawned` returns a list of its own, so `Recycle` can erase records during the loop.
  for (Node* node : GetSpawned(source)) Recycle(*node);
}

void ObjectPool::RecycleAll() {
  // Runs over a snapshot for the same reason, and checks each node because one may have gone since
  // it was recorded.
  for (const Spawned& spawned : std::vector(Instance()._spawnedObjects)) {
    if (spawned.node) Recycle(*spawned.node);
  }
}

bool ObjectPool::IsSpawned(const Node& node) {
  return std::ranges::any_of(Instance()._spawnedObjects, [&](const Spawned& each) { return each.node == &node; });
}

int ObjectPool::CountAllPooled() {
  int count = 0;
  for (const Pool& pool : Instance()._pooledObjects) count += CountPooled(pool.source);
  return count;
}

// The list is taken by value, so the caller must use the returned one, even when appending.
ObjectPool::Nodes ObjectPool::GetPooled(const Template& source, Nodes list, bool append) {
  if (!append) list.clear();
  if (const Pool* pool = Instance().FindPool(source)) {
    std::ranges::copy_if(pool->copies, std::back_inserter(list), [](Node* copy) { return copy != nullptr; });
  }
  return list;
}

ObjectPool::Nodes ObjectPool::GetSpawned(const Template& source, Nodes list, bool append) {
  if (!append) list.clear();
  for (const Spawned& spawned : Instance()._spawnedObjects) {
    if (spawned.node && spawned.source == source) list.push_back(spawned.node);
  }
  return list;
}

ObjectPool::Nodes ObjectPool::GetPooledByName(std::string_view text) {
  Nodes found;
  try {
    for (Node* child : Instance().GetNode().Children()) {
      if (Contains(child->Name(), text)) found.push_back(child);
    }
  } catch (const std::exception& exception) {
    engine::LogError("GetPooledByName throw exception: {}", exception.what());
  }
  return found;
}

// The text is held by value because the routine still needs it after the delay.
void ObjectPool::RemovePooledByName(std::string text) {
  Instance().StartRoutine(Instance().RemoveLater(std::move(text)));
}

engine::Routine ObjectPool::RemoveLater(std::string text) {
  co_await engine::Seconds(kRemovalDelay);
  const Nodes copies = GetPooledByName(text);
  for (Node* copy : copies) {
    // Takes the copy out of the children that a search by name goes through, whenever the
    // destruction itself takes effect.
    copy->SetParent(nullptr);
    copy->Destroy();
  }
  // Copies still in use keep their records; with the pool gone, `Recycle` will destroy them.
  const size_t pools = std::erase_if(_pooledObjects, [&](Pool& pool) { return Contains(pool.source.Name(), text); });
  engine::Log("--RemovePooledByName '{}' realObj: {}   poolObj: {}", text, copies.size(), pools);
}

// The pointer is for immediate use: adding or removing pools may invalidate it.
ObjectPool::Pool* ObjectPool::FindPool(const Template& source) {
  const auto pool = std::ranges::find(_pooledObjects, source, &Pool::source);
  return pool == _pooledObjects.end() ? nullptr : &*pool;
}

Node& ObjectPool::MakeInactiveCopy(const Template& source) {
  std::unique_ptr<Node> copy = source.Build();
  // The name contains the template's, so a text that matches the template also matches its copies.
  copy->SetName(source.Name() + "(Clone)");
  copy->SetActive(false);
  return engine::Slot<engine::SceneGraph>().Adopt(std::move(copy), &GetNode());
}

// Takes from the front while `Recycle` adds at the back, so the copy that has rested longest goes
// first. Entries whose node is gone are dropped on the way. An exhausted pool builds one more
// copy, which joins the pool only when it is recycled.
Node& ObjectPool::TakeCopy(Pool& pool) {
  while (!pool.copies.empty()) {
    Node* copy = pool.copies.front();
    pool.copies.pop_front();
    if (copy) return *copy;
  }
  return MakeInactiveCopy(pool.source);
}

}  // namespace framework
