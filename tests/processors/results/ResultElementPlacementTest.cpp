// Where the result's elements end up: the order review of element levels,
// the language of a result, matches made at another level, the slot texts
// written into a result, the completion of a candidate's composite texts
// and the regrouping of localities by their input position.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// Opens the members the placement steps read and write, so that a test can prepare the results,
// input terms and switches and then call a single step without a full matching run.
class PlacementProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::CompleteCandidateElements;
  using CountryProcessor::m_bFirstListMarking;
  using CountryProcessor::m_bSecondListMarking;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_results;
  using CountryProcessor::m_usElementPresence;
  using CountryProcessor::m_ui32ElementFlags;
};

// Copies one char per unit with no encoding step, so it suits only texts whose units fit in a
// char, as those in these tests do.
std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

// A country that completes streets itself: it notes what completion hands it
// and, when asked to, takes the work over.
class SelfCompletingProbe : public PlacementProbe {
 public:
  using PlacementProbe::PlacementProbe;
  // The call is noted before the answer is given, so a taken-over element is logged too. The text
  // arrives as a changeable reference but is left as it is.
  bool AdjustCompletedElements(CandidateRecord& /*candidate*/, std::uint64_t entry, std::int64_t kind,
                               UniString& text) override {
    seen.push_back({entry, kind, Narrow(text)});
    return kind == takeOverKind;
  }
  struct Call {
    std::uint64_t entry;
    std::int64_t kind;
    // A copy, so the record keeps the text as it was at the call even when completion changes it
    // afterwards.
    std::string text;
  };
  std::vector<Call> seen;
  // Completion passes kinds 0 and 1 in these tests, so -1 matches neither and the probe only
  // watches.
  std::int64_t takeOverKind = -1;
};


class ResultElementPlacementTest : public CountryProcessorFixture {
 protected:
  // Adds a parse candidate only when there is none, so tests that call Make in a loop keep a
  // single candidate across their cases.
  std::unique_ptr<PlacementProbe> Make(std::int32_t country, std::int32_t mode = kProcessBatch) {
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    return std::make_unique<PlacementProbe>(Arguments(country, mode));
  }
  // Two street entries of the result, with their input positions and origins.
  CandidateRecord& TwoStreets(PlacementProbe& p, std::int64_t p1, std::uint32_t o1, std::int64_t p2,
                              std::uint32_t o2) {
    // Clearing first puts the new record at index 0, the index the tests pass to
    // ReviewElementOrder. Its entries 0 and 1 carry the level bits 0x1 and 0x2.
    p.m_results.Clear();
    CandidateRecord& r = p.m_results.AppendNew();
    r.AddStreetEntry(0x1, 0, 0);
    r.SetStreetTokenInfo1(0, p1);
    r.SetStreetTokenInfo3(0, o1);
    r.AddStreetEntry(0x2, 0, 0);
    r.SetStreetTokenInfo1(1, p2);
    r.SetStreetTokenInfo3(1, o2);
    return r;
  }
};

