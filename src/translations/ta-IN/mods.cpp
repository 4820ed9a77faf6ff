// Tamil: "நோக்கி" (towards) follows its word, and a comma sets off the purpose of a move. The rows
// for the goal, the highway and the lanes carry the case ending that their verbs ask for.

#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/hooks.hpp"

namespace wayword::ta_IN {
namespace {

void apply_language_specific_mods(std::string& sentence, const HookContext&) {
  // No request has an orientation, and the direction before it brings its own "நோக்கி".
  remove_all(sentence, "{ORIENTATION} நோக்கிச்");
  // A bare command has no interval to pause for: "வெளியேற, {INTERVAL}" → "வெளியேற"
  remove_all(sentence, ", {INTERVAL}");
  // Without a signpost, the route is what one drives towards: "A1, {SIGNPOST} நோக்கி" → "A1 நோக்கி"
  remove_signpost_leftover(sentence);
}

}  // namespace

extern const Hooks hooks{.apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::ta_IN
