// The language marks of a Canadian result: English (1) or French (2)
// province names and street types, or undecided (0).

#include "processors/matching/MatchState.h"
#include "processors/terms/TermBase.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Text;

class CanadianLanguageMarksTest : public CanadianRuleFixture {};

TEST_F(CanadianLanguageMarksTest, ProvinceNameWrittenEitherWay) {
  struct Case {
    const char* name;
    int list;
    std::int32_t quality;
    std::uint64_t mark;
  };
  const Case cases[] = {
      {"nouvelle-ecosse", 0, 13, 2},
      {"NOVA SCOTIA", 3, 13, 1},
      {" BRITISH COLUMBIA ", 3, 13, 1},
      {"ONTARIO", 3, 13, 0},   // one name in both languages
      {"NS", 3, 13, 0},
      {"NOVA SCOTIA", 3, 10, 9},  // not a perfect match: the mark stays
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord result(&allocator);
    result.SetProvinceElementListText(result.AddProvinceEntry(0x1), k.list, Text(k.name));
    MatchState state(&allocator);
    state.Reset();
    state.MatchAt(0, kTermProvince)->m_i32Quality = k.quality;
    state.MatchAt(0, kTermProvince)->m_u64Language = 9;
    p->MarkInputLanguage(result, state);
    EXPECT_EQ(state.MatchAt(0, kTermProvince)->m_u64Language, k.mark) << k.name;
  }
}

TEST_F(CanadianLanguageMarksTest, StreetTypeAndDirectional) {
  struct Case {
    const char* before;
    const char* after;
    const char* directional;
    std::uint64_t mark;
  };
  const Case cases[] = {
      {"RUE", "", "", 2},      {"AVE", "", "", 0},     {"", "RUE", "", 0},
      {"", "ST", "", 1},       {"", "ST", "NORD", 0},  {"", "ST", "W", 1},
      {"", "CRES", "O", 2},    {"", "ST", "N", 1},     {"CH", "", "NE", 2},
      {"", "", "", 0},         {"", "", "OUEST", 2},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord result(&allocator);
    const std::uint64_t s = Street(result, "MAIN");
    if (*k.before != 0) result.SetStreetElementListText(s, 3, Text(k.before));
    if (*k.after != 0) result.SetStreetElementListText(s, 4, Text(k.after));
    if (*k.directional != 0) result.SetStreetElementListText(s, 6, Text(k.directional));
    MatchState state(&allocator);
    state.Reset();
    p->MarkInputLanguage(result, state);
    EXPECT_EQ(state.MatchAt(0, kTermStreet)->m_u64Language, k.mark)
        << k.before << "|" << k.after << "|" << k.directional;
  }
}

// The element-result texts as the result writes them: the unit words of the
// two sub-building levels in front of their texts, every text that holds
// lower-case letters upper-cased, and its element result marked changed.
TEST_F(CanadianLanguageMarksTest, ElementResultTextsUpperCasedAndMarkedChanged) {
  struct Case {
    int position;
    const char* text;
    std::int32_t quality;
    const char* want;
    std::int32_t wantKind;
    std::int32_t wantQuality;
  };
  const Case cases[] = {
      // The French name of Nova Scotia in lower case, matched exactly.
      {3, "nouvelle-ecosse", 13, "NOUVELLE-ECOSSE", 5, 12},
      {3, "NOUVELLE-ECOSSE", 13, "NOUVELLE-ECOSSE", 3, 13},  // nothing to change
      {2, "Halifax", 1, "HALIFAX", 3, 2},
      {4, "rue", 4, "RUE", 3, 2},
      {1, "quebec", 10, "QUEBEC", 3, 10},  // other qualities stay
      {5, "b", 13, "UNIT B", 5, 12},         // level 1: its unit word in front
      {6, "4", 1, "APT4", 3, 1},             // level 2: no separator put in
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    p->m_usCarryText1.Assign(Text("UNIT "));
    p->m_usCarryText2.Assign(Text("APT"));
    UniString texts[kNumberSlots] = {Text(""), Text(""), Text(""), Text(""),
                                     Text(""), Text(""), Text(""), Text("")};
    texts[k.position].Assign(Text(k.text));
    MatchState state(&allocator);
    state.Reset();
    state.m_aResults[k.position].m_i32Kind = 3;
    state.m_aResults[k.position].m_i32Quality = k.quality;
    p->AdjustElementResultTexts(texts, state);
    EXPECT_TRUE(texts[k.position].EqualsAscii(k.want)) << k.text << " -> " << k.want;
    EXPECT_EQ(state.m_aResults[k.position].m_i32Kind, k.wantKind) << k.text;
    EXPECT_EQ(state.m_aResults[k.position].m_i32Quality, k.wantQuality) << k.text;
  }
}

}  // namespace
}  // namespace QV
