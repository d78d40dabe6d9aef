#include "parse/LineLayoutSteps.h"

#include <gtest/gtest.h>

#include "parse/ParseTestText.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;

class LineLayoutStepsTest : public ::testing::Test {
 protected:
  LineLayoutStepsTest() : tokenizer(nullptr, kDEU) {
    testtext::Add(tokenizer, u"A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
    whole = TokenRange::ConstructWhole(tokenizer);
    ws = std::make_unique<ParseWorkspace>(ZBRL::GetDefaultAllocator(), whole);
  }
  // A leading entry and `n` one-token lines.
  void AddLines(LineGroup& group, int n) {
    group.Lines.Emplace(TokenRange::ConstructSub(whole, 0, 0));
    for (int i = 0; i < n; ++i) group.Lines.Emplace(TokenRange::ConstructSub(whole, i, 1));
  }
  Tokenizer tokenizer;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
  LineLayoutSettings standard{6, 0, 4};
};

TEST_F(LineLayoutStepsTest, RecipientLines) {
  ws->CountryIndex = kUSA;
  AddLines(ws->RecipientLines, 4);
  EXPECT_EQ(ApplyRecipientLineLayout(*ws, standard), 1);
  const ParseCandidate& c = ws->RecipientLines.Candidates[0];
  EXPECT_EQ(ws->RecipientLines.CandidateCount, 1u);
  const std::uint32_t expected[] = {0, 0x4A0000, 0x4E0000, 0x60000, 0x4A0000, 0};
  for (int k = 0; k <= 5; ++k) {
    EXPECT_EQ(c.ExpectedHints[k], expected[k]) << k;
    EXPECT_EQ(c.Zones[k], k >= 1 && k <= 4 ? 1 : 0) << k;
  }
}

TEST_F(LineLayoutStepsTest, WithoutLinesOnlySlotZeroIsCleared) {
  // No list at all, and a list with only its leading entry: candidate 0 is
  // reset first when the set holds none, and only slot 0 is written.
  ws->RecipientLines.Candidates[0].ExpectedHints[3] = 99;
  EXPECT_EQ(ApplyRecipientLineLayout(*ws, standard), 1);
  EXPECT_EQ(ws->RecipientLines.CandidateCount, 1u);
  EXPECT_EQ(ws->RecipientLines.Candidates[0].ExpectedHints[3], 0u);
  ws->DeliveryLines.CandidateCount = 1;
  ws->DeliveryLines.Candidates[0].ExpectedHints[3] = 99;
  ws->DeliveryLines.Candidates[0].HintRecords[0][0] = 5;
  AddLines(ws->DeliveryLines, 0);
  EXPECT_EQ(ApplyDeliveryLineLayout(*ws, standard), 1);
  EXPECT_EQ(ws->DeliveryLines.Candidates[0].ExpectedHints[3], 99u);
  EXPECT_EQ(ws->DeliveryLines.Candidates[0].HintRecords[0][0], 0);
}

TEST_F(LineLayoutStepsTest, TooManyLinesWriteNothing) {
  AddLines(ws->RecipientLines, 7);
  AddLines(ws->DeliveryLines, 7);
  EXPECT_EQ(ApplyRecipientLineLayout(*ws, standard), 1);
  EXPECT_EQ(ApplyDeliveryLineLayout(*ws, standard), 1);
  EXPECT_EQ(ws->RecipientLines.CandidateCount, 0u);
  EXPECT_EQ(ws->DeliveryLines.CandidateCount, 0u);
  EXPECT_EQ(PruneRecipientLineZones(*ws, standard), 1);
  EXPECT_EQ(ws->RecipientLines.CandidateCount, 0u);
  for (int i = 0; i < 7; ++i) ws->Input.LocalityLineList.AppendNew();
  ws->Input.Candidate.Zones[1] = 5;
  EXPECT_EQ(ApplyLocalityLineLayout(*ws, standard), 1);
  EXPECT_EQ(ws->Input.Candidate.Zones[1], 5);
}

TEST_F(LineLayoutStepsTest, LocalityLinesUseTheInputCandidate) {
  ws->CountryIndex = kDEU;
  ws->Input.LocalityLineList.AppendNew();
  ws->Input.LocalityLineList.AppendNew();
  EXPECT_EQ(ApplyLocalityLineLayout(*ws, standard), 1);
  EXPECT_EQ(ws->Input.Candidate.ExpectedHints[1], 0x200FC3u);
  EXPECT_EQ(ws->Input.Candidate.ExpectedHints[2], 0x200FC3u);
  EXPECT_EQ(ws->Input.Candidate.Zones[2], 4);
  EXPECT_EQ(ws->Input.Candidate.Zones[3], 0);
}

TEST_F(LineLayoutStepsTest, TableChoiceAndChina) {
  ws->CountryIndex = kCHN;
  AddLines(ws->DeliveryLines, 4);
  EXPECT_EQ(ApplyDeliveryLineLayout(*ws, {6, 3, 4}), 0);
  EXPECT_EQ(ws->DeliveryLines.CandidateCount, 0u);
  EXPECT_EQ(ApplyDeliveryLineLayout(*ws, {0, 3, 4}), 1);  // certified: any level
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(ws->DeliveryLines.Candidates[0].ExpectedHints[k], 0x1CFFFFFu);
    EXPECT_EQ(ws->DeliveryLines.Candidates[0].Zones[k], 7);
  }
  AddLines(ws->FormattedLines, 5);
  EXPECT_EQ(ApplyFormattedLineLayout(*ws, standard), 1);
  EXPECT_EQ(ws->FormattedLines.Candidates[0].ExpectedHints[5], 0x1CFFFFFu);
}

