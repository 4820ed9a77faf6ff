// Small constant maps with texts for keys, searched from the top.

#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string_view>

namespace wayword {

template <class Value>
struct Entry {
  std::string_view key;
  Value value;
};

template <class Entries, class Equal = std::equal_to<>>
constexpr auto look_up(const Entries& entries, std::string_view key, Equal equal = {})
    -> std::optional<decltype(std::begin(entries)->value)> {
  for (const auto& entry : entries) {
    if (equal(entry.key, key)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace wayword
