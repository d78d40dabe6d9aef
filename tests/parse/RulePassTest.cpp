/*
 * Exercises the rule pass, which checks the values already sorted into lists against the enabled
 * rules and may move a value to another list when that list's grammar accepts it. A test calls
 * Start first, then enables rules with Accept or Enable, fills lists of ws->Input and runs Pass.
 * Start must come first because the rule lists, the token store and the workspace belong to the
 * parser it builds. Results are read from the lists, the status digits, the found hints and the
 * refusal bytes, which the pass shares through the workspace and the parser state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/InputLoader.h"
#include "parse/ParseTestText.h"
#include "parse/ParseWorkspace.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;
using testtext::Text;

// Optimization values for RunRulePass. The value 1 lies between them and is written out where a
// case needs it.
constexpr std::int32_t kStandard = 0;
constexpr std::int32_t kNarrow = 2;

// A parser over synthetic rules with a workspace of its own; each value
// gets a text of its own in the token store.
class RulePassTest : public ::testing::Test {
 protected:
  // A new parser and workspace for `country`, with no rule enabled.
  void Start(std::int32_t country = Country::kDEU) {
    // The workspace uses the parser's allocator, so it has to be destroyed before the parser.
    ws.reset();
    p.reset();
    // This empties the lists of enabled ids but not `rules`. A rule added by an earlier case stays
    // there and is not enabled again until Enable lists its id.
    for (auto& l : lists) l.clear();
    p = std::make_unique<ParserOnRegion>(rules, country);
    // A range of zero tokens at the start of the new store, which is still empty at this point.
    base = std::make_unique<TokenRange>(
        TokenRange::ConstructSub(TokenRange::ConstructWhole(p->parser->GetTokenizer()), 0, 0));
    ws = std::make_unique<ParseWorkspace>(p->parser->GetAllocator(), *base);
    ws->CountryIndex = country;
    p->parser->SetWorkspace(ws.get());
  }
  // Enables a rule that accepts `text` and yields `hint`. The pass mode is set through the
  // reference Enable returns, after the lists have been handed over, which works because the lists
  // hold rule ids and not the rules themselves.
  void Accept(std::int32_t g, std::int32_t id, const std::u16string& text, ElementHintMask hint,
              std::uint32_t passMode = 1) {
    Enable(g, id, SyntheticRules::AcceptText(text, hint, 90)).passMode = passMode;
  }
  // Adds the rule and rewrites the id block of grammar `g` with the ids enabled so far, in order
  // of enabling and with zeros behind them. Enabling 5 and then 8 gives 5, 8, 0 and so on. The ids
  // must fit in the block.
  GrammarRule& Enable(std::int32_t g, std::int32_t id, parsetesting::Recognize recognize) {
    GrammarRule& rule = rules.Add(g, id, std::move(recognize));
    lists[g].push_back(id);
    std::vector<std::int32_t> ids = lists[g];
    // Starting from the parser's present lists keeps the blocks of the other grammars, so a test
    // can enable rules for several grammars one after another.
    RuleIdListSet set = p->parser->GetRuleIdLists();
    auto& list = set.lists[RuleIdBlockOf(g)];
    for (auto& id2 : list) id2 = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) list[i] = ids[i];
    EXPECT_TRUE(p->parser->SetRuleLists(set));
    return rule;
  }
  // Tokens for a new value; `origin` is the origin record of its tokens.
  TokenRange Tokens(const std::u16string& text, OriginRecord origin = {}) {
    // The range is found by counting the tokens before and after the text is added. If the store
    // held 3 tokens and the text adds 2, the span starts at 3 and has 2 tokens.
    Tokenizer& t = p->parser->GetTokenizer();
    const std::uint64_t first = t.GetTokenCount();
    // The reference is raised before use, so the first text gets 1. Start does not reset it, and
    // no two texts of a test share a number.
    t.AddText(Text(text), 1, ++reference, origin, 0);
    return TokenRange::ConstructSpan(t, first, t.GetTokenCount() - first);
  }
  // Appends a value and gives it tokens of its own. For value types without a Level member the
  // `level` argument is dropped without notice.
  template <class Value>
  Value& Add(ParseValueList<Value>& list, const std::u16string& text, std::uint32_t level = 1) {
    Value& v = list[list.AppendNew()];
    v.range.Assign(Tokens(text));
    if constexpr (requires { v.Level; }) v.Level = level;
    return v;
  }
  // Sets the variant and the pass number on the parser before the run. Variant 1 is what the tests
  // call variant A, 0 is variant B.
  void Pass(std::uint32_t pass, std::int32_t optimization = kStandard, std::int32_t variant = 1) {
    p->parser->SetParserVariant(variant);
    p->parser->SetPassNumber(pass);
    p->parser->RunRulePass(pass, optimization);
  }
  // In these tests a digit stays 0 when nothing happened, becomes 8 for the source and the target
  // of a move, and 7 when a locality was accepted for a level other than its own.
  int Digit(std::uint32_t position) const { return ws->Input.StatusCodes.GetDigit2(position); }
  bool Refused(std::int32_t k) { return p->State().IsRefused(k); }

  // Members are destroyed from the last to the first, so at the end of a test the workspace goes
  // before the range and the parser, and the parser before these rules.
  SyntheticRules rules;
  std::unique_ptr<ParserOnRegion> p;
  // Rebuilt with each parser: a range keeps the token store it was made on.
  std::unique_ptr<TokenRange> base;
  std::unique_ptr<ParseWorkspace> ws;
  // Ids enabled since the last Start, one list for each grammar, in the order of the Enable calls.
  std::vector<std::int32_t> lists[kSubGrammarCount];
  std::uint64_t reference = 0;
};

// The locality rule accepts BERLIN and not 10115, so the value finds no rule in its own list and
// the postal code rule can claim it. The cases show that the move needs the first pass and an
// optimization other than kNarrow.
TEST_F(RulePassTest, PostalCodeGivenAsLocalityMovesOnlyWhenMovesAreAllowed) {
  struct Case {
    std::uint32_t pass;
    std::int32_t optimization;
    std::uint32_t level;
    bool moves;
    // Digit of the list the value left: 2 for a first-level locality, 3 for a second-level one. It
    // is not read when the value stays.
    std::uint32_t sourceDigit;
  } cases[] = {
      {1, kStandard, 1, true, 2},
      {1, 1 /* WIDE */, 2, true, 3},
      {1, kNarrow, 1, false, 0},
      {2, kStandard, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pass " << c.pass << " opt " << c.optimization);
    Start();
    Accept(PostalCodeGrammar, 7, u"10115", C_PC);
    Accept(LocalityGrammar, 40, u"BERLIN", C_LO1);
    Add(ws->Input.LocalityList, u"10115", c.level);
    Pass(c.pass, c.optimization);
    if (c.moves) {
      ASSERT_EQ(ws->Input.LocalityList.Count(), 0u);
      ASSERT_EQ(ws->Input.PostalCodeList.Count(), 1u);
      const PostalCodeValue& v = ws->Input.PostalCodeList[0];
      EXPECT_EQ(v.GetRawRuleId(KIND_POSTAL_CODE), 7);
      EXPECT_EQ(v.GetHintMask(), C_PC);
      EXPECT_EQ(Digit(c.sourceDigit), 8);
      EXPECT_EQ(Digit(0), 8);
      EXPECT_NE(ws->Input.FoundHints & C_PC, 0u);
      // The moved value counts as validated: a second pass keeps it.
      Pass(2, c.optimization);
      EXPECT_EQ(ws->Input.PostalCodeList.Count(), 1u);
    } else {
      ASSERT_EQ(ws->Input.LocalityList.Count(), 1u);
      EXPECT_EQ(ws->Input.PostalCodeList.Count(), 0u);
      // Rule id 0 means that no rule validated the value, so it stays in its list unclaimed.
      EXPECT_EQ(ws->Input.LocalityList[0].GetRawRuleId(KIND_LOCALITY), 0);
      EXPECT_EQ(Digit(0), 0);
      EXPECT_EQ(Digit(2), 0);
    }
  }
}

