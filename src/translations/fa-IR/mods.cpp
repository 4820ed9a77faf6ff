// Persian: the verb comes last, so a direction that is not spoken takes its verb with it.

#include <cstddef>
#include <string>
#include <string_view>

#include "text/ascii.hpp"
#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::fa_IR {
namespace {

constexpr std::string_view waypoint = "نقطه جهت\u200cیابی";
constexpr std::string_view blank_and_destination = " مقصد";

// A whole character that belongs neither to markup nor to a placeholder.
bool can_be_dropped(char c) { return is_ascii(c) && std::string_view("<>:}").find(c) == npos; }

// Where the next mark stands that has "destination" behind it.
std::size_t find_mark_before_subject(std::string_view sentence, std::size_t from) {
  for (std::size_t at = from; (at = find(sentence, blank_and_destination, at + 1)) != npos;) {
    if (can_be_dropped(sentence[at - 1])) return at - 1;
  }
  return npos;
}

// The arrival template always goes on "The destination is on your left". After the waypoint that
// becomes "It is on your left", which needs no subject.
void remove_subject_after_waypoint(std::string& sentence) {
  Splicer splicer(sentence);
  for (std::size_t at = 0; (at = find(sentence, waypoint, at)) != npos;) {
    const std::size_t mark = find_mark_before_subject(sentence, at + waypoint.size());
    if (mark == npos) break;
    at = mark + 1 + blank_and_destination.size();
    splicer.cut(mark, at) += ". ";
  }
  splicer.finish();
}

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // Every move has a verb of its own, so the sentence stays whole.
  remove_all(sentence, "{DIRECTION} شوید");
  remove_all(sentence, "{NEXT_DIRECTION} شوید");
  remove_head_leftover(sentence, "به سمت");
  remove_signpost_leftover(sentence, "، ");
  remove_subject_after_waypoint(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::fa_IR
