// The edits of a result record between the copy of the chosen candidate and
// its finishing: the copy itself, moves into the residue, the unmatched
// records, the settling of match codes, the resolution codes and the last
// sub-building and postal-code edits.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// The tests build small candidate records and match states by hand, run one editing step of
// CountryProcessor on them and read back both the record and the state, because many of these
// steps change the two together. EditProbe opens the processor members that the tests must preset
// or inspect. The fixture supplies the allocator, the input record and the constructor arguments,
// and a parse candidate is added before a processor is built. Steps that depend on the outcome
// level need SetResultLevel first, and steps that work on the processor's own results need an
// entry in m_results.
class EditProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_elementStatusCodes;
  using CountryProcessor::m_results;
  using CountryProcessor::m_ui32AddressTypeValue;
};

// Copies unit by unit into chars without any conversion, so the comparison is only meaningful for
// ASCII text, which is what the expectations here use.
std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

class ResultRecordEditsTest : public CountryProcessorFixture {
 protected:
  // The parse candidate is added only while the list is empty, so a test that calls Make several
  // times, as in a loop over cases, still works with a single one.
  std::unique_ptr<EditProbe> Make(std::int32_t country, std::int32_t mode = kProcessBatch) {
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    return std::make_unique<EditProbe>(Arguments(country, mode));
  }
  // Reads list `list` of residue entry `i`. The list number matters, since the kind of element and
  // the country decide which list a moved text lands in.
  std::string Residue(const CandidateRecord& r, std::uint64_t i, int list) {
    return Narrow(r.GetResidueElementList(i, list).JoinText());
  }
};

TEST_F(ResultRecordEditsTest, MovedEntriesKeepTheirTextAndOrigin) {
  auto p = Make(Country::kDEU);
  MatchState state(&allocator);
  CandidateRecord r(&allocator);
  // The flag 0x2 marks a second-level locality although it is the only entry and sits at index 0.
  // The move below therefore names it by its level, 2, and not by its position.
  r.AddLocalityEntry(0x2);
  r.SetLocalityElementListText(0, 1, Text("MITTE"));
  r.AddStreetEntry(0x1, 0, 0);  // no text at all
  EXPECT_TRUE(p->MoveEntryToResidue(r, 0, state, kTermLocality, 2, false));
  ASSERT_EQ(r.GetResidueCount(), 1u);
  EXPECT_EQ(Residue(r, 0, 1), "MITTE");
  ASSERT_EQ(state.m_texts.Count(), 1u);
  EXPECT_EQ(Narrow(state.m_texts[0].m_usText), "MITTE");
  // The state keeps the term group and the level next to the moved text, so its origin can still
  // be told once the entry itself has left the locality list.
  EXPECT_EQ(state.m_texts[0].m_i64Index1, kTermLocality);
  EXPECT_EQ(state.m_texts[0].m_i64Index2, 2);
  // An empty entry only disappears.
  EXPECT_FALSE(p->MoveEntryToResidue(r, 0, state, kTermStreet, 1, false));
  // The false answer does not mean that the record is unchanged: the street entry is gone, and
  // only the residue and the state's texts stay as they were.
  EXPECT_EQ(r.GetStreetCount(), 0u);
  EXPECT_EQ(r.GetResidueCount(), 1u);
  EXPECT_EQ(state.m_texts.Count(), 1u);
  // A group past the postal code does nothing and answers true.
  EXPECT_TRUE(p->MoveEntryToResidue(r, 0, state, 9, 1, false));
}

TEST_F(ResultRecordEditsTest, FrenchStreetsGoToTheFirstResidueList) {
  auto p = Make(Country::kFRA);
  MatchState state(&allocator);
  CandidateRecord r(&allocator);
  r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(0, 2, Text("RUE HAUTE"));
  r.AddLocalityEntry(0x1);
  r.SetLocalityElementListText(0, 1, Text("PARIS"));
  ASSERT_TRUE(p->MoveEntryToResidue(r, 0, state, kTermStreet, 1, false));
  ASSERT_TRUE(p->MoveEntryToResidue(r, 0, state, kTermLocality, 1, false));
  // Residue entries follow the order of the moves, so the street is entry 0 and the locality entry
  // 1. The street text, taken from street list 2, arrives in residue list 0, while the locality
  // goes to list 1 just as it does for Germany above.
  ASSERT_EQ(r.GetResidueCount(), 2u);
  EXPECT_EQ(Residue(r, 0, 0), "RUE HAUTE");
  EXPECT_EQ(Residue(r, 1, 1), "PARIS");
}

