#include "engine/audio/sound_header.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using Bytes = std::span<const unsigned char>;

/// Enough for the headers and the last page of most files; more is read only if need be.
constexpr size_t kFirstRead = 8192;

uint64_t LittleEndian(Bytes bytes) {
  uint64_t value = 0;
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

uint64_t BigEndian(Bytes bytes) {
  uint64_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

bool StartsWith(Bytes bytes, std::string_view magic) {
  return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

/// Up to `count` bytes from `offset`; fewer at the end of the file.
std::vector<unsigned char> ReadAt(std::ifstream& stream, uint64_t offset, size_t count) {
  std::vector<unsigned char> bytes(count);
  stream.clear();
  stream.seekg(std::streamoff(offset));
  stream.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count));
  bytes.resize(size_t(std::max<std::streamsize>(stream.gcount(), 0)));
  return bytes;
}

std::optional<SoundFormat> Checked(SoundFormat format) {
  const bool sound = format.channels >= 1 && format.channels <= 2 && format.sampleRate > 0 && format.frames > 0;
  return sound ? std::optional(format) : std::nullopt;
}

/// The checksum of Ogg pages: CRC-32 with the polynomial 0x04c11db7, not reflected, starting from 0.
constexpr std::array<uint32_t, 256> kOggCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t byte = 0; byte < 256; ++byte) {
    uint32_t crc = byte << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
    table[byte] = crc;
  }
  return table;
}();

/// One page of an Ogg stream: a header of 27 bytes and a table of segment sizes, then the segments.
struct OggPage {
  static constexpr size_t kFixedSize = 27;
  static constexpr unsigned char kFirst = 0x02, kLast = 0x04;
  static constexpr size_t kLargest = kFixedSize + 255 + 255 * 255;

  /// Nothing unless `bytes` begin with a whole page header.
  static std::optional<OggPage> At(Bytes bytes) {
    if (bytes.size() < kFixedSize || !StartsWith(bytes, "OggS") || bytes[4] != 0) return std::nullopt;
    const size_t segments = bytes[26];
    if (bytes.size() < kFixedSize + segments) return std::nullopt;
    OggPage page{.flags = bytes[5],
                 .granule = int64_t(LittleEndian(bytes.subspan(6, 8))),
                 .serial = uint32_t(LittleEndian(bytes.subspan(14, 4))),
                 .sizes = bytes.subspan(kFixedSize, segments)};
    return page;
  }

  /// `bytes` begin with this page, whole and as it was written: its checksum is taken with its own field as zeros.
  bool IsIntact(Bytes bytes) const {
    constexpr size_t kChecksumAt = 22;
    const size_t size = Size();
    if (bytes.size() < size) return false;
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
      const unsigned char byte = i >= kChecksumAt && i < kChecksumAt + 4 ? 0 : bytes[i];
      crc = crc << 8 ^ kOggCrcTable[(crc >> 24 ^ byte) & 0xff];
    }
    return crc == uint32_t(LittleEndian(bytes.subspan(kChecksumAt, 4)));
  }

  size_t HeaderSize() const { return kFixedSize + sizes.size(); }
  size_t Size() const {
    size_t size = HeaderSize();
    for (const unsigned char segment : sizes) size += segment;
    return size;
  }

  unsigned char flags;
  int64_t granule;
  uint32_t serial;
  Bytes sizes;
};

/// The last page of the stream `serial`, which has to end the file. The checksum rules out a stretch of sound that
/// happens to look like the start of a page.
std::optional<OggPage> LastOggPage(Bytes tail, uint32_t serial) {
  for (size_t at = tail.size() - std::min(tail.size(), OggPage::kFixedSize);; --at) {
    const Bytes rest = tail.subspan(at);
    if (const auto page = OggPage::At(rest); page && at + page->Size() == tail.size() && page->IsIntact(rest)) {
      return page->serial == serial ? page : std::nullopt;
    }
    if (at == 0) return std::nullopt;
  }
}

