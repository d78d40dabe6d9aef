// Reading a standardisation pattern into a word standardiser: alternatives,
// variants, groups, segments and their statuses; the per-word rules (number
// forms, ordinal digits, compass splits, "$" words, Canadian street words);
// and the seven result texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/MatchTestSupport.h"
#include "match/standardise/WordStandardizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;
using MatchTesting::Narrow;
using MatchTesting::PatternSettings;
using MatchTesting::StandardizePattern;

// "position: form form ..." with each form as TEXT/kind/class.
template <typename Standardizer>
std::vector<std::string> Positions(const Standardizer& words) {
  std::vector<std::string> out;
  for (std::uint64_t p = 0; p < words.PositionCount(); ++p) {
    std::string line;
    // The unsigned 64-bit indexes pick one of the two overloads of the accessors, which also take
    // signed positions and slots. A plain 0 would be ambiguous, which is why the tests below write
    // std::uint64_t{0}.
    for (std::uint64_t k = 0; k < words.GetFormCount(p); ++k) {
      const auto& form = *words.GetForm(p, k);
      if (k != 0) line += ' ';
      line += Narrow(form.m_psText, static_cast<std::uint64_t>(form.m_i32Length)) + "/" +
              std::to_string(form.m_i32FormKind) + "/" + std::to_string(form.m_i32WordClass);
    }
    out.push_back(line);
  }
  return out;
}

// Result texts are numbered from 1 to 7, while their usable marks are indexed from 0 to 6: the
// mark of text 3 is TextUsable()[2].
template <typename Standardizer>
std::string Result(const Standardizer& words, int k) {
  const auto& text = words.ResultText(k);
  return Narrow(text.Items(), text.Count());
}

// Settings that give the first five segments the kind code 8, so their words take class 8 without
// being classified. Tests of the pattern's structure use them to stay independent of the lexicon.
PatternSettings Others() {
  PatternSettings s;
  // Five codes are enough, since a pattern with a sixth segment is refused with status 5.
  for (int i = 0; i < 5; ++i) s.kindCodes[i] = 8;
  return s;
}

using Lines = std::vector<std::string>;

TEST(StandardizeWordTest, AlternativesVariantsAndPadding) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  ASSERT_EQ(StandardizePattern(words, "A^B", Country::kUSA, Others()), 0);
  // Both readings share position 0. A "^" moves the form kind on by two, from 1 to 3, and a "|" by
  // one, from 1 to 2, which leaves room for a variant beside each alternative.
  EXPECT_EQ(Positions(words), (Lines{"A/1/8 B/3/8"}));
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{0})->m_ui8Flags, 0x0C);
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{1})->m_ui8Flags, 0x0C);

  ASSERT_EQ(StandardizePattern(words, "A|B", Country::kUSA, Others()), 0);
  EXPECT_EQ(Positions(words), (Lines{"A/1/8 B/2/8"}));

  ASSERT_EQ(StandardizePattern(words, "A B^C", Country::kUSA, Others()), 0);
  // Outside parentheses "^" starts a second reading of the whole text, not of the last word. C
  // therefore stands beside A at position 0, and the shorter second reading is filled up with a
  // "$" placeholder of kind 3 and class 0 beside B.
  EXPECT_EQ(Positions(words), (Lines{"A/1/8 C/3/8", "B/1/8 $/3/0"}));
  EXPECT_EQ(words.GetForm(std::uint64_t{1}, std::uint64_t{1})->m_ui8Flags, 0x14);
  // C's span counts the one placeholder that follows it in its slot.
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{1})->m_ui8Span, 1);
}

