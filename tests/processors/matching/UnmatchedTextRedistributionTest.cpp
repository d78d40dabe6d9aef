// The redistribution of the surplus words of a partly matched element to
// the elements of the candidate that found no input.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class RedistributionProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_searchTerms;
  using CountryProcessor::DropConflictingElementMatches;
  using CountryProcessor::m_bRedistributeText;
  using CountryProcessor::RedistributeUnmatchedText;
  using CountryProcessor::SplitTextAroundMatch;

  SearchTerm& AddSearchTerm(std::int64_t kind, const char* text) {
    SearchTerm& term = m_searchTerms.AppendNew(Country::kDEU, kind, 0);
    term.SetText(Text(text), 0);
    return term;
  }
  // The postal code "10115" matched out of the field `field`.
  void MatchPostalCodeOutOf(const char* field) {
    InputTerm& term = m_inputTermRows[kTermPostalCode].AppendNew();
    term.m_i64Level = 1;
    term.m_usEntryText = Text(field);
    term.m_usWorkingText = Text(field);
    SetBit(term.m_bsCandidates, 0);
    ElementMatch& postal = m_matchState.m_emPostalCode;
    postal.m_usText = Text("10115");
    postal.m_i32Kind = 4;
    postal.m_i32Quality = 7;
    postal.m_i32Score = 800000;
    postal.m_pInputTerm = &term;
    postal.m_i64InputTermRow = kTermPostalCode;
    postal.m_i64InputTermColumn = 0;
    AddSearchTerm(kTermPostalCode, "10115");
  }
  // A locality of the candidate that found no input.
  void LeaveLocalityUnmatched(const char* name) {
    ElementMatch& m = m_matchState.m_rows[0].m_aMatches[kTermLocality];
    m.m_usText = Text(name);
    m.m_i32Quality = 8;
    m.m_i32Score = 700000;
    AddSearchTerm(kTermLocality, name);
  }
  std::string LocalityOf(const CandidateRecord& c) {
    UniString out(m_pAllocator);
    for (std::uint64_t i = 0; i < c.GetLocalityCount(); ++i) {
      UniString text(m_pAllocator);
      c.GetLocalityText(i, text, false);
      out.AppendWithSeparator(text, u' ');
    }
    return Narrow(out);
  }
  std::string ResidueOf(const CandidateRecord& c) {
    std::string out;
    for (std::uint64_t i = 0; i < c.GetResidueCount(); ++i) {
      out += Narrow(c.GetResidueElementList(i, 1).JoinText());
    }
    return out;
  }
};

class UnmatchedTextRedistributionTest : public CountryProcessorFixture {
 protected:
  // A processor whose run holds `candidates` candidates, the current one
  // the first.
  std::unique_ptr<RedistributionProbe> Make(std::uint64_t candidates = 1) {
    parseCandidates.Clear();
    AddParseCandidates(1);
    auto p = std::make_unique<RedistributionProbe>(Arguments(Country::kDEU, kProcessBatch));
    while (p->m_candidates.Count() < candidates) p->m_candidates.AppendNew();
    p->m_matchState.Reset();
    p->m_matchState.m_rows.AppendNew();
    p->m_matchState.m_stCurrentCandidate = 0;
    return p;
  }
};

// The words of a postal-code field beyond the confirmed postal code go to
// the locality that found no input; what no element takes becomes residue.
// The new candidate becomes the current one and the old one leaves the run.
TEST_F(UnmatchedTextRedistributionTest, PostalCodeFieldWordsGoToUnmatchedElements) {
  struct Case {
    const char* what;
    const char* field;
    bool unmatchedLocality;
    const char* locality;
    const char* residue;
  };
  const Case cases[] = {
      {"locality after the code", "10115 BERLIN", true, "BERLIN", ""},
      {"words no element takes", "10115 XYZQW", true, "", "XYZQW"},
      {"no element lacks input", "10115 BERLIN", false, "", "BERLIN"},
  };
  for (const Case& c : cases) {
    auto p = Make();
    p->MatchPostalCodeOutOf(c.field);
    if (c.unmatchedLocality) p->LeaveLocalityUnmatched("BERLIN");
    p->RedistributeUnmatchedText();
    ASSERT_EQ(p->m_addedCandidates.Count(), 1u) << c.what;
    const CandidateRecord& added = p->m_addedCandidates[0];
    // The new candidate's number follows the run's first list.
    EXPECT_EQ(p->m_matchState.m_stCurrentCandidate, p->m_candidates.Count()) << c.what;
    EXPECT_FALSE(p->m_candidates[0].IsActive()) << c.what;
    EXPECT_EQ(p->LocalityOf(added), c.locality) << c.what;
    EXPECT_EQ(p->ResidueOf(added), c.residue) << c.what;
  }
}