/// A Vorbis stream's three header packets open it: identification (alone on the first page), comment and setup. Its
/// length is the granule position, in frames, of the page that ends it; the encoder starts counting at 0.
std::optional<SoundFormat> OggVorbis(std::ifstream& stream, uint64_t fileSize) {
  constexpr size_t kIdentificationSize = 30;
  const std::vector<unsigned char> head = ReadAt(stream, 0, kFirstRead);
  const auto first = OggPage::At(head);
  if (!first || first->flags != OggPage::kFirst || first->sizes.size() != 1 || first->sizes[0] != kIdentificationSize ||
      !first->IsIntact(head)) {
    return std::nullopt;
  }
  const Bytes identification = Bytes(head).subspan(first->HeaderSize(), kIdentificationSize);
  if (!StartsWith(identification, "\x01vorbis") || LittleEndian(identification.subspan(7, 4)) != 0 ||
      (identification[29] & 1) == 0) {
    return std::nullopt;
  }

  // The comment packet begins the second page; the setup packet follows it there unless the comment fills the page.
  const Bytes rest = Bytes(head).subspan(first->Size());
  const auto second = OggPage::At(rest);
  if (!second || second->serial != first->serial || !StartsWith(rest.subspan(second->HeaderSize()), "\x03vorbis")) {
    return std::nullopt;
  }
  size_t comment = 0, segment = 0;
  for (; segment < second->sizes.size(); ++segment) {
    comment += second->sizes[segment];
    if (second->sizes[segment] < 255) break;
  }
  if (segment + 1 < second->sizes.size()) {
    const size_t setup = second->HeaderSize() + comment;
    if (setup > rest.size() || !StartsWith(rest.subspan(setup), "\x05vorbis")) return std::nullopt;
  }

  std::optional<OggPage> last;
  std::vector<unsigned char> tail;
  for (const size_t reach : {kFirstRead, OggPage::kLargest}) {
    const uint64_t tailStart = fileSize - std::min<uint64_t>(fileSize, reach);
    tail = ReadAt(stream, tailStart, size_t(fileSize - tailStart));
    if (tail.size() != fileSize - tailStart) return std::nullopt;
    last = LastOggPage(tail, first->serial);
    if (last || tailStart == 0) break;
  }
  if (!last || (last->flags & OggPage::kLast) == 0 || last->granule <= 0) return std::nullopt;
  return Checked({.channels = identification[11],
                  .sampleRate = int(LittleEndian(identification.subspan(12, 4))),
                  .frames = last->granule});
}

/// A FLAC stream begins with its stream information block, which holds the length unless the encoder did not know it.
std::optional<SoundFormat> Flac(std::ifstream& stream) {
  constexpr size_t kBlockHeaderSize = 4, kStreamInfoSize = 34;
  const std::vector<unsigned char> head = ReadAt(stream, 0, 4 + kBlockHeaderSize + kStreamInfoSize);
  if (head.size() != 4 + kBlockHeaderSize + kStreamInfoSize || !StartsWith(head, "fLaC") || (head[4] & 0x7f) != 0 ||
      BigEndian(Bytes(head).subspan(5, 3)) != kStreamInfoSize) {
    return std::nullopt;
  }
  // From its 10th byte: 20 bits of sample rate, 3 of channels less one, 5 of bits per sample less one, 36 of frames.
  const uint64_t packed = BigEndian(Bytes(head).subspan(8 + 10, 8));
  return Checked({.channels = int(packed >> 41 & 0x7) + 1,
                  .sampleRate = int(packed >> 44),
                  .frames = int64_t(packed & 0xfffffffff)});
}

}  // namespace

std::optional<SoundFormat> ReadSoundHeader(const std::string& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) return std::nullopt;
  const auto size = uint64_t(std::max<std::streamoff>(stream.tellg(), 0));
  std::array<char, 4> magic{};
  stream.seekg(0);
  if (!stream.read(magic.data(), magic.size())) return std::nullopt;
  const std::string_view kind(magic.data(), magic.size());
  if (kind == "OggS") return OggVorbis(stream, size);
  if (kind == "fLaC") return Flac(stream);
  return std::nullopt;
}

}  // namespace engine
