#include "prompt/cleanup.hpp"

#include <algorithm>
#include <cstring>

#include "text/ascii.hpp"

namespace wayword {
namespace {

// The C searches below take many bytes at a time. They serve because no sentence holds a null byte,
// nor any white space but the blank.

// The end of the placeholder that begins at `open`, or null if none does.
const char* skip_placeholder(const char* open) {
  const char* close = open + 1;
  while (is_alphanumeric(*close) || *close == '_') ++close;
  return close != open + 1 && *close == '}' ? close + 1 : nullptr;
}

// A placeholder, a comma and a dot each take the blanks before them along. A comma gives way to the
// comma or dot behind it, and a dot to the dot behind it.
void tidy_placeholders_and_punctuation(std::string& sentence) {
  char* const begin = sentence.data();
  char* out = begin;
  const auto drop = [&](char c) {
    const bool found = out != begin && out[-1] == c;
    if (found) --out;
    return found;
  };
  const auto drop_blanks = [&] {
    while (out != begin && out[-1] == ' ') --out;
  };

  for (const char* in = begin; *in != '\0';) {
    if (*in == ',' || *in == '.') {
      drop_blanks();
      if (!drop(',') && *in == '.') drop('.');
      *out++ = *in++;
    } else if (const char* behind = *in == '{' ? skip_placeholder(in) : nullptr) {
      drop_blanks();
      in = behind;
    } else {
      const std::size_t plain = 1 + std::strcspn(in + 1, "{,.");
      std::memmove(out, in, plain);
      in += plain;
      out += plain;
    }
  }
  drop_blanks();
  sentence.erase(static_cast<std::size_t>(out - begin));
}

void tidy_blanks(std::string& sentence) {
  if (std::strstr(sentence.c_str(), "  ") != nullptr) {
    const auto both_blank = [](char a, char b) { return a == ' ' && b == ' '; };
    sentence.erase(std::unique(sentence.begin(), sentence.end(), both_blank), sentence.end());
  }
  if (sentence.starts_with(' ')) sentence.erase(0, 1);
}

}  // namespace

void cleanup(std::string& sentence) {
  tidy_placeholders_and_punctuation(sentence);
  tidy_blanks(sentence);
  if (!sentence.empty()) sentence.front() = to_upper(sentence.front());
}

}  // namespace wayword
