/*
 * Holds the live settings: the shipped asset, then the player's file, then overrides, each merged
 * over the last. Every patch goes through Lay, which compares it with the asset first.
 */
#include "sandbox/ground/settings.h"

#include "engine/assets/data_asset.h"
#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/storage/files.h"
#include "sandbox/ground/files.h"

namespace sandbox {
namespace {

using engine::Value;

const Value& Shipped() { return engine::LoadValue("Settings/Sandbox"); }

std::string_view KindOf(const Value& value) {
  if (value.IsBool()) return "true or false";
  if (value.IsNumber()) return "a number";
  if (value.IsString()) return "a text";
  if (value.IsArray()) return "a list";
  return value.IsObject() ? "an object" : "null";
}

void RequireSameKinds(const Value& given, const Value& shipped, std::string_view name) {
  if (KindOf(given) != KindOf(shipped)) throw std::runtime_error(fmt::format("{} must be {}", name, KindOf(shipped)));
  if (!given.IsObject()) return;
  for (const auto& [key, member] : given.AsObject()) {
    // Goes down through nested objects, while keys unknown to the asset pass unchecked and list
    // elements are not compared. With a shipped latency of 0.5, a patch of "fast" fails with
    // "latency" must be a number.
    if (const Value* model = shipped.Find(key)) RequireSameKinds(member, *model, fmt::format("\"{}\"", key));
  }
}

struct LiveSettings {
  LiveSettings() {
    const auto file = SandboxFile("settings.json");
    if (!file || !engine::FileExists(*file)) return;
    try {
      Lay(ReadJson(*file));
    } catch (const std::exception& error) {
      engine::LogError("Ignoring {} and using the defaults: {}", file->string(), error.what());
    }
  }

  void Lay(const Value& patch) {
    // Checking everything before merging is what leaves the values untouched when a patch is
    // refused.
    RequireSameKinds(patch, Shipped(), "the whole");
    values.Merge(patch);
  }

  // Initialised before the constructor's body runs, so the file is laid over complete defaults.
  Value values = Shipped();
};

}  // namespace

const Value& Settings() { return engine::Slot<LiveSettings>().values; }

void StartSettings() { engine::StartSlot<LiveSettings>(); }

void OverrideSettings(const Value& patch) { engine::Slot<LiveSettings>().Lay(patch); }

}  // namespace sandbox