// A locality that the country grammar accepts is moved to the residue list. TUNIS stays a locality
// for Tunisia and Luxembourg, where it is a known town name, and in variant B.
TEST_F(RulePassTest, CountryNameAsLocalityGoesToResidueExceptKnownTowns) {
  struct Case {
    std::int32_t country;
    std::u16string text;
    std::uint32_t pass;
    std::int32_t optimization;
    std::int32_t variant;
    bool toResidue;
  } cases[] = {
      {Country::kFRA, u"TUNIS", 1, kStandard, 1, true},
      {Country::kFRA, u"TUNIS", 2, kNarrow, 1, true},  // in every pass and level
      {Country::kTUN, u"TUNIS", 1, kStandard, 1, false},
      {Country::kLUX, u"TUNIS", 1, kStandard, 1, false},
      {Country::kFRA, u"TUNIS", 1, kStandard, 0, false},  // variant B has no such step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " pass " << c.pass << " v" << c.variant);
    Start(c.country);
    // The rule's pass mode follows the case, so the second-pass case has a rule meant for pass 2.
    Accept(CountryGrammar, 3, u"TUNIS", C_CO, c.pass);
    Add(ws->Input.LocalityList, c.text, 2);
    Pass(c.pass, c.optimization, c.variant);
    EXPECT_EQ(ws->Input.ResidueList.Count(), c.toResidue ? 1u : 0u);
    EXPECT_EQ(ws->Input.LocalityList.Count(), c.toResidue ? 0u : 1u);
    EXPECT_EQ(Digit(3), c.toResidue ? 8 : 0);
    // The residue value carries the number of the country rule that claimed it, filed under the
    // residue kind.
    if (c.toResidue) {
      EXPECT_EQ(ws->Input.ResidueList[0].GetRawRuleId(KIND_RESIDUE), 3);
    }
  }
}