TEST_F(ResultElementPlacementTest, StreetLevelsInTheWrongOrder) {
  // p1 and o1 are the input position and origin of the level-1 street, p2 and o2 those of level 2.
  // row0 and row1 are the origin codes expected in the street matches of the two levels.
  struct Case {
    std::int32_t country;
    std::int64_t p1;
    std::uint32_t o1;
    std::int64_t p2;
    std::uint32_t o2;
    std::int32_t row0, row1;
  } cases[] = {
      {Country::kDEU, 5, 1, 2, 1, 7, 7},        // line input, level 2 first
      {Country::kDEU, 2, 1, 5, 1, 0, 0},
      {Country::kGBR, 2, 1, 5, 1, 7, 7},        // the other sense in Great Britain
      {Country::kGBR, 5, 1, 2, 1, 0, 0},
      {Country::kGBR, 5, 256, 2, 256, 7, 7},    // both in the street field
      {Country::kDEU, 2, 1024, 5, 1, 8, 0},     // level 1 through the building field
      {Country::kDEU, 2, 1, 5, 1024, 0, 8},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    TwoStreets(*p, c.p1, c.o1, c.p2, c.o2);
    MatchState state(&allocator);
    // Reset leaves the state with one row, so the append that follows supplies the row for level
    // 2.
    state.Reset();
    state.m_rows.AppendNew();
    p->ReviewElementOrder(0, state);
    EXPECT_EQ(state.m_rows[0].m_aMatches[kTermStreet].m_i32OriginCode, c.row0) << c.p1 << " " << c.o1;
    EXPECT_EQ(state.m_rows[1].m_aMatches[kTermStreet].m_i32OriginCode, c.row1) << c.p1 << " " << c.o1;
  }
  // A set origin stays; with one row nothing is written to row 1.
  auto p = Make(Country::kDEU);
  // These are the positions of the first case, which wrote 7 into both rows. The 15 set below
  // therefore survives only because the review leaves a code that is already there.
  TwoStreets(*p, 5, 1, 2, 1);
  MatchState state(&allocator);
  state.Reset();
  state.m_rows[0].m_aMatches[kTermStreet].m_i32OriginCode = 15;
  p->ReviewElementOrder(0, state);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermStreet].m_i32OriginCode, 15);
  // The review does not append the missing row either, so a state with one level keeps one level.
  EXPECT_EQ(state.m_rows.Count(), 1u);
}

// A FASTCOMPLETION run cut at the result limit marks, where the country's
// switches ask for it, the present but unconfirmed street-level matches and
// the unconfirmed element results with origin 12; other runs leave them.
TEST_F(ResultElementPlacementTest, ACutListMarksItsUnconfirmedElements) {
  struct Case {
    std::int32_t mode;
    bool overflow;
    std::uint8_t first, second;
    std::int32_t street, locality, number, building;
  };
  // The first switch governs the street match and the second the element results. With both on,
  // the street and slot 0 get 12; with one off, only the other is marked. A run without overflow
  // or in another mode marks nothing even with both on.
  const Case cases[] = {
      {kProcessFastCompletion, true, 1, 1, 12, 0, 12, 0},
      {kProcessFastCompletion, true, 1, 0, 12, 0, 0, 0},
      {kProcessFastCompletion, true, 0, 1, 0, 0, 12, 0},
      {kProcessFastCompletion, false, 1, 1, 0, 0, 0, 0},
      {kProcessInteractive, true, 1, 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU, c.mode);
    p->m_results.Clear();
    p->m_results.AppendNew();
    p->m_bFirstListMarking = c.first;
    p->m_bSecondListMarking = c.second;
    // This carries the case's overflow, the one input in which the first and fourth rows differ.
    yesNo = c.overflow;
    MatchState state(&allocator);
    state.Reset();
    state.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = 8;
    // The locality has the same quality as the street but stays at 0 in each case, which shows
    // that the list marking does not extend to it.
    state.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 8;
    state.m_aResults[0].m_i32Quality = 7;
    // Quality 4 counts as confirmed and 7 in slot 0 does not, so slot 4 is left unmarked even
    // where slot 0 gets 12.
    state.m_aResults[4].m_i32Quality = 4;
    p->ReviewElementOrder(0, state);
    EXPECT_EQ(state.m_rows[0].m_aMatches[kTermStreet].m_i32OriginCode, c.street) << c.mode;
    EXPECT_EQ(state.m_rows[0].m_aMatches[kTermLocality].m_i32OriginCode, c.locality) << c.mode;
    EXPECT_EQ(state.m_aResults[0].m_i32Code2, c.number) << c.mode;
    EXPECT_EQ(state.m_aResults[4].m_i32Code2, c.building) << c.mode;
  }
}

