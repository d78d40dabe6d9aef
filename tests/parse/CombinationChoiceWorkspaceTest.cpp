/*
 * Runs the combination choice on a whole parse workspace and checks what it writes back to the
 * candidates. FormattedAddress turns lines of text into tokens, line ranges and a workspace. The
 * first test then goes through layout, inference and choice in that order, while the others skip
 * the first two steps and fill candidate 0 through SetSlots. The chosen reading of each line ends
 * up in column 0 of its row, and row 0 takes the union of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "parse/CombinationChoice.h"
#include "parse/LineHintInference.h"
#include "parse/LineLayoutSteps.h"
#include "parse/ParseTestText.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;

// Formatted lines of one address, each its own input text, laid out,
// inferred and chosen as the parse does when no grammar recognised any line.
class FormattedAddress {
 public:
  FormattedAddress(std::int32_t country, const std::vector<std::u16string>& lines)
      : tokenizer(nullptr, country) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    std::uint64_t reference = 1;
    for (const auto& text : lines) {
      // The token count before and after adding a line gives its start and length.
      const std::uint64_t start = tokenizer.GetTokenCount();
      testtext::Add(tokenizer, text, reference++);
      spans.push_back({start, tokenizer.GetTokenCount() - start});
    }
    // Built once all lines are tokenized, so the range covers every token and the line ranges can
    // be cut from it.
    whole = TokenRange::ConstructWhole(tokenizer);
    ws = std::make_unique<ParseWorkspace>(ZBRL::GetDefaultAllocator(), whole);
    ws->CountryIndex = country;
    LineGroup& g = ws->FormattedLines;
    // An empty range takes index 0, so that line k stands at index k, like row k of the
    // candidate's records.
    g.Lines.Emplace(TokenRange::ConstructSub(whole, 0, 0));
    for (auto [start, count] : spans) g.Lines.Emplace(TokenRange::ConstructSub(whole, start, count));
  }
  ParseCandidate& First() { return ws->FormattedLines.Candidates[0]; }

  // Members are destroyed in reverse order, so the workspace goes before the range and the
  // tokenizer it was built on.
  Tokenizer tokenizer;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
};

TEST(CombinationChoiceWorkspaceTest, GermanLinesBecomeStreetPostalCodeAndLocality) {
  FormattedAddress a(kDEU, {u"Hauptstrasse 5", u"10115", u"Berlin"});
  const LineLayoutSettings standard{6, 0, 4};
  ASSERT_EQ(ApplyFormattedLineLayout(*a.ws, standard), 1);
  ASSERT_EQ(InferLineHints(*a.ws, a.ws->FormattedLines, 4, false, false), 1);
  // A hint in column 1 means that inference found at least one reading for the line; a line with
  // none would make the choice fail.
  for (int k = 1; k <= 3; ++k) EXPECT_NE(a.First().HintRecords[k][1], 0) << k;
  CombinationHolder held;
  ASSERT_TRUE(ChooseCombinations(*a.ws, a.ws->FormattedLines, 6, 0, held));
  EXPECT_EQ(a.ws->FormattedLines.CombinationCount, 1u);
  // Line 1 reads as the street, line 2 as the postal code, line 3 as the
  // locality; the house number and the country are missing (4 + 6).
  const ParseCandidate& c = a.First();
  EXPECT_EQ(c.HintRecords[1][0], D_ST);
  EXPECT_EQ(c.HintRecords[2][0], C_PC);
  EXPECT_EQ(c.HintRecords[3][0], C_LO1);
  EXPECT_EQ(static_cast<std::uint32_t>(c.HintRecords[0][0]), D_ST | C_PC | C_LO1);
  EXPECT_EQ(c.SecondRow[0], 0);
  EXPECT_EQ(held.order[0]->entries[0].score, 50);
}

// Candidate 0 carries the given alternatives {hints, score} per slot.
void SetSlots(ParseCandidate& c,
              const std::vector<std::vector<std::pair<ElementHintMask, std::int32_t>>>& slots) {
  // Slots count from 0 here and rows from 1. The word 10 * slot + reading identifies the source,
  // so slot 1, reading 2 carries 12. Column 0 gathers the union by OR and relies on starting at
  // zero.
  for (std::size_t k = 0; k < slots.size(); ++k) {
    int j = 1;
    for (auto [h, score] : slots[k]) {
      c.HintRecords[k + 1][0] |= static_cast<std::int32_t>(h);
      c.HintRecords[k + 1][j] = static_cast<std::int32_t>(h);
      c.EntryScores[k + 1][j] = score;
      c.EntryWords[k + 1][j] = 10 * static_cast<std::int32_t>(k + 1) + j;
      c.EntryFlags[k + 1][j] = j;
      ++j;
    }
  }
}

TEST(CombinationChoiceWorkspaceTest, WideWritesTheCombinationsWithinTenOfTheBest) {
  // Held in the order 89, 100, 95: candidates 0 and 1 receive 100 and 95.
  for (std::int32_t level : {0, 1, 2}) {
    // Each level needs a fresh address, because the choice overwrites column 0 and the candidate
    // count.
    FormattedAddress a(kDEU, {u"A", u"B", u"C"});
    a.ws->FormattedLines.CandidateCount = 1;
    // The averages are (67 + 200) / 3 = 89, then 100, then 95. The 89 is held because it was the
    // best when it was stored, but it is 11 below the final best, so level 1 does not write it.
    SetSlots(a.First(), {{{D_ST | D_NR, 67}, {D_ST | D_NR, 100}, {D_ST | D_NR, 85}},
                         {{C_PC | C_LO1, 100}},
                         {{C_CO, 100}}});
    CombinationHolder held;
    ASSERT_TRUE(ChooseCombinations(*a.ws, a.ws->FormattedLines, 6, level, held));
    ASSERT_EQ(held.count, 3);
    const std::uint64_t kept = level == 1 ? 2 : 1;
    EXPECT_EQ(a.ws->FormattedLines.CombinationCount, kept);
    EXPECT_EQ(a.ws->FormattedLines.CandidateCount, kept);
    EXPECT_EQ(a.First().EntryWords[1][0], 12);  // the 100 reading's rule id
    EXPECT_EQ(a.First().EntryFlags[1][0], 2);
    if (level == 1) {
      // The second candidate gets the reading with 85, the third alternative of slot 1, hence rule
      // id 13.
      const ParseCandidate& second = a.ws->FormattedLines.Candidates[1];
      EXPECT_EQ(second.EntryWords[1][0], 13);
      EXPECT_EQ(second.HintRecords[2][0], static_cast<std::int32_t>(C_PC | C_LO1));
      EXPECT_EQ(second.EntryScores[1][1], 0);  // scores are not written
    }
  }
}

TEST(CombinationChoiceWorkspaceTest, NoHintReadingsAreWrittenAsEmptySlots) {
  FormattedAddress a(kDEU, {u"A", u"B"});
  a.ws->FormattedLines.CandidateCount = 1;
  SetSlots(a.First(), {{{D_ST | D_NR, 90}}, {{X_NOHINT, 90}}});
  CombinationHolder held;
  ASSERT_TRUE(ChooseCombinations(*a.ws, a.ws->FormattedLines, 6, 0, held));
  // The slot's own record is cleared, while the union in row 0 still shows that a reading without
  // a hint was chosen.
  EXPECT_EQ(a.First().HintRecords[2][0], 0);
  EXPECT_EQ(a.First().SecondRow[0], 1);
  EXPECT_NE(a.First().HintRecords[0][0] & static_cast<std::int32_t>(X_NOHINT), 0);
}

TEST(CombinationChoiceWorkspaceTest, ASlotWithoutReadingsHoldsNothing) {
  FormattedAddress a(kDEU, {u"A", u"B"});
  a.ws->FormattedLines.CandidateCount = 1;
  // A value the choice would not produce itself, so finding 3 afterwards proves that a failed call
  // leaves the count alone.
  a.ws->FormattedLines.CombinationCount = 3;
  // Only the first of the two lines gets a reading; row 2 stays empty.
  SetSlots(a.First(), {{{D_ST | D_NR, 90}}});
  CombinationHolder held;
  EXPECT_FALSE(ChooseCombinations(*a.ws, a.ws->FormattedLines, 6, 0, held));
  EXPECT_EQ(a.ws->FormattedLines.CombinationCount, 3u);
  EXPECT_EQ(a.First().HintRecords[1][0], static_cast<std::int32_t>(D_ST | D_NR));
}

}  // namespace
}  // namespace QV
