// Reference records: reading both stored forms, the limits of the
// evaluation, the slot scores of sub-entry sections and their
// classification, and the number test of the input-term step.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/candidates/CandidateTextParsing.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// The reference area of the records below.
constexpr std::uint32_t kArea = 1;

// The processor with its term rows and coverage within reach.
class ProbeProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_termCoverage;
  using CountryProcessor::m_ui32TargetPrimaryId;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_streetWords;
  using CountryProcessor::m_highQualityIds;
  using CountryProcessor::m_bCompareWithBest;
  using CountryProcessor::m_bStreetNote;
  using CountryProcessor::m_i32StreetScoreCeiling;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::SelectedCandidates;
  using CountryProcessor::FallbackTakesEntry;
  using CountryProcessor::m_bReferenceFromInput;
  using CountryProcessor::m_referenceCandidateSet;
  using CountryProcessor::m_candidateSets;
  using CountryProcessor::FillReferenceCandidateSet;
  using CountryProcessor::IsOutsideCandidateSet;
  using CountryProcessor::m_ui32PresetSecondaryId;
  using CountryProcessor::m_i32FallbackScoreLimit;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_referenceParts;

  // A second combination of the same street term for candidate 1.
  void AddSecondCandidate() {
    TermCoverageRecord& c = m_termCoverage.AppendNew();
    c.m_ai64Rows[0] = kTermStreet;
    c.m_ai64Columns[0] = 0;
    SetBit(c.m_bsCandidates, 1);
  }
  ElementMatch& Street() { return m_matchState.m_rows[0].m_aMatches[kTermStreet]; }
  void SetLocality(std::int32_t kind, std::int32_t quality, std::int32_t score) {
    ElementMatch& locality = m_matchState.m_rows[0].m_aMatches[kTermLocality];
    locality.m_i32Kind = kind;
    locality.m_i32Quality = quality;
    locality.m_i32Score = score;
  }
  // Makes `record` (with `lookupText`) current and reads it.
  void Fetch(std::uint32_t record, const UniString& lookupText) {
    SetCurrentReference(record, 1, lookupText);
    ProcessorSnapshot snapshot(m_pAllocator);
    FetchReferenceRecord(snapshot);
  }

  // One combination with the street term of `number` in slot 0 (and in
  // slot 5 when asked) for candidate 0, in the area kArea that the
  // locality match holds.
  void AddStreetTerm(const char* number, bool subBuilding = false) {
    m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Index = kArea;
    InputTerm& term = m_inputTermRows[kTermStreet].AppendNew();
    term.m_usNumberText = Text(number);
    // As the number parsing of the coverage marks it: a number with a digit.
    term.m_recNumber.m_i32NumberKind = std::string(number).find_first_of("0123456789") != std::string::npos;
    TermCoverageRecord& c = m_termCoverage.AppendNew();
    c.m_ai64Rows[0] = kTermStreet;
    c.m_ai64Columns[0] = 0;
    if (subBuilding) {
      c.m_ai64Rows[5] = kTermStreet;
      c.m_ai64Columns[5] = 0;
    }
    SetBit(c.m_bsCandidates, 0);
  }
};

class ReferenceRecordTest : public CountryProcessorFixture {
 protected:
  // A DEU file with one record of `count` sub-entries (the primary ids 1
  // to count, all in the area kArea) and `text`; returns the record's
  // number.
  std::uint32_t UseRecord(const std::string& text, std::uint32_t count = 1,
                          std::uint16_t format = 2816) {
    Testing::ReferenceDataWriter writer;
    writer.file.format = format;
    std::vector<std::uint32_t> ids(count);
    for (std::uint32_t i = 0; i < count; ++i) ids[i] = i + 1;
    const std::vector<std::uint32_t> areas(count, kArea);
    const std::uint32_t record = writer.AddReferenceRecord(ids, areas, text);
    UseDatabase(writer, "DEU5BI.MD");
    return record;
  }
  const ElementResult& Slot(const ProbeProcessor& p, int k) {
    return p.CurrentMatchState().m_aResults[k];
  }
  static constexpr std::int64_t kStreetOnly[8] = {0, -1, -1, -1, -1, -1, -1, -1};
};