TEST_F(ResultElementPlacementTest, OrganizationOfTheFirstLevelFieldIsExempt) {
  auto p = Make(Country::kDEU);
  p->m_results.Clear();
  CandidateRecord& r = p->m_results.AppendNew();
  r.AddOrganizationEntry(0x1, 0);
  r.SetOrganizationTokenInfo3(0, 0x4000);
  r.AddOrganizationEntry(0x2, 0);
  // 0x400 is the 1024 that gives a street row the code 8 in the order test. On an organization it
  // leaves the code at 0, as 0x4000 does on level 1.
  r.SetOrganizationTokenInfo3(1, 0x400);
  MatchState state(&allocator);
  state.Reset();
  state.m_rows.AppendNew();
  p->ReviewElementOrder(0, state);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermOrganization].m_i32OriginCode, 0);
  EXPECT_EQ(state.m_rows[1].m_aMatches[kTermOrganization].m_i32OriginCode, 0);
}

TEST_F(ResultElementPlacementTest, LanguageCodesNarrowTheChoice) {
  CandidateRecord r(&allocator);
  CountryProcessor::SetResultLanguageFlag(r, Text("FRA"));
  EXPECT_EQ(r.m_i32LanguageFlag, 1);
  // The same record is used again, so this shows that the flag is not sticky: a later code takes
  // it back to 0.
  CountryProcessor::SetResultLanguageFlag(r, Text("NLD"));
  EXPECT_EQ(r.m_i32LanguageFlag, 0);
  // A level-1 locality code of language 2 leaves only language 2 where
  // language 2 was still possible, nothing otherwise.
  std::uint64_t set = 0x7;
  CountryProcessor::MarkLanguageCodes(Text("X\xA4L1021"), 1, u'L', set);
  EXPECT_EQ(set, 0x1u);
  // 0x6 lacks bit 0, the only bit the previous call kept, so the same text now leaves an empty
  // set.
  set = 0x6;
  CountryProcessor::MarkLanguageCodes(Text("X\xA4L1021"), 1, u'L', set);
  EXPECT_EQ(set, 0u);
  // Its own language: the additions of other languages are ruled out.
  set = 0x7;
  CountryProcessor::MarkLanguageCodes(Text("L1011A032A033"), 1, u'L', set);
  // Bits 1 and 2 are cleared by the two additions, and bit 0 remains.
  EXPECT_EQ(set, 0x1u);
}

TEST_F(ResultElementPlacementTest, MisplacedMatchSwapsOrDrops) {
  auto p = Make(Country::kDEU);
  InputTerm& term = p->m_inputTermRows[kTermLocality].AppendNew();
  // The term belongs to level 2, while the match that build links to it sits in row 0, that of
  // level 1. This disagreement is what makes the match misplaced.
  term.m_i64Level = 2;
  // Rebuilds the result and state from scratch, because settling changes both. The state comes
  // back on the heap with a raw pointer to the term, which the processor owns and which therefore
  // serves both runs.
  auto build = [&](std::int32_t score, bool subBuilding) {
    p->m_results.Clear();
    CandidateRecord& r = p->m_results.AppendNew();
    r.AddLocalityEntry(0x1);
    r.SetLocalityElementListText(0, 1, Text("MITTE"));
    r.AddLocalityEntry(0x2);
    r.SetLocalityElementListText(1, 1, Text("BERLIN"));
    auto state = std::make_unique<MatchState>(&allocator);
    state->Reset();
    state->m_rows.AppendNew();
    const std::int64_t k = subBuilding ? kTermSubBuilding : kTermLocality;
    ElementMatch& m = state->m_rows[0].m_aMatches[k];
    m.m_pInputTerm = &term;
    m.m_i64InputTermRow = k;
    m.m_i64InputTermColumn = 0;
    m.m_i32Quality = 13;
    m.m_i32Score = score;
    return state;
  };
  // At 920,000 the levels follow the input.
  auto state = build(920000, false);
  // The score of 920,000 just reaches the limit, so the two localities trade levels. Looking up
  // level 1 then finds "BERLIN", which was entered at level 2, and the match in row 0 is flagged
  // as unmatched.
  p->SettleMisplacedMatches(*state, 0);
  EXPECT_EQ(Narrow(p->m_results[0].GetLocalityElementList(p->m_results[0].FindLocalityEntryByLevel(1, false), 1).JoinText()),
            "BERLIN");
  EXPECT_EQ(state->m_rows[0].m_aMatches[kTermLocality].m_bUnmatched, 1);
  // Below it the entries the term stands for are dropped.
  state = build(919999, false);
  // Quality 0 means that level 2 holds no match of its own when the drop is decided.
  state->m_rows[1].m_aMatches[kTermLocality].m_i32Quality = 0;
  p->SettleMisplacedMatches(*state, 0);
  // One point below the limit nothing is swapped: "BERLIN", at the term's level 2, is removed and
  // "MITTE" stays.
  EXPECT_EQ(p->m_results[0].GetLocalityCount(), 1u);
  EXPECT_EQ(Narrow(p->m_results[0].GetLocalityElementList(0, 1).JoinText()), "MITTE");
}

