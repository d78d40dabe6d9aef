// Edit classes, the LCS similarity score and the doubled-letter comparison.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/MatchTestSupport.h"
#include "match/compare/EditSimilarity.h"

namespace {

using namespace QV;
using namespace QV::MatchTesting;

// Builds both texts as arrays of the unit type U and passes pointer and length, so the same
// literals can run through the 8-, 16- and 32-bit forms. The tests compare these results with
// those of the string overload, which follows its own rules for the kind.
template <typename U>
SimilarityResult Similarity(const char* a, const char* b, bool flag = false) {
  const auto x = Units<U>(a), y = Units<U>(b);
  return LcsSimilarity(x.data(), static_cast<std::uint32_t>(x.size()), y.data(),
                       static_cast<std::uint32_t>(y.size()), flag);
}

// Works in two steps, because ClassifyEdit takes the LCS length as input and expects the shorter
// text before the longer one.
template <typename U>
EditClass Classify(const char* a, const char* b) {
  const auto x = Units<U>(a), y = Units<U>(b);
  const std::uint32_t lcs = LcsLength(x.data(), static_cast<std::uint32_t>(x.size()), y.data(),
                                      static_cast<std::uint32_t>(y.size()));
  // On equal lengths the first text stays in the shorter role, so the order of the arguments is
  // kept for substitutions and swaps.
  const bool xs = x.size() <= y.size();
  const auto& S = xs ? x : y;
  const auto& L = xs ? y : x;
  return ClassifyEdit(lcs, S.data(), static_cast<std::uint32_t>(S.size()), L.data(),
                      static_cast<std::uint32_t>(L.size()));
}

struct Row {
  const char* second;
  int editClass;
  std::uint64_t position;
  bool swapped;
  std::int32_t score;
  std::int32_t kind;
  // Share of the 12 units of HAUPTSTRASSE found in the LCS, in millionths and cut off: 11 of 12
  // gives 916,666 and 10 of 12 gives 833,333. Extra units do not lower it, so XYHAUPTSTRASSE still
  // has 1,000,000.
  std::int32_t coverage;
};

// Flag off, first text 'HAUPTSTRASSE'.
const Row kHauptstrasse[] = {
    {"HAUPTSTRASSE", -1, 0, false, 1000000, 5, 1000000},
    {"XAUPTSTRASSE", 1, 0, false, 968750, 5, 916666},
    {"HXUPTSTRASSE", 1, 1, false, 969270, 5, 916666},
    {"HAUPTSTRASSX", 1, 11, false, 974479, 5, 916666},
    {"AHUPTSTRASSE", 1, 0, true, 975000, 5, 916666},
    {"XHAUPTSTRASSE", 1, 0, false, 960000, 5, 1000000},
    {"XYHAUPTSTRASSE", -1, 0, false, 894736, 1, 1000000},
    {"HXYAUPTSTRASSE", 2, 2, false, 894736, 3, 1000000},
    {"XYUPTSTRASSE", -1, 0, false, 880000, 1, 833333},
    {"HXYPTSTRASSE", 3, 2, false, 880000, 2, 833333},
};

TEST(EditSimilarityTest, HauptstrasseTableInEveryCopy) {
  for (const Row& row : kHauptstrasse) {
    const EditClass edit = Classify<Unit8>("HAUPTSTRASSE", row.second);
    // Skips the class check for the row with equal texts. The two other rows with -1 are still
    // checked, since there -1 is a result: XY in front is no single edit.
    if (row.editClass != -1 || std::string(row.second) != "HAUPTSTRASSE") {
      EXPECT_EQ(edit.editClass, row.editClass) << row.second;
    }
    // Position and swap are compared for class 1 alone. The positions that the table gives for
    // classes 2 and 3 are not tested.
    if (row.editClass == 1) {
      EXPECT_EQ(edit.first, row.position) << row.second;
      EXPECT_EQ(edit.swapped, row.swapped) << row.second;
    }
    const SimilarityResult r8 = Similarity<Unit8>("HAUPTSTRASSE", row.second);
    // A later substitution costs less: position 0 scores 968,750, position 1 adds 520 and position
    // 11 adds 5,729.
    EXPECT_EQ(r8.score, row.score) << row.second;
    EXPECT_EQ(r8.kind, row.kind) << row.second;
    EXPECT_EQ(r8.coverage, row.coverage) << row.second;
    EXPECT_EQ(Similarity<Unit16>("HAUPTSTRASSE", row.second).score, row.score);
    // This call also exchanges the texts, so the score must not depend on which one comes first.
    EXPECT_EQ(Similarity<Unit32>(row.second, "HAUPTSTRASSE").score, row.score);
  }
}

TEST(EditSimilarityTest, ShortTextsHaveNoEditClassInTheUnitForms) {
  EXPECT_EQ(Classify<Unit8>("ABC", "ABD").editClass, -1);
  EXPECT_EQ(Classify<Unit32>("ABC", "ABD").editClass, -1);
  // Two substitutions with a matching letter between them, B to X and D to Y, do not form one edit
  // even in a text of eight units.
  EXPECT_EQ(Classify<Unit8>("ABCDEFGH", "AXCYEFGH").editClass, -1);
}

TEST(EditSimilarityTest, CharacterFormClassifiesShortTexts) {
  const SimilarityResult unit = Similarity<Unit8>("HB", "BB");
  // One of two units is shared, which gives 500,000. The string overload below reaches the same
  // score but reports kind 3 in place of 0.
  EXPECT_EQ(unit.score, 500000);
  EXPECT_EQ(unit.kind, 0);
  const SimilarityResult chars = LcsSimilarity(Str("HB"), Str("BB"), false);
  EXPECT_EQ(chars.score, 500000);
  EXPECT_EQ(chars.kind, 3);
  // One substitution or swap inside the word reads as in the unit forms.
  for (int row = 0; row <= 4; ++row) {
    // Relies on the order of the table: rows 0 to 4 have the same length as the first text, while
    // row 5 adds a unit and has a different kind here.
    const Row& r = kHauptstrasse[row];
    const SimilarityResult c = LcsSimilarity(Str("HAUPTSTRASSE"), Str(r.second), false);
    EXPECT_EQ(c.score, r.score) << r.second;
    EXPECT_EQ(c.kind, r.kind) << r.second;
  }
  // An extra unit in front is no single edit for the character rules.
  const SimilarityResult front = LcsSimilarity(Str("HAUPTSTRASSE"), Str("XHAUPTSTRASSE"), false);
  EXPECT_EQ(front.score, 960000);
  EXPECT_EQ(front.kind, 3);
  // Two empty texts count as equal, and one empty text scores 0, so the string overload needs no
  // check by the caller before it divides by a length.
  EXPECT_EQ(LcsSimilarity(Str(""), Str(""), false).score, 1000000);
  EXPECT_EQ(LcsSimilarity(Str(""), Str("AB"), false).score, 0);
}

// Worked through: the gap to the top is 83,334, four fifths of it is 66,667 after cutting off, and
// the score is 983,333. Without the flag the same pair scores 968,750.
TEST(EditSimilarityTest, FlagLiftsLongWordsByLength) {
  // One substitution in 12 units with the flag: base 916,666 lifted by 4/5 of
  // the rest, then the place lift of position 0 (none).
  EXPECT_EQ(Similarity<Unit8>("HAUPTSTRASSE", "XAUPTSTRASSE", true).score,
            916666 + (1000000 - 916666) * 4 / 5);
}

TEST(EditSimilarityTest, ScoreRulesByLength) {
  std::int32_t kind = 0;
  // Class 1, flag clear, equal lengths with one error.
  EXPECT_EQ(EditSimilarityScore(5, 6, 6, false, 1, kind), (5 + 4) * 1000000 / (6 + 4));
  EXPECT_EQ(kind, 4);
  // With four units the plain ratio 3 / 4 applies. The six-unit call above adds 4 to both sides of
  // its ratio, giving 9 / 10.
  EXPECT_EQ(EditSimilarityScore(3, 4, 4, false, 1, kind), 750000);
  EXPECT_EQ(kind, 1);
  // Class 2 of two extra units keeps the kind it was given for short words.
  kind = 9;
  EXPECT_EQ(EditSimilarityScore(4, 4, 7, false, 2, kind), 4 * 1000000 / 7);
  // The kind is an in-out argument. The 9 set beforehand shows that this path leaves it alone, so
  // a caller has to give it a value first.
  EXPECT_EQ(kind, 9);
}

TEST(EditSimilarityTest, FormEntryRefusesEmptyForms) {
  const auto empty = Form8("");
  const auto word = Form8("WORD");
  try {
    LcsSimilarityOfForms(empty, word, false);
    FAIL();
  } catch (const QV_TokenListException& e) {
    // Empty forms end in status 11 here, although the string overload returns a score for empty
    // texts.
    EXPECT_EQ(e.GetStatus(), 11);
  }
  EXPECT_EQ(LcsSimilarityOfForms(word, word, false).score, 1000000);
}

TEST(EditSimilarityTest, DoubledLetterSimilarity) {
  CountingAllocator allocator;
  // Neither word has a doubled letter, so there is nothing to reduce and the result is 0, however
  // alike the words are.
  EXPECT_EQ(DoubledLetterSimilarity(&allocator, Form8("MEYER"), Form8("MEIER")), 0);
  // Both words are reduced before they are compared: MULLER becomes MULER and MUELLER becomes
  // MUELER. The expected value is the plain similarity of those two.
  EXPECT_EQ(DoubledLetterSimilarity(&allocator, Form8("MULLER"), Form8("MUELLER")),
            Similarity<Unit8>("MULER", "MUELER").score);
  // The counter runs on over both calls above, so it has to be read before the throwing call
  // below.
  EXPECT_EQ(allocator.allocations, 4u);
  EXPECT_FALSE(allocator.IsInUse());
  EXPECT_EQ(allocator.liveBytes, 0);
  EXPECT_THROW(DoubledLetterSimilarity(&allocator, Form8(""), Form8("AA")), QV_TokenListException);
}

}  // namespace

namespace {

// Lone surrogates count as the string counts characters, so the LCS never
// exceeds a length and the score stays on the scale.
TEST(EditSimilarityTest, LoneSurrogatesStayOnTheScale) {
  const QV::UniString a = QV::MatchTesting::Str16(u"\xDDDD\xDDDD\x0EDD\xDA3B\x4442");
  const QV::UniString b = QV::MatchTesting::Str16(u"\xDDDD\xDDDD\xDDDD\x3234\x3500");
  // Both orders are tried because the two texts play different roles in the comparison, and the
  // text against itself gives the largest LCS.
  for (const auto& [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}, std::pair{&a, &a}}) {
    const QV::SimilarityResult r = QV::LcsSimilarity(*x, *y, false);
    EXPECT_GE(r.score, 0);
    EXPECT_LE(r.score, 1000000);
    // The limit is the shorter length in characters as the string counts them, not in 16-bit
    // units.
    EXPECT_LE(static_cast<std::uint32_t>(r.lcs), std::min(x->GetCharLength(), y->GetCharLength()));
  }
}

}  // namespace
