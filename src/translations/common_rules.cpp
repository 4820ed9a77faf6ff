/*
 * Edits a sentence in place, mostly to take out a placeholder that stayed unfilled together with
 * the words around it. Where the text looked for is missing, the sentence stays as it is. The
 * language hooks choose the order of the calls, which matters when one edit searches for text that
 * another removes.
 */
#include "translations/common_rules.hpp"

#include "text/ascii.hpp"
#include "text/literal.hpp"

namespace wayword {
namespace {

// Placeholders are rare, so most sentences are done before the whole text is put together.
void remove_leftover(std::string& sentence, std::string_view before, std::string_view gap,
                     std::string_view placeholder) {
  if (contains(sentence, placeholder)) remove_all(sentence, concat({before, gap, placeholder}));
}

}  // namespace

void remove_signpost_leftover(std::string& sentence, std::string_view comma) {
  // Both placeholders end in this text, so one search rules out both.
  if (!contains(sentence, "SIGNPOST}")) return;
  remove_leftover(sentence, comma, "", "{SIGNPOST}");
  remove_leftover(sentence, comma, "", "{NEXT_SIGNPOST}");
}

void remove_head_leftover(std::string& sentence, std::string_view glue_words) {
  remove_leftover(sentence, glue_words, " ", "{ORIENTATION} ");
}

void set_closing_mark(std::string& sentence, std::string_view mark) {
  if (!sentence.ends_with('.')) return;
  sentence.pop_back();
  sentence.resize(trim_end(sentence).size());
  sentence += mark;
}

bool replace_if_followed_by(std::string& sentence, std::string_view from, std::string_view later,
                            std::string_view to) {
  const std::size_t at = find(sentence, from);
  // Testing the first `from` is enough, since whatever follows a later one also follows the first.
  if (at == npos || find(sentence, later, at + from.size() + 1) == npos) return false;
  sentence.replace(at, from.size(), to);
  return true;
}

void rewrite_between_bars(std::string& sentence, void (*rewrite)(std::string& stretch)) {
  Splicer splicer(sentence);
  for (std::size_t open = sentence.find('|'); open != npos;) {
    const std::size_t close = sentence.find('|', open + 1);
    // A bar without a partner stays: in "a |b| c |d" only "b" is rewritten.
    if (close == npos) break;
    std::string stretch = sentence.substr(open + 1, close - open - 1);
    rewrite(stretch);
    splicer.cut(open, close + 1) += stretch;
    open = sentence.find('|', close + 1);
  }
  splicer.finish();
}

}  // namespace wayword
