// Compiles "…"_pattern while the library is built; a malformed pattern stops the build.
//
//   .            any byte
//   %a %d %w     an ASCII letter, a digit, either
//   %l %u        a small letter, a capital
//   %s %p        white space, punctuation
//   %S %D …      any byte outside that class
//   %. %( %% …   that sign itself
//   [ab%d] [^ab] one byte of a set, or outside it
//   x? x* x+     as many as possible; x is one byte, so never a multi-byte character
//   (…)          a capture, "%1" to "%9" in a replacement; captures do not nest
//   ^ $          the start and the end of the text
//
// Everything else stands for itself. A pattern takes at least one byte.

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "text/ascii.hpp"
#include "text/byte_set.hpp"

namespace wayword {

struct Pattern {
  static constexpr std::size_t max_captures = 9;
  static constexpr std::size_t max_runs = 8;

  struct Item {
    enum class Kind : std::uint8_t { literal, one, optional, run, mark, end };

    Kind kind{};
    std::uint8_t number = 0;  // counts the runs, and apart from them the marks round captures
    std::string_view literal{};
    ByteSet set{};
  };

  // What rules most texts out before any matching.
  struct Summary {
    std::size_t shortest = 0;
    std::size_t longest = 0;
    ByteSet first_bytes{};
    std::string_view first_literal{};  // set if every match begins with it
    std::string_view longest_literal{};
    bool anchored = false;
  };

  // A quick test that every text passes which the pattern matches as a whole.
  [[nodiscard]] constexpr bool could_be(std::string_view text) const {
    return text.size() <= summary.longest && text.size() >= summary.shortest &&
           summary.first_bytes.contains(text.front());
  }

  std::span<const Item> items;
  Summary summary;
};

namespace pattern_syntax {

// Never defined: a constant expression that gets here does not compile, and the message shows why.
void malformed_pattern(const char* why);

constexpr ByteSet only(char byte) {
  return ByteSet::where([byte](char c) { return c == byte; });
}

constexpr ByteSet escaped(char name) {
  if (is_upper(name)) return ~escaped(to_lower(name));
  switch (name) {
    case 'a': return ByteSet::where(is_letter);
    case 'd': return ByteSet::where(is_digit);
    case 'l': return ByteSet::where(is_lower);
    case 'p': return ByteSet::where(is_punctuation);
    case 's': return ByteSet::where(is_space);
    case 'u': return ByteSet::where(is_upper);
    case 'w': return ByteSet::where(is_alphanumeric);
    default:
      if (is_alphanumeric(name)) malformed_pattern("unknown class");
      return only(name);
  }
}

template <std::size_t Capacity>
class Compiler {
 public:
  using Item = Pattern::Item;
  using Kind = Item::Kind;

  constexpr explicit Compiler(std::string_view source) : rest_(source) {
    summary.anchored = skip('^');
    while (!rest_.empty()) compile_item();
    if (marks_ % 2 != 0) malformed_pattern("a capture is not closed");
    if (marks_ > 2 * Pattern::max_captures) malformed_pattern("too many captures");
    if (runs_ > Pattern::max_runs) malformed_pattern("too many runs");
    std::for_each_n(items.begin(), size, [this](const Item& item) { summarise(item); });
    if (summary.shortest == 0) malformed_pattern("it matches the empty text");
    if (runs_ > 0) summary.longest = std::numeric_limits<std::size_t>::max();
  }

  std::array<Item, Capacity> items{};
  std::size_t size = 0;
  Pattern::Summary summary;

 private:
  constexpr void compile_item() {
    if (skip(marks_ % 2 == 0 ? '(' : ')')) return add({.kind = Kind::mark, .number = marks_++});
    if (skip('$')) return add({.kind = Kind::end});
    if (at_any_of("()^?*+")) malformed_pattern("a sign is out of place");
    if (skip('.')) return add_set(~ByteSet());
    if (skip('[')) return add_set(take_set());
    if (skip('%') && is_alphanumeric(rest_.front())) return add_set(escaped(take().front()));

    const std::string_view byte = take();
    if (!at_any_of("?*+")) return add_literal(byte);
    if (!is_ascii(byte.front())) malformed_pattern("it repeats the last byte of a character");
    add_set(only(byte.front()));
  }

  constexpr ByteSet take_set() {
    const bool outside = skip('^');
    ByteSet set;
    while (!skip(']')) set = set | (skip('%') ? escaped(take().front()) : only(take().front()));
    return outside ? ~set : set;
  }

  constexpr void add_set(const ByteSet& set) {
    if (skip('?')) return add({.kind = Kind::optional, .set = set});
    const bool run = at_any_of("*+");
    if (!skip('*')) add({.kind = Kind::one, .set = set});
    if (!run) return;
    skip('+');
    add({.kind = Kind::run, .number = runs_++, .set = set});
  }

  constexpr void add_literal(std::string_view byte) {
    if (size > 0 && items[size - 1].kind == Kind::literal) {
      std::string_view& last = items[size - 1].literal;
      if (last.data() + last.size() == byte.data()) {
        last = {last.data(), last.size() + 1};
        return;
      }
    }
    add({.kind = Kind::literal, .literal = byte, .set = only(byte.front())});
  }

  constexpr void summarise(const Item& item) {
    if (summary.shortest == 0) summary.first_bytes = summary.first_bytes | item.set;
    if (summary.longest == 0) summary.first_literal = item.literal;
    if (item.literal.size() > summary.longest_literal.size()) {
      summary.longest_literal = item.literal;
    }
    if (item.kind == Kind::mark || item.kind == Kind::end) return;
    summary.shortest += item.kind == Kind::one ? 1 : item.literal.size();
    summary.longest += item.kind == Kind::literal ? item.literal.size() : 1;
  }

  constexpr void add(const Item& item) { items[size++] = item; }

  [[nodiscard]] constexpr bool at_any_of(std::string_view signs) const {
    return std::any_of(signs.begin(), signs.end(), [this](char c) { return rest_.starts_with(c); });
  }

  constexpr bool skip(char sign) {
    const bool found = rest_.starts_with(sign);
    if (found) rest_.remove_prefix(1);
    return found;
  }

  constexpr std::string_view take() {
    if (rest_.empty()) malformed_pattern("it ends too early");
    const std::string_view byte = rest_.substr(0, 1);
    rest_.remove_prefix(1);
    return byte;
  }

  std::string_view rest_;
  std::uint8_t marks_ = 0;
  std::uint8_t runs_ = 0;
};

template <std::size_t Size>
struct Source {
  constexpr Source(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

  char text[Size]{};
};

// Only the items that the pattern needs end up in the binary.
template <Source source>
struct Compiled {
  static constexpr auto text = source;
  static constexpr Compiler<sizeof text.text> compiler{{text.text, sizeof text.text - 1}};
  static constexpr auto items = [] {
    std::array<Pattern::Item, compiler.size> used{};
    std::copy_n(compiler.items.begin(), used.size(), used.begin());
    return used;
  }();
  static constexpr Pattern pattern{items, compiler.summary};
};

}  // namespace pattern_syntax

template <pattern_syntax::Source source>
constexpr const Pattern& operator""_pattern() {
  return pattern_syntax::Compiled<source>::pattern;
}

}  // namespace wayword
