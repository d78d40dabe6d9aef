// House-number comparison, house-number normalising and the text equality
// tests.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

// CompareHouseNumbers reports in two ways, by its return value and by flags in the match it is
// given, so the first test folds both into one verdict per pair. The other tests cover a match
// that is already accepted, the normalised form of a number, and the two text comparisons, which
// answer with a plain bool.
class HouseNumberComparisonTest : public EngineFixture {};

// The first five values mirror one match flag each; kDeclined stands for a false return.
enum Verdict { kExact, kEquivalent, kNoMatch, kElementEmpty, kProbeEmpty, kDeclined };

// A candidate may be a list or a range as well as one number. In "1-99" 15 fits but 16 does not,
// although it lies between the ends, while 16 fits "2+98". A number word in front, as in "NO. 12",
// lowers the verdict from exact to equivalent.
TEST_F(HouseNumberComparisonTest, Verdicts) {
  const struct {
    const char* input;
    const char* candidate;
    Verdict verdict;
  } cases[] = {
      {"12", "12", kExact},
      {"NO. 12", "12", kEquivalent},
      {"12", "10;12;14", kExact},
      {"15", "1-99", kExact},
      {"16", "1-99", kNoMatch},
      {"16", "2+98", kExact},
      {"NO 15", "1~99", kEquivalent},
      {"12a", "12 A", kEquivalent},     // equal once the blanks are gone
      {"", "12", kElementEmpty},
      {"12", "", kProbeEmpty},
      {"", "", kDeclined},
      {"#", "", kDeclined},             // only a number word, nothing to compare with
      {"#", "12", kElementEmpty},
      {"150", "1-99", kNoMatch},
  };
  for (const auto& c : cases) {
    UniString a = Text(c.input);
    UniString b = Text(c.candidate);
    // The match must be new for each row: one that still held an accepted result would make the
    // next comparison decline.
    FreeformMatch match;
    const bool compared = Engine().CompareHouseNumbers(a, b, match, 0);
    Verdict got = kDeclined;
    if (!compared) {
      got = kDeclined;
    } else if (match.m_bExact) {
      got = kExact;
    } else if (match.m_bEquivalent) {
      got = kEquivalent;
    } else if (match.m_bNoMatch) {
      got = kNoMatch;
    } else if (match.m_bElementEmpty) {
      got = kElementEmpty;
    } else if (match.m_bProbeEmpty) {
      got = kProbeEmpty;
    }
    EXPECT_EQ(got, c.verdict) << c.input << " / " << c.candidate;
    // Equivalent earns the same full score as exact, so only the flags tell them apart.
    if (got == kExact || got == kEquivalent) {
      EXPECT_EQ(match.m_i32Score, 10000);
    }
  }
}

// The flag is set by hand before the call; the false return means "not compared", not "different".
TEST_F(HouseNumberComparisonTest, AnAcceptedMatchIsNotComparedAgain) {
  FreeformMatch match;
  match.m_bExact = 1;
  UniString a = Text("12");
  UniString b = Text("14");
  EXPECT_FALSE(Engine().CompareHouseNumbers(a, b, match, 0));
}

// A letter after the digits is set apart and capitalised, a slash or hyphen gets a blank on each
// side, and a leading number word goes. A letter in front stays attached, as in A12.
TEST_F(HouseNumberComparisonTest, NormalizeHouseNumber) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"12a", "12 A"}, {"No. 12/3", "12 / 3"}, {"12-14", "12 - 14"},
               {"A12", "A12"},  {"", ""},               {"NUMBER 7", "7"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Narrow(Engine().NormalizeHouseNumber(Text(c.in))), c.out) << c.in;
  }
}

TEST_F(HouseNumberComparisonTest, TextTests) {
  UniString a = Text("Shanti Nagar");
  UniString b = Text("SHANTI NAGAR EXTN");
  // Overlap ignores case and accepts a text that is only the beginning of the other.
  EXPECT_TRUE(Engine().TextsOverlap(a, b));
  UniString empty = Text("");
  UniString c = Text("x");
  EXPECT_FALSE(Engine().TextsOverlap(empty, c));
  UniString d = Text(" abc");
  UniString e = Text("ABC");
  EXPECT_TRUE(Engine().TextsEqualNormalised(d, e));
  UniString f = Text("MG ROAD");
  UniString g = Text("M.G. ROAD");
  // Full stops still count here: "MG ROAD" and "M.G. ROAD" don't overlap.
  EXPECT_FALSE(Engine().TextsOverlap(f, g));
  UniString h = Text("MG ROAD");
  UniString i = Text("mg road ");
  EXPECT_TRUE(Engine().TextsEqualNormalised(h, i));
}

}  // namespace
}  // namespace QV
