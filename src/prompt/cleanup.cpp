#include "prompt/cleanup.hpp"

#include <array>
#include <cstddef>

#include "text/ascii.hpp"

namespace wayword {
namespace {

enum class Kind : unsigned char { word, space, comma_or_dot, open_brace, end };

constexpr std::array<Kind, 256> kinds = [] {
  std::array<Kind, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    if (is_space(static_cast<char>(byte))) table[byte] = Kind::space;
  }
  table[','] = table['.'] = Kind::comma_or_dot;
  table['{'] = Kind::open_brace;
  table['\0'] = Kind::end;
  return table;
}();

Kind kind_of(char c) { return kinds[static_cast<unsigned char>(c)]; }

// The end of the placeholder that begins at `open`, or null if none does.
const char* skip_placeholder(const char* open) {
  const char* close = open + 1;
  while (is_upper(*close) || *close == '_' || is_alphanumeric(*close)) ++close;
  return close != open + 1 && *close == '}' ? close + 1 : nullptr;
}

}  // namespace

// No sentence holds a null byte, so the string's own ends every loop.
void cleanup(std::string& sentence) {
  char* const begin = sentence.data();
  char* out = begin;
  const auto drop = [&](char c) {
    const bool found = out != begin && out[-1] == c;
    if (found) --out;
    return found;
  };

  for (const char* in = begin;;) {
    while (kind_of(*in) == Kind::word) *out++ = *in++;
    const Kind kind = kind_of(*in);
    if (kind == Kind::space) {
      if (out != begin && out[-1] != ' ') *out++ = ' ';
      ++in;
    } else if (kind == Kind::comma_or_dot) {
      drop(' ');
      if (!drop(',') && *in == '.') drop('.');
      *out++ = *in++;
    } else if (kind == Kind::end) {
      break;
    } else if (const char* behind = skip_placeholder(in)) {
      drop(' ');
      in = behind;
    } else {
      *out++ = *in++;
    }
  }
  drop(' ');
  sentence.resize(static_cast<std::size_t>(out - begin));
  if (!sentence.empty()) sentence.front() = to_upper(sentence.front());
}

}  // namespace wayword
