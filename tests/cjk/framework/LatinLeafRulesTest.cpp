// Tests of the word and number leaf rules.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/RuleMemo.h"
#include "support/MatchTestSupport.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;

// The length comes from the string's size in UTF-16 units, so a character outside the basic plane
// counts as two here, while the positions expected below count it as one.
UniString U(const std::u16string& units) {
  return UniString::ConstructFromUnitsCounted(units.c_str(), static_cast<std::uint32_t>(units.size()));
}

// The state a rule leaves behind. After a failure start stays -1 and both counters stay 0, but the
// position may still have moved. What itemCount and matchedLength count depends on the rule:
// digits for a number, one item for a word.
struct Outcome {
  bool result;
  std::int32_t position;
  std::u16string matched;
  bool failed;
  std::int32_t itemCount;
  std::int32_t matchedLength;
  std::int32_t start;
};

struct Case {
  const char* name;
  // A reference, so the rule has to outlive the table; the tests declare their rules before the
  // cases for that reason.
  const Rule& rule;
  std::u16string text;
  Outcome expected;
};

class LatinLeafRulesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The memo was built on the same allocator, so it is emptied before the live bytes are
    // compared with zero. Rules and contexts are locals of the test body and are gone by now.
    memo.Clear();
    EXPECT_EQ(heap.liveBytes, 0) << "blocks leaked";
  }
  void Check(const Case& k) {
    const UniString input = U(k.text);
    // A new context per case starts at position 0 with nothing matched, so the expected positions
    // count from the start of the text. The memo is shared by the cases of one test.
    MatchContext context(&heap, &input, &memo);
    const bool result = k.rule.Parse(context);
    const MatchInfo& info = context.GetMatchInfo();
    const UniString& matched = context.GetMatchedText();
    // These checks do not stop at the first difference, so one run shows each field that is off,
    // with the row's name beside it.
    EXPECT_EQ(result, k.expected.result) << k.name;
    EXPECT_EQ(context.GetPosition(), k.expected.position) << k.name;
    EXPECT_TRUE(std::u16string(matched.GetUnits(), matched.GetUnitLength()) == k.expected.matched)
        << k.name;
    EXPECT_EQ(context.HasFailed(), k.expected.failed) << k.name;
    EXPECT_EQ(info.itemCount, k.expected.itemCount) << k.name;
    EXPECT_EQ(info.matchedLength, k.expected.matchedLength) << k.name;
    EXPECT_EQ(info.start, k.expected.start) << k.name;
  }

  CountingAllocator heap;
  RuleMemo memo{&heap, 10};
};

// The last two constructor arguments choose how the list is read. Count 0 with false walks the
// entries in order up to the empty one at the end; count 3 with true looks the text up in a sorted
// list; count 0 with true takes the first string as a set of single characters.
TEST_F(LatinLeafRulesTest, WordsFromLists) {
  const std::array<UniString, 3> longFirst = {U(u"FLOOR"), U(u"FL"), UniString()};
  const std::array<UniString, 3> shortFirst = {U(u"FL"), U(u"FLOOR"), UniString()};
  const std::array<UniString, 3> sorted = {U(u"FL"), U(u"FLOOR"), U(u"RM")};
  const std::array<UniString, 1> characterSet = {U(u"-/~")};
  const ExtractWordFromList inOrderLong(&heap, longFirst.data(), 0, false);
  const ExtractWordFromList inOrderShort(&heap, shortFirst.data(), 0, false);
  const ExtractWordFromList sortedLookup(&heap, sorted.data(), 3, true);
  const ExtractWordFromList set(&heap, characterSet.data(), 0, true);
  // In order, the first entry that fits wins: on FLOOR2 the short-first list stops at FL and
  // position 2, while the sorted lookup finds the longest, FLOOR, and ends at 5. Leading space is
  // skipped before matching, so " FL" starts at 1, and " X" fails at 2, one past the character
  // that did not fit. Empty text gives false without setting the failed flag.
  const Case cases[] = {
      {"first in order: long", inOrderLong, u"FLOOR2", {true, 5, u"FLOOR", false, 1, 5, 0}},
      {"first in order: short", inOrderShort, u"FLOOR2", {true, 2, u"FL", false, 1, 2, 0}},
      {"in order after space", inOrderShort, u" FL", {true, 3, u"FL", false, 1, 2, 1}},
      {"in order: none", inOrderLong, u" X", {false, 2, u"", true, 0, 0, -1}},
      {"sorted: longest", sortedLookup, u"FLOOR2", {true, 5, u"FLOOR", false, 1, 5, 0}},
      {"sorted: none", sortedLookup, u"XFL", {false, 1, u"", true, 0, 0, -1}},
      {"sorted: empty text", sortedLookup, u"", {false, 0, u"", false, 0, 0, -1}},
      {"set: one character", set, u"//", {true, 1, u"/", false, 1, 1, 0}},
      {"set: not a member", set, u"+", {false, 1, u"", true, 0, 0, -1}},
  };
  for (const Case& k : cases) Check(k);
}