TEST(StandardizeWordTest, StatusesOfThePattern) {
  struct Row {
    const char* pattern;
    std::int32_t status;
  };
  // Status 7 answers a fourth "^" alternative, while "A^B|C^D" passes because "|" opens a variant
  // and not a further alternative. Status 5 answers a sixth segment, even the empty one behind the
  // last "_" of "A_B_C_D_E_". Parentheses without a partner give 17 when opened and 18 when
  // closed, and a pattern without a word gives 8.
  const Row rows[] = {
      {"A^B^C^D", 7}, {"A_B_C_D_E", 0}, {"A_B_C_D_E_", 5}, {"A_B_C_D_E_F", 5},
      {"(A", 17},     {"A)", 18},       {"(A(B)", 17},     {"(A-B)", 0},
      {"", 8},        {"   ", 8},       {"A^B|C^D", 0},
  };
  CountingAllocator allocator;
  // One object reads the whole table, so each call also has to start afresh after the failed one
  // before it.
  WordStandardizer words(&allocator);
  for (const Row& row : rows) {
    EXPECT_EQ(StandardizePattern(words, row.pattern, Country::kUSA), row.status) << row.pattern;
  }
}

TEST(StandardizeWordTest, FailedReadingsKeepOrDropTheirPositions) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  ASSERT_EQ(StandardizePattern(words, "A_B_C_D_E_F", Country::kUSA), 5);
  // With status 5 the five segments read before the surplus one stay in place, whereas status 17
  // below drops the positions and the working text. The position count is therefore no sign of
  // success; a caller has to look at the status.
  EXPECT_EQ(Positions(words).size(), 5u);
  ASSERT_EQ(StandardizePattern(words, "(A(B)", Country::kUSA), 17);
  EXPECT_EQ(words.PositionCount(), 0u);
  EXPECT_EQ(words.WorkingText().Count(), 0u);
}

TEST(StandardizeWordTest, HyphenSplitsAWordOnlyWhenWordsAreClassified) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  // The default settings leave the words to be classified, and the hyphen then separates A and B
  // into two positions. With the code 8 for the segment, the second call takes "A-B" as one word.
  ASSERT_EQ(StandardizePattern(words, "(A-B)", Country::kUSA), 0);
  EXPECT_EQ(Positions(words).size(), 2u);
  ASSERT_EQ(StandardizePattern(words, "A-B", Country::kUSA, Others()), 0);
  EXPECT_EQ(Positions(words), (Lines{"A-B/1/8"}));
}

TEST(StandardizeWordTest, BoundaryFlags) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  ASSERT_EQ(StandardizePattern(words, "?ABC", Country::kUSA, Others()), 0);
  EXPECT_EQ(Positions(words), (Lines{"ABC/1/8"}));
  // A leading "?" is not part of the word but takes the 0x04 away from the usual 0x0C, leaving
  // 0x08.
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{0})->m_ui8Flags, 0x08);
  ASSERT_EQ(StandardizePattern(words, "ABC.", Country::kUSA, Others()), 0);
  // The full stop is dropped from the text and remembered as 0x01: 0x0C + 0x01 = 0x0D.
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{0})->m_ui8Flags, 0x0D);
  ASSERT_EQ(StandardizePattern(words, "O'NEIL", Country::kUSA, Others()), 0);
  // The apostrophe splits the word into O and NEIL. O gains 0x20 on top of 0x0C, and NEIL lacks
  // 0x08 because it follows the apostrophe instead of starting a word of its own, so just 0x04 is
  // left.
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{0})->m_ui8Flags, 0x2C);
  EXPECT_EQ(words.GetForm(std::uint64_t{1}, std::uint64_t{0})->m_ui8Flags, 0x04);
}

TEST(StandardizeWordTest, ADigitMakesEveryResultTextUnusable) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  ASSERT_EQ(StandardizePattern(words, "MAIN STREET", Country::kUSA), 0);
  EXPECT_EQ(words.TextUsable()[0], 1);
  ASSERT_EQ(StandardizePattern(words, "MAIN 2ND STREET", Country::kUSA), 0);
  // The digit sits in one word, but the marks of the seven texts are cleared together, including
  // that of the spaced text, which was usable for the same street without "2ND".
  for (int k = 0; k < 7; ++k) EXPECT_EQ(words.TextUsable()[k], 0) << k;
}

