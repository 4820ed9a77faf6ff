#pragma once

#include <array>
#include <cstdint>

namespace wayword {

// Made by the compiler, tested in a few instructions.
class ByteSet {
 public:
  template <class Predicate>
  static constexpr ByteSet where(Predicate holds) {
    ByteSet set;
    for (unsigned byte = 0; byte < 256; ++byte) {
      if (holds(static_cast<char>(byte))) set.words_[byte / 64] |= std::uint64_t{1} << byte % 64;
    }
    return set;
  }

  [[nodiscard]] constexpr bool contains(char c) const {
    const auto byte = static_cast<unsigned char>(c);
    return (words_[byte / 64] >> byte % 64 & 1) != 0;
  }

  constexpr ByteSet operator|(const ByteSet& other) const {
    return where([&](char c) { return contains(c) || other.contains(c); });
  }
  constexpr ByteSet operator~() const {
    return where([&](char c) { return !contains(c); });
  }

 private:
  std::array<std::uint64_t, 4> words_{};
};

}  // namespace wayword