// The limit is a maximum that does not cut: six digits against a limit of five fail instead of
// giving the first five. The third argument lets spaces stand between digits, the fourth lets
// other text stand before them.
TEST_F(LatinLeafRulesTest, NumberRuns) {
  const ExtractMaxNumber five(5, false, false, false);
  const ExtractMaxNumber fiveIgnoringSpace(5, false, true, false);
  const ExtractMaxNumber skippingOthers(5, false, false, true);
  // With spaces ignored, "12 34 X" yields 1234 and length 4 but ends at 6, because the space
  // behind the run is consumed too; position and matched length must not be derived from each
  // other. In "No.12" the start stays 0, where the skipping began, although the digits are at 3. A
  // Roman numeral character counts as one digit and is kept as written.
  const Case cases[] = {
      {"five digits", five, u"12345", {true, 5, u"12345", false, 5, 5, 0}},
      {"six digits fail uncut", five, u"123456X", {false, 6, u"", true, 0, 0, -1}},
      {"spaces inside ignored", fiveIgnoringSpace, u"12 34 X", {true, 6, u"1234", false, 4, 4, 0}},
      {"spaces not ignored", five, u"12 34", {true, 2, u"12", false, 2, 2, 0}},
      {"roman and full-width as written", five, u"\u216B\uFF13", {true, 2, u"\u216B\uFF13", false, 2, 2, 0}},
      {"no digit", five, u"X1", {false, 1, u"", true, 0, 0, -1}},
      {"leading text skipped", skippingOthers, u"No.12", {true, 5, u"12", false, 2, 2, 0}},
      {"no digit at all", skippingOthers, u"No.", {false, 3, u"", true, 0, 0, -1}},
  };
  for (const Case& k : cases) Check(k);
}

