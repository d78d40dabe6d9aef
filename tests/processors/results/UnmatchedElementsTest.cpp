// The number writers of the result slots, the unmatched-element records a
// candidate leaves for the recurring-text removal, and the test whether a
// level's match was found through another element's input term.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// One record of the unmatched-element list: kind, level, slot and text.
struct Record {
  std::int64_t kind, level, slot;
  std::string text;
  bool operator==(const Record& o) const {
    return kind == o.kind && level == o.level && slot == o.slot && text == o.text;
  }
};

std::ostream& operator<<(std::ostream& out, const Record& r) {
  return out << "{" << r.kind << ", " << r.level << ", " << r.slot << ", \"" << r.text << "\"}";
}

class UnmatchedElementsTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<CountryProcessor> Make(std::int32_t country) {
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    return std::make_unique<CountryProcessor>(Arguments(country, kProcessBatch));
  }
  static std::vector<Record> Records(const CountryProcessor& p) {
    std::vector<Record> out;
    for (std::uint64_t i = 0; i < p.m_unmatchedElements.Count(); ++i) {
      const IndexedText& r = p.m_unmatchedElements[i];
      out.push_back({r.m_i64Index1, r.m_i64Index2, r.m_i64Index3, Narrow(r.m_usText)});
    }
    return out;
  }
  // A level-1 street "Hauptstraße" with the house number 12 in its part.
  void AddNumberedStreet(CandidateRecord& c) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, Text("Hauptstrasse"));
    c.AddStreetPart(s, 0x1, 0);
    c.SetStreetPartElementListText(s, 0, 0, Text("12"));
  }
};

// An unconfirmed street gives a record with the number in front and one
// with the number after the name (it has parts); the slot of its house
// number, unconfirmed too, gives a record of its own with the number. Japan
// and Brazil with a rule-accepted house number keep one record without the
// number; an unmatched mark counts outside Japan only.
TEST_F(UnmatchedElementsTest, StreetRecordsFollowTheMatchAndTheNumberSlot) {
  struct Case {
    const char* label;
    Country::Index country;
    std::int32_t quality;
    std::uint8_t mark;
    std::int32_t slotQuality;
    std::vector<Record> records;
  };
  const Case cases[] = {
      {"unconfirmed street and number", Country::kDEU, 8, 0, 8,
       {{kTermStreet, 1, -1, "12 HAUPTSTRASSE"},
        {kTermStreet, 1, -1, "HAUPTSTRASSE 12"},
        {-1, -1, 0, "12"}}},
      {"unconfirmed street only", Country::kDEU, 8, 0, 13,
       {{kTermStreet, 1, -1, "12 HAUPTSTRASSE"}, {kTermStreet, 1, -1, "HAUPTSTRASSE 12"}}},
      {"confirmed street, unconfirmed number", Country::kDEU, 13, 0, 8,
       {{-1, -1, 0, "12"}}},
      {"marked street", Country::kDEU, 7, 1, 13,
       {{kTermStreet, 1, -1, "12 HAUPTSTRASSE"}, {kTermStreet, 1, -1, "HAUPTSTRASSE 12"}}},
      {"marked street in Japan", Country::kJPN, 7, 1, 13, {}},
      {"Japan, rule-accepted number", Country::kJPN, 8, 0, 4,
       {{kTermStreet, 1, -1, "HAUPTSTRASSE"}}},
      {"Brazil, rule-accepted number", Country::kBRA, 8, 0, 4,
       {{kTermStreet, 1, -1, "HAUPTSTRASSE"}}},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    CandidateRecord candidate(&allocator);
    AddNumberedStreet(candidate);
    MatchState state(&allocator);
    state.Reset();
    ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
    street.m_i32Quality = c.quality;
    street.m_bUnmatched = c.mark;
    state.m_aResults[0].m_i32Quality = c.slotQuality;
    p->CollectUnmatchedElements(candidate, state);
    EXPECT_EQ(Records(*p), c.records) << c.label;
  }
}

