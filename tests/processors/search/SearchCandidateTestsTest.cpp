// The candidate questions of the reference search: delivery-service-only
// input, exact results without a confirmed number, confirmed and
// acceptable candidates, an open result, strict reads.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

// Checks the yes/no questions that decide whether a reference search may stop, go on or tighten
// its reads. The probe opens the processor's members to the tests and can build one saved
// candidate that passes the checks. A test makes a fresh probe, adds that candidate, spoils a
// field or two and asks the question again, so a changed answer points to the spoiled field. The
// questions read shared state: the term summary bits, the saved states with their references, and
// the read flags, which two of the calls also change.
class SearchProbe : public RecordProbe {
 public:
  using RecordProbe::RecordProbe;
  using CountryProcessor::HasConfidentCandidate;
  using CountryProcessor::HasExactStreetCandidate;
  using CountryProcessor::HasNoConfirmedCandidate;
  using CountryProcessor::HasNoPositiveCandidate;
  using CountryProcessor::IsMatchWorthKeeping;
  using CountryProcessor::m_bReadAccepted;
  using CountryProcessor::HasResultNote;
  using CountryProcessor::HasStrongStreetResults;
  using CountryProcessor::IsDeliveryServiceOnly;
  using CountryProcessor::IsResultOpen;
  using CountryProcessor::MarkStrictReads;
  using CountryProcessor::m_bStrictReads;
  using CountryProcessor::m_savedAttributes;

  // Stands in for the country's own rule with a settable answer. It starts as false, so an open
  // result in the tests comes from the candidates until a test sets the flag.
  bool IsResultOpenForCountry() override { return m_bCountryOpen; }
  bool m_bCountryOpen = false;

  // A saved state (with its reference and snapshot) whose row-0 street is
  // strong: kind 4, code 10, 950,000; exact locality and postal code.
  MatchState& AddStrongState() {
    // States, references and snapshots are matched by index. With no state in use the three lists
    // are emptied together, so the new entries all land at index 0; a later call appends a further
    // set behind them.
    if (m_stSavedStatesInUse == 0) {
      m_matchStates.Clear();
      m_savedReferences.Clear();
      m_savedAttributes.Clear();
    }
    MatchState& s = m_matchStates.AppendNew();
    s.m_rows.AppendNew();
    s.m_i32Score = 960000;
    Set(s.m_rows[0].m_aMatches[kTermStreet], 4, 10, 950000);
    Set(s.m_rows[0].m_aMatches[kTermLocality], 6, 13, 1000000);
    Set(s.m_emPostalCode, 6, 13, 1000000);
    // The text must not be empty: a state whose reference has no text here is left out when
    // confirmed candidates are counted.
    m_savedReferences.AppendNew().m_ausTexts[kReferenceValuesCodes] = Text("CHAUSSEESTRASSE");
    m_savedAttributes.AppendNew();
    // The questions go by this count, so the appended state takes part once it is raised.
    m_stSavedStatesInUse = m_matchStates.Count();
    return s;
  }
  // The order is kind, quality code, score; the match's other fields keep their values.
  static void Set(ElementMatch& m, std::int32_t kind, std::int32_t quality, std::int32_t score) {
    m.m_i32Kind = kind;
    m.m_i32Quality = quality;
    m.m_i32Score = score;
  }
};

class SearchCandidateTestsTest : public ReferenceRecordFixture {
 protected:
  // The parse candidate is added before the processor is built from the fixture's arguments. The
  // summary is zeroed so that a test's own bits are the only ones set.
  std::unique_ptr<SearchProbe> Make(std::int32_t country = Country::kDEU) {
    AddParseCandidates(1);
    auto p = std::make_unique<SearchProbe>(Arguments(country, kProcessBatch));
    p->m_ui32TermSummary = 0;
    return p;
  }
};

// The summary is a bit set: 0x4014 is the post-box word (0x4000), a delivery-service word (0x10)
// and a street (0x4), and the street turns the answer to false. The postal-code bit 0x20 does no
// harm, and an empty summary is not delivery-service input.
TEST_F(SearchCandidateTestsTest, DeliveryServiceOnlyInput) {
  struct Case {
    std::uint32_t summary;
    bool expected;
  };
  const Case cases[] = {
      {0x10, true},             // delivery-service words alone
      {0x30, true},             // with the postal-code term
      {0x4000, true},           // the post-box word alone
      {0x14, false},            // and a street
      {0x2010, false},          // and the second delivery word
      {0x4010, true},           // both kinds of delivery words
      {0x4014, false},          // and a street
      {0x4020, true},
      {0x4001, false},          // a building
      {0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.summary);
    auto p = Make();
    p->m_ui32TermSummary = c.summary;
    EXPECT_EQ(p->IsDeliveryServiceOnly(), c.expected);
  }
}

