/*
 * Counts the depth of nested tags, so that a name inside several of them is overwritten as one
 * run, from the outermost opening to its closing.
 */
#include "translations/name_mask.hpp"

#include <algorithm>
#include <cstddef>

#include "text/literal.hpp"

namespace wayword {

std::string mask_names(std::string_view sentence) {
  std::string masked(sentence);
  std::size_t name_begin = 0;
  int depth = 0;
  for (std::size_t at = 0; (at = sentence.find('<', at)) != npos; ++at) {
    const std::string_view tag = sentence.substr(at);
    if (tag.starts_with("<BEGIN_") && depth++ == 0) name_begin = at;
    if (tag.starts_with("<END_") && --depth == 0) {
      const std::size_t name_end = at + tag.find('>') + 1;
      // One "_" per byte keeps the length, so offsets found in `sentence` still fit `masked`.
      std::fill(masked.data() + name_begin, masked.data() + name_end, '_');
    }
  }
  return masked;
}

}  // namespace wayword
