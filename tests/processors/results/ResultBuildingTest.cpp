// Result building: the "a~b" split, the expansion of alternatives and
// ranges into result records, the choice of the next best state and the
// street-text order of the list modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// A processor that notes the texts of one slot for every result record
// built, in the order they were built.
class BuildingProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_bMaxHouseNumberDigits;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_results;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_ui16RangeElementMask;

  // Serves as a hook that runs while a result record is built. It copies the watched slot's text
  // and origin code and changes neither the record nor the state. Both lists grow together, so the
  // same index in built and origins means the same record.
  void ApplyTurkishStreetWords(CandidateRecord& /*result*/, MatchState& state) override {
    const UniString& t = state.m_aResults[watched].m_usText1;
    built.emplace_back(t.GetUnits(), t.GetUnits() + t.GetUnitLength());
    origins.push_back(state.m_aResults[watched].m_i32Code2);
  }
  // Has to name the slot under test before building starts; tests that do not go through Expand
  // rely on the default, slot 0.
  int watched = 0;
  std::vector<std::u16string> built;
  std::vector<std::int32_t> origins;
};

// Widens byte by byte, so it is meant for ASCII literals.
std::u16string U(const char* s) { return std::u16string(s, s + std::char_traits<char>::length(s)); }
std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

class ResultBuildingTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<BuildingProbe> Make(std::int32_t mode) {
    AddParseCandidates(1);
    return std::make_unique<BuildingProbe>(Arguments(Country::kDEU, mode));
  }
  // Expands slot `slot` holding `text` (every other slot empty) with the
  // result budget `budget`; the texts of that slot, one per record.
  std::vector<std::u16string> Expand(BuildingProbe& p, int slot, const char* text,
                                     std::uint64_t budget = 50) {
    // A new state for each call keeps the budget and the slot results of an earlier expansion out
    // of this one.
    MatchState state(&allocator);
    state.Reset();
    state.m_stWork = budget;
    CandidateReference reference(&allocator);
    CandidateAttributes snapshot(&allocator);
    // The slot texts live in the processor and survive a call, so a text left in another slot
    // would take part in the next expansion.
    for (UniString& s : p.m_astrSlotTexts) s.AssignUnits(nullptr, 0);
    p.m_astrSlotTexts[slot] = Text(text);
    p.watched = slot;
    p.built.clear();
    p.origins.clear();
    p.ExpandElementAlternatives(state, reference, snapshot, 0);
    // One hook call per record is expected. Since built is emptied above but m_results is not, a
    // caller that expands twice has to clear m_results in between.
    EXPECT_EQ(p.m_results.Count(), p.built.size());
    return p.built;
  }
};

TEST_F(ResultBuildingTest, SplitTildeRangeGivesTwoRangesOfOppositeParity) {
  auto p = Make(kProcessBatch);
  struct Case {
    const char* text;
    bool split;
    const char* first;
    const char* second;
  };
  // The first range starts at the lower number and the second one above it, both in steps of two:
  // 12~17 gives 12, 14, 16 and 13, 15, 17. A range that shrinks to one number is written as that
  // number, as in 12~13. When the end is no number or lies below the start, there is no split: the
  // tilde becomes a hyphen and the second text stays empty.
  const Case cases[] = {
      {"12~16", true, "12-16", "13-15"}, {"12~17", true, "12-16", "13-17"},
      {"12~13", true, "12", "13"},       {"12~A", false, "12-A", ""},
      {"12~", true, "12-999998", "13-999999"}, {"16~12", false, "16-12", ""},
      {"12-~3", false, "12-3", ""},
  };
  for (const Case& c : cases) {
    // The first text is both input and output: it enters as the whole range and leaves as its
    // first half, or as the rewritten range when nothing was split.
    UniString first = Text(c.text);
    UniString second(&allocator);
    EXPECT_EQ(p->SplitTildeRange(first, second), c.split) << c.text;
    EXPECT_EQ(Narrow(first), c.first) << c.text;
    EXPECT_EQ(Narrow(second), c.second) << c.text;
  }
  // The open end follows the house-number digits of the reference data.
  p->m_bMaxHouseNumberDigits = 3;
  // Three digits make 999 the largest number, so the even range from 12 ends at 998 and the odd
  // one from 13 at 999.
  UniString first = Text("12~");
  UniString second(&allocator);
  EXPECT_TRUE(p->SplitTildeRange(first, second));
  EXPECT_EQ(Narrow(first), "12-998");
  EXPECT_EQ(Narrow(second), "13-999");
}

