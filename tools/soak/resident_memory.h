#pragma once

#include <cstdint>
#include <optional>

namespace ruvello::soak {

// Bytes of this process's memory resident in RAM now, or nothing where it cannot be told.
std::optional<std::uint64_t> ResidentBytes();

}  // namespace ruvello::soak
