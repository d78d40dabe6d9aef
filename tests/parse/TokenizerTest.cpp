/*
 * Feeds texts to a tokenizer and checks the tokens cut from them, the texts put together again and
 * the limits on plausible input. Adding a text cuts it at once, so the delimiter kind must be
 * applied before; a token keeps the separators after it and, in some cases, before it. Assembling
 * reads a run of tokens with these separators and, depending on the element class, drops some of
 * them at the ends. Asking for tokens past the end yields the shared empty token or an empty text.
 */
#include "parse/Tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GeneralParser.h"
#include "text/CharClass.h"

#include "parse/ParseTestText.h"

namespace QV {
namespace {

using testtext::Text;
using testtext::U;

using testtext::Add;

// Expected values are written in the order text, trailing, leading, which is not the order of
// appearance in the text.
struct Tok {
  std::u16string text, trailing, leading;
};

std::vector<Tok> Cut(const std::u16string& s, std::int32_t delimiter = 0) {
  Tokenizer t(nullptr, 0);
  t.ApplyDelimiterKind(delimiter);
  Add(t, s);
  std::vector<Tok> out;
  for (std::uint64_t i = 0; i < t.GetTokenCount(); ++i) {
    const TokenEntry& e = t.GetToken(i);
    out.push_back({U(e.text), U(e.trailingSeparators), U(e.leadingSeparators)});
  }
  return out;
}

bool operator==(const Tok& a, const Tok& b) {
  return a.text == b.text && a.trailing == b.trailing && a.leading == b.leading;
}

// GoogleTest finds this function through the namespace of Tok, so it has to stay beside the type;
// it makes failed comparisons readable.
void PrintTo(const Tok& t, std::ostream* os) {
  *os << "{" << ::testing::PrintToString(t.text) << ", "
      << ::testing::PrintToString(t.trailing) << ", " << ::testing::PrintToString(t.leading)
      << "}";
}

TEST(TokenizerTest, CutsTextsIntoTokens) {
  struct Case {
    std::u16string text;
    std::vector<Tok> tokens;
  };
  // A separator goes to the token before it; in these cases leading ones occur only before the
  // first token or as an opening bracket. In MAIN ST (REAR) the blank belongs to ST and the
  // bracket to REAR. A bracket with no token after it, as in MAIN (, is dropped. A change between
  // digits and letters cuts without any separator, so 12A gives 12 and A.
  const Case cases[] = {
      {u"12A", {{u"12", u"", u""}, {u"A", u"", u""}}},
      {u"A-B", {{u"A", u"-", u""}, {u"B", u"", u""}}},
      {u"O'NEIL", {{u"O", u"'", u""}, {u"NEIL", u"", u""}}},
      {u"#12", {{u"#", u"", u""}, {u"12", u"", u""}}},
      {u"N\u00B05", {{u"N", u"", u""}, {u"\u00B0", u"", u""}, {u"5", u"", u""}}},
      {u"1\u00BA", {{u"1", u"", u""}, {u"\u00BA", u"", u""}}},
      {u"[A]", {{u"[A]", u"", u""}}},
      {u"AB\u00A0CD", {{u"AB\u00A0CD", u"", u""}}},
      {u"MAIN ST (REAR)",
       {{u"MAIN", u" ", u""}, {u"ST", u" ", u""}, {u"REAR", u")", u"("}}},
      {u"  , MAIN", {{u"MAIN", u"", u"  , "}}},
      {u"MAIN (", {{u"MAIN", u" ", u""}}},
      {u"A (B", {{u"A", u" ", u""}, {u"B", u"", u"("}}},
      {u"A\tB", {{u"A", u"\t", u""}, {u"B", u"", u""}}},
      // A surrogate pair and a lone surrogate are "other" units of a token.
      {u"A\U0001F600B \xD800", {{u"A\U0001F600B", u" ", u""}, {u"\xD800", u"", u""}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cut(c.text), c.tokens) << ::testing::PrintToString(c.text);
  }
}

TEST(TokenizerTest, TabSeparatesUnlessItDelimitsLines) {
  EXPECT_EQ(Cut(u"A\tB", 4), (std::vector<Tok>{{u"A\tB", u"", u""}}));
  Tokenizer t(nullptr, 0);
  t.ApplyDelimiterKind(4);
  Add(t, u"A\tB");
  EXPECT_EQ(t.GetToken(0).hasOthers, 1);
}

// A vertical bar is a separator: it neither glues a postal code to the next
// word nor stays at either end of an element's text.
TEST(TokenizerTest, VerticalBarSeparatesWords) {
  struct Case {
    std::u16string text;
    std::vector<Tok> tokens;
  };
  const Case cases[] = {
      {u"10115|Berlin", {{u"10115", u"|", u""}, {u"Berlin", u"", u""}}},
      {u"Hauptstr. 5|10115 Berlin",
       {{u"Hauptstr", u". ", u""}, {u"5", u"|", u""}, {u"10115", u" ", u""}, {u"Berlin", u"", u""}}},
      {u"|A||B|", {{u"A", u"||", u"|"}, {u"B", u"|", u""}}},
      {u"A|(B)", {{u"A", u"|", u""}, {u"B", u")", u"("}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cut(c.text), c.tokens) << ::testing::PrintToString(c.text);
  }

  Tokenizer t(nullptr, 0);
  Add(t, u"Hauptstr. 5|10115 Berlin|");
  ASSERT_EQ(t.GetTokenCount(), 4u);
  EXPECT_TRUE(t.GetToken(2).digitsOnly);
  // The class decides what stays at the end: of the full stop and blank after the word, the street
  // text keeps the full stop. The bar is dropped at the ends of all the runs here.
  EXPECT_EQ(U(t.AssembleText(0, 1, D_ST)), u"Hauptstr.");
  EXPECT_EQ(U(t.AssembleText(1, 1, D_NR)), u"5");
  EXPECT_EQ(U(t.AssembleText(2, 1, C_PC)), u"10115");
  EXPECT_EQ(U(t.AssembleText(3, 1, 0)), u"Berlin");
  EXPECT_EQ(U(t.AssembleText(2, 2, 0)), u"10115 Berlin");
  EXPECT_EQ(U(t.AssembleText(0, 2, R_ORG)), u"Hauptstr. 5");
  // Inside a run the separators stay as they were written.
  EXPECT_EQ(U(t.AssembleText(1, 2, 0)), u"5|10115");
}

TEST(TokenizerTest, SetsClassBytesAndTexts) {
  Tokenizer t(nullptr, 0);
  Add(t, u"n\u00B05 stra\u00DFe 7");
  ASSERT_EQ(t.GetTokenCount(), 5u);
  const TokenEntry& n = t.GetToken(0);
  EXPECT_EQ(U(n.matchText), u"N");
  EXPECT_TRUE(n.hasLetters && n.lettersOnly && n.singleLetter);
  const TokenEntry& sign = t.GetToken(1);
  EXPECT_FALSE(sign.hasDigits || sign.hasLetters || sign.hasOthers);
  const TokenEntry& five = t.GetToken(2);
  EXPECT_TRUE(five.hasDigits && five.digitsOnly && five.singleDigit);
  EXPECT_FALSE(five.singleLetter || five.digitsAndLettersOnly);
  EXPECT_EQ(five.positionInText, 2u);
  const TokenEntry& word = t.GetToken(3);
  EXPECT_EQ(U(word.text), u"stra\u00DFe");
  EXPECT_FALSE(word.singleLetter);
  EXPECT_EQ(word.lookupText.GetClassFlags() & CC_LOWER, 0u);
}

TEST(TokenizerTest, RecordsOriginsAndTextStarts) {
  Tokenizer t(nullptr, 0);
  OriginRecord origin;
  origin.kind = 32;
  origin.fourthWord = 4;
  t.AddText(Text(u"A B C"), 32, 7, origin, 3);
  // AddText writes into the record passed to it: after three tokens it holds the position of the
  // last, counted from 0.
  EXPECT_EQ(origin.positionInText, 2u);
  // Only separators, so no token arises, but the text still gets a start. That is why 3 occurs
  // twice below, and why flag 64 is in the flag word.
  t.AddText(Text(u" ,;"), 64, 8, origin, 0);
  Add(t, u"D", 9);
  EXPECT_EQ(t.GetTextStarts(), (std::vector<std::uint64_t>{0, 3, 3}));
  EXPECT_EQ(t.GetOriginFlagWord(), 1u | 32u | 64u);
  const TokenEntry& c = t.GetToken(2);
  EXPECT_EQ(c.originFlags, 32u);
  EXPECT_EQ(c.originReference, 7u);
  EXPECT_EQ(c.originKind, 3u);
  EXPECT_EQ(c.originRecord.kind, 32);
  EXPECT_EQ(c.originRecord.fourthWord, 4u);
  EXPECT_EQ(c.originRecord.positionInText, 2u);
  EXPECT_EQ(t.GetToken(3).originReference, 9u);
}

TEST(TokenizerTest, AccessorsPastTheEndAnswerTheEmptyToken) {
  Tokenizer t(nullptr, 0);
  Add(t, u"A");
  EXPECT_EQ(&t.GetToken(1), &EmptyTokenEntry());
  EXPECT_EQ(&t.GetToken(~0ull), &EmptyTokenEntry());
  EXPECT_EQ(EmptyTokenEntry().originFlags, 1u);
  // Two tokens are asked for and one exists: the answer is empty, not the part that is there.
  EXPECT_TRUE(t.AssembleText(0, 2, 0).IsEmpty());
  EXPECT_TRUE(t.AssembleText(1, 1, 0).IsEmpty());
  // Start plus count wraps around to 1 here, which equals the token count, so comparing the sum
  // alone would not catch it.
  EXPECT_TRUE(t.AssembleText(~0ull, 2, 0).IsEmpty());
  EXPECT_TRUE(t.AssembleText(0, 0, 0).IsEmpty());
}

TEST(TokenizerTest, AssemblesTextByClass) {
  Tokenizer t(nullptr, 0);
  Add(t, u"12 MAIN ST., APT 3");
  EXPECT_EQ(U(t.AssembleText(1, 2, D_ST)), u"MAIN ST.");
  EXPECT_EQ(U(t.AssembleText(0, 1, D_NR)), u"12");
  // A number keeps no full stop, unlike a street or an organization.
  EXPECT_EQ(U(t.AssembleText(1, 2, D_NR)), u"MAIN ST");
  EXPECT_EQ(U(t.AssembleText(0, 5, 0)), u"12 MAIN ST., APT 3");
  // Cached per class: the street text again, then the other classes.
  EXPECT_EQ(U(t.AssembleText(1, 2, D_ST)), u"MAIN ST.");
  EXPECT_EQ(U(t.AssembleText(1, 2, R_ORG)), u"MAIN ST.");

  Tokenizer o(nullptr, 0);
  Add(o, u"SMITH & SONS");
  // An organization name keeps the ampersand after its last token; a street text does not.
  EXPECT_EQ(U(o.AssembleText(0, 1, R_ORG)), u"SMITH &");
  EXPECT_EQ(U(o.AssembleText(0, 1, D_ST)), u"SMITH");
}

TEST(TokenizerTest, AssembledTextKeepsOnlyBalancedBrackets) {
  Tokenizer t(nullptr, 0);
  Add(t, u"MAIN ST (REAR)");
  EXPECT_EQ(U(t.AssembleText(2, 1, 0)), u"(REAR)");
  EXPECT_EQ(U(t.AssembleText(1, 2, 0)), u"ST (REAR)");

  Tokenizer u(nullptr, 0);
  Add(u, u"MAIN (REAR WING");
  // The bracket is never closed, so it is left out of the text.
  EXPECT_EQ(U(u.AssembleText(1, 1, 0)), u"REAR");
  EXPECT_EQ(U(u.AssembleText(1, 2, 0)), u"REAR WING");

  // Separators of another text are not part of the run.
  Tokenizer v(nullptr, 0);
  Add(v, u"A (", 1);
  Add(v, u"B)", 2);
  EXPECT_EQ(U(v.AssembleText(1, 1, 0)), u"B");
}

TEST(TokenizerTest, AssembledTextFoldsSpaces) {
  Tokenizer t(nullptr, 0);
  Add(t, u"A   B  ");
  EXPECT_EQ(U(t.AssembleText(0, 2, 0)), u"A B");
}

// With an empty sep the words run together: 1A thirteen times has 13 contacts inside the words and
// 12 between them, 25 in all, and one more digit makes 26.
std::u16string Repeat(const std::u16string& word, int n, const std::u16string& sep = u" ") {
  std::u16string s;
  for (int i = 0; i < n; ++i) s += (i ? sep : u"") + word;
  return s;
}

TEST(TokenizerTest, PlausibilityLimits) {
  struct Case {
    std::vector<std::u16string> lines;
    bool plausible;
  };
  // Words of a single line: 50 tokens stay parsable, 51 do not.
  const std::u16string word = u"AB";
  // In the case for more than 250 characters the words alone come to 249; the blanks between them
  // count as well and bring it to 271.
  const Case cases[] = {
      {{}, true},
      {{Repeat(word, 50)}, true},
      {{Repeat(word, 51)}, false},
      // Sixteen number tokens and no other word; fifteen pass.
      {{Repeat(u"1", 8), Repeat(u"1", 8)}, false},
      {{Repeat(u"1", 8), Repeat(u"1", 7)}, true},
      // Ten tokens with digits in one line followed by a further line.
      {{Repeat(u"1", 10), u"AB"}, false},
      {{Repeat(u"1", 9), u"AB"}, true},
      // The last of several lines meets the line limits too.
      {{u"AB", Repeat(u"1", 10)}, false},
      // A single text of 21 word tokens keeps only the overall limits.
      {{Repeat(word, 21)}, true},
      {{Repeat(word, 21), u"AB"}, false},
      // More than 250 characters.
      {{Repeat(u"ABCDEFGHIJ", 12), Repeat(u"ABCDEFGHIJ", 12), u"ABCDEFGHI"}, false},
      // More than 25 letter-digit contacts.
      {{Repeat(u"1A", 13, u"") + u"1"}, false},
      {{Repeat(u"1A", 13, u"")}, true},
      {{Repeat(u"1A", 6, u"") + u"1", Repeat(u"A1", 6, u"")}, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    Tokenizer t(nullptr, 0);
    std::uint64_t reference = 1;
    for (const std::u16string& line : c.lines) Add(t, line, reference++);
    EXPECT_EQ(t.IsPlausibleInput(), c.plausible) << "case " << index;
    ++index;
  }
}

// A parser's short-lived store takes up the lists of the one before it
// empty: nothing of the earlier text, its memo records or spans is left.
TEST(TokenizerTest, ShortLivedStoresOfAParserStartEmpty) {
  GeneralParser parser(nullptr);
  GrammarMemoRecord success;
  success.valid = 1;
  success.success = 1;
  success.passFlags = 1;
  {
    // The inner block ends the life of this store before the next is built, so that its lists can
    // be taken over. The parser has to outlive both.
    Tokenizer first(parser);
    Add(first, u"12A MAIN STREET NORTH");
    first.AppendGrammarMemo(0, 2, StreetGrammar, success);
    // Proves that the record was there, so that its absence below means something.
    ASSERT_EQ(first.LookupGrammarMemo(0, 2, StreetGrammar, 1, 0).success, 1);
    first.GetWordInfo(1, 0);
  }
  for (int round = 0; round < 2; ++round) {
    // The second round takes over lists filled by the first round and not by the store above.
    Tokenizer next(parser);
    EXPECT_EQ(next.GetTokenCount(), 0u);
    EXPECT_EQ(next.GetWordUnitCount(), 0u);
    EXPECT_TRUE(next.GetMemoRow(0).empty());
    Add(next, u"PO BOX 7");
    EXPECT_EQ(next.GetTokenCount(), 3u);
    EXPECT_EQ(next.LookupGrammarMemo(0, 2, StreetGrammar, 1, 0).valid, 0);
    EXPECT_EQ(U(next.AssembleText(0, 3, 0)), u"PO BOX 7");
  }
}

}  // namespace
}  // namespace QV
