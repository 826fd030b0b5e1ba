/*
 * Writes channels to a sound file through libsndfile. A FLAC file is finished after one pass; for
 * any other extension an Ogg Vorbis file is written, closed and then patched in place, page by
 * page, so that its bytes do not depend on the time of the run.
 */
#include "sounds/encoder.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <sndfile.hh>
#include <stdexcept>

namespace sounds {
namespace {

constexpr double kVorbisQuality = 0.45;  ///< From 0 to 1; the loops are lossless whatever this is.

// There must be at least one channel. The first sets the length, and the others must be no
// shorter, as each frame takes one sample from every channel.
void WriteSamples(const std::filesystem::path& file, int format, const std::vector<Signal>& channels) {
  SndfileHandle out(file.string(), SFM_WRITE, format, int(channels.size()), kSampleRate);
  double quality = kVorbisQuality;
  out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  std::vector<float> frame(channels.size());
  for (size_t i = 0; i < channels.front().size(); ++i) {
    std::ranges::transform(channels, frame.begin(), [i](const Signal& channel) { return channel[i]; });
    if (out.writef(frame.data(), 1) != 1) throw std::runtime_error(file.string() + ": " + out.strError());
  }
}

/// libsndfile draws an Ogg stream's serial number from the clock, which would make every run change every file.
void ClearSerialNumber(const std::filesystem::path& file) {
  constexpr int kSerialAt = 14, kSerialSize = 4, kSegmentCountAt = 26;
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(stream), {});
  for (unsigned char* at = bytes.data(); at < bytes.data() + bytes.size();) {
    // The header ends with one size byte for each segment, and the body follows: sizes of 255, 255
    // and 10 make a header of 30 bytes and a body of 520.
    unsigned char* segmentSizes = at + kSegmentCountAt + 1;
    unsigned char* body = segmentSizes + at[kSegmentCountAt];
    ogg_page page{at, body - at, body, std::accumulate(segmentSizes, body, 0L)};
    std::fill_n(at + kSerialAt, kSerialSize, 0);
    // The checksum covers the serial number, so it has to be renewed after that is cleared.
    ogg_page_checksum_set(&page);
    at = body + page.body_len;
  }
  // The length is unchanged, so overwriting is enough. Flushing lets the check below see a failed
  // write.
  stream.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush();
  if (!stream) throw std::runtime_error(file.string() + ": cannot be rewritten");
}

}  // namespace

void Encode(const std::filesystem::path& file, const std::vector<Signal>& channels) {
  if (file.extension() == ".flac") {
    WriteSamples(file, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, channels);
  } else {
    WriteSamples(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, channels);
    ClearSerialNumber(file);
  }
}

}  // namespace sounds