// 0xC is a street (0x4) plus a house number (0x8). The first and fourth cases differ just in the
// postal code's quality, 13 against 7, and the first and last just in the house-number bit, so
// each pair isolates one condition. Both questions have to agree in each case.
TEST_F(SearchCandidateTestsTest, ExactResultsWithoutAConfirmedNumber) {
  struct Case {
    const char* what;
    std::uint32_t summary;
    std::int32_t postalQuality, streetScore, numberQuality;
    bool expected;
  };
  const Case cases[] = {
      {"exact postal code, number unconfirmed", 0xC, 13, 900000, 7, true},
      {"exact postal code, number exact", 0xC, 13, 900000, 13, false},
      {"strong street with a number of code 9", 0xC, 7, 960000, 9, false},
      {"nothing exact", 0xC, 7, 900000, 7, false},
      {"no house number in the input", 0x4, 13, 900000, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = Make();
    p->m_ui32TermSummary = c.summary;
    MatchState& s = p->AddStrongState();
    s.m_emPostalCode.m_i32Quality = c.postalQuality;
    s.m_rows[0].m_aMatches[kTermStreet].m_i32Score = c.streetScore;
    s.m_aResults[0].m_i32Quality = c.numberQuality;
    EXPECT_EQ(p->HasExactStreetCandidate(), c.expected);
    EXPECT_EQ(p->HasStrongStreetResults(), c.expected);
  }
}

// Two kinds of question are compared. HasNoConfirmedCandidate goes through the saved list and
// skips a state without reference text, while the other two judge the state handed to them. For
// the second case this means not confirmed, yet acceptable.
TEST_F(SearchCandidateTestsTest, ConfirmedAndAcceptableCandidates) {
  struct Case {
    std::int32_t country;
    bool irishWeakLocality;
    bool referenceText;
    bool confirmed;
  };
  const Case cases[] = {
      {Country::kDEU, false, true, true},
      {Country::kDEU, false, false, false},  // no reference text: not counted
      {Country::kIRL, true, true, false},    // fair locality, province of kind 3
      {Country::kIRL, false, true, true},
      {Country::kDEU, true, true, true},     // the Irish rule is Ireland's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " " << c.irishWeakLocality << " "
                                    << c.referenceText);
    auto p = Make(c.country);
    MatchState& s = p->AddStrongState();
    if (c.irishWeakLocality) {
      // Replaces the exact locality (6, 13, 1000000), which would otherwise keep the Irish rule
      // from applying.
      SearchProbe::Set(s.m_rows[0].m_aMatches[kTermLocality], 4, 7, 700000);
      SearchProbe::Set(s.m_rows[0].m_aMatches[kTermProvince], 3, 7, 300000);
    }
    if (!c.referenceText) p->m_savedReferences[0].m_ausTexts[kReferenceValuesCodes].AssignOrClear(Text(""));
    EXPECT_EQ(p->HasNoConfirmedCandidate(false), !c.confirmed);
    EXPECT_EQ(p->IsCandidateAcceptable(s, false), c.confirmed || !c.referenceText);
    EXPECT_EQ(p->ConfirmCandidate(s, 0), c.confirmed || !c.referenceText);
  }
  // Canada never calls a candidate complete; elsewhere the strong state is.
  auto can = Make(Country::kCAN);
  EXPECT_FALSE(can->IsCandidateComplete(can->AddStrongState(), false));
  auto deu = Make();
  EXPECT_TRUE(deu->IsCandidateComplete(deu->AddStrongState(), false));
}

TEST_F(SearchCandidateTestsTest, AResultStaysOpenUntilACandidateIsConfident) {
  auto p = Make();
  EXPECT_TRUE(p->IsResultOpen()) << "no candidate";
  p->AddStrongState();
  // Makes sure the closed result below rests on a confident candidate.
  ASSERT_TRUE(p->HasConfidentCandidate(0));
  EXPECT_FALSE(p->IsResultOpen());
  p->m_bCountryOpen = true;
  EXPECT_TRUE(p->IsResultOpen()) << "the country's answer once a candidate is confident";
}