TEST_F(ResultRecordEditsTest, CopyKeepsOnePostalCodeAndFillsContactNames) {
  auto p = Make(Country::kDEU);
  MatchState state(&allocator);
  CandidateRecord candidate(&allocator);
  // Three codes are entered with the same level flag 2. The copy keeps a single entry, and the two
  // later codes turn up in the residue in their original order.
  for (const char* code : {"10115", "10117", "10119"}) {
    const std::uint64_t i = candidate.AddPostalCodeEntry(2);
    candidate.SetPostalCodeElementListText(i, 3, Text(code));
  }
  candidate.AddContactEntry(1, 0);
  candidate.SetContactElementListText(0, 0, Text("HERR MEIER"));
  CandidateRecord result(&allocator);
  p->CopyCandidateToResult(result, candidate, state, false);
  ASSERT_EQ(result.GetPostalCodeCount(), 1u);
  // The surviving entry is given level flag 1, although the candidate's entries carried 2.
  EXPECT_EQ(result.GetPostalCodeLevelFlags(0), 1u);
  ASSERT_EQ(result.GetResidueCount(), 2u);
  EXPECT_EQ(Residue(result, 0, 1), "10117");
  EXPECT_EQ(Residue(result, 1, 1), "10119");
  // The candidate holds the name only in list 0. The copy has it in list 1 and leaves list 0
  // empty, so later code must not look for the name where the candidate had it.
  EXPECT_EQ(Narrow(result.GetContactElementList(0, 1).JoinText()), "HERR MEIER");
  EXPECT_TRUE(result.GetContactElementList(0, 0).IsEmpty());
  // The candidate was given no country entry. The copy adds one and puts the three-letter code of
  // the processor's country into list 3.
  ASSERT_EQ(result.GetCountryCount(), 1u);
  EXPECT_EQ(Narrow(result.GetCountryElementList(0, 3).JoinText()), "DEU");
}

// A candidate of a record kind hands its address type to the run, except
// in FASTCOMPLETION; the result always takes the candidate's type.
TEST_F(ResultRecordEditsTest, CopyTakesTheAddressTypeOfACandidateOfARecordKind) {
  struct Case {
    std::int32_t mode;
    std::int32_t kind;
    std::uint32_t run;
  };
  // Only the first case passes the type 5 on to the run. Record kind 0, or FASTCOMPLETION with
  // kind 4, ends with 0.
  const Case cases[] = {{kProcessBatch, 4, 5}, {kProcessBatch, 0, 0}, {kProcessFastCompletion, 4, 0}};
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU, c.mode);
    // The start value 9 is neither the candidate's 5 nor 0, so the test tells a run value that was
    // cleared from one that was merely left alone.
    p->m_ui32AddressTypeValue = 9;
    MatchState state(&allocator);
    CandidateRecord candidate(&allocator);
    candidate.m_ui32AddressType = 5;
    candidate.m_i32RecordKind = c.kind;
    CandidateRecord result(&allocator);
    p->CopyCandidateToResult(result, candidate, state, false);
    EXPECT_EQ(p->m_ui32AddressTypeValue, c.run) << c.mode << " " << c.kind;
    EXPECT_EQ(result.m_ui32AddressType, 5u);
  }
}

