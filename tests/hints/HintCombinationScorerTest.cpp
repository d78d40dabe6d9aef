// Rating combinations: joining repeated groups, the verdict, the order
// flag, the rule penalties and the score floor.

#include "hints/HintCombinationScorer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using Groups = std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, ElementHintMask>>;

// Groups covering a text whole, and the state their rating must give.
struct RatingCase {
  const char* text;
  std::int32_t country;
  Groups groups;
  std::int32_t state;
};

class HintCombinationScorerTest : public HintParserTest {
 protected:
  // Tokenises `text` and tags its hints, so that the store knows its line
  // breaks; then builds a combination of the groups.
  void Prepare(const std::string& text, const Groups& groups,
               std::int32_t country = Country::kDEU) {
    Tag(text, country);
    c = std::make_unique<HintCombination>(&heap, hints->GetRange());
    for (const auto& [window, mask] : groups) {
      TokenRange g = TokenRange::ConstructSub(hints->GetRange(), window.first, window.second);
      g.SetHintMask(mask);
      c->AddGroup(g);
    }
    scorer = std::make_unique<HintCombinationScorer>(&heap, context.get());
    scorer->LoadElementLimits();
  }
  std::vector<std::pair<std::uint64_t, ElementHintMask>> ShapeOf() const {
    std::vector<std::pair<std::uint64_t, ElementHintMask>> out;
    for (std::uint64_t g = 0; g < c->GetGroupCount(); ++g) {
      out.emplace_back(c->GetGroup(g).GetCount(), c->GetGroup(g).GetHintMask());
    }
    return out;
  }

  // The state the rating gives the case's groups.
  std::int32_t RatedState(const RatingCase& k) {
    Prepare(k.text, k.groups, k.country);
    std::uint64_t tokens = 0;
    for (const auto& g : k.groups) tokens += g.first.second;
    EXPECT_EQ(hints->GetTokenCount(), tokens) << k.text;
    scorer->Rate(*c, tokens, hints->GetHintStore(), k.country);
    return c->GetState();
  }

  std::unique_ptr<HintCombination> c;
  std::unique_ptr<HintCombinationScorer> scorer;
};

using Shape = std::vector<std::pair<std::uint64_t, ElementHintMask>>;

TEST_F(HintCombinationScorerTest, JoinsRepeatedStreetGroupsButNotBuildings) {
  Prepare("A B C D E", {{{0, 1}, D_ST}, {{1, 1}, D_ST}, {{2, 1}, D_ST}, {{3, 1}, D_BLDG},
                        {{4, 1}, D_BLDG}});
  scorer->JoinRepeatedGroups(*c, hints->GetHintStore());
  EXPECT_EQ(ShapeOf(), (Shape{{3, D_ST}, {1, D_BLDG}, {1, D_BLDG}}));
}

TEST_F(HintCombinationScorerTest, LineBreakKeepsRepeatedGroupsApart) {
  Prepare("A, B C", {{{0, 1}, D_ST}, {{1, 1}, D_ST}, {{2, 1}, D_ST}});
  scorer->JoinRepeatedGroups(*c, hints->GetHintStore());
  EXPECT_EQ(ShapeOf(), (Shape{{1, D_ST}, {2, D_ST}}));
}

// A French CEDEX read as a postal code right after the commune of its line
// joins the commune; after a delimiter, or in another country, it stays
// apart.
TEST_F(HintCombinationScorerTest, FrenchCedexAfterTheCommuneJoinsIt) {
  const struct {
    const char* text;
    std::int32_t country;
    Shape shape;
  } cases[] = {
      {"92160 ANTONY CEDEX", Country::kFRA, {{1, C_PC}, {2, C_LO1}}},
      {"92160 ANTONY, CEDEX", Country::kFRA, {{1, C_PC}, {1, C_LO1}, {1, C_PC}}},
      {"92160 ANTONY CEDEX", Country::kDEU, {{1, C_PC}, {1, C_LO1}, {1, C_PC}}},
  };
  for (const auto& k : cases) {
    Prepare(k.text, {{{0, 1}, C_PC}, {{1, 1}, C_LO1}, {{2, 1}, C_PC}}, k.country);
    scorer->JoinRepeatedGroups(*c, hints->GetHintStore());
    EXPECT_EQ(ShapeOf(), k.shape) << k.text << " " << k.country;
  }
}

