// Match states that differ only in whether an organization was part of the
// candidate.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

#include "processors/candidates/CandidateReference.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Opens the ranked states, their saved references and the in-use count, so a test can write a
// ranking by hand, run AdjustResultCount on it and read the same slots afterwards. State and
// reference belong together by index.
class AlternativesProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
};

class OrganizationAlternativesTest : public CountryProcessorFixture {
 protected:
  // The field order is the order of the values in the braced setups below. The kind and quality of
  // the organization are what tell a state without one (0, 0) from its alternatives (4, 8).
  struct StateSetup {
    std::int32_t score;
    std::int32_t organizationKind, organizationQuality;
    std::int32_t streetQuality;
    const char* street;
    std::int32_t postalIndex, postalScore;
    const char* values;
  };
  std::unique_ptr<AlternativesProbe> Make(std::int32_t country, std::int32_t mode,
                                          std::initializer_list<StateSetup> setups) {
    // Several tests call Make repeatedly on one fixture. The check keeps the list of parse
    // candidates from growing with each call.
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    auto p = std::make_unique<AlternativesProbe>(Arguments(country, mode));
    std::uint64_t i = 0;
    for (const StateSetup& s : setups) {
      while (p->m_matchStates.Count() <= i) p->m_matchStates.AppendNew();
      while (p->m_savedReferences.Count() <= i) p->m_savedReferences.AppendNew();
      MatchState& m = p->m_matchStates[i];
      // The reset comes before the assignments, so that states differ only in what their setup
      // gives them.
      m.Reset();
      m.m_i32Score = s.score;
      ElementMatch& o = m.m_rows[0].m_aMatches[kTermOrganization];
      o.m_i32Kind = s.organizationKind;
      o.m_i32Quality = s.organizationQuality;
      ElementMatch& street = m.m_rows[0].m_aMatches[kTermStreet];
      street.m_i32Quality = s.streetQuality;
      street.m_usText = Text(s.street);
      // The locality index is the same in every state, so the locality never separates two of
      // them.
      m.m_rows[0].m_aMatches[kTermLocality].m_i32Index = 3;
      m.m_emPostalCode.m_i32Index = s.postalIndex;
      m.m_emPostalCode.m_i32Score = s.postalScore;
      // The coded values are kept in the saved reference, not in the state, and so have to go in
      // at the same index.
      p->m_savedReferences[i].m_ausTexts[kReferenceValuesCodes] = Text(s.values);
      ++i;
    }
    // The in-use count is separate from the length of the lists and has to be set to the number of
    // setups for the ranking to match them.
    p->m_stSavedStatesInUse = i;
    return p;
  }
  static const ElementMatch& Organization(AlternativesProbe& p, std::uint64_t i) {
    return p.m_matchStates[i].m_rows[0].m_aMatches[kTermOrganization];
  }
};

// The state without an organization gives way although it has the higher score, 800000 against
// 700000.
TEST_F(OrganizationAlternativesTest, LoneStateGivesWayToItsOneAlternative) {
  auto p = Make(Country::kIRL, kProcessBatch,
                {{800000, 0, 0, 7, "MAIN ST", 5, 900000, ""}, {700000, 4, 8, 7, "MAIN ST", 5, 900000, ""}});
  p->AdjustResultCount();
  // A state that gives way stays in its slot with score 0, so the other state is still found at
  // index 1.
  EXPECT_EQ(p->m_matchStates[0].m_i32Score, 0);
  EXPECT_EQ(p->m_matchStates[1].m_i32Score, 700000);
  EXPECT_EQ(Organization(*p, 1).m_i32Status, 0);
}

TEST_F(OrganizationAlternativesTest, AlternativesMustAgreeOnStreetAndPostalCode) {
  const StateSetup lone{800000, 0, 0, 7, "MAIN ST", 5, 900000, ""};
  // Each entry departs in one field from the alternative that displaced the lone state in the test
  // above. The third is a single point below the lone state's postal score of 900000, and the
  // fourth has organization quality 7 in place of 8.
  const StateSetup others[] = {
      {700000, 4, 8, 7, "MAIN ROAD", 5, 900000, ""},  // another street text
      {700000, 4, 8, 7, "MAIN ST", 6, 900000, ""},    // another postal entry
      {700000, 4, 8, 7, "MAIN ST", 5, 899999, ""},    // a lower postal score
      {700000, 4, 7, 7, "MAIN ST", 5, 900000, ""},    // a matched organization
  };
  for (const StateSetup& other : others) {
    // AdjustResultCount changes the states in place, so each case needs a newly filled processor.
    auto p = Make(Country::kIRL, kProcessBatch, {lone, other});
    p->AdjustResultCount();
    EXPECT_EQ(p->m_matchStates[0].m_i32Score, 800000) << other.street << " " << other.postalIndex;
  }
}

