#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/file_error.h"

namespace ruvello {

// Replaces `file` with `contents` so that, whatever happens meanwhile (a crash, a full disk),
// the file afterwards is either the previous one or the new one, complete: the contents go to a
// temporary file in the same folder, are flushed to the disk, and the temporary file is then
// renamed over the old one. On failure the temporary file is removed and the error says why.
//
// The player's file stays what it was: when `file` is a symbolic link (or a chain of them) the
// file it finally points to is replaced, so the link stays a link; the new file keeps the old
// one's permissions (and owner and group, where this process may set them); and a file this user
// may not write is left alone and reported as NotWritable ("Permission denied").
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& file,
                                             std::string_view contents);

// Checks ahead of a save, without creating or changing anything, that WriteFileAtomically could
// replace `file`: for the start-up, so that the player hears of a protected hi.dat or cfg.dat
// before playing a game whose scores could not be kept. Links are followed as a save follows
// them. The error is NotWritable, with the system's reason, when the file they end at exists and
// this user may not write it, or when its folder is missing, is no folder, or is not writable and
// searchable for this user; its Message() is the one the failed save would show. No error does
// not promise the save: the disk may fill up, or the files change, in between.
std::optional<FileError> CheckCanReplace(const std::filesystem::path& file);

// What a save by the process `processId` appends to the file's name for the temporary file it
// writes first, beside the file: ".1234.tmp", for "hi.dat.1234.tmp". A crash between writing and
// renaming leaves that file behind.
std::string TemporaryFileSuffix(unsigned long processId);

}  // namespace ruvello
