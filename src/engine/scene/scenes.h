#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace engine {

/// Whether a new scene replaces the loaded ones or joins them.
enum class LoadSceneMode { Single, Additive };

/// A scene on its way in.
class SceneLoad {
 public:
  static constexpr float kHeldProgress = 0.9f;

  /// From 0 to 1; it stops at `kHeldProgress` while activation is not allowed.
  float Progress() const { return _progress; }
  bool IsDone() const { return _progress >= 1; }
  void SetAllowActivation(bool allow) { _allowActivation = allow; }

 private:
  friend class Scenes;

  std::string _name;
  LoadSceneMode _mode = LoadSceneMode::Single;
  float _progress = 0;
  bool _allowActivation = true;
};

/// The scenes of the game: each is the template "Scenes/" + name, whose children become top nodes. The asset
/// "Settings/Scenes" lists them by build index.
class Scenes {
 public:
  /// The scene replaces the loaded ones at the end of the frame. An unknown one is logged as an error.
  static void Load(std::string_view name);
  static void Load(int buildIndex) { Load(NameAt(buildIndex)); }
  /// Reads the scene at the end of this frame and activates it at the end of a later one. Null for an unknown scene.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Empty if there is no such build index.
  static std::string NameAt(int buildIndex);

  /// The scene loaded last in place of the others, unless another has been made active since.
  static const std::string& ActiveName();
  static void SetActive(std::string name);
  /// Raised with the scene's name once its components have woken.
  static Event<const std::string&>& Loaded();

  /// Makes `node` a top node that outlives scene loads.
  static void KeepAcrossLoads(Node& node);

  static std::vector<Node*> Roots();
  /// The first active node of that name.
  static Node* FindNode(std::string_view name);
  template <class T>
  static T* FindComponent(Search search = Search::Active) {
    for (Node* root : Roots()) {
      if (T* component = root->GetComponentInChildren<T>(search)) return component;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindComponents(Search search = Search::Active) {
    std::vector<T*> all;
    for (Node* root : Roots()) {
      for (T* component : root->GetComponentsInChildren<T>(search)) all.push_back(component);
    }
    return all;
  }

  /// The runtime's end of the frame: takes every requested load one step further.
  static void AdvanceLoads();
  /// The scene graph, with no scene loaded.
  static void StartService();

 private:
  static void Advance(SceneLoad& load);
};

}  // namespace engine