TEST_F(ResultRecordEditsTest, ProvisionalCopiesVetLocalitiesByLevel) {
  // One candidate serves the three countries in turn, so the provisional copy has to leave its
  // source unchanged; otherwise the later blocks would start from a partly emptied record.
  CandidateRecord candidate(&allocator);
  candidate.AddLocalityEntry(0x1);
  candidate.SetLocalityElementListText(0, 1, Text("BERLIN"));
  candidate.AddLocalityEntry(0x2);
  candidate.SetLocalityElementListText(1, 1, Text("MITTE"));
  candidate.AddProvinceEntry(0x1);
  candidate.SetProvinceElementListText(0, 3, Text("BERLIN"));
  {
    // No input term supports any level: the localities go into the
    // residue, the single province is erased.
    auto p = Make(Country::kDEU);
    MatchState state(&allocator);
    CandidateRecord result(&allocator);
    p->CopyCandidateToResult(result, candidate, state, true);
    EXPECT_EQ(result.GetLocalityCount(), 0u);
    EXPECT_EQ(result.GetProvinceCount(), 0u);
    ASSERT_EQ(result.GetResidueCount(), 2u);
    EXPECT_EQ(Residue(result, 0, 1), "BERLIN");
  }
  {
    // For France the unsupported localities are dropped outright: unlike the German case, nothing
    // of them reaches the residue.
    auto p = Make(Country::kFRA);
    MatchState state(&allocator);
    CandidateRecord result(&allocator);
    p->CopyCandidateToResult(result, candidate, state, true);
    EXPECT_EQ(result.GetLocalityCount(), 0u);
    EXPECT_EQ(result.GetResidueCount(), 0u);
  }
  {
    // Canada is exempt from this vetting, so both localities and the province survive the same
    // provisional copy.
    auto p = Make(Country::kCAN);
    MatchState state(&allocator);
    CandidateRecord result(&allocator);
    p->CopyCandidateToResult(result, candidate, state, true);
    EXPECT_EQ(result.GetLocalityCount(), 2u);
    EXPECT_EQ(result.GetProvinceCount(), 1u);
  }
}

TEST_F(ResultRecordEditsTest, SettlingAnUnmatchedRecordLowersHighScores) {
  // Equal texts settle as kind 6 with quality 13 and leave even a high score alone. Differing
  // texts give 4 and 7, and then the score counts: 900000 stays, while 900001 drops by 20000 to
  // 880001, so the limit itself is not yet lowered.
  struct Case {
    const char* compared;
    std::int32_t score, kind, quality, scoreAfter;
  } cases[] = {
      {"HAUPTSTRASSE", 900001, 6, 13, 900001},
      {"HAUPT", 900000, 4, 7, 900000},
      {"HAUPT", 900001, 4, 7, 880001},
  };
  for (const Case& c : cases) {
    MatchState state(&allocator);
    state.m_i32Score = c.score;
    IndexedText record(&allocator);
    record.m_usText.Assign(Text("HAUPTSTRASSE"));
    record.m_i64Index1 = kTermStreet;
    record.m_i64Index2 = 2;
    CountryProcessor::SettleUnmatchedRecord(state, record, Text(c.compared));
    // A level is stored in the row one below its number. The record's level 2 therefore needs two
    // rows, and its match is found in row 1.
    ASSERT_EQ(state.m_rows.Count(), 2u) << c.compared;
    EXPECT_EQ(state.m_rows[1].m_aMatches[kTermStreet].m_i32Kind, c.kind);
    EXPECT_EQ(state.m_rows[1].m_aMatches[kTermStreet].m_i32Quality, c.quality);
    EXPECT_EQ(state.m_i32Score, c.scoreAfter);
  }
}

