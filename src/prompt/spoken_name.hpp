// The one place where a name enters a sentence. It gets phonetic markup where its transcription can
// be used and has its abbreviations expanded otherwise; a bare command takes it as it is.

#pragma once

#include <string>

#include "content/message_table.hpp"
#include "prompt/voice.hpp"
#include "text/stand_ins.hpp"

namespace wayword {

std::string get_spoken_name(const DirectionElement& element, bool imperative_mode,
                            const Voice& voice, StandIns& stand_ins);

}  // namespace wayword
