// Chooses the clause that says a maneuver's names: "onto {STREET}", "towards {ROUTE}, {SIGNPOST}".

#pragma once

#include <optional>
#include <string_view>

#include "content/content_table.hpp"
#include "translations/hooks.hpp"

namespace wayword {

// Nothing if the content has no name that a clause could hold.
std::optional<DirectionClause> choose_direction_clause(const ContentTable& content,
                                                       bool imperative_mode,
                                                       std::string_view language_code);

}  // namespace wayword
