// The value counts of reference texts and the allotment of result records
// to the live candidate states.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

class ResultAllotmentTest : public ReferenceRecordFixture {
 protected:
  // A saved state with `score` whose first street result stands for the
  // values of `text`.
  static MatchState& AddState(RecordProbe& p, std::int32_t score, const char* text) {
    if (p.m_stSavedStatesInUse == 0) p.m_matchStates.Clear();
    MatchState& s = p.m_matchStates.AppendNew();
    s.m_rows.AppendNew();
    s.m_i32Score = score;
    s.m_aResults[0].m_usText2 = Text(text);
    s.m_aResults[0].m_i64Count = 1;
    p.m_stSavedStatesInUse = p.m_matchStates.Count();
    while (p.m_savedReferences.Count() < p.m_matchStates.Count()) p.m_savedReferences.AppendNew();
    return s;
  }
  // Allots over the live states `bits`.
  void Allot(RecordProbe& p, std::initializer_list<std::uint64_t> bits) {
    ZBRL::BitSet live(&allocator, 128, 128, 1);
    for (std::uint64_t b : bits) SetBit(live, b);
    p.AllotResults(live);
  }
};

TEST_F(ResultAllotmentTest, ReferenceValuesAndMarkedGroups) {
  struct Case {
    const char* text;
    bool ignoreTildes;
    std::int32_t values;
  };
  const Case cases[] = {{"12;14;16", true, 3}, {"12;|14", true, 1}, {"12;", true, 1},
                        {"12;;14", true, 2},   {"2~4~6", false, 3}, {"2~4~6", true, 1},
                        {"12;\xA4", true, 1},  {"", true, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CountReferenceValues(Text(c.text), c.ignoreTildes), c.values) << c.text;
  }
  struct Group {
    const char* text;
    std::int32_t groups;
  };
  const Group groups[] = {{"A", 0}, {"\xAC" "1\xAC", 1}, {"\xAC" "1\xAC;\xAC" "2\xAC", 2},
                          {"X\xAC" "1", 1}, {"\xAC" "1\xAC;\xAC" "2\xAC;\xAC" "3\xAC", 3}};
  for (const Group& g : groups) EXPECT_EQ(CountMarkedGroups(Text(g.text)), g.groups) << g.text;
}

TEST_F(ResultAllotmentTest, RangeValuesAndOpenRanges) {
  struct Case {
    const char* text;
    std::int64_t result;
    std::int32_t values;
  };
  const Case cases[] = {
      {"2-10", 0, 5},    // every second number of a street range
      {"2-10", 4, 9},    // every number of a building range
      {"2~10", 0, 9},
      {"2-10~", 0, 1},   // a second sign
      {"1-5-7", 0, 1},
      {"A", 0, 2},       // no digits
      {"12", 0, 1},
      {"12;14", 0, 2},
      {";12", 0, 3},     // an empty first part counts 2
      {"2-6;9", 0, 4},
  };
  auto p = Probe(Country::kDEU);
  for (const Case& c : cases) {
    EXPECT_EQ(p->CountRangeValues(Text(c.text), c.result), c.values) << c.text << " " << c.result;
  }
  // Austria counts every number only up to the first sub-building level.
  auto aut = Probe(Country::kAUT);
  EXPECT_EQ(aut->CountRangeValues(Text("2-10"), 5), 9);
  EXPECT_EQ(aut->CountRangeValues(Text("2-10"), 6), 5);

  struct Open {
    const char* text;
    std::uint8_t digits;
    std::uint32_t high;
  };
  const Open open[] = {{"12-", 3, 999}, {"12+", 3, 998}, {"12~", 0, 999999}, {"12-", 5, 99999},
                       {"12-", 6, 999999}};
  for (const Open& o : open) {
    p->m_bMaxHouseNumberDigits = o.digits;
    const UniString text = Text(o.text);
    std::uint32_t low = 0, high = 0, stop = 0;
    p->ParseNumberRange(text, 0, text.GetUnitLength(), low, high, stop);
    EXPECT_EQ(low, 12u) << o.text;
    EXPECT_EQ(high, o.high) << o.text << " " << int(o.digits);
    EXPECT_EQ(stop, 2u);
  }
}

