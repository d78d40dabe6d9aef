// The re-check of an element match against the result entry it stands
// for: which differences of the entry text keep the match and which lower
// it, by country.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "tests/processors/base/WideTextSupport.h"
#include "processors/terms/InputTerm.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;
using ProcessorTesting::UnitsOf;
using ProcessorTesting::Wide;

class RecheckProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::ResultLevel;
};

class EntryMatchRecheckTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<RecheckProbe> Make(std::int32_t country) {
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    return std::make_unique<RecheckProbe>(Arguments(country, kProcessBatch));
  }
  // An exact match of `kind` at level 1 re-checked against `text`; true
  // when it stays exact.
  bool Stays(RecheckProbe& p, const CandidateRecord& candidate, std::int64_t kind, UniString& text) {
    MatchState state(&allocator);
    state.Reset();
    ElementMatch& m = state.m_rows[0].m_aMatches[kind];
    m.m_i32Kind = 6;
    m.m_i32Quality = 13;
    p.RecheckEntryMatch(text, candidate, state, m, kind, 0);
    return m.m_i32Quality == 13;
  }
};

// Japan compares kana in full-width katakana and drops a leading section
// character the reference lacks (from the caller's text as well).
TEST_F(EntryMatchRecheckTest, JapaneseKanaAndSectionCharacter) {
  const char16_t katakana[] = {0x30A2, 0x30B5, 0x30D2, 0};   // full-width katakana
  const char16_t hiragana[] = {0x3042, 0x3055, 0x3072, 0};   // the same in hiragana
  const char16_t halfWidth[] = {0xFF71, 0xFF7B, 0xFF8B, 0};  // and in half-width katakana
  // A voiced kana: ガ against ｶﾞ, whose sound mark composes into the kana.
  const char16_t voiced[] = {0x30AC, 0x30AD, 0};
  const char16_t voicedHalfWidth[] = {0xFF76, 0xFF9E, 0xFF77, 0};
  const char16_t place[] = {0x672C, 0x90F7, 0};
  const char16_t sectionPlace[] = {0x5B57, 0x672C, 0x90F7, 0};
  struct Case {
    const char16_t* reference;
    const char16_t* text;
    bool staysJapan;
  };
  const Case cases[] = {{katakana, hiragana, true},
                        {katakana, halfWidth, true},
                        {voiced, voicedHalfWidth, true},
                        {place, sectionPlace, true},
                        {sectionPlace, place, false}};
  for (const Case& c : cases) {
    for (const std::int32_t country : {Country::kJPN, Country::kDEU}) {
      auto p = Make(country);
      CandidateRecord candidate(&allocator);
      const std::uint64_t i = candidate.AddLocalityEntry(0x1);
      candidate.SetLocalityElementListText(i, 1, Wide(c.reference));
      UniString text = Wide(c.text);
      const bool expected = country == Country::kJPN && c.staysJapan;
      EXPECT_EQ(Stays(*p, candidate, kTermLocality, text), expected)
          << country << " " << UnitsOf(text).size();
    }
  }
  // The caller's text loses its section character.
  auto p = Make(Country::kJPN);
  CandidateRecord candidate(&allocator);
  candidate.SetLocalityElementListText(candidate.AddLocalityEntry(0x1), 1, Wide(place));
  UniString text = Wide(sectionPlace);
  Stays(*p, candidate, kTermLocality, text);
  EXPECT_EQ(UnitsOf(text), std::u16string(place));
}

// Second chances of a street: Taiwan's text with list 6 ahead of list 4,
// Brazil's reference that begins or ends with the result text.
TEST_F(EntryMatchRecheckTest, StreetSecondChances) {
  struct Case {
    std::int32_t country;
    const char* name;  // list 2
    const char* four;  // list 4
    const char* six;   // list 6
    const char* text;
    bool stays;
  };
  const Case cases[] = {
      {Country::kTWN, "ZHONGSHAN", "RD", "E", "ZHONGSHAN E RD", true},
      {Country::kDEU, "ZHONGSHAN", "RD", "E", "ZHONGSHAN E RD", false},
      {Country::kTWN, "ZHONGSHAN", "RD", "E", "ZHONGSHAN RD", false},
      {Country::kBRA, "RUA AUGUSTA", "", "", "RUA AUG", true},
      {Country::kBRA, "RUA AUGUSTA", "", "", "GUSTA", true},
      {Country::kBRA, "RUA AUGUSTA", "", "", "AUGUS", false},
      {Country::kDEU, "RUA AUGUSTA", "", "", "RUA AUG", false},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    CandidateRecord candidate(&allocator);
    const std::uint64_t i = candidate.AddStreetEntry(0x1, 0, 0);
    candidate.SetStreetElementListText(i, 2, Text(c.name));
    if (*c.four != 0) candidate.SetStreetElementListText(i, 4, Text(c.four));
    if (*c.six != 0) candidate.SetStreetElementListText(i, 6, Text(c.six));
    UniString text = Text(c.text);
    EXPECT_EQ(Stays(*p, candidate, kTermStreet, text), c.stays) << c.country << " " << c.text;
  }
}

