#include "framework/utilities/transform_extend.h"

#include "engine/animation/tween.h"
#include "framework/utilities/object_pool.h"

namespace framework::TransformExtend {
namespace {

float WithinOneTurn(float degrees) { return glm::mod(degrees, 360.f); }

}  // namespace

void DOLocalScaleX(Node& node, float to, float seconds, std::function<void()> done, engine::Ease ease) {
  const auto set = [&node](float x) { SetScaleX(node, x); };
  engine::TweenValue(&node, GetScaleX(node), to, seconds, set).Eased(ease).OnComplete(std::move(done));
}

void DOLocalScaleY(Node& node, float to, float seconds, std::function<void()> done, engine::Ease ease) {
  const auto set = [&node](float y) { SetScaleY(node, y); };
  engine::TweenValue(&node, GetScaleY(node), to, seconds, set).Eased(ease).OnComplete(std::move(done));
}

void DOLocalScale(Node& node, float to, float seconds, std::function<void()> done, engine::Ease ease) {
  engine::TweenScale(node, to, seconds).Eased(ease).OnComplete(std::move(done));
}

float GetRotation2D(const Node& node) { return WithinOneTurn(node.Angle()); }

float GetLocalRotation2D(const Node& node) { return WithinOneTurn(node.LocalAngle()); }

glm::vec3 GetLocalRotation(const Node& node) {
  const float degrees = GetLocalRotation2D(node);
  return {0, 0, degrees > 180 ? degrees - 360 : degrees};
}

void SetLayer(Node& node, const std::string& layer) {
  node.Visit([&layer](Node& each) { each.SetLayer(layer); });
}

void ClearChild(Node& node) {
  const std::vector<Node*> children = GetChilds(node);
  for (auto child = children.rbegin(); child != children.rend(); ++child) ObjectPool::Recycle(**child);
}

}  // namespace framework::TransformExtend
