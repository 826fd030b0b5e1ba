/*
 * Keeps a list of the enabled renderers that is tidied late. OnEnable adds to it, while disabled
 * and dead ones stay until AllEnabled next walks the list and drops them.
 */
#include "engine/render/renderer.h"

#include "engine/core/slot.h"

namespace engine {
namespace {

struct RendererList {
  std::vector<Ref<Renderer>> renderers;
  size_t pruneAt = 0;  ///< A run that never draws still has to let go of the dead.
};

}  // namespace

void Renderer::Describe(Fields& fields) {
  fields.Add("color", _color);
  fields.AddChannel("m_Color.r", _color.r);
  fields.AddChannel("m_Color.g", _color.g);
  fields.AddChannel("m_Color.b", _color.b);
  fields.AddChannel("m_Color.a", _color.a);
}

void Renderer::OnEnable() {
  // One that is disabled and enabled again between two walks is still listed, and must not be
  // added twice.
  if (std::exchange(_isListed, true)) return;
  RendererList& list = Slot<RendererList>();
  list.renderers.emplace_back(this);
  // With 10 left after a walk, the next one here comes at the 21st entry, so the cost stays small
  // per renderer added.
  if (list.renderers.size() > list.pruneAt) list.pruneAt = 2 * AllEnabled().size();
}

void Renderer::StartService() { StartSlot<RendererList>(); }

const std::vector<Ref<Renderer>>& Renderer::AllEnabled() {
  std::vector<Ref<Renderer>>& renderers = Slot<RendererList>().renderers;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    if (i + kPrefetchAhead < renderers.size()) {
      if (const Renderer* ahead = renderers[i + kPrefetchAhead]) Prefetch(ahead);
    }
    Renderer* renderer = renderers[i];
    // Clearing the flag of a dropped renderer lets OnEnable list it again.
    if (renderer) renderer->_isListed = renderer->IsActiveAndEnabled();
    if (renderer && renderer->_isListed) renderers[kept++] = renderers[i];
  }
  renderers.resize(kept);
  return renderers;
}

}  // namespace engine
