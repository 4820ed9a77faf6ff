// Whether a request was served, and if not, why.

#pragma once

#include <string_view>

namespace wayword {

enum class Status {
  /// The sentence is in `result_list`. It may be empty: there is nothing to say.
  ok,
  /// `trigger` is none of the eleven.
  unknown_trigger,
  /// An instruction has no `maneuver_1`.
  missing_maneuver,
  /// Its `id` is missing or unknown.
  unknown_maneuver_id,
  /// Its `dist_to` is missing or not finite.
  bad_dist_to,
  /// Its `dist_unit` is missing.
  missing_dist_unit,
  /// Its `dist_to_unit` is missing, not finite or not numeric.
  bad_dist_to_unit,
  /// The voice setting "tts_output_format" is none of the three.
  unknown_output_format,
  /// Memory ran out. A library built without exceptions cannot tell: the program ends instead.
  out_of_memory,
};

/// The reason in words, for the host's log: "maneuver_1 has no dist_unit".
[[nodiscard]] std::string_view to_string(Status status) noexcept;

}  // namespace wayword
