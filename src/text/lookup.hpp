// Small constant maps with texts for keys, searched from the top.

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace wayword {

template <class Value>
struct Entry {
  std::string_view key;
  Value value;
};

template <class Value, std::size_t Size, class Equal = std::equal_to<>>
constexpr std::optional<Value> look_up(const Entry<Value> (&entries)[Size], std::string_view key,
                                       Equal equal = {}) {
  for (const Entry<Value>& entry : entries) {
    if (equal(entry.key, key)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace wayword
