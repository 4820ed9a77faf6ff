/*
 * Joins the selected segments into the ids of a sentence's templates.
 */
#include "content/prompt_table.hpp"

namespace wayword {
namespace {

// Afterdistance, now and none share the "interval" templates.
Id time_segment(Time time) {
  if (time == Time::timeless) return "-";
  if (time == Time::landmark) return "landmark";
  return "interval";
}

Id purpose_segment(Purpose purpose) {
  switch (purpose) {
    case Purpose::tojoin: return "tojoin";
    case Purpose::toexit: return "toexit";
    case Purpose::tocontinue: return "tocontinue";
    case Purpose::tocontinue_toexit: return "tocontinue-toexit";
    case Purpose::none: break;
  }
  return "-";
}

Id instruction_id(Id time, const ContentTable& content) {
  return "nav." + time + "." + content.action + "." + purpose_segment(content.purpose) + "." +
         content.additional_information;
}

}  // namespace

// A current content without action silences the whole sentence, even if the next one has an
// action.
PromptId PromptTable::prompt_id() const {
  if (current.action.empty()) return {};
  if (current.prompt_class == PromptClass::notification) return {.first = "nav." + current.action};

  const Id first = instruction_id(time_segment(current.time), current);
  // "Follow the road" takes no second maneuver, so `next` is ignored then. The dashes name the
  // empty second part, which is still an id and not an empty text.
  if (current.action == "follow" || next.action.empty()) return {first, "nav.second.-.-.-"};
  return {first, instruction_id("second", next)};
}

}  // namespace wayword
