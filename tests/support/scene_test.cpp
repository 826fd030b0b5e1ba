/*
 * Supplies the options, assets and trees for tests; assets and trees go to the current run, so one
 * must have started.
 */
#include "support/scene_test.h"

#include "engine/assets/resources.h"
#include "engine/assets/template_expansion.h"
#include "engine/assets/tree_builder.h"
#include "engine/scene/scene_graph.h"

namespace test {

engine::RunOptions TestOptions() {
  return {.applicationId = "test",
          .simulatedStart = engine::DateTime::From({2026, 6, 1, 12}),
          .echo = engine::LogEcho::Nothing};
}

void AddTestAssets() { engine::Resources::AddRoot(engine::Resources::SharePath("tests/assets")); }

engine::Node& Spawn(std::string_view json, engine::Node* parent) {
  // The text is parsed, expanded and built before the scene graph takes the tree in under
  // `parent`.
  return engine::Slot<engine::SceneGraph>().Adopt(engine::BuildTree(engine::ExpandNode(engine::Value::Parse(json))),
                                                  parent);
}

}  // namespace test
