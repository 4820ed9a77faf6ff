// What holds for every sentence, whatever the names in it.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wayword::test {

bool is_utf8(std::string_view text);

// Gives what is wrong: a control byte that is not part of the engine's own escape sequences, and,
// if the names were valid UTF-8, text that is not or SSML that is not well-formed.
std::optional<std::string_view> find_hazard(std::string sentence, std::string_view format,
                                            bool names_are_utf8 = true);

}  // namespace wayword::test