TEST_F(ResultRecordEditsTest, RecurringSubBuildingTextIsRemoved) {
  // A sub-building accepted by rule whose text recurs at the end of the
  // unconfirmed building text is removed; the building is settled.
  auto p = Make(Country::kDEU);
  MatchState state(&allocator);
  state.m_rows.AppendNew();
  // Quality 8 stands for the unconfirmed building and 4 for the sub-building accepted by rule. The
  // removal is tested on this combination together with the text: "Nord" is the last word of "Haus
  // Nord".
  state.m_rows[0].m_aMatches[kTermBuilding].m_i32Quality = 8;
  state.m_rows[0].m_aMatches[kTermSubBuilding].m_i32Quality = 4;
  CandidateRecord r(&allocator);
  r.AddBuildingEntry(0x1, 0, 0);
  r.SetBuildingElementListText(0, 1, Text("Haus Nord"));
  r.AddSubBuildingEntry(0x1, 0, 0);
  r.SetSubBuildingElementListText(0, 1, Text("Nord"));
  p->CollectAndRemoveRecurringTexts(r, state);
  EXPECT_EQ(r.GetSubBuildingCount(), 0u);
  EXPECT_EQ(r.GetBuildingCount(), 1u);
  // The building moves from quality 8 to 7 and gets kind 4, while the sub-building's quality is
  // cleared along with its entry, so the state does not go on describing an element the record has
  // lost.
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermBuilding].m_i32Kind, 4);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermBuilding].m_i32Quality, 7);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermSubBuilding].m_i32Quality, 0);
}

TEST_F(ResultRecordEditsTest, MatchAndResultCodesSettle) {
  auto p = Make(Country::kDEU);
  // Kind 0 with a low quality depends on the text: 7 becomes 0 without text and 8 with it. Quality
  // 13 lifts kind 2 to 6, quality 8 lowers kind 6 to 4 and becomes 7, and kind 1 turns into 2. The
  // pair 3 and 6 is already settled and passes unchanged.
  struct Case {
    std::int32_t kind, quality;
    bool text;
    std::int32_t matchKind, matchQuality, resultKind, resultQuality;
  } cases[] = {
      {0, 7, false, 0, 0, 0, 0}, {0, 7, true, 0, 8, 0, 8}, {0, 9, true, 0, 9, 0, 8},
      {2, 13, true, 6, 13, 6, 13}, {1, 4, false, 2, 4, 2, 4}, {3, 6, false, 3, 6, 3, 6},
      {6, 8, true, 4, 7, 4, 7},
  };
  for (const Case& c : cases) {
    ElementMatch m(&allocator);
    ElementResult e(&allocator);
    m.m_i32Kind = e.m_i32Kind = c.kind;
    m.m_i32Quality = e.m_i32Quality = c.quality;
    if (c.text) {
      m.m_usText.Assign(Text("12"));
      e.m_usText1.Assign(Text("12"));
    }
    // Both routines receive the same codes so that their one difference in the table shows: with
    // kind 0, quality 9 and a text, the match keeps 9 while the result is brought down to 8.
    p->SettleMatchCodes(m, false);
    p->SettleResultCodes(e, false);
    EXPECT_EQ(m.m_i32Kind, c.matchKind) << c.kind << "/" << c.quality;
    EXPECT_EQ(m.m_i32Quality, c.matchQuality) << c.kind << "/" << c.quality;
    EXPECT_EQ(e.m_i32Kind, c.resultKind) << c.kind << "/" << c.quality;
    EXPECT_EQ(e.m_i32Quality, c.resultQuality) << c.kind << "/" << c.quality;
  }
  // An exact upper level (6, 13) is folded with a weaker lower level (3, 8) that has text. The
  // target takes over the lower quality 8, but its kind only falls to 5 and not to the source's 3.
  ElementMatch target(&allocator), source(&allocator);
  target.m_i32Kind = 6;
  target.m_i32Quality = 13;
  source.m_i32Kind = 3;
  source.m_i32Quality = 8;
  source.m_usText.Assign(Text("MITTE"));
  CountryProcessor::FoldLowerLevel(target, source);
  EXPECT_EQ(target.m_i32Kind, 5);
  EXPECT_EQ(target.m_i32Quality, 8);
}

TEST_F(ResultRecordEditsTest, MatchesTheCandidateDoesNotHoldAreDropped) {
  auto p = Make(Country::kDEU);
  MatchState state(&allocator);
  state.Reset();
  // Both kinds start above zero, so the zeros expected below can only come from the drop.
  state.m_emPostalCode.m_i32Kind = 6;
  state.m_aResults[0].m_i32Kind = 4;
  p->DropUncoveredMatches(state, 0);
  // No postal-code term and no coverage record holds candidate 0.
  EXPECT_EQ(state.m_emPostalCode.m_i32Kind, 0);
  EXPECT_EQ(state.m_aResults[0].m_i32Kind, 0);
}

