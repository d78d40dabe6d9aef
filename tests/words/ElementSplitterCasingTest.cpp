/*
 * Pins how the splitter puts address values into mixed case. The first tests call the single
 * steps: words of fixed case, rule checks, apostrophes, lone letters and brackets. The last one
 * runs whole values through ApplyMixedCase. Two numbers steer the steps: the element kind, which
 * turns some of them off, and the position of the word, which can keep a first letter capital.
 * Most steps edit the string in place, so a row builds its own copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"
#include "words/ElementSplitter.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

class ElementSplitterCasingTest : public ::testing::Test {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  // The locals of a test body are gone before TearDown runs, so a region still in use here means
  // that something outlived its test.
  void TearDown() override { EXPECT_FALSE(region_.IsInUse()); }
  TestRegion region_;
};

TEST_F(ElementSplitterCasingTest, FixedCaseWords) {
  const struct {
    std::int32_t country, kind, position;
    // An empty result means that the word has no fixed form. The position matters: a French "a"
    // has none at position 1 but is "a" at 0 and 2. So does the kind: "ZUG" is fixed for kind 8,
    // not for 11.
    std::u16string word, fixed;
  } cases[] = {
      {Country::kFRA, 5, 1, u"a", u""},        {Country::kFRA, 5, 0, u"a", u"a"},
      {Country::kFRA, 5, 2, u"A", u"a"},       {Country::kFRA, 5, 3, u"A.", u"a."},
      {Country::kFRA, 5, 2, u"\u00C0", u"\u00E0"},
      {Country::kRUS, 5, 2, u"A.", u""},       {Country::kRUS, 5, 2, u"A", u"a"},
      {Country::kRUS, 5, 1, u"\u0423\u043B.", u"\u0443\u043B."},
      {Country::kDEU, 5, 1, u"\u0423\u043B.", u""},
      {Country::kCHE, 8, 1, u"zug", u"Zug"},   {Country::kCHE, 8, 1, u"URI", u"Uri"},
      {Country::kCHE, 11, 1, u"ZUG", u""},
  };
  for (const auto& c : cases) {
    ElementSplitter s(region_.get(), c.country);
    EXPECT_EQ(Text(s.GetFixedCaseWord(U(c.word), c.kind, c.position)), c.fixed) << c.country;
  }
}

TEST_F(ElementSplitterCasingTest, MasksAndRuleClasses) {
  EXPECT_TRUE(ElementKindInMask(0x80000000u, 11));
  EXPECT_TRUE(ElementKindInMask(0xFFFFFFFFu, 4));
  EXPECT_FALSE(ElementKindInMask(0x6, 11));
  EXPECT_TRUE(ElementKindInMask(0x6, 2));
  // A kind is not simply its own bit number: 0x80 is bit 7 and yet admits kind 9, and kind 18
  // passes even an empty mask.
  EXPECT_TRUE(ElementKindInMask(0x80, 9));
  EXPECT_TRUE(ElementKindInMask(0x0, 18));
  // rule, index, count, position: expected.
  const struct {
    std::uint8_t rule;
    std::uint64_t index, count;
    // The position can decide where the index does not: rule 5 for word 0 of 3 is refused at
    // position 0 and applies at position 2.
    std::int32_t position;
    bool applies;
  } cases[] = {
      {3, 0, 1, 0, true},  {4, 1, 3, 2, false}, {0, 1, 3, 2, false}, {5, 0, 3, 0, false},
      {5, 0, 3, 2, true},  {6, 2, 3, 3, false}, {12, 1, 3, 0, true}, {12, 0, 3, 1, false},
      {12, 2, 3, 3, false}, {18, 2, 3, 0, true}, {21, 0, 1, 0, false}, {33, 0, 2, 1, true},
      {36, 0, 1, 0, false}, {36, 0, 2, 1, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ElementSplitter::CaseRuleApplies(c.rule, c.index, c.count, c.position), c.applies)
        << int(c.rule) << " " << c.index << " " << c.position;
}

TEST_F(ElementSplitterCasingTest, Apostrophes) {
  ElementSplitter s(region_.get(), Country::kIRL);
  const struct {
    std::u16string word;
    std::int32_t position, kind;
    std::u16string out;
  } cases[] = {
      {u"O'brien", 1, 1, u"O'Brien"}, {u"D'arc", 2, 1, u"d'Arc"},   {u"Mary's", 1, 1, u"Mary's"},
      {u"1990's", 2, 5, u"1990's"},   {u"'abcd", 1, 5, u"'Abcd"},   {u"L'ay", 2, 11, u"l'Ay"},
      {u"L'ay", 2, 5, u"l'ay"},       {u"X\u0092yz'ab", 2, 5, u"X\u0092yz'ab"},
  };
  for (const auto& c : cases) {
    UniString w = U(c.word);
    // True means that an apostrophe was found, not that the word changed: "Mary's" stays as it is.
    // At position 2 the letter before it goes lower, as in "d'Arc", and a two-letter rest gets its
    // capital for kind 11 ("l'Ay") but not for kind 5 ("l'ay").
    EXPECT_TRUE(s.CaseAroundApostrophe(w, c.position, c.kind));
    EXPECT_EQ(Text(w), c.out);
  }
  UniString plain = U(u"Main");
  EXPECT_FALSE(s.CaseAroundApostrophe(plain, 1, 5));
}

TEST_F(ElementSplitterCasingTest, LocalityLetters) {
  ElementSplitter s(region_.get(), Country::kDEU);
  const struct {
    std::u16string in;
    std::int32_t position;
    // Picks the method the row drives. In both, a letter inside the value goes lower and the last
    // one is a capital: "A. M." becomes "a. M.", and "Ort x" becomes "Ort X". Position 1 also
    // protects the first word.
    bool dotted;
    std::u16string out;
  } cases[] = {
      {u"Frankfurt A. M.", 1, true, u"Frankfurt a. M."},
      {u"Freiburg I. Br.", 1, true, u"Freiburg i. Br."},
      {u"A. Stadt", 1, true, u"A. Stadt"},
      {u"A. Stadt", 0, true, u"a. Stadt"},
      {u"Bad X Ort", 1, false, u"Bad x Ort"},
      {u"X Ort", 1, false, u"X Ort"},
      {u"Ort x", 1, false, u"Ort X"},
  };
  for (const auto& c : cases) {
    UniString v = U(c.in);
    if (c.dotted) EXPECT_TRUE(s.CaseDottedAbbreviations(v, c.position, 11));
    else EXPECT_TRUE(s.CaseSingleLetterWords(v, c.position, 11));
    EXPECT_EQ(Text(v), c.out);
    // Other kinds: reported, unchanged.
    UniString street = U(c.in);
    EXPECT_TRUE(c.dotted ? s.CaseDottedAbbreviations(street, c.position, 5)
                         : s.CaseSingleLetterWords(street, c.position, 5));
    EXPECT_EQ(Text(street), c.in);
  }
}

TEST_F(ElementSplitterCasingTest, Brackets) {
  ElementSplitter s(region_.get(), Country::kDEU);
  const struct {
    // Brackets come off only as a pair around something, so "( A" and "))" stay whole. Blanks
    // beside a bracket go with it, and prefix, value and suffix joined again give the input.
    std::u16string in, prefix, value, suffix;
  } cases[] = {{u"(Main)", u"(", u"Main", u")"},
               {u"( A )", u"( ", u"A", u" )"},
               {u"( A", u"", u"( A", u""},
               {u"))", u"", u"))", u""}};
  for (const auto& c : cases) {
    UniString v = U(c.in), prefix = U(u""), suffix = U(u"");
    s.DetachEnclosingBrackets(v, prefix, suffix);
    EXPECT_EQ(Text(prefix), c.prefix);
    EXPECT_EQ(Text(v), c.value);
    EXPECT_EQ(Text(suffix), c.suffix);
  }
}

TEST_F(ElementSplitterCasingTest, MixedCaseOfValues) {
  const struct {
    std::int32_t country, kind;
    // Roman numerals depend on the kind: "XIII" survives for kind 5 but turns into "Xiii" for kind
    // 4. The "Mc" capital depends on the country, present for Great Britain and absent for Italy.
    std::u16string in, out;
  } cases[] = {
      {Country::kFRA, 5, u"LOUIS (XIII)", u"Louis (XIII)"},
      {Country::kFRA, 4, u"BOITE XIII", u"Boite Xiii"},
      {Country::kFRA, 5, u"RUE LOUIS XIV", u"Rue Louis XIV"},
      {Country::kFRA, 11, u"SAINT LOUIS XIV", u"Saint Louis XIV"},
      {Country::kFRA, 5, u"RUE DE PARIS", u"Rue de Paris"},
      {Country::kFRA, 5, u"rue de paris", u"Rue de Paris"},
      {Country::kIRL, 5, u"O'BRIEN", u"O'Brien"},
      {Country::kGBR, 5, u"MCDONALD", u"McDonald"},
      {Country::kGBR, 11, u"MCDONALD HILL", u"McDonald Hill"},
      {Country::kITA, 11, u"MCDONALD HILL", u"Mcdonald Hill"},
      // Three letters are no "Mc" name; MCX reads as a Roman numeral.
      {Country::kGBR, 5, u"MCZ ROAD", u"Mcz Road"},
      {Country::kGBR, 5, u"MCX ROAD", u"MCX Road"},
      {Country::kDEU, 11, u"FRANKFURT A. M.", u"Frankfurt a. M."},
      {Country::kDEU, 5, u"SAINT-JEAN", u"Saint-Jean"},
      {Country::kDEU, 5, u"12-14", u"12-14"},
      {Country::kDEU, 18, u"12 A", u"12 A"},
      {Country::kDEU, 5, u"", u""},
  };
  for (const auto& c : cases) {
    ElementSplitter s(region_.get(), c.country);
    UniString v = U(c.in);
    s.ApplyMixedCase(v, c.kind);
    EXPECT_EQ(Text(v), c.out) << c.country << " " << c.kind;
  }
  // Every word an inner word: the initials step reaches the first word too.
  ElementSplitter s(region_.get(), Country::kDEU);
  // With position 1 the dotted step leaves "A. Stadt" alone, as LocalityLetters shows. Kind 11 is
  // needed too, since that step changes nothing for kind 5.
  EXPECT_EQ(Text(s.GetMixedCase(U(u"A. STADT"), 11, 2)), u"a. Stadt");
}

}  // namespace
}  // namespace QV
