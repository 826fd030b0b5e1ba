#pragma once

#include <filesystem>

namespace pilot {

/// Reads any of the game's MS-NRBF files into its records and writes them to `output`. The kind of file is told by its
/// content, not by its name. A refusal is logged and writes nothing.
bool Resave(const std::filesystem::path& input, const std::filesystem::path& output);

}  // namespace pilot
