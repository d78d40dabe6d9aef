/*
 * Checks the predicates that look up address words in the word-class dictionary, given a plain
 * word, a token segment or a token range. Word tests take a string and a country, and some write
 * the entry's value back through a reference. Token tests cut segments out of a TokenText, which
 * tokenizes the added text for one country, and Tokens(start, count) picks the units. The Aliases
 * map is shared state that makes a chosen spelling read as a given dictionary entry, so the
 * fixture empties it around each test. Expected bits come from dictionary data, which some tests
 * assert first because their cases mean nothing without it.
 */
#include "parse/grammars/LexiconClassPredicates.h"

#include <gtest/gtest.h>

#include <string>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "support/KeywordRecogniserSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Aliases;
using keywordtest::RealEntry;
using keywordtest::TokenText;
using keywordtest::U16;

class LexiconClassPredicatesTest : public ::testing::Test {
 protected:
  // The alias map outlives a single test, so an entry left behind would change look-ups in the
  // next one. Clearing on both sides also covers entries set before this fixture ran.
  void SetUp() override { Aliases().clear(); }
  void TearDown() override { Aliases().clear(); }
};

TEST_F(LexiconClassPredicatesTest, WordTestsWriteTheValueAndKeepTheCallersWord) {
  std::uint32_t value = 0;
  UniString street = U16(u"Street");
  EXPECT_TRUE(IsStreetTypeWord(street, Country::kGBR, value));
  EXPECT_EQ(value, 0x40u);
  EXPECT_EQ(keywordtest::Units(street), u"Street");  // the look-up worked on a copy
  // The 7 is a marker: a word without an entry must return false and leave the caller's value
  // alone, so callers may keep an earlier value across a miss.
  value = 7;
  EXPECT_FALSE(IsStreetTypeWord(U16(u"Xqzwv"), Country::kGBR, value));
  EXPECT_EQ(value, 7u);
  EXPECT_FALSE(IsStreetTypeWord(U16(u""), Country::kGBR, value));

  // The value still holds 7 from the misses above, so the 0x40 checked next must have been written
  // by this call.
  EXPECT_TRUE(IsLexiconClass2000Word(U16(u"TOWER"), Country::kKEN, value));
  EXPECT_EQ(value, 0x40u);
  EXPECT_TRUE(IsLexiconClass4000Word(U16(u"APT"), Country::kGBR));
  EXPECT_FALSE(IsLexiconClass4000Word(U16(u"STREET"), Country::kGBR));
  EXPECT_TRUE(IsLexiconClass100Word(U16(u"LTD"), Country::kGBR));
  EXPECT_TRUE(IsLexiconClass200Word(U16(u"DEPT"), Country::kGBR));
  EXPECT_TRUE(IsLexiconClass400Word(U16(u"PO BOX"), Country::kGBR));
  EXPECT_TRUE(IsLexiconClass200000Word(U16(u"NW"), Country::kGBR));
}

TEST_F(LexiconClassPredicatesTest, SingleWordRuleOfWordTests) {
  // "MC" stands alone (attribute 2 = 1); "MAIL CENTRE" is a several-word
  // reading (attribute 2 = 2). Both carry value bit 0x100000.
  struct Case {
    // The blank decides here. "M C" has one and is refused because attribute 2 is 1, while "MAIL
    // CENTRE" passes with its blank because attribute 2 is 2.
    std::u16string word;
    bool expected;
  } cases[] = {{u"MC", true}, {u"M C", false}, {u"MAIL CENTRE", true}, {u"PO", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsDeliveryServiceFlagWord(U16(c.word), Country::kAUS), c.expected)
        << std::string(c.word.begin(), c.word.end());
  }
  std::uint32_t value = 0;
  // The look-up finds STREET although the word is split by a blank, which is why the value
  // arrives. A written value is therefore no proof of success; callers must test the result.
  EXPECT_FALSE(IsStreetTypeWord(U16(u"ST REET"), Country::kGBR, value));
  EXPECT_EQ(value, 0x40u);  // written before the single-word rule refused
}