// Two opposite shapes: digits followed by a fixed suffix, and a fixed word together with the text
// in front of it. They also report differently. For 12号 the length 3 includes the suffix and the
// start is the first digit; for 本町 the matched text is both characters, but length 1 and start 1
// describe 町 alone.
TEST_F(LatinLeafRulesTest, NumbersWithSuffixAndWordsWithPrefix) {
  const UniString go = U(u"号");
  const UniString town = U(u"町");
  // The number 3 limits the digits without the suffix, so 12号 passes and 1234号 does not. The last
  // argument decides whether text before the digits is passed over, as in A12号, or makes the rule
  // fail.
  const ExtractMaxNumberIncludeWord number(&heap, 3, go, false);
  const ExtractMaxNumberIncludeWord numberAfterOthers(&heap, 3, go, true);
  // The number 4 limits the whole span, prefix and word together, in characters: ABCD町 is five and
  // fails. The last argument allows spaces in the prefix, yet they still count, so "a b町" passes
  // with four and "a  b町" fails with five.
  const ExtractMaxWordWithPrefix townWord(&heap, 4, town, false);
  const ExtractMaxWordWithPrefix townAcrossSpaces(&heap, 4, town, true);
  const std::array<UniString, 3> suffixes = {U(u"村"), U(u"町"), UniString()};
  // The shorter suffix sorts ahead of the longer one that begins with it. The lookup still prefers
  // the longer: 本町目 gives 町目 with length 2, not 町.
  const std::array<UniString, 2> sortedSuffixes = {U(u"町"), U(u"町目")};
  const ExtractMaxWordWithPrefix townFromList(&heap, 4, suffixes.data(), 0, false, false);
  const ExtractMaxWordWithPrefix townFromSorted(&heap, 4, sortedSuffixes.data(), 2, true, false);
  // Failure positions differ between the rules. With the suffix at 4, 1234号 fails at 5, one past
  // it, and 12 without a suffix fails at 1. A single word that is not found also leaves 1, but the
  // unsorted suffix list leaves the position at 0.
  const Case cases[] = {
      {"digits and suffix", number, u"12号", {true, 3, u"12号", false, 2, 3, 0}},
      {"too many digits", number, u"1234号", {false, 5, u"", true, 0, 0, -1}},
      {"text before the digits", number, u"A12号", {false, 4, u"", true, 0, 0, -1}},
      {"text before skipped", numberAfterOthers, u"A12号", {true, 4, u"12号", false, 2, 3, 1}},
      {"no digits", number, u"号", {false, 1, u"", true, 0, 0, -1}},
      {"no suffix", number, u"12", {false, 1, u"", true, 0, 0, -1}},
      {"word with prefix", townWord, u"本町", {true, 2, u"本町", false, 1, 1, 1}},
      {"space before the word", townWord, u"a b町", {false, 1, u"", true, 0, 0, -1}},
      {"space crossed", townAcrossSpaces, u"a b町", {true, 4, u"a b町", false, 1, 1, 3}},
      {"span of five", townWord, u"ABCD町", {false, 1, u"", true, 0, 0, -1}},
      {"first of two", townWord, u"本町町", {true, 2, u"本町", false, 1, 1, 1}},
      {"a pair before the word", townWord, u"\U00020000町", {true, 2, u"\U00020000町", false, 1, 1, 1}},
      {"words only past the span", townWord, u"ABCDEFGH町町町", {false, 1, u"", true, 0, 0, -1}},
      {"space crossed, then the span", townAcrossSpaces, u"a  b町", {false, 1, u"", true, 0, 0, -1}},
      {"word from list", townFromList, u"本町", {true, 2, u"本町", false, 1, 1, 1}},
      {"none from list: position kept", townFromList, u"本区", {false, 0, u"", true, 0, 0, -1}},
      {"sorted: longest within the span", townFromSorted, u"本町目", {true, 3, u"本町目", false, 1, 2, 1}},
      {"sorted: empty text", townFromSorted, u"", {false, 0, u"", false, 0, 0, -1}},
  };
  for (const Case& k : cases) Check(k);
}

