/*
 * Finds out what stands at a path and words it for the player. KindOf looks at the name itself
 * first, then lets FollowLinks find where a link ends, and last asks the system for the type of
 * what is there. WhatItIs turns the resulting FileKind into a sentence.
 */
#include "store/file_kind.h"

#include "game/text.h"
#include "store/file_error.h"

namespace ruvello {

std::error_code FollowLinks(const std::filesystem::path& file, std::filesystem::path& target) {
  constexpr int kMostLinks = 40;
  target = file;
  for (int followed = 0;; ++followed) {
    std::error_code failure;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, failure))) return {};
    // Ends a ring of links, which would otherwise be followed for ever: 40 links are followed, and
    // a 41st is an error.
    if (followed == kMostLinks) {
      return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    }
    const std::filesystem::path next = std::filesystem::read_symlink(target, failure);
    if (failure) return failure;
    // /data/hi.dat linking to ../old/hi.dat becomes /data/../old/hi.dat. The dots stay in, since
    // removing them as text could name another file where a folder is itself a link.
    target = target.parent_path() / next;  // an absolute `next` replaces the whole path
  }
}

// After an error the type may still be not_found, so check the returned error before isMissing().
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
  // Tested before the error is returned, because a library may set an error code for a missing
  // file as well; a broken link is a finding here, not a failure.
  if (kind.type == std::filesystem::file_type::not_found) return {};
  return failure;
}

std::string KindText(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory:
      return Translated("File", "a folder");
    case std::filesystem::file_type::fifo:
      return Translated("File", "a named pipe (FIFO)");
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
      return Translated("File", "a device");
    case std::filesystem::file_type::socket:
      return Translated("File", "a socket");
    case std::filesystem::file_type::regular:
      return Translated("File", "a file");
    // Also takes not_found, for which WhatItIs has sentences of its own that leave this text out.
    default:
      return Translated("File", "something other than a file");
  }
}

// Meant for a kind that is not the wanted one: a regular file where a file was wanted would read
// "it is a file, not a file".
std::string WhatItIs(const FileKind& kind, Wanted wanted, const std::string& subject) {
  // Each a whole sentence, so that a translation can put the words in its own order.
  const std::string it = subject.empty() ? Translated("File", "it") : subject;
  const std::string kindText = KindText(kind.type);
  const bool file = wanted == Wanted::File;
  if (!kind.isLink) {
    if (kind.isMissing()) return Filled(Translated("File", "%1 does not exist"), {it});
    return Filled(file ? Translated("File", "%1 is %2, not a file")
                       : Translated("File", "%1 is %2, not a folder"),
                  {it, kindText});
  }
  const std::string target = PathText(kind.linkTarget.lexically_normal());
  if (kind.isMissing()) {
    return Filled(Translated("File", "%1 is a link to %2, which does not exist"), {it, target});
  }
  return Filled(file ? Translated("File", "%1 is a link to %2, which is %3, not a file")
                     : Translated("File", "%1 is a link to %2, which is %3, not a folder"),
                {it, target, kindText});
}

}  // namespace ruvello