TEST_F(ResultElementPlacementTest, MarkedSubBuildingTextSplitsIntoThreeLevels) {
  auto p = Make(Country::kESP);
  p->m_results.Clear();
  CandidateRecord& r = p->m_results.AppendNew();
  MatchState state(&allocator);
  state.Reset();
  state.m_aResults[5].m_i32Quality = 8;
  // The \xAC mark separates the levels, so slot 5 spreads over slots 5, 6 and 7 as "2", "B" and
  // "C", and the ";D" does not reach slot 7. The literal is written in pieces because B and C are
  // hex digits and would otherwise be read as part of the escapes before them.
  UniString texts[kNumberSlots] = {Text(""), Text(""), Text(""), Text(""), Text(""), Text("2\xAC" "B\xAC" "C;D"),
                                   Text(""), Text("")};
  p->WriteElementResults(r, state, texts);
  EXPECT_EQ(Narrow(texts[5]), "2");
  EXPECT_EQ(Narrow(texts[6]), "B");
  EXPECT_EQ(Narrow(texts[7]), "C");
  ASSERT_EQ(r.GetSubBuildingCount(), 3u);
  // Levels are bits here, so the third level is looked up as 4, not 3.
  EXPECT_EQ(Narrow(r.GetSubBuildingPartElementList(r.FindSubBuildingEntryByLevel(4, false), 0, 0).JoinText()), "C");
}

TEST_F(ResultElementPlacementTest, SecondHouseNumberWithoutStreetMatchTouchesNoEntry) {
  auto p = Make(Country::kDEU);
  p->m_results.Clear();
  CandidateRecord& r = p->m_results.AppendNew();
  // The only street is at level 2, and the state holds no street match for it. The number must not
  // attach itself to this entry just because the level fits.
  r.AddStreetEntry(0x2, 0, 0);
  r.SetStreetElementListText(0, 2, Text("NEBENWEG"));
  MatchState state(&allocator);
  state.Reset();
  // Kind 2 with quality 4 makes slot 1 a matched number, so it has to be written somewhere.
  state.m_aResults[1].m_i32Kind = 2;
  state.m_aResults[1].m_i32Quality = 4;
  UniString texts[kNumberSlots] = {Text(""), Text("7"), Text(""), Text(""), Text(""), Text(""), Text(""), Text("")};
  p->WriteElementResults(r, state, texts);
  EXPECT_EQ(r.GetStreetPartCount(0), 0u);
  // The number gets a new street entry at index 1, and "NEBENWEG" at index 0 keeps no part.
  ASSERT_EQ(r.GetStreetCount(), 2u);
  EXPECT_EQ(Narrow(r.GetStreetPartElementList(1, 0, 0).JoinText()), "7");
}