TEST_F(ResultRecordEditsTest, CorrectedHouseNumberIsLowered) {
  struct Case {
    // The same correction mark leads to different codes by country and by the quality found
    // before. Germany turns quality 4 into kind 2, quality 2 and a second code of 2. Canada gives
    // kind 4 and no second code, with quality 7 when it was 13 and 9 when it was 4.
    std::int32_t country, quality, kind, qualityAfter, code;
  } cases[] = {{Country::kDEU, 4, 2, 2, 2}, {Country::kCAN, 13, 4, 7, 0}, {Country::kCAN, 4, 4, 9, 0}};
  for (const Case& c : cases) {
    auto p = Make(c.country);
    MatchState state(&allocator);
    state.Reset();
    state.m_aResults[0].m_i32Kind = 1;
    state.m_aResults[0].m_i32Quality = c.quality;
    CandidateRecord candidate(&allocator);
    // Bit n of the marks belongs to position n of the status strings, and position 8 is the house
    // number.
    candidate.m_ui32ElementPositionMarks = 1u << 8;
    p->AdjustMatchForCandidate(state, candidate);
    EXPECT_EQ(state.m_aResults[0].m_i32Kind, c.kind) << c.country;
    EXPECT_EQ(state.m_aResults[0].m_i32Quality, c.qualityAfter) << c.country;
    EXPECT_EQ(state.m_aResults[0].m_i32Code2, c.code) << c.country;
  }
}

TEST_F(ResultRecordEditsTest, ExtendedDigitsFromMatches) {
  auto p = Make(Country::kDEU, kProcessInteractive);
  ElementMatch postal(&allocator);
  // An extended code alone, with kind and quality still unset, leaves the postal code's digit at
  // 0.
  postal.m_i32ExtendedCode = 5;
  p->SetExtDigitFromMatch(0, postal);
  EXPECT_EQ(p->m_elementStatusCodes.GetDigit2(0), 0);
  postal.m_i32ExtendedCode = 0;
  postal.m_i32Kind = 1;
  postal.m_i32Quality = 2;
  p->SetExtDigitFromMatch(0, postal);
  // Kind 1 with quality 2 yields a letter, so the character in the string is compared here and not
  // a numeric digit.
  EXPECT_EQ(p->m_elementStatusCodes.GetText2()[0], 'B');
  ElementResult house(&allocator);
  house.m_i32Code2 = 4;
  p->SetExtDigitFromResult(8, house);
  // For a house-number result the second code is what ends up as the digit: 4 goes to position 8.
  EXPECT_EQ(p->m_elementStatusCodes.GetDigit2(8), 4);
  // At outcome level 4 both strings stay zero whatever the matches hold.
  MatchState state(&allocator);
  state.Reset();
  state.m_emPostalCode.m_i32ExtendedCode = 7;
  // The same processor still holds the 'B' at position 0 and the 4 at position 8 from the calls
  // above. The zero strings expected below thus also show that building the codes wipes what an
  // earlier call left behind.
  p->SetResultLevel(4);
  p->BuildResolutionCodes(state);
  EXPECT_FALSE(p->m_elementStatusCodes.HasNonZeroDigit1());
  EXPECT_STREQ(p->m_elementStatusCodes.GetText2(), "00000000000000000000");
}

