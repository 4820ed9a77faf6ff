#pragma once

#include <string_view>
#include <vector>

#include "wayword/voice_package.hpp"

namespace wayword::test {

// A package that writes no log. If the locale is not built in, the running test is skipped.
VoicePackage load(std::string_view locale);

// A left turn at a junction in town, after 300 meters.
Maneuver plain_turn();

// Gives the maneuver this name as its street, route, signpost, intersection and exit. The signpost
// gets a word more, or it would be dropped for repeating the road.
void set_names(Maneuver& maneuver, const Name& name);

void set_transcriptions(Maneuver& maneuver, std::string_view transcription,
                        std::string_view language);

// The requests of examples/drive.jsonl.
std::vector<InputTable> sample_drive();

}  // namespace wayword::test
