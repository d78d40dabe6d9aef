// The search-term list, links to input terms, the equal-text link, the
// qualifier penalty and the high-quality id list.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class SearchTermLinksTest : public CountryProcessorFixture {};

TEST_F(SearchTermLinksTest, OneTermPerKindAndLevel) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_EQ(p.FindOrAddSearchTerm(kTermLocality, 0), 0u);
  EXPECT_EQ(p.FindOrAddSearchTerm(kTermLocality, 0), 0u);
  EXPECT_EQ(p.FindOrAddSearchTerm(kTermLocality, 1), 1u);
  EXPECT_EQ(p.AddSearchTerm(kTermLocality, 0), 0u);  // appends a second one all the same
  ASSERT_EQ(p.m_searchTerms.Count(), 3u);
  EXPECT_EQ(p.m_searchTerms[2].m_i64Kind, kTermLocality);
  EXPECT_EQ(p.m_searchTerms[2].m_i32Country, Country::kDEU);
  EXPECT_EQ(p.FindOrAddSearchTerm(kTermLocality, 0), 0u);  // the first still answers
}

TEST_F(SearchTermLinksTest, LinksSetAndClearedOnTermsAndMatches) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermStreet, "HAUPTSTR", 1, {2, 3});
  SearchTerm& term = p.Term(kTermStreet, 0, "HAUPTSTR");
  p.LinkSearchTermToInputTerm(term, 800000, kTermStreet, 0);
  EXPECT_EQ(term.m_pInputTerm, &input);
  EXPECT_EQ(term.m_i32Score, 800000);

  ElementMatch& match = p.Match(kTermStreet, 0);
  p.LinkElementMatchToInputTerm(match, 900000, kTermStreet, 0);
  EXPECT_EQ(match.m_pInputTerm, &input);
  EXPECT_EQ(match.m_i32Score, 900000);
  EXPECT_TRUE(TestBit(match.m_bsCandidates, 2));
  EXPECT_TRUE(TestBit(match.m_bsCandidates, 3));
  p.LinkElementMatchToInput(match, -1, 0);
  EXPECT_EQ(match.m_pInputTerm, nullptr);
  EXPECT_EQ(match.m_i64InputTermColumn, -1);
  EXPECT_EQ(match.m_i64InputTermRow, kTermStreet);
  EXPECT_EQ(match.m_i32Score, 900000);
  EXPECT_TRUE(TestBit(match.m_bsCandidates, 3));  // kept
  // A column past the row links nothing.
  p.LinkSearchTermToInputTerm(term, 1, kTermStreet, 5);
  EXPECT_EQ(term.m_pInputTerm, nullptr);
}

// A match of a term that only the rules' candidates hold (numbered after
// the first list, here of two) is marked as made by a rule.
TEST_F(SearchTermLinksTest, AMatchOfARuleCandidatesTermIsMadeByARule) {
  struct Case {
    std::initializer_list<std::uint64_t> holders;
    std::uint8_t madeByRule;
  };
  const Case cases[] = {{{2}, 1}, {{3, 5}, 1}, {{1, 2}, 0}, {{0}, 0}, {{}, 0}};
  for (const Case& k : cases) {
    struct Probe : TermProbe {
      using TermProbe::TermProbe;
      using CountryProcessor::m_candidates;
    } p(Arguments(Country::kDEU, kProcessBatch));
    p.m_candidates.AppendNew();
    p.m_candidates.AppendNew();
    p.AddInput(kTermOrganization, "ACME", 1, k.holders);
    ElementMatch& match = p.Match(kTermOrganization, 0);
    match.m_bMadeByRule = 1;
    p.LinkElementMatchToInput(match, kTermOrganization, 0);
    EXPECT_EQ(match.m_bMadeByRule, k.madeByRule) << k.holders.size();
    // Unlinked, it is no rule's element.
    p.LinkElementMatchToInput(match, kTermOrganization, 5);
    EXPECT_EQ(match.m_bMadeByRule, 0);
  }
}

TEST_F(SearchTermLinksTest, EqualInputTermInItsWrittenForms) {
  struct Case {
    std::int32_t country;
    std::int64_t row;
    const char* termKey;  // normalised key of the term
    const char* inputKey;  // normalised key and full text of the input
    bool linked;
  };
  const Case cases[] = {
      {Country::kDEU, kTermLocality, "ST. JOHN", "ST JOHN", true},
      {Country::kDEU, kTermLocality, "ST JOHN", "ST. JOHN", true},
      {Country::kDEU, kTermLocality, "ST JOHN", "ST JAMES", false},
      {Country::kDEU, kTermLocality, "BERLIN", "BERLIN", true},
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(c.country, kProcessBatch));
    p.AddInput(c.row, "OTHER", 2);  // another level is not looked at
    InputTerm& input = p.AddInput(c.row, c.inputKey, 1, {4});
    TermText(input) = Text("X");
    NormalizedText(input) = Text("X");
    SearchTerm& term = p.Term(c.row, 0, "Y");
    NormalizedKey(term) = Text(c.termKey);
    std::uint8_t flag = 0;
    EXPECT_EQ(p.LinkEqualInputTerm(term, c.row, 0, flag), c.linked) << c.termKey;
    const ElementMatch& match = p.Match(c.row, 0);
    EXPECT_EQ(match.m_pInputTerm, c.linked ? &input : nullptr);
    EXPECT_EQ(TestBit(match.m_bsCandidates, 4), c.linked);
    EXPECT_EQ(flag, 0);
  }
}