TEST(StandardizeWordTest, StreetKindCodes) {
  struct Row {
    const char* text;
    std::int32_t k0, k4;
  };
  // Of the eight codes, the first and the fifth depend on the text; the others are the same for
  // each row. "MAIN" gets 1 in both places, while "_MAIN_", "ST" and the empty text get 9 and 0.
  const Row rows[] = {{"_MAIN_", 9, 0}, {"MAIN", 1, 1}, {"ST", 9, 0}, {"", 9, 0}};
  CountingAllocator allocator;
  for (const Row& row : rows) {
    // A fresh object for each row, so that codes written for one text cannot pass for those of the
    // next.
    WordStandardizer words(&allocator);
    std::uint32_t positions = 0;
    words.StandardizeWithStreetKinds(MatchTesting::Str(row.text), positions, Country::kUSA,
                                     GetCountryLanguages(Country::kUSA), true, true, 5, 0);
    const std::int32_t expected[8] = {row.k0, 3, 0, 3, row.k4, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(words.KindCodes()[i], expected[i]) << row.text << i;
  }
}

TEST(StandardizeWordTest, KindCodesAreRewrittenFromTheRunsOfClasses) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  ASSERT_EQ(StandardizePattern(words, "QXA QXB STREET", Country::kUSA), 0);
  // The codes describe runs of equal classes and not single words. QXA and QXB are both class 8
  // and form one run, STREET is class 1 and forms the next, so three words give the codes 8 and 1,
  // with zeros behind them.
  const std::int32_t expected[8] = {8, 1, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(words.KindCodes()[i], expected[i]) << i;
  // These are positions counted from 0: QXA is 0, QXB is 1 and STREET is 2. First and last other
  // word differ because the run of class 8 covers two positions.
  EXPECT_EQ(words.FirstStreetType(), 2);
  EXPECT_EQ(words.FirstOther(), 0);
  EXPECT_EQ(words.LastOther(), 1);

  PatternSettings keep;
  keep.keepKindCodes = true;
  ASSERT_EQ(StandardizePattern(words, "QXA QXB STREET", Country::kUSA, keep), 0);
  // With keepKindCodes the runs are not written back, so the zeros passed in survive the same
  // pattern.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(words.KindCodes()[i], 0) << i;
}

TEST(StandardizeWordTest, SkippedSegmentsAreTakenUnchanged) {
  CountingAllocator allocator;
  WordStandardizer16 words(&allocator);
  PatternSettings skip;
  // Code 9 passes the words through with class 9. The text is still separated at spaces, but
  // STREET is not made a street type and NW is not split, though it would be split into N and W in
  // the USA with code 0.
  for (int& code : skip.kindCodes) code = 9;
  ASSERT_EQ(StandardizePattern(words, "MAIN STREET NW", Country::kUSA, skip), 0);
  EXPECT_EQ(Positions(words), (Lines{"MAIN/1/9", "STREET/1/9", "NW/1/9"}));
}

TEST(StandardizeWordTest, CompassWordsSplitIntoTheirParts) {
  struct Row {
    const char* pattern;
    std::int32_t country;
    Lines positions;
  };
  // Both the short and the long spelling are split in the USA. France leaves "NORTHWEST" whole but
  // still gives it class 3, so the class alone does not tell whether a split took place. With two
  // alternatives, the first halves share one position and the second halves the next, each keeping
  // its form kind 1 or 3.
  const Row rows[] = {
      {"NW", Country::kUSA, {"N/1/3", "W/1/3"}},
      {"NORTHWEST", Country::kUSA, {"NORTH/1/3", "WEST/1/3"}},
      {"?NORTHWEST", Country::kUSA, {"NORTH/1/3", "WEST/1/3"}},
      {"NORTHWEST", Country::kFRA, {"NORTHWEST/1/3"}},
      {"NORTHWEST^NW", Country::kUSA, {"NORTH/1/3 N/3/3", "WEST/1/3 W/3/3"}},
      {"MAIN NE", Country::kUSA, {"MAIN/1/8", "N/1/3", "E/1/3"}},
  };
  CountingAllocator allocator;
  for (const Row& row : rows) {
    WordStandardizer words(&allocator);
    PatternSettings s;
    // Code 0 leaves the class to the lexicon, so the split here follows from the word being found
    // as a directional, not from its segment.
    s.kindCodes[0] = 0;
    EXPECT_EQ(StandardizePattern(words, row.pattern, row.country, s), 0) << row.pattern;
    EXPECT_EQ(Positions(words), row.positions) << row.pattern;
  }
  WordStandardizer unsplit(&allocator);
  PatternSettings off;
  // With splitting turned off the word is still classed as a directional, but it stays in one
  // position.
  off.splitCompounds = false;
  ASSERT_EQ(StandardizePattern(unsplit, "NE", Country::kUSA, off), 0);
  EXPECT_EQ(Positions(unsplit), (Lines{"NE/1/3"}));
}

// Directional segments (kind code 3) in both unit widths.
template <typename Standardizer>
void ExpectDirectionalSplits() {
  struct Row {
    const char* pattern;
    std::int32_t country;
    Lines positions;
  };
  // The parts may mix spellings, as in "STHW" (STH and W) and "NWEST" (N and WEST). Germany splits
  // "NW" but not the English "NORTHWEST", and a single "N" has nothing to split. Here a leading
  // "?" keeps "NORDOUEST" whole, unlike "?NORTHWEST" in the test above, where the segment has code
  // 0.
  const Row rows[] = {
      {"NORDOUEST", Country::kCAN, {"NORD/1/3", "OUEST/1/3"}},
      {"?NORDOUEST", Country::kCAN, {"NORDOUEST/1/3"}},
      {"STHW", Country::kAUS, {"STH/1/3", "W/1/3"}},
      {"NWEST", Country::kGBR, {"N/1/3", "WEST/1/3"}},
      {"NW", Country::kDEU, {"N/1/3", "W/1/3"}},
      {"NORTHWEST", Country::kDEU, {"NORTHWEST/1/3"}},
      {"N", Country::kUSA, {"N/1/3"}},
  };
  CountingAllocator allocator;
  for (const Row& row : rows) {
    Standardizer words(&allocator);
    PatternSettings s;
    // Code 3 marks the first segment as directional, in contrast to code 0 in the test before.
    s.kindCodes[0] = 3;
    s.noStreetTypes = true;
    EXPECT_EQ(StandardizePattern(words, row.pattern, row.country, s), 0) << row.pattern;
    EXPECT_EQ(Positions(words), row.positions) << row.pattern;
  }
}

TEST(StandardizeWordTest, DirectionalSegmentsSplitTheirCompassWords) {
  // The same table runs with units of 8, 16 and 32 bits, so a change to the splitting has to hold
  // for each width.
  ExpectDirectionalSplits<WordStandardizer>();
  ExpectDirectionalSplits<WordStandardizer16>();
  ExpectDirectionalSplits<WordStandardizer32>();
}

TEST(StandardizeWordTest, ASplitAfterAStreetTypeSegmentKeepsEveryFormReadable) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  PatternSettings s;
  // The "_" separates two segments, each with its own code: "MAIN ST" is taken as other words, so
  // ST keeps class 8, and "NW" is read as a directional.
  s.kindCodes[0] = 8;
  s.kindCodes[1] = 3;
  ASSERT_EQ(StandardizePattern(words, "MAIN ST_NW", Country::kUSA, s), 0);
  // The split of NW adds a unit to the working text after MAIN and ST have been read. Their forms
  // point into that text, so they are checked again after the split, here and through the
  // joined-up result text.
  EXPECT_EQ(Positions(words), (Lines{"MAIN/1/8", "ST/1/8", "N/1/3", "W/1/3"}));
  EXPECT_EQ(Result(words, 1), "MAIN ST N W");
}

