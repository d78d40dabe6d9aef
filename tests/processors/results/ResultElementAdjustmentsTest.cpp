// Adjustments of a result record against the match state: organization and
// locality remainders, Chinese house numbers from sub-buildings and
// buildings, and the locality distribution mark.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "tests/processors/base/WideTextSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::UnitsOf;
using ProcessorTesting::Wide;

// Lets a test either run the adjustments with the real scorer or fix the score, so that the rule
// for accepting a cut can be tested apart from text similarity.
class AdjustmentProbe : public ProcessorTesting::ScoringProbe {
 public:
  using ScoringProbe::ScoringProbe;
  using CountryProcessor::m_i32OutputCodeC;
  // The real element-text scorer unless a fixed score is asked for.
  std::int32_t ScoreElementTexts(std::int64_t kind, std::int64_t code, const UniString& a,
                                 const UniString& b, std::int32_t flag) override {
    // Zero and negative values count as not set, so a fixed score of 0 cannot be asked for.
    if (elementScore > 0) return elementScore;
    return CountryProcessor::ScoreElementTexts(kind, code, a, b, flag);
  }
  // The match of `kind` in row 0 linked to a new input term of `row` with
  // `inputText`, matched text `text`, quality 7.
  ElementMatch& Linked(std::int64_t kind, const char* inputText, const char* text) {
    InputTerm& input = AddInput(kind, inputText);
    ElementMatch& m = EnsureMatchRows(0)->m_aMatches[kind];
    m.m_pInputTerm = &input;
    // The kind doubles as the row of the input term, the same row AddInput was given.
    m.m_i64InputTermRow = kind;
    m.m_usText = Text(text);
    // This is the starting value the tests compare with: a 7 after the call shows that the
    // adjustment left the quality alone.
    m.m_i32Quality = 7;
    return m;
  }
};

using ResultElementAdjustmentsTest = CountryProcessorFixture;

// The input has one word more than the matched text. With no fixed score, the real scorer judges
// the cut, and "LONDON" moves from the organization into the residue.
TEST_F(ResultElementAdjustmentsTest, OrganizationRemainderBecomesResidue) {
  AdjustmentProbe p(Arguments(Country::kGBR, kProcessBatch));
  ElementMatch& m = p.Linked(kTermOrganization, "ACME TRADING LONDON", "ACME TRADING");
  CandidateRecord result(&allocator);
  result.AddOrganizationEntry(0x1, 0);
  // The value 4 is set on the organization so that the check on the residue can show it was
  // carried over to the new entry.
  result.SetOrganizationTokenInfo1(0, 4);
  p.SplitOrganizationRemainder(result, p.m_matchState);
  EXPECT_EQ(m.m_i32Kind, 6);
  // The quality started at 7 in Linked, so 13 shows that a successful cut rewrites it along with
  // the kind.
  EXPECT_EQ(m.m_i32Quality, 13);
  ASSERT_EQ(result.GetResidueCount(), 1u);
  EXPECT_EQ(Narrow(result.GetResidueElementList(0, 0).JoinText()), "LONDON");
  EXPECT_EQ(result.GetResidueTokenInfo1(0), 4);
}

TEST_F(ResultElementAdjustmentsTest, OrganizationWordsThatDoNotHelpStay) {
  AdjustmentProbe p(Arguments(Country::kGBR, kProcessBatch));
  p.elementScore = 800000;  // every cut scores the same: not better
  // Two words, "BETA" and "GAMMA", could be cut here. An organization gives up words only for a
  // higher score, so equal scores leave the input whole and create no residue.
  ElementMatch& m = p.Linked(kTermOrganization, "ALPHA BETA GAMMA", "ALPHA");
  CandidateRecord result(&allocator);
  result.AddOrganizationEntry(0x1, 0);
  p.SplitOrganizationRemainder(result, p.m_matchState);
  EXPECT_EQ(result.GetResidueCount(), 0u);
  EXPECT_EQ(m.m_i32Quality, 7);
}

// The counterpart of the organization case: for a locality an equal score is enough, so "MITTE" is
// cut although 900,000 is returned both with and without it.
TEST_F(ResultElementAdjustmentsTest, LocalityRemainderCutOnEqualScores) {
  AdjustmentProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.elementScore = 900000;
  ElementMatch& m = p.Linked(kTermLocality, "BERLIN MITTE", "BERLIN");
  CandidateRecord result(&allocator);
  result.AddLocalityEntry(0x1);
  result.SetLocalityTokenInfo1(0, 2);
  p.SplitLocalityRemainder(result, p.m_matchState);
  ASSERT_EQ(result.GetResidueCount(), 1u);
  EXPECT_EQ(Narrow(result.GetResidueElementList(0, 0).JoinText()), "MITTE");
  EXPECT_EQ(result.GetResidueTokenInfo1(0), 2);
  // The linked input term itself is shortened, not just the result, so later readers of the term
  // no longer see the word that went to the residue.
  EXPECT_EQ(Narrow(FullText(*m.m_pInputTerm)), "BERLIN");
  EXPECT_EQ(m.m_i32Quality, 7);  // the last score was not 1,000,000
}

