// The templates and clauses that every pack holds, each with its usual placeholders.

#pragma once

#include <string_view>

namespace wayword::test {

// Both members view string literals, so the tables are compile-time constants and a row can be
// copied freely.
struct UsualRow {
  // Parts are joined by dots, and a part that does not apply is written "-", so that the other
  // parts keep their positions.
  std::string_view id;
  // Names without braces, parted by single blanks, or empty for a row that takes none, such as
  // nav.gpslost.
  std::string_view placeholders;
};

// The second part of an id decides much of the row. Those under nav.interval hold INTERVAL and
// those under nav.landmark hold LANDMARK instead of INTERVAL. Those under nav.second mark their
// placeholders with NEXT_, apart from IMMEDIATELY, and hold no SECOND, so sentences do not chain
// further. An ending in highway or exit adds that placeholder: nav.interval.turnkeep.toexit.-
// becomes ".exit" with EXIT between TURN_KEEP and DIRECTION. An ending in road adds none. Arrivals
// and the tocontinue-toexit rows have no SECOND either.
inline constexpr UsualRow usual_templates[] = {
    {"nav.-.follow.-.-", "DIRECTION"},
    {"nav.-.follow.-.distance", "DIRECTION DISTANCE"},
    {"nav.-.follow.-.distance-road", "DISTANCE"},
    {"nav.-.follow.-.distance-highway", "HIGHWAY DISTANCE"},
    {"nav.-.follow.-.road", ""},
    {"nav.-.follow.-.highway", "HIGHWAY"},
    {"nav.-.head.-.-", "ORIENTATION DIRECTION"},
    {"nav.landmark.makeuturn.-.-", "LANDMARK SECOND"},
    {"nav.landmark.takeferry.-.-", "LANDMARK DIRECTION SECOND"},
    {"nav.landmark.turnkeep.-.-", "LANDMARK TURN_KEEP DIRECTION SECOND"},
    {"nav.landmark.turnkeep.tojoin.-", "LANDMARK TURN_KEEP DIRECTION SECOND"},
    {"nav.landmark.turnkeep.tojoin.highway", "LANDMARK TURN_KEEP HIGHWAY DIRECTION SECOND"},
    {"nav.interval.arrive.-.-", "INTERVAL GOAL DIRECTION"},
    {"nav.interval.arrive.-.side", "INTERVAL GOAL DIRECTION SIDE"},
    {"nav.interval.enterroundabout.-.-", "INTERVAL SECOND"},
    {"nav.interval.exitroundabout.-.-", "INTERVAL TAKE_NTH_EXIT DIRECTION SECOND"},
    {"nav.interval.join.-.highway", "INTERVAL HIGHWAY SECOND"},
    {"nav.interval.makeuturn.-.-", "INTERVAL LANDMARK SECOND"},
    {"nav.interval.takeexit.-.-", "INTERVAL DIRECTION SECOND"},
    {"nav.interval.takeferry.-.-", "INTERVAL LANDMARK DIRECTION SECOND"},
    {"nav.interval.turnkeep.-.-", "INTERVAL TURN_KEEP LANDMARK DIRECTION SECOND"},
    {"nav.interval.turnkeep.tojoin.-", "INTERVAL TURN_KEEP LANDMARK DIRECTION SECOND"},
    {"nav.interval.turnkeep.tojoin.highway",
     "INTERVAL TURN_KEEP LANDMARK HIGHWAY DIRECTION SECOND"},
    {"nav.interval.turnkeep.tocontinue.-", "INTERVAL TURN_KEEP DIRECTION SECOND"},
    {"nav.interval.turnkeep.toexit.-", "INTERVAL TURN_KEEP DIRECTION SECOND"},
    {"nav.interval.turnkeep.toexit.exit", "INTERVAL TURN_KEEP EXIT DIRECTION SECOND"},
    {"nav.interval.turnkeep.tocontinue-toexit.-", "INTERVAL TURN_KEEP DIRECTION"},
    {"nav.interval.turnkeep.tocontinue-toexit.exit", "INTERVAL TURN_KEEP EXIT DIRECTION"},
    {"nav.second.arrive.-.-", "NEXT_GOAL NEXT_DIRECTION"},
    {"nav.second.enterroundabout.-.-", ""},
    {"nav.second.takeexit.-.-", ""},
    {"nav.second.exitroundabout.-.-", "NEXT_TAKE_NTH_EXIT NEXT_DIRECTION"},
    {"nav.second.join.-.highway", "NEXT_HIGHWAY"},
    {"nav.second.makeuturn.-.-", "IMMEDIATELY NEXT_LANDMARK"},
    {"nav.second.takeferry.-.-", "NEXT_LANDMARK NEXT_DIRECTION"},
    {"nav.second.turnkeep.-.-", "IMMEDIATELY NEXT_TURN_KEEP NEXT_LANDMARK NEXT_DIRECTION"},
    {"nav.second.turnkeep.tojoin.-", "IMMEDIATELY NEXT_TURN_KEEP NEXT_LANDMARK NEXT_DIRECTION"},
    {"nav.second.turnkeep.tojoin.highway",
     "IMMEDIATELY NEXT_TURN_KEEP NEXT_LANDMARK NEXT_HIGHWAY NEXT_DIRECTION"},
    {"nav.second.turnkeep.tocontinue.-", "IMMEDIATELY NEXT_TURN_KEEP NEXT_DIRECTION"},
    {"nav.second.turnkeep.toexit.-", "IMMEDIATELY NEXT_TURN_KEEP NEXT_DIRECTION"},
    {"nav.second.turnkeep.toexit.exit", "IMMEDIATELY NEXT_TURN_KEEP NEXT_EXIT NEXT_DIRECTION"},
    {"nav.arrival", "GOAL"},
    {"nav.arrival-side", "GOAL SIDE"},
    {"nav.gpslost", ""},
    {"nav.gpsrestored", ""},
    {"nav.newroute", ""},
    {"nav.speedcamera", ""},
    {"nav.trafficmerge", "FROM_SIDE"},
};

// The third part of an id is a placeholder of the templates above: DIRECTION, TURN_KEEP or
// INTERVAL. For the first two, the fourth part names what the clause holds, so route-signpost
// takes ROUTE and SIGNPOST, and lane-move takes LANE and MOVE. The last part of a DIRECTION id,
// such as onthe or towards, does not change the placeholders, so rows that differ only there must
// agree. INTERVAL follows no such pattern: afterdistance takes DISTANCE and now takes nothing.
inline constexpr UsualRow usual_clauses[] = {
    {"nav.clause.DIRECTION.route.onthe", "ROUTE"},
    {"nav.clause.DIRECTION.route.ontothe", "ROUTE"},
    {"nav.clause.DIRECTION.route.the", "ROUTE"},
    {"nav.clause.DIRECTION.route-signpost.onthe", "ROUTE SIGNPOST"},
    {"nav.clause.DIRECTION.route-signpost.ontothe", "ROUTE SIGNPOST"},
    {"nav.clause.DIRECTION.route-signpost.the", "ROUTE SIGNPOST"},
    {"nav.clause.DIRECTION.route-signpost.towards", "ROUTE SIGNPOST"},
    {"nav.clause.DIRECTION.signpost.towards", "SIGNPOST"},
    {"nav.clause.DIRECTION.street.on", "STREET"},
    {"nav.clause.DIRECTION.street.onto", "STREET"},
    {"nav.clause.DIRECTION.street-signpost.on", "STREET SIGNPOST"},
    {"nav.clause.DIRECTION.street-signpost.onto", "STREET SIGNPOST"},
    {"nav.clause.TURN_KEEP.move", "MOVE"},
    {"nav.clause.TURN_KEEP.lane", "LANE"},
    {"nav.clause.TURN_KEEP.lane-move", "LANE MOVE"},
    {"nav.clause.INTERVAL.afterdistance", "DISTANCE"},
    {"nav.clause.INTERVAL.now", ""},
};

}  // namespace wayword::test
