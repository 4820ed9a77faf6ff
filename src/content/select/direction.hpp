// Decides which of a maneuver's names are spoken, and with which preposition.

#pragma once

#include <cstdint>
#include <optional>

#include "config/selection_rules.hpp"
#include "content/content_table.hpp"
#include "content/message_table.hpp"

namespace wayword {

// Whether the maneuver is near enough for names.
bool use_direction_information(const MessageTable& message, Trigger trigger,
                               const SelectionRules& rules);

// In Japan one finds the way by the names of intersections; such a name then stands alone.
bool is_enabled_japan_direction_for_japanese(const MessageTable& message, Trigger trigger);

// Gives the content the names that suit its trigger, action and purpose, at any distance.
void select_names(const MessageTable& message, const SelectionRules& rules, ContentTable& content,
                  bool continue_road_change = false);

// The same, if the maneuver is near enough.
void select_direction(const MessageTable& message, const SelectionRules& rules,
                      ContentTable& content, bool continue_road_change = false);

enum class HighwayExit : std::uint8_t { too_far_to_name, named };

// Nothing for an exit that is near but has no name to speak.
std::optional<HighwayExit> get_highway_exit_information(const MessageTable& message,
                                                        Trigger trigger,
                                                        const SelectionRules& rules);

}  // namespace wayword
