/*
 * Checks which dictionary keys a Tokenizer builds for spans of its tokens and how it keeps the
 * answers. A fake lexicon answers from global maps and logs the keys it is asked for, so a test
 * can prove the form of a key, the order of the tries and that a repeated question asks nothing.
 * Make builds a tokenizer on that lexicon, and TokenRange and TextSegment then read the same
 * stored span results. Words have to be in the maps before the first question about a span,
 * because a miss is stored just like a hit.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lexicon/WordClassDictionary.h"
#include "parse/ParseTestText.h"
#include "parse/TextSegment.h"
#include "parse/Tokenizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using testtext::Add;

// A test lexicon: the keys it knows with their class bits, and every key
// asked, in order.
std::map<std::string, std::uint32_t> g_words;
// Keys have the form "MAINSTDEU#9", the key text and the table number. Only the presence of a key
// counts, not its value.
std::map<std::string, std::uint32_t> g_keywords;
std::vector<std::string> g_asked;

// The key comes with a length and is copied by it, without relying on a terminator. On a miss the
// function returns 0 and leaves entry and flags untouched.
int FakeLookupWord(const std::uint8_t* key, std::uint32_t length, std::uint32_t& entry,
                   std::uint32_t& flags) {
  const std::string k(reinterpret_cast<const char*>(key), length);
  g_asked.push_back(k);
  auto it = g_words.find(k);
  if (it == g_words.end()) return 0;
  // The number is the word's place in the sorted map plus one, so it is above 0 but shifts when a
  // test adds words. Tests therefore check only that it is positive.
  entry = static_cast<std::uint32_t>(std::distance(g_words.begin(), it)) + 1;
  flags = it->second;
  return 1;
}

std::uint32_t FakeLookupKeyword(UniString& key, std::int32_t table) {
  std::string k;
  // Each unit is narrowed to a char, which loses nothing as long as the test keys are plain ASCII.
  for (std::uint32_t i = 0; i < key.GetUnitLength(); ++i) k.push_back(static_cast<char>(key.GetUnits()[i]));
  k += "#" + std::to_string(table);
  g_asked.push_back(k);
  return g_keywords.count(k) ? 1 : 0;
}

// Tokenizers are given the address of this object, so it has static lifetime and outlasts them.
const TokenizerLexicon kFakeLexicon{FakeLookupWord, FakeLookupKeyword};

class LexiconSpansTest : public ::testing::Test {
 protected:
  // The maps and the log are globals that survive from test to test. A test that loops over cases
  // with different words calls this again itself.
  void SetUp() override {
    g_words.clear();
    g_keywords.clear();
    g_asked.clear();
  }
  // Each call destroys the tokenizer of the call before, so references obtained from that one must
  // not be used afterwards. The lexicon is set before the text is added.
  Tokenizer& Make(const std::u16string& text, std::int32_t country = Country::kDEU) {
    m_tokenizer = std::make_unique<Tokenizer>(nullptr, country);
    m_tokenizer->SetLexicon(&kFakeLexicon);
    Add(*m_tokenizer, text);
    return *m_tokenizer;
  }
  std::unique_ptr<Tokenizer> m_tokenizer;
};

TEST_F(LexiconSpansTest, KeysOfMoreThan21CharactersAreNotLookedUp) {
  Tokenizer& t = Make(u"ABCDEFGHIJK ABCDEFGHIJ Z");
  // The second argument is the number of tokens after the first, so (0, 1) spans two. Their 11 +
  // 10 = 21 characters are joined without a blank and tried with DEU, then with $$$. Adding Z
  // makes 22, and nothing is asked.
  EXPECT_EQ(t.GetWordInfo(0, 1).entryNumber, WordInfo::kNotInDictionary);
  EXPECT_EQ(g_asked, (std::vector<std::string>{"ABCDEFGHIJKABCDEFGHIJDEU",
                                               "ABCDEFGHIJKABCDEFGHIJ$$$"}));
  g_asked.clear();
  EXPECT_EQ(t.GetWordInfo(0, 2).entryNumber, WordInfo::kKeyTooLong);
  EXPECT_TRUE(g_asked.empty());
  // Asked again: the stored answer.
  EXPECT_EQ(t.GetWordInfo(0, 1).entryNumber, WordInfo::kNotInDictionary);
  EXPECT_TRUE(g_asked.empty());
  // The computed bit without the value bit records a known miss, which keeps the question from
  // being asked again.
  EXPECT_EQ(t.GetSpanComputedBits(0, 1), SPAN_DICTIONARY_WORD);
  EXPECT_EQ(t.GetSpanValueBits(0, 1), 0u);
}

TEST_F(LexiconSpansTest, FindsWordsUnderTheCountryOrTheGeneralKey) {
  g_words["RUEDEU"] = 0x800;
  g_words["PLATZ$$$"] = 0x20;
  Tokenizer& t = Make(u"rue Platz");
  // The lower-case token is found under the upper-case key. A hit under the country's key leaves
  // fallback at 0, a hit under $$$ sets it to 1.
  const WordInfo& rue = t.GetWordInfo(0, 0);
  EXPECT_GT(rue.entryNumber, 0);
  EXPECT_EQ(rue.classBits, 0x800u);
  EXPECT_EQ(rue.fallback, 0);
  const WordInfo& platz = t.GetWordInfo(1, 0);
  EXPECT_GT(platz.entryNumber, 0);
  EXPECT_EQ(platz.classBits, 0x20u);
  EXPECT_EQ(platz.fallback, 1);
  EXPECT_EQ(t.GetLexiconFlags(0), LEX_WORD);
  EXPECT_EQ(t.GetSpanValueBits(1, 0), SPAN_DICTIONARY_WORD);
  // Outside the text: the shared record.
  EXPECT_EQ(&t.GetWordInfo(1, 1), &EmptyWordInfo());
  EXPECT_EQ(&t.GetWordInfo(2, 0), &EmptyWordInfo());
  EXPECT_EQ(EmptyWordInfo().entryNumber, -1);
}

TEST_F(LexiconSpansTest, MarksTheTokensOfWordsOfSeveralTokens) {
  g_words["SANKTPETERSBURGDEU"] = 0x40000;
  g_words["NEWYORKDEU"] = 0x40000;
  Tokenizer& t = Make(u"SANKT PETERS BURG NEW YORK");
  EXPECT_GT(t.GetWordInfo(0, 2).entryNumber, 0);
  EXPECT_GT(t.GetWordInfo(3, 1).entryNumber, 0);
  // The first token of a found word gets 0x10, an inner one 0x40 and the last none, so the
  // two-token NEW YORK has no 0x40.
  const std::uint32_t expected[] = {0x10, 0x40, 0, 0x10, 0};
  for (std::uint64_t i = 0; i < 5; ++i) EXPECT_EQ(t.GetLexiconFlags(i), expected[i]) << i;
}

TEST_F(LexiconSpansTest, KeywordAttributesAreComputedOnce) {
  g_keywords["MAINSTDEU#9"] = 1;
  Tokenizer& t = Make(u"MAIN ST");
  EXPECT_TRUE(t.GetSpanAttribute(SPAN_KEYWORD_TABLE_9, 0, 1));
  EXPECT_TRUE(t.GetSpanAttribute(SPAN_KEYWORD_TABLE_9, 0, 1));
  EXPECT_EQ(g_asked, (std::vector<std::string>{"MAINSTDEU#9"}));
  g_asked.clear();
  // A miss is stored as well: two calls, but one key in the log. Each table has its own computed
  // bit, so the answer for table 9 does not serve table 16.
  EXPECT_FALSE(t.GetSpanAttribute(SPAN_KEYWORD_TABLE_16, 0, 1));
  EXPECT_FALSE(t.GetSpanAttribute(SPAN_KEYWORD_TABLE_16, 0, 1));
  EXPECT_EQ(g_asked, (std::vector<std::string>{"MAINSTDEU#16"}));
  EXPECT_EQ(t.GetSpanComputedBits(0, 1), SPAN_KEYWORD_TABLE_9 | SPAN_KEYWORD_TABLE_16);
  EXPECT_EQ(t.GetSpanValueBits(0, 1), SPAN_KEYWORD_TABLE_9);
  // Unknown bits and spans past the end answer false.
  EXPECT_FALSE(t.GetSpanAttribute(2, 0, 0));
  EXPECT_FALSE(t.GetSpanAttribute(3, 0, 0));
  // The span would need a token after ST, and there is none.
  EXPECT_FALSE(t.GetSpanAttribute(SPAN_KEYWORD_TABLE_9, 1, 1));
}

TEST_F(LexiconSpansTest, LongKeywordKeysKeep55CharactersAndTheCount) {
  std::u16string text;
  for (int i = 0; i < 7; ++i) text += (i ? u" " : u"") + std::u16string(u"ABCDEFGHIJ");
  Tokenizer& t = Make(text);
  EXPECT_FALSE(t.GetSpanAttribute(SPAN_KEYWORD_TABLE_15, 0, 6));
  // These are the first 55 of the 70 letters. The key continues with 15, the number of letters cut
  // off, and then the country.
  const std::string seventy =
      "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDE";
  EXPECT_EQ(g_asked, (std::vector<std::string>{seventy + "15DEU#15"}));
}

TEST_F(LexiconSpansTest, KeywordKeysAreCutOnlyAbove57Characters) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ";
  struct Case {
    std::size_t length;  // of the two words together
    std::string key;
  };
  // At 57 letters the key is whole. At 58 it falls back to 55 letters plus the count of the
  // dropped ones, 3, and at 60 the count is 5.
  const Case cases[] = {
      {56, letters.substr(0, 56) + "DEU#15"},
      {57, letters.substr(0, 57) + "DEU#15"},
      {58, letters.substr(0, 55) + "3DEU#15"},
      {60, letters.substr(0, 55) + "5DEU#15"},
  };
  for (const Case& c : cases) {
    g_asked.clear();
    // The split after 30 letters only makes two tokens. The key joins them again, so just the sum
    // of the lengths matters.
    const std::string first = letters.substr(0, 30), second = letters.substr(30, c.length - 30);
    Tokenizer& t = Make(std::u16string(first.begin(), first.end()) + u" " +
                        std::u16string(second.begin(), second.end()));
    EXPECT_FALSE(t.GetSpanAttribute(SPAN_KEYWORD_TABLE_15, 0, 1));
    EXPECT_EQ(g_asked, (std::vector<std::string>{c.key})) << c.length;
  }
}

TEST_F(LexiconSpansTest, KeywordSecondTryUsesCanonicalForms) {
  // Without a canonical form the second key equals the first and misses too.
  Tokenizer& t = Make(u"A B");
  EXPECT_FALSE(t.GetSpanAttribute(SPAN_KEYWORD_TABLE_10, 0, 1));
  // The log shows three steps: the plain key, then a word look-up of each token under DEU and $$$
  // to find a canonical form, then the key built from the results, here the same one.
  EXPECT_EQ(g_asked, (std::vector<std::string>{"ABDEU#10", "ADEU", "A$$$", "BDEU", "B$$$",
                                               "ABDEU#10"}));
}

TEST_F(LexiconSpansTest, SeeksTokenEndingsFromThreeCharactersDropped) {
  g_words["STRASSEDEU"] = WORD_STREET_TYPE;
  Tokenizer& t = Make(u"Hauptstrasse ABCDE");
  const UnitAttributes& a = t.ComputeUnitAttributes(0);
  // The search drops three characters first, leaving PTSTRASSE, and then one more each time,
  // trying DEU before $$$. It stops at the first hit, so STRASSE$$$ is not asked.
  EXPECT_EQ(g_asked, (std::vector<std::string>{"PTSTRASSEDEU", "PTSTRASSE$$$", "TSTRASSEDEU",
                                               "TSTRASSE$$$", "STRASSEDEU"}));
  EXPECT_GT(a.entryNumber, 0);
  EXPECT_EQ(a.classBits, static_cast<std::uint32_t>(WORD_STREET_TYPE));
  EXPECT_EQ(a.endingChars, 7);
  EXPECT_EQ(a.endingKeyChars, 7);
  // An ending sets LEX_ENDING only; the token as a whole is not marked as a word.
  EXPECT_EQ(t.GetLexiconFlags(0), LEX_ENDING);
  EXPECT_EQ(t.GetSpanValueBits(0, 0), SPAN_HAS_ENDING);

  // Computed once.
  g_asked.clear();
  t.ComputeUnitAttributes(0);
  EXPECT_TRUE(g_asked.empty());

  // Five characters have no ending; the record stays {-1, 0, 0, 0, 0}.
  const UnitAttributes& none = t.ComputeUnitAttributes(1);
  EXPECT_TRUE(g_asked.empty());
  EXPECT_EQ(none.entryNumber, -1);
  EXPECT_EQ(none.endingChars, 0);
  EXPECT_EQ(t.GetSpanComputedBits(1, 0), SPAN_HAS_ENDING);
  EXPECT_EQ(t.GetSpanValueBits(1, 0), 0u);
}

TEST_F(LexiconSpansTest, EndingOfAnAccentedTokenCountsTokenCharacters) {
  g_words["STRASSEDEU"] = WORD_STREET_TYPE;
  Tokenizer& t = Make(u"Hauptstra\u00DFe");
  const UnitAttributes& a = t.ComputeUnitAttributes(0);
  EXPECT_GT(a.entryNumber, 0);
  // The key spells the sharp s as SS, so STRASSE has 7 characters while the token's ending has 6.
  // The two counts are not interchangeable when the token is cut.
  EXPECT_EQ(a.endingKeyChars, 7);
  EXPECT_EQ(a.endingChars, 6);  // "straße"
}

// In the countries that join a street's type to its name, a word known to
// every country ("DSTR") does not hide a shorter word of the country ("STR")
// at a token's end; it stays the ending where the country has none, and
// elsewhere the longest ending is taken as it is.
TEST_F(LexiconSpansTest, CountrysOwnShorterEndingBeatsAGeneralWordWhereNamesAreJoined) {
  // LANDSTR without its first three letters is DSTR, known under $$$. In the first three rows the
  // search goes on and takes STR, 3 characters. Without the country word, or for GBR, DSTR stays
  // with 4. The token "Str" is too short to have an ending.
  const struct {
    const char16_t* text;
    std::int32_t country;
    bool countryWord;      // "STR" is known under the country
    std::int32_t keyChars; // of the ending taken; 0: none
    std::uint32_t classBits;
  } cases[] = {
      {u"Landstr", Country::kDEU, true, 3, WORD_STREET_TYPE},
      {u"Landstr", Country::kAUT, true, 3, WORD_STREET_TYPE},
      {u"Landstr", Country::kCHE, true, 3, WORD_STREET_TYPE},
      {u"Landstr", Country::kDEU, false, 4, 0x40u},
      {u"Landstr", Country::kGBR, true, 4, 0x40u},
      {u"Str", Country::kDEU, true, 0, 0},
  };
  for (const auto& c : cases) {
    // The words differ from case to case, so the maps must be emptied here; otherwise an STR entry
    // would leak into the row that expects none for its country.
    SetUp();
    const std::string code(CountryAlpha3Code(c.country));
    g_words["DSTR$$$"] = 0x40u;
    if (c.countryWord) g_words["STR" + code] = WORD_STREET_TYPE;
    Tokenizer& t = Make(c.text, c.country);
    const UnitAttributes& a = t.ComputeUnitAttributes(0);
    EXPECT_EQ(a.endingKeyChars, c.keyChars) << code << c.countryWord;
    EXPECT_EQ(a.classBits, c.classBits) << code << c.countryWord;
    EXPECT_EQ(t.GetLexiconFlags(0), c.keyChars != 0 ? LEX_ENDING : 0u) << code;
  }
}

TEST_F(LexiconSpansTest, PlaceholderWordsLimitPlausibility) {
  g_words["XX$$$"] = WORD_PLACEHOLDER;
  // Five placeholder words still pass. Six are refused, even with the ordinary word MAIN after
  // them.
  EXPECT_TRUE(Make(u"XX XX XX XX XX").IsPlausibleInput());
  EXPECT_FALSE(Make(u"XX XX XX XX XX XX MAIN").IsPlausibleInput());
  // Sixteen number tokens and no other word.
  std::u16string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += u"1 ";
  EXPECT_FALSE(Make(sixteen).IsPlausibleInput());
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(LexiconSpansTest, RangesAndSegmentsReadTheSpanCaches) {
  g_words["MAINSTDEU"] = 0x800;
  Tokenizer& t = Make(u"MAIN ST 12A");
  const TokenRange whole = TokenRange::ConstructWhole(t);
  // An empty range has no span to ask about and answers with the shared record, 0 or false.
  const TokenRange empty = TokenRange::ConstructSub(whole, 0, 0);
  EXPECT_EQ(&empty.GetWordInfo(), &EmptyWordInfo());
  EXPECT_EQ(empty.HasLexiconClass(0x800), 0);
  EXPECT_EQ(empty.GetLexiconValue(0x800), 0u);
  EXPECT_FALSE(empty.HasSpanFlag4());
  // Here the second argument is the number of tokens, unlike in Tokenizer::GetWordInfo: 0 is an
  // empty span, and 2 covers MAIN ST. The text has four tokens, because 12A is split, so two
  // tokens from index 3 run past the end.
  EXPECT_EQ(&whole.GetWordInfoAt(0, 0), &EmptyWordInfo());
  EXPECT_EQ(&whole.GetWordInfoAt(3, 2), &EmptyWordInfo());
  EXPECT_GT(whole.GetWordInfoAt(0, 2).entryNumber, 0);
  EXPECT_EQ(whole.GetWordInfoAt(0, 1).entryNumber, WordInfo::kNotInDictionary);
  EXPECT_EQ(TokenRange::ConstructSub(whole, 0, 1).HasLexiconClass(0x800), 0);

  // A segment counts in units: unit 2 is the joined 12A (tokens 2..3).
  const TextSegment segment = TextSegment::ConstructWhole(t);
  g_asked.clear();
  EXPECT_EQ(segment.GetWordInfoAt(2, 1).entryNumber, WordInfo::kNotInDictionary);
  // The unit's two tokens are asked as one key, first under DEU and then under $$$.
  EXPECT_EQ(g_asked, (std::vector<std::string>{"12ADEU", "12A$$$"}));
}

TEST_F(LexiconSpansTest, FindsClassesOverSubSpans) {
  g_words["MAINSTDEU"] = 0x800;
  g_words["XDEU"] = 0x1;  // a class outside every search mask
  Tokenizer& t = Make(u"X MAIN ST 7");
  const TokenRange whole = TokenRange::ConstructWhole(t);
  // The last two arguments are the first start and the number of starts to try. Only MAIN ST,
  // starting at token 1, has the class, so start 2 misses and start 1 hits. Zero starts find
  // nothing.
  EXPECT_TRUE(whole.FindLexiconClass(0x800, 0, false, TokenRange::kWholeRange,
                                     TokenRange::kWholeRange));
  EXPECT_FALSE(whole.FindLexiconClass(0x800, 0, false, 2, 1));
  EXPECT_TRUE(whole.FindLexiconClass(0x800, 0, false, 1, 1));
  EXPECT_FALSE(whole.FindLexiconClass(0x800, 0, false, 0, 5));  // more starts than tokens
  EXPECT_FALSE(whole.FindLexiconClass(0x800, 0, false, 0, 0));
  // The masked search leaves out the classes of the hint word.
  EXPECT_TRUE(whole.FindLexiconClassMasked(0, 0, true));
  // With the third argument true digit tokens do not count, and the hint's class 0x800 is left
  // out, so nothing remains. With false the 7 is enough.
  EXPECT_FALSE(whole.FindLexiconClassMasked(0x800, 0, true));
  EXPECT_TRUE(whole.FindLexiconClassMasked(0x800, 0, false));  // the digit token
  EXPECT_FALSE(TokenRange::ConstructSub(whole, 1, 2).FindLexiconClassAtLast(0x800, 0));
  // A digit token hits at once when asked to.
  const TokenRange seven = TokenRange::ConstructSub(whole, 3, 1);
  g_asked.clear();
  // With false the digit answers before any look-up, as the empty log proves. With true the digit
  // is passed over and nothing is found.
  EXPECT_TRUE(seven.FindAnyLexiconClass(false));
  EXPECT_TRUE(g_asked.empty());
  EXPECT_FALSE(seven.FindAnyLexiconClass(true));
  // Span attributes count only once computed.
  g_keywords["XDEU#9"] = 1;
  const TokenRange x = TokenRange::ConstructSub(whole, 0, 1);
  EXPECT_FALSE(x.FindLexiconClassMaskedAll());
  // This call does more than read: it computes the keyword attribute and stores it in the span.
  // That is why the same search fails before it and succeeds after it, and why the order of these
  // three checks matters.
  EXPECT_TRUE(x.HasSpanFlag4());
  EXPECT_TRUE(x.FindLexiconClassMaskedAll());
}

TEST_F(LexiconSpansTest, HintedDependentLocalityNeedsNoLookUp) {
  Tokenizer& t = Make(u"NORD");
  TokenRange r = TokenRange::ConstructWhole(t);
  r.AddHint(C_LO2, 0);
  g_asked.clear();
  EXPECT_TRUE(r.HasSpanFlag20());
  EXPECT_TRUE(g_asked.empty());
  // The answer without a look-up holds only while the locality hint stands alone. With D_ST added
  // the lexicon decides, and NORD is not in it.
  r.AddHint(D_ST, 0);
  EXPECT_FALSE(r.HasSpanFlag20());
}

TEST_F(LexiconSpansTest, UnitAttributesOfASegmentReadItsLastToken) {
  g_words["STRASSEDEU"] = WORD_STREET_TYPE;
  Tokenizer& t = Make(u"1A Hauptstrasse");
  const TextSegment s = TextSegment::ConstructWhole(t);
  // Units and tokens count differently: 1A is one unit of two tokens, so unit 1 is token 2,
  // Hauptstrasse. Unit 2 and token 3 both lie past the end and return the same shared record.
  EXPECT_EQ(s.GetUnitAttributes(0).entryNumber, -1);
  EXPECT_GT(s.GetUnitAttributes(1).entryNumber, 0);
  EXPECT_EQ(&s.GetUnitAttributes(2), &TokenRange::ConstructWhole(t).GetTokenAttributes(3));
  EXPECT_GT(TokenRange::ConstructWhole(t).GetTokenAttributes(2).entryNumber, 0);
}

}  // namespace
}  // namespace QV
