#include "store/file_kind.h"

#include "store/file_error.h"

namespace ruvello {

std::error_code FollowLinks(const std::filesystem::path& file, std::filesystem::path& target) {
  constexpr int kMostLinks = 40;
  target = file;
  for (int followed = 0;; ++followed) {
    std::error_code failure;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, failure))) return {};
    if (followed == kMostLinks) {
      return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    }
    const std::filesystem::path next = std::filesystem::read_symlink(target, failure);
    if (failure) return failure;
    target = target.parent_path() / next;  // an absolute `next` replaces the whole path
  }
}

std::error_code KindOf(const std::filesystem::path& file, FileKind& kind) {
  kind = FileKind();
  std::error_code failure;
  const std::filesystem::file_status name = std::filesystem::symlink_status(file, failure);
  if (name.type() == std::filesystem::file_type::not_found) return {};  // no error: nothing there
  if (failure) return failure;
  kind.isLink = std::filesystem::is_symlink(name);
  if (kind.isLink) {
    failure = FollowLinks(file, kind.linkTarget);
    if (failure) return failure;
  }
  const std::filesystem::file_status status = std::filesystem::status(file, failure);
  kind.type = status.type();
  if (kind.type == std::filesystem::file_type::not_found) return {};
  return failure;
}

std::string KindText(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory:
      return "a folder";
    case std::filesystem::file_type::fifo:
      return "a named pipe (FIFO)";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
      return "a device";
    case std::filesystem::file_type::socket:
      return "a socket";
    case std::filesystem::file_type::regular:
      return "a file";
    default:
      return "something other than a file";
  }
}

std::string WhatItIs(const FileKind& kind, std::string_view wanted) {
  std::string what = kind.isMissing()
                         ? "does not exist"
                         : "is " + KindText(kind.type) + ", not a " + std::string(wanted);
  if (!kind.isLink) return what;
  return "is a link to " + PathText(kind.linkTarget.lexically_normal()) + ", which " + what;
}

}  // namespace ruvello
