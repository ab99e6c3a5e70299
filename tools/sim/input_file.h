#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ruvello::sim {

// The whole of a file that ruvello-sim reads (a dice file, a position file), at most `limit`
// bytes. A folder, device, pipe or socket is refused without being read or waited on, so that
// no name given on the command line can make the tool hang or grow without end.
// On a problem returns nothing and sets `problem` to one line that names the file as
// "`what` `path`": "dice file /dev/zero is a device, not a file".
std::optional<std::string> ReadInputFile(const std::string& what, const std::string& path,
                                         std::size_t limit, std::string& problem);

}  // namespace ruvello::sim