TEST(StandardizeWordTest, ACompassSplitNeverMovesTheWorkingText) {
  // Many two-letter directionals: every split inserts a unit, and the forms
  // read before and after the inserts must still point into the text.
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  PatternSettings s;
  s.kindCodes[0] = 8;
  s.kindCodes[1] = 3;
  std::string pattern = "MAIN ST_";
  // More words than the splits allowed, so that the run crosses the limit. The space behind the
  // last NW adds no word.
  for (int i = 0; i < 24; ++i) pattern += "NW ";
  ASSERT_EQ(StandardizePattern(words, pattern.c_str(), Country::kUSA, s), 0);
  const auto lines = Positions(words);
  // Two words of the first segment, 20 split directionals of two positions each and the 4 left
  // whole: 2 + 40 + 4 = 46.
  ASSERT_EQ(lines.size(), 2u + 20u * 2u + 4u);
  EXPECT_EQ(lines[0], "MAIN/1/8");
  EXPECT_EQ(lines[2], "N/1/3");
  // The second half of the twentieth split, at 2 + 20 * 2 - 1 = 41; the next position already
  // holds a whole NW.
  EXPECT_EQ(lines[41], "W/1/3");
  EXPECT_EQ(lines[42], "NW/1/3");
  // Splitting stops after 20. If the number of inserts were not bounded, the text could outgrow
  // its block, and a new block would leave the forms already read pointing at the old one.
  EXPECT_EQ(words.m_ui32Splits, 20u);
}

