#include "prompt/cleanup.hpp"

#include <array>
#include <cstddef>

#include "text/ascii.hpp"

namespace wayword {
namespace {

enum class Kind : unsigned char { plain, space, comma_or_dot, brace };

constexpr std::array<Kind, 256> kinds = [] {
  std::array<Kind, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte) {
    if (is_space(static_cast<char>(byte))) table[byte] = Kind::space;
  }
  table[','] = Kind::comma_or_dot;
  table['.'] = Kind::comma_or_dot;
  table['{'] = Kind::brace;
  return table;
}();

// The end of the placeholder whose name begins at `name`, or null if there is none.
const char* skip_placeholder(const char* name) {
  const char* end = name;
  while (is_alphanumeric(*end) || *end == '_') ++end;
  return end != name && *end == '}' ? end + 1 : nullptr;
}

}  // namespace

void cleanup(std::string& sentence) {
  char* const begin = sentence.data();
  const char* const end = begin + sentence.size();
  char* out = begin;
  const auto ends_with = [&](char c) { return out != begin && out[-1] == c; };
  const auto drop = [&](char c) {
    if (!ends_with(c)) return false;
    --out;
    return true;
  };

  for (const char* in = begin; in != end;) {
    const char c = *in++;
    const Kind kind = kinds[static_cast<unsigned char>(c)];
    if (kind == Kind::plain) {
      *out++ = c;
    } else if (kind == Kind::space) {
      if (out != begin && !ends_with(' ')) *out++ = ' ';
    } else if (kind == Kind::comma_or_dot) {
      drop(' ');
      if (!drop(',') && c == '.') drop('.');
      *out++ = c;
    } else if (const char* behind = skip_placeholder(in)) {
      drop(' ');
      in = behind;
    } else {
      *out++ = c;
    }
  }
  drop(' ');
  sentence.resize(static_cast<std::size_t>(out - begin));
  if (!sentence.empty()) sentence.front() = to_upper(sentence.front());
}

}  // namespace wayword
