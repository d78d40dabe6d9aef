#include "parse/LineHintInference.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "parse/ParseTestText.h"
#include "parse/TokenRange.h"
#include "parse/Tokenizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;


// Candidate 0 of a result set over the given lines (line k = texts[k-1]).
struct Lines {
  std::unique_ptr<Tokenizer> tokenizer;
  std::vector<TokenRange> ranges;
  std::vector<const TokenRange*> pointers;
  std::int32_t hints[22][12] = {};
  std::int32_t scores[22][12] = {};
  std::uint32_t expected[22] = {};
  std::int32_t zones[22] = {};
  std::int32_t found[22] = {};
  LineHintInference in;

  Lines(std::int32_t country, const std::vector<std::u16string>& texts)
      : tokenizer(std::make_unique<Tokenizer>(nullptr, country)) {
    ranges.emplace_back();  // the leading entry
    std::uint64_t reference = 1;
    for (const auto& text : texts) {
      const std::uint64_t start = tokenizer->GetTokenCount();
      testtext::Add(*tokenizer, text, reference++);
      ranges.push_back(
          TokenRange::ConstructSpan(*tokenizer, start, tokenizer->GetTokenCount() - start));
    }
    for (const auto& r : ranges) pointers.push_back(&r);
    in.country = country;
    in.kind = 16;
    in.formatType = 4;
    in.hintRecords = hints;
    in.scoreRecords = scores;
    in.expectedHints = expected;
    in.zones = zones;
    in.foundZones = found;
    in.lines = pointers.data();
    in.lineEntries = ranges.size();
  }
  // Line k carries `mask` as a grammar found it (fixed), one entry scored `score`.
  void Fix(int k, ElementHintMask mask, std::int32_t score, std::int32_t zone) {
    hints[k][0] = static_cast<std::int32_t>(mask);
    hints[k][1] = static_cast<std::int32_t>(mask);
    scores[k][1] = score;
    found[k] = zone;
  }
  ElementHintMask Mask(int k) const { return static_cast<ElementHintMask>(hints[k][0]); }
};

TEST(LineHintInferenceTest, MaxEntryScore) {
  const struct {
    std::int32_t scores[12];
    std::int32_t max;
  } cases[] = {
      {{0, 50, -1, 70, 0, 90}, 70},
      {{0, 0, 80, 90}, 0},
      {{0, -5, 40}, 40},
      {{0, -5, -7}, 0},
      {{0, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 99}, 99},
  };
  for (const auto& c : cases) EXPECT_EQ(MaxEntryScore(c.scores), c.max);
}

TEST(LineHintInferenceTest, ALeadingEntryAloneChangesNothing) {
  Lines l(kDEU, {});
  EXPECT_EQ(InferLineHints(l.in), 1);
  EXPECT_EQ(l.hints[0][0], 0);
}

TEST(LineHintInferenceTest, ASingleUnhintedLineTakesItsExpectedHints) {
  // One formatted DEU line expecting 0x6FFF83: no neighbours, so the
  // expected hints, less country, province, delivery service, sub-building,
  // house number, contact (the line has digits), and postal code (14
  // characters, longer than 5 + 4).
  Lines l(kDEU, {u"HAUPTSTRASSE 5"});
  l.expected[1] = 0x6FFF83;
  l.zones[1] = 7;
  ASSERT_EQ(InferLineHints(l.in), 1);
  EXPECT_EQ(l.Mask(1), C_CSLL | R_FCT | R_DEP | R_ORG | D_ST | D_BLDG | C_LO1);
  const std::int32_t entries[] = {0, C_LO1, D_BLDG, D_ST, R_ORG, R_DEP, R_FCT, 0};
  const std::int32_t scores[] = {0, 60, 60, 60, 50, 50, 50, 0};
  for (int j = 1; j < 8; ++j) {
    EXPECT_EQ(l.hints[1][j], entries[j]) << j;
    EXPECT_EQ(l.scores[1][j], scores[j]) << j;
  }
  EXPECT_EQ(l.found[1], 7);
}

