// The country processor: construction, score settings, single-line
// detection, the run over a reference fixture and the defaults of its 165
// slots.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "processors/countries/bra/CountryProcessorBRA.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/countries/fra/CountryProcessorFRA.h"
#include "processors/countries/gbr/CountryProcessorGBR.h"
#include "processors/countries/usa/CountryProcessorUSA.h"
#include "processors/ranking/CandidateComparison.h"
#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class CountryProcessorTest : public CountryProcessorFixture {};

TEST_F(CountryProcessorTest, ParseCandidatesBecomeTheFirstCandidateList) {
  AddParseCandidates(5);
  const std::int64_t before = allocator.liveBytes;
  { CountryProcessor unused(Arguments(Country::kDEU, kProcessBatch)); }
  EXPECT_EQ(allocator.liveBytes, before);  // everything built is given back
  {
    CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
    EXPECT_EQ(p.GetStatus(), 0);
    ASSERT_EQ(p.Candidates().Count(), 5u);
    for (std::uint64_t i = 0; i < 5; ++i) {
      EXPECT_EQ(Narrow(p.Candidates()[i].GetStreetElementList(0, 2).JoinText()),
                "STREET " + std::to_string(i));
    }
    EXPECT_EQ(p.SavedReferenceCount(), 1u);
    EXPECT_EQ(p.SavedAttributeCount(), 1u);
    EXPECT_EQ(p.SavedReferencePairCount(), 1u);
    EXPECT_EQ(p.ReferencePairCount(), 0u);
    EXPECT_EQ(p.Run(), 0);
    // The streets are marked, the candidates accepted: BATCH builds one result.
    EXPECT_EQ(matchedResults.Count(), 1u);
  }
}

// The hint parser leaves each candidate's score in the record's code text;
// the candidates take it as their hint score, the single-line filter's
// input. An input with a code of its own passes that code on to every
// candidate copied from it, and a code is no score.
TEST_F(CountryProcessorTest, ParseCandidatesCarryTheHintParsersScore) {
  AddParseCandidates(3);
  parseCandidates[0].addressCode.Assign(Text("329"));
  parseCandidates[1].addressCode.Assign(Text("87"));
  {
    CountryProcessor p(Arguments(Country::kUSA, kProcessBatch));
    ASSERT_EQ(p.Candidates().Count(), 3u);
    EXPECT_EQ(Narrow(p.Candidates()[0].m_usHintScore), "329");
    EXPECT_EQ(Narrow(p.Candidates()[1].m_usHintScore), "87");
    EXPECT_TRUE(p.Candidates()[2].m_usHintScore.IsEmpty());  // a general parser's candidate
  }
  inputRecord.addressCode.Assign(Text("0815"));
  for (std::uint64_t i = 0; i < 3; ++i) parseCandidates[i].addressCode.Assign(Text("0815"));
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  for (std::uint64_t i = 0; i < 3; ++i) EXPECT_TRUE(p.Candidates()[i].m_usHintScore.IsEmpty());
}

TEST_F(CountryProcessorTest, NoParseCandidateGives151AndWritesNothing) {
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_EQ(p.GetStatus(), 151);
  EXPECT_EQ(p.Candidates().Count(), 0u);
  EXPECT_EQ(p.Run(), 151);
  EXPECT_EQ(matchedResults.Count(), 0u);
  EXPECT_EQ(resultCopies.Count(), 0u);
}

TEST_F(CountryProcessorTest, ScoreSettingsByStrictness) {
  AddParseCandidates(1);
  struct Case {
    std::int32_t strictness;
    std::int32_t mode;
    std::int32_t accept, marginA, marginB;
    std::uint64_t code;
  };
  const Case cases[] = {
      {0, kProcessBatch, 720000, 2000, 20000, 1},  {1, kProcessBatch, 650000, 0, 0, 2},
      {2, kProcessBatch, 820000, 0, 0, 0},         {0, kProcessFastCompletion, 720000, 2000, 20000, 4},
      {1, kProcessFastCompletion, 650000, 0, 0, 5}, {2, kProcessFastCompletion, 820000, 0, 0, 3},
  };
  for (const Case& c : cases) {
    process.OptimizationLevel = c.strictness;
    CountryProcessor p(Arguments(Country::kDEU, c.mode));
    EXPECT_EQ(p.AcceptScore(), c.accept) << c.strictness;
    EXPECT_EQ(p.ScoreMarginA(), c.marginA) << c.strictness;
    EXPECT_EQ(p.ScoreMarginB(), c.marginB) << c.strictness;
    EXPECT_EQ(p.ModeCode(), c.code) << c.strictness << " " << c.mode;
  }
}

