#include "services/analytics/config_json.h"

#include "data/save/game_config.h"
#include "framework/nrbf/members.h"

namespace services {
namespace {

namespace nrbf = framework::nrbf;

engine::Value ToJson(const nrbf::Type& type, void* object) {
  if (&type == &nrbf::kTypeOf<bool>) return *static_cast<bool*>(object);
  if (&type == &nrbf::kTypeOf<int>) return *static_cast<int*>(object);
  if (&type == &nrbf::kTypeOf<float>) return *static_cast<float*>(object);
  if (&type == &nrbf::kTypeOf<std::string>) return *static_cast<std::string*>(object);
  if (type.kind != nrbf::Kind::Record) return {};

  engine::Value record;
  nrbf::ForEachMember(type, object, [&](std::string_view name, const nrbf::Type& memberType, void* member) {
    (type.isEnum ? record : record[name]) = ToJson(memberType, member);
  });
  return record;
}

}  // namespace

engine::Value ToJson(data::GameConfig& config) { return ToJson(nrbf::kTypeOf<data::GameConfig>, &config); }

}  // namespace services
