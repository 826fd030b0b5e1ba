#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <utility>

#include "engine/storage/files.h"
#include "framework/nrbf/members.h"

namespace framework::nrbf {

/// No file longer than this is read, or written: what is saved can always be loaded. A record that is the root of a
/// file may declare a smaller `kLargestFile` of its own.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;

namespace detail {

engine::Bytes Encode(const Type& type, const void* root);
void Decode(std::span<const std::uint8_t> stream, const Type& type, void* root);
void WriteFile(const std::filesystem::path& path, const Type& type, const void* root, std::size_t largest,
               engine::WriteFailure onFailure);
void ReadFile(const std::filesystem::path& path, const Type& type, void* root, std::size_t largest);
bool TryWriteFile(const std::filesystem::path& path, const Type& type, const void* root, std::size_t largest,
                  engine::WriteFailure onFailure);
bool TryReadFile(const std::filesystem::path& path, const Type& type, void* root, std::size_t largest);

template <class Record>
constexpr std::size_t LargestFileOf() {
  if constexpr (requires { Record::kLargestFile; }) {
    return Record::kLargestFile;
  } else {
    return kMaxFileSize;
  }
}

}  // namespace detail

template <class Record>
engine::Bytes Encode(const Record& root) {
  return detail::Encode(kTypeOf<Record>, &root);
}

/// Members are matched by position and type, whatever their names; bytes after the end record are ignored. Any input
/// is safe: time and memory are bounded by its length. Throws FormatError.
template <class Record>
Record Decode(std::span<const std::uint8_t> stream) {
  Record root;
  detail::Decode(stream, kTypeOf<Record>, &root);
  return root;
}

/// Throws engine::FileError, which leaves an earlier file whole. The file is synced and put in place in the
/// background, and what fails there goes to `onFailure`.
template <class Record>
void WriteFile(const std::filesystem::path& path, const Record& root, engine::WriteFailure onFailure = {}) {
  detail::WriteFile(path, kTypeOf<Record>, &root, detail::LargestFileOf<Record>(), std::move(onFailure));
}

/// Throws engine::FileError, whether the file is missing, unreadable or not a `Record`.
template <class Record>
Record ReadFile(const std::filesystem::path& path) {
  Record root;
  detail::ReadFile(path, kTypeOf<Record>, &root, detail::LargestFileOf<Record>());
  return root;
}

/// `WriteFile` that logs its failure.
template <class Record>
bool TryWriteFile(const std::filesystem::path& path, const Record& root, engine::WriteFailure onFailure = {}) {
  return detail::TryWriteFile(path, kTypeOf<Record>, &root, detail::LargestFileOf<Record>(), std::move(onFailure));
}

/// `ReadFile` that logs its failure.
template <class Record>
std::optional<Record> TryReadFile(const std::filesystem::path& path) {
  std::optional<Record> root(std::in_place);
  if (!detail::TryReadFile(path, kTypeOf<Record>, &*root, detail::LargestFileOf<Record>())) root.reset();
  return root;
}

/// The class of a stream's root object, which tells the kinds of file apart. Throws FormatError.
std::string RootClassName(std::span<const std::uint8_t> stream);

}  // namespace framework::nrbf
