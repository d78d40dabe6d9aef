// The complete-address rules: two entries that stand together in the
// input's complete address are joined in an added copy of the candidate.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Runs the complete-address rules on hand-built candidates and checks the joined copies they
// append. A test stores the complete text in the fixture's input record, builds the processor,
// adds a candidate and fills its entries, then calls the rules. The copies land in the same list
// as the starting candidate, behind it, so they are found by position and counted with Count().
// The rules answer false whether or not they added a copy, so the list, not the return value,
// shows what happened; true is the answer for a full list.
class CompleteRuleProcessor : public CountryProcessor {
 public:
  using CountryProcessor::ApplyCompleteAddressRules;
  using CountryProcessor::CountryProcessor;

  // The flag has to be set here because a candidate with m_bTakesRules at 0 is skipped by the
  // rules. Tests go on using the returned reference after more records are appended, so they rely
  // on the list not moving its records as it grows.
  CandidateRecord& AddCandidate() {
    CandidateRecord& c = m_candidates.AppendNew();
    c.m_bTakesRules = 1;
    return c;
  }
  CandidateRecord& At(std::uint64_t i) { return m_candidates[i]; }
  // Needs at least one candidate, since the index is Count() - 1.
  CandidateRecord& Last() { return m_candidates[m_candidates.Count() - 1]; }
  std::uint64_t Count() const { return m_candidates.Count(); }
};

class CompleteAddressRulesTest : public CountryProcessorFixture {
 protected:
  void UseComplete(const char* text) {
    inputRecord.SetAddressCompleteElementList(inputRecord.AddAddressCompleteEntry(0x1, 0), 0,
                                              ElementItemList(&allocator, Text(text), 0, 0,
                                                              UniString(&allocator)));
  }
  // The flags are level bits, 0x1 for the first level and 0x2 for the second. The name goes into
  // list 1, the list from which the joined text is read back.
  static void AddLocality(CandidateRecord& c, std::uint32_t flags, const char* name) {
    c.SetLocalityElementListText(c.AddLocalityEntry(flags), 1, Text(name));
  }
};

TEST_F(CompleteAddressRulesTest, LocalityLevelsStandingTogetherAreJoined) {
  UseComplete("12 HIGH STREET ST JOHNS WOOD LONDON");
  CompleteRuleProcessor p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.AddCandidate();
  AddLocality(c, 0x1, "ST JOHNS");
  AddLocality(c, 0x2, "WOOD");
  EXPECT_FALSE(p.ApplyCompleteAddressRules(c));
  ASSERT_EQ(p.Count(), 2u);
  const CandidateRecord& copy = p.Last();
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  // "ST JOHNS" is followed directly by "WOOD" in the complete text, so the two levels become one
  // entry holding both words.
  EXPECT_EQ(Narrow(copy.GetLocalityElementList(0, 1).JoinText()), "ST JOHNS WOOD");
  // The copy records the rule that made it: bit 10 in the second word of the rule sets, with a
  // depth of 1 for one rule applied.
  EXPECT_EQ(copy.m_aui64RuleSets[1], std::uint64_t{1} << 10);
  EXPECT_EQ(copy.m_ui64RuleDepth, 1u);
  EXPECT_EQ(c.GetLocalityCount(), 2u);

  // Apart in the complete text: nothing.
  CandidateRecord& apart = p.AddCandidate();
  // "WOOD LONDON" does stand in the text, but level 1 followed by level 2 reads "LONDON WOOD",
  // which does not. Being neighbours is not enough; the order has to match too.
  AddLocality(apart, 0x1, "LONDON");
  AddLocality(apart, 0x2, "WOOD");
  EXPECT_FALSE(p.ApplyCompleteAddressRules(apart));
  // The three are the first candidate, its copy and this one.
  EXPECT_EQ(p.Count(), 3u);
}