// A delivery-service number goes into the result only from a slot that
// matched: neither an empty one (code 0) nor a dropped one (code 6).
TEST_F(ResultElementPlacementTest, DeliveryServiceNumberComesOnlyFromAMatchedSlot) {
  struct Case {
    int slot;
    std::int32_t quality;
    bool written;
  };
  // Qualities 4, 8 and 13 let the number through, while 0 and 6 hold it back. The text "4711" is
  // present in each case, so the text alone does not decide.
  const Case cases[] = {{2, 4, true}, {2, 13, true}, {2, 0, false}, {2, 6, false},
                        {3, 8, true}, {3, 6, false}};
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU);
    p->m_results.Clear();
    CandidateRecord& r = p->m_results.AppendNew();
    MatchState state(&allocator);
    state.Reset();
    // An empty slot has kind 0 as well as quality 0. A dropped slot keeps kind 2, so there the
    // quality alone has to stop the number.
    state.m_aResults[c.slot].m_i32Kind = c.quality == 0 ? 0 : 2;
    state.m_aResults[c.slot].m_i32Quality = c.quality;
    UniString texts[kNumberSlots] = {Text(""), Text(""), Text(""), Text(""), Text(""), Text(""), Text(""), Text("")};
    texts[c.slot] = Text("4711");
    p->WriteElementResults(r, state, texts);
    // Slot 2 writes to the delivery service of level 1 and slot 3 to that of level 2, given as
    // level bits.
    const std::uint32_t level = c.slot == 2 ? 0x1 : 0x2;
    const std::uint64_t e = r.FindDeliveryServiceEntryByLevel(level, false);
    const std::string where = "slot " + std::to_string(c.slot) + " code " + std::to_string(c.quality);
    if (!c.written) {
      EXPECT_EQ(r.GetDeliveryServiceCount(), 0u) << where;
      // Without an entry there is no part to look at, so the remaining checks are skipped.
      continue;
    }
    // The index from the lookup is checked against the count before the part calls use it, and a
    // failure ends the test here.
    ASSERT_LT(e, r.GetDeliveryServiceCount()) << where;
    ASSERT_NE(r.GetDeliveryServicePartCount(e), 0u) << where;
    EXPECT_EQ(Narrow(r.GetDeliveryServicePartElementList(e, 0, 0).JoinText()), "4711") << where;
  }
}

TEST_F(ResultElementPlacementTest, CompletionSplitsComposedTexts) {
  auto p = Make(Country::kDEU);
  CandidateRecord c(&allocator);
  c.AddStreetEntry(0x1, 0, 0);
  // The level-1 name is nothing but a number, so completion treats it as the house number of the
  // street at level 2 and not as a street.
  c.SetStreetElementListText(0, 2, Text("12"));
  c.AddStreetEntry(0x2, 0, 0);
  c.SetStreetElementListText(1, 2, Text("MAIN STREET"));
  c.AddStreetEntry(0, 0, 0);  // no level: removed
  c.AddLocalityEntry(0x1);
  c.SetLocalityElementListText(0, 1, Text("SPRINGFIELD 12345"));
  c.AddBuildingEntry(0x1, 0, 0);
  c.SetBuildingElementListText(0, 0, Text("BLOCK 12-14"));
  p->CompleteCandidateElements(c);
  // Three entries become one: the entry without a level is removed, and "12" joins "MAIN STREET",
  // which moves from level 2 up to level 1.
  ASSERT_EQ(c.GetStreetCount(), 1u);
  EXPECT_EQ(c.GetStreetLevel(0), 1u);
  // The name keeps "STREET" because the trailing type is not split off for Germany.
  EXPECT_EQ(Narrow(c.GetStreetElementList(0, 2).JoinText()), "MAIN STREET");
  EXPECT_EQ(Narrow(c.GetStreetPartElementList(0, 0, 0).JoinText()), "12");
  EXPECT_EQ(Narrow(c.GetLocalityElementList(0, 1).JoinText()), "SPRINGFIELD");
  // The digits at the end of the locality text move to element list 6, which leaves the bare name
  // in list 1.
  EXPECT_EQ(Narrow(c.GetLocalityElementList(0, 6).JoinText()), "12345");
  ASSERT_EQ(c.GetBuildingPartCount(0), 1u);
  // The range stays together as one part and is not broken up into 12 and 14.
  EXPECT_EQ(Narrow(c.GetBuildingPartElementList(0, 0, 0).JoinText()), "12-14");
  // The bit 0x20 was not set by the test, so completion itself leaves this mark on the building
  // when it splits the text.
  EXPECT_EQ(c.GetBuildingAttr1(0), 0x20u);
}

