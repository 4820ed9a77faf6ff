/*
 * Runs compiled patterns over a text. `next` picks places where a match could begin, and `match`
 * walks the items from there, calling itself for what follows an optional item and going through
 * `match_run` for what follows a run. Success sets `end_` and leaves the captures in `marks_`,
 * from which `expand` fills in replacements. Failures of runs are kept from one starting place to
 * the next, as they depend only on the run and the place.
 */
#include "text/pattern.hpp"

#include <algorithm>

#include "text/ascii.hpp"

namespace wayword {

bool Match::next() {
  const Pattern::Summary& summary = pattern_.summary;
  // A match takes at least one byte, so an `end_` above 0 means that the only match an anchor
  // allows has been given.
  if (summary.anchored) return end_ == 0 && match(0, 0);

  const bool needs_literal = end_ == 0 && !summary.longest_literal.empty();
  if (needs_literal && !contains(text_, summary.longest_literal)) return false;
  for (begin_ = end_; (begin_ = next_candidate(begin_)) != npos; ++begin_) {
    if (match(0, begin_)) return true;
  }
  return false;
}

bool Match::whole() {
  to_the_end_ = true;
  return match(0, 0);
}

std::string_view Match::operator[](std::size_t capture) const {
  if (capture == 0) return text_.substr(begin_, end_ - begin_);
  // Capture 2 lies between marks 2 and 3. Failed attempts overwrite marks as well, so captures
  // count only after a successful match.
  const std::size_t open = marks_[2 * capture - 2];
  return text_.substr(open, marks_[2 * capture - 1] - open);
}

void Match::expand(std::string_view replacement, std::string& out) const {
  for (std::size_t at = 0; at < replacement.size(); ++at) {
    // A "%" without a digit behind it, or at the very end, is copied as it is.
    if (replacement[at] == '%' && at + 1 < replacement.size() && is_digit(replacement[at + 1])) {
      out += (*this)[static_cast<std::size_t>(replacement[++at] - '0')];
    } else {
      out += replacement[at];
    }
  }
}

std::size_t Match::next_candidate(std::size_t from) const {
  const Pattern::Summary& summary = pattern_.summary;
  if (!summary.first_literal.empty()) return find(text_, summary.first_literal, from);
  for (; from < text_.size(); ++from) {
    if (summary.first_bytes.contains(text_[from])) return from;
  }
  return npos;
}

// Matches the items from `index` on against the text from `at` on.
bool Match::match(std::size_t index, std::size_t at) {
  for (; index < pattern_.items.size(); ++index) {
    const Item& item = pattern_.items[index];
    switch (item.kind) {
      case Item::Kind::literal:
        if (!accepts(item, at) || !text_.substr(at).starts_with(item.literal)) return false;
        at += item.literal.size();
        break;
      case Item::Kind::one:
        if (!accepts(item, at++)) return false;
        break;
      case Item::Kind::optional:
        // Takes the byte if the rest then matches; otherwise the loop goes on from the same place
        // without it.
        if (accepts(item, at) && match(index + 1, at + 1)) return true;
        break;
      case Item::Kind::run: return match_run(index, at);
      case Item::Kind::mark: marks_[item.number] = at; break;
      case Item::Kind::end:
        if (at != text_.size()) return false;
        break;
    }
  }
  if (to_the_end_ && at != text_.size()) return false;
  end_ = at;
  return true;
}

bool Match::match_run(std::size_t index, std::size_t at) {
  const Item& run = pattern_.items[index];
  // A failure noted here means that every longer stretch from this place has failed too, since
  // stops are tried from the longest down. For the same reason the run need not grow into a place
  // already noted.
  if (has_failed(run, at)) return false;
  std::size_t stop = at;
  while (accepts(run, stop) && !has_failed(run, stop + 1)) ++stop;
  for (; !match(index + 1, stop); --stop) {
    note_failure(run, stop);
    if (stop == at) return false;
  }
  return true;
}

bool Match::accepts(const Item& item, std::size_t at) const {
  return at < text_.size() && item.set.contains(text_[at]);
}

bool Match::has_failed(const Item& run, std::size_t at) const {
  return !failures_.empty() && (failures_[at] & 1U << run.number) != 0;
}

void Match::note_failure(const Item& run, std::size_t at) {
  // Most of the cost is saved when no run fails, as nothing is allocated. The extra place is for a
  // run that stops at the end of the text, and a byte has room for all `max_runs` bits.
  if (failures_.empty()) failures_.resize(text_.size() + 1);
  failures_[at] |= static_cast<std::uint8_t>(1U << run.number);
}

bool contains(std::string_view text, const Pattern& pattern) { return Match(text, pattern).next(); }

bool replace_first(std::string& text, const Pattern& pattern, std::string_view replacement) {
  Match match(text, pattern);
  if (!match.next()) return false;
  Splicer splicer(text);
  match.expand(replacement, splicer.cut(match.begin(), match.end()));
  return splicer.finish();
}

bool replace_all(std::string& text, const Pattern& pattern, std::string_view replacement) {
  Splicer splicer(text);
  for (Match match(text, pattern); match.next();) {
    match.expand(replacement, splicer.cut(match.begin(), match.end()));
  }
  return splicer.finish();
}

bool apply_first_matching(std::string& text, std::span<const Rewrite> rewrites) {
  // `any_of` stops at the first row that replaced something, so order decides between rows that
  // could both match.
  return std::any_of(rewrites.begin(), rewrites.end(), [&](const Rewrite& rewrite) {
    return replace_all(text, rewrite.pattern, rewrite.replacement);
  });
}

}  // namespace wayword
