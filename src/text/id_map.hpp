// A constant map from ids to values, laid out by the compiler so that nothing is done at run time.
// It is a hash table of up to 255 rows, with one byte for each slot.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/id.hpp"

namespace wayword {

template <class Value>
class IdMap {
 public:
  struct Row {
    constexpr Row(std::string_view id, std::string_view text)
        : hash(Id::of(id).hash()), value(text) {}

    std::uint64_t hash;
    Value value;
  };

  constexpr IdMap() = default;

  template <std::size_t Size>
  consteval IdMap(const Row (&rows)[Size]) : rows_(rows) {
    static_assert(Size < slot_count, "a row's number must fit a byte, and one slot stay free");
    for (std::size_t row = 0; row < Size; ++row) {
      std::uint8_t& slot = slots_[find_slot(rows[row].hash)];
      if (slot != 0) two_rows_have_the_same_id();
      slot = static_cast<std::uint8_t>(row + 1);
    }
  }

  // The empty value if there is no such row.
  const Value& operator[](Id id) const {
    const std::size_t row = slots_[find_slot(id.hash())];
    return row == 0 ? none : rows_[row - 1].value;
  }

  [[nodiscard]] bool contains(Id id) const { return slots_[find_slot(id.hash())] != 0; }
  [[nodiscard]] std::size_t size() const { return rows_.size(); }

 private:
  static constexpr std::size_t slot_count = 256;
  static constexpr Value none{};

  // Never defined: a map that gets here does not compile.
  static void two_rows_have_the_same_id();

  // The slot that holds the hash, or the free one where it would go.
  [[nodiscard]] constexpr std::size_t find_slot(std::uint64_t hash) const {
    auto slot = static_cast<std::size_t>(hash * 0x9e3779b97f4a7c15 >> 56);
    while (slots_[slot] != 0 && rows_[slots_[slot] - 1U].hash != hash)
      slot = (slot + 1) % slot_count;
    return slot;
  }

  std::span<const Row> rows_;
  std::array<std::uint8_t, slot_count> slots_{};  // a row's number from 1, or 0
};

}  // namespace wayword