TEST_F(ReferenceRecordTest, SlotScoresOfOneSection) {
  struct Case {
    std::string text;
    const char* number;
    std::int64_t secondSlot;
    std::int32_t mode;
    std::int32_t score, kind, quality;
  };
  const Case cases[] = {
      // "S/N" fits an input without a number perfectly, but no input term
      // carries the number of the result, so the conflict step leaves it
      // unmatched.
      {"S/N|", "", -1, kProcessBatch, 200000, 0, 8},
      {"1-21|", "", -1, kProcessBatch, 200000, 0, 7},  // the flag is cleared: 7, not 8
      {";\xA4" "4|", "12", 4, kProcessBatch, 600000, 2, 4},
      {"1-21|", "15", -1, kProcessBatch, 1000000, 6, 13},
      {"2-20|", "15", -1, kProcessBatch, 500000, 3, 3},
      {"2-20|", "15", -1, kProcessFastCompletion, 500000, 3, 7},
      {"2-20;1-9;11-21|", "15", -1, kProcessBatch, 1000000, 6, 13},
      {"12|", "12A", -1, kProcessBatch, 900000, 5, 9},
  };
  for (const Case& c : cases) {
    const std::uint32_t record = UseRecord(c.text);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, c.mode));
    p.SetNumberSlotMap({0, c.secondSlot, -1, -1, -1, -1, -1, -1});
    p.AddStreetTerm(c.number);
    p.SetCurrentReference(record, 1, UniString());
    ProcessorSnapshot snapshot(&allocator);
    p.FetchReferenceRecord(snapshot);
    EXPECT_EQ(Slot(p, 0).m_i32Score, c.score) << c.text << " / " << c.number;
    EXPECT_EQ(Slot(p, 0).m_i32Kind, c.kind) << c.text << " / " << c.number;
    EXPECT_EQ(Slot(p, 0).m_i32Quality, c.quality) << c.text << " / " << c.number;
    EXPECT_EQ(p.GetStatus(), 0);
    parseCandidates.Clear();
  }
}

TEST_F(ReferenceRecordTest, ANearMatchKeepsTheMatchedAlternative) {
  Testing::ReferenceDataWriter writer;
  writer.settings.elementOptionByte = 1;  // the escaped dialect
  const std::uint32_t record = writer.AddReferenceRecord({1}, {1}, "7;12A|");
  UseDatabase(writer, "DEU5BI.MD");
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  ASSERT_EQ(p.RangeDialect(), 4);
  p.SetNumberSlotMap(kStreetOnly);
  p.AddStreetTerm("A12");
  p.SetCurrentReference(record, 1, UniString());
  ProcessorSnapshot snapshot(&allocator);
  p.FetchReferenceRecord(snapshot);
  EXPECT_EQ(Slot(p, 0).m_i32Score, 990000);
  EXPECT_EQ(Slot(p, 0).m_i32Kind, 5);
  EXPECT_EQ(Slot(p, 0).m_i32Quality, 12);
  EXPECT_EQ(Slot(p, 0).m_bRuleFlag, 0);
  EXPECT_EQ(ProcessorTesting::Narrow(Slot(p, 0).m_usText1), "12A");
  EXPECT_EQ(Slot(p, 0).m_i64Value, 2);  // the alternative's offset and length
  EXPECT_EQ(Slot(p, 0).m_i64Count, 3);
}

TEST_F(ReferenceRecordTest, BothStoredForms) {
  for (std::uint16_t format : {std::uint16_t{2815}, std::uint16_t{2816}}) {
    const std::uint32_t record = UseRecord("1-21|", 1, format);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("15");
    p.SetCurrentReference(record, 1, UniString());
    ProcessorSnapshot snapshot(&allocator);
    p.FetchReferenceRecord(snapshot);
    EXPECT_EQ(Slot(p, 0).m_i32Score, 1000000) << format;
    EXPECT_EQ(p.RecordedMatches(), 1u) << format;
    parseCandidates.Clear();
  }
}

TEST_F(ReferenceRecordTest, NineSectionsGive206) {
  const std::uint32_t record = UseRecord("1\xA4" "2\xA4" "3\xA4" "4\xA4" "5\xA4" "6\xA4" "7\xA4" "8\xA4" "9|");
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetNumberSlotMap({0, 1, 2, 3, 4, 5, 6, 7});
  p.AddStreetTerm("1");
  p.SetCurrentReference(record, 1, UniString());
  ProcessorSnapshot snapshot(&allocator);
  p.FetchReferenceRecord(snapshot);
  EXPECT_EQ(p.GetStatus(), 206);
}

// The part bits of a sub-entry: sections up to the eighth name their slots;
// a ninth section is inconsistent data.
TEST_F(ReferenceRecordTest, PartBitsOfNineSectionsGive206) {
  struct Case {
    std::string text;
    std::int32_t status;
  };
  const Case cases[] = {
      {"1\xA4" "2\xA4" "3\xA4" "4\xA4" "5\xA4" "6\xA4" "7\xA4" "8|", 0},
      {"1\xA4" "2\xA4" "3\xA4" "4\xA4" "5\xA4" "6\xA4" "7\xA4" "8\xA4" "9|", 206},
  };
  for (const Case& c : cases) {
    const std::uint32_t record = UseRecord(c.text);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap({0, 1, 2, 3, 4, 5, 6, 7});
    UniString text;
    ZBRL::BitSet bits(&allocator, 32, 32, 1);
    p.ReadReferencePartBits(1, record, text, bits);
    EXPECT_EQ(p.GetStatus(), c.status) << c.text;
    EXPECT_EQ(bits.Words()[0] & 0xFFu, 0xFFu) << c.text;
    parseCandidates.Clear();
  }
}