// The call names no country, so it depends on the parser Start built. TUNIS is an exception for
// Tunisia but not for Argentina, and a longer or shorter text does not match.
TEST_F(RulePassTest, LocalityNameExceptionComparesUnitsExactly) {
  Start(Country::kTUN);
  EXPECT_TRUE(IsLocalityNameException(Tokens(u"TUNIS")));
  EXPECT_FALSE(IsLocalityNameException(Tokens(u"TUNISIA")));
  EXPECT_FALSE(IsLocalityNameException(Tokens(u"TUNI")));
  Start(Country::kARG);
  EXPECT_TRUE(IsLocalityNameException(Tokens(u"FAMATINA")));
  EXPECT_FALSE(IsLocalityNameException(Tokens(u"TUNIS")));
}

// With no values in the lists, variant A clears the 17 bytes listed here and leaves the other 15
// as they were, while variant B clears none.
TEST_F(RulePassTest, EmptyListsClearRefusalBytesOnlyInVariantA) {
  const std::int32_t cleared[] = {1, 3, 4, 5, 8, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23};
  for (std::int32_t variant : {1, 0}) {
    SCOPED_TRACE(variant);
    Start();
    // All 32 bytes are set first, so that a cleared byte can be told from one the pass never
    // touched.
    for (std::int32_t k = 0; k < 32; ++k) p->State().SetRefused(k, true);
    Pass(1, kStandard, variant);
    for (std::int32_t k = 0; k < 32; ++k) {
      bool expectCleared = false;
      for (std::int32_t c : cleared) expectCleared |= (variant != 0 && c == k);
      EXPECT_EQ(Refused(k), !expectCleared) << "byte " << k;
    }
  }
}

// The value is appended without a range, so there are no tokens to check. It must stay where it is
// with an owner mask of 0, although a postal code rule is enabled.
TEST_F(RulePassTest, EmptyRangeIsNeitherValidatedNorMoved) {
  Start();
  Accept(PostalCodeGrammar, 7, u"", C_PC);
  ws->Input.LocalityList.AppendNew();
  Pass(1);
  ASSERT_EQ(ws->Input.LocalityList.Count(), 1u);
  EXPECT_EQ(ws->Input.PostalCodeList.Count(), 0u);
  EXPECT_EQ(ws->Input.LocalityList[0].GetOwnerMask(), 0u);
}

