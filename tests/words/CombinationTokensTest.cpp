/*
 * Checks which keys a ProcessorTokenizer derives from street and place text, and which of up to
 * four output lists each key lands in. The third constructor argument is the mode that decides the
 * separator, the cutting and the lists filled; SetTransliterate then narrows what later calls add.
 * The smaller key builders are tested one by one, and the street combination pass is tested last
 * on whole names, where their results appear together. Lists are filled by appending, so several
 * tests reuse one list over successive calls and expect the earlier keys to be still there.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "tests/words/TokenListSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorTokenizer.h"

namespace QV {
namespace {

using namespace ModelTesting;
using namespace TokenTesting;

class CombinationTokensTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  // Strings, lists and tokenizers all take this region's pointer. As a fixture member it outlives
  // the locals of a test body, and gtest builds a new one for each test.
  TestRegion region_;
};

TEST_F(CombinationTokensTest, PrefixAndSuffixKeys) {
  for (bool transliterate : {false, true}) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 0, 1);
    tokenizer.SetTransliterate(transliterate);
    ProcessorTokenList list(region_.get());
    tokenizer.AddPrefixAndSuffixKeys(list, U(u"KINGSTON"), 3);
    // The count of 3 asks for three shortened keys from each end: KINGSTON has 8 letters, so the
    // prefixes and the suffixes run through 7, 6 and 5. With transliteration on, only the first
    // cut from each end remains.
    const Keys expected = transliterate ? Keys{u"KINGSTON", u"KINGSTO", u"INGSTON"}
                                        : Keys{u"KINGSTON", u"KINGSTO", u"KINGST", u"KINGS",
                                               u"INGSTON", u"NGSTON", u"GSTON"};
    EXPECT_EQ(Texts(list), expected);
  }
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 0, 1);
  ProcessorTokenList list(region_.get());
  tokenizer.AddPrefixAndSuffixKeys(list, U(u"ABC"), 4);  // nothing below 2 characters
  EXPECT_EQ(Texts(list), (Keys{u"ABC", u"AB", u"BC"}));
}

TEST_F(CombinationTokensTest, WildcardKeys) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 0, 1);
  ProcessorTokenList a(region_.get()), b(region_.get()), c(region_.get());
  tokenizer.AddWildcardKey(U(u"MAINSTREET"), a, b, c, false);
  // Six letters give no wildcard key, so the list still holds only MAI*EET, the first and last
  // three letters of MAINSTREET.
  tokenizer.AddWildcardKey(U(u"MAINST"), a, b, c, false);
  EXPECT_EQ(Texts(a), (Keys{u"MAI*EET"}));
  // With the last argument true the same key also goes to the second list, which the two calls
  // before left empty.
  tokenizer.AddWildcardKey(U(u"HIGHFIELD"), a, b, c, true);
  EXPECT_EQ(Texts(a), (Keys{u"MAI*EET", u"HIG*ELD"}));
  EXPECT_EQ(Texts(b), (Keys{u"HIG*ELD"}));
  tokenizer.SetTransliterate(true);
  tokenizer.AddWildcardKey(U(u"KINGSTON"), a, b, c, false);
  EXPECT_EQ(a.Count(), 2u);

  ProcessorTokenizer four(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList l1(region_.get()), l2(region_.get()), l3(region_.get()), l4(region_.get());
  // In mode 4 the length decides: MAIN adds nothing, the five letters of ELGIN stay whole in the
  // second and fourth lists, and MAINSTREET goes whole to the first and third and as a wildcard to
  // the other two.
  four.AddWildcardKeys(U(u"MAIN"), l1, l2, l3, l4);
  four.AddWildcardKeys(U(u"ELGIN"), l1, l2, l3, l4);
  four.AddWildcardKeys(U(u"MAINSTREET"), l1, l2, l3, l4);
  EXPECT_EQ(Texts(l1), (Keys{u"MAINSTREET"}));
  EXPECT_EQ(Texts(l2), (Keys{u"ELGIN", u"MAI*EET"}));
  EXPECT_EQ(Texts(l3), (Keys{u"MAINSTREET"}));
  EXPECT_EQ(Texts(l4), (Keys{u"ELGIN", u"MAI*EET"}));
}

TEST_F(CombinationTokensTest, CombinedKey) {
  struct Case {
    std::int32_t mode;
    std::u16string text, second;
    Keys a, b;
  };
  // Modes 0 and 4 join with "_" and shorten HIGHSTREET to HIGHSTRET; modes 1 and 5 join with "~"
  // and keep the double letter. The text is cut to 20 characters (A to T), and in mode 0 the
  // number loses its hyphen and is cut to four, 12-345678 giving 1234. Only modes 4 and 5 fill the
  // second list. A second part without letters or digits yields no key at all.
  const Case cases[] = {
      {4, u"HIGH STREET", u"12 b", {u"HIGHSTRET_12B"}, {u"HIGHSTRET_12B"}},
      {1, u"HIGH STREET", u"12 b", {u"HIGHSTREET~12B"}, {}},
      {0, u"HIGH STREET", u"12-345678", {u"HIGHSTRET_1234"}, {}},
      {5, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u"9", {u"ABCDEFGHIJKLMNOPQRST~9"},
       {u"ABCDEFGHIJKLMNOPQRST~9"}},
      {4, u"HIGH STREET", u" - ", {}, {}},
  };
  for (const Case& c : cases) {
    ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, c.mode, 1);
    ProcessorTokenList a(region_.get()), b(region_.get()), other(region_.get());
    tokenizer.AddCombinedKey(U(c.text), U(c.second), a, b, other);
    EXPECT_EQ(Texts(a), c.a) << "mode " << c.mode;
    EXPECT_EQ(Texts(b), c.b) << "mode " << c.mode;
  }
}

TEST_F(CombinationTokensTest, PrefixFamily) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 1, 1);
  ProcessorTokenList l1(region_.get()), l2(region_.get()), l3(region_.get()), l4(region_.get());
  tokenizer.AddPrefixFamily(U(u"KINGS TON"), l1, l2, l3, l4, true, false);
  // The blank is dropped first, leaving 8 letters. The prefixes have 8, 6, 4 and 2 letters, plus 5
  // and 3; the one of 7 is left out.
  EXPECT_EQ(Texts(l1), (Keys{u"KINGSTON", u"KINGST", u"KING", u"KI", u"KINGS", u"KIN"}));
  ProcessorTokenList m1(region_.get());
  tokenizer.AddPrefixFamily(U(u"ELGIN"), m1, l2, l3, l4, false, false);
  // With the first flag false every prefix from the whole word down to 2 letters is kept.
  EXPECT_EQ(Texts(m1), (Keys{u"ELGIN", u"ELGI", u"ELG", u"EL"}));
  tokenizer.AddPrefixFamily(U(u"ELGIN"), m1, l2, l3, l4, false, true);
  EXPECT_EQ(Texts(l2), (Keys{u"ELGIN"}));
  EXPECT_EQ(Texts(l4), (Keys{u"ELGIN"}));
}

TEST_F(CombinationTokensTest, StreetCombinations) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 0, 1);
  ProcessorTokenList l1(region_.get()), l2(region_.get()), l3(region_.get()), l4(region_.get());
  UniString text = U(u"high street");
  // The text is an in-out argument: the caller's string comes back in upper case.
  tokenizer.TokenizeStreetCombinations(text, U(u"12"), l1, l2, l3, l4, false);
  EXPECT_EQ(Text(text), u"HIGH STREET");
  // One combined key with the number, then the whole name of 10 letters with four cuts from each
  // end, down to 6 letters.
  EXPECT_EQ(Texts(l1), (Keys{u"HIGHSTRET_12", u"HIGHSTREET", u"HIGHSTREE", u"HIGHSTRE",
                             u"HIGHSTR", u"HIGHST", u"IGHSTREET", u"GHSTREET", u"HSTREET",
                             u"STREET"}));
  EXPECT_EQ(l2.Count() + l3.Count() + l4.Count(), 0u);

  // The join takes the words of more than 2 characters but the last two.
  ProcessorTokenizer four(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList j1(region_.get()), j2(region_.get()), j3(region_.get()), j4(region_.get());
  UniString four_words = U(u"old kent high road");
  // An empty second text adds no combined key. The second list takes all four words joined, the
  // first and third only OLD and KENT.
  four.TokenizeStreetCombinations(four_words, U(u""), j1, j2, j3, j4, false);
  EXPECT_EQ(Texts(j1), (Keys{u"OLDKENT"}));
  EXPECT_EQ(Texts(j2), (Keys{u"OLDKENTHIGHROAD"}));
  EXPECT_EQ(Texts(j3), (Keys{u"OLDKENT"}));

  // Modes 1 and 5 join with "~" and leave no "_" in the first two lists.
  for (std::int32_t mode : {1, 5}) {
    ProcessorTokenizer tilde(region_.get(), Country::kGBR, mode, 1);
    ProcessorTokenList m1(region_.get()), m2(region_.get()), m3(region_.get()),
        m4(region_.get());
    UniString term = U(u"old_kent road");
    tilde.TokenizeStreetCombinations(term, U(u"7"), m1, m2, m3, m4, false);
    // The second call repeats the pass with the last flag set, on the string the first call may
    // have changed and into the same lists.
    tilde.TokenizeStreetCombinations(term, U(u"7"), m1, m2, m3, m4, true);
    // Without this check an empty first list would let the loop below pass without comparing
    // anything.
    EXPECT_GT(m1.Count(), 0u);
    for (const ProcessorTokenList* list : {&m1, &m2}) {
      for (const std::u16string& key : Texts(*list)) {
        EXPECT_EQ(key.find(u'_'), std::u16string::npos) << "mode " << mode;
      }
    }
  }
  // A key of underscores only is dropped, not left empty.
  ProcessorTokenizer one(region_.get(), Country::kGBR, 1, 1);
  ProcessorTokenList u1(region_.get()), u2(region_.get()), u3(region_.get()), u4(region_.get());
  one.AddToken(U(u"_"), u1, false);
  one.AddToken(U(u"A_B"), u1, false);
  one.AddToken(U(u"__"), u2, false);
  UniString term = U(u"x");
  // The pass also cleans keys that were in the lists before it ran: A_B becomes AB, while "_" and
  // "__" vanish.
  one.TokenizeStreetCombinations(term, U(u""), u1, u2, u3, u4, false);
  EXPECT_EQ(Texts(u1), (Keys{u"AB", u"X"}));
  EXPECT_EQ(u2.Count(), 0u);

  // In transliteration mode only texts beyond Latin-1 are keyed.
  ProcessorTokenizer latin(region_.get(), Country::kGBR, 0, 1);
  latin.SetTransliterate(true);
  ProcessorTokenList n1(region_.get()), n2(region_.get()), n3(region_.get()), n4(region_.get());
  UniString plain = U(u"HIGH STREET");
  latin.TokenizeStreetCombinations(plain, U(u"12"), n1, n2, n3, n4, false);
  EXPECT_EQ(n1.Count(), 0u);
}

TEST_F(CombinationTokensTest, WordKeysByLength) {
  ProcessorTokenizer tokenizer(region_.get(), Country::kGBR, 4, 1);
  ProcessorTokenList l1(region_.get()), l2(region_.get()), l3(region_.get()), l4(region_.get());
  // MAIN, ST. and ABBEYS. leave no key in any list; the underscore of EL_GIN is removed from its
  // key.
  for (const char16_t* w : {u"MAIN", u"EL_GIN", u"ST.", u"HIGHFIELD", u"ABBEYS."}) {
    tokenizer.AddWordKeys(U(w), l1, l2, l3, l4);
  }
  // The long word is placed the other way round from AddWildcardKeys: here its wildcard goes to
  // the first and third lists and the whole word to the second and fourth.
  EXPECT_EQ(Texts(l1), (Keys{u"ELGIN", u"HIG*ELD"}));
  EXPECT_EQ(Texts(l2), (Keys{u"HIGHFIELD"}));
  EXPECT_EQ(Texts(l3), (Keys{u"ELGIN", u"HIG*ELD"}));
  EXPECT_EQ(Texts(l4), (Keys{u"HIGHFIELD"}));
}

}  // namespace
}  // namespace QV