TEST_F(ResultElementPlacementTest, DeliveryServiceTextsWithoutAWordStayWhole) {
  UniString keyword(nullptr), rest(nullptr);
  // There is no blank to split at, so the text is refused although it holds letters and digits,
  // and the keyword stays empty.
  EXPECT_FALSE(CountryProcessor::SplitDeliveryServiceText(Text("POBOX12"), keyword, rest, Country::kUSA));
  EXPECT_TRUE(keyword.IsEmpty());
  // Here there is a blank, but neither piece is a word, so this is refused as well.
  EXPECT_FALSE(CountryProcessor::SplitDeliveryServiceText(Text("12 34"), keyword, rest, Country::kUSA));
}

TEST_F(ResultElementPlacementTest, JoinWithTheFormOfTheInputLine) {
  inputRecord.AddFormattedAddressLineEntry(1, 0);
  // The input has the words in the order "ROAD PARK", the reverse of simply appending "ROAD" to
  // "PARK". The first join can therefore only come out right by following the input line.
  inputRecord.GetFormattedAddressLineElementList(0, 0).AppendValue(Text("ROAD PARK"), 0, 0);
  auto p = Make(Country::kGBR);
  UniString text = Text("PARK");
  EXPECT_TRUE(p->JoinWithInputForm(text, Text("ROAD")));
  EXPECT_EQ(Narrow(text), "ROAD PARK");
  // The text is joined in place, so it has to be set again before the next call.
  text = Text("PARK");
  // No input line holds both words, so the addition is appended after the text and false reports
  // that the input did not confirm the form.
  EXPECT_FALSE(p->JoinWithInputForm(text, Text("LANE")));
  EXPECT_EQ(Narrow(text), "PARK LANE");
  text = Text("");
  // An empty text also answers true, so a true result does not by itself mean that an input line
  // was found.
  EXPECT_TRUE(p->JoinWithInputForm(text, Text("LANE")));
  UniString line(nullptr);
  EXPECT_TRUE(p->FindInputLineWithWord(line, Text("PARK")));
  // The whole line is handed back, not just the word that was searched for.
  EXPECT_EQ(Narrow(line), "ROAD PARK");
}

TEST_F(ResultElementPlacementTest, PostalCodeWithoutPostalReferenceData) {
  for (std::int32_t country : {Country::kIRL, Country::kDEU}) {
    auto p = Make(country);
    // 0xFFFB has bit 0x4 cleared and the other low sixteen bits set, so postal codes are the only
    // element reported as absent.
    p->m_usElementPresence = 0xFFFB;  // no postal codes in the reference data
    p->m_results.Clear();
    CandidateRecord& r = p->m_results.AppendNew();
    r.AddPostalCodeEntry(1);
    r.SetPostalCodeElementListText(0, 3, Text("D02"));
    MatchState state(&allocator);
    state.Reset();
    p->MoveUnmatchedInputToResidue(state, 0);
    // Ireland keeps its postal code and raises the lowest element flag. Germany loses the entry,
    // and the postal code match is set to kind 3 and quality 6, the code of a dropped element.
    if (country == Country::kIRL) {
      EXPECT_EQ(r.GetPostalCodeCount(), 1u);
      EXPECT_EQ(p->m_ui32ElementFlags & 1u, 1u);
    } else {
      EXPECT_EQ(r.GetPostalCodeCount(), 0u);
      EXPECT_EQ(state.m_emPostalCode.m_i32Kind, 3);
      EXPECT_EQ(state.m_emPostalCode.m_i32Quality, 6);
    }
  }
}