TEST(StandardizeWordTest, OrdinalDigitsLoseTheirSuffix) {
  CountingAllocator allocator;
  WordStandardizer16 words(&allocator);
  ASSERT_EQ(StandardizePattern(words, "21TH A1TH TH", Country::kUSA), 0);
  // The suffix is taken off just when digits alone stand before it. "A1TH" begins with a letter
  // and stays whole, and "TH" without a digit is left as a word, here with the street type class
  // 1.
  EXPECT_EQ(Positions(words), (Lines{"21/1/8", "A1TH/1/8", "TH/1/1"}));
}

TEST(StandardizeWordTest, DollarWordsAndRepeatedForms) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  // The first reading is "MAIN $" and the second "MAIN", so position 0 holds the same text twice
  // and position 1 begins with a "$" that was written in the pattern.
  ASSERT_EQ(StandardizePattern(words, "MAIN $^MAIN", Country::kUSA, Others()), 0);
  ASSERT_EQ(words.PositionCount(), 2u);
  const auto& dollar = *words.GetForm(std::uint64_t{1}, std::uint64_t{0});
  // Masked, because just these two bits matter here. A placeholder added for padding has 0x14
  // instead, so 0x40 tells a written "$" from an added one.
  EXPECT_EQ(dollar.m_ui8Flags & 0x50, 0x50);
  EXPECT_EQ(dollar.m_i32WordClass, 0);
  EXPECT_EQ(words.m_i32PlaceholderWords, 1);
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{0})->m_ui8Span, 1);
  const auto& repeated = *words.GetForm(std::uint64_t{0}, std::uint64_t{1});
  // Holds the slot of the earlier form with the same text, here slot 0, and so needs the flag 2
  // checked below to be read together with it.
  EXPECT_EQ(repeated.m_ui8SameTextAs, 0);
  EXPECT_NE(repeated.m_ui8Flags & 2, 0);
}