TEST_F(LineLayoutStepsTest, FormattedLinesBeyondTenKeepWhatTheyHold) {
  ws->CountryIndex = kUSA;
  AddLines(ws->FormattedLines, 15);
  ASSERT_EQ(ApplyFormattedLineLayout(*ws, standard), 1);
  ParseCandidate& c = ws->FormattedLines.Candidates[0];
  EXPECT_EQ(c.ExpectedHints[1], 0x4E7000u);
  EXPECT_EQ(c.Zones[1], 3);
  EXPECT_EQ(c.ExpectedHints[10], 0x200F83u);
  EXPECT_EQ(c.ExpectedHints[11], 0u);
  // Pruning covers lines 10 down to 1 only.
  c.Zones[11] = 7;
  c.Zones[10] = 7;
  EXPECT_EQ(PruneFormattedLineZones(*ws, standard), 1);
  EXPECT_EQ(c.Zones[11], 7);
  EXPECT_EQ(c.Zones[10], 4);
}

TEST_F(LineLayoutStepsTest, PruningNarrowsDeliveryLinesByTheFoundHints) {
  ws->CountryIndex = kUSA;
  AddLines(ws->DeliveryLines, 2);
  ASSERT_EQ(ApplyDeliveryLineLayout(*ws, standard), 1);
  ParseCandidate& c = ws->DeliveryLines.Candidates[0];
  c.ExpectedHints[2] |= C_LO6;
  ws->Input.FoundHints = C_LO6 | C_PC;
  LineLayoutSettings addressOnly{6, 0, 1};
  EXPECT_EQ(PruneDeliveryLineZones(*ws, addressOnly), 1);
  EXPECT_EQ(c.ExpectedHints[2], 0x1F080u);  // C_LO6 gone, C_LO1 keeps zone 4
  EXPECT_EQ(c.Zones[2], 6);
  EXPECT_EQ(c.Zones[1], 3);
}