TEST_F(LexiconClassPredicatesTest, HouseNumberMarkerWord) {
  std::uint32_t value = 0;
  // For GBR the hash sign is accepted with the value left at 0, whereas APT below delivers 0x100.
  EXPECT_TRUE(IsHouseNumberMarkerWord(U16(u"#"), Country::kGBR, value));
  EXPECT_EQ(value, 0u);
  // For CAN the answer follows the dictionary: the second member of the entry is its class mask,
  // and the sub-building bit decides. Reading the expectation from the data keeps the test valid
  // if that entry changes.
  const bool inDictionary = (RealEntry(u"#", Country::kCAN).second & WORD_SUB_BUILDING) != 0;
  EXPECT_EQ(IsHouseNumberMarkerWord(U16(u"#"), Country::kCAN, value), inDictionary);
  EXPECT_TRUE(IsHouseNumberMarkerWord(U16(u"APT"), Country::kCAN, value));
  EXPECT_EQ(value, 0x100u);
  // An ordinal sign refuses the word both alone and in front of other text, even though APT
  // without the sign passes for CAN above.
  EXPECT_FALSE(IsHouseNumberMarkerWord(U16(u"\u00BA"), Country::kGBR, value));
  EXPECT_FALSE(IsHouseNumberMarkerWord(U16(u"\u00AAAPT"), Country::kGBR, value));
  EXPECT_FALSE(IsHouseNumberMarkerWord(U16(u""), Country::kGBR, value));
}

TEST_F(LexiconClassPredicatesTest, LookupStreetTypeEntryReadsTheRecordUnlessAttributeIsZero) {
  std::uint32_t value = 0;
  std::uint8_t code = 9;
  ASSERT_TRUE(LookupStreetTypeEntry(U16(u"STREET"), Country::kGBR, value, code));
  EXPECT_EQ(value, 0x40u);
  // The code is 38 plus twice the rank, so rank 24 gives 38 + 48 = 86.
  EXPECT_EQ(code, 38 + 2 * 24);  // rank 24
  // NR's street-type record has attribute 2 = 0: true, nothing read.
  value = 5;
  // Set to non-zero again so that the 0 checked below proves the call clears the code even when it
  // reads no record, while the value keeps its 5.
  code = 9;
  EXPECT_TRUE(LookupStreetTypeEntry(U16(u"NR"), Country::kGBR, value, code));
  EXPECT_EQ(value, 5u);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(LookupStreetTypeEntry(U16(u"ST REET"), Country::kGBR, value, code));
  EXPECT_FALSE(LookupStreetTypeEntry(U16(u"LTD"), Country::kGBR, value, code));
}

TEST_F(LexiconClassPredicatesTest, PlainLexiconWord) {
  // An empty word counts as plain, unlike in the value-returning tests above, which answer false
  // for it. An unknown word such as XQZWV does not count as plain.
  EXPECT_TRUE(IsPlainLexiconWord(U16(u""), Country::kGBR));
  EXPECT_TRUE(IsPlainLexiconWord(U16(u"STREET"), Country::kGBR));
  EXPECT_FALSE(IsPlainLexiconWord(U16(u"TOWN"), Country::kGBR));     // class 0x20000
  EXPECT_FALSE(IsPlainLexiconWord(U16(u"COLONIA"), Country::kMEX));  // class 0x40000
  EXPECT_FALSE(IsPlainLexiconWord(U16(u"XQZWV"), Country::kGBR));
}

