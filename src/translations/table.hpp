// The rows of one JSON file of a pack, sorted by the compiler so that nothing is done at run time.

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "text/id.hpp"

namespace wayword {

struct Row {
  constexpr Row(std::string_view id, std::string_view text) : hash(Id::of(id).hash()), text(text) {}

  std::uint64_t hash;
  std::string_view text;
};

class Table {
 public:
  // The rows come from `sorted_rows`.
  constexpr Table(std::span<const Row> rows = {}) : rows_(rows) {}

  // The row's text, or the empty text if the pack has no such row.
  std::string_view operator[](Id id) const {
    if (id.empty()) return {};
    const auto row = std::ranges::lower_bound(rows_, id.hash(), {}, &Row::hash);
    return row != rows_.end() && row->hash == id.hash() ? row->text : std::string_view();
  }

  // This is how a flag is read.
  [[nodiscard]] bool contains(Id id) const { return !(*this)[id].empty(); }

  [[nodiscard]] std::span<const Row> rows() const { return rows_; }

 private:
  std::span<const Row> rows_;
};

// Never defined: a table that gets here does not compile.
void two_ids_have_the_same_hash();

template <std::size_t Size>
constexpr std::array<Row, Size> sorted_rows(const Row (&unsorted)[Size]) {
  std::array<Row, Size> rows = std::to_array(unsorted);
  std::ranges::sort(rows, {}, &Row::hash);
  if (std::ranges::adjacent_find(rows, {}, &Row::hash) != rows.end()) two_ids_have_the_same_hash();
  return rows;
}

}  // namespace wayword