TEST_F(CompleteAddressRulesTest, StreetAndBuildingComeFirst) {
  UseComplete("ROSE LANE COTTAGE LEEDS");
  CompleteRuleProcessor p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = p.AddCandidate();
  c.SetStreetElementListText(c.AddStreetEntry(0x1, 0, 0), 2, Text("ROSE LANE"));
  c.SetBuildingElementListText(c.AddBuildingEntry(0x1, 0, 0), 1, Text("COTTAGE"));
  AddLocality(c, 0x1, "LEEDS");
  // Both rules work from the same candidate: the building "COTTAGE" joins the street before it in
  // one copy and the locality after it in the other. The order of the copies shows that the street
  // rule runs first.
  EXPECT_FALSE(p.ApplyCompleteAddressRules(c));
  // The street rule added its copy; the building-locality rule its own.
  ASSERT_EQ(p.Count(), 3u);
  const CandidateRecord& joined = p.At(1);
  EXPECT_EQ(joined.GetBuildingCount(), 0u);
  ASSERT_EQ(joined.GetStreetCount(), 1u);
  EXPECT_EQ(Narrow(joined.GetStreetElementList(0, 2).JoinText()), "ROSE LANE COTTAGE");
  EXPECT_EQ(joined.m_aui64RuleSets[0], std::uint64_t{1} << 12);
  const CandidateRecord& area = p.Last();
  EXPECT_EQ(area.GetBuildingCount(), 0u);
  ASSERT_EQ(area.GetLocalityCount(), 1u);
  EXPECT_EQ(Narrow(area.GetLocalityElementList(0, 1).JoinText()), "COTTAGE LEEDS");
  // Bit 10 here is in the first word of the rule sets, while the rule joining two locality levels
  // sets bit 10 of the second word, so a bit number means nothing without its word.
  EXPECT_EQ(area.m_aui64RuleSets[0], std::uint64_t{1} << 10);
}

// In the United States a joined street the reference data knows as a
// compound key takes the starting candidate out of the rules; the copy
// stays. A postal-code key of the same text does not count.
TEST_F(CompleteAddressRulesTest, AKnownUsStreetTextEndsTheRulesOfTheStartingCandidate) {
  Testing::ReferenceDataWriter writer;
  writer.AddIdRecord({7}, {}, {});
  // The key is the joined street text without its spaces: "ROSE LANE COTTAGE" is looked up as
  // "ROSELANECOTTAGE".
  writer.AddKey(2, "ROSELANECOTTAGE", {1}, {1});
  writer.AddKey(1, "ROSELANEHOUSE", {1}, {1});
  UseDatabase(writer, "USA5BI.MD");
  // One text serves both cases, as it holds "ROSE LANE COTTAGE" and "ROSE LANE HOUSE" one after
  // the other.
  UseComplete("ROSE LANE COTTAGE ROSE LANE HOUSE SPRINGFIELD");
  const struct {
    const char* building;
    bool known;
  } cases[] = {{"COTTAGE", true}, {"HOUSE", false}};
  for (const auto& k : cases) {
    CompleteRuleProcessor p(Arguments(Country::kUSA, kProcessBatch));
    CandidateRecord& c = p.AddCandidate();
    c.SetStreetElementListText(c.AddStreetEntry(0x1, 0, 0), 2, Text("ROSE LANE"));
    c.SetBuildingElementListText(c.AddBuildingEntry(0x1, 0, 0), 1, Text(k.building));
    EXPECT_FALSE(p.ApplyCompleteAddressRules(c));
    // There is one copy and not two, because the candidate has no locality that the building could
    // join.
    ASSERT_EQ(p.Count(), 2u);
    EXPECT_EQ(Narrow(p.At(1).GetStreetElementList(0, 2).JoinText()),
              std::string("ROSE LANE ") + k.building);
    EXPECT_EQ(p.At(1).m_bTakesRules, 1u);
    EXPECT_EQ(c.m_bTakesRules, k.known ? 0u : 1u) << k.building;
  }
}

TEST_F(CompleteAddressRulesTest, NothingWithoutRulesACompleteTextOrRoomForCandidates) {
  CompleteRuleProcessor none(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& c = none.AddCandidate();
  AddLocality(c, 0x1, "A");
  AddLocality(c, 0x2, "B");
  // The input record has no complete entry at this point, so there is no text in which "A" and "B"
  // could stand together.
  EXPECT_FALSE(none.ApplyCompleteAddressRules(c));
  EXPECT_EQ(none.Count(), 1u);

  UseComplete("A B");
  CompleteRuleProcessor p(Arguments(Country::kGBR, kProcessBatch));
  CandidateRecord& off = p.AddCandidate();
  AddLocality(off, 0x1, "A");
  AddLocality(off, 0x2, "B");
  off.m_bTakesRules = 0;
  EXPECT_FALSE(p.ApplyCompleteAddressRules(off));
  EXPECT_EQ(p.Count(), 1u);

  // With 31 candidates the rules answer true at once and add nothing.
  for (int i = 0; i < 30; ++i) p.AddCandidate();
  // The flag is set again so that the number of candidates, 1 + 30 = 31, is what stops the rules
  // here.
  off.m_bTakesRules = 1;
  EXPECT_TRUE(p.ApplyCompleteAddressRules(off));
  EXPECT_EQ(p.Count(), 31u);
}

}  // namespace
}  // namespace QV
