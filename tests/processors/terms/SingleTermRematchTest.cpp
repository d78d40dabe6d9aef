// Repairs of one element of the current match: a term scored afresh, the
// organisation term of a match with a perfect postal code, post-office-box
// spellings and the clamped subtraction.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::ScoringProbe;
using ProcessorTesting::Text;

class SingleTermRematchTest : public CountryProcessorFixture {};

TEST_F(SingleTermRematchTest, ClampedSubtraction) {
  struct Case {
    std::int32_t value, amount, expected;
  };
  for (const Case c : {Case{5, 5, 0}, Case{5, 7, 0}, Case{5, 2, 3}, Case{0, 0, 0}}) {
    std::int32_t v = c.value;
    EXPECT_EQ(SubtractClampedAtZero(v, c.amount), c.expected);
    EXPECT_EQ(v, c.expected);
  }
}

TEST_F(SingleTermRematchTest, PostOfficeBoxSpellings) {
  for (const char* yes : {"POBOX", "PO BOX", "P O BOX", "P.O. BOX", "P.O.BOX"}) {
    EXPECT_TRUE(CountryProcessor::IsPostOfficeBoxText(Text(yes))) << yes;
  }
  for (const char* no : {"GPO BOX", "P.O.BOX 12", "po box", ""}) {
    EXPECT_FALSE(CountryProcessor::IsPostOfficeBoxText(Text(no))) << no;
  }
}

TEST_F(SingleTermRematchTest, OrganizationTermOfAPerfectPostalCode) {
  struct Case {
    std::int32_t scored, expected;
    bool perfectPostalCode;
  };
  // 450,000 is not raised; the filling then lifts it to the organisation
  // threshold, unlinked.
  const Case cases[] = {{500000, 800000, true}, {450000, 650000, true}, {500000, 0, false}};
  for (const Case& c : cases) {
    ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.referenceScore = c.scored;
    p.AddInput(kTermOrganization, "ACME GMBH", 1);
    p.Term(kTermOrganization, 0, "ACME AG");
    p.m_matchState.m_emPostalCode.m_i32Score = c.perfectPostalCode ? 1000000 : 990000;
    p.Match(kTermStreet, 0).m_i32Quality = 8;
    p.RematchOrganizationTerm();
    const SearchTerm& term = p.m_searchTerms[p.FindOrAddSearchTerm(kTermOrganization, 0)];
    EXPECT_EQ(term.m_i32Score, c.expected) << c.scored;
    EXPECT_EQ(FullText(term).IsEmpty(), c.perfectPostalCode);
    if (c.perfectPostalCode) {
      EXPECT_EQ(p.Match(kTermOrganization, 0).m_i32Score, c.expected);
    }
  }
}

TEST_F(SingleTermRematchTest, ALowerScoreEmptiesTheFullText) {
  ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermBuilding, "HAUS B", 1);
  SearchTerm& term = p.Term(kTermBuilding, 0, "HAUS A");
  p.LinkSearchTermToInputTerm(term, 990000, kTermBuilding, 0);
  p.referenceScore = 900000;
  SearchTerm& again = p.RematchSearchTerm(kTermBuilding, 0);
  EXPECT_EQ(&again, &term);
  EXPECT_EQ(term.m_i32Score, 900000);
  EXPECT_TRUE(FullText(term).IsEmpty());
  EXPECT_EQ(p.Match(kTermBuilding, 0).m_i32Score, 900000);
  EXPECT_EQ(p.Match(kTermBuilding, 0).m_i32Kind, 4);
}

// The rematch keeps the match's variant base (1, 2 or 4 from the record's
// code) and drops its level mark with the rest of the reset.
TEST_F(SingleTermRematchTest, TheVariantBaseSurvivesTheRematch) {
  ScoringProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermBuilding, "HAUS B", 1);
  p.Term(kTermBuilding, 0, "HAUS A");
  p.referenceScore = 900000;
  ElementMatch& match = p.Match(kTermBuilding, 0);
  match.m_i32CountValue = 4;
  match.m_i32ExtendedCode = 1;
  p.RematchSearchTerm(kTermBuilding, 0);
  EXPECT_EQ(match.m_i32CountValue, 4);
  EXPECT_EQ(match.m_i32ExtendedCode, 0);
}

// The main street term is scored as Latin when its text holds nothing above
// U+00FF: in Russia a Latin term then passes over an input term whose name
// is Cyrillic (here with a Latin key equal to the term's); a Cyrillic term
// links to it.
TEST_F(SingleTermRematchTest, TheMainStreetTermIsLatinByItsText) {
  const UniString cyrillic =
      UniString::ConstructFromUnitsCounted(u"\u041B\u0415\u041D\u0418\u041D\u0410", 6);
  for (const bool latin : {true, false}) {
    ScoringProbe p(Arguments(Country::kRUS, kProcessBatch));
    InputTerm& input = p.AddInput(kTermStreet, "LENINA", 1);
    SearchTerm& term = p.Term(kTermStreet, 0, "LENINA");
    TermText(input) = cyrillic;
    if (!latin) {
      for (UniString* t : {&FullText(input), &NormalizedText(input), &NormalizedKey(input),
                           &TermText(term), &FullText(term), &NormalizedText(term),
                           &NormalizedKey(term), &term.m_usKeyText}) {
        *t = cyrillic;
      }
    }
    p.RematchSearchTerm(kTermStreet, 0);
    EXPECT_EQ(term.IsLinked(), !latin) << latin;
  }
}

}  // namespace
}  // namespace QV
