#include "gameplay/components.h"

#include "gameplay/audio/engine_audio.h"
#include "gameplay/audio/hit_audio.h"
#include "gameplay/audio/music_manager.h"

namespace gameplay {

void RegisterComponents(engine::ComponentTypes& types) {
  types.Add<EngineAudio, HitAudio, MusicManager, RandomAudio, TimeScaleDependedAudio>();
}

}  // namespace gameplay