TEST_F(ResultElementPlacementTest, ResidueRepeatingAnUnmatchedStreetIsTakenBack) {
  auto p = Make(Country::kDEU);
  p->m_results.Clear();
  CandidateRecord& r = p->m_results.AppendNew();
  r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(0, 2, Text("Main Street"));
  const std::uint64_t e = r.AddResidueEntry(0x80000000u, 0);
  // This differs from the street name only in case, so the comparison that finds the duplicate
  // must ignore case.
  r.SetResidueElementListText(e, 1, Text("MAIN STREET"));
  r.SetResidueTokenInfo1(e, 42);
  // A second residue entry with unrelated text shows that only the repeating one is removed, not
  // the residue as a whole.
  const std::uint64_t f = r.AddResidueEntry(0x80000000u, 0);
  r.SetResidueElementListText(f, 1, Text("ELSEWHERE"));
  MatchState state(&allocator);
  state.Reset();
  // The match text is a shortened form of the street and differs from the residue, yet the residue
  // is still taken back.
  state.m_rows[0].m_aMatches[kTermStreet].m_usText.Assign(Text("MAIN STR"));
  p->AbsorbResidueDuplicates(state, 0);
  ASSERT_EQ(r.GetResidueCount(), 1u);
  EXPECT_EQ(Narrow(r.GetResidueElementList(0, 1).JoinText()), "ELSEWHERE");
  // The street takes over the input position 42 from the residue entry, which would otherwise be
  // lost when that entry is removed.
  EXPECT_EQ(r.GetStreetTokenInfo1(0), 42);
  const ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  EXPECT_EQ(street.m_i32Kind, 6);
  // The street is now treated as found in the input: the match changes to kind 6 and quality 13
  // with the full score of 1,000,000.
  EXPECT_EQ(street.m_i32Quality, 13);
  EXPECT_EQ(street.m_i32Score, 1000000);
}

