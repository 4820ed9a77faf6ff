// The sentence rules that several languages share.

#pragma once

#include <string>
#include <string_view>

namespace wayword {

// "towards A1, {SIGNPOST}" → "towards A1", for either maneuver. Clean-up would leave the comma.
void remove_signpost_leftover(std::string& sentence, std::string_view comma = ", ");

// "Procedi verso {ORIENTATION} verso Roma" → "Procedi verso Roma". No request has an orientation,
// so the words that lead up to it go too, and so does the blank behind it.
void remove_head_leftover(std::string& sentence, std::string_view glue_words);

// Puts the mark of the writing system in place of the final full stop and the blanks before it.
void set_closing_mark(std::string& sentence, std::string_view mark);

// Replaces the first `from`, but only if `later` stands at least one byte behind it. Tells whether
// it did.
bool replace_if_followed_by(std::string& sentence, std::string_view from, std::string_view later,
                            std::string_view to);

// Replaces each stretch from a bar to the next, bars included, by its rewritten text.
void rewrite_between_bars(std::string& sentence, void (*rewrite)(std::string& stretch));

}  // namespace wayword
