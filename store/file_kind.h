#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace ruvello {

// What stands at a data file's name once links are followed. Only a regular file is read or
// replaced: opening a named pipe would wait for a writer for ever, and renaming a new file over
// a device would replace the device for the whole machine.
struct FileKind {
  std::filesystem::file_type type = std::filesystem::file_type::not_found;
  bool isLink = false;               // the name itself is a symbolic link
  std::filesystem::path linkTarget;  // where its links end, when it is one

  bool isRegular() const { return type == std::filesystem::file_type::regular; }
  bool isMissing() const { return type == std::filesystem::file_type::not_found; }
};

// Finds the file a link finally points to: a relative link is followed from the folder it stands
// in, as deep as the system follows links. `target` is `file` itself when it is no link.
std::error_code FollowLinks(const std::filesystem::path& file, std::filesystem::path& target);

// What `file` is, links followed; an error when that cannot be found out.
std::error_code KindOf(const std::filesystem::path& file, FileKind& kind);

// "a folder", "a named pipe (FIFO)", "a device", "a socket": what a name that is not a file is.
std::string KindText(std::filesystem::file_type type);

// What was wanted at a name: a file or a folder.
enum class Wanted { File, Folder };

// What `kind` is, in the player's words, said of `subject` (by default "it") by whom a `wanted`
// was wanted there: "it is a folder, not a file", "it is a link to /dev/null, which is a device,
// not a file", or "it is a link to /home/zoe/hi.dat, which does not exist".
std::string WhatItIs(const FileKind& kind, Wanted wanted, const std::string& subject = {});

}  // namespace ruvello
