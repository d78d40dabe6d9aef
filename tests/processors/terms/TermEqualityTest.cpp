// Equality of a search term and an input term: keys, dots, blanks, qualifier
// words, building numbers and the exclusive use of an input term.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

// Checks when a search term counts as equal to an input term. Each test creates a TermProbe for
// one country, adds an input term, prepares a search term and then overwrites single keys or
// texts, so that one comparison path alone can decide the result. IsExactInputTerm takes the input
// term by row and column and also leaves traces: a type code on the search term and, in Japan, a
// changed holder of the input term. IsSameTermText and IsSameBuildingText compare two given terms
// directly.
class TermEqualityTest : public CountryProcessorFixture {};

TEST_F(TermEqualityTest, ExactByKeyDotAndBlankForms) {
  struct Case {
    std::int32_t country;
    const char* termKey;
    const char* inputKey;
    bool exact;
  };
  // The forgiven difference is small: one blank after a dot, or one trailing dot. In "ST.  JOHN" a
  // second blank remains after the first is skipped, so the keys differ. Dots inside an
  // abbreviation are ignored for the USA but not for Germany.
  const Case cases[] = {
      {Country::kDEU, "ST.JOHN", "ST. JOHN", true},   // a blank after the dot
      {Country::kDEU, "ST.JOHN", "ST.  JOHN", false},  // one blank only
      {Country::kDEU, "ST. JOHN", "ST.  JOHN", false},  // a blank already follows
      {Country::kDEU, "MAIN ST.", "MAIN ST", true},    // the trailing dot
      {Country::kUSA, "US 1", "U.S. 1", true},
      {Country::kDEU, "US 1", "U.S. 1", false},
      {Country::kDEU, "", "", false},                  // empty keys are not equal keys
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(c.country, kProcessBatch));
    // The texts "INPUT" and "TERM" and the key text "KEY" all differ, so only the normalized keys
    // can make the two terms equal.
    InputTerm& input = p.AddInput(kTermStreet, "INPUT", 1);
    NormalizedKey(input) = Text(c.inputKey);
    SearchTerm& term = p.Term(kTermStreet, 0, "TERM");
    NormalizedKey(term) = Text(c.termKey);
    term.m_usKeyText = Text("KEY");
    EXPECT_EQ(p.IsExactInputTerm(term, kTermStreet, 0), c.exact) << c.termKey;
  }
}

TEST_F(TermEqualityTest, SameTextByKeysAndWithoutBlanksInKorea) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& input = p.AddInput(kTermStreet, "", 1);
  SearchTerm& term = p.Term(kTermStreet, 0, "");
  // Two empty texts count as the same here, unlike two empty normalized keys in IsExactInputTerm.
  EXPECT_TRUE(p.IsSameTermText(term, input));  // empty key text and full text
  term.m_usKeyText = Text("A");
  EXPECT_FALSE(p.IsSameTermText(term, input));
  // Variants are compared crosswise: the second variant of the search term meets the first variant
  // of the input term.
  SecondKeyVariant(term) = Text("K");
  FirstKeyVariant(input) = Text("K");
  EXPECT_TRUE(p.IsSameTermText(term, input));

  TermProbe korea(Arguments(Country::kKOR, kProcessBatch));
  InputTerm& hangul = korea.AddInput(kTermLocality, "", 1);
  // The count is in UTF-16 units and must fit the literal: three syllables and a blank make 4, and
  // the search term below has 3 without the blank.
  FullText(hangul) = UniString::ConstructFromUnitsCounted(u"\uC11C\uC6B8 \uC2DC", 4);
  SearchTerm& seoul = korea.Term(kTermLocality, 0, "");
  seoul.m_usKeyText = UniString::ConstructFromUnitsCounted(u"\uC11C\uC6B8\uC2DC", 3);
  EXPECT_TRUE(korea.IsSameTermText(seoul, hangul));
  TermProbe germany(Arguments(Country::kDEU, kProcessBatch));
  // The same two terms are passed to a German probe, so the country alone changes the answer.
  EXPECT_FALSE(germany.IsSameTermText(seoul, hangul));
}

TEST_F(TermEqualityTest, MatchTypeCodeOnTheOwnRow) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermBuilding, "HAUS A", 1);
  SearchTerm& term = p.Term(kTermBuilding, 0, "HAUS A");
  EXPECT_TRUE(p.IsExactInputTerm(term, kTermBuilding, 0));
  // The call records its outcome in this counter: 15 for the equal text, and 2 after the failed
  // comparison below, which overwrites the 15 on the same term.
  EXPECT_EQ(term.m_mfMatch.m_ai32Counters[2], 15);
  NormalizedKey(term) = Text("HAUS B");
  term.m_usKeyText = Text("HAUS B");
  EXPECT_FALSE(p.IsExactInputTerm(term, kTermBuilding, 0));
  EXPECT_EQ(term.m_mfMatch.m_ai32Counters[2], 2);
}

