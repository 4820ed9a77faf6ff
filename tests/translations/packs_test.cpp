// What every pack must hold. A new pack is covered by being built in.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_file.hpp"
#include "support/key_set.hpp"
#include "support/speak.hpp"
#include "text/pattern.hpp"

namespace wayword::test {
namespace {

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

// Splits at white space into a set, so order and repeats are lost. That suits the comparisons
// below, which ask only which words occur.
Words split(std::string_view text) {
  std::istringstream words{std::string(text)};
  return {std::istream_iterator<std::string>(words), {}};
}

// Collects what stands in braces if it consists of capitals and underscores: "{LANDMARK}
// {SECOND}." gives LANDMARK and SECOND. A placeholder used twice counts once.
Words placeholders_of(std::string_view text) {
  Words names;
  for (Match match(text, "{([%u_]+)}"_pattern); match.next();) names.emplace(match[1]);
  return names;
}

// Tells whether the row is there.
bool expect_row(const Templates& table, const UsualRow& row, const CaseFile& file) {
  bool absent = false;
  // Begins with the usual placeholders and applies the pack's departures from its case file: "+X"
  // adds X, "-X" takes it away, and "absent" says that the pack has no such row.
  Words expected = split(row.placeholders);
  for (const auto& [id, change] : file.departures) {
    if (id != row.id) continue;
    if (change == "absent") absent = true;
    if (change.starts_with('+')) expected.insert(change.substr(1));
    if (change.starts_with('-')) expected.erase(change.substr(1));
  }
  EXPECT_EQ(table.contains(Id::of(row.id)), !absent) << row.id;
  EXPECT_EQ(placeholders_of(table[Id::of(row.id)].text()), expected) << row.id;
  // The result follows the case file, not the table. The caller's count is therefore the number of
  // rows that the pack should hold.
  return !absent;
}

// Joins the id from its parts, such as nav.variable. with SIDE. and left. The tests below count on
// an empty text for an id that the pack does not have.
std::string_view variable(const LanguagePack& pack, const std::string& group,
                          const std::string& item) {
  return pack.variables["nav.variable." + Id::of(group) + Id::of(item)];
}

bool holds_any(std::string_view row, const std::vector<std::string>& words) {
  return std::ranges::any_of(words, [row](const std::string& word) { return contains(row, word); });
}

using Pack = EveryLocale;
WAYWORD_FOR_EVERY_LOCALE(Pack);

// Checks the usual rows one by one, then compares the table's size with their count. The size is
// what catches a row too many, such as one with a misspelt id, which the row checks would never
// look up.
TEST_P(Pack, HoldsEveryTemplateAndClauseWithItsPlaceholders) {
  const LanguagePack& pack = pack_of(GetParam());
  const CaseFile file = read_case_file(GetParam());
  const auto count_rows = [&](const Templates& table, const auto& usual) {
    return static_cast<std::size_t>(std::ranges::count_if(
        usual, [&](const UsualRow& row) { return expect_row(table, row, file); }));
  };
  // Two features are optional, so their rows are counted apart. The lane end template and both
  // merge moves must come together or not at all, since the one is of no use without the others.
  const bool lane_end = pack.templates.contains("nav.laneend");
  const bool intersection = pack.clauses.contains("nav.clause.DIRECTION.intersection.at");
  EXPECT_EQ(pack.templates.size(),
            count_rows(pack.templates, usual_templates) + (lane_end ? 1 : 0));
  EXPECT_EQ(pack.clauses.size(), count_rows(pack.clauses, usual_clauses) + (intersection ? 1 : 0));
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

// Looks for equal texts within a group, where a copied row would make the voice say the wrong
// thing. The set is new for each group, because the same word may well serve in two of them.
TEST_P(Pack, TellsApartTheRowsThatATranslatorCouldConfuse) {
  for (const std::string group : {"MOVE.", "LANE.", "TAKENTHEXIT.", "SIDE.", "FROMSIDE.",
                                  "LANDMARK.", "DISTANCE.", "UNIT."}) {
    // A unit's singular may read like its plural, but no unit like another.
    const std::string items =
        group == "UNIT." ? "meters kilometers feet yards miles" : variables.at(group);
    std::set<std::string_view> seen;
    for (const std::string& item : split(items)) {
      EXPECT_TRUE(seen.insert(variable(pack_of(GetParam()), group, item)).second) << group << item;
    }
  }
}

// Holds each row against the words for left and right from the case file, in both directions:
// turnleft must contain a left word and no right word. An empty word list also fails, as nothing
// can be found with it.
TEST_P(Pack, SaysLeftForLeftAndRightForRight) {
  const CaseFile file = read_case_file(GetParam());
  for (const std::string group : {"MOVE.", "LANE.", "SIDE.", "FROMSIDE."}) {
    // The merge moves are added to every group, although only MOVE can have them and only in some
    // packs. Where they do not exist the text is empty and the row is skipped, as are items
    // without a side, such as front or keepmiddle.
    for (const std::string& item : split(variables.at(group) + " mergeleft mergeright")) {
      const std::string_view row = variable(pack_of(GetParam()), group, item);
      const bool left = contains(item, "left");
      const bool right = contains(item, "right");
      if (row.empty() || (!left && !right)) continue;
      EXPECT_EQ(holds_any(row, file.left_words), left) << group << item << ": " << row;
      EXPECT_EQ(holds_any(row, file.right_words), right) << group << item << ": " << row;
    }
  }
}

// The number must be exactly two digits, as whole() demands that the pattern cover the entire
// text, and no two built-in packs may share one.
TEST(Packs, EachHasItsOwnNumber) {
  std::set<std::string_view> seen;
  for (const LanguagePack* pack : built_in_packs) {
    EXPECT_TRUE(Match(pack->skin.language_id, "%d%d"_pattern).whole()) << pack->skin.language;
    EXPECT_TRUE(seen.insert(pack->skin.language_id).second) << pack->skin.language;
  }
}

}  // namespace
}  // namespace wayword::test
