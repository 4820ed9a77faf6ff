// What every pack must hold. A new pack is covered by being built in.

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "support/case_file.hpp"
#include "support/speak.hpp"
#include "text/pattern.hpp"

namespace wayword::test {
namespace {

struct UsualRow {
  std::string id;
  std::string placeholders;
};

const UsualRow templates[] = {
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

const UsualRow clauses[] = {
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

// The start of the ids of each group, and their ends.
const std::map<std::string, std::string> variables = {
    {"", "immediately"},
    {"DISTANCE.",
     "quartermile halfmile threequartersmile 1andhalfmiles 2andhalfmiles 3andhalfmiles "
     "4andhalfmiles 5andhalfmiles 6andhalfmiles 7andhalfmiles 8andhalfmiles 9andhalfmiles"},
    {"FROMSIDE.", "left right"},
    {"GOAL.", "destination waypoint"},
    {"HIGHWAY.", "regular urban"},
    {"LANDMARK.",
     "light nextlight secondlight thirdlight stop nextstop secondstop thirdstop endofroad "
     "afterbridge aftercrosswalk afterrailroad afterstation aftertunnel intunnel"},
    {"LANE.",
     "any left.1 left.2 left.3 left.4 left.5 left.6 left.7 left.8 left.9 "
     "right.1 right.2 right.3 right.4 right.5 right.6 right.7 right.8 right.9"},
    {"MOVE.",
     "turnleft turnright turnslightlyleft turnslightlyright turnsharplyleft turnsharplyright "
     "keepleft keepright keepmiddle continuestraight secondleft secondright thirdleft thirdright"},
    {"ORIENTATION.", "north northeast east southeast south southwest west northwest"},
    {"SIDE.", "left right front"},
    {"TAKENTHEXIT.", "1 2 3 4 5 6 7 8 9 10 11 12"},
    {"UNIT.", "feet kilometer kilometers meters mile miles yards"},
};

using Words = std::set<std::string>;

Words split(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

Words placeholders_of(std::string_view text) {
  Words names;
  for (Match match(text, "{([%u_]+)}"_pattern); match.next();) names.emplace(match[1]);
  return names;
}

void expect_row(const Templates& table, const UsualRow& row, const CaseFile& file) {
  Words expected = split(row.placeholders);
  for (const auto& [id, change] : file.departures) {
    if (id != row.id) continue;
    if (change.starts_with('+')) expected.insert(change.substr(1));
    if (change.starts_with('-')) expected.erase(change.substr(1));
  }
  EXPECT_TRUE(table.contains(Id::of(row.id))) << row.id;
  EXPECT_EQ(placeholders_of(table[Id::of(row.id)].text()), expected) << row.id;
}

std::string_view variable(const LanguagePack& pack, const std::string& group,
                          const std::string& item) {
  return pack.variables["nav.variable." + Id::of(group) + Id::of(item)];
}

using Pack = EveryLocale;
WAYWORD_FOR_EVERY_LOCALE(Pack);

TEST_P(Pack, HoldsEveryTemplateAndClauseWithItsPlaceholders) {
  const LanguagePack& pack = pack_of(GetParam());
  const CaseFile file = read_case_file(GetParam());
  for (const UsualRow& row : templates) expect_row(pack.templates, row, file);
  for (const UsualRow& row : clauses) expect_row(pack.clauses, row, file);

  const bool lane_end = pack.templates.contains("nav.laneend");
  const bool intersection = pack.clauses.contains("nav.clause.DIRECTION.intersection.at");
  EXPECT_EQ(pack.templates.size(), std::size(templates) + (lane_end ? 1 : 0));
  EXPECT_EQ(pack.clauses.size(), std::size(clauses) + (intersection ? 1 : 0));
  EXPECT_EQ(pack.variables.contains("nav.variable.MOVE.mergeleft"), lane_end);
  EXPECT_EQ(pack.variables.contains("nav.variable.MOVE.mergeright"), lane_end);
}

TEST_P(Pack, HoldsEveryVariable) {
  for (const auto& [group, items] : variables) {
    for (const std::string& item : split(items)) {
      EXPECT_NE(variable(pack_of(GetParam()), group, item), "") << group << item;
    }
  }
}

TEST_P(Pack, TellsEveryMoveLaneExitAndSideApart) {
  for (const std::string group : {"MOVE.", "LANE.", "TAKENTHEXIT.", "SIDE.", "FROMSIDE."}) {
    std::set<std::string_view> seen;
    for (const std::string& item : split(variables.at(group))) {
      EXPECT_TRUE(seen.insert(variable(pack_of(GetParam()), group, item)).second) << group << item;
    }
  }
}

TEST(Packs, EachHasItsOwnNumber) {
  std::set<std::string_view> seen;
  for (const LanguagePack* pack : built_in_packs) {
    EXPECT_TRUE(Match(pack->skin.language_id, "%d%d"_pattern).whole()) << pack->skin.language;
    EXPECT_TRUE(seen.insert(pack->skin.language_id).second) << pack->skin.language;
  }
}

}  // namespace
}  // namespace wayword::test
