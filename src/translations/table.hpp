#pragma once

#include <string_view>

#include "text/id_map.hpp"

namespace wayword {

// The plain phrases of a pack. A missing row reads as the empty text, and a flag is set if the
// table `contains` it.
using Table = IdMap<std::string_view>;

}  // namespace wayword