// The conflict step hands the chosen candidate's surplus words on only for
// a country that asks for it.
TEST_F(UnmatchedTextRedistributionTest, TheConflictStepRedistributesWhenAsked) {
  for (const bool asked : {false, true}) {
    auto p = Make();
    p->MatchPostalCodeOutOf("10115 BERLIN");
    p->LeaveLocalityUnmatched("BERLIN");
    p->m_bRedistributeText = asked ? 1 : 0;
    p->DropConflictingElementMatches();
    ASSERT_EQ(p->m_addedCandidates.Count(), asked ? 1u : 0u) << asked;
    if (asked) {
      EXPECT_EQ(p->LocalityOf(p->m_addedCandidates[0]), "BERLIN");
    }
  }
}

// No candidate is made when nothing matched only in part, when the
// postal-code field has no search term to split against, or when the run
// already holds its 30 candidates.
TEST_F(UnmatchedTextRedistributionTest, NoCandidateWithoutSurplusOrRoom) {
  {
    auto p = Make();
    p->MatchPostalCodeOutOf("10115");
    p->LeaveLocalityUnmatched("BERLIN");
    p->RedistributeUnmatchedText();
    EXPECT_EQ(p->m_addedCandidates.Count(), 0u) << "the field is the code";
  }
  {
    auto p = Make();
    p->MatchPostalCodeOutOf("10115 BERLIN");
    p->m_searchTerms.Clear();
    p->LeaveLocalityUnmatched("BERLIN");
    p->RedistributeUnmatchedText();
    EXPECT_EQ(p->m_addedCandidates.Count(), 0u) << "no postal-code search term";
    EXPECT_EQ(p->m_matchState.m_stCurrentCandidate, 0u);
  }
  {
    auto p = Make(30);
    p->MatchPostalCodeOutOf("10115 BERLIN");
    p->LeaveLocalityUnmatched("BERLIN");
    p->RedistributeUnmatchedText();
    EXPECT_EQ(p->m_addedCandidates.Count(), 0u) << "30 candidates";
    EXPECT_TRUE(p->m_candidates[0].IsActive());
  }
}

// The split tries the phrases of the text dropping words from the front,
// then from the back of what follows the best so far, never one two or more
// characters shorter than the term's text, and keeps the best; the words
// around it come back.
TEST_F(UnmatchedTextRedistributionTest, SplitFindsTheBestPhraseAndItsSurroundings) {
  struct Case {
    const char* text;
    const char* before;
    const char* best;
    const char* after;
  };
  const Case cases[] = {
      {"AM PLATZ BERLIN", "AM PLATZ", "BERLIN", ""},
      {"BERLIN MITTE", "", "BERLIN", "MITTE"},
      {"BERLIN", "", "BERLIN", ""},
      {"BERLI", "", "", ""},
      {"X Y", "", "", ""},
  };
  for (const Case& c : cases) {
    auto p = Make();
    SearchTerm& term = p->AddSearchTerm(kTermLocality, "BERLIN");
    UniString b(&allocator), best(&allocator), a(&allocator);
    p->SplitTextAroundMatch(term, Text(c.text), b, best, a, false, false, false);
    EXPECT_EQ(Narrow(b), c.before) << c.text;
    EXPECT_EQ(Narrow(best), c.best) << c.text;
    EXPECT_EQ(Narrow(a), c.after) << c.text;
  }
}

}  // namespace
}  // namespace QV