// Both the sub-building and the building rule accept APT 4, so the target shows which list is
// tried first. Sub-building comes first but is skipped when its list already holds a value, and
// building is next.
TEST_F(RulePassTest, StreetMovesFollowTheirOrderAndStopAtItsOwnHouseNumber) {
  struct Case {
    bool ownNumber;
    bool subBuildingTaken;
    std::int32_t variant;
    // LIST_STREET means that the street stays where it is, and then targetDigit is not read.
    ParseListIndex target;
    std::uint32_t targetDigit;
  } cases[] = {
      {false, false, 1, LIST_SUB_BUILDING, 14},
      {true, false, 1, LIST_STREET, 0},        // its own number stops the moves
      {false, true, 1, LIST_BUILDING, 12},     // the sub-building list is taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ownNumber << c.subBuildingTaken);
    Start();
    Accept(SubBuildingGrammar, 5, u"APT 4", D_SBLDG);
    Accept(BuildingGrammar, 6, u"APT 4", D_BLDG);
    Accept(HouseNumberGrammar, 9, u"12", D_NR);
    StreetValue& s = Add(ws->Input.StreetList, u"APT 4", 2);
    s.Link = 0;
    HouseNumberValue& n = Add(ws->Input.HouseNumberList, u"12");
    // Link 0 ties the number to the street at index 0, which makes it the street's own number.
    // Link 5 points elsewhere and does not hold the street back.
    n.Link = c.ownNumber ? 0 : 5;
    if (c.subBuildingTaken) Add(ws->Input.SubBuildingList, u"X", 1);
    Pass(1, kStandard, c.variant);
    const std::uint64_t streets = ws->Input.StreetList.Count();
    EXPECT_EQ(streets, c.target == LIST_STREET ? 1u : 0u);
    if (c.target == LIST_SUB_BUILDING) {
      ASSERT_EQ(ws->Input.SubBuildingList.Count(), 1u);
      EXPECT_EQ(ws->Input.SubBuildingList[0].GetRawRuleId(KIND_SUB_BUILDING), 5);
    }
    if (c.target == LIST_BUILDING) {
      ASSERT_EQ(ws->Input.BuildingList.Count(), 1u);
    }
    EXPECT_EQ(Digit(7), c.target == LIST_STREET ? 0 : 8);  // level 2 street
    if (c.target != LIST_STREET) {
      EXPECT_EQ(Digit(c.targetDigit), 8);
    }
  }
}

// The move itself happens in both variants, with digit 6 for the first-level street and digit 10
// for the delivery service. The variants differ in whether the workspace flag is set.
TEST_F(RulePassTest, StreetToDeliveryServiceSetsTheFlagInVariantAOnly) {
  for (std::int32_t variant : {1, 0}) {
    SCOPED_TRACE(variant);
    Start();
    Accept(DeliveryServiceGrammar, 2, u"PO BOX 7", D_DS);
    Add(ws->Input.StreetList, u"PO BOX 7", 1);
    Pass(1, kStandard, variant);
    ASSERT_EQ(ws->Input.DeliveryServiceList.Count(), 1u);
    EXPECT_EQ(ws->DeliveryServiceFromStreet, variant != 0 ? 1 : 0);
    EXPECT_EQ(Digit(6), 8);
    EXPECT_EQ(Digit(10), 8);
  }
}

// Variant B moves the second-level delivery service 17 to the house numbers, setting digit 11 for
// the source and 8 for the target. Variant A leaves it in place and both digits at 0.
TEST_F(RulePassTest, DeliveryServiceToHouseNumberOnlyInVariantB) {
  for (std::int32_t variant : {1, 0}) {
    SCOPED_TRACE(variant);
    Start();
    Accept(HouseNumberGrammar, 4, u"17", D_NR);
    Add(ws->Input.StreetList, u"MAIN", 1);  // blocks the street alternative
    Add(ws->Input.DeliveryServiceList, u"17", 2);
    Pass(1, kStandard, variant);
    EXPECT_EQ(ws->Input.HouseNumberList.Count(), variant == 0 ? 1u : 0u);
    EXPECT_EQ(Digit(11), variant == 0 ? 8 : 0);
    EXPECT_EQ(Digit(8), variant == 0 ? 8 : 0);
  }
}