// The steps share one probe and nothing resets the flag between them, so both refusals have to
// come before the step that sets it.
TEST_F(SearchCandidateTestsTest, StrictReadsFollowACompleteCandidate) {
  auto p = Make();
  p->MarkStrictReads();
  EXPECT_EQ(p->m_bStrictReads, 0) << "no candidate";
  MatchState& s = p->AddStrongState();
  s.m_emPostalCode.m_i32Quality = 9;
  p->MarkStrictReads();
  EXPECT_EQ(p->m_bStrictReads, 0) << "postal code not above 9";
  s.m_emPostalCode.m_i32Quality = 13;
  p->MarkStrictReads();
  EXPECT_EQ(p->m_bStrictReads, 1);
  EXPECT_TRUE(p->HasResultNote(10));
}

// Mark 2 is the organization outcome: with score 960000 it counts only if the reference flag 0x1
// is set, while mark 3 counts without it. A reference value of 7 counts even at score 0.
TEST_F(SearchCandidateTestsTest, ACandidateCountsOnceItScoresUnlessItIsAnOrganizationOutcome) {
  struct Case {
    const char* what;
    std::int32_t score;
    std::int32_t mark;
    std::uint8_t referenceFlag;
    std::int32_t referenceValue;
    bool expected;
  };
  const Case cases[] = {
      {"no score", 0, 0, 0, 0, true},
      {"a scored state", 960000, 0, 0, 0, false},
      {"an organization outcome without reference flag", 960000, 2, 0, 0, true},
      {"an organization outcome with reference flag 0x1", 960000, 2, 0x1, 0, false},
      {"another outcome kind", 960000, 3, 0, 0, false},
      {"a first reference record with a value", 0, 0, 0, 7, false},
  };
  for (const Case& c : cases) {
    auto p = Make();
    MatchState& s = p->AddStrongState();
    s.m_i32Score = c.score;
    s.m_i32Mark = c.mark;
    p->m_savedReferences[0].m_abFlags[0] = c.referenceFlag;
    p->m_savedReferences[0].m_i32Value = c.referenceValue;
    // Both flags start at 1 so that clearing them can be seen.
    p->m_bReadAccepted = 1;
    p->m_bStrictReads = 1;
    EXPECT_EQ(p->HasNoPositiveCandidate(), c.expected) << c.what;
    // The read flags are cleared exactly when nothing counts.
    EXPECT_EQ(p->m_bReadAccepted, c.expected ? 0 : 1) << c.what;
    EXPECT_EQ(p->m_bStrictReads, c.expected ? 0 : 1) << c.what;
  }
  auto p = Make();
  EXPECT_TRUE(p->HasNoPositiveCandidate()) << "no ranked state";
}

// With a street of 850000 a contradicting number (kind 4, code 6) drops the match; at 900000 the
// same number no longer matters. At 790000 the street fails even without a number.
TEST_F(SearchCandidateTestsTest, AWeakLocalityMatchIsKeptForAStrongUncontradictedStreet) {
  struct Case {
    const char* what;
    std::int32_t streetScore;
    std::int32_t numberKind;
    std::int32_t numberQuality;
    bool expected;
  };
  const Case cases[] = {
      {"strong street, number not matched", 850000, 0, 0, true},
      {"strong street, number contradicts", 850000, 4, 6, false},
      {"very strong street outweighs the number", 900000, 4, 6, true},
      {"street too weak", 790000, 0, 0, false},
  };
  for (const Case& c : cases) {
    auto p = Make();
    // This question reads the match state being worked on, not the saved ones, so no strong state
    // is added.
    p->m_matchState.Reset();
    p->Match(0, kTermLocality).m_i32Score = 700000;
    SearchProbe::Set(p->Match(0, kTermStreet), 4, 7, c.streetScore);
    p->m_matchState.m_aResults[0].m_i32Kind = c.numberKind;
    p->m_matchState.m_aResults[0].m_i32Quality = c.numberQuality;
    EXPECT_EQ(p->IsMatchWorthKeeping(), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace QV
