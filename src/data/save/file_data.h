#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "framework/nrbf/nrbf.h"

namespace data {

/// Keeps records as "<fileName>.gd" in the data folder. Every failure is logged, and none is thrown.
/// A run without a home folder stores nothing.
class FileData {
 public:
  using ErrorCallback = std::function<void(const std::exception&)>;

  /// A failure leaves the earlier file whole.
  template <class T>
  static void Save(std::string_view fileName, const T& data, const ErrorCallback& onError = {}) {
    Write(
        fileName, [&](const Path& path) { framework::nrbf::WriteFile(path, data); }, onError);
  }

  /// Nothing if the file is missing or is no `T`. An unreadable file is set aside, out of the next save's way.
  template <class T>
  static std::optional<T> Load(std::string_view fileName) {
    std::optional<T> data;
    Read(fileName, [&](const Path& path) { return (data = framework::nrbf::TryReadFile<T>(path)).has_value(); });
    return data;
  }

  static void Delete(std::string_view fileName);

  static std::filesystem::path PathOf(std::string_view fileName);

 private:
  using Path = std::filesystem::path;

  static void Write(std::string_view fileName, const std::function<void(const Path&)>& write,
                    const ErrorCallback& onError);
  static void Read(std::string_view fileName, const std::function<bool(const Path&)>& read);
};

}  // namespace data