TEST_F(CountryProcessorTest, FastCompletionRaisesTheMargins) {
  AddParseCandidates(1);
  struct Case {
    std::int32_t strictness, marginA, marginB;
  };
  for (const Case& c : {Case{0, 102000, 120000}, Case{1, 100000, 100000}, Case{2, 35000, 35000}}) {
    process.OptimizationLevel = c.strictness;
    CountryProcessor p(Arguments(Country::kDEU, kProcessFastCompletion));
    EXPECT_EQ(p.Run(), 0);
    EXPECT_EQ(p.ScoreMarginA(), c.marginA) << c.strictness;
    EXPECT_EQ(p.ScoreMarginB(), c.marginB) << c.strictness;
  }
}

TEST_F(CountryProcessorTest, CountryValuesOfConstruction) {
  AddParseCandidates(1);
  process.OptimizationLevel = 2;
  CountryProcessorGBR gbr(Arguments(Country::kGBR, kProcessBatch));
  EXPECT_EQ(gbr.ScoreMarginA(), 1300);
  EXPECT_EQ(gbr.ScoreMarginB(), 5000);
  EXPECT_EQ(gbr.MergeValue(), 1);
  EXPECT_TRUE(gbr.SplitsSearchTermWords());
  for (std::int32_t c : {Country::kSGP, Country::kHKG, Country::kIRL, Country::kUSA}) {
    EXPECT_TRUE(CountryProcessor(Arguments(c, kProcessBatch)).SplitsSearchTermWords()) << c;
  }
  EXPECT_TRUE(CountryProcessorFRA(Arguments(Country::kFRA, kProcessBatch)).SplitsSearchTermWords());
  EXPECT_TRUE(CountryProcessorCAN(Arguments(Country::kCAN, kProcessBatch)).SplitsSearchTermWords());
  EXPECT_FALSE(CountryProcessorBRA(Arguments(Country::kBRA, kProcessBatch)).SplitsSearchTermWords());
  EXPECT_EQ(CountryProcessor(Arguments(Country::kDEU, kProcessBatch)).MergeValue(), 4);
  // The fast merge rules in FASTCOMPLETION, and for the USA in every mode.
  EXPECT_TRUE(CountryProcessor(Arguments(Country::kDEU, kProcessFastCompletion)).UsesFastMergeRules());
  EXPECT_FALSE(CountryProcessor(Arguments(Country::kDEU, kProcessBatch)).UsesFastMergeRules());
  EXPECT_TRUE(CountryProcessorUSA(Arguments(Country::kUSA, kProcessCertified)).UsesFastMergeRules());
}

TEST_F(CountryProcessorTest, SingleLineDetection) {
  AddParseCandidates(1);
  const std::uint64_t line = inputRecord.AddAddressCompleteEntry(0x1, 0);
  inputRecord.GetAddressCompleteElementList(line, 0).AppendValue(Text("\nHAUPTSTRASSE 1 BERLIN"), 0, 0);
  input.FormatAddressComplete = 0;  // SINGLE_LINE
  {
    CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
    EXPECT_TRUE(p.SingleLineInput());  // a leading line feed still counts as one line
    EXPECT_TRUE(p.SingleLineOnly());
  }
  {
    CountryProcessor p(Arguments(Country::kDEU, kProcessFastCompletion));
    EXPECT_TRUE(p.SingleLineInput());
    EXPECT_FALSE(p.SingleLineOnly());
  }
  input.FormatAddressComplete = 1;
  EXPECT_FALSE(CountryProcessor(Arguments(Country::kDEU, kProcessBatch)).SingleLineOnly());
  inputRecord.GetAddressCompleteElementList(line, 0).AppendValue(Text("X\nY"), 0, 0);
  EXPECT_FALSE(CountryProcessor(Arguments(Country::kDEU, kProcessFastCompletion)).SingleLineInput());
}