// A street entry with nothing but its number list (bare) of level 1 or 2 is
// skipped while neither house-number slot is unconfirmed; with one of them
// unconfirmed its unconfirmed match gives a record, its number none.
TEST_F(UnmatchedElementsTest, ABareStreetCountsOnlyBesideAnUnconfirmedNumber) {
  for (std::int32_t slotQuality : {13, 8}) {
    auto p = Make(Country::kDEU);
    CandidateRecord candidate(&allocator);
    const std::uint64_t s = candidate.AddStreetEntry(0x2, 0, 0);
    candidate.SetStreetElementListText(s, 7, Text("5"));
    MatchState state(&allocator);
    state.Reset();
    state.m_rows.AppendNew();
    state.m_rows[1].m_aMatches[kTermStreet].m_i32Quality = 8;
    state.m_aResults[1].m_i32Quality = slotQuality;
    p->CollectUnmatchedElements(candidate, state);
    const std::vector<Record> records = Records(*p);
    if (slotQuality == 13) {
      EXPECT_TRUE(records.empty());
    } else {
      ASSERT_EQ(records.size(), 1u);
      EXPECT_EQ(records[0].kind, kTermStreet);
      EXPECT_EQ(records[0].level, 2);
      EXPECT_EQ(records[0].slot, -1);
    }
  }
}

// The rows up to an entry's level are made; a building with text in its
// list 8 gives its match the extended code 6 (an existing code stays); an
// unconfirmed postal code gives a record of kind 7 with the first postal
// code's text; every text is upper-cased.
TEST_F(UnmatchedElementsTest, BuildingsPostalCodesAndTheComparisonForm) {
  auto p = Make(Country::kDEU);
  CandidateRecord candidate(&allocator);
  const std::uint64_t b = candidate.AddBuildingEntry(0x4, 0, 0);
  candidate.SetBuildingElementListText(b, 1, Text("Haus Nord"));
  candidate.SetBuildingElementListText(b, 8, Text("X"));
  const std::uint64_t pc = candidate.AddPostalCodeEntry(0x1);
  candidate.SetPostalCodeElementListText(pc, 1, Text("10115"));
  MatchState state(&allocator);
  state.m_emPostalCode.m_i32Quality = 8;
  p->CollectUnmatchedElements(candidate, state);
  ASSERT_EQ(state.m_rows.Count(), 3u);
  EXPECT_EQ(state.m_rows[2].m_aMatches[kTermBuilding].m_i32ExtendedCode, 6);
  const std::vector<Record> records = Records(*p);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], (Record{kTermPostalCode, 1, -1, "10115"}));

  p->m_unmatchedElements.Clear();
  state.m_rows[2].m_aMatches[kTermBuilding].m_i32ExtendedCode = 3;
  state.m_rows[2].m_aMatches[kTermBuilding].m_i32Quality = 8;
  state.m_emPostalCode.m_i32Quality = 13;
  p->CollectUnmatchedElements(candidate, state);
  EXPECT_EQ(state.m_rows[2].m_aMatches[kTermBuilding].m_i32ExtendedCode, 3);
  EXPECT_EQ(Records(*p), (std::vector<Record>{{kTermBuilding, 3, -1, "HAUS NORD X"}}));
}