TEST_F(ResultElementAdjustmentsTest, LocalityInputKeepsWhatWasKept) {
  // Dropping "MITTE" keeps the score, dropping "NORD" lowers it: only
  // "NORD" stays in the input.
  class Stepped : public AdjustmentProbe {
   public:
    using AdjustmentProbe::AdjustmentProbe;
    std::int32_t ScoreElementTexts(std::int64_t, std::int64_t, const UniString& a,
                                   const UniString&, std::int32_t) override {
      // "BERLIN NORD MITTE" has 17 characters and "BERLIN NORD" has 11, so both score 900,000.
      // "BERLIN" has 6 and falls to 500,000, which stops the cutting after one word.
      return a.GetCharLength() >= 11 ? 900000 : 500000;
    }
  } p(Arguments(Country::kDEU, kProcessBatch));
  p.Linked(kTermLocality, "BERLIN NORD MITTE", "BERLIN");
  CandidateRecord result(&allocator);
  result.AddLocalityEntry(0x1);
  p.SplitLocalityRemainder(result, p.m_matchState);
  ASSERT_EQ(result.GetResidueCount(), 1u);
  EXPECT_EQ(Narrow(result.GetResidueElementList(0, 0).JoinText()), "MITTE");
  // The term is read back through the match state, which shows that the match still points to the
  // shortened input.
  EXPECT_EQ(Narrow(FullText(*p.m_matchState.m_rows[0].m_aMatches[kTermLocality].m_pInputTerm)),
            "BERLIN NORD");
}

TEST_F(ResultElementAdjustmentsTest, ChineseNumbersBecomeTheHouseNumber) {
  struct Case {
    bool subBuilding;
    const char16_t* text;
    bool moved;
  };
  // For a sub-building the character after the digits decides: the same 12 moves with one ending
  // and stays with the other. A building text moves when it is digits alone, so "12" goes and
  // "12A" stays.
  const Case cases[] = {
      {true, u"12\u53F7", true},
      {true, u"12\u5BA4", false},
      {false, u"12", true},
      {false, u"12A", false},
  };
  for (const Case& c : cases) {
    AdjustmentProbe p(Arguments(Country::kCHN, kProcessBatch));
    p.EnsureMatchRows(0);
    CandidateRecord result(&allocator);
    // The street entry must exist, since the moved number becomes a part of it.
    result.AddStreetEntry(0x1, 0, 0);
    if (c.subBuilding) {
      result.AddSubBuildingEntry(0x1, 0, 0);
      result.SetSubBuildingElementListText(0, 1, Wide(c.text));
    } else {
      result.AddBuildingEntry(0x1, 0, 0);
      result.SetBuildingElementListText(0, 1, Wide(c.text));
    }
    p.MoveNumberToHouseNumber(result, p.m_matchState);
    EXPECT_EQ(result.GetStreetPartCount(0), c.moved ? 1u : 0u);
    // Each case adds either a sub-building or a building, so the sum is 1 before the call and
    // falls to 0 when the entry is removed after its number has moved.
    EXPECT_EQ(result.GetSubBuildingCount() + result.GetBuildingCount(), c.moved ? 0u : 1u);
    // Slot 0 of the element results belongs to the house number. It gets quality 4 with a moved
    // number and otherwise keeps its initial 0.
    EXPECT_EQ(p.m_matchState.m_aResults[0].m_i32Quality, c.moved ? 4 : 0);
  }
}

TEST_F(ResultElementAdjustmentsTest, LocalityDistributionMark) {
  struct Case {
    std::int32_t quality, codeC;
    const char* reference;
    bool flag;
  };
  // The flag is false just for qualities 10 and 11 with output code 2 and a reference whose fifth
  // character is 1. In the first row the fifth character is 2, so the flag stays true. That
  // literal is written in two pieces because the A after \xA4 is a hex digit and would be read as
  // part of the escape.
  const Case cases[] = {
      {11, 2, "L1|L2\xA4" "A1", true},
      {11, 2, "ABCD1", false},
      {10, 2, "ABCD1", false},
      {11, 2, "ABCD", true},  // no fifth character: nothing read past the end
      {12, 2, "ABCD1", true},
      {11, 1, "ABCD1", true},
  };
  for (const Case& c : cases) {
    AdjustmentProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_i32OutputCodeC = c.codeC;
    // The match stands alone, outside the probe's match state, because the function takes what it
    // judges as arguments and reads the output code from the processor.
    ElementMatch locality(&allocator);
    locality.m_i32Quality = c.quality;
    EXPECT_EQ(p.LocalityDistributionFlag(locality, Text(c.reference)), c.flag) << c.reference;
  }
}

}  // namespace
}  // namespace QV
