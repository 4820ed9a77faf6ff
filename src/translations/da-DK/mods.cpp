// Danish: a command does not open with "nu". The word goes to the marker "(nu)" of the template, or
// else to the end of the sentence or behind its verb. This pack also keeps the host's sentence log.

#include <ostream>

#include "text/exceptions.hpp"
#include "text/literal.hpp"
#include "translations/common_rules.hpp"
#include "translations/distance_phrases.hpp"
#include "translations/hooks.hpp"
#include "translations/name_mask.hpp"

namespace wayword::da_DK {
namespace {

constexpr std::string_view leading_now = "nu ";

// One unformatted write, so that the line stays whole and the stream's flags have no say in it.
void log_sentence(std::string_view sentence, const HookContext& context) {
  if (context.sentence_log == nullptr) return;
  std::string line = concat({"SENTENCE: ", sentence, "\n"});
  context.stand_ins.restore_transcriptions(line);
  context.stand_ins.restore_signs(line, StandIns::Escaping::none);
  WAYWORD_TRY { context.sentence_log->write(line.data(), std::ssize(line)); }
  WAYWORD_CATCH(...) {
    // A broken log must not cost the driver the sentence. The stream's state tells the host.
  }
}

// "nu drej til venstre (nu) ind på Vestergade" → "drej til venstre nu ind på Vestergade"
void move_now_to_marker(std::string& sentence) {
  constexpr std::string_view marker = " (nu)";
  if (!sentence.starts_with(leading_now)) return;
  const std::size_t at = mask_names(sentence).rfind(marker);
  if (at == npos || at <= leading_now.size()) return;
  sentence.replace(at, marker.size(), " nu").erase(0, leading_now.size());
}

// "Tag frakørslen nu.", but with a comma the end may belong to the second maneuver: "Tag nu
// frakørslen, og …".
void move_now_without_marker(std::string& sentence) {
  if (!sentence.starts_with(leading_now)) return;
  if (contains(sentence, ",")) {
    replace_start(sentence, "nu foretag ", "foretag nu ");
    replace_start(sentence, "nu tag ", "tag nu ");
    replace_start(sentence, "nu kør ", "kør nu ");
  } else if (replace_end(sentence, ".", " nu.")) {
    sentence.erase(0, leading_now.size());
  }
}

void apply_language_specific_mods(std::string& sentence, const HookContext& context) {
  log_sentence(sentence, context);
  // The destination opens a second sentence in its definite form.
  replace_all(sentence, ". mål ", ". Målet ");
  move_now_to_marker(sentence);
  remove_head_leftover(sentence, "mod");
  // First, since the comma of a missing signpost does not count.
  remove_signpost_leftover(sentence);
  move_now_without_marker(sentence);
  remove_all(sentence, "(nu)");
}

}  // namespace

extern const Hooks hooks{.get_distance_phrase = decimal_comma_distance_phrase,
                         .apply_language_specific_mods = apply_language_specific_mods};

}  // namespace wayword::da_DK