TEST(StandardizeWordTest, AThirteenthFormIsRefused) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  EXPECT_EQ(StandardizePattern(words, "A|B^C|D^E|F", Country::kUSA, Others()), 0);
  // Twelve variants fill a position. The thirteenth gives status 6, and the reading then drops its
  // positions instead of keeping the first twelve.
  EXPECT_EQ(StandardizePattern(words, "A|B|C|D|E|F|G|H|I|J|K|L", Country::kUSA, Others()), 0);
  EXPECT_EQ(StandardizePattern(words, "A|B|C|D|E|F|G|H|I|J|K|L|M", Country::kUSA, Others()), 6);
  EXPECT_EQ(words.PositionCount(), 0u);
}

TEST(StandardizeWordTest, RomanNumeralLetters) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  ASSERT_EQ(StandardizePattern(words, "L", Country::kFRA), 0);
  // The same letter is read under two countries because the mark 0x80 depends on the country: L
  // goes without it in France and gets it in Spain.
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{0})->m_ui8Flags & 0x80, 0);
  ASSERT_EQ(StandardizePattern(words, "L", Country::kESP), 0);
  EXPECT_NE(words.GetForm(std::uint64_t{0}, std::uint64_t{0})->m_ui8Flags & 0x80, 0);
}

TEST(StandardizeWordTest, StreetWordReferences) {
  CountingAllocator allocator;
  PatternSettings street;
  street.kindCodes[0] = 1;
  WordStandardizer16 wide(&allocator);
  // With 16-bit units even a number that is in range is refused with 15; "@1" is accepted below
  // with 8-bit units.
  EXPECT_EQ(StandardizePattern(wide, "@12", Country::kCAN, street), 15);
  WordStandardizer words(&allocator);
  // Numbers start at 1, and 162 is already too high. The long row of digits exceeds 64 bits and
  // must not wrap round into a number in range, and "@X" has no number at all.
  for (const char* pattern : {"@0", "@162", "@99999999999999999999999999999999999999", "@X"}) {
    EXPECT_EQ(StandardizePattern(words, pattern, Country::kCAN, street), 15) << pattern;
  }
  EXPECT_EQ(StandardizePattern(words, "@1", Country::kCAN, street), 0);
  // The reference stands for a street word, whose text may take more than one position, so just a
  // lower bound is checked.
  EXPECT_GE(words.PositionCount(), 1u);
}

TEST(StandardizeWordTest, EightBitCopyRefusesCharactersAboveLatin1) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  std::uint32_t positions = 0;
  const std::int32_t codes[8] = {};
  const UniString text = MatchTesting::Str16(u"MAIN \u0141ODZ");
  // U+0141 lies above 0xFF and does not fit into an 8-bit unit, so the reading ends with status 12
  // instead of cutting the character down. The copies with 16 and 32 bits take the same text.
  EXPECT_EQ(words.StandardizeWord(text, positions, Country::kPOL, GetCountryLanguages(Country::kPOL),
                                  true, codes, false, 0, false, 0),
            12);
  WordStandardizer16 wide(&allocator);
  EXPECT_EQ(wide.StandardizeWord(text, positions, Country::kPOL, GetCountryLanguages(Country::kPOL),
                                 true, codes, false, 0, false, 0),
            0);
  EXPECT_EQ(positions, 2u);
  WordStandardizer32 wide32(&allocator);
  EXPECT_EQ(wide32.StandardizeWord(text, positions, Country::kPOL,
                                   GetCountryLanguages(Country::kPOL), true, codes, false, 0,
                                   false, 0),
            0);
}

TEST(StandardizeWordTest, ResultTextsOfAStreetWithAlternatives) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  // The parentheses limit the alternatives to the second word, so both readings share MAIN. Texts
  // 1 and 2 are the first reading with and without a space, and texts 4 and 3 are the same for the
  // second.
  ASSERT_EQ(StandardizePattern(words, "MAIN (STREET^ST)", Country::kUSA), 0);
  EXPECT_EQ(Result(words, 1), "MAIN STREET");
  EXPECT_EQ(Result(words, 2), "MAINSTREET");
  EXPECT_EQ(Result(words, 3), "MAINST");
  EXPECT_EQ(Result(words, 4), "MAIN ST");
  const std::uint8_t usable[7] = {1, 1, 1, 1, 0, 0, 0};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(words.TextUsable()[k], usable[k]) << k;

  ASSERT_EQ(StandardizePattern(words, "MAIN STREET^ST", Country::kUSA), 0);
  // Without parentheses ST is a second reading of the whole text, so MAIN is missing from it.
  EXPECT_EQ(Result(words, 4), "ST");
}

