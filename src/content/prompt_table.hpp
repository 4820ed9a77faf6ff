// All that one sentence says: one or two contents, and the ids of their templates.

#pragma once

#include "content/content_table.hpp"
#include "text/id.hpp"

namespace wayword {

// "nav.interval.turnkeep.toexit.-" and "nav.second.arrive.-.-". A notification has only the first,
// such as "nav.gpslost"; both are empty if there is nothing to say.
struct PromptId {
  Id first{};
  Id second{};
};

struct PromptTable {
  ContentTable current;
  ContentTable next;  // without action if there is no second maneuver

  [[nodiscard]] PromptId prompt_id() const;

  // Names are then spoken exactly as the host gave them.
  [[nodiscard]] bool imperative_mode() const {
    return current.imperative_mode || next.imperative_mode;
  }
};

}  // namespace wayword