TEST_F(LatinLeafRulesTest, WordsNumbersAndTextAroundThem) {
  const UniString bar = U(u"BAR");
  const UniString dash = U(u"-");
  // The third argument ties the word to the current position: with false BAR is found at 4 in FOO
  // BAR, with true the same text fails. Leading space is still skipped, so " BAR" matches at 1.
  const ExtractWord barAnywhere(&heap, bar, false, true);
  const ExtractWord barHere(&heap, bar, true, true);
  // Here 3 is an exact count: 12345 is cut to 123 and 12A fails, where ExtractMaxNumber refuses a
  // longer run and accepts a shorter one. The flags also sit one place earlier: ignoring spaces is
  // second, skipping other text third.
  const ExtractNumber three(3, false, false);
  const ExtractNumber threeIgnoringSpace(3, true, false);
  const ExtractNumber threeAfterOthers(3, false, true);
  // The number itself is left for the next rule: "ABC 12" ends at 4, where the digits begin.
  // Trimming changes the matched text from "ABC " to "ABC" but not that position. The rule needs
  // at least one character before the number and a number ahead.
  const ExtractWordUntilNumber untilNumber(&heap, UniString(), false);
  const ExtractWordUntilNumber untilNumberTrimmed(&heap, UniString(), true);
  // The flag moves only the end position: for AB-CD it is 3 with the dash skipped over and 2
  // without. The matched text is AB in both cases, while start 2 and length 1 describe the dash.
  const ExtractWithoutWord beforeDashSkipping(&heap, dash, true);
  const ExtractWithoutWord beforeDash(&heap, dash, false);
  const ExtractAlphaLetter letter(true);
  // A failed position can lie past the end of the text: a single space is skipped to 1 and the
  // failure adds one more, giving 2. Callers cannot use it as an index without a range check.
  const Case cases[] = {
      {"word further on", barAnywhere, u"FOO BAR", {true, 7, u"BAR", false, 1, 3, 4}},
      {"word not at the position", barHere, u"FOO BAR", {false, 1, u"", true, 0, 0, -1}},
      {"word at the position after space", barHere, u" BAR", {true, 4, u"BAR", false, 1, 3, 1}},
      {"word at the position, more behind", barHere, u"BARBAR", {true, 3, u"BAR", false, 1, 3, 0}},
      {"word cut short by the end", barHere, u"BA", {false, 1, u"", true, 0, 0, -1}},
      {"longer run cut", three, u"12345", {true, 3, u"123", false, 3, 3, 0}},
      {"run ends early", three, u"12A", {false, 1, u"", true, 0, 0, -1}},
      {"run ends early after others", threeAfterOthers, u"X12A", {false, 3, u"", true, 0, 0, -1}},
      {"spaces inside", threeIgnoringSpace, u"1 2 3 4", {true, 5, u"123", false, 3, 3, 0}},
      {"number at end of text", three, u" ", {false, 2, u"", true, 0, 0, -1}},
      {"text before a number", untilNumber, u"ABC 12", {true, 4, u"ABC ", false, 1, 0, 0}},
      {"trimmed", untilNumberTrimmed, u"ABC 12", {true, 4, u"ABC", false, 1, 0, 0}},
      {"number at the position", untilNumber, u"12", {false, 0, u"", true, 0, 0, -1}},
      {"no number ahead", untilNumber, u"ABC", {false, 3, u"", true, 0, 0, -1}},
      {"before the word, skipped over", beforeDashSkipping, u"AB-CD", {true, 3, u"AB", false, 1, 1, 2}},
      {"before the word", beforeDash, u"AB-CD", {true, 2, u"AB", false, 1, 1, 2}},
      {"word at the position", beforeDash, u"-CD", {false, 1, u"", true, 0, 0, -1}},
      {"word absent", beforeDash, u"ABCD", {false, 1, u"", true, 0, 0, -1}},
      {"full-width capital", letter, u" \uFF21", {true, 2, u"\uFF21", false, 1, 1, 1}},
      {"full-width small", letter, u"\uFF5A", {true, 1, u"\uFF5A", false, 1, 1, 0}},
      {"accented letter", letter, u"\u00E9", {false, 1, u"", true, 0, 0, -1}},
  };
  for (const Case& k : cases) Check(k);
}