TEST_F(TermEqualityTest, QualifierWordsDecideTheQualifiedForm) {
  struct Case {
    std::int32_t country;
    const char* listedWord;  // null: empty list
    const char* inputKey;
    bool exact;
  };
  const Case cases[] = {
      {Country::kFRA, nullptr, "PARIS CEDEX", true},  // text, blank, qualifier
      {Country::kFRA, nullptr, "PARIS", false},
      {Country::kDEU, "CEDEX", "PARIS", true},        // a listed qualifier: the bare text
      {Country::kDEU, "BIS", "PARIS", false},         // not listed: not equal
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(c.country, kProcessBatch));
    // With no listed word the list stays empty, and the input must then carry the qualifier
    // itself: "PARIS" and "CEDEX" joined by a blank.
    if (c.listedWord != nullptr) p.m_qualifierWords.InsertAfterCursor(Text(c.listedWord));
    InputTerm& input = p.AddInput(kTermLocality, "OTHER", 1);
    NormalizedKey(input) = Text(c.inputKey);
    SearchTerm& term = p.Term(kTermLocality, 0, "PARIS");
    // "PARIS-C" equals neither input key, so a plain key comparison fails and the qualified form
    // has to decide.
    NormalizedKey(term) = Text("PARIS-C");
    term.m_usKeyText = Text("PARIS-C");
    QualifierText(term) = Text("CEDEX");
    EXPECT_EQ(p.IsExactInputTerm(term, kTermLocality, 0), c.exact) << c.inputKey;
  }
}

TEST_F(TermEqualityTest, AnInputTermHeldElsewhereIsTakenOverOnlyInJapan) {
  for (const std::int32_t country : {Country::kJPN, Country::kDEU}) {
    TermProbe p(Arguments(country, kProcessBatch));
    p.AddInput(kTermLocality, "SHIBUYA", 1);
    ElementMatch& holder = p.Match(kTermStreet, 0);
    // Another element already holds the input term with the full score, so the search term can
    // only get it by taking it away.
    p.LinkElementMatchToInputTerm(holder, 1000000, kTermLocality, 0);
    holder.m_usText = Text("SHIBUYA");
    SearchTerm& term = p.Term(kTermLocality, 0, "SHIBUYA");
    const bool japan = country == Country::kJPN;
    EXPECT_EQ(p.IsExactInputTerm(term, kTermLocality, 0), japan);
    // In Japan the holder is set to kind 2 and quality 4, marked as released and loses its
    // pointer. In Germany the values stay 0, as the linking left them, and the link remains.
    EXPECT_EQ(holder.m_i32Kind, japan ? 2 : 0);
    EXPECT_EQ(holder.m_i32Quality, japan ? 4 : 0);
    EXPECT_EQ(holder.m_bReleased, japan ? 1 : 0);
    EXPECT_EQ(holder.m_pInputTerm == nullptr, japan);
  }
}

TEST_F(TermEqualityTest, BuildingTextsIgnoreDotsBlanksAndTheSeparateNumber) {
  struct Case {
    const char* termKey;
    const char* inputKey;
    const char* attached;
    bool same;
  };
  // The attached text is tried on both sides of the key: "12" and "A" give "12A" or "A12". Without
  // it, "12" alone does not equal "12A".
  const Case cases[] = {
      {"12A", "12", "A", true},      // key and attached text
      {"A12", "12", "A", true},      // attached text first
      {"12 A", "12.A", "", true},    // dots and blanks do not count
      {"12B", "12", "A", false},
      {"12A", "12", "", false},
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    InputTerm& input = p.AddInput(kTermBuilding, "X", 1);
    NormalizedKey(input) = Text(c.inputKey);
    AttachedText(input) = Text(c.attached);
    SearchTerm& term = p.Term(kTermBuilding, 0, "Y");
    NormalizedKey(term) = Text(c.termKey);
    EXPECT_EQ(p.IsSameBuildingText(term, input), c.same) << c.termKey << " " << c.inputKey;
  }
  EXPECT_TRUE(CountryProcessor::AreTextsEqualLoosely(Text("ST. JOHN"), Text("STJOHN")));
  // Ignoring the blanks leaves STJOHN and STJOHNS, and the extra letter still counts.
  EXPECT_FALSE(CountryProcessor::AreTextsEqualLoosely(Text("ST JOHN"), Text("ST JOHNS")));
}

}  // namespace
}  // namespace QV
