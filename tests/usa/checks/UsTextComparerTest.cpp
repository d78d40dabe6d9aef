// The US similarity measure and the forgiving comparison rules.

#include <gtest/gtest.h>

#include <string>

#include "usa/ByteString.h"
#include "usa/checks/UsTextComparer.h"

namespace QV {
namespace {

// The length is passed explicitly rather than taken from a terminating zero, so the byte count the
// comparer sees is exactly that of the std::string.
ByteString B(const std::string& text) {
  return ByteString(nullptr, text.c_str(), static_cast<std::uint32_t>(text.size()));
}

// The expected values depend on length and kind of difference as well as on the share in common.
// "MAIN" and "MAINE" share 4 bytes of the longer 5, giving 80. "BROADWAY" and "BROADWAYS" share 8
// of 9, which would be 88.9, yet 94.1 is expected; the transposed "WASHINGTNO" shares 9 of 10 and
// gets 95 instead of 90. A change to the near-miss rules must keep the short pairs at the plain
// ratio.
TEST(UsTextComparerTest, SimilarityPercent) {
  // Long enough to pass the 49-byte limit: even identical texts of 60 bytes stay below 100,
  // because the shared part is capped while the whole still counts 60.
  const std::string sixty(60, 'Q');
  // Bytes above 0x7F are negative where char is signed, so this text checks that such bytes are
  // still compared and counted correctly.
  const std::string latin = "\xC9\xC8\xD1\xDC";
  struct Case {
    std::string a, b;
    double expected;
  } cases[] = {
      {"", "", 100.0},
      {"", "MAIN", 0.0},
      {"MAIN", "", 0.0},
      {"MAIN", "MAIN", 100.0},
      {"MAIN", "MAINE", 80.0},                        // S = 4: no near-miss rule
      {"BROADWAY", "BROADWAYS", 100.0 * 16 / 17},     // 94.1
      {"WASHINGTON", "WASHINGTNO", 95.0},             // one transposition
      {sixty, sixty, 100.0 * 49 / 60},                // 81.7: only 49 bytes take part
      {"ABCDEFGHI", "ABCDEFGHIJK", 100.0 * 14 / 16},  // two inserted in a long text
      {"ABCDEFGHIJKL", "ABCDEFGHIJKX", 100.0 * 23 / 24},
      {"ABCD", "ABXD", 75.0},
      {"ABC", "XYZW", 0.0},
      {latin, latin, 100.0},
  };
  for (const Case& c : cases) {
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so the expected
    // fractions need not be rounded exactly as the comparer rounds them.
    EXPECT_DOUBLE_EQ(UsTextComparer::SimilarityPercent(B(c.a), B(c.b)), c.expected)
        << c.a << " / " << c.b;
  }
  EXPECT_EQ(UsTextComparer::CommonSubsequenceLength(B(latin), B(latin)), 4);
  // The limit already applies to the subsequence length itself, which is where the 49 in the 49 /
  // 60 row comes from.
  EXPECT_EQ(UsTextComparer::CommonSubsequenceLength(B(sixty), B(sixty)), 49);
}

TEST(UsTextComparerTest, PercentUsesTheFactorsAndDividesOtherwise) {
  EXPECT_DOUBLE_EQ(UsTextComparer::Percent(7, 7), 100.0);
  // A whole of zero acts like a whole of one: 3 gives 300, with no infinity and no error.
  EXPECT_DOUBLE_EQ(UsTextComparer::Percent(3, 0), 300.0);
  EXPECT_DOUBLE_EQ(UsTextComparer::Percent(5, 8), 62.5);
  EXPECT_DOUBLE_EQ(UsTextComparer::Percent(1, 3), 100.0 / 3);
  EXPECT_DOUBLE_EQ(UsTextComparer::Percent(49, 60), 100.0 * 49 / 60);
  EXPECT_DOUBLE_EQ(UsTextComparer::Percent(1, -4), -25.0);  // a negative whole has no factor
}

// EmptyTextsForEveryRule walks the values from kVowels to kNumbers, so they must stay consecutive,
// with those two at the ends; a new rule goes between them and needs its own case in Apply.
enum Rule {
  kVowels,
  kVowelLength,
  kBlanks,
  kDoubled,
  kSAndE,
  kLeading,
  kSwapped,
  kNumbers,
};

// Both operands are built anew on each call because some rules edit their arguments; no row can
// therefore affect the next.
bool Apply(Rule rule, const std::string& a, const std::string& b) {
  ByteString x = B(a), y = B(b);
  switch (rule) {
    case kVowels: return UsTextComparer::EqualIgnoringVowels(x, y);
    case kVowelLength: return UsTextComparer::SameLengthIgnoringVowels(x, y);
    case kBlanks: return UsTextComparer::EqualIgnoringBlanks(x, y);
    case kDoubled: return UsTextComparer::EqualIgnoringDoubledLetter(x, y);
    case kSAndE: return UsTextComparer::EqualIgnoringSAndE(x, y);
    case kLeading: return UsTextComparer::WordsAreLeadingParts(x, y);
    case kSwapped: return UsTextComparer::FirstTwoWordsSwapped(x, y);
    case kNumbers: return UsTextComparer::NumbersAgree(x, y);
  }
  // A rule without a case above ends here, and the test with two empty texts then fails, since it
  // expects true.
  return false;
}

// Two empty texts agree even under rules that refuse equal or numberless texts, such as kSwapped
// for "PARK" twice or kNumbers for "MAIN" and "ELM". "A1" holds both a letter and a digit, so the
// one-sided cases give the number rule something to compare too.
TEST(UsTextComparerTest, EmptyTextsForEveryRule) {
  for (int r = kVowels; r <= kNumbers; ++r) {
    const Rule rule = static_cast<Rule>(r);
    EXPECT_TRUE(Apply(rule, "", "")) << r;
    EXPECT_FALSE(Apply(rule, "", "A1")) << r;
    EXPECT_FALSE(Apply(rule, "A1", "")) << r;
  }
}

TEST(UsTextComparerTest, Rules) {
  struct Case {
    Rule rule;
    const char* a;
    const char* b;
    bool expected;
  } cases[] = {
      {kVowels, "BURLINGTON", "BRLNGTN", false},  // lengths differed before the call
      {kVowels, "BURLINGTON", "BERLINGTIN", true},
      {kVowels, "AVENUE", "EVENUA", false},       // the first letter stays
      {kVowelLength, "BURLINGTON", "BERLINGTIN", true},
      {kVowelLength, "BURLINGTON", "BURLINGTONS", false},
      {kBlanks, "MC DONALD", "MCDONALD", true},
      {kBlanks, "MC DONALD", "MACDONALD", false},
      {kDoubled, "HILL", "HIL", true},
      {kDoubled, "HILLS", "HIL", false},          // two apart
      {kDoubled, "BARRY", "BARY", true},
      {kDoubled, "KENNEDY", "KENEDY", true},
      {kDoubled, "LAYTON", "LATON", true},        // the "Y" rule
      {kDoubled, "HALL", "HALLS", false},         // both hold "LL"
      {kDoubled, "MILL", "MILE", false},          // same length
      {kSAndE, "HEIGHTS", "HEIGHT", true},
      {kSAndE, "PINES", "PINE", true},
      {kSAndE, "PINES", "PINT", false},
      {kLeading, "MOUNTAIN VIEW", "MTN VW", false},
      {kLeading, "MOUNTAIN VIEW", "MOUNT VI", true},
      {kLeading, "MOUNT VI", "MOUNTAIN VIEW", false},
      {kLeading, "MOUNTAIN VIEW", "MOUNT", false},  // word counts differ
      {kSwapped, "PARK CENTRAL", "CENTRAL PARK", true},
      {kSwapped, "PARK CENTRAL", "CENT PAR", true},
      {kSwapped, "CENT PAR", "PARK CENTRAL", true},
      {kSwapped, "PARK CENTRAL", "PARK CENTRAL", false},
      {kSwapped, "PARK", "PARK", false},
      {kNumbers, "12B", "12B", true},
      {kNumbers, "1O5 MAIN", "105 MAIN", false},
      {kNumbers, "105 MAIN", "1O5 MAIN", true},  // the letter only in the second
      {kNumbers, "APT 5", "UNIT 5", true},
      {kNumbers, "APT 5", "UNIT 6", false},
      {kNumbers, "MAIN", "ELM", false},          // nothing to compare
      {kNumbers, "12-B", "12B", true},
      {kNumbers, "12.5", "125", true},
      {kNumbers, "1I", "11", false},
      {kNumbers, "11", "1I", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Apply(c.rule, c.a, c.b), c.expected) << c.rule << ": " << c.a << " / " << c.b;
  }
}

// The edits remain even when the answer is false, so a caller that needs the original texts
// afterwards has to pass copies.
TEST(UsTextComparerTest, EditingRulesLeaveTheirArgumentsEdited) {
  ByteString a = B("HILLS"), b = B("HIL");
  EXPECT_FALSE(UsTextComparer::EqualIgnoringDoubledLetter(a, b));
  EXPECT_TRUE(a.Equals(B("HILS")));
  ByteString c = B("AVENUE"), d = B("AVN");
  EXPECT_FALSE(UsTextComparer::EqualIgnoringVowels(c, d));
  // The edited text now equals d, yet the call returned false: the lengths 6 and 3 were compared
  // before the vowels went.
  EXPECT_TRUE(c.Equals(B("AVN")));
}

}  // namespace
}  // namespace QV
