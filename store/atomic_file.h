#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "store/file_error.h"

namespace ruvello {

// Replaces `file` with `contents` so that, whatever happens meanwhile (a crash, a full disk),
// the file afterwards is either the previous one or the new one, complete: the contents go to a
// temporary file in the same folder, are flushed to the disk, and the temporary file is then
// renamed over the old one. On failure the temporary file is removed and the error says why.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& file,
                                             std::string_view contents);

}  // namespace ruvello