TEST_F(ReferenceRecordTest, MoreThan5000SubEntriesAreNotEvaluated) {
  for (std::uint32_t count : {5000u, 5001u}) {
    std::string text;
    for (std::uint32_t i = 0; i < count; ++i) text += "1-9|";
    const std::uint32_t record = UseRecord(text, count);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("3");
    p.SetCurrentReference(record, 1, UniString());
    ProcessorSnapshot snapshot(&allocator);
    p.FetchReferenceRecord(snapshot);
    const char digit = p.StatusCodes().GetText1()[0];
    if (count == 5000) {
      EXPECT_EQ(p.RecordedMatches(), 5000u);
      EXPECT_EQ(digit, '0');
    } else {
      EXPECT_EQ(p.RecordedMatches(), 0u);
      EXPECT_EQ(digit, '2');  // the postal-code match has kind 0
    }
    parseCandidates.Clear();
  }
}

TEST_F(ReferenceRecordTest, NothingIsReadForNoRecord) {
  const std::uint32_t record = UseRecord("1-21|");
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetNumberSlotMap(kStreetOnly);
  p.AddStreetTerm("15");
  ProcessorSnapshot snapshot(&allocator);
  for (std::uint32_t none : {0u, 0xFFFFFFFFu}) {
    p.SetCurrentReference(none, 1, UniString());
    p.FetchReferenceRecord(snapshot);
    EXPECT_EQ(p.RecordedMatches(), 0u);
  }
  (void)record;
}

TEST_F(ReferenceRecordTest, SeparatorsOnlyGoToTheEntriesWithoutText) {
  const std::uint32_t record = UseRecord("||", 3);
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetNumberSlotMap(kStreetOnly);
  p.AddStreetTerm("1234567");
  p.SetCurrentReference(record, 1, Text("HAUPTSTRASSE"));
  ProcessorSnapshot snapshot(&allocator);
  p.FetchReferenceRecord(snapshot);
  EXPECT_EQ(p.RecordedMatches(), 0u);  // the base accepts the record as it is
  p.m_matchState.m_i32OutcomeFlags |= 0x1;
  p.FetchReferenceRecord(snapshot);
  EXPECT_EQ(p.RecordedMatches(), 3u);  // one per sub-entry, without text
  EXPECT_EQ(Slot(p, 0).m_i32Score, 500000);  // seven digits: 250,000 classified as 500,000
  EXPECT_EQ(Slot(p, 0).m_i32Kind, 3);
  EXPECT_EQ(Slot(p, 0).m_i32Quality, 3);
}

TEST_F(ReferenceRecordTest, DamagedRecordsRaiseTheViewsAssertion) {
  Testing::ReferenceDataWriter writer;
  const std::uint32_t record = writer.AddReferenceRecordRaw(2, 4000, 0, 0, 0);
  UseDatabase(writer, "DEU5BI.MD");
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetCurrentReference(record, 1, UniString());
  ProcessorSnapshot snapshot(&allocator);
  EXPECT_THROW(p.FetchReferenceRecord(snapshot), ZBRL::Exception::AssertException);
  p.SetCurrentReference(record + 5, 1, UniString());
  EXPECT_THROW(p.FetchReferenceRecord(snapshot), ZBRL::Exception::AssertException);
}