// Without any other resolution digit the postal code and the level-1
// locality give the area codes, with one row as with two.
TEST_F(ResultRecordEditsTest, AreaCodesOfThePostalCodeAndLocality) {
  struct Case {
    std::uint64_t rows;
    std::int32_t postalScore, localityScore;
    const char* codes;
  };
  // Position 0 is the postal code and position 2 the level-1 locality. If one of the two scores is
  // 700000 and the other 900000, both positions get 6, whichever is the lower one; if both are
  // 700000 they get 7; if both are 900000 they stay 0.
  const Case cases[] = {{2, 900000, 700000, "60600000000000000000"},
                        {1, 900000, 700000, "60600000000000000000"},
                        {1, 700000, 700000, "70700000000000000000"},
                        {1, 700000, 900000, "60600000000000000000"},
                        {1, 900000, 900000, "00000000000000000000"}};
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU, kProcessInteractive);
    MatchState state(&allocator);
    state.Reset();
    while (state.m_rows.Count() < c.rows) state.m_rows.AppendNew();
    // Both area elements are given kind 4, so between the cases only the scores and the number of
    // rows vary.
    state.m_emPostalCode.m_i32Kind = 4;
    state.m_emPostalCode.m_usText.Assign(Text("10115"));
    state.m_emPostalCode.m_i32Score = c.postalScore;
    state.m_rows[0].m_aMatches[kTermLocality].m_i32Kind = 4;
    state.m_rows[0].m_aMatches[kTermLocality].m_i32Score = c.localityScore;
    p->SetResultLevel(2);
    p->BuildResolutionCodes(state);
    EXPECT_STREQ(p->m_elementStatusCodes.GetText1(), c.codes) << c.rows << " " << c.postalScore;
  }
}

// The country's status-code hook runs on the match state before the
// resolution digits are read (only when they are built); the Malaysian
// street hook before the extended digits.
class StatusHookProbe : public EditProbe {
 public:
  using EditProbe::EditProbe;
  using CountryProcessor::m_candidates;
  int statusCalls = 0;
  void AdjustStatusCodes(MatchState& state) override {
    ++statusCalls;
    // The value 3 is written nowhere else in the test, so finding it at position 0 of the first
    // string proves that the hook ran before the digits were read.
    state.m_emPostalCode.m_i32ResolutionCode = 3;
  }
};

TEST_F(ResultRecordEditsTest, CountryHooksOfTheResolutionCodes) {
  // These probes are constructed directly and not through Make, so the parse candidate has to be
  // provided here.
  if (parseCandidates.Count() == 0) AddParseCandidates(1);
  StatusHookProbe p(Arguments(Country::kDEU, kProcessInteractive));
  MatchState state(&allocator);
  state.Reset();
  // Level 1 is below the point where the first string is built: the hook is not called and the
  // digits stay zero. Raising the level to 2 on the same state makes the difference.
  p.SetResultLevel(1);
  p.BuildResolutionCodes(state);
  EXPECT_EQ(p.statusCalls, 0);
  EXPECT_FALSE(p.m_elementStatusCodes.HasNonZeroDigit1());
  p.SetResultLevel(2);
  p.BuildResolutionCodes(state);
  EXPECT_EQ(p.statusCalls, 1);
  EXPECT_EQ(p.m_elementStatusCodes.GetDigit1(0), 3);

  // Malaysia: a single street without a number marks the house number.
  StatusHookProbe m(Arguments(Country::kMYS, kProcessInteractive));
  // The guards here and below accept a processor that already has a candidate or a street as well
  // as one that has none, but more than one street would defeat the single-street rule under test.
  if (m.m_candidates.Count() == 0) m.m_candidates.AppendNew();
  CandidateRecord& candidate = m.m_candidates[0];
  ASSERT_LE(candidate.GetStreetCount(), 1u);
  if (candidate.GetStreetCount() == 0) candidate.AddStreetEntry(0x1, 0, 0);
  candidate.SetStreetElementListText(0, 2, Text("JALAN AMPANG"));
  MatchState mys(&allocator);
  mys.Reset();
  mys.m_aResults[0].m_i32Quality = 9;
  // Level 1 is enough here although it skips the status-code hook, because the Malaysian step
  // belongs to the extended digits. It turns the house number's quality 9 into status digit 4.
  m.SetResultLevel(1);
  m.BuildResolutionCodes(mys);
  EXPECT_EQ(mys.m_aResults[0].m_i32StatusDigit, 4);
}