TEST_F(ResultAllotmentTest, RecordsGoOutInRankOrderOnePerCycle) {
  result.MaxResultCount = 4;
  auto p = Probe(Country::kDEU);
  MatchState& a = AddState(*p, 800000, "1;2;3");
  MatchState& b = AddState(*p, 800000, "1");
  MatchState& c = AddState(*p, 800000, "1;2");
  Allot(*p, {0, 1, 2});
  EXPECT_EQ(a.m_stWork, 2u);
  EXPECT_EQ(b.m_stWork, 1u);
  EXPECT_EQ(c.m_stWork, 1u);
  EXPECT_TRUE(yesNo);
  EXPECT_EQ(a.m_bWork, 1);  // alternatives
  EXPECT_EQ(b.m_bWork, 0);
  EXPECT_EQ(p->m_bAlternativesFound, 1);
}

// A reference text of marked groups counts one value per group when its
// saved reference entry says so; otherwise the same text counts by its
// ';' list.
TEST_F(ResultAllotmentTest, MarkedGroupsCountWhereTheReferenceMarksThem) {
  for (const bool marked : {true, false}) {
    result.MaxResultCount = 4;
    auto p = Probe(Country::kDEU);
    MatchState& a = AddState(*p, 800000, "\xAC" "1;2\xAC;\xAC" "3\xAC");
    p->m_savedReferences[0].m_abMarkedGroups[0] = marked ? 1 : 0;
    Allot(*p, {0});
    EXPECT_EQ(a.m_stWork, marked ? 2u : 3u) << marked;
  }
}

TEST_F(ResultAllotmentTest, TheBestScoredStatesTakeAllWhenTheyHaveEnoughValues) {
  result.MaxResultCount = 4;
  auto p = Probe(Country::kDEU);
  MatchState& a = AddState(*p, 900000, "1;2;3;4;5");
  MatchState& b = AddState(*p, 800000, "1;2");
  p->m_i32BestScore = 900000;
  Allot(*p, {0, 1});
  EXPECT_EQ(a.m_stWork, 4u);
  EXPECT_EQ(b.m_stWork, 0u);
  EXPECT_TRUE(yesNo);
}

TEST_F(ResultAllotmentTest, ADistributionThatCannotGoOnEnds) {
  // The states with values are not live: the cycles hand out nothing.
  result.MaxResultCount = 20;
  auto p = Probe(Country::kDEU);
  MatchState& a = AddState(*p, 800000, "1;2;3");
  MatchState& b = AddState(*p, 0, "1");
  Allot(*p, {1, 7});
  EXPECT_EQ(a.m_stWork, 0u);
  EXPECT_EQ(b.m_stWork, 0u);
  EXPECT_FALSE(yesNo);
}

TEST_F(ResultAllotmentTest, CountsOfManyResultsSaturate) {
  // Eight results of 60,000 values each would pass 64 bits.
  result.MaxResultCount = 3;
  auto p = Probe(Country::kDEU);
  MatchState& a = AddState(*p, 800000, "");
  std::string many = "1";
  for (int i = 0; i < 60000; ++i) many += ";1";
  for (ElementResult& r : a.m_aResults) {
    r.m_usText2 = Text(many.c_str());
    r.m_i64Count = 1;
  }
  Allot(*p, {0});
  EXPECT_EQ(a.m_stWork, 3u);
  EXPECT_TRUE(yesNo);
}

// A street matched without a house number, its range "1-600" left in the
// number result: the range marks alternatives (the ambiguous answer) unless
// the street answers at its level, which without a typed postal code needs
// every live part of the street under one postal code.
TEST_F(ResultAllotmentTest, AStreetWithoutNumberAnswersAtItsLevelUnderItsOnePostalCode) {
  struct Part {
    const char* code;
    std::int32_t score;
    const char* street = "COLLINS ST";
  };
  struct Case {
    const char* name;
    std::vector<Part> parts;
    std::int32_t postalKind;  // of every part: 0 added by the file, 6 typed and matched
    bool postalTyped;         // an input postal-code term stands
    bool streetLevel;
  };
  const Case cases[] = {
      {"one postal code", {{"3000", 800000}}, 0, false, true},
      {"two parts under one code", {{"3000", 800000}, {"3000", 800000}}, 0, false, true},
      {"two codes", {{"10719", 800000}, {"10707", 800000}}, 0, false, false},
      {"a dropped part under another code", {{"3000", 800000}, {"3004", 0}}, 0, false, true},
      {"another street under the code", {{"3000", 800000}, {"3000", 800000, "COLLINS LANE"}}, 0, false, false},
      {"a typed code the file does not match", {{"3000", 800000}}, 0, true, false},
      {"the typed code matched", {{"10719", 800000}, {"10707", 800000}}, 6, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    result.MaxResultCount = 20;
    auto p = Probe(Country::kAUS);
    if (c.postalTyped) p->AddInput(kTermPostalCode, "3000");
    std::vector<MatchState*> states;
    for (const Part& part : c.parts) {
      MatchState& s = AddState(*p, part.score, "1-600");
      s.m_rows[0].m_aMatches[kTermStreet].m_i32Kind = 6;
      s.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = 13;
      s.m_rows[0].m_aMatches[kTermStreet].m_usText = Text(part.street);
      s.m_emPostalCode.m_usText = Text(part.code);
      s.m_emPostalCode.m_i32Kind = c.postalKind;
      s.m_emPostalCode.m_i32Quality = c.postalKind != 0 ? 13 : 8;
      states.push_back(&s);
    }
    Allot(*p, {0, 1});
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (c.parts[i].score > 0) {
        EXPECT_EQ(states[i]->m_bWork, c.streetLevel ? 0 : 1) << i;
      }
    }
  }
}