TEST_F(LexiconClassPredicatesTest, TokenTestsOnTheWholeSegment) {
  TokenText t(Country::kESP);
  t.Add(u"CALLE MAYOR CARRETERA");
  // Calle's 0xC0 is 0x80 + 0x40, so mask 0x80 finds a bit and mask 0x200 finds none. Carretera's
  // 0x240 is 0x200 + 0x40 and passes the 0x200 test.
  EXPECT_TRUE(IsLexiconClass800ValueMaskToken(t.Tokens(0, 1), 0x80));   // Calle 0xC0
  EXPECT_FALSE(IsLexiconClass800ValueMaskToken(t.Tokens(0, 1), 0x200));
  EXPECT_TRUE(IsLexiconClass800Value200Token(t.Tokens(2, 1), nullptr, nullptr));  // 0x240
  EXPECT_FALSE(IsLexiconClass800Value200Token(t.Tokens(0, 1), nullptr, nullptr));
  EXPECT_FALSE(IsLexiconClass800Value200Token(t.Tokens(1, 1), nullptr, nullptr));
  EXPECT_FALSE(AlwaysFalseToken(t.Tokens(0, 1), nullptr, nullptr));

  TokenText g(Country::kGBR);
  g.Add(u"DEPT LTD ATTN");
  EXPECT_TRUE(IsLexiconClass200Token(g.Tokens(0, 1), nullptr, nullptr));
  EXPECT_TRUE(IsLexiconClass100Token(g.Tokens(1, 1), nullptr, nullptr));
  EXPECT_TRUE(IsLexiconClass10Token(g.Tokens(2, 1), nullptr, nullptr));
  // ATTN has class 0x10, as the check before shows, but fails the narrower test that also looks at
  // the value.
  EXPECT_TRUE(IsLexiconClass10Value1Token(g.Tokens(2, 1), nullptr, nullptr) == false);
  EXPECT_FALSE(IsLexiconClass100Token(g.Tokens(0, 1), nullptr, nullptr));
}

TEST_F(LexiconClassPredicatesTest, SingleWordRuleOfTokenTests) {
  // Two units read together as one entry whose attribute 2 is 1 fail; the
  // same entry on one unit passes.
  const auto apt = RealEntry(u"CARRETERA", Country::kESP);
  ASSERT_NE(apt.first, 0u);
  // Both spellings get the same entry, so the number of units is the only difference between the
  // two texts. The key is CARRE because the units of "CAR RE" are looked up joined, without the
  // blank.
  Aliases()["CARRE"] = apt;
  Aliases()["CARRETERA"] = apt;
  // The rule refuses several units only when attribute 2 is 1, so the cases below would prove
  // nothing with another attribute.
  ASSERT_EQ(GetDictionaryEntryAttribute2(static_cast<std::int32_t>(apt.first), WORD_STREET_TYPE),
            1);
  TokenText t(Country::kESP);
  t.Add(u"CAR RE");
  TokenText one(Country::kESP);
  one.Add(u"CARRETERA");
  EXPECT_FALSE(IsLexiconClass800Value200Token(t.Whole(), nullptr, nullptr));
  EXPECT_TRUE(IsLexiconClass800Value200Token(one.Whole(), nullptr, nullptr));
  EXPECT_TRUE(IsLexiconClass800ValueMaskToken(one.Whole(), 0x200));
  EXPECT_FALSE(IsLexiconClass800ValueMaskToken(t.Whole(), 0x200));
}

TEST_F(LexiconClassPredicatesTest, EmptySegmentsAreReadOnlyByTheFourMarkedMembers) {
  TokenText t(Country::kGBR);
  t.Add(u"APT");
  // A count of 0 at index 1, just behind the only token, yields an empty segment. The three
  // predicates below must answer false for it.
  TextSegment empty = t.Tokens(1, 0);
  ASSERT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(IsLexiconClass100Token(empty, nullptr, nullptr));
  EXPECT_FALSE(IsLexiconClass800Value400Token(empty, nullptr, nullptr));
  EXPECT_FALSE(HasSegmentClass(empty, WORD_SUB_BUILDING, 0, false));
}