TEST_F(HintCombinationScorerTest, OrderFlagFollowsTheZones) {
  struct Case {
    Groups groups;
    bool broken;
  } cases[] = {
      {{{{0, 1}, D_ST}, {{1, 1}, D_NR}, {{2, 1}, C_LO1}}, false},
      {{{{0, 1}, C_LO1}, {{1, 1}, D_ST}, {{2, 1}, C_LO1}}, true},
      {{{{0, 1}, C_PC}, {{1, 1}, C_LO1}, {{2, 1}, D_ST}}, false},
      {{{{0, 1}, R_ORG}, {{1, 1}, C_LO1}, {{2, 1}, D_ST}}, false},
      {{{{0, 1}, X_RES}, {{1, 1}, X_RES}, {{2, 1}, X_RES}}, true},  // no zoned group
  };
  for (const Case& k : cases) {
    Prepare("A B C", k.groups);
    scorer->Rate(*c, 3, hints->GetHintStore(), Country::kDEU);
    EXPECT_EQ(c->IsOrderBroken(), k.broken) << k.groups[0].second;
  }
}

TEST_F(HintCombinationScorerTest, VerdictRejectsMissingTokensAndStreetWithDeliveryService) {
  struct Case {
    Groups groups;
    std::uint64_t expected;
    std::int32_t state;
  } cases[] = {
      {{{{0, 1}, D_ST}, {{1, 1}, C_LO1}}, 3, 2},               // a token left over
      {{{{0, 1}, D_ST}, {{1, 1}, D_DS}, {{2, 1}, C_LO1}}, 3, 2},
      {{{{0, 1}, D_ST}, {{1, 1}, C_LO1}, {{2, 1}, D_NR}}, 3, 2},  // number away from street
      {{{{0, 1}, D_ST}, {{1, 1}, D_NR}, {{2, 1}, C_LO1}}, 3, 1},
  };
  for (const Case& k : cases) {
    Prepare("A B C", k.groups);
    scorer->Rate(*c, k.expected, hints->GetHintStore(), Country::kDEU);
    EXPECT_EQ(c->GetState(), k.state) << k.groups.size() << " " << k.groups[1].second;
  }
}

TEST_F(HintCombinationScorerTest, StreetTypeWordAfterANameOfItsLineIsNoTown) {
  // Britain has a town named STREET: read so, it took "5 UNKNOWN STREET,
  // YO1 7LJ" and "HIGH STREET" away from the street.
  const RatingCase cases[] = {
      {"5 UNKNOWN STREET", Country::kGBR, {{{0, 1}, D_NR}, {{1, 1}, D_ST}, {{2, 1}, C_LO1}}, 2},
      {"HIGH STREET", Country::kGBR, {{{0, 1}, C_LO1}, {{1, 1}, C_LO1}}, 2},
      // After the delimiter the word is the text's town.
      {"5 UNKNOWN, STREET", Country::kGBR, {{{0, 1}, D_NR}, {{1, 1}, D_ST}, {{2, 1}, C_LO1}}, 1},
      // A town of more words than the type word, and a town after its
      // postal code, stay towns.
      {"5 MAIN STREET HILL", Country::kGBR, {{{0, 1}, D_NR}, {{1, 1}, D_ST}, {{2, 2}, C_LO1}}, 1},
      {"5000 GAP", Country::kFRA, {{{0, 1}, C_PC}, {{1, 1}, C_LO1}}, 1},
      // A station's name read as a delivery service is a name too; a box
      // with its number is not ("PO Box 5 Street", the town STREET).
      {"MAIN STREET", Country::kUSA, {{{0, 1}, D_DS}, {{1, 1}, C_LO1}}, 2},
      {"PO BOX 5 STREET", Country::kGBR, {{{0, 3}, D_DS}, {{3, 1}, C_LO1}}, 1},
      // So are a state's name and a floor's word ("Washington St", "Upper
      // Street").
      {"WASHINGTON ST", Country::kUSA, {{{0, 1}, C_PV1}, {{1, 1}, C_LO1}}, 2},
      {"UPPER STREET", Country::kGBR, {{{0, 1}, D_SBLDG}, {{1, 1}, C_LO1}}, 2},
  };
  for (const RatingCase& k : cases) EXPECT_EQ(RatedState(k), k.state) << k.text;
}