// Unlike a street, a building is not held back by values in the sub-building list. The moved value
// is appended behind UNIT 9, hence index 1.
TEST_F(RulePassTest, BuildingMovesToSubBuildingEvenWhenThatListHoldsValues) {
  Start();
  Accept(SubBuildingGrammar, 5, u"FLAT 2", D_SBLDG);
  Add(ws->Input.BuildingList, u"FLAT 2", 1);
  Add(ws->Input.SubBuildingList, u"UNIT 9", 1);
  Pass(1);
  EXPECT_EQ(ws->Input.BuildingList.Count(), 0u);
  ASSERT_EQ(ws->Input.SubBuildingList.Count(), 2u);
  EXPECT_EQ(ws->Input.SubBuildingList[1].GetRawRuleId(KIND_SUB_BUILDING), 5);
  EXPECT_EQ(Digit(12), 8);
  EXPECT_EQ(Digit(14), 8);
}

// One call of Pass both moves the value and validates it in its new list, since the line already
// has rule id 11 afterwards.
TEST_F(RulePassTest, LocalityMovedToLocalityLineIsValidatedInTheNextSweep) {
  Start();
  Accept(LocalityLineGrammar, 11, u"75001 PARIS", C_CSLL | C_PC | C_LO1);
  Add(ws->Input.LocalityList, u"75001 PARIS", 2);
  Pass(1);
  EXPECT_EQ(ws->Input.LocalityList.Count(), 0u);
  ASSERT_EQ(ws->Input.LocalityLineList.Count(), 1u);
  LocalityLineValue& line = ws->Input.LocalityLineList[0];
  EXPECT_EQ(line.GetRawRuleId(KIND_LOCALITY_LINE), 11);
  // The level of the locality goes along with the move and is kept as a pair level of the line.
  EXPECT_EQ(line.PairLevel(1), 2u);
  // Level 2 without C_LO2: the other levels stay in the found hints.
  EXPECT_EQ(ws->Input.FoundHints, C_CSLL | C_PC | C_LO1);
  // In contrast to the move to the postal codes, this one leaves the locality digits at 0.
  EXPECT_EQ(Digit(2), 0);
  EXPECT_EQ(Digit(3), 0);
}

// Rule 1 is recorded on the value, but its hint goes to the found hints alone. Rule 40 in the next
// test does leave its hint on the value.
TEST_F(RulePassTest, LevelRuleRecordsNoHintsButFeedsFoundHints) {
  Start();
  Accept(LocalityGrammar, 1, u"BERLIN", C_LO1);
  LocalityValue& v = Add(ws->Input.LocalityList, u"BERLIN", 1);
  Pass(1);
  EXPECT_EQ(v.GetRawRuleId(KIND_LOCALITY), 1);
  EXPECT_EQ(v.GetHintMask(), 0u);
  EXPECT_EQ(ws->Input.FoundHints, C_LO1);
}

