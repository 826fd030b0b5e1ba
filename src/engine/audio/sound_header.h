#pragma once

#include <optional>
#include <string>

#include "engine/audio/device/sound_reader.h"

namespace engine {

/// The format of an Ogg Vorbis or FLAC file as its headers give it, without setting up a decoder: for Vorbis that
/// would unpack every codebook, which costs far more than the answer. Nothing unless the headers make it plain that
/// the file holds some mono or stereo sound; a `SoundReader` then has to decide, and says what is wrong.
std::optional<SoundFormat> ReadSoundHeader(const std::string& file);

}  // namespace engine
