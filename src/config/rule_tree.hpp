// A decision as data. A tree is written as its branches, each the attribute values on the way from
// the root and the setting at the leaf:
//
//   {{Trigger::range, RoadClass::street}, 500},
//   {{Trigger::range, any<RoadClass>},    650},
//
// The first branch that the attributes satisfy decides. `any` takes every value of an attribute but
// not its absence, and the empty path takes everything. A tree without branches is missing.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include "config/attributes.hpp"

namespace wayword {

template <class Attribute>
struct Any {};

template <class Attribute>
inline constexpr Any<Attribute> any;

// Values of some attributes, in any order: a path of a tree, or the question put to it. Each
// attribute has four bits for its value and one that says it is there, so that testing a branch is
// one comparison.
class AttributeTable {
 public:
  template <class... Values>
  constexpr AttributeTable(Values... values) {
    (add(values), ...);
  }

  [[nodiscard]] constexpr bool satisfies(const AttributeTable& path) const {
    return (bits_ & path.mask_) == path.bits_;
  }

 private:
  static constexpr std::uint64_t value_bits = 0b01111;
  static constexpr std::uint64_t present = 0b10000;

  template <class Attribute, class First, class... Rest>
  static constexpr int index_in() {
    if constexpr (std::is_same_v<Attribute, First>) {
      return 0;
    } else {
      return 1 + index_in<Attribute, Rest...>();
    }
  }

  template <class Attribute>
  constexpr void set(std::uint64_t bits, std::uint64_t mask) {
    constexpr int shift = 5 * index_in<Attribute, Trigger, Order, InstructionClass, RoadClass, Turn,
                                       SideOfRoad, NaturalGuidanceType, DirectionInfo, DistanceFlag,
                                       ExitInfo, RoadChange, LeavingHighway>();
    bits_ |= bits << shift;
    mask_ |= mask << shift;
  }

  template <class Attribute>
  constexpr void add(Attribute value) {
    set<Attribute>(present | static_cast<std::uint64_t>(value), present | value_bits);
  }

  template <class Attribute>
  constexpr void add(std::optional<Attribute> value) {
    if (value) add(*value);
  }

  template <class Attribute>
  constexpr void add(Any<Attribute> /*any*/) {
    set<Attribute>(present, present);
  }

  std::uint64_t bits_ = 0;
  std::uint64_t mask_ = 0;
};

inline constexpr AttributeTable always;
inline constexpr AttributeTable otherwise;

template <class Setting>
struct Branch {
  AttributeTable path;
  Setting setting;
};

template <class Setting>
using RuleTree = std::initializer_list<Branch<Setting>>;

template <class Setting>
constexpr bool is_missing(RuleTree<Setting> tree) {
  return tree.size() == 0;
}

template <class Setting>
constexpr std::optional<Setting> get_config_value(RuleTree<Setting> tree,
                                                  AttributeTable attributes = {}) {
  for (const Branch<Setting>& branch : tree) {
    if (attributes.satisfies(branch.path)) return branch.setting;
  }
  return std::nullopt;
}

// Whether a switch is on. No setting is off.
constexpr bool is_set(RuleTree<bool> tree, AttributeTable attributes = {}) {
  return get_config_value(tree, attributes).value_or(false);
}

// Whether a value is at or below a limit. No setting is no limit.
constexpr bool is_within(double value, RuleTree<double> limit, AttributeTable attributes = {}) {
  return value <= get_config_value(limit, attributes).value_or(value);
}

}  // namespace wayword
