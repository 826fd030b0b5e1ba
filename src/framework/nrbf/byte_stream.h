/*
 * Reads and writes raw little-endian values at a moving position. Input checks each read against
 * the bytes left and owns none of them; Output gathers bytes in a buffer until Finish hands it
 * over, after which the Output must not be used again.
 */
#pragma once

#include <bit>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "framework/nrbf/format.h"

namespace framework::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

/// A position in untrusted bytes. Whatever would run past their end throws FormatError.
class Input {
 public:
  explicit Input(std::span<const std::uint8_t> bytes) : _next(bytes.data()), _end(bytes.data() + bytes.size()) {}

  std::size_t Left() const { return static_cast<std::size_t>(_end - _next); }

  const std::uint8_t* Take(std::size_t size) {
    // Comparing with what is left, rather than moving the pointer first, keeps a huge size from
    // overflowing it.
    if (size > Left()) throw FormatError("the stream is cut short");
    _next += size;
    return _next - size;
  }

  template <class T>
  T Get() {
    T value;
    // Values lie unaligned in the stream, hence the copy instead of a cast.
    std::memcpy(&value, Take(sizeof value), sizeof value);
    return value;
  }

  std::size_t GetCount();
  std::string_view GetString();

 private:
  const std::uint8_t* _next;
  const std::uint8_t* _end;
};

class Output {
 public:
  void PutBytes(const void* bytes, std::size_t size) {
    // `_size` never exceeds the buffer's size, so the subtraction cannot wrap.
    if (size > _buffer.size() - _size) Grow(size);
    std::memcpy(_buffer.data() + _size, bytes, size);
    _size += size;
  }

  template <class... Values>
  void Put(Values... values) {
    (PutBytes(&values, sizeof values), ...);
  }

  void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }
  void PutString(std::string_view text);

  std::vector<std::uint8_t> Finish();

 private:
  void Grow(std::size_t extra);

  std::vector<std::uint8_t> _buffer;  ///< Kept longer than `_size`, so that a small write is a compare and a store.
  std::size_t _size = 0;
};

}  // namespace framework::nrbf