// A last line followed only by the country line: where the layout gives the
// line before the country line no place in the locality zone, lines 1 to
// L-1 are laid out as an address of L-1 lines; elsewhere nothing changes.
TEST_F(LineLayoutStepsTest, LinesBeforeACountryLine) {
  struct Case {
    std::int32_t country;
    int lines;
    LineLayoutSettings settings;
    std::int32_t laidOut;
    std::uint32_t line1;  // expected hints of line 1 afterwards
    std::int32_t zones1;
  } cases[] = {
      // FRA two lines: line 1 was 3 with 0x4FF000, now the one-line entry.
      {kFRA, 2, standard, 1, 0x6FF8C3, 7},
      // IRL two lines: its one-line entry has three locality levels.
      {kIRL, 2, standard, 1, 0x6FFFE3, 7},
      {kDEU, 2, standard, 0, 0x6FF880, 7},     // line 1 may hold the last line
      {kFRA, 3, standard, 0, 0x4FF000, 3},     // line 2 may hold it
      {kFRA, 2, {0, 0, 4}, 0, 0x4E0000, 1},    // certified: no country entry
      {kFRA, 1, standard, 0, 0x6FF8C3, 7},     // one line: nothing before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " " << c.lines);
    ws = std::make_unique<ParseWorkspace>(ZBRL::GetDefaultAllocator(), whole);
    ws->CountryIndex = c.country;
    AddLines(ws->FormattedLines, c.lines);
    ASSERT_EQ(ApplyFormattedLineLayout(*ws, c.settings), 1);
    const ParseCandidate& fc = ws->FormattedLines.Candidates[0];
    const std::uint32_t last = fc.ExpectedHints[c.lines];
    const std::int32_t lastZones = fc.Zones[c.lines];
    EXPECT_EQ(LayOutLinesBeforeCountryLine(*ws, c.settings), c.laidOut);
    EXPECT_EQ(fc.ExpectedHints[1], c.line1);
    EXPECT_EQ(fc.Zones[1], c.zones1);
    EXPECT_EQ(fc.ExpectedHints[c.lines], c.lines > 1 ? last : c.line1);
    EXPECT_EQ(fc.Zones[c.lines], c.lines > 1 ? lastZones : c.zones1);
  }
  // CHN lines take any hint already.
  ws = std::make_unique<ParseWorkspace>(ZBRL::GetDefaultAllocator(), whole);
  ws->CountryIndex = kCHN;
  AddLines(ws->FormattedLines, 2);
  ASSERT_EQ(ApplyFormattedLineLayout(*ws, standard), 1);
  EXPECT_EQ(LayOutLinesBeforeCountryLine(*ws, standard), 0);
  EXPECT_EQ(ws->FormattedLines.Candidates[0].ExpectedHints[1], 0x1CFFFFFu);
}

// A last line written across a province line and a postal-code line: where
// the layout gives the line above them no locality, lines 1 to L-1 are laid
// out as an address of L-1 lines (the province line takes the last line's
// entry) and the postal-code line keeps its own; elsewhere nothing changes.
TEST_F(LineLayoutStepsTest, LinesAboveAPostalCodeLine) {
  struct Case {
    std::int32_t country;
    int lines;
    std::int32_t laidOut;
    std::uint32_t line1;  // expected hints of line 1 afterwards
    std::int32_t zones1;
  } cases[] = {
      // "SYDNEY" / "NSW" / "2000": line 1 was 3 with 0x4FF000 (no locality).
      {kAUS, 3, 1, 0x6FF880, 7},
      {kAUS, 4, 0, 0x4FF000, 3},  // a street line above: line 2 holds the locality
      {kAUS, 2, 0, 0x6FF880, 7},  // two lines: nothing above them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.country << " " << c.lines);
    ws = std::make_unique<ParseWorkspace>(ZBRL::GetDefaultAllocator(), whole);
    ws->CountryIndex = c.country;
    AddLines(ws->FormattedLines, c.lines);
    ASSERT_EQ(ApplyFormattedLineLayout(*ws, standard), 1);
    const ParseCandidate& fc = ws->FormattedLines.Candidates[0];
    const std::uint32_t last = fc.ExpectedHints[c.lines];
    const std::int32_t lastZones = fc.Zones[c.lines];
    EXPECT_EQ(LayOutLinesAbovePostalCodeLine(*ws, standard), c.laidOut);
    EXPECT_EQ(fc.ExpectedHints[1], c.line1);
    EXPECT_EQ(fc.Zones[1], c.zones1);
    EXPECT_EQ(fc.ExpectedHints[c.lines], last);
    EXPECT_EQ(fc.Zones[c.lines], lastZones);
    // The province line takes the entry of the shorter address's last line.
    if (c.laidOut == 1) {
      EXPECT_EQ(fc.ExpectedHints[c.lines - 1], last);
    }
  }
}

}  // namespace
}  // namespace QV
