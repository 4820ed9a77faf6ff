// The id of a row in a language pack, such as "nav.variable.MOVE.turnleft".
//
// Ids are put together and compared but never read, so only a 64-bit polynomial hash of the text is
// kept. Joining two ids gives the id of the joined text for two multiplications, and a literal is
// hashed by the compiler. That no two rows of a table collide is checked when the table is built.
// Any other text can be made to collide with a row, so a text of a request must be compared as text
// before it becomes an id.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wayword {

class Id {
 public:
  // The id of the empty text, which names no row.
  constexpr Id() = default;

  template <std::size_t Size>
  consteval Id(const char (&text)[Size]) : Id(of({text, Size - 1})) {}

  static constexpr Id of(std::string_view text) {
    Id id;
    for (const char c : text) id = id + Id(static_cast<unsigned char>(c), base);
    return id;
  }

  [[nodiscard]] constexpr std::uint64_t hash() const { return hash_; }
  [[nodiscard]] constexpr bool empty() const { return *this == Id(); }

  friend constexpr Id operator+(Id a, Id b) {
    return {a.hash_ * b.scale_ + b.hash_, a.scale_ * b.scale_};
  }
  friend constexpr bool operator==(Id a, Id b) { return a.hash_ == b.hash_; }

 private:
  static constexpr std::uint64_t base = 0x100000001b3;

  constexpr Id(std::uint64_t hash, std::uint64_t scale) : hash_(hash), scale_(scale) {}

  std::uint64_t hash_ = 0;
  std::uint64_t scale_ = 1;  // base to the power of the text's length
};

}  // namespace wayword