// With two alternatives there is no single one to give way to, so the lone state keeps its 800000.
// The third state's postal score of 950000 is above the lone state's 900000 and does not rule it
// out as an alternative.
TEST_F(OrganizationAlternativesTest, TwoAlternativesMarkTheStatesWithoutOrganization) {
  for (std::int32_t mode : {kProcessBatch, kProcessFastCompletion}) {
    SCOPED_TRACE(mode);
    auto p = Make(Country::kIRL, mode,
                  {{800000, 0, 0, 7, "MAIN ST", 5, 900000, ""},
                   {700000, 4, 8, 7, "MAIN ST", 5, 900000, ""},
                   {650000, 4, 8, 7, "MAIN ST", 5, 950000, ""}});
    p->AdjustResultCount();
    EXPECT_EQ(p->m_matchStates[0].m_i32Score, 800000);
    // Only batch mode marks the state without an organization with status 2. Fast completion
    // leaves it at 0, and the alternatives are not marked in either mode.
    EXPECT_EQ(Organization(*p, 0).m_i32Status, mode == kProcessBatch ? 2 : 0);
    EXPECT_EQ(Organization(*p, 1).m_i32Status, 0);
    EXPECT_EQ(Organization(*p, 2).m_i32Status, 0);
  }
}

// The coded values "A|X|Y" and "B|X|Y" differ only in their first part, and everything else in the
// two states is equal, so they become one.
TEST_F(OrganizationAlternativesTest, IrishEquivalentStatesAreFolded) {
  auto p = Make(Country::kIRL, kProcessBatch,
                {{700000, 4, 8, 5, "MAIN ST", 5, 900000, "A|X|Y"},
                 {700000, 4, 8, 5, "MAIN ST", 5, 900000, "B|X|Y"}});
  p->AdjustResultCount();
  EXPECT_EQ(p->m_matchStates[0].m_i32Score, 700000);
  // The surviving state loses its organization match: quality 8 becomes 0 and the change is
  // flagged. Its saved reference is marked as dropped, while its score stays at 700000.
  EXPECT_EQ(Organization(*p, 0).m_i32Quality, 0);
  EXPECT_EQ(Organization(*p, 0).m_bChanged, 1);
  EXPECT_EQ(p->m_savedReferences[0].m_bMatchDropped, 1);
  EXPECT_EQ(p->m_matchStates[1].m_i32Score, 0);
}

TEST_F(OrganizationAlternativesTest, FoldStopsAtAnyDifference) {
  struct Variant {
    const char* name;
    std::int32_t score;
    std::int32_t postalIndex;
    const char* values;
    bool unsettled;
  };
  // Each variant changes one thing in the second state of the pair that was folded above. "B|X|Z"
  // differs from "A|X|Y" beyond the first part, which is enough to stop the fold.
  const Variant variants[] = {
      {"score", 690000, 5, "B|X|Y", false},
      {"postal entry", 700000, 6, "B|X|Y", false},
      {"coded values", 700000, 5, "B|X|Z", false},
      {"element result of kind 3", 700000, 5, "B|X|Y", true},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    auto p = Make(Country::kIRL, kProcessBatch,
                  {{700000, 4, 8, 5, "MAIN ST", 5, 900000, "A|X|Y"},
                   {v.score, 4, 8, 5, "MAIN ST", v.postalIndex, 900000, v.values}});
    // The setup has no field for element results, so the kind is written after Make and before the
    // adjustment. It is set on the second state only.
    if (v.unsettled) p->m_matchStates[1].m_aResults[4].m_i32Kind = 3;
    p->AdjustResultCount();
    // The first state's quality of 8 and the second state's unchanged score together show that
    // neither side of the fold took place.
    EXPECT_EQ(Organization(*p, 0).m_i32Quality, 8);
    EXPECT_EQ(p->m_matchStates[1].m_i32Score, v.score);
  }
  // Elsewhere the base hook does nothing.
  auto p = Make(Country::kGBR, kProcessBatch,
                {{700000, 4, 8, 5, "MAIN ST", 5, 900000, "A|X|Y"},
                 {700000, 4, 8, 5, "MAIN ST", 5, 900000, "B|X|Y"}});
  // The same two states fold under Ireland. Here the second one keeps its 700000.
  p->AdjustResultCount();
  EXPECT_EQ(p->m_matchStates[1].m_i32Score, 700000);
}

}  // namespace
}  // namespace QV