TEST_F(ReferenceRecordTest, SpanishGroupsWinOnTheMiddleScore) {
  const std::uint32_t record =
      UseRecord("1-9\xA4" "1\xAC" "2\xAC" "3;1\xAC" "4\xAC" "3|");
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kESP, kProcessBatch));
  p.SetNumberSlotMap({0, 5, -1, -1, -1, -1, -1, -1});
  p.AddStreetTerm("5");
  // The sub-building terms that carry the numbers of results 5 to 7.
  const char* parts[3] = {"1", "4", "3"};
  for (std::int64_t level = 1; level <= 3; ++level) {
    InputTerm& term = p.m_inputTermRows[kTermSubBuilding].AppendNew();
    term.m_i64Level = level;
    term.m_usNumberText = Text(parts[level - 1]);
    term.m_recNumber.m_i32NumberKind = 1;
    SetBit(term.m_bsCandidates, 0);
    p.m_termCoverage[0].m_ai64Rows[4 + level] = kTermSubBuilding;
    p.m_termCoverage[0].m_ai64Columns[4 + level] = level - 1;
  }
  CandidateTextRecord& numbers = p.m_streetWords.AppendNew();
  numbers.AddText(Text("5"), 0);
  numbers.AddText(Text("1"), 5);
  numbers.AddText(Text("4"), 6);
  numbers.AddText(Text("3"), 7);
  ParseCandidateTextEntries(numbers, 0);
  p.SetCurrentReference(record, 1, UniString());
  ProcessorSnapshot snapshot(&allocator);
  p.FetchReferenceRecord(snapshot);
  EXPECT_EQ(p.RecordedMatches(), 1u);
  for (int k : {0, 5, 6, 7}) {
    EXPECT_EQ(Slot(p, k).m_i32Score, 1000000) << k;
    EXPECT_EQ(Slot(p, k).m_i32Quality, 13) << k;
  }
}

// One Spanish sub-building number tried in slots 5, 6 and 7: each group of
// the section is an assignment of its own, so two groups that both hold the
// number are both recorded, on the first try and on the unchanged record.
TEST_F(ReferenceRecordTest, SpanishAssignmentsRecordEveryStrongGroup) {
  struct Case {
    std::string section;
    std::uint64_t recorded;
  };
  const Case cases[] = {
      // Two groups of the number: both recorded on the first try and on the
      // unchanged record, and once more after slot 5.
      {"4\xAC" "1;4\xAC" "2", 5},
      // One group of the number: the first try records the other group too
      // (the street number keeps the classification strong), the unchanged
      // record only the group of the number.
      {"4\xAC" "1;7\xAC" "2", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    const std::uint32_t record = UseRecord("1-9\xA4" + c.section + "|");
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kESP, kProcessBatch));
    p.SetNumberSlotMap({0, 5, -1, -1, -1, -1, -1, -1});
    p.AddStreetTerm("5");
    InputTerm& term = p.m_inputTermRows[kTermSubBuilding].AppendNew();
    term.m_i64Level = 1;
    term.m_usNumberText = Text("4");
    term.m_recNumber.m_i32NumberKind = 1;
    SetBit(term.m_bsCandidates, 0);
    p.m_termCoverage[0].m_ai64Rows[5] = kTermSubBuilding;
    p.m_termCoverage[0].m_ai64Columns[5] = 0;
    CandidateTextRecord& numbers = p.m_streetWords.AppendNew();
    numbers.AddText(Text("5"), 0);
    numbers.AddText(Text("4"), 5);
    ParseCandidateTextEntries(numbers, 0);
    p.SetCurrentReference(record, 1, UniString());
    ProcessorSnapshot snapshot(&allocator);
    p.FetchReferenceRecord(snapshot);
    EXPECT_EQ(p.RecordedMatches(), c.recorded);
    parseCandidates.Clear();
  }
}

TEST_F(ReferenceRecordTest, CombinationsWithoutASlotZeroTermAreExcluded) {
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  TermCoverageRecord& second = p.m_termCoverage.AppendNew();
  second.m_ai64Rows[1] = kTermStreet;  // a term for slot 1 only
  second.m_ai64Columns[1] = 0;
  p.AddStreetTerm("3");  // a term for slot 0
  ASSERT_EQ(p.m_matchState.m_rows.Count(), 1u);
  EXPECT_TRUE(p.IsCombinationExcluded(0));
  EXPECT_FALSE(p.IsCombinationExcluded(1));
  EXPECT_FALSE(p.IsCombinationExcluded(7));  // no such combination
}

TEST_F(ReferenceRecordTest, NumberFitsReference) {
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetNumberSlotMap({4, 0, -1, -1, -1, -1, -1, -1});
  EXPECT_TRUE(p.NumberFitsReference(Text("7"), Text("\xA4" "1-9|"), 0));
  EXPECT_FALSE(p.NumberFitsReference(Text("7"), Text("\xA4" "2-8|"), 0));
  EXPECT_TRUE(p.NumberFitsReference(Text("7"), Text("\xA4" "2-8;7|"), 0));
  EXPECT_FALSE(p.NumberFitsReference(Text("7"), Text("1-9|"), 0));  // no section for slot 0
  EXPECT_FALSE(p.NumberFitsReference(Text("7"), Text("1-9\xA4|"), 0));  // an empty section
  EXPECT_FALSE(p.NumberFitsReference(Text("7"), Text("1-9"), 7));
  // Texts longer than the 4,096-byte copies are cut at 4,095 bytes.
  const std::string digits(5000, '7');
  EXPECT_FALSE(p.NumberFitsReference(Text(digits.c_str()), Text("\xA4" "1-9|"), 0));
  const std::string longSection = "\xA4" + std::string(4200, '1') + ";7|";
  EXPECT_FALSE(p.NumberFitsReference(Text("7"), Text(longSection.c_str()), 0));
}

