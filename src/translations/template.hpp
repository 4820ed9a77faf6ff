// A template or clause of a pack, with the placeholders that the engine fills found by the
// compiler. "{ORIENTATION}", which nothing fills, is plain text here and left to the pack's hook.
// Any other placeholder stops the build.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/id_map.hpp"
#include "text/lookup.hpp"

namespace wayword {

enum class Placeholder : std::uint8_t {
  // These have a "NEXT_" form for the second maneuver.
  turn_keep,
  lane,
  move,
  direction,
  street,
  route,
  signpost,
  intersection,
  exit,
  goal,
  highway,
  take_nth_exit,
  landmark,
  // These have none.
  second,
  interval,
  distance,
  side,
  from_side,
  merge,
  immediately,
  again,
};

inline constexpr std::string_view next_prefix = "NEXT_";

// Where a placeholder stands in its template.
struct Gap {
  std::uint16_t begin = 0;
  std::uint8_t size = 0;
  Placeholder placeholder{};
  bool next = false;
};

class Template {
 public:
  constexpr Template() = default;

  // The build has made sure that the braces are paired.
  constexpr explicit Template(std::string_view text) : text_(text) {
    std::size_t open = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (text[at] == '{') open = at;
      if (text[at] == '}') add_gap(open, text.substr(open + 1, at - open - 1));
    }
  }

  [[nodiscard]] std::string_view text() const { return text_; }
  [[nodiscard]] std::span<const Gap> gaps() const { return {gaps_.data(), gap_count_}; }

 private:
  static constexpr Entry<Placeholder> names[] = {
      {"TURN_KEEP", Placeholder::turn_keep}, {"LANE", Placeholder::lane},
      {"MOVE", Placeholder::move},           {"DIRECTION", Placeholder::direction},
      {"STREET", Placeholder::street},       {"ROUTE", Placeholder::route},
      {"SIGNPOST", Placeholder::signpost},   {"INTERSECTION", Placeholder::intersection},
      {"EXIT", Placeholder::exit},           {"GOAL", Placeholder::goal},
      {"HIGHWAY", Placeholder::highway},     {"TAKE_NTH_EXIT", Placeholder::take_nth_exit},
      {"LANDMARK", Placeholder::landmark},   {"SECOND", Placeholder::second},
      {"INTERVAL", Placeholder::interval},   {"DISTANCE", Placeholder::distance},
      {"SIDE", Placeholder::side},           {"FROM_SIDE", Placeholder::from_side},
      {"MERGE", Placeholder::merge},         {"IMMEDIATELY", Placeholder::immediately},
      {"AGAIN", Placeholder::again},
  };

  // Never defined: a row that gets here does not compile.
  [[noreturn]] static void unknown_placeholder();

  constexpr void add_gap(std::size_t begin, std::string_view name) {
    if (name == "ORIENTATION") return;
    const bool next = name.starts_with(next_prefix);
    const auto placeholder = look_up(names, name.substr(next ? next_prefix.size() : 0));
    if (!placeholder || (next && placeholder >= Placeholder::second)) unknown_placeholder();
    gaps_.at(gap_count_++) = {static_cast<std::uint16_t>(begin),
                              static_cast<std::uint8_t>(name.size() + 2), *placeholder, next};
  }

  std::string_view text_;
  std::array<Gap, 7> gaps_{};  // a row with more does not compile
  std::uint8_t gap_count_ = 0;
};

using Templates = IdMap<Template>;

}  // namespace wayword