TEST_F(HintCombinationScorerTest, CompassWordBeforeATownOfItsLineIsNoDeliveryService) {
  // Read as a delivery service, the W of "W HOLLYWOOD CA" went to the CASS
  // run as a delivery line W in a HOLLYWOOD of another state.
  const RatingCase cases[] = {
      {"W HOLLYWOOD", Country::kUSA, {{{0, 1}, D_DS}, {{1, 1}, C_LO1}}, 2},
      {"E ORANGE", Country::kUSA, {{{0, 1}, D_DS}, {{1, 1}, C_LO1}}, 2},
      // After the delimiter the word is left to the other rules.
      {"W, HOLLYWOOD", Country::kUSA, {{{0, 1}, D_DS}, {{1, 1}, C_LO1}}, 1},
  };
  for (const RatingCase& k : cases) EXPECT_EQ(RatedState(k), k.state) << k.text;
}

TEST_F(HintCombinationScorerTest, BritishLetterAfterAUnitWordIsNoTown) {
  // Read as the town B, "12 HIGH STREET FLAT B" took the street HIGH STREET
  // FLAT and left the flat's letter over.
  const RatingCase cases[] = {
      {"12 HIGH STREET FLAT B", Country::kGBR, {{{0, 1}, D_NR}, {{1, 3}, D_ST}, {{4, 1}, C_LO1}}, 2},
      // After the delimiter, after a word that is no unit, or in another
      // country, the rule leaves the letter alone.
      {"12 HIGH STREET FLAT, B", Country::kGBR, {{{0, 1}, D_NR}, {{1, 3}, D_ST}, {{4, 1}, C_LO1}}, 1},
      {"12 HIGH STREET B", Country::kGBR, {{{0, 1}, D_NR}, {{1, 2}, D_ST}, {{3, 1}, C_LO1}}, 1},
      {"12 HIGH STREET FLAT B", Country::kAUS, {{{0, 1}, D_NR}, {{1, 3}, D_ST}, {{4, 1}, C_LO1}}, 1},
  };
  for (const RatingCase& k : cases) EXPECT_EQ(RatedState(k), k.state) << k.text;
}

TEST_F(HintCombinationScorerTest, StreetWordBesideATownOfItsLineIsNoStreetOfItsOwn) {
  // A lone street written as one text: read as a town and a street of the
  // type word alone, it became "STREET in HIGH" or "ROAD in BEEAC".
  const RatingCase cases[] = {
      {"HIGH STREET", Country::kGBR, {{{0, 1}, C_LO1}, {{1, 1}, D_ST}}, 2},
      {"BEACH ROAD", Country::kAUS, {{{0, 1}, C_LO1}, {{1, 1}, D_ST}}, 2},
      {"THE TERRACE", Country::kNZL, {{{0, 1}, C_LO1}, {{1, 1}, D_ST}}, 2},
      // A direction word before a town is neither a street nor a town.
      {"EAST LONDON", Country::kGBR, {{{0, 1}, D_ST}, {{1, 1}, C_LO1}}, 2},
      {"EAST LONDON", Country::kGBR, {{{0, 1}, C_LO1}, {{1, 1}, C_LO1}}, 2},
      // The street of both words, the town after a delimiter, and a type
      // word that is not a direction before a town stay.
      {"HIGH STREET", Country::kGBR, {{{0, 2}, D_ST}}, 1},
      {"HIGH, STREET", Country::kGBR, {{{0, 1}, C_LO1}, {{1, 1}, D_ST}}, 1},
      {"EAST, LONDON", Country::kGBR, {{{0, 1}, D_ST}, {{1, 1}, C_LO1}}, 1},
      {"5 ESPLANADE SORRENTO", Country::kAUS,
       {{{0, 1}, D_NR}, {{1, 1}, D_ST}, {{2, 1}, C_LO1}}, 1},
  };
  for (const RatingCase& k : cases) {
    EXPECT_EQ(RatedState(k), k.state) << k.text << " " << k.groups.size();
  }
}

