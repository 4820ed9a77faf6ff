// The three places where a pack brings the engine's text into the grammar of its language. A pack
// names the hooks that it needs and keeps the defaults for the others.
//
// Hooks see a name with its markup round it: "<BEGIN_LANGUAGE:GED><BEGIN_PHONEME:…>Ring<END_…". The
// name's own "<", ">", "&" and "|" and its transcription are single control bytes by then, so every
// angle bracket and bar is the engine's or the pack's. A hook must keep the markup whole and in
// order, must not split a multi-byte character, and must take time linear in the text.

#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "content/content_table.hpp"
#include "text/id.hpp"
#include "text/stand_ins.hpp"
#include "translations/table.hpp"

namespace wayword {

// A distance in its display unit.
struct SpokenDistance {
  double value = 0;  // finite, but of any sign and size
  std::string text;  // plain digits as the host wrote them, or `number_text(value)`
  std::string unit;  // in lower case: "kilometers"
  Id unit_id{};      // "nav.variable.UNIT.kilometers"
};

struct HookContext {
  // A bare command: names are spoken as the host gave them.
  bool imperative_mode = false;
  // Null if the host has switched the log off.
  std::ostream* sentence_log = nullptr;
  const StandIns& stand_ins;
  // Where the second maneuver's template begins: a byte offset into the sentence that
  // `apply_language_specific_mods` gets, as it gets it. Empty if no second maneuver is spoken. A
  // hook that changes the text before it must allow for that. It means nothing to
  // `adjust_direction_phrase`.
  std::optional<std::size_t> second_begin{};
};

// The direction clause that a phrase was made from.
struct DirectionClause {
  Id id{};  // "nav.clause.DIRECTION.street.onto"
  // The street that it names, if it is a street or street-signpost clause.
  const DirectionElement* street = nullptr;
};

// The number, a blank and the unit's row: "0.3 miles". Nothing for a unit that the pack lacks.
std::string default_distance_phrase(const SpokenDistance& distance, const Table& variables);

struct Hooks {
  // Words every distance but the mile fractions that the pack has rows for. The empty text leaves
  // "{DISTANCE}" standing.
  std::string (*get_distance_phrase)(const SpokenDistance&,
                                     const Table& variables) = default_distance_phrase;

  // Sees each direction clause once its names are filled in.
  void (*adjust_direction_phrase)(std::string& phrase, const DirectionClause&,
                                  const HookContext&) = nullptr;

  // Sees the whole sentence before clean-up: with its full stop, its double blanks, no capital but
  // those of its rows, and every placeholder that had no value.
  void (*apply_language_specific_mods)(std::string& sentence, const HookContext&) = nullptr;
};

}  // namespace wayword