TEST_F(ResultBuildingTest, InteractiveExpandsRangesIntoNumbers) {
  result.RangesToExpand = ValueCode(NameValue(kRangesToExpandNamesList, "ALL"));
  auto p = Make(kProcessInteractive);
  using V = std::vector<std::u16string>;
  // Slot 0 counts in steps of two and so keeps the parity of the start. The two ends were given in
  // the text and keep origin 0; 14 was generated between them and gets origin 13.
  EXPECT_EQ(Expand(*p, 0, "12-16"), (V{U("12"), U("14"), U("16")}));
  EXPECT_EQ(p->origins, (std::vector<std::int32_t>{0, 13, 0}));
  p->m_results.Clear();
  // The tilde covers both parities, and the numbers come out in ascending order, not as 12, 14, 16
  // followed by 13, 15.
  EXPECT_EQ(Expand(*p, 0, "12~16"), (V{U("12"), U("13"), U("14"), U("15"), U("16")}));
  p->m_results.Clear();
  // Slot 2 counts in steps of one, so the same text gives five records where slot 0 gave three.
  EXPECT_EQ(Expand(*p, 2, "12-16"), (V{U("12"), U("13"), U("14"), U("15"), U("16")}));
  p->m_results.Clear();
  // An open range ends at the largest number; a budget of one keeps the rest.
  p->m_bMaxHouseNumberDigits = 1;
  // With one digit the largest number is 9, which ends the series 3, 5, 7, 9.
  EXPECT_EQ(Expand(*p, 0, "3-"), (V{U("3"), U("5"), U("7"), U("9")}));
  p->m_results.Clear();
  // The first record takes 3; the second is the last the budget allows and therefore holds the
  // remaining 4-8 as a range, so no number is lost.
  EXPECT_EQ(Expand(*p, 2, "3-8", 2), (V{U("3"), U("4-8")}));
}