// Where the lines end in the town, a town before a street of its line is
// a word of the street's name ("King William St": KING), and a type word
// before a town is the start of a street's name ("St Mary Street"); where
// the type comes first, the words may be a street and its town.
TEST_F(HintCombinationScorerTest, TownBeforeAStreetOfItsLineIsAWordOfTheStreet) {
  const RatingCase cases[] = {
      {"KING WILLIAM ST", Country::kAUS, {{{0, 1}, C_LO1}, {{1, 2}, D_ST}}, 2},
      {"OXFORD ROAD", Country::kGBR, {{{0, 1}, C_LO1}, {{1, 1}, D_ST}}, 2},
      {"KING ST E", Country::kCAN, {{{0, 1}, C_LO1}, {{1, 2}, D_SBLDG}}, 2},
      {"KING APT 5", Country::kCAN, {{{0, 1}, C_LO1}, {{1, 2}, D_SBLDG}}, 1},
      {"ST MARY STREET", Country::kGBR, {{{0, 1}, D_ST}, {{1, 2}, C_LO1}}, 2},
      {"KING WILLIAM ST", Country::kDEU, {{{0, 1}, C_LO1}, {{1, 2}, D_ST}}, 1},
      {"AVENIDA PAULISTA", Country::kBRA, {{{0, 1}, D_ST}, {{1, 1}, C_LO1}}, 1},
      // A street before its town, and a town after a delimiter, stay.
      {"WILLIAM ST KING", Country::kAUS, {{{0, 2}, D_ST}, {{2, 1}, C_LO1}}, 1},
      {"KING, WILLIAM ST", Country::kAUS, {{{0, 1}, C_LO1}, {{1, 2}, D_ST}}, 1},
  };
  for (const RatingCase& k : cases) {
    EXPECT_EQ(RatedState(k), k.state) << k.text << " " << k.country;
  }
}

// A text of nothing but a town's words ending in a street type word is a
// street the reference does not hold as a place ("Adelaide St": not the
// town ADELAIDE); other words, or more groups, keep the town.
TEST_F(HintCombinationScorerTest, TextOfWordsEndingInAStreetTypeIsNoTown) {
  const RatingCase cases[] = {
      {"ADELAIDE ST", Country::kAUS, {{{0, 2}, C_LO1}}, 2},
      {"MAIN STREET", Country::kUSA, {{{0, 2}, C_LO1}}, 2},
      {"KING ST E", Country::kCAN, {{{0, 3}, C_LO1}}, 2},
      {"MOUNT OBSERVATION", Country::kAUS, {{{0, 2}, C_LO1}}, 1},
      {"SYDNEY NORTH", Country::kAUS, {{{0, 2}, C_LO1}}, 1},
      {"ADELAIDE", Country::kAUS, {{{0, 1}, C_LO1}}, 1},
  };
  for (const RatingCase& k : cases) EXPECT_EQ(RatedState(k), k.state) << k.text;
}