// The sub-building number writer: the slots it leaves alone, the one list
// that repeats the number and is cleared (the descriptor first, then the
// name, then list 2; only the first non-empty one is looked at), and the
// entry it makes when the level has none.
TEST_F(UnmatchedElementsTest, SubBuildingNumberWriter) {
  struct Case {
    const char* label;
    Country::Index country;
    std::int32_t quality;
    const char* number;
    const char* descriptor;  // list 3
    const char* name;        // list 1
    const char* list2;
    bool written;
    const char* descriptorAfter;
    const char* nameAfter;
    const char* list2After;
  };
  const Case cases[] = {
      {"quality 0", Country::kDEU, 0, "12", "", "", "", false, "", "", ""},
      {"quality 6", Country::kDEU, 6, "12", "", "", "", false, "", "", ""},
      {"Singapore, exact", Country::kSGP, 13, "12", "", "", "", false, "", "", ""},
      {"Singapore, by rule", Country::kSGP, 4, "12", "", "", "", false, "", "", ""},
      {"Singapore, near", Country::kSGP, 9, "12", "", "", "", true, "", "", ""},
      {"exact elsewhere", Country::kDEU, 13, "12", "", "", "", true, "", "", ""},
      {"no text by rule", Country::kDEU, 4, "", "", "", "", false, "", "", ""},
      {"no text unconfirmed", Country::kDEU, 8, "", "", "", "", false, "", "", ""},
      {"no text near", Country::kDEU, 9, "", "", "", "", true, "", "", ""},
      {"descriptor repeats", Country::kDEU, 13, "12A", "12a", "12A", "", true, "", "12A", ""},
      {"name repeats beside a descriptor", Country::kDEU, 13, "12", "APT", "12", "", true, "APT",
       "12", ""},
      {"name repeats", Country::kDEU, 13, "12", "", "12", "12", true, "", "", "12"},
      {"list 2 repeats", Country::kDEU, 13, "12", "", "", "12", true, "", "", ""},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    CandidateRecord candidate(&allocator);
    const bool existing = *c.descriptor != 0 || *c.name != 0 || *c.list2 != 0;
    if (existing) {
      const std::uint64_t e = candidate.AddSubBuildingEntry(0x1, 0, 0);
      if (*c.descriptor != 0) candidate.SetSubBuildingElementListText(e, 3, Text(c.descriptor));
      if (*c.name != 0) candidate.SetSubBuildingElementListText(e, 1, Text(c.name));
      if (*c.list2 != 0) candidate.SetSubBuildingElementListText(e, 2, Text(c.list2));
      candidate.AddSubBuildingPart(e);
      candidate.AddSubBuildingPart(e);
    }
    ElementResult slot(&allocator);
    slot.m_i32Quality = c.quality;
    p->WriteSubBuildingNumber(candidate, slot, Text(c.number), 0x1);
    if (!c.written) {
      EXPECT_EQ(candidate.GetSubBuildingCount(), 0u) << c.label;
      continue;
    }
    ASSERT_EQ(candidate.GetSubBuildingCount(), 1u) << c.label;
    EXPECT_EQ(candidate.GetSubBuildingLevelFlags(0), existing ? 0x1u : 0x41u) << c.label;
    EXPECT_EQ(candidate.GetSubBuildingAttr2(0), 1u) << c.label;
    ASSERT_EQ(candidate.subBuildingEntries[0].parts.Count(), 1u) << c.label;
    EXPECT_EQ(Narrow(candidate.GetSubBuildingPartElementList(0, 0, 0).JoinText()), c.number)
        << c.label;
    EXPECT_EQ(Narrow(candidate.GetSubBuildingElementList(0, 3).JoinText()), c.descriptorAfter)
        << c.label;
    EXPECT_EQ(Narrow(candidate.GetSubBuildingElementList(0, 1).JoinText()), c.nameAfter)
        << c.label;
    EXPECT_EQ(Narrow(candidate.GetSubBuildingElementList(0, 2).JoinText()), c.list2After)
        << c.label;
  }
}

// A match points at another element's input term when its term row is set,
// differs from its own group and its column lies within the group's terms.
TEST_F(UnmatchedElementsTest, MatchedFromAnotherElementsTerm) {
  struct Case {
    const char* label;
    std::int64_t row;
    std::int64_t column;
    bool pointer;
    bool other;
  };
  const Case cases[] = {
      {"a locality term", kTermLocality, 0, true, true},
      {"its own row", kTermStreet, 0, true, false},
      {"no row", -1, 0, true, false},
      {"a column past the street terms", kTermLocality, 1, true, false},
      {"no term", kTermLocality, 0, false, false},
  };
  for (const Case& c : cases) {
    struct Probe : CountryProcessor {
      using CountryProcessor::CountryProcessor;
      using CountryProcessor::m_inputTermRows;
    };
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    Probe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_inputTermRows[kTermStreet].AppendNew();
    InputTerm& locality = p.m_inputTermRows[kTermLocality].AppendNew();
    MatchState state(&allocator);
    state.Reset();
    state.m_rows.AppendNew();
    ElementMatch& m = state.m_rows[1].m_aMatches[kTermStreet];
    m.m_pInputTerm = c.pointer ? &locality : nullptr;
    m.m_i64InputTermRow = c.row;
    m.m_i64InputTermColumn = c.column;
    EXPECT_EQ(p.IsMatchedFromOtherRow(state, kTermStreet, 2), c.other) << c.label;
    EXPECT_FALSE(p.IsMatchedFromOtherRow(state, kTermStreet, 1)) << c.label;
  }
}

}  // namespace
}  // namespace QV
