// Filling a search term from a reference word text.

#include <gtest/gtest.h>

#include <string>

#include "TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

class SearchTermFillingTest : public CountryProcessorFixture {
 protected:
  SearchTerm& Fill(TermProbe& p, const char* text, std::int64_t language = 0,
                   std::int64_t kind = kTermStreet) {
    SearchTerm& term = p.m_searchTerms[p.FindOrAddSearchTerm(kind, 0)];
    p.FillSearchTermFromReference(term, Text(text), language);
    return term;
  }
  static bool Holds(const UniString& text, const char* part) {
    return Narrow(text).find(part) != std::string::npos;
  }
};

TEST_F(SearchTermFillingTest, GermanCompoundStreetsLoseTheirStreetType) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  SearchTerm& term = Fill(p, "Hauptstr");
  EXPECT_EQ(Narrow(FullText(term)), "HAUPTSTR");
  EXPECT_EQ(Narrow(TermText(term)), "HAUPTSTR");
  EXPECT_TRUE(Holds(PostDescriptor(term), "STR")) << Narrow(PostDescriptor(term));
  EXPECT_TRUE(Holds(term.m_usNamePart, "HAUPT")) << Narrow(term.m_usNamePart);
  EXPECT_FALSE(Holds(term.m_usNamePart, "STR")) << Narrow(term.m_usNamePart);
  EXPECT_TRUE(Holds(term.m_usKey, "HAUPT")) << Narrow(term.m_usKey);

  // " LANDSTR" comes before "STR" and carries the long forms.
  SearchTerm& land = Fill(p, "ALTE LANDSTR");
  EXPECT_TRUE(Narrow(PostDescriptor(land)).size() >= 17 &&
              Narrow(PostDescriptor(land)).substr(Narrow(PostDescriptor(land)).size() - 17) ==
                  "?LANDSTRASE|?LDST")
      << Narrow(PostDescriptor(land));
  EXPECT_TRUE(Holds(land.m_usNamePart, "ALTE")) << Narrow(land.m_usNamePart);
  EXPECT_FALSE(Holds(land.m_usNamePart, "LAND")) << Narrow(land.m_usNamePart);

  // A given trailing descriptor piece leaves the compound alone.
  SearchTerm& pieces = Fill(p, "___WEG_HAUPTSTR");
  EXPECT_TRUE(TermText(pieces).IsEmpty());
  EXPECT_TRUE(Holds(PostDescriptor(pieces), "HAUPTSTR")) << Narrow(PostDescriptor(pieces));
}

TEST_F(SearchTermFillingTest, FrenchWordsOfAMultilingualDatabaseKeepTheirCompounds) {
  Testing::ReferenceDataWriter writer;
  writer.settings.languageList = "1;DEU2;FRA";
  UseDatabase(writer, "CHE5BI.MD");
  TermProbe p(Arguments(Country::kCHE, kProcessBatch));
  ASSERT_TRUE(p.AllowsCompoundSplit(0));
  ASSERT_TRUE(p.AllowsCompoundSplit(1));
  ASSERT_FALSE(p.AllowsCompoundSplit(2));
  EXPECT_TRUE(Holds(PostDescriptor(Fill(p, "BAHNHOFSTR", 1)), "STR"));
  EXPECT_TRUE(PostDescriptor(Fill(p, "BAHNHOFSTR", 2)).IsEmpty());
}

TEST_F(SearchTermFillingTest, PiecesAndCountryRulesOfTheName) {
  // An underscore text: descriptor, type, name, type, descriptor, extra.
  TermProbe bra(Arguments(Country::kBRA, kProcessBatch));
  SearchTerm& road = Fill(bra, "__RODOVIA BR 101 KM 12___X");
  EXPECT_EQ(Narrow(TermText(road)), "RODOVIA BR 101");
  EXPECT_EQ(Narrow(TailText(road)), "X");  // piece 6 replaces the kilometre part
  SearchTerm& plain = Fill(bra, "__RODOVIA BR 101 KM 12");
  EXPECT_EQ(Narrow(TailText(plain)), "KM 12");

  TermProbe twn(Arguments(Country::kTWN, kProcessBatch));
  SearchTerm& sec = Fill(twn, "__ZHONGSHAN RD SEC. 2, DAAN");
  EXPECT_EQ(Narrow(TermText(sec)), "DAAN");
  EXPECT_EQ(Narrow(TailText(sec)), "ZHONGSHAN RD SEC 2");
  // Without "SEC" before the comma nothing moves.
  SearchTerm& noSec = Fill(twn, "__DAAN, ZHONGSHAN");
  EXPECT_EQ(Narrow(TermText(noSec)), "DAAN, ZHONGSHAN");

  TermProbe kor(Arguments(Country::kKOR, kProcessBatch));
  EXPECT_EQ(Narrow(TermText(Fill(kor, "#SEJONG"))), "SEJONG");
  TermProbe deu(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_EQ(Narrow(TermText(Fill(deu, "#SEJONG"))), "#SEJONG");
}

TEST_F(SearchTermFillingTest, CompassWordOfATrailingDescriptorBecomesTheType) {
  TermProbe p(Arguments(Country::kUSA, kProcessBatch));
  SearchTerm& term = Fill(p, "__MAIN__ST NW");
  EXPECT_EQ(Narrow(TermText(term)), "MAIN");
  EXPECT_TRUE(Holds(term.m_usTrailingQualifier, "NORTH WEST")) << Narrow(term.m_usTrailingQualifier);
  EXPECT_FALSE(Holds(PostDescriptor(term), "NW")) << Narrow(PostDescriptor(term));
  // Another last word stays in the descriptor.
  SearchTerm& other = Fill(p, "__MAIN__ST X");
  EXPECT_TRUE(other.m_usTrailingQualifier.IsEmpty());
}

TEST_F(SearchTermFillingTest, FrenchAlternatePatternOfAPlainName) {
  TermProbe p(Arguments(Country::kFRA, kProcessBatch));
  SearchTerm& term = Fill(p, "__VICTOR HUGO");
  EXPECT_EQ(term.m_i32AlternatePattern, 1);
  EXPECT_EQ(Narrow(term.m_usAlternatePattern), "_VICTOR^^_HUGO^^__");
  // One word, or a descriptor piece: no pattern.
  EXPECT_EQ(Fill(p, "__HUGO").m_i32AlternatePattern, 0);
  EXPECT_EQ(Fill(p, "RUE__VICTOR HUGO").m_i32AlternatePattern, 0);
}

}  // namespace
}  // namespace QV
