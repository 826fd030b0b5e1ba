#pragma once

#include <deque>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace framework {

/// When the pools that a scene lists are filled.
enum class StartupPoolMode { Awake, Start, CallManually };

struct StartupPool {
  void Describe(engine::Fields& fields) {
    fields.Add("size", size);
    fields.Add("template", source);
  }

  int size = 0;
  engine::Template source;
};

/// Keeps copies of templates that are out of use, switched off below its own node, to hand them out again. There is
/// one in a scene, made when it is first needed.
class ObjectPool : public engine::Component {
 public:
  using Nodes = std::vector<engine::Node*>;

  static ObjectPool& Instance();

  static void CreateStartupPools();
  /// Does nothing for a template that has a pool.
  static void CreatePool(const engine::Template& source, int initialSize = 0);

  /// A copy from the template's pool, or a new one. The placement is relative to `parent`.
  static engine::Node& Spawn(const engine::Template& source, engine::Node* parent = nullptr, glm::vec3 position = {},
                             float degrees = 0);
  /// Takes back what a pool handed out, and destroys anything else.
  static void Recycle(engine::Node& node);
  static void RecycleAll(const engine::Template& source);
  static void RecycleAll();

  static bool IsSpawned(const engine::Node& node);
  static int CountPooled(const engine::Template& source) { return int(GetPooled(source).size()); }
  static int CountSpawned(const engine::Template& source) { return int(GetSpawned(source).size()); }
  static int CountAllPooled();
  /// These give `list` with the copies in place of its content or, with `append`, after it.
  static Nodes GetPooled(const engine::Template& source, Nodes list = {}, bool append = false);
  static Nodes GetSpawned(const engine::Template& source, Nodes list = {}, bool append = false);

  /// The waiting copies whose names contain `text`.
  static Nodes GetPooledByName(std::string_view text);
  /// A moment later, destroys those copies and forgets the templates whose names contain `text`.
  static void RemovePooledByName(std::string text);

  void Describe(engine::Fields& fields) override {
    fields.Add("startupPoolMode", _startupPoolMode);
    fields.Add("startupPools", _startupPools);
  }
  void Awake() override;
  void Start() override;

 private:
  struct Pool {
    engine::Template source;
    std::deque<engine::Ref<engine::Node>> copies;
  };
  struct Spawned {
    engine::Ref<engine::Node> node;
    engine::Template source;
  };

  Pool* FindPool(const engine::Template& source);
  engine::Node& MakeInactiveCopy(const engine::Template& source);
  engine::Node& TakeCopy(Pool& pool);
  engine::Routine RemoveLater(std::string text);

  StartupPoolMode _startupPoolMode = StartupPoolMode::Awake;
  std::vector<StartupPool> _startupPools;
  bool _startupPoolsCreated = false;
  std::vector<Pool> _pooledObjects;
  std::vector<Spawned> _spawnedObjects;
};

/// The pool's calls for those who deal in components.
namespace ObjectPoolExtensions {

template <class T, class... Placement>
T& Spawn(const engine::Template& source, Placement... placement) {
  return ObjectPool::Spawn(source, placement...).template RequireComponent<T>();
}

inline void Recycle(engine::Component& component) { ObjectPool::Recycle(component.GetNode()); }

}  // namespace ObjectPoolExtensions
}  // namespace framework