TEST_F(ReferenceRecordTest, LongInputNumbersAreCutToTheirBuffers) {
  const std::uint32_t record = UseRecord("1-21|");
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetNumberSlotMap(kStreetOnly);
  const std::string digits(6000, '1');
  p.AddStreetTerm(digits.c_str());
  p.SetCurrentReference(record, 1, UniString());
  ProcessorSnapshot snapshot(&allocator);
  p.FetchReferenceRecord(snapshot);
  EXPECT_EQ(Slot(p, 0).m_i32Score, 500000);  // 250,000: far above the range
}

}  // namespace
// Without a range text the sub-entries of a long record are not walked
// (there is no candidate set to choose them); up to 100 are.
TEST_F(ReferenceRecordTest, LongRecordsWithoutTextAreNotWalked) {
  for (std::uint32_t count : {100u, 101u}) {
    const std::uint32_t record = UseRecord(std::string(count - 1, '|'), count);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("12");
    p.m_matchState.m_i32OutcomeFlags |= 0x1;
    p.Fetch(record, Text("HAUPTSTRASSE"));
    EXPECT_EQ(p.RecordedMatches(), count == 100 ? 100u : 0u) << count;
    parseCandidates.Clear();
  }
}

// Listed ids choose the sub-entries of a record without text, even when
// the record as such would be accepted.
TEST_F(ReferenceRecordTest, ListedIdsChooseTheEntriesWithoutText) {
  const std::uint32_t record = UseRecord("||", 3);
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetNumberSlotMap(kStreetOnly);
  p.AddStreetTerm("12");
  const std::uint32_t listed = 2;
  p.m_highQualityIds.Append(&listed);
  p.Fetch(record, Text("HAUPTSTRASSE"));
  EXPECT_EQ(p.RecordedMatches(), 1u);
  EXPECT_EQ(Slot(p, 0).m_i32Score, 600000);  // a short number: plausible
}

// A firmly matched street keeps the text-free evaluation to the
// combinations of its own candidates; the first usable combination of each
// sub-entry is recorded.
TEST_F(ReferenceRecordTest, AMatchedStreetKeepsToItsCandidates) {
  for (bool matched : {false, true}) {
    const std::uint32_t record = UseRecord("|", 2);
    AddParseCandidates(2);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("12");
    p.AddSecondCandidate();
    // Both candidates are in play, as in a run.
    SetBit(p.SelectedCandidates(), 0);
    SetBit(p.SelectedCandidates(), 1);
    p.m_matchState.m_i32OutcomeFlags |= 0x1;
    if (matched) {
      p.Street().m_i32Quality = 7;
      SetBit(p.Street().m_bsCandidates, 1);
      // Matched from the input's street term.
      p.Street().m_pInputTerm = &p.m_inputTermRows[kTermStreet][0];
      p.Street().m_i64InputTermRow = kTermStreet;
      p.Street().m_i64InputTermColumn = 0;
      // The state is the matched street's candidate's.
      p.m_matchState.m_stCurrentCandidate = 1;
    }
    p.Fetch(record, Text("HAUPTSTRASSE"));
    EXPECT_EQ(p.RecordedMatches(), 2u) << matched;
    EXPECT_EQ(Slot(p, 0).m_i64CoverageIndex, matched ? 1 : 0) << matched;
    parseCandidates.Clear();
  }
}

// Comparing with the best so far drops an outcome that is no better.
TEST_F(ReferenceRecordTest, OutcomesNoBetterThanTheBestAreDropped) {
  for (bool compare : {false, true}) {
    // A street number and an empty delivery-service section, twice.
    const std::uint32_t record = UseRecord("1-21\xA4;|1-21\xA4;|", 2);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap({0, 2, -1, -1, -1, -1, -1, -1});
    p.AddStreetTerm("15");
    p.Street().m_i32Quality = 7;
    p.m_bCompareWithBest = compare ? 1 : 0;
    p.Fetch(record, UniString());
    EXPECT_EQ(p.RecordedMatches(), compare ? 1u : 2u) << compare;
    parseCandidates.Clear();
  }
}