TEST(StandardizeWordTest, ShortJoinedTextOfAStreetTypeWithoutSecondAlternative) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  ASSERT_EQ(StandardizePattern(words, "MAIN AVENUE|AVNUE", Country::kUSA), 0);
  // "AV" is not a word of the pattern: the short text takes a short form of the street type in
  // place of the missing second alternative. It is filled but marked unusable, so the mark has to
  // be read along with the text. Without the variant "AVNUE" the text stays empty.
  EXPECT_EQ(Result(words, 3), "MAINAV");
  EXPECT_EQ(words.TextUsable()[2], 0);
  ASSERT_EQ(StandardizePattern(words, "MAIN AVENUE", Country::kUSA), 0);
  EXPECT_EQ(Result(words, 3), "");
}

TEST(StandardizeWordTest, MergedTexts) {
  struct Row {
    const char* pattern;
    const char* merged;
    std::uint8_t usable;
  };
  const Row rows[] = {
      {"BERG GASSE", "BER GASSE", 1}, {"XG GASSE", "GASSE", 0}, {"BE GASSE", "", 0}, {"B GASSE", "", 0}};
  CountingAllocator allocator;
  for (const Row& row : rows) {
    WordStandardizer words(&allocator);
    ASSERT_EQ(StandardizePattern(words, row.pattern, Country::kAUT), 0) << row.pattern;
    // The merged text needs GASSE to be read as a street type, so this is checked before the
    // results that rest on it.
    EXPECT_EQ(words.GetForm(std::uint64_t{1}, std::uint64_t{0})->m_i32WordClass, 1);
    EXPECT_EQ(Result(words, 6), row.merged) << row.pattern;
    EXPECT_EQ(words.TextUsable()[5], row.usable) << row.pattern;
  }
}

TEST(StandardizeWordTest, ShortWordsAndNonStandardForms) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  ASSERT_EQ(StandardizePattern(words, "A MAIN STREET", Country::kUSA), 0);
  // The one-letter word A is enough to make both the spaced and the joined text unusable.
  EXPECT_EQ(words.TextUsable()[0], 0);
  EXPECT_EQ(words.TextUsable()[1], 0);
  ASSERT_EQ(StandardizePattern(words, "?MAIN STREET", Country::kUSA), 0);
  // The "?" marks MAIN as a non-standard form. That rules out the spaced text but not the joined
  // one, and SpacedNonStandard keeps the reason.
  EXPECT_EQ(words.TextUsable()[0], 0);
  EXPECT_EQ(words.TextUsable()[1], 1);
  EXPECT_TRUE(words.SpacedNonStandard());
}

TEST(StandardizeWordTest, NumberPhrasesAndHyphenatedNumbers) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  PatternSettings s;
  s.mode = 5;
  ASSERT_EQ(StandardizePattern(words, "21 ST LOUIS", Country::kUSA, s), 0);
  // In mode 5 the ST goes to the number before it and not to LOUIS, and the joined word gets class
  // 7.
  EXPECT_EQ(Positions(words), (Lines{"21ST/1/7", "LOUIS/1/8"}));
  ASSERT_EQ(StandardizePattern(words, "TWENTY-ONE", Country::kUSA), 0);
  EXPECT_EQ(Result(words, 1), "TWENTY ONE");
  EXPECT_EQ(Result(words, 2), "TWENTYONE");
  // The hyphen gives two words in the texts, but together they count as one number.
  EXPECT_EQ(words.NumberWords(), 1u);
}

}  // namespace
}  // namespace QV