TEST_F(LexiconClassPredicatesTest, Class2000TokenRefusesInnerSlashOrDotOutsideFrance) {
  const auto tower = RealEntry(u"TOWER", Country::kGBR);
  ASSERT_NE(tower.first, 0u);
  struct Case {
    std::u16string text;
    // In "12/3" and "A.B" the separator stands between other characters, which is refused outside
    // France. In "/12" and "12." it stands at an edge, which is accepted in both countries.
    bool outsideFrance;
  } cases[] = {{u"12/3", false}, {u"A.B", false}, {u"/12", true}, {u"12.", true}};
  for (const Case& c : cases) {
    for (std::int32_t country : {Country::kGBR, Country::kFRA}) {
      TokenText t(country);
      t.Add(c.text);
      // Every span of the text reads as the building word.
      Aliases().clear();
      // The keys hold the text with its separator, without it, and in pieces, such as 12/3, 123,
      // 12 and 3. A refusal can then come only from the position of the slash or dot, not from a
      // failed look-up.
      for (const char* key : {"12/3", "123", "12", "3", "A.B", "AB", "A", "B", "/12", "12."}) {
        Aliases()[key] = tower;
      }
      const bool expected = country == Country::kFRA ? true : c.outsideFrance;
      EXPECT_EQ(IsLexiconClass2000Token(t.Whole(), nullptr, nullptr), expected)
          << std::string(c.text.begin(), c.text.end()) << " " << country;
    }
  }
}

TEST_F(LexiconClassPredicatesTest, CompassTokenRefusedWhenGluedToTheWordBefore) {
  TokenText t(Country::kGBR);
  // This makes tokens 0 to 3: 12, NW, MAIN, NW. The next Add starts a new element, whose NW is
  // token 4.
  t.Add(u"12NW MAIN NW");
  t.Add(u"NW");
  // Token 1 (NW of 12NW) follows 12 with no separator in the same element.
  EXPECT_FALSE(IsLexiconClass200000Value1Token(t.Tokens(1, 1), nullptr, nullptr));
  EXPECT_TRUE(IsLexiconClass200000Value1Token(t.Tokens(3, 1), nullptr, nullptr));
  // The first token of another element is not glued to the element before.
  EXPECT_TRUE(IsLexiconClass200000Value1Token(t.Tokens(4, 1), nullptr, nullptr));
}

TEST_F(LexiconClassPredicatesTest, ClassifyTakesTheLowestStreetKindBit) {
  TokenText t(Country::kESP);
  t.Add(u"CALLE MAYOR");
  // Calle's value 0xC0 holds none of the kind bits 0x1 .. 0x20.
  EXPECT_EQ(ClassifyLexiconWord(TokenRange::ConstructSpan(t.tokenizer(), 0, 1)), 0u);
  EXPECT_EQ(ClassifyStreetTypeSegment(t.Tokens(0, 1)), 0u);
  EXPECT_EQ(ClassifyStreetTypeSegment(t.Tokens(1, 1)), 0u);
  EXPECT_EQ(ClassifyLexiconWord(TokenRange::ConstructSpan(t.tokenizer(), 2, 0)), 0u);
}

TEST_F(LexiconClassPredicatesTest, SuffixWordAtAsksTheTokenAlone) {
  TokenText t(Country::kGBR);
  t.Add(u"MAIN STREET FREEWAY");
  const TokenRange r = t.Range();
  EXPECT_FALSE(IsSuffixWordAt(r, 0));
  // A word counts as a suffix here only when its street-suffix attribute 2 is 0, so the expected
  // answer is taken from the entry itself.
  const bool streetAttributeZero =
      GetDictionaryEntryAttribute2(static_cast<std::int32_t>(RealEntry(u"STREET", Country::kGBR).first),
                                   WORD_STREET_SUFFIX) == 0;
  EXPECT_EQ(IsSuffixWordAt(r, 1), streetAttributeZero);
  // Index 3 is one past the last of the three tokens, and ~0ull is what 0 - 1 wraps to in 64 bits.
  // Both must give false instead of reading outside the range.
  EXPECT_FALSE(IsSuffixWordAt(r, 3));
  EXPECT_FALSE(IsSuffixWordAt(r, ~0ull));
}

}  // namespace
}  // namespace QV
