#include "wayword/status.hpp"

namespace wayword {

std::string_view to_string(Status status) noexcept {
  switch (status) {
    case Status::ok: return "ok";
    case Status::unknown_trigger: return "trigger is missing or unknown";
    case Status::missing_maneuver: return "maneuver_1 is missing";
    case Status::unknown_maneuver_id: return "the id of maneuver_1 is missing or unknown";
    case Status::bad_dist_to: return "dist_to of maneuver_1 is missing or not a finite number";
    case Status::missing_dist_unit: return "maneuver_1 has no dist_unit";
    case Status::bad_dist_to_unit:
      return "dist_to_unit of maneuver_1 is missing, not finite or not numeric";
    case Status::unknown_output_format: return "tts_output_format is none of ssml, raw and tts01";
    case Status::out_of_memory: return "out of memory";
  }
  return "unknown status";
}

}  // namespace wayword