TEST_F(ResultElementPlacementTest, CompletionOfStreetsWithUnitsAndMarkedNumbers) {
  auto p = Make(Country::kUSA);
  CandidateRecord c(&allocator);
  c.AddStreetEntry(0x1, 0, 0);
  // The unit stands at the end of the street name. Completion creates the sub-building entry
  // itself, with the word in element list 1 and the number in a part.
  c.SetStreetElementListText(0, 2, Text("KING STREET APT 5"));
  p->CompleteCandidateElements(c);
  ASSERT_EQ(c.GetSubBuildingCount(), 1u);
  EXPECT_EQ(Narrow(c.GetSubBuildingElementList(0, 1).JoinText()), "APT");
  EXPECT_EQ(Narrow(c.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "5");
  // A fresh record, so that the sub-building created by the first half cannot affect the second.
  CandidateRecord d(&allocator);
  d.AddStreetEntry(0x1, 0, 0);
  d.SetStreetElementListText(0, 2, Text("MAIN"));
  // The number comes in its own element list with a leading mark. It arrives in the street part as
  // "12", without the #, and bit 0x100 of the second change flag word records the step.
  d.SetStreetElementListText(0, 7, Text("#12"));
  p->CompleteCandidateElements(d);
  EXPECT_EQ(Narrow(d.GetStreetPartElementList(0, 0, 0).JoinText()), "12");
  EXPECT_EQ(d.m_aui32ChangeFlags[1] & 0x100u, 0x100u);
}

// The trailing street type of the English-speaking countries: a name of its
// own loses its last word when that is a street-type word; the whole street
// text is split the same way or taken whole as the name; a one-word name is
// left alone with the complete text beside it.
TEST_F(ResultElementPlacementTest, CompletionSplitsTheTrailingStreetType) {
  // whole, name and type stand for the street element lists 0, 2 and 4. An empty string means that
  // the list is left unset before the call, or is expected to be empty after it.
  struct Case {
    std::int32_t country;
    const char* whole;
    const char* name;
    const char* wantWhole;
    const char* wantName;
    const char* wantType;
  };
  // "PARK LANE" given as the whole text ends as the name "PARK" and the type "LANE", and list 0 is
  // emptied. "BROADWAY" has no second word and becomes the name as it is. Germany shows that the
  // same "MAIN STREET" stays uncut outside the English-speaking countries.
  const Case cases[] = {
      {Country::kUSA, "", "MAIN STREET", "", "MAIN", "STREET"},
      {Country::kDEU, "", "MAIN STREET", "", "MAIN STREET", ""},
      {Country::kGBR, "PARK LANE", "", "", "PARK", "LANE"},
      {Country::kGBR, "BROADWAY", "", "", "BROADWAY", ""},
      {Country::kGBR, "THE HIGHWAY", "HIGHWAY", "THE HIGHWAY", "HIGHWAY", ""},
  };
  for (const Case& k : cases) {
    auto p = Make(k.country);
    CandidateRecord c(&allocator);
    c.AddStreetEntry(0x1, 0, 0);
    // Empty texts are skipped and not written, so the list has no element at all, which is the
    // state completion has to deal with.
    if (*k.whole != 0) c.SetStreetElementListText(0, 0, Text(k.whole));
    if (*k.name != 0) c.SetStreetElementListText(0, 2, Text(k.name));
    p->CompleteCandidateElements(c);
    EXPECT_EQ(Narrow(c.GetStreetElementList(0, 0).JoinText()), k.wantWhole) << k.country << " " << k.whole;
    EXPECT_EQ(Narrow(c.GetStreetElementList(0, 2).JoinText()), k.wantName) << k.country << " " << k.whole;
    EXPECT_EQ(Narrow(c.GetStreetElementList(0, 4).JoinText()), k.wantType) << k.country << " " << k.whole;
  }
}


// The country hook of completion sees the delivery service (kind 1) and the
// street (kind 0) it is about to split, with their entries and texts; a true
// answer ends the completion there, before the house number is split off
// the street's name.
TEST_F(ResultElementPlacementTest, CountryHookCanTakeOverTheCompletion) {
  // This test builds its processor directly and not through Make, so it has to supply the parse
  // candidate itself.
  if (parseCandidates.Count() == 0) AddParseCandidates(1);
  // With -1 the hook only watches, which gives the normal outcome to compare with. With 0 it
  // claims the street but still lets the delivery service through.
  for (std::int64_t takeOver : {-1, 0}) {
    SelfCompletingProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.takeOverKind = takeOver;
    CandidateRecord c(&allocator);
    c.AddDeliveryServiceEntry(0x1);
    c.SetDeliveryServiceElementListText(0, 0, Text("POSTFACH 12"));
    c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(0, 2, Text("HAUPTSTRASSE 7"));
    p.CompleteCandidateElements(c);
    // Both runs see two calls, because the takeover comes at the second one. The size is asserted
    // first, since the checks below index the list.
    ASSERT_EQ(p.seen.size(), 2u) << takeOver;
    EXPECT_EQ(p.seen[0].kind, 1);
    EXPECT_EQ(p.seen[0].entry, 0u);
    EXPECT_EQ(p.seen[0].text, "POSTFACH 12");
    EXPECT_EQ(p.seen[1].kind, 0);
    EXPECT_EQ(p.seen[1].entry, 0u);
    EXPECT_EQ(p.seen[1].text, "HAUPTSTRASSE 7");
    // After a takeover the street has no part, so the count is checked before part 0 is read.
    const std::string number =
        c.GetStreetPartCount(0) != 0 ? Narrow(c.GetStreetPartElementList(0, 0, 0).JoinText()) : "";
    // The 7 is split from "HAUPTSTRASSE 7" only when the hook answers false; after a takeover the
    // number stays inside the name.
    EXPECT_EQ(number, takeOver == 0 ? "" : "7") << takeOver;
  }
}
}  // namespace
}  // namespace QV