TEST_F(ResultBuildingTest, RangesWithoutValidItemBitStayWhole) {
  result.RangesToExpand = ValueCode(NameValue(kRangesToExpandNamesList, "ONLY_WITH_VALID_ITEMS"));
  auto p = Make(kProcessInteractive);
  using V = std::vector<std::u16string>;
  // The slot's bit is not yet set in the mask, so under this setting the range gives one record.
  // Bit 0, set below, stands for slot 0.
  EXPECT_EQ(Expand(*p, 0, "12-16"), (V{U("12-16")}));
  p->m_results.Clear();
  p->m_ui16RangeElementMask = 0x1;
  EXPECT_EQ(Expand(*p, 0, "12-16"), (V{U("12"), U("14"), U("16")}));
  // With the slot's bit set the generated numbers keep their origin.
  EXPECT_EQ(p->origins, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(ResultBuildingTest, BatchKeepsRangesAndSplitsTildes) {
  auto p = Make(kProcessBatch);
  struct Case {
    int slot;
    const char* text;
    std::uint64_t budget;
    std::vector<std::u16string> results;
  };
  // A plus closes the range at the largest number of the start's parity, 999998 for 12, while an
  // open hyphen runs to 999999. Slot 3 is treated differently: its tilde and plus both turn into
  // hyphens, with no split and no upper end. An empty alternative between two semicolons is
  // dropped, yet a wholly empty text still gives one record.
  const Case cases[] = {
      {0, "12-16", 50, {U("12-16")}},
      {0, "12+", 50, {U("12-999998")}},
      {0, "12-", 50, {U("12-999999")}},
      {0, "12~16", 50, {U("12-16"), U("13-15")}},
      {0, "12~13", 50, {U("12"), U("13")}},
      {0, "12~A", 50, {U("12-A")}},
      {0, "12~16", 1, {U("12-16")}},  // one result keeps the whole range
      {3, "4~6+", 50, {U("4-6-")}},
      {0, "A;;B", 50, {U("A"), U("B")}},
      {0, "", 50, {U("")}},
  };
  for (const Case& c : cases) {
    // Expand compares the number of records with the number of hook calls, so records of the
    // previous row must not remain.
    p->m_results.Clear();
    EXPECT_EQ(Expand(*p, c.slot, c.text, c.budget), c.results) << c.text;
  }
}

TEST_F(ResultBuildingTest, LimitsEndTheExpansion) {
  result.RangesToExpand = ValueCode(NameValue(kRangesToExpandNamesList, "ALL"));
  result.MaxResultCount = 3;
  auto p = Make(kProcessInteractive);
  // The limit of 3 gives exactly three records here. The expansion stops by itself before a
  // further slot is asked for, which is why yesNo stays false.
  EXPECT_EQ(Expand(*p, 2, "1-999999").size(), 3u);
  EXPECT_FALSE(yesNo);
  p->m_results.Clear();
  // The smaller of the two bounds wins: a budget of 2 ends the expansion below the limit of 3.
  EXPECT_EQ(Expand(*p, 2, "1-999999", 2).size(), 2u);
}

TEST_F(ResultBuildingTest, BuildsFromTheStateSlotsAndChecksUnconfirmedRanges) {
  auto p = Make(kProcessBatch);
  MatchState state(&allocator);
  state.Reset();
  state.m_stWork = 5;
  CandidateReference reference(&allocator);
  // The number is cut out of this text by position: the street name takes 15 characters and the
  // bar one, so 12-16 starts at offset 16 and is 5 long. Those are the values given to m_i64Value
  // and m_i64Count below; a change to the text has to change them too.
  reference.m_ausTexts[kReferenceElementValues] = Text("CHAUSSEESTRASSE|12-16");
  CandidateAttributes snapshot(&allocator);
  ElementResult& number = state.m_aResults[0];
  number.m_bRuleFlag = 0;
  number.m_i64Value = 16;
  number.m_i64Count = 5;
  p->BuildResultsForMatchState(state, reference, snapshot);
  EXPECT_EQ(p->built, (std::vector<std::u16string>{U("12-16")}));

  // An unconfirmed range in BATCH raises the level and builds result 0 only.
  p->built.clear();
  p->m_results.Clear();
  // The same piece with quality 8 counts as unconfirmed. The hook is not called on this path, so
  // built stays empty although one result exists, and the length of the piece is set to 0.
  number.m_i32Quality = 8;
  p->BuildResultsForMatchState(state, reference, snapshot);
  EXPECT_EQ(p->ResultLevel(), 2);
  EXPECT_TRUE(p->built.empty());
  ASSERT_EQ(p->m_results.Count(), 1u);
  EXPECT_EQ(state.m_aResults[0].m_i64Count, 0);

  // A piece outside the element value text gives an empty slot.
  number.m_i64Value = 40;
  // The run before set this length to 0, so it is given again. Offset 40 lies beyond the 21
  // characters of the text, and quality 0 keeps the check for unconfirmed ranges from deciding the
  // case first.
  number.m_i64Count = 5;
  number.m_bRuleFlag = 0;
  number.m_i32Quality = 0;
  // The level is kept by the processor and still stands at 2 from the run before.
  p->SetResultLevel(0);
  p->built.clear();
  p->m_results.Clear();
  p->BuildResultsForMatchState(state, reference, snapshot);
  // One record with an empty text is expected, not an empty list.
  EXPECT_EQ(p->built, (std::vector<std::u16string>{U("")}));
}

TEST_F(ResultBuildingTest, InteractiveKeepsUnconfirmedRangeAndSortsByStreet) {
  result.RangesToExpand = ValueCode(NameValue(kRangesToExpandNamesList, "ALL"));
  auto p = Make(kProcessInteractive);
  MatchState state(&allocator);
  state.Reset();
  state.m_stWork = 5;
  CandidateReference reference(&allocator);
  CandidateAttributes snapshot(&allocator);
  ElementResult& number = state.m_aResults[0];
  // The reference is left empty here, so the range can come from this text alone.
  number.m_usText2 = Text("12-16");
  number.m_i64Count = 5;
  number.m_bRuleFlag = 0;
  number.m_i32Quality = 8;
  p->BuildResultsForMatchState(state, reference, snapshot);
  // The level rises as it does in BATCH, but the range is still expanded to 12, 14 and 16 and the
  // quality is kept.
  EXPECT_EQ(p->ResultLevel(), 2);
  EXPECT_EQ(number.m_i32Quality, 8);
  EXPECT_EQ(p->built.size(), 3u);
}

TEST_F(ResultBuildingTest, StreetTextOrder) {
  auto p = Make(kProcessInteractive);
  // A null name gives a record without any street entry, a null number a street without element 7.
  // The returned references are held while more records are appended, so the list must not move
  // its records when it grows.
  auto record = [&](const char* name, const char* number) -> CandidateRecord& {
    CandidateRecord& r = p->m_results.AppendNew();
    if (name != nullptr) {
      const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
      r.SetStreetElementListText(s, 2, Text(name));
      if (number != nullptr) r.SetStreetElementListText(s, 7, Text(number));
    }
    return r;
  };
  CandidateRecord& none = record(nullptr, nullptr);
  CandidateRecord& ten = record("Main Street", "10");
  CandidateRecord& two = record("Main Street", "2");
  CandidateRecord& twoA = record("Main Street", "2a");
  CandidateRecord& plain = record("Main Street", nullptr);
  CandidateRecord& zero = record("Main Street", "0");
  // House numbers compare by value: by characters alone, 10 would come before 2. A letter behind
  // an equal number sorts after the bare number, and a record without a street comes before all
  // that have one.
  EXPECT_LT(CandidateRecord::CompareStreetText(two, ten), 0);
  EXPECT_LT(CandidateRecord::CompareStreetText(two, twoA), 0);
  EXPECT_LT(CandidateRecord::CompareStreetText(plain, two), 0);
  EXPECT_GT(CandidateRecord::CompareStreetText(zero, plain), 0);  // by code point
  EXPECT_LT(CandidateRecord::CompareStreetText(none, plain), 0);
  EXPECT_EQ(CandidateRecord::CompareStreetText(two, two), 0);

  // Ends the life of the records compared above; their references must not be used from here on.
  p->m_results.Clear();
  record("Main Street", "10");
  record("Main Street", "2");
  record("Main Street", "2a");
  // The records were added as 10, 2, 2a, so the expected order cannot come from leaving them in
  // place.
  p->SortResultsByStreetText(0);
  std::vector<std::string> order;
  for (std::uint64_t i = 0; i < p->m_results.Count(); ++i) {
    UniString t(&allocator);
    p->m_results[i].GetStreetText(0, t, true, false);
    order.push_back(Narrow(t));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Main Street 2", "Main Street 2a", "Main Street 10"}));
}

TEST_F(ResultBuildingTest, NextBestStateByScoreAndStreetTermQuality) {
  auto p = Make(kProcessInteractive);
  // State, reference and attributes belong together by index. The loops fill the two saved lists
  // up to the number of states, because clearing m_matchStates does not shorten them, and the
  // count in use is set after that.
  auto add = [&](std::int32_t score, std::int32_t streetQuality) {
    MatchState& s = p->m_matchStates.AppendNew();
    s.Reset();
    s.m_i32Score = score;
    // A budget of one lets a state give a single record, so the record index below also counts the
    // emitted states.
    s.m_stWork = 1;
    while (p->m_savedReferences.Count() < p->m_matchStates.Count()) p->m_savedReferences.AppendNew();
    while (p->m_savedAttributes.Count() < p->m_matchStates.Count()) p->m_savedAttributes.AppendNew();
    p->m_savedAttributes[p->m_matchStates.Count() - 1].m_ai32Values[0] = streetQuality;
    p->m_stSavedStatesInUse = p->m_matchStates.Count();
  };
  p->m_matchStates.Clear();
  add(900000, 7);
  add(900000, 3);
  add(800000, 13);
  ZBRL::BitSet pending(&allocator, 128, 128, 1);
  // With no bit set there is no candidate state, and emitting must then do nothing.
  EXPECT_EQ(p->FindBestPendingMatchState(pending), -1);
  p->EmitNextBestResults(pending);
  EXPECT_EQ(p->m_results.Count(), 0u);
  for (std::uint64_t i = 0; i < 3; ++i) SetBit(pending, i);
  // States 0 and 1 tie at 900000, and the lower street quality, 3 against 7, decides for state 1.
  // State 2 has the lower score and comes last.
  EXPECT_EQ(p->FindBestPendingMatchState(pending), 1);
  p->EmitNextBestResults(pending);
  // Emitting clears the bit of the state it used, so the next search cannot return it again.
  // m_aResultSource records for each result the index of its state.
  EXPECT_FALSE(TestBit(pending, 1));
  ASSERT_EQ(p->m_results.Count(), 1u);
  EXPECT_EQ(p->m_aResultSource[0], 1u);
  EXPECT_EQ(p->FindBestPendingMatchState(pending), 0);
  // Two calls use up the remaining states in the order 0, 2.
  p->EmitNextBestResults(pending);
  p->EmitNextBestResults(pending);
  EXPECT_EQ(p->m_aResultSource[1], 0u);
  EXPECT_EQ(p->m_aResultSource[2], 2u);
  EXPECT_EQ(p->FindBestPendingMatchState(pending), -1);
}

// A completion list of places of one name, the province typed: among like
// totals the place whose province matched the typed one comes first, before
// places whose reference province the typed one contradicts (unlinked, kept
// at its threshold score). Like totals are equal ones, or for a province
// matched through its code (999,999, which the area score counts in
// hundreds) a total up to 199 below. Any other order stays, and so does
// every other mode's.
TEST_F(ResultBuildingTest, CompletionPutsThePlaceOfTheTypedProvinceFirst) {
  enum Province { kContradicted, kExact, kByCode, kNone };
  struct State {
    std::int32_t score;
    Province province;
  };
  struct Case {
    const char* name;
    std::int32_t mode;
    std::uint32_t summary;
    std::vector<State> states;
    std::vector<std::uint64_t> order;
  };
  constexpr std::uint32_t kTyped = 0x40 | 0x80;  // locality and province typed
  // A code match at 999,900 is 100 below the leader and within the 199 allowed, so it moves up; at
  // 999,700 it is 300 below and stays. An exact match gets no such margin: at 999,900 it stays
  // behind.
  const Case cases[] = {
      {"equal totals: the exact province first", kProcessFastCompletion, kTyped,
       {{1000000, kContradicted}, {1000000, kContradicted}, {1000000, kExact}}, {2, 0, 1}},
      {"a province matched through its code, 100 below", kProcessFastCompletion, kTyped,
       {{1000000, kContradicted}, {1000000, kContradicted}, {999900, kByCode}}, {2, 0, 1}},
      {"the matched one first wherever it stands", kProcessFastCompletion, kTyped,
       {{1000000, kExact}, {1000000, kContradicted}}, {0, 1}},
      {"a code match further below keeps its place", kProcessFastCompletion, kTyped,
       {{1000000, kContradicted}, {999700, kByCode}}, {0, 1}},
      {"an exact match below keeps its place", kProcessFastCompletion, kTyped,
       {{1000000, kContradicted}, {999900, kExact}}, {0, 1}},
      {"a state without a province keeps its place", kProcessFastCompletion, kTyped,
       {{1000000, kNone}, {1000000, kExact}}, {0, 1}},
      {"no province typed", kProcessFastCompletion, 0x40,
       {{1000000, kContradicted}, {1000000, kExact}}, {0, 1}},
      {"another mode", kProcessBatch, kTyped,
       {{1000000, kContradicted}, {1000000, kExact}}, {0, 1}},
      {"another mode, code match", kProcessInteractive, kTyped,
       {{1000000, kContradicted}, {999900, kByCode}}, {0, 1}},
  };
  for (const Case& c : cases) {
    auto p = Make(c.mode);
    p->m_ui32TermSummary = c.summary;
    p->m_matchStates.Clear();
    for (const State& st : c.states) {
      MatchState& s = p->m_matchStates.AppendNew();
      s.Reset();
      s.m_i32Score = st.score;
      s.m_rows.AppendNew();
      ElementMatch& locality = s.m_rows[0].m_aMatches[kTermLocality];
      locality.m_i32Kind = 6;
      locality.m_i32Quality = 13;
      locality.m_i32Score = 1000000;
      // A linked match stores the row of its input term. The value -1 below marks a province that
      // no typed term was linked to.
      locality.m_i64InputTermRow = kTermLocality;
      ElementMatch& province = s.m_rows[0].m_aMatches[kTermProvince];
      switch (st.province) {
        case kContradicted:
          // The contradicted province still has a kind and a score, so these alone do not show a
          // match; the missing link does.
          province.m_i32Kind = 3;
          province.m_i32Quality = 7;
          province.m_i32Score = 350000;
          province.m_i64InputTermRow = -1;
          break;
        case kExact:
          province.m_i32Kind = 6;
          province.m_i32Quality = 13;
          province.m_i32Score = 1000000;
          province.m_i64InputTermRow = kTermProvince;
          break;
        case kByCode:
          province.m_i32Kind = 5;
          province.m_i32Quality = 11;
          // One point below the full score is what sets the code match apart from an exact one.
          province.m_i32Score = 999999;
          province.m_i64InputTermRow = kTermProvince;
          break;
        case kNone:
          province.m_i32Kind = 0;
          province.m_i64InputTermRow = -1;
          break;
      }
      // One reference and one attribute record per state keep the three lists parallel, as the
      // count in use below requires.
      p->m_savedReferences.AppendNew();
      p->m_savedAttributes.AppendNew();
    }
    p->m_stSavedStatesInUse = p->m_matchStates.Count();
    ZBRL::BitSet pending(&allocator, 128, 128, 1);
    for (std::uint64_t i = 0; i < c.states.size(); ++i) SetBit(pending, i);
    // The order is taken from the search alone, and no result is built.
    std::vector<std::uint64_t> order;
    for (std::int64_t next = p->FindBestPendingMatchState(pending); next >= 0;
         next = p->FindBestPendingMatchState(pending)) {
      const auto b = static_cast<std::uint64_t>(next);
      order.push_back(b);
      // The search leaves the bit set, so it is cleared by hand; otherwise the loop would find the
      // same state again and never end. State 2, for example, is bit 2 of word 0.
      pending.Words()[b / 32] &= ~(1u << (b % 32));
    }
    EXPECT_EQ(order, c.order) << c.name;
  }
}

}  // namespace
}  // namespace QV