// The same street typed without number or postcode, its parts the live
// states: it is a street of several postal codes only where the parts of
// the one street in the one locality lie under more than one code.
TEST_F(ResultAllotmentTest, AStreetOfSeveralPostalCodesIsOneStreetOfOneLocality) {
  struct Part {
    const char* code;
    const char* street;
    std::int32_t locality;
    std::int32_t score;
  };
  struct Case {
    const char* name;
    std::vector<Part> parts;
    bool postalTyped;
    bool several;
  };
  const Case cases[] = {
      {"two codes", {{"10719", "KURFUERSTENDAMM", 4, 800000}, {"10707", "KURFUERSTENDAMM", 4, 800000}}, false, true},
      {"one code", {{"3000", "COLLINS ST", 4, 800000}, {"3000", "COLLINS ST", 4, 800000}}, false, false},
      {"another street", {{"10719", "KURFUERSTENDAMM", 4, 800000}, {"10707", "KUDAMM", 4, 800000}}, false, false},
      {"another locality", {{"10719", "HAUPTSTRASSE", 4, 800000}, {"10707", "HAUPTSTRASSE", 5, 800000}}, false, false},
      {"a dropped part", {{"10719", "KURFUERSTENDAMM", 4, 800000}, {"10707", "KURFUERSTENDAMM", 4, 0}}, false, false},
      {"a typed code", {{"10719", "KURFUERSTENDAMM", 4, 800000}, {"10707", "KURFUERSTENDAMM", 4, 800000}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Probe(Country::kDEU);
    if (c.postalTyped) p->AddInput(kTermPostalCode, "10719");
    for (const Part& part : c.parts) {
      MatchState& s = AddState(*p, part.score, "1-99");
      s.m_rows[0].m_aMatches[kTermStreet].m_i32Kind = 6;
      s.m_rows[0].m_aMatches[kTermStreet].m_usText = Text(part.street);
      s.m_rows[0].m_aMatches[kTermLocality].m_i32Index = part.locality;
      s.m_emPostalCode.m_usText = Text(part.code);
      s.m_emPostalCode.m_i32Quality = 8;
    }
    EXPECT_EQ(p->IsStreetOfSeveralPostalCodes(p->m_matchStates[0]), c.several);
  }
}

// The parts of one street under two postal codes, typed without number or
// postcode: a single-answer mode verifies the locality (the status writer's
// reading); INTERACTIVE and completion list the parts instead.
TEST_F(ResultAllotmentTest, AStreetOfSeveralPostalCodesAnswersAtTheLocalityOnlyInSingleAnswerModes) {
  const std::pair<ProcessModeIndex, bool> modes[] = {
      {kProcessBatch, true}, {kProcessCertified, true}, {kProcessInteractive, false}, {kProcessFastCompletion, false}};
  for (const auto& [mode, locality] : modes) {
    SCOPED_TRACE(mode);
    auto p = Probe(Country::kDEU);
    p->m_eProcessMode = mode;
    for (const char* code : {"10719", "10707"}) {
      MatchState& s = AddState(*p, 800000, "1-99");
      s.m_rows[0].m_aMatches[kTermStreet].m_i32Kind = 6;
      s.m_rows[0].m_aMatches[kTermStreet].m_usText = Text("KURFUERSTENDAMM");
      s.m_rows[0].m_aMatches[kTermLocality].m_i32Index = 4;
      s.m_emPostalCode.m_usText = Text(code);
      s.m_emPostalCode.m_i32Quality = 8;
    }
    EXPECT_EQ(p->AnswersAtLocalityLevel(p->m_matchStates[0]), locality);
    // Never the street level of one postcode.
    EXPECT_FALSE(p->AnswersAtStreetLevel(p->m_matchStates[0]));
  }
}

}  // namespace
}  // namespace QV
