#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/node.h"

/// Shorthands for one coordinate of a node's placement. Nodes lie in the plane: they turn about z alone and have no
/// depth to scale, so the x and y of Euler angles and the z of a scale read as neutral and are ignored when written.
namespace framework::TransformExtend {

using engine::Node;

inline float GetPosX(const Node& node) { return node.Position().x; }
inline float GetPosY(const Node& node) { return node.Position().y; }
inline float GetPosZ(const Node& node) { return node.Position().z; }
inline void SetPosition(Node& node, glm::vec3 position) { node.SetPosition(position); }
inline void SetPosition(Node& node, float x, float y, float z) { node.SetPosition(glm::vec3(x, y, z)); }
inline void SetX(Node& node, float x) { SetPosition(node, x, GetPosY(node), GetPosZ(node)); }
inline void SetY(Node& node, float y) { SetPosition(node, GetPosX(node), y, GetPosZ(node)); }
inline void SetZ(Node& node, float z) { SetPosition(node, GetPosX(node), GetPosY(node), z); }

inline float GetLocalPosX(const Node& node) { return node.LocalPosition().x; }
inline float GetLocalPosY(const Node& node) { return node.LocalPosition().y; }
inline float GetLocalPosZ(const Node& node) { return node.LocalPosition().z; }
inline void SetLocalPosition(Node& node, glm::vec3 position) { node.SetLocalPosition(position); }
inline void SetLocalPosition(Node& node, float x, float y, float z) { node.SetLocalPosition(glm::vec3(x, y, z)); }
inline void SetLocalX(Node& node, float x) { SetLocalPosition(node, x, GetLocalPosY(node), GetLocalPosZ(node)); }
inline void SetLocalY(Node& node, float y) { SetLocalPosition(node, GetLocalPosX(node), y, GetLocalPosZ(node)); }
inline void SetLocalZ(Node& node, float z) { SetLocalPosition(node, GetLocalPosX(node), GetLocalPosY(node), z); }
inline void AddLocalX(Node& node, float x) { SetLocalX(node, GetLocalPosX(node) + x); }
inline void AddLocalY(Node& node, float y) { SetLocalY(node, GetLocalPosY(node) + y); }
inline void AddLocalZ(Node& node, float z) { SetLocalZ(node, GetLocalPosZ(node) + z); }

inline float GetScaleX(const Node& node) { return node.LocalScale().x; }
inline float GetScaleY(const Node& node) { return node.LocalScale().y; }
inline float GetScaleZ(const Node&) { return 1; }
inline void SetScale(Node& node, float scale) { node.SetLocalScale(scale); }
inline void SetScale(Node& node, glm::vec3 scale) { node.SetLocalScale(glm::vec2(scale)); }
inline void SetScale(Node& node, float x, float y, float z) { SetScale(node, {x, y, z}); }
inline void SetScaleX(Node& node, float x) { SetScale(node, x, GetScaleY(node), GetScaleZ(node)); }
inline void SetScaleY(Node& node, float y) { SetScale(node, GetScaleX(node), y, GetScaleZ(node)); }
inline void SetScaleZ(Node& node, float z) { SetScale(node, GetScaleX(node), GetScaleY(node), z); }
inline void SetLocalScale(Node& node, float scale) { SetScale(node, scale); }
inline void SetLocalScale(Node& node, glm::vec3 scale) { SetScale(node, scale); }

void DOLocalScaleX(Node& node, float to, float seconds, std::function<void()> done, engine::Ease ease);
void DOLocalScaleY(Node& node, float to, float seconds, std::function<void()> done, engine::Ease ease);
void DOLocalScale(Node& node, float to, float seconds, std::function<void()> done, engine::Ease ease);

/// From 0 up to 360 degrees.
float GetRotation2D(const Node& node);
float GetLocalRotation2D(const Node& node);
inline glm::vec3 GetRotation(const Node& node) { return {0, 0, GetRotation2D(node)}; }
/// Its z is above -180 and at most 180 degrees.
glm::vec3 GetLocalRotation(const Node& node);
inline void SetRotation2D(Node& node, float degrees) { node.SetAngle(degrees); }
inline void SetLocalRotation2D(Node& node, float degrees) { node.SetLocalAngle(degrees); }
inline void SetRotation(Node& node, glm::vec3 angles) { SetRotation2D(node, angles.z); }
inline void SetLocalRotation(Node& node, glm::vec3 angles) { SetLocalRotation2D(node, angles.z); }

/// Of the node and of all below it.
void SetLayer(Node& node, const std::string& layer);
/// A copy of the list, which stays as it is while the tree changes.
inline std::vector<Node*> GetChilds(const Node& node) { return node.Children(); }
/// Hands the children to `ObjectPool::Recycle`, the last one first.
void ClearChild(Node& node);
inline void RecycleChild(Node& node) { ClearChild(node); }

}  // namespace framework::TransformExtend