// These rules look without consuming. A pass leaves the position where it was, a failure moves it
// one on and sets the failed flag, and neither adds matched text.
TEST_F(LatinLeafRulesTest, LineAndScriptTests) {
  const EolMatch eol(&heap, false);
  const BolMatch bol(&heap, false);
  const IsLatin wholeText;
  // Up to three letters are tested from the position. Fewer are accepted if the text ends first,
  // as with AB behind the X, but at least one must be there. A digit fails this form, although the
  // whole-text form accepts 12-B.
  const IsLatin threeLetters(3, false);
  const struct {
    const char* name;
    const Rule& rule;
    std::u16string text;
    std::int32_t position;
    bool passes;
  } cases[] = {
      {"eol: end of text", eol, u"AB", 2, true},
      {"eol: before LF", eol, u"A\nB", 1, true},
      {"eol: before CR LF", eol, u"A\r\nB", 1, true},
      {"eol: lone CR", eol, u"A\rB", 1, false},
      {"eol: inside a line", eol, u"AB", 0, false},
      {"bol: start of text", bol, u"AB", 0, true},
      {"bol: empty text", bol, u"", 0, false},
      {"bol: after LF", bol, u"A\nB", 2, true},
      {"bol: after CR", bol, u"A\rB", 2, false},
      {"latin: plain text", wholeText, u"12-B", 0, true},
      {"latin: kanji far away", wholeText, u"AB 12 町", 0, false},
      {"latin: empty text", wholeText, u"", 0, false},
      {"letters: text ends early", threeLetters, u"XAB", 1, true},
      {"letters: digit inside", threeLetters, u"A1B", 0, false},
      {"letters: at end", threeLetters, u"AB", 2, false},
  };
  for (const auto& k : cases) {
    const UniString input = U(k.text);
    MatchContext context(&heap, &input, &memo);
    context.SetPosition(k.position);
    EXPECT_EQ(k.rule.Parse(context), k.passes) << k.name;
    EXPECT_EQ(context.GetPosition(), k.passes ? k.position : k.position + 1) << k.name;
    EXPECT_EQ(context.HasFailed(), !k.passes) << k.name;
    EXPECT_TRUE(context.GetMatchedText().IsEmpty()) << k.name;
  }
}

TEST_F(LatinLeafRulesTest, LowerToUpperCaseReadsTheLinesTransitionBits) {
  const LowerToUpperCase transition;
  const UniString line = U(u"MAINSTREET");
  // The line was written MainStreet: the S at 4 followed a small letter.
  SharedWordArrayHandle bits;
  bits.allocator = &heap;
  bits.arraySize = sizeof(ZBRL::IntArray);
  bits.array = new (ZBRL::Allocate(&heap, bits.arraySize)) ZBRL::IntArray(&heap, 1);
  // Bit n stands for character n, so bit 4 marks the S of MAINSTREET.
  const std::int32_t word = 1 << 4;
  bits.array->Append(&word);
  bits.count = static_cast<std::int32_t*>(ZBRL::Allocate(&heap, sizeof(std::int32_t)));
  *bits.count = 1;
  // Position 3 has its bit clear. 40 lies beyond both the ten characters and the 32 bits of the
  // single word and must give false. Without an array the rule fails even at 4.
  for (const auto& [position, withBits, passes] :
       {std::tuple<std::int32_t, bool, bool>{4, true, true},
        {3, true, false},
        {40, true, false},
        {4, false, false}}) {
    MatchContext context(&heap, &line, &memo);
    if (withBits) context.SetSharedArray(bits);
    context.SetPosition(position);
    EXPECT_EQ(transition.Parse(context), passes) << position << withBits;
    EXPECT_EQ(context.GetPosition(), passes ? position : position + 1);
  }
  // The contexts that held the array ended with their loop passes, so one use is left, the test's
  // own, and the release below frees the blocks.
  EXPECT_EQ(bits.GetCount(), 1);
  bits.Release();
}

// Both limits are inclusive and apply to the matched text, not to the input, whose six characters
// would be too long in each round.
TEST_F(LatinLeafRulesTest, MinMaxLenTestsTheTextMatchedSoFar) {
  const MinMaxLen twoToFour(2, 4);
  const UniString input = U(u"ABCDEF");
  for (const auto& [matched, passes] : {std::pair<const char16_t*, bool>{u"", false},
                                        {u"AB", true},
                                        {u"ABCD", true},
                                        {u"ABCDE", false}}) {
    MatchContext context(&heap, &input, &memo);
    context.AppendMatchedText(U(matched));
    context.SetPosition(2);
    EXPECT_EQ(twoToFour.Parse(context), passes);
    EXPECT_EQ(context.GetPosition(), passes ? 2 : 3);
    EXPECT_EQ(context.HasFailed(), !passes);
  }
}

}  // namespace
}  // namespace QV
