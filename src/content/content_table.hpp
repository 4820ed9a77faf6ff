// What was selected to be said about one message. Phrases are named by the ids of their rows, and
// an empty id is no phrase.

#pragma once

#include <cstdint>
#include <optional>

#include "content/message_table.hpp"
#include "content/turn.hpp"
#include "text/id.hpp"

namespace wayword {

enum class PromptClass : std::uint8_t { instruction, notification };

// When the maneuver is due. A landmark takes the place of the distance; "follow the road" and
// "head towards" are `timeless`.
enum class Time : std::uint8_t { afterdistance, now, none, landmark, timeless };

enum class Purpose : std::uint8_t { none, tojoin, toexit, tocontinue, tocontinue_toexit };

constexpr bool continues(Purpose purpose) {
  return purpose == Purpose::tocontinue || purpose == Purpose::tocontinue_toexit;
}

struct TurnInformation {
  Id turn_clause_id{};
  Id move_phrase_id{};
  Id lane_phrase_id{};
  Bearing bearing{};  // of the move phrase
};

struct ContentTable {
  ContentTable() {}  // NOLINT(modernize-use-equals-default): see DirectionInformation

  PromptClass prompt_class{};
  std::optional<InstructionClass> instruction_class;
  Trigger trigger{};  // as the rules see it
  bool use_ssml = false;
  bool imperative_mode = false;  // a bare command was asked for, and the maneuver is near enough

  // The segments of the template's id. Without an action, nothing is said.
  Time time{};
  Id action{};
  Purpose purpose{};
  Id additional_information = "-";

  std::optional<Distance> distance;
  Id immediately{};
  Id highway_category{};
  Id goal{};
  Id side_of_road{};
  Id roundabout_exit_number{};
  Id natural_guidance{};
  Id merge_side{};
  Id merge_direction{};
  TurnInformation turn_information{};
  DirectionInformation names;
  std::optional<DirectionElement> exit_name;
};

}  // namespace wayword
