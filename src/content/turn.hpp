// What a turn means to the driver.

#pragma once

#include <cstdint>

#include "config/attributes.hpp"

namespace wayword {

enum class Bearing : std::uint8_t { none, left, right, middle, straight };

// The strength of a turn is dropped: keep_left and heavy_left both give left, which is the side
// lanes are counted from.
constexpr Bearing get_bearing(Turn turn) {
  switch (turn) {
    case Turn::keep_left:
    case Turn::light_left:
    case Turn::quite_left:
    case Turn::heavy_left: return Bearing::left;
    case Turn::keep_right:
    case Turn::light_right:
    case Turn::quite_right:
    case Turn::heavy_right: return Bearing::right;
    case Turn::keep_middle: return Bearing::middle;
    case Turn::no_turn: return Bearing::straight;
    // Neither has a side, and none makes select_turn_action leave the content alone.
    case Turn::turn_back:
    case Turn::undefined: break;
  }
  return Bearing::none;
}

}  // namespace wayword