// An ordinal written with its number is one word of the street's name
// ("34TH ST" is no house number 34 on a street "TH ST"); a number and a
// blank before the street stay a house number.
TEST_F(HintCombinationScorerTest, OrdinalOfTheStreetIsNoHouseNumber) {
  const RatingCase cases[] = {
      {"34TH ST", Country::kUSA, {{{0, 1}, D_NR}, {{1, 2}, D_ST}}, 2},
      {"1ST AVE", Country::kUSA, {{{0, 1}, D_NR}, {{1, 2}, D_ST}}, 2},
      {"5 TH ROAD", Country::kUSA, {{{0, 1}, D_NR}, {{1, 2}, D_ST}}, 1},
      {"12 ST MARKS PL", Country::kUSA, {{{0, 1}, D_NR}, {{1, 3}, D_ST}}, 1},
  };
  for (const RatingCase& k : cases) EXPECT_EQ(RatedState(k), k.state) << k.text;
}

TEST_F(HintCombinationScorerTest, RulesOneAndTwoPenaliseNumberAndLocalityAlone) {
  ElementStats stats[kStatsCategories];
  stats[3].count = 1;  // D_NR
  stats[6].count = 1;  // locality
  stats[3].fewestTokens = stats[3].mostTokens = 1;
  stats[6].fewestTokens = stats[6].mostTokens = 1;
  stats[6].shortestText = stats[6].longestText = 2;
  std::uint64_t n = 0;
  const CombinationRule* rules = HintCombinationScorer::GetRules(&n);
  ASSERT_EQ(n, 19u);
  std::int32_t total = 0;
  for (std::uint64_t r = 0; r < n; ++r) total += HintCombinationScorer::EvaluateRule(rules[r], stats);
  EXPECT_EQ(total, 2000);
  // Three-character locality texts: rule 19 adds its 200.
  stats[6].shortestText = stats[6].longestText = 3;
  total = 0;
  for (std::uint64_t r = 0; r < n; ++r) total += HintCombinationScorer::EvaluateRule(rules[r], stats);
  EXPECT_EQ(total, 2200);
}

TEST_F(HintCombinationScorerTest, ScoreBelowOneIsStoredAsOne) {
  // Two unconfirmed groups (10 each) under the 2000 of rules 1 and 2.
  Prepare("A B", {{{0, 1}, D_NR}, {{1, 1}, C_LO1}});
  scorer->Rate(*c, 2, hints->GetHintStore(), Country::kDEU);
  EXPECT_EQ(c->GetScore(), 1);
  // A second rating repeats only the pattern match.
  c->SetScore(55);
  scorer->Rate(*c, 2, hints->GetHintStore(), Country::kDEU);
  EXPECT_EQ(c->GetScore(), 55);
}

TEST_F(HintCombinationScorerTest, ElementLimitsBoundTheGroups) {
  Prepare("A B C", {{{0, 1}, C_LO1}, {{1, 1}, C_LO2}, {{2, 1}, C_LO1}});
  scorer->SetLimit(HintCombinationScorer::kLocality, 2);
  EXPECT_FALSE(scorer->FitsElementLimits(*c));
  scorer->SetLimit(HintCombinationScorer::kLocality, 3);
  EXPECT_TRUE(scorer->FitsElementLimits(*c));
  Prepare("A B", {{{0, 1}, C_LO1}, {{1, 0}, X_LINEBREAK}});
  EXPECT_FALSE(scorer->FitsElementLimits(*c));
  // DEU takes one province, USA two localities.
  Prepare("A", {}, Country::kDEU);
  EXPECT_EQ(scorer->GetLimit(HintCombinationScorer::kProvince), 1u);
  Prepare("A", {}, Country::kUSA);
  EXPECT_EQ(scorer->GetLimit(HintCombinationScorer::kLocality), 2u);
}

