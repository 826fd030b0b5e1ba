#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Owns all nodes of a run and takes their components through their lives. Game code uses `Node` and `Scenes`.
class SceneGraph {
 public:
  struct Root {
    std::unique_ptr<Node> node;
    bool isKept = false;  ///< Across scene loads.
  };

  /// Puts a tree below `parent`, or at the top of the active scene, without waking it.
  Node& Insert(std::unique_ptr<Node> node, Node* parent);
  /// The same, and wakes it.
  Node& Adopt(std::unique_ptr<Node> node, Node* parent);
  /// Puts a tree below a node, which need not be in a scene.
  static Node& AddChild(Node& parent, std::unique_ptr<Node> child);
  void Move(Node& node, Node* parent);
  /// Wakes, enables and disables what is at and below `node` to match the switches.
  static void RefreshActivity(Node& node);
  /// The same for several trees, all of which wake before any is enabled.
  static void RefreshActivity(const std::vector<Node*>& nodes);

  const std::vector<Root>& Roots() const { return _roots; }
  void Keep(Node& node);
  const std::string& ActiveScene() const { return _activeScene; }
  void SetActiveScene(std::string scene) { _activeScene = std::move(scene); }

  /// Has a component that was just enabled started and updated.
  void Enlist(Component& component);
  /// Has the lists that hold a component that just stopped cleared of it before they next run.
  void NoteStopped(const Component& component);
  /// Starts what is new, then calls every enabled component that takes part in `phase`.
  void Run(Phase phase);
  void RunStarts();
  /// Every component that is active and enabled.
  std::vector<Ref<Component>> RunningComponents() const;

  void DestroyLater(Node& node) { _doomedNodes.emplace_back(&node); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }
  /// Takes a retired component off its node; its memory lasts until the frame ends.
  void Remove(Component& component);
  void DestroyDoomed();
  /// Destroys every tree, or every tree that is not kept across loads.
  void Clear(bool keptToo);

 private:
  static void UpdateActiveFlags(Node& node, std::vector<Ref<Component>>& affected);
  std::unique_ptr<Node> Detach(Node& node);

  std::vector<Root> _roots;
  std::string _activeScene;
  std::vector<Ref<Component>> _starting;
  std::array<std::vector<Ref<Component>>, kPhaseCount> _phases;
  std::array<bool, kPhaseCount> _hasStopped{};  ///< Whether a component in the list may have stopped since its sweep.
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<std::unique_ptr<Component>> _removed;
};

}  // namespace engine