// The street note raises the street score ceiling to an exactly numbered
// street's score.
TEST_F(ReferenceRecordTest, TheStreetNoteRaisesTheCeiling) {
  const std::uint32_t record = UseRecord("1-21|");
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetNumberSlotMap(kStreetOnly);
  p.AddStreetTerm("15");
  p.m_bStreetNote = 1;
  p.m_ui32TermSummary = 0x4;
  ElementMatch& street = p.Street();
  street.m_i32Kind = 4;
  street.m_i32Quality = 7;
  street.m_i32Score = 950000;
  p.m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 13;
  p.Fetch(record, UniString());
  ASSERT_EQ(Slot(p, 0).m_i32Quality, 13);
  EXPECT_EQ(p.m_i32StreetScoreCeiling, 950000);
}

// The leftover placement compares its numbers as ranges: the section test
// is the reference's, and a number against a section text takes the best
// of the section's alternatives.
TEST_F(ReferenceRecordTest, LeftoverNumbersAreComparedAsRanges) {
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetNumberSlotMap({4, 0, -1, -1, -1, -1, -1, -1});
  EXPECT_TRUE(p.NumberFitsSection(Text("7"), Text("\xA4" "1-9|"), 0));
  EXPECT_FALSE(p.NumberFitsSection(Text("7"), Text("\xA4" "2-8|"), 0));
  struct Case {
    const char* reference;
    const char* number;
    bool fits;  // at least 900,000, the placement's threshold
  };
  const Case cases[] = {
      {"15", "15", true},
      {"1-21", "15", true},
      {"2-8;11-21", "15", true},  // the second alternative
      {"16", "15", false},
      {"2-20", "15", true},       // unit numbers take both parities
      {"", "15", false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(p.CompareNumberTexts(Text(k.reference), Text(k.number), 0) >= 900000, k.fits)
        << k.reference;
  }
  EXPECT_EQ(p.CompareNumberTexts(Text("1-21"), Text("15"), 0), 1000000);
}

// After a clean first pass over the target id's sub-entries, the other
// sub-entries are read only while a locality match is still weak.
TEST_F(ReferenceRecordTest, ACleanFirstPassSkipsTheOtherEntriesOnlyWithStrongLocalities) {
  struct Case {
    const char* what;
    std::int32_t localityKind, localityQuality, localityScore;
    std::uint64_t recorded;
  };
  const Case cases[] = {
      {"no locality match", 0, 0, 0, 1},
      {"a strong locality", 4, 7, 900000, 1},
      {"a locality of code 8", 0, 8, 300000, 1},
      {"a weak locality", 4, 7, 700000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint32_t record = UseRecord("12|12|", 2);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("12");
    p.m_ui32TargetPrimaryId = 1;
    p.SetLocality(c.localityKind, c.localityQuality, c.localityScore);
    p.Fetch(record, Text("HAUPTSTRASSE"));
    EXPECT_EQ(p.RecordedMatches(), c.recorded);
    parseCandidates.Clear();
  }
}

// A long record without text is walked through the candidate set's sorted
// lists: the sub-entries of the secondary ids they hold are evaluated.
TEST_F(ReferenceRecordTest, LongRecordsWithoutTextAreWalkedThroughTheCandidateSet) {
  struct Case {
    std::uint32_t sortedId;
    bool firstFamily;
    std::uint64_t recorded;
  };
  // First-family groups beside the sorted list keep a long record unread
  // outside the Japanese street rule.
  for (const Case& c : {Case{kArea, false, 101}, Case{kArea + 1, false, 0}, Case{kArea, true, 0}}) {
    const std::uint32_t record = UseRecord(std::string(100, '|'), 101);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("12");
    p.m_matchState.m_i32OutcomeFlags |= 0x1;
    p.m_referenceCandidateSet.secondFamily.push_back({99});
    p.m_referenceCandidateSet.sortedLists.push_back({c.sortedId});
    if (c.firstFamily) p.m_referenceCandidateSet.firstFamily.push_back({0, {5}, {}});
    p.Fetch(record, Text("HAUPTSTRASSE"));
    EXPECT_EQ(p.RecordedMatches(), c.recorded) << c.sortedId << " " << c.firstFamily;
    parseCandidates.Clear();
  }
}

// The reading's candidate set is the store's hits as the search built
// them: postal-code ids first, the localities of both word lists beside
// them; the second pass leaves out a sub-entry of neither.
TEST_F(ReferenceRecordTest, TheCandidateSetHoldsTheHitsOfTheStore) {
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.FillReferenceCandidateSet();
  EXPECT_TRUE(p.m_referenceCandidateSet.IsEmpty());
  const auto add = [&](WordHitList& list, std::initializer_list<std::uint32_t> ids) {
    WordHit& hit = list.AppendNew();
    for (const std::uint32_t id : ids) {
      hit.ids.Append(StoredIdOf(id));
      hit.subIds.Append(StoredIdOf(id + 100));
      const std::uint32_t scope = id + 100;
      hit.collected.Append(&scope);
    }
  };
  add(p.m_candidateSets.PostalCodeHits(), {7, 3});
  add(p.m_candidateSets.FirstWordHits(), {12});
  add(p.m_candidateSets.SecondWordHits(), {40});
  p.FillReferenceCandidateSet();
  const ReferenceCandidateSet& set = p.m_referenceCandidateSet;
  EXPECT_TRUE(set.ContainsInFirstFamily(3));
  EXPECT_TRUE(set.ContainsInFirstFamily(7));
  EXPECT_FALSE(set.ContainsInFirstFamily(12));
  EXPECT_TRUE(set.Contains(12, false));
  EXPECT_TRUE(set.Contains(40, false));
  EXPECT_FALSE(set.Contains(13, false));
  EXPECT_TRUE(set.Contains(112, true)) << "the distinct sub-ids are the sorted lists";
  EXPECT_TRUE(p.IsOutsideCandidateSet(9, 13));
  EXPECT_FALSE(p.IsOutsideCandidateSet(9, 12));
  EXPECT_FALSE(p.IsOutsideCandidateSet(3, 13));
  // A new build of the postal-code hits replaces the set.
  p.m_candidateSets.ClearWordHits(p.m_candidateSets.PostalCodeHits());
  p.FillReferenceCandidateSet();
  EXPECT_FALSE(p.m_referenceCandidateSet.ContainsInFirstFamily(3));
  EXPECT_TRUE(p.m_referenceCandidateSet.Contains(12, false));
}

// After a first pass over the target id, the second pass leaves out the
// sub-entries a candidate set of second-family groups does not hold.
TEST_F(ReferenceRecordTest, TheSecondPassKeepsToTheCandidateSet) {
  struct Case {
    const char* what;
    bool set, fromInput, preset;
    std::vector<std::uint32_t> firstFamily;
    std::uint64_t recorded;
  };
  const Case cases[] = {
      {"no candidate set", false, false, false, {}, 3},
      {"the set holds primary id 3", true, false, false, {3}, 2},
      {"the reference comes from the input", true, true, false, {3}, 3},
      {"no first family and no preset id", true, false, false, {}, 3},
      {"no first family, a preset id", true, false, true, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint32_t record = UseRecord("12|12|12|", 3);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("12");
    p.m_ui32TargetPrimaryId = 1;
    p.SetLocality(4, 7, 700000);  // weak: the second pass runs
    if (c.set) {
      p.m_referenceCandidateSet.secondFamily.push_back({kArea + 5});
      if (!c.firstFamily.empty()) p.m_referenceCandidateSet.firstFamily.push_back({0, c.firstFamily, {}});
    }
    p.m_bReferenceFromInput = c.fromInput ? 1 : 0;
    if (c.preset) p.m_ui32PresetSecondaryId = 9;
    p.Fetch(record, Text("HAUPTSTRASSE"));
    EXPECT_EQ(p.RecordedMatches(), c.recorded);
    parseCandidates.Clear();
  }
}

// The fallback pass keeps to the sub-entries of a set with first-family
// groups: those whose primary id it holds or whose secondary id it holds.
TEST_F(ReferenceRecordTest, TheFallbackPassKeepsToTheCandidateSetsFirstFamily) {
  UseRecord("|", 1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_TRUE(p.FallbackTakesEntry(1, 2));
  p.m_referenceCandidateSet.thirdFamily.push_back({2});
  EXPECT_TRUE(p.FallbackTakesEntry(1, 3));  // no first family: every entry
  p.m_referenceCandidateSet.firstFamily.push_back({0, {1}, {}});
  EXPECT_TRUE(p.FallbackTakesEntry(1, 3));
  EXPECT_TRUE(p.FallbackTakesEntry(4, 2));
  EXPECT_FALSE(p.FallbackTakesEntry(4, 3));
}

// The input term of a section is found where the street match's own term
// puts it: a numbered street term of level 2 answers for the street's
// first number from the second position of the combination.
TEST_F(ReferenceRecordTest, ASectionReadsItsTermWhereTheMatchedTermSits) {
  struct Case {
    const char* what;
    std::int64_t linkedColumn;
    std::int32_t score;
  };
  const Case cases[] = {
      {"the level-1 term 3 is matched", 0, 500000},
      {"the level-2 term 15 is matched", 1, 1000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint32_t record = UseRecord("15|");
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap(kStreetOnly);
    p.m_matchState.m_rows[0].m_aMatches[kTermLocality].m_i32Index = kArea;
    const char* numbers[2] = {"3", "15"};
    TermCoverageRecord& combination = p.m_termCoverage.AppendNew();
    for (std::int64_t level = 1; level <= 2; ++level) {
      InputTerm& term = p.m_inputTermRows[kTermStreet].AppendNew();
      term.m_usNumberText = Text(numbers[level - 1]);
      term.m_recNumber.m_i32NumberKind = 1;
      term.m_i64Level = level;
      combination.m_ai64Rows[level - 1] = kTermStreet;
      combination.m_ai64Columns[level - 1] = level - 1;
    }
    SetBit(combination.m_bsCandidates, 0);
    p.Street().m_i64InputTermRow = kTermStreet;
    p.Street().m_i64InputTermColumn = c.linkedColumn;
    p.Fetch(record, UniString());
    EXPECT_EQ(Slot(p, 0).m_i32Score, c.score);
    parseCandidates.Clear();
  }
}

// After a find, the fallback pass (here under FASTCOMPLETION, where it may
// follow a find) runs only while the best candidate score is below the
// processor's limit.
TEST_F(ReferenceRecordTest, TheFallbackPassAfterAFindKeepsBelowTheScoreLimit) {
  struct Case {
    const char* what;
    std::int32_t best, limit;
    bool fallback;
  };
  const Case cases[] = {
      {"no limit set", 1000000, 0x7FFFFFFF, true},
      {"a best score below the limit", 700000, 700001, true},
      {"a best score at the limit", 700000, 700000, false},
  };
  std::uint64_t withFallback = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint32_t record = UseRecord("12|12|", 2);
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessFastCompletion));
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("12");
    p.m_ui32TargetPrimaryId = 1;
    p.m_i32BestScore = c.best;
    p.m_i32FallbackScoreLimit = c.limit;
    p.Fetch(record, Text("HAUPTSTRASSE"));
    if (c.fallback) {
      EXPECT_GT(p.RecordedMatches(), 1u);
      withFallback = p.RecordedMatches();
    } else {
      EXPECT_EQ(p.RecordedMatches(), 1u);  // the find of the first pass only
    }
    parseCandidates.Clear();
  }
  EXPECT_EQ(withFallback, 3u);  // the find and both sub-entries without numbers
}

// Without any term combination every combination counts as clean: after the
// target's sub-entry the others are not read (a ninth section there would
// give 206), and the evaluation starts with empty reference parts.
TEST_F(ReferenceRecordTest, NoCombinationsSkipTheSecondPass) {
  const std::uint32_t record =
      UseRecord("12|1\xA4" "2\xA4" "3\xA4" "4\xA4" "5\xA4" "6\xA4" "7\xA4" "8\xA4" "9|", 2);
  AddParseCandidates(1);
  ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.SetNumberSlotMap(kStreetOnly);
  p.m_ui32TargetPrimaryId = 1;
  static const char kStale[] = "7";
  p.m_referenceParts.m_aSections[0].m_pBegin = kStale;
  p.Fetch(record, UniString());
  EXPECT_EQ(p.GetStatus(), 0);
  EXPECT_EQ(p.m_referenceParts.m_aSections[0].m_pBegin, nullptr);
}

// The match state recorded for a sub-entry is kept for its area: a kept
// state as a run's reset leaves it (one empty row, no locality match)
// takes the first recording of the area's street; a state kept for another
// area stays as it was.
TEST_F(ReferenceRecordTest, TheRecordedStateIsKeptForItsArea) {
  constexpr std::int32_t kOtherArea = 7;
  for (std::int32_t keptArea : {-1, kOtherArea}) {
    const std::uint32_t record = UseRecord("1-21|");
    AddParseCandidates(1);
    ProbeProcessor p(Arguments(Country::kDEU, kProcessBatch));
    p.SetNumberSlotMap(kStreetOnly);
    p.AddStreetTerm("15");
    p.Street().m_i32Index = 42;
    p.m_savedMatchState.Reset();
    p.m_savedMatchState.m_rows[0].m_aMatches[kTermLocality].m_i32Index = keptArea;
    p.Fetch(record, UniString());
    ASSERT_EQ(p.RecordedMatches(), 1u) << keptArea;
    const MatchState& kept = p.m_savedMatchState;
    if (keptArea < 0) {
      EXPECT_EQ(kept.MatchAt(0, kTermLocality)->m_i32Index, static_cast<std::int32_t>(kArea));
      EXPECT_EQ(kept.m_aResults[0].m_i32Score, 1000000);
      EXPECT_EQ(kept.m_aResults[0].m_i32Quality, 13);
      EXPECT_EQ(kept.MatchAt(0, kTermStreet)->m_i32Index, 42);
    } else {
      EXPECT_EQ(kept.MatchAt(0, kTermLocality)->m_i32Index, kOtherArea);
      EXPECT_EQ(kept.m_aResults[0].m_i32Score, 0);
    }
    parseCandidates.Clear();
  }
}

}  // namespace QV
