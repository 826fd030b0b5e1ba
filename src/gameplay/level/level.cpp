/*
 * Collects a level's placeholders and spawners once, in Awake, and drives them as groups
 * afterwards. The position in each list is an identity: placeholders are told theirs, and spawn
 * ids are matched to spawners by it. Spawn records the ids that SpawnForReplay later takes.
 */
#include "gameplay/level/level.h"

#include "data/registry/app.h"
#include "gameplay/level/prop_placeholder.h"
#include "gameplay/level/spawner.h"

namespace gameplay {

void Level::Describe(engine::Fields& fields) {
  BaseShopElement::Describe(fields);
  fields.Add("cameraPropsPosition", _cameraPropsPosition);
  fields.Add("cameraPropsOrtho", _cameraPropsOrtho);
}

void Level::Awake() {
  // Must precede the search below, which compares Name(), the node's name. Without a match, index
  // keeps its value.
  GetNode().SetName(GetNode().BaseName());
  for (const data::CatalogueItem& listed : data::App::Levels()) {
    if (listed.name == Name()) index = listed.index;
  }
  for (PropPlaceholder* placeholder : GetNode().GetComponentsInChildren<PropPlaceholder>()) {
    placeholder->Init(*this, int(_propPlaceholders.size()));
    _propPlaceholders.emplace_back(placeholder);
  }
  for (Spawner* spawner : GetNode().GetComponentsInChildren<Spawner>()) _spawners.emplace_back(spawner);
}

void Level::SetPropPlaceholdersVisibility(bool isVisible) {
  for (PropPlaceholder* placeholder : _propPlaceholders) isVisible ? placeholder->Show() : placeholder->Hide();
}

void Level::Spawn() {
  _spawnIds.clear();
  for (Spawner* spawner : _spawners) _spawnIds.push_back(spawner->Spawn());
}

void Level::SpawnForReplay(const SpawnIdList& spawnIds) {
  _spawnIds = spawnIds;
  // The shorter list decides: with three spawners and two id lists, the third spawner is not
  // called.
  for (size_t i = 0; i < std::min(_spawners.size(), spawnIds.size()); ++i) _spawners[i]->SpawnForReplay(spawnIds[i]);
}

}  // namespace gameplay