TEST(HintLevelTest, ZonesOfMasks) {
  const std::pair<ElementHintMask, std::int32_t> cases[] = {
      {R_ORG, 1},   {R_FCT, 1},          {D_DS, 2},    {D_NR, 2},     {0x800000, 2},
      {D_SDI, 2},   {C_CO, 4},           {C_CO | C_ISO, 4}, {0xFC, 4}, {C_PV3, 4},
      {0x700, 4},   {C_PC, 4},           {C_CSLL, 4},  {D_ST | D_NR, 0}, {X_JOINED, 0},
      {0, 0},       {C_LO1 | C_LO2, 0},
  };
  for (const auto& [mask, zone] : cases) EXPECT_EQ(GetHintLevel(mask), zone) << mask;
}

// A Brazilian place of two words the file knows whole ("JARDIM PAULISTA")
// is one locality, not two places of its words (JARDIM and PAULISTA are
// towns too), whether read as two towns or as a dependent locality and its
// town; words the file knows only apart, a delimiter between them, or
// another country keep the two groups.
TEST_F(HintCombinationScorerTest, BrazilianPlaceKnownWholeJoinsItsWords) {
  const struct {
    const char* text;
    std::int32_t country;
    ElementHintMask first;  // the reading of JARDIM
    bool known;             // the file knows the two words as one place
    bool joined;
  } cases[] = {
      {"RUA AUGUSTA 2000, JARDIM PAULISTA", Country::kBRA, C_LO1, true, true},
      {"RUA AUGUSTA 2000, JARDIM PAULISTA", Country::kBRA, C_LO2, true, true},
      {"RUA AUGUSTA 2000, JARDIM PAULISTA", Country::kBRA, C_LO1, false, false},
      {"RUA AUGUSTA 2000, JARDIM, PAULISTA", Country::kBRA, C_LO1, true, false},
      {"RUA AUGUSTA 2000, JARDIM PAULISTA", Country::kPRT, C_LO1, true, false},
  };
  for (const auto& k : cases) {
    Prepare(k.text, {{{0, 2}, D_ST}, {{2, 1}, D_NR}, {{3, 1}, k.first}, {{4, 1}, C_LO1}},
            k.country);
    if (k.known) hints->GetHintStore().SetHint(HS_REFERENCE, C_LO1, 3, 2, 1000000);
    scorer->JoinRepeatedGroups(*c, hints->GetHintStore());
    const Shape joined{{2, D_ST}, {1, D_NR}, {2, C_LO1}};
    const Shape apart{{2, D_ST}, {1, D_NR}, {1, k.first}, {1, C_LO1}};
    EXPECT_EQ(ShapeOf(), k.joined ? joined : apart) << k.text << " " << k.country << " " << k.known;
  }
}

// A US street made of the first words of a town the file knows with the
// town after it ("NORTH LITTLE ROCK AR": the street NORTH LITTLE in ROCK)
// is no street: that reading went to the CASS run, which then took the
// state of a ROCK in another state. Where the file knows no such town, a
// delimiter parts the words, or the country is another, the reading stands.
TEST_F(HintCombinationScorerTest, UsStreetOpeningATownItsFileKnowsIsNoStreet) {
  const struct {
    const char* text;
    std::int32_t country;
    bool known;  // the file knows the street's and the town's words as one town
    std::int32_t state;
  } cases[] = {
      {"NORTH LITTLE ROCK AR", Country::kUSA, true, 2},
      {"N LITTLE ROCK AR", Country::kUSA, true, 2},
      {"NORTH LITTLE ROCK AR", Country::kUSA, false, 1},
      {"NORTH LITTLE, ROCK AR", Country::kUSA, true, 1},
      {"NORTH LITTLE ROCK AR", Country::kAUS, true, 1},
  };
  for (const auto& k : cases) {
    Prepare(k.text, {{{0, 2}, D_ST}, {{2, 1}, C_LO1}, {{3, 1}, C_PV1}}, k.country);
    if (k.known) hints->GetHintStore().SetHint(HS_REFERENCE, C_LO1, 0, 3, 1000000);
    scorer->Rate(*c, 4, hints->GetHintStore(), k.country);
    EXPECT_EQ(c->GetState(), k.state) << k.text << " " << k.country << " " << k.known;
  }
}

}  // namespace
}  // namespace QV