TEST_F(CountryProcessorTest, FixtureRunReadsTheHeaderAndReturnsZero) {
  Testing::ReferenceDataWriter writer;
  writer.settings.minKeyLength = 3;
  writer.settings.maxKeyLength = 21;
  writer.settings.candidateRules = 1;
  writer.AddKey(0, "BERLIN", {1}, {1});
  UseDatabase(writer, "DEU5BI.MD");
  AddParseCandidates(2);
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_EQ(p.Settings().m_ui16CandidateRules, 1);
  EXPECT_EQ(p.Settings().m_aui8SettingBytes[1], 3);
  EXPECT_EQ(p.Settings().m_ui16ElementOptions, 15);     // the default of DEU
  EXPECT_EQ(p.Settings().m_ui32ReferenceFlags, 0x30000u);
  EXPECT_EQ(p.Run(), 0);
  EXPECT_EQ(matchedResults.Count(), 1u);  // BATCH: one result
  EXPECT_EQ(p.FirstAccepted(), 0u);
}

TEST_F(CountryProcessorTest, AreaLevelsOfTheInputAndTheFirstCandidate) {
  AddParseCandidates(1);
  inputRecord.AddLocalityEntry(0x2);
  parseCandidates[0].AddProvinceEntry(0x1);
  parseCandidates[0].AddLocalityEntry(0);  // no level: skipped
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.Run();
  EXPECT_EQ(p.AreaLevels(), (1u << 2) | (1u << 7));
}