TEST_F(ResultRecordEditsTest, RuleMarksOfCorrectedAndAdjustedPositions) {
  auto p = Make(Country::kDEU);
  CandidateRecord r(&allocator);
  // Positions 6 and 8 are marked as corrected, 6 and 10 as adjusted, so the three positions cover
  // both marks, a corrected one alone and an adjusted one alone.
  r.m_ui32ElementPositionMarks = (1u << 6) | (1u << 8);
  r.m_ui32AdjustedPositionMarks = (1u << 6) | (1u << 10);
  {
    // The strings are edited in place and hold 20 positions plus the terminator, so they must be
    // writable arrays.
    char in[21] = "00000060606000000000";
    char rs[21] = "000000F0F0F000000000";
    p->SetResultLevel(0);
    p->ApplyRuleMarks(r, in, rs);
    // Position 6: corrected, and at outcome level 0 the adjusted mark is
    // still applied (to '7', which it leaves). Position 8 ignores the
    // corrected mask; position 10 is adjusted only.
    EXPECT_STREQ(in, "00000040605000000000");
    // Position 6 goes from 6/F to 4/7 and position 10 from 6/F to 5/E, while position 8 keeps 6/F.
    EXPECT_STREQ(rs, "00000070F0E000000000");
    // A result that loses its exact codes can no longer stay at level 0, so the step raises the
    // level to 1. The second block shows that a level already at 2 is not pulled back.
    EXPECT_EQ(p->ResultLevel(), 1);
  }
  {
    // Only position 6 is adjusted now, while the corrected marks stay. The result digit '4' is
    // raised to '7', so the mark sets a fixed value and does not merely lower an 'F'.
    r.m_ui32AdjustedPositionMarks = 1u << 6;
    char in[21] = "00000060000000000000";
    char rs[21] = "00000040000000000000";
    p->SetResultLevel(2);
    p->ApplyRuleMarks(r, in, rs);
    EXPECT_STREQ(in, "00000040000000000000");
    EXPECT_STREQ(rs, "00000070000000000000");
    EXPECT_EQ(p->ResultLevel(), 2);
  }
}

TEST_F(ResultRecordEditsTest, SubBuildingDesignatorsAndNumbers) {
  auto p = Make(Country::kUSA);
  // Runs the two steps in their order, first the split of the designator and then the move of the
  // type word, on a fresh single result. The returned pointer refers into m_results, which the
  // next call clears, so it must be replaced before it is read again.
  auto unit = [&](const char* name, const char* designator) {
    p->m_results.Clear();
    CandidateRecord& r = p->m_results.AppendNew();
    r.AddSubBuildingEntry(0x1, 0, 0);
    r.SetSubBuildingElementListText(0, 1, Text(name));
    if (designator != nullptr) r.SetSubBuildingElementListText(0, 2, Text(designator));
    p->SplitSubBuildingDesignator(0);
    p->MoveSubBuildingTypeWord(0);
    return &r;
  };
  // A bare number counts as a sub-building part and needs no designator.
  CandidateRecord* r = unit("12", nullptr);
  ASSERT_EQ(r->GetSubBuildingPartCount(0), 1u);
  EXPECT_EQ(Narrow(r->GetSubBuildingPartElementList(0, 0, 0).JoinText()), "12");
  // The name in list 1 is used up completely: "APT" becomes the designator in list 2, and "12"
  // becomes the part's text.
  r = unit("APT 12", nullptr);
  EXPECT_EQ(Narrow(r->GetSubBuildingElementList(0, 2).JoinText()), "APT");
  EXPECT_TRUE(r->GetSubBuildingElementList(0, 1).IsEmpty());
  ASSERT_EQ(r->GetSubBuildingPartCount(0), 1u);
  EXPECT_EQ(Narrow(r->GetSubBuildingPartElementList(0, 0, 0).JoinText()), "12");
  // A designator already in place is kept: nothing is split or moved.
  r = unit("REAR 5", "UNIT");
  EXPECT_EQ(Narrow(r->GetSubBuildingElementList(0, 2).JoinText()), "UNIT");
  EXPECT_EQ(Narrow(r->GetSubBuildingElementList(0, 1).JoinText()), "REAR 5");
  EXPECT_EQ(r->GetSubBuildingPartCount(0), 0u);
  // A type word without a number still moves to list 2, leaving the name list empty.
  r = unit("APT", nullptr);
  EXPECT_EQ(Narrow(r->GetSubBuildingElementList(0, 2).JoinText()), "APT");
  EXPECT_TRUE(r->GetSubBuildingElementList(0, 1).IsEmpty());
}