TEST_F(SearchTermLinksTest, CanadianLocalitiesLinkByTheKeyTextOrTheWrittenText) {
  // Canada's locality row: the term's key text against the input's key or
  // full text, or (not for a derived input term) text against text; equal
  // normalised keys alone link elsewhere only.
  struct Case {
    std::int32_t country;
    const char* keyText;    // the term's; its other texts are LAVAL
    const char* inputFull;  // the input's full text; its other texts are LAVAL
    bool derived, linked;
  };
  const Case cases[] = {
      {Country::kCAN, "LAVAL", "LAVAL QC", false, true},  // key text = input key
      {Country::kCAN, "LVL", "LVL", true, true},          // key text = full text
      {Country::kCAN, "LVL", "LAVAL QC", false, true},    // text = text
      {Country::kCAN, "LVL", "LAVAL QC", true, false},    // derived: not by its text
      {Country::kDEU, "LVL", "LAVAL QC", true, true},     // equal normalised keys
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(c.country, kProcessBatch));
    InputTerm& input = p.AddInput(kTermLocality, "LAVAL", 1, {6});
    FullText(input) = Text(c.inputFull);
    input.m_abFlags[1] = c.derived ? 1 : 0;
    SearchTerm& term = p.Term(kTermLocality, 0, "LAVAL");
    term.m_usKeyText = Text(c.keyText);
    std::uint8_t flag = 0;
    EXPECT_EQ(p.LinkEqualInputTerm(term, kTermLocality, 0, flag), c.linked)
        << c.country << " " << c.keyText << " " << c.inputFull << " " << c.derived;
    EXPECT_EQ(TestBit(p.Match(kTermLocality, 0).m_bsCandidates, 6), c.linked);
  }
}

TEST_F(SearchTermLinksTest, PlainTextLinkSetsTheDescriptorFlag) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermLocality, "FRANKFURT AM MAIN", 1);
  TermText(input) = Text("FRANKFURT");
  PreDescriptor(input) = Text("STADT");
  SearchTerm& term = p.Term(kTermLocality, 0, "FRANKFURT");
  std::uint8_t flag = 0;
  EXPECT_TRUE(p.LinkEqualInputTerm(term, kTermLocality, 0, flag));
  EXPECT_EQ(flag, 1);
  // A derived input term is not linked by its plain text.
  TermProbe q(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& derived = q.AddInput(kTermLocality, "FRANKFURT AM MAIN", 1);
  TermText(derived) = Text("FRANKFURT");
  derived.m_abFlags[1] = 1;
  flag = 0;
  EXPECT_FALSE(q.LinkEqualInputTerm(q.Term(kTermLocality, 0, "FRANKFURT"), kTermLocality, 0, flag));
}

TEST_F(SearchTermLinksTest, QualifierPenaltyOnceAndNeverBelowZero) {
  struct Case {
    const char* qualifier;
    const char* derivedTexts[2];
    std::int32_t score, expected;
  };
  const Case cases[] = {
      {"MAIN", {"ODER", "WEST"}, 1000000, 980000},  // two disagree: lowered once
      {"MAIN", {"ODER", "MAIN"}, 1000000, 1000000},  // an agreeing word stops the walk
      {"MAIN", {"ODER", nullptr}, 900000, 900000},    // neither exact nor forced
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.AddInput(kTermLocality, "FRANKFURT", 1, {0});
    for (const char* text : c.derivedTexts) {
      if (text != nullptr) p.AddInput(8, text, 1, {0});
    }
    p.AddInput(8, "OFFSIDE", 1, {9});  // shares no candidate: passed over
    SearchTerm& term = p.Term(kTermLocality, 0, "FRANKFURT");
    QualifierText(term) = Text(c.qualifier);
    p.LinkSearchTermToInputTerm(term, c.score, kTermLocality, 0);
    p.PenalizeQualifierMismatch(term);
    EXPECT_EQ(term.m_i32Score, c.expected) << c.derivedTexts[1];
  }
  // The forced mark of the level-1 locality lets a low score be lowered,
  // down to 0 and not past it.
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermLocality, "FRANKFURT", 1, {0});
  p.AddInput(8, "ODER", 1, {0});
  SearchTerm& term = p.Term(kTermLocality, 0, "FRANKFURT");
  QualifierText(term) = Text("MAIN");
  p.LinkSearchTermToInputTerm(term, 15000, kTermLocality, 0);
  p.Match(kTermLocality, 0).m_bForced = 1;
  p.PenalizeQualifierMismatch(term);
  EXPECT_EQ(term.m_i32Score, 0);
}

TEST_F(SearchTermLinksTest, IdListAndOwnLevelLink) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_FALSE(p.IsIdListed(0));
  const std::uint32_t ids[] = {7, 9};
  for (const std::uint32_t& id : ids) p.m_highQualityIds.Append(&id);
  EXPECT_TRUE(p.IsIdListed(9));
  EXPECT_FALSE(p.IsIdListed(8));

  p.AddInput(kTermLocality, "BERLIN", 1);
  p.AddInput(kTermLocality, "MITTE", 2);
  SearchTerm& term = p.Term(kTermLocality, 0, "BERLIN");
  EXPECT_FALSE(p.IsLinkedAtOwnLevel(term));
  p.LinkSearchTermToInputTerm(term, 900000, kTermLocality, 1);
  EXPECT_FALSE(p.IsLinkedAtOwnLevel(term));
  p.LinkSearchTermToInputTerm(term, 900000, kTermLocality, 0);
  EXPECT_TRUE(p.IsLinkedAtOwnLevel(term));
}

}  // namespace
}  // namespace QV
