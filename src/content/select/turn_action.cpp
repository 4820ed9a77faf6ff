/*
 * Words a turn from its direction, the lanes to use and the purpose already in the content. The
 * lane phrase decides the clause: without one the move stands alone, with one the two are joined
 * or the lanes replace the move. The purpose must therefore be set beforehand.
 */
#include "content/select/turn_action.hpp"

#include "content/select/lane_information.hpp"

namespace wayword {
namespace {

Id get_move_word(Turn turn) {
  switch (turn) {
    case Turn::keep_left: return "keepleft";
    case Turn::light_left: return "turnslightlyleft";
    case Turn::quite_left: return "turnleft";
    case Turn::heavy_left: return "turnsharplyleft";
    case Turn::keep_right: return "keepright";
    case Turn::light_right: return "turnslightlyright";
    case Turn::quite_right: return "turnright";
    case Turn::heavy_right: return "turnsharplyright";
    case Turn::keep_middle: return "keepmiddle";
    case Turn::no_turn: return "continuestraight";
    // These two have no words; select_turn_action stops them earlier by their bearing.
    case Turn::turn_back:
    case Turn::undefined: break;
  }
  return {};
}

// Only a second maneuver counts turn-offs: it has no distance that would tell which one is meant.
Id get_move_phrase_id(const MessageTable& message, Turn turn) {
  const Id side = get_bearing(turn) == Bearing::left ? Id("left") : Id("right");
  if (message.order == Order::second) {
    // One turn-off before the turn makes it the second, two make it the third. Any other number
    // falls back on the plain move.
    if (message.breaks_before_turn == 1) return "nav.variable.MOVE.second" + side;
    if (message.breaks_before_turn == 2) return "nav.variable.MOVE.third" + side;
  }
  return "nav.variable.MOVE." + get_move_word(turn);
}

TurnInformation get_action_for_turn(const MessageTable& message, Turn turn,
                                    const ContentTable& content, const SelectionRules& rules) {
  const Bearing bearing = get_bearing(turn);
  const Id move = get_move_phrase_id(message, turn);
  const Id lanes = get_lane_phrase_id(message, content.trigger, bearing, rules);
  if (lanes.empty()) return {"nav.clause.TURN_KEEP.move", move, lanes, bearing};

  // "Use the right lane to take the exit" needs no "and keep right".
  const bool keeps = turn == Turn::keep_left || turn == Turn::keep_right;
  if (keeps && content.purpose != Purpose::none) {
    // The move phrase and the bearing keep their defaults, so only the lanes are spoken.
    return {.turn_clause_id = "nav.clause.TURN_KEEP.lane", .lane_phrase_id = lanes};
  }
  return {"nav.clause.TURN_KEEP.lane-move", move, lanes, bearing};
}

}  // namespace

void select_turn_action(const MessageTable& message, const SelectionRules& rules,
                        ContentTable& content) {
  // The action is left as it was, so a caller can have set its own.
  if (!message.turn || get_bearing(*message.turn) == Bearing::none) return;
  content.action = "turnkeep";
  content.turn_information = get_action_for_turn(message, *message.turn, content, rules);
}

}  // namespace wayword