// If the rule's hints include the value's own level, that hint alone is recorded and the level's
// refusal byte is set. Levels 1, 2 and 4 belong to C_LO1, C_LO2 and C_LO3 and to bytes 3, 4 and 5.
// A missed level puts 7 in digit 2 for levels 1 and 2, and in digit 3 for level 4.
TEST_F(RulePassTest, LocalityLevelHintsSetDigitsAndRefusalBytes) {
  OriginRecord givenLocality;
  givenLocality.kind = ORIGIN_LOCALITY;
  givenLocality.fourthWord = 1;
  struct Case {
    std::uint32_t level;
    ElementHintMask hints;
    bool givenAsLocality;
    std::int32_t variant;
    ElementHintMask recorded;
    int digit2, digit3;
    std::int32_t refusedByte;  // -1: none of 3-5
  } cases[] = {
      {1, C_LO1 | C_LO2, false, 1, C_LO1, 0, 0, 3},
      {1, C_LO2, false, 1, C_LO2, 7, 0, -1},
      {1, C_LO2, true, 1, C_LO2, 0, 0, -1},  // the input's own locality
      {1, C_LO2, true, 0, C_LO2, 7, 0, -1},  // variant B makes no exception
      {2, C_LO2 | C_LO3, false, 1, C_LO2, 0, 0, 4},
      {2, C_LO1, false, 1, C_LO1, 7, 0, -1},
      {4, C_LO2, false, 1, C_LO2, 0, 7, -1},
      {4, C_LO3 | C_LO1, false, 1, C_LO3, 0, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " hints " << c.hints);
    Start();
    Accept(LocalityGrammar, 40, u"", c.hints);
    LocalityValue& v = ws->Input.LocalityList[ws->Input.LocalityList.AppendNew()];
    // The origin record is what tells variant A that the input itself gave this text as a
    // locality, which keeps digit 2 at 0.
    v.range.Assign(Tokens(u"MITTE", c.givenAsLocality ? givenLocality : OriginRecord{}));
    v.Level = c.level;
    Pass(1, kStandard, c.variant);
    EXPECT_EQ(v.GetRawRuleId(KIND_LOCALITY), 40);
    EXPECT_EQ(v.GetHintMask(), c.recorded);
    EXPECT_EQ(Digit(2), c.digit2);
    EXPECT_EQ(Digit(3), c.digit3);
    for (std::int32_t k = 3; k <= 5; ++k) EXPECT_EQ(Refused(k), k == c.refusedByte) << k;
  }
}

// Byte 3 is set before the run. It survives when the rule grants level 1 to the first-level value
// and is cleared when the rule offers C_LO2 instead.
TEST_F(RulePassTest, SavedFirstLevelByteIsDroppedWhenTheLevelIsMissed) {
  for (ElementHintMask hints : {C_LO1, C_LO2}) {
    Start();
    Accept(LocalityGrammar, 40, u"", hints);
    Add(ws->Input.LocalityList, u"MITTE", 1);
    p->State().SetRefused(3, true);
    p->State().SetRefused(4, true);
    Pass(1);
    EXPECT_EQ(Refused(3), hints == C_LO1);
    EXPECT_TRUE(Refused(4));  // restored whatever the values did
  }
}

// The rules count their calls and accept nothing. Three organizations and four departments must
// give 3 and 4 calls, and the unequal lengths would expose a position shared between the lists.
TEST_F(RulePassTest, EveryListKeepsItsOwnCursor) {
  Start();
  int organisations = 0;
  int departments = 0;
  Enable(OrganizationGrammar, 2, SyntheticRules::Counting(organisations, false));
  Enable(DepartmentGrammar, 3, SyntheticRules::Counting(departments, false));
  for (const char16_t* t : {u"ACME", u"SALES", u"EXPORT"}) Add(ws->Input.OrganizationList, t);
  for (const char16_t* t : {u"A", u"B", u"C", u"D"}) Add(ws->Input.DepartmentList, t);
  Pass(1);
  EXPECT_EQ(organisations, 3);
  EXPECT_EQ(departments, 4);
}

TEST_F(RulePassTest, HouseNumberAndStreetBytesFollowTheirValues) {
  Start();
  Accept(HouseNumberGrammar, 9, u"12", D_NR);
  // A second-level street clears k16 while it is checked and sets it again
  // afterwards because k15 was set.
  Add(ws->Input.StreetList, u"HINTERHAUS", 2);
  Add(ws->Input.HouseNumberList, u"12");
  p->State().SetRefused(15, true);
  Pass(1);
  EXPECT_EQ(ws->Input.HouseNumberList[0].GetRawRuleId(KIND_HOUSE_NUMBER), 9);
  EXPECT_TRUE(Refused(16));
  EXPECT_TRUE(Refused(15));  // the street list is not empty

  // Start emptied the rule lists and made a new parser, so no rule can accept the number this time
  // and byte 16 was not set beforehand.
  Start();
  Add(ws->Input.HouseNumberList, u"12");  // refused: k16 only when set before
  Pass(1);
  EXPECT_FALSE(Refused(16));
}

}  // namespace
}  // namespace QV