TEST(LineHintInferenceTest, TextTestsDecidePostalCodesAndHouseNumbers) {
  const struct {
    std::u16string text;
    ElementHintMask mask;
  } cases[] = {
      {u"AB 12", C_PC | C_LO1},         // letters and digits, 5 characters
      {u"ABCDEFG 12", C_LO1},          // 10 characters: longer than 5 + 4
      {u"ABC", C_LO1},                 // no digit
      {u"12345", C_PC | D_NR},          // digits only: no locality, PC and NR again
      {u"12", C_PC | D_NR | C_LO1},      // two digits keep the locality
  };
  for (const auto& c : cases) {
    Lines l(kDEU, {c.text});
    l.expected[1] = C_PC | D_NR | C_LO1;
    l.zones[1] = 6;
    ASSERT_EQ(InferLineHints(l.in), 1);
    EXPECT_EQ(l.Mask(1), c.mask) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(LineHintInferenceTest, DeliveryLinesAdmitTheLocalityOnlyInHungary) {
  // Line 2 lies between two delivery lines, so its class is delivery only.
  for (std::int32_t country : {static_cast<std::int32_t>(kHUN), static_cast<std::int32_t>(kDEU)}) {
    Lines l(country, {u"HAZ", u"MAIN", u"KERT"});
    l.Fix(1, D_BLDG, 90, 2);
    l.Fix(3, D_NR, 90, 2);
    l.expected[1] = D_BLDG;
    l.expected[2] = D_ST | C_LO1;
    ASSERT_EQ(InferLineHints(l.in), 1);
    EXPECT_EQ(l.Mask(2), country == kHUN ? (D_ST | C_LO1) : D_ST) << country;
    EXPECT_EQ(l.Mask(1), D_BLDG);  // fixed lines stay
    EXPECT_EQ(l.Mask(3), D_NR);
  }
  // A lone C_LO1 stays and brings the expected delivery hints with it.
  Lines l(kDEU, {u"HAZ", u"MAIN", u"KERT"});
  l.Fix(1, D_BLDG, 90, 2);
  l.Fix(3, D_NR, 90, 2);
  l.expected[1] = D_BLDG;
  l.expected[2] = C_LO1 | D_BLDG;
  ASSERT_EQ(InferLineHints(l.in), 1);
  EXPECT_EQ(l.Mask(2), C_LO1 | D_BLDG);
}

TEST(LineHintInferenceTest, RecipientHintsStopAfterAStreet) {
  // Line 1 is a fixed street; lines 2 to 5 hold nothing yet. Recipient hints
  // go from all of them, and buildings from line 4 on (three lines after).
  Lines l(kUSA, {u"MAIN ST", u"ACME", u"ACME", u"ACME", u"ACME"});
  l.Fix(1, D_ST, 90, 2);
  for (int k = 2; k <= 5; ++k) {
    l.expected[k] = R_ORG | D_BLDG;
    l.zones[k] = 3;
  }
  ASSERT_EQ(InferLineHints(l.in), 1);
  EXPECT_EQ(l.Mask(2), D_BLDG);
  EXPECT_EQ(l.Mask(3), D_BLDG);
  EXPECT_EQ(l.Mask(4), 0u);
  EXPECT_EQ(l.Mask(5), 0u);
  EXPECT_EQ(l.scores[3][1], 60);
  EXPECT_EQ(l.scores[4][1], 0);
}

TEST(LineHintInferenceTest, ChinaRefusesLongSetsWithMoreEmptyLines) {
  std::vector<std::u16string> nine(9, u"X");
  Lines l(kCHN, nine);
  for (int k = 1; k <= 4; ++k) l.Fix(k, D_ST, 90, 2);
  for (int k = 1; k <= 9; ++k) l.expected[k] = C_LO1;
  EXPECT_EQ(InferLineHints(l.in), 0);
  EXPECT_EQ(l.Mask(5), 0u);
  l.Fix(5, D_ST, 90, 2);  // five hinted, four empty
  EXPECT_EQ(InferLineHints(l.in), 1);
  std::vector<std::u16string> seven(7, u"X");
  Lines s(kCHN, seven);
  for (int k = 1; k <= 7; ++k) s.expected[k] = C_LO1;
  EXPECT_EQ(InferLineHints(s.in), 1);
  EXPECT_NE(s.Mask(1), 0u);
}

TEST(LineHintInferenceTest, AFullRecordKeepsItsEntriesButTakesTheMask) {
  Lines l(kDEU, {u"HAUPTSTRASSE"});
  l.expected[1] = D_ST;
  for (int j = 1; j <= 11; ++j) l.hints[1][j] = 0x1000000 + j;  // eleven other values
  ASSERT_EQ(InferLineHints(l.in), 1);
  EXPECT_EQ(l.Mask(1), D_ST);
  for (int j = 1; j <= 11; ++j) EXPECT_EQ(l.scores[1][j], 0);
}

TEST(LineHintInferenceTest, LinesAboveTwentyOneAreNotRead) {
  // The candidate rows end at line 21; a longer list is inferred up to it.
  std::vector<std::u16string> many(25, u"ABC");
  Lines l(kDEU, many);
  for (int k = 1; k <= 21; ++k) l.expected[k] = D_ST;
  ASSERT_EQ(InferLineHints(l.in), 1);
  EXPECT_EQ(l.Mask(21), D_ST);
}

TEST(LineHintInferenceTest, KindExclusion) {
  InputElementCounts counts;
  counts.street = 1;
  counts.organization = 2;
  counts.localityLines = 1;
  EXPECT_EQ(KindExclusion(1, counts, true, true), D_ST | C_PC | C_LO1);
  EXPECT_EQ(KindExclusion(2, counts, true, false), R_ORG | C_PC | C_LO1 | 0x40);
  EXPECT_EQ(KindExclusion(16, counts, true, true), 0u);
}

}  // namespace
}  // namespace QV
