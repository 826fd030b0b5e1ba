/*
 * Connects the codec to files. Encode and Decode work on bytes in memory, WriteFile and ReadFile
 * add the path to format errors by rethrowing them as FileError, and the Try versions log failures
 * and return false.
 */
#include "framework/nrbf/nrbf.h"

#include <new>
#include <utility>

#include "engine/core/log.h"
#include "framework/nrbf/reader.h"
#include "framework/nrbf/writer.h"

namespace framework::nrbf {
namespace {

// Other exceptions pass through, so a FormatError has to be turned into a FileError before it gets
// here.
template <class Operation>
bool Attempt(const std::filesystem::path& path, Operation operation) {
  try {
    operation();
    return true;
  } catch (const engine::FileError& error) {
    engine::LogError("{}", error.what());
  } catch (const std::bad_alloc&) {
    engine::LogError("Not enough memory for {}", path.string());
  }
  return false;
}

}  // namespace

engine::Bytes detail::Encode(const Type& type, const void* root) {
  // One member list serves both directions, so it is not const; the writer changes nothing.
  return Writer().Write(type, const_cast<void*>(root));
}

void detail::Decode(std::span<const std::uint8_t> stream, const Type& type, void* root) {
  Reader(stream).Read(type, root);
}

void detail::WriteFile(const std::filesystem::path& path, const Type& type, const void* root, std::size_t largest,
                       engine::WriteFailure onFailure) {
  engine::Bytes stream;
  try {
    stream = Encode(type, root);
  } catch (const FormatError& error) {
    throw engine::FileError("write", path, error.what());
  }
  // Encoding and this check come before ReplaceFile, so a failure in either leaves the existing
  // file alone. A stream of exactly `largest` bytes is accepted.
  if (stream.size() > largest) throw engine::FileError("write", path, "File too large");
  engine::ReplaceFile(path, stream, engine::Syncing::InBackground, std::move(onFailure));
}

void detail::ReadFile(const std::filesystem::path& path, const Type& type, void* root, std::size_t largest) {
  try {
    // `root` is decoded into directly and nothing here restores it, so do not rely on its contents
    // after a failure.
    Decode(engine::ReadFile(path, largest), type, root);
  } catch (const FormatError& error) {
    throw engine::FileError("read", path, error.what());
  }
}

bool detail::TryWriteFile(const std::filesystem::path& path, const Type& type, const void* root, std::size_t largest,
                          engine::WriteFailure onFailure) {
  // `onFailure` is only passed on to ReplaceFile; a failure to encode is logged without calling
  // it.
  return Attempt(path, [&] { WriteFile(path, type, root, largest, std::move(onFailure)); });
}

bool detail::TryReadFile(const std::filesystem::path& path, const Type& type, void* root, std::size_t largest) {
  return Attempt(path, [&] { ReadFile(path, type, root, largest); });
}

std::string RootClassName(std::span<const std::uint8_t> stream) { return Reader(stream).RootClassName(); }

}  // namespace framework::nrbf