// A street type the address was written with that the street does not
// have (GOODRAMGATE ST for the street GOODRAMGATE): the result entry is the
// name alone, a correction (4, 7) of the result at level 1; another
// spelling of the street's own type is still standardised (5, 12).
TEST_F(EntryMatchRecheckTest, StreetTypeTheStreetLacksIsACorrection) {
  struct Case {
    std::int32_t country;
    const char* three;  // list 3, the type before the name
    const char* name;   // list 2
    const char* four;   // list 4, the type after the name
    const char* text;   // the result entry
    std::int32_t kind, quality, level;
  };
  const Case cases[] = {
      {Country::kGBR, "", "GOODRAMGATE", "ST", "GOODRAMGATE", 4, 7, 1},
      {Country::kFRA, "RUE", "LA CANEBIERE", "", "LA CANEBIERE", 4, 7, 1},
      {Country::kGBR, "", "OXFORD", "RD", "OXFORD ROAD", 5, 12, 0},
      {Country::kGBR, "", "GOODRAMGATE", "", "GOODRAMGATE", 6, 13, 0},
      {Country::kGBR, "", "GOODRAMGATE", "ST", "STONEGATE", 5, 12, 0},
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    CandidateRecord candidate(&allocator);
    const std::uint64_t i = candidate.AddStreetEntry(0x1, 0, 0);
    candidate.SetStreetElementListText(i, 2, Text(c.name));
    if (*c.three != 0) candidate.SetStreetElementListText(i, 3, Text(c.three));
    if (*c.four != 0) candidate.SetStreetElementListText(i, 4, Text(c.four));
    MatchState state(&allocator);
    state.Reset();
    ElementMatch& m = state.m_rows[0].m_aMatches[kTermStreet];
    m.m_i32Kind = 6;
    m.m_i32Quality = 13;
    UniString text = Text(c.text);
    p->RecheckEntryMatch(text, candidate, state, m, kTermStreet, 0);
    EXPECT_EQ(m.m_i32Kind, c.kind) << c.text;
    EXPECT_EQ(m.m_i32Quality, c.quality) << c.text;
    EXPECT_EQ(p->ResultLevel(), c.level) << c.text;
  }
}

// Without a sub-building entry the exact number slot of the entry's level
// (the level of the match's input term) lowers the match to (5, 12).
TEST_F(EntryMatchRecheckTest, MissingSubBuildingEntryReadsTheSlotOfTheTermLevel) {
  auto p = Make(Country::kDEU);
  InputTerm& term = p->m_inputTermRows[kTermSubBuilding].AppendNew();
  term.m_i64Level = 2;
  CandidateRecord candidate(&allocator);
  MatchState state(&allocator);
  state.Reset();
  ElementMatch& m = state.m_rows[0].m_aMatches[kTermSubBuilding];
  m.m_i32Kind = 6;
  m.m_i32Quality = 13;
  m.m_pInputTerm = &term;
  m.m_i64InputTermRow = kTermSubBuilding;
  m.m_i64InputTermColumn = 0;
  state.m_aResults[6].m_i32Quality = 13;
  UniString text = Text("5");
  p->RecheckEntryMatch(text, candidate, state, m, kTermSubBuilding, 0);
  EXPECT_EQ(m.m_i32Kind, 5);
  EXPECT_EQ(m.m_i32Quality, 12);
  EXPECT_EQ(m.m_i32ExtendedCode, 3);
}

}  // namespace
}  // namespace QV
