// The street matcher, the street score of one term pair, the element-text
// scorer and the initials of an organisation's qualifier, each through the
// matching step that calls it.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::ScoringProbe;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class TermMatchingHookBodiesTest : public CountryProcessorFixture {};

class HookProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::MatchStreetTerm;
  using CountryProcessor::ScoreTermAgainstInputTerm;
};

// A rematched street term of level 1 only looks at the level-1 input terms,
// and links through the input-term linking (equal alternate names: 999,950).
TEST_F(TermMatchingHookBodiesTest, RematchedStreetTermGoesThroughTheStreetMatcher) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermStreet, "LINDENSTR", 1);
  input.m_usNameVariant2 = Text("LINDEN");
  SearchTerm& term = p.Term(kTermStreet, 0, "LINDENSTRASSE");
  term.m_usNameVariant2 = Text("LINDEN");
  SearchTerm& again = p.RematchSearchTerm(kTermStreet, 0);
  EXPECT_EQ(&again, &term);
  EXPECT_EQ(term.m_i32Score, 999950);
  EXPECT_EQ(term.m_i64InputTermRow, kTermStreet);
  EXPECT_EQ(term.m_i64InputTermColumn, 0);

  // An input street of level 2 is passed over with the same-level flag,
  // and tried without it.
  HookProbe q(Arguments(Country::kDEU, kProcessBatch));
  q.AddInput(kTermStreet, "LINDENSTR", 2);
  SearchTerm& other = q.Term(kTermStreet, 0, "LINDENSTR");
  q.MatchStreetTerm(other, kTermStreet, 0, true);
  EXPECT_FALSE(other.IsLinked());
  q.MatchStreetTerm(other, kTermStreet, 0, false);
  EXPECT_EQ(other.m_i32Score, 1000000);
}

// France: a "ROUTE NATIONALE" never links to an input whose key ends in a
// digit; the street matcher leaves it at 0.
TEST_F(TermMatchingHookBodiesTest, FrenchNationalRoadStaysUnlinked) {
  HookProbe p(Arguments(Country::kFRA, kProcessBatch));
  p.AddInput(kTermStreet, "NATIONALE 7", 1);
  SearchTerm& term = p.Term(kTermStreet, 0, "NATIONALE");
  QualifierText(term) = Text("ROUTE");
  p.LinkSearchTermToInputTerm(term, 400000, -1, -1);
  p.MatchStreetTerm(term, kTermStreet, 0, true);
  EXPECT_EQ(term.m_i32Score, 0);
  EXPECT_FALSE(term.IsLinked());
}

TEST_F(TermMatchingHookBodiesTest, StreetScoreOfOneTermPair) {
  HookProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermStreet, "HAUPTSTR", 1);
  SearchTerm& term = p.Term(kTermStreet, 0, "HAUPTSTR");
  MatchFlags detail;
  EXPECT_EQ(p.ScoreTermAgainstInputTerm(term, input, detail), 1000000);
  // The term's key equal to the input's full text is exact too.
  NormalizedKey(input) = Text("HAUPT STR");
  EXPECT_EQ(p.ScoreTermAgainstInputTerm(term, input, detail), 1000000);
  // The comparison detail goes to the caller, not into the term's own.
  InputTerm& near = p.m_inputTermRows[kTermStreet].AppendNew();
  UniString nearText = Text("HAUPTSTRAS");
  p.PrepareInputTerm(near, nearText, kTermStreet);
  SearchTerm& full = p.Term(kTermStreet, 1, "");
  p.PrepareSearchTermWords(full, Text("HAUPTSTRASSE"));
  MatchFlags fresh;
  const std::int32_t s = p.ScoreTermAgainstInputTerm(full, near, fresh);
  EXPECT_GT(s, 900000);
  EXPECT_LT(s, 1000000);
  EXPECT_NE(fresh.m_ai32Counters[0], 0);
  EXPECT_EQ(full.m_mfMatch.m_ai32Counters[0], 0);
  EXPECT_EQ(full.m_mfMatch.m_ai32Counters[5], 0);
  // An input of more than 99 characters against a short term scores 0.
  InputTerm& longInput = p.AddInput(kTermStreet, std::string(100, 'A').c_str(), 1);
  EXPECT_EQ(p.ScoreTermAgainstInputTerm(term, longInput, detail), 0);
}

// The organisation qualifier's letters as the initials of the term's words.
TEST_F(TermMatchingHookBodiesTest, OrganizationInitialsRaiseTheScore) {
  struct Case {
    const char* qualifier;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"IBM", 1000000},  // both later initials agree: (3 + 2 - 1) / 4
      {"IXM", 750000},   // one of them
      {"IXY", 500000},   // none
      {"IBMX", 400000},  // more letters than words: unchanged
  };
  for (const Case& c : cases) {
    ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
    InputTerm& input = p.AddInput(kTermOrganization, c.qualifier, 1);
    QualifierText(input) = Text(c.qualifier);
    SearchTerm& term = p.Term(kTermOrganization, 0, "INTERNATIONAL BUSINESS MACHINES");
    p.referenceScore = 400000;
    p.MatchTermWords(term, kTermOrganization, 0, true);
    EXPECT_EQ(term.m_i32Score, c.expected) << c.qualifier;
  }
}

// The element texts score as the kind-aware pair score; FASTCOMPLETION
// blends a score below 1,000,000 with the string similarity unless the
// flag says not to.
TEST_F(TermMatchingHookBodiesTest, ElementTextsScoreAsTheirKinds) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  const UniString a = Text("MUSTERFIRMA GMBH");
  const UniString b = Text("MUSTERFIRMA AG");
  // Street texts score as street names (their type words compared as
  // such), other kinds by the kind-aware key measures.
  EXPECT_EQ(p.ScoreElementTexts(kTermStreet, kTermStreet, Text("HAUPTSTRASSE"), Text("HAUPTSTR"), 0),
            915000);
  EXPECT_EQ(p.ScoreElementTexts(kTermOrganization, kTermOrganization, a, b, 0), 862068);
  // A long input text against a short one scores 0.
  EXPECT_EQ(p.ScoreElementTexts(kTermLocality, kTermLocality, Text(std::string(100, 'A').c_str()),
                                Text("BERLIN"), 0),
            0);
  // FASTCOMPLETION blends (9 x 862,068 + the string similarity) / 10
  // unless the flag keeps the blend off.
  TermProbe fast(Arguments(Country::kDEU, kProcessFastCompletion));
  EXPECT_EQ(fast.ScoreElementTexts(kTermOrganization, kTermOrganization, a, b, 1), 862068);
  EXPECT_EQ(fast.ScoreElementTexts(kTermOrganization, kTermOrganization, a, b, 0), 856386);
}

}  // namespace
}  // namespace QV
