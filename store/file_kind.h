#pragma once

#include <filesystem>
#include <string>
#include <string_view>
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

// What `kind` is, in words for the player who wanted a `wanted` ("file" or "folder") there:
// "is a folder, not a file", "is a link to /dev/null, which is a device, not a file", or "is a
// link to /home/zoe/hi.dat, which does not exist".
std::string WhatItIs(const FileKind& kind, std::string_view wanted);

}  // namespace ruvello
