/*
 * Declares plain records for missions and for the rewards they pay.
 */
#pragma once

#include <string>
#include <vector>

#include "data/items/currency_type.h"
#include "engine/render/sprite.h"

namespace engine {
class Fields;
}

namespace data {

struct RewardData {
  std::string Id() const;

  std::string name;
  bool isClaimed = false;
};

struct Reward : RewardData {
  // The constructor below would otherwise suppress this one, which the rewardBase of
  // AchievementData needs.
  Reward() = default;
  // Not explicit, so a braced pair makes a reward, as in Mission's default list; the other fields
  // keep their initial values.
  Reward(CurrencyType currency, float amount) : type(currency), value(amount) {}

  void Describe(engine::Fields& fields);

  engine::Sprite picture;
  CurrencyType type = CurrencyType::Soft;
  float value = 1000;
};

struct Mission {
  void Describe(engine::Fields& fields);

  std::string name;
  std::string id;
  engine::Sprite picture;
  int index = 0;
  int target = 1;
  std::vector<Reward> rewards = {{CurrencyType::Soft, 1000}, {CurrencyType::Level, 100}};
};

}  // namespace data