TEST_F(ResultRecordEditsTest, ResultPostalCodeInTwoParts) {
  auto p = Make(Country::kDEU);
  struct Case {
    const char* text;
    const char* list3;
    const char* list2;
    const char* list4;
  } cases[] = {{"1234_56", "1234", "1234", "56"}, {"12345", "12345", "", ""}, {"_56", "", "", "56"}};
  // The underscore separates the two parts. The text before it goes into lists 3 and 2 and the
  // text after it into list 4, so "1234_56" gives 1234, 1234 and 56. Without an underscore only
  // list 3 is filled, and with nothing before it only list 4.
  for (const Case& c : cases) {
    p->m_results.Clear();
    p->m_results.AppendNew();
    p->SetResultPostalCode(0, Text(c.text));
    const CandidateRecord& r = p->m_results[0];
    EXPECT_EQ(Narrow(r.GetPostalCodeElementList(0, 3).JoinText()), c.list3) << c.text;
    EXPECT_EQ(Narrow(r.GetPostalCodeElementList(0, 2).JoinText()), c.list2) << c.text;
    EXPECT_EQ(Narrow(r.GetPostalCodeElementList(0, 4).JoinText()), c.list4) << c.text;
  }
  p->m_results.Clear();
  p->m_results.AppendNew();
  // An empty code adds no entry at all, so a caller cannot count on entry 0 existing afterwards.
  p->SetResultPostalCode(0, Text(""));
  EXPECT_EQ(p->m_results[0].GetPostalCodeCount(), 0u);
}

// Adds access to the postal-code check and to the candidate list, which EditProbe does not open.
class PostalCheckProbe : public EditProbe {
 public:
  using EditProbe::EditProbe;
  using CountryProcessor::CheckPostalCodeAgainstMask;
  using CountryProcessor::m_candidates;
};

// An exactly matched postal code stays exact when the input, written in the
// country's format, is the result's code; a code typed in small letters is
// the same code, one without its separator is corrected.
TEST_F(ResultRecordEditsTest, PostalCodeCheckedAgainstTheInputInTheCountrysFormat) {
  const struct {
    const char* typed;
    std::int32_t quality;
  } cases[] = {{"M1 7ED", 13}, {"m1 7ed", 13}, {"M17ED", 12}, {"M1 7EE", 12}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    // The input record belongs to the fixture and outlives each pass of the loop, so the code
    // typed in the previous case must be removed first. The new one is in place before the
    // processor is constructed.
    inputRecord.postalCodeEntries.Clear();
    inputRecord.SetPostalCodeElementListText(inputRecord.AddPostalCodeEntry(0x1), 0, Text(k.typed));
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    PostalCheckProbe p(Arguments(Country::kGBR, kProcessBatch));
    if (p.m_candidates.Count() == 0) p.m_candidates.AppendNew();
    CandidateRecord& candidate = p.m_candidates[0];
    if (candidate.GetPostalCodeCount() == 0) candidate.AddPostalCodeEntry(0x1);
    // Candidate and result hold the same code, which leaves the typed text as the only thing that
    // varies.
    candidate.SetPostalCodeElementListText(0, 3, Text("M1 7ED"));
    p.m_results.Clear();
    CandidateRecord& result = p.m_results.AppendNew();
    result.SetPostalCodeElementListText(result.AddPostalCodeEntry(0x1), 3, Text("M1 7ED"));
    MatchState state(&allocator);
    state.Reset();
    // The match enters the check as exact, kind 6 with quality 13. Agreement keeps the 13; a
    // missing separator or a different last letter lowers it by one step to 12.
    state.m_emPostalCode.m_i32Kind = 6;
    state.m_emPostalCode.m_i32Quality = 13;
    p.CheckPostalCodeAgainstMask(0, 0, state);
    EXPECT_EQ(state.m_emPostalCode.m_i32Quality, k.quality);
  }
}

}  // namespace
}  // namespace QV