// Every slot with an empty base answer, in slot order, called with
// placeholder arguments: the answer is the default, and nothing changes.
TEST_F(CountryProcessorTest, SlotDefaults) {
  AddParseCandidates(1);
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord record(&allocator);
  UniString text(&allocator), other(&allocator);
  InputTerm term(&allocator);
  SearchTerm search(&allocator);
  MatchState state(&allocator);
  ElementMatch match(&allocator);
  ProcessorSnapshot snapshot(&allocator);
  ProcessorToken token(&allocator);
  InputTermRow row(&allocator, 1);
  std::uint32_t flags = 7;
  std::int32_t value = 7;
  std::int64_t wide = 7;
  const char* bytes = "1-9";
  CandidateComparison comparison;
  CandidateReference reference(&allocator);
  CandidateAttributes attributes(&allocator);
  struct Answer {
    int slot;
    std::function<int()> call;  // 0 false, 1 true, 2 nothing
  };
  auto none = [](auto f) { return [f] { f(); return 2; }; };
  const std::vector<Answer> answers = {
      {2, [&] { return int(p.AdjustCompletedElements(record, 0, 0, text)); }},
      {5, none([&] { p.AdjustResultEntry(record, 0, term); })},
      {7, [&] { return int(p.IsSpecialMarkedWord(record, 0, term, 0)); }},
      {10, none([&] { p.CompleteCandidateElementsC(record); })},
      {12, none([&] { p.AdjustMarkedEntry(text); })},
      {14, none([&] { p.SubBuildingWordPattern(text, other); })},
      {17, none([&] { p.OnMatchStateReset(state); })},
      {19, none([&] { p.AdjustCandidateSelection(record, record, false); })},
      {21, none([&] { p.CompareRouteValues(record, state); })},
      {22, none([&] { p.CompareDeliveryValues(record, state, text); })},
      {26, [&] { return int(p.ForceStatusCodes()); }},
      {39, [&] { return int(p.IsRuleSuppressed(Text("SW1A 1AA"))); }},
      {40, none([&] { p.OnCompassWords(record); })},
      {42, [&] { return int(p.HandleNumberOnlyStreet(record, 0)); }},
      {43, [&] { return int(p.AllowsRuleMove(record, text)); }},
      {44, [&] { return int(p.AllowsCandidateRules(record, 0, text)); }},
      {46, none([&] { p.AfterCandidates(); })},
      {49, none([&] { p.OnReferenceFetched(); })},
      {51, none([&] { p.AdjustMergedResult(); })},
      {52, none([&] { p.AdjustMergedRoute(text, 0, snapshot); })},
      {53, none([&] { p.AdjustRankedResult(0, 0, snapshot); })},
      {54, [&] { return int(p.PreferSecondList(0)); }},
      {58, [&] { return int(p.KeepsResult(1)); }},
      {59, [&] { return int(p.ResetCertifiedMatches()); }},
      {60, [&] { return int(p.IsCedexResult(record)); }},
      {61, [&] { return int(p.DropsResult()); }},
      {63, [&] { return int(p.ComparesResultsA(token, text)); }},
      {64, [&] { return int(p.ComparesResultsB(token, text, 0, 0, false)); }},
      {65, [&] { return int(p.ComparesResultsC(token, text, 0, 0)); }},
      {66, [&] { return int(p.UnusedAnswer()); }},
      {67, [&] { return int(p.IgnoresSnapshot(1)); }},
      {68, none([&] { p.AdjustResultOrder(false, snapshot); })},
      {69, [&] { return int(p.MatchesJapaneseUnit(search)); }},
      {70, [&] { return int(p.MatchProvinceSearchTerm(search, text)); }},
      {72, none([&] { p.OnTermLinked(search, term); })},
      {73, none([&] { p.OnUnitWord(search, 0, 0, value); })},
      {74, [&] { return int(p.IsUnitWordKept(text, other)); }},
      {76, [&] { return int(p.IsUnitMatchForced(search, 0, 0, 0)); }},
      {79, [&] { return int(p.CompareRowTerms(0, 0)); }},
      {81, none([&] { p.OnSearchTermsMatched(); })},
      {82, [&] { return int(p.IsPostBoxWord(text)); }},
      {86, [&] { return int(p.AcceptTermWord(search, text)); }},
      {88, none([&] { p.OnStreetKeyword(search, text); })},
      {89, none([&] { p.OnSuiteKeyword(search, text); })},
      {90, [&] { return int(p.IsBuildingKeyword()); }},
      {91, [&] { return int(p.IsGeneralDelivery(text)); }},
      {93, [&] { return int(p.KeepsReferenceEntry(state, 0)); }},
      {95, [&] { return int(p.AcceptsReferenceRecord()); }},
      {96, [&] { return int(p.SkipsReferenceField()); }},
      {97, [&] { return int(p.SkipsReferenceLine(snapshot)); }},
      {98, none([&] { p.OnReferenceRoute(); })},
      {99, [&] { return int(p.IsReferencePostBox(0)); }},
      {100, [&] { return int(p.IsReferenceSpecial(bytes, bytes + 3, 0, value)); }},
      {102, none([&] { p.OnReferenceAssigned(state); })},
      {103, [&] { return int(p.RankA(comparison, comparison, true)); }},
      {104, [&] { return p.RankB(comparison, comparison); }},
      {107, [&] { return int(p.RankE(0)); }},
      {108, [&] { return int(p.SkipsConflictCheck()); }},
      {109, none([&] { p.OnConflictCheck(); })},
      {110, [&] { return int(p.RankF(0)); }},
      {113, [&] { return int(p.PrefersCandidate(comparison, comparison, 0, 0)); }},
      {115, none([&] { p.OnElementAssigned(record, 0); })},
      {121, [&] { return int(p.UseCertifiedPath()); }},
      {125, none([&] { p.OnResultsBuilt(); })},
      {126, [&] { return int(p.SkipsResult(state)); }},
      {128, [&] { return int(p.KeepsUnmatchedResult()); }},
      {129, none([&] { p.FinishCertified(); })},
      {130, none([&] { p.FinishResults(); })},
      {131, none([&] { p.OnResultRoute(state, reference, attributes); })},
      {133, [&] { return int(p.SkipsResultRecord(state, reference, 0)); }},
      {134, none([&] { p.OnResultStreet(record, state); })},
      {135, [&] { return int(p.KeepsLocalityWord(state, text, {text}, {other}, 0, 0, 0)); }},
      {138, [&] { return int(p.IsResultPostBox(state, reference, attributes, text, other, 0)); }},
      {139, [&] { return int(p.IsResultRoute(state, attributes, text, other, 0)); }},
      {140, none([&] { p.OnResultValue(record); })},
      {141, [&] { return int(p.KeepsResultValue(text)); }},
      {145, none([&] { p.OnResultLine(record, state); })},
      {148, [&] { return int(p.KeepsResultLine(text)); }},
      {149, none([&] { p.AdjustLocalityScore(match); })},
      {150, none([&] { p.OnResultBuilding(record, state); })},
      {159, none([&] { p.GetSectorWords(term, text); })},
      {161, none([&] { p.GetStreetWords(term); })},
      {163, [&] { return int(p.IsFrenchDeliveryWord(attributes, attributes, state)); }},
      {164, none([&] { p.PostProcessResults(); })},
  };
  int falses = 0, trues = 0, nothings = 0;
  for (const Answer& a : answers) {
    const int answer = a.call();
    if (a.slot == 42 || a.slot == 95) {
      EXPECT_EQ(answer, 1) << a.slot;
    } else {
      EXPECT_NE(answer, 1) << a.slot;
    }
    falses += answer == 0;
    trues += answer == 1;
    nothings += answer == 2;
  }
  EXPECT_EQ(falses, 46);
  EXPECT_EQ(trues, 2);
  EXPECT_EQ(nothings, 36);  // the 35 empty steps and slot 159, which has no body
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(flags, 7u);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(wide, 7);
  EXPECT_EQ(record.GetStreetCount(), 0u);
  // A German processor without a street match leaves the acceptance to the
  // usual rules and holds no term equal to a missing input term.
  EXPECT_EQ(p.AcceptsMatch(state), 0);
  EXPECT_TRUE(p.CompareMergedTexts());
  EXPECT_FALSE(p.ChooseTermRow(search, 0, 0));
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

class AcceptingProcessor : public CountryProcessor {
 public:
  using CountryProcessor::AcceptCandidate;
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::IsLocalityKeyFound;
  using CountryProcessor::m_aCandidateTable;
  using CountryProcessor::m_acceptedCandidates;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_stFirstAccepted;
};

TEST_F(CountryProcessorTest, FlagsOfAFoundAreaMakeTheFirstAcceptedCandidate) {
  AddParseCandidates(2);
  AcceptingProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.m_stFirstAccepted = kNoCandidate;
  p.m_aCandidateTable[1].m_ui32Flags = 0x21;
  CandidateRecord candidate(&allocator);
  p.AcceptCandidate(candidate, 1, false);
  EXPECT_EQ(p.FirstAccepted(), 1u);
  p.m_aCandidateTable[0].m_ui32Flags = 0x20;  // without 0x01: no locality key, not accepted
  p.AcceptCandidate(candidate, 0, false);
  EXPECT_EQ(p.FirstAccepted(), 1u);
}

// The rules' postal-code shape test is slot 39: a processor that gives the
// slot a shape test changes what the rules take for a postal code.
TEST_F(CountryProcessorTest, ThePostalCodeShapeTestIsSlot39) {
  class ShapeProbe : public CountryProcessor {
   public:
    using CountryProcessor::CountryProcessor;
    using CountryProcessor::IsPostalCodeText;
    bool IsRuleSuppressed(const UniString& text) override { return text.GetCharLength() == 7; }
  };
  AddParseCandidates(1);
  ShapeProbe p(Arguments(Country::kGBR, kProcessBatch));
  EXPECT_TRUE(p.IsPostalCodeText(Text("SW1A1AA")));
  EXPECT_FALSE(p.IsPostalCodeText(Text("SW1A")));
}

// Which flag words accept a candidate, and which also make it the first
// accepted one, by country, acceptance mode and the relaxed test.
TEST_F(CountryProcessorTest, AcceptanceByCandidateFlags) {
  AddParseCandidates(2);
  struct Case {
    std::int32_t country;
    std::int32_t scope;  // MatchingScope: 2 accepts by flag 0x40 alone
    std::uint32_t flags;
    bool relaxed;
    bool building;  // the candidate holds an empty building entry
    bool accepted;
    bool first;     // it became the first accepted candidate
  };
  const Case cases[] = {
      {Country::kDEU, 2, 0x40, false, false, true, false},
      {Country::kDEU, 0, 0x21, false, false, true, true},
      {Country::kFRA, 0, 0x21, false, false, true, false},
      {Country::kTWN, 0, 0x2020, false, false, true, false},
      {Country::kDEU, 0, 0x2020, false, false, false, false},  // no locality key
      {Country::kTUR, 0, 0x20, false, true, true, false},
      {Country::kTUR, 0, 0x20, false, false, false, false},
      {Country::kDEU, 0, 0x48, false, false, true, false},
      {Country::kDEU, 0, 0x48, true, false, true, true},
      {Country::kGBR, 0, 0x48, true, false, true, false},  // never relaxed
      {Country::kDEU, 0, 0, false, false, false, false},
      {Country::kDEU, 0, 0, true, false, true, true},
  };
  for (const Case& k : cases) {
    process.MatchingScope = k.scope;
    AcceptingProcessor p(Arguments(k.country, kProcessBatch));
    p.m_stFirstAccepted = kNoCandidate;
    p.m_aCandidateTable[1].m_ui32Flags = k.flags;
    CandidateRecord candidate(&allocator);
    if (k.building) candidate.AddBuildingEntry(0x1, 0, 0);
    p.AcceptCandidate(candidate, 1, k.relaxed);
    EXPECT_EQ(TestBit(p.m_acceptedCandidates, 1), k.accepted) << k.country << " " << k.flags;
    EXPECT_EQ(p.FirstAccepted(), k.first ? 1u : kNoCandidate) << k.country << " " << k.flags;
  }
  process.MatchingScope = 0;
}

// A candidate's locality key is found when its flags say an area matched,
// in Israel and Singapore, or when the lookup term that covers it, in its
// comparison form without blanks and within the file's key lengths, is a
// whole key of the file (Japan: any term of more than two characters).
TEST_F(CountryProcessorTest, LocalityKeyOfTheLookupTerm) {
  Testing::ReferenceDataWriter writer;
  writer.settings.minKeyLength = 3;
  writer.settings.maxKeyLength = 8;
  writer.AddKey(0, "BERLIN", {1}, {1});
  writer.AddKey(0, "NEUBRANDENBURG", {2}, {2});
  writer.AddKey(0, "UL", {3}, {3});
  UseDatabase(writer, "DEU5BI.MD");
  AddParseCandidates(2);
  struct Case {
    std::int32_t country;
    std::uint32_t flags;
    const char* term;
    std::uint64_t covered;  // the candidate the term covers
    bool found;
  };
  const Case cases[] = {
      {Country::kDEU, 0, "BERLIN", 1, true},
      {Country::kDEU, 0, "Ber-lin", 1, true},   // comparison form, blanks removed
      {Country::kDEU, 0, "B.ERLIN", 1, true},   // a full stop is a blank too
      {Country::kDEU, 0, "BERLIN", 0, false},   // the term covers another candidate
      {Country::kDEU, 0, "BERLI", 1, false},    // not a whole key
      {Country::kDEU, 0, "NEUBRANDENBURG", 1, false},  // longer than the maximum
      {Country::kDEU, 0, "UL", 1, false},       // shorter than the minimum
      {Country::kDEU, 0, "U L", 1, false},      // two characters without the blank
      {Country::kDEU, 0x40, "", 1, true},       // an area flag
      {Country::kDEU, 0x20, "", 1, false},
      {Country::kISR, 0, "", 1, true},
      {Country::kJPN, 0, "ABC", 1, true},
      {Country::kJPN, 0, "AB", 1, false},
  };
  for (const Case& k : cases) {
    AcceptingProcessor p(Arguments(k.country, kProcessBatch));
    p.m_aCandidateTable[1].m_ui32Flags = k.flags;
    if (*k.term != '\0') {
      InputTerm& term = p.m_inputTermRows[kLookupTermRow].AppendNew();
      term.m_usEntryText = Text(k.term);
      SetBit(term.m_bsCandidates, k.covered);
    }
    EXPECT_EQ(p.IsLocalityKeyFound(1), k.found) << k.country << " " << k.term << " " << k.flags;
  }
}

TEST_F(CountryProcessorTest, TheUsaOutsideFastCompletionWritesTheFallbackResultOnly) {
  AddParseCandidates(2);
  inputRecord.AddLocalityEntry(0x1);
  CountryProcessorUSA usa(Arguments(Country::kUSA, kProcessBatch));
  EXPECT_EQ(usa.Run(), 0);
  EXPECT_EQ(usa.AreaLevels(), 0u);  // the candidate steps never ran
  // The one fallback result is the input's first parse.
  ASSERT_EQ(matchedResults.Count(), 1u);
  EXPECT_EQ(Narrow(matchedResults[0].GetStreetElementList(0, 2).JoinText()), "STREET 0");
  CountryProcessorUSA fast(Arguments(Country::kUSA, kProcessFastCompletion));
  fast.Run();
  EXPECT_EQ(fast.AreaLevels(), 1u << 1);
}

// Without a parse the fallback result is the input record itself.
TEST_F(CountryProcessorTest, FallbackResultWithoutAParseIsTheInput) {
  class FallbackProbe : public CountryProcessor {
   public:
    using CountryProcessor::CountryProcessor;
    using CountryProcessor::WriteFallbackResult;
  };
  const std::uint64_t line = inputRecord.AddFormattedAddressLineEntry(0, 0);
  inputRecord.SetFormattedAddressLineElementList(
      line, 0, ElementItemList(&allocator, Text("1 MAIN ST"), 0, 0, EmptyUniString));
  FallbackProbe p(Arguments(Country::kUSA, kProcessBatch));
  p.WriteFallbackResult();
  ASSERT_EQ(p.Results().Count(), 1u);
  ASSERT_EQ(p.Results()[0].GetFormattedAddressLineCount(), 1u);
  EXPECT_EQ(Narrow(p.Results()[0].GetFormattedAddressLineElementList(0, 0).JoinText()),
            "1 MAIN ST");
}

TEST_F(CountryProcessorTest, GermanStreetTypesAreMarkedOnTheFirstLevelOneStreet) {
  result.GlobalPreferredDescriptor = 1;  // SHORT
  AddressRecord& c = parseCandidates.AppendNew();
  const std::uint64_t second = c.AddStreetEntry(0x2, 0, 0);
  c.SetStreetElementListText(second, 4, Text("Weg"));
  const std::uint64_t first = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(first, 4, Text("Hauptstr."));
  CountryProcessor p(Arguments(Country::kDEU, kProcessBatch));
  EXPECT_EQ(p.Run(), 0);
  ASSERT_EQ(matchedResults.Count(), 1u);
  EXPECT_EQ(matchedResults[0].GetStreetAttr3(first), 1048576u);
  EXPECT_EQ(matchedResults[0].GetStreetAttr3(second), 0u);
  result.GlobalPreferredDescriptor = 0;  // DATABASE: no marking
  matchedResults.Clear();
  CountryProcessor plain(Arguments(Country::kDEU, kProcessBatch));
  plain.Run();
  EXPECT_EQ(matchedResults[0].GetStreetAttr3(first), 0u);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST_F(CountryProcessorTest, IndiaWithoutItsHeaderWritesTheFallbackResult) {
  AddParseCandidates(1);
  inputRecord.AddLocalityEntry(0x1);
  CountryProcessor p(Arguments(Country::kIND, kProcessBatch));
  EXPECT_EQ(p.Run(), 0);
  EXPECT_EQ(p.AreaLevels(), 0u);  // the candidate steps never ran
  EXPECT_EQ(matchedResults.Count(), 1u);
  // With its header, and without the alternative engine (a format version
  // whose high byte is 0), India runs the ordinary steps.
  Testing::ReferenceDataWriter writer;
  writer.file.format = 200;
  UseDatabase(writer, "IND5BI.MD");
  CountryProcessor withHeader(Arguments(Country::kIND, kProcessBatch));
  withHeader.Run();
  EXPECT_EQ(withHeader.AreaLevels(), 1u << 1);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// A fallback result is not verified and says so: ProcessStatus I1 (Q0 in
// FASTCOMPLETION is the completion's own), a zeroed ElementResultStatus and
// mailability 0, whichever road wrote it (the USA outside FASTCOMPLETION,
// India without its header, a run where no candidate stands).
TEST_F(CountryProcessorTest, EveryFallbackResultCarriesItsVerdict) {
  struct Case {
    std::int32_t country;
    const char* label;
  } cases[] = {
      {Country::kUSA, "USA"},
      {Country::kIND, "IND without header"},
      {Country::kDEU, "DEU without reference"},
  };
  for (const Case& c : cases) {
    parseCandidates.Clear();
    matchedResults.Clear();
    AddParseCandidates(1);
    std::unique_ptr<CountryProcessor> p =
        c.country == Country::kUSA
            ? std::unique_ptr<CountryProcessor>(new CountryProcessorUSA(Arguments(c.country, kProcessBatch)))
            : std::make_unique<CountryProcessor>(Arguments(c.country, kProcessBatch));
    EXPECT_EQ(p->Run(), 0) << c.label;
    ASSERT_EQ(matchedResults.Count(), 1u) << c.label;
    const AddressRecord& r = matchedResults[0];
    EXPECT_STREQ(r.shortStatus, "I1") << c.label;
    EXPECT_EQ(std::string(r.elementResultStatus).substr(0, 18), std::string(18, '0')) << c.label;
    EXPECT_EQ(r.mailabilityScore, 0) << c.label;
  }
}

class RoutingProcessor : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_ai32ScriptRouting;
  using CountryProcessor::m_bScriptCountryResult;
  using CountryProcessor::m_candidates;
};

// A script country routes its result to the Latin side when its first
// candidate is written for British data (both routing settings 2) or, in
// Macao with one setting, for Portuguese data.
TEST_F(CountryProcessorTest, ScriptCountriesRouteByTheFirstCandidatesCountry) {
  struct Case {
    std::int32_t country;
    std::int32_t routing[2];
    std::int32_t candidateCountry;
    bool routed;
  };
  const Case cases[] = {
      {Country::kJPN, {2, 2}, Country::kGBR, true},
      {Country::kJPN, {2, 2}, Country::kPRT, false},
      {Country::kJPN, {2, 0}, Country::kGBR, false},
      {Country::kMAC, {2, 0}, Country::kPRT, true},
      {Country::kMAC, {0, 0}, Country::kPRT, false},
      {Country::kDEU, {2, 2}, Country::kGBR, false},  // not a script country
  };
  for (const Case& k : cases) {
    parseCandidates.Clear();
    AddParseCandidates(1);
    parseCandidates[0].SetCountryIndex(parseCandidates[0].AddCountryEntry(0x1, 0), k.candidateCountry);
    RoutingProcessor p(Arguments(k.country, kProcessBatch));
    p.m_ai32ScriptRouting[0] = k.routing[0];
    p.m_ai32ScriptRouting[1] = k.routing[1];
    p.Run();
    EXPECT_EQ(p.m_bScriptCountryResult != 0, k.routed) << k.country << " " << k.candidateCountry;
  }
}

// The candidate step numbers the candidates and gives a record without a
// status the status 1.
TEST_F(CountryProcessorTest, CandidatesAreNumberedForTheRun) {
  AddParseCandidates(3);
  parseCandidates[1].secondWord = 7;
  RoutingProcessor p(Arguments(Country::kDEU, kProcessBatch));
  p.Run();
  ASSERT_EQ(p.m_candidates.Count(), 3u);
  for (std::uint64_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p.m_candidates[i].m_stListIndex, i);
    EXPECT_EQ(p.m_candidates[i].m_stResultIndex, i);
    EXPECT_EQ(p.m_candidates[i].secondWord, i == 1 ? 7u : 1u);
  }
}

}  // namespace
}  // namespace QV
