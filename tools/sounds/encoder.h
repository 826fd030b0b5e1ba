#pragma once

#include <filesystem>
#include <vector>

#include "sounds/dsp/signal.h"

namespace sounds {

/// Writes FLAC or Ogg Vorbis, as the extension says; the same samples give the same bytes. Throws on failure.
void Encode(const std::filesystem::path& file, const std::vector<Signal>& channels);

}  // namespace sounds
