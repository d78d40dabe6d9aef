// The base processor's country hooks on match states and result records,
// reached through their slots: the number results (a placed sub-building
// term, the house-number flags), the province written out in full and the
// postal-code extensions of Iran and Saudi Arabia.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "processors/terms/InputTerm.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// The using-declarations make these base members public, so a test can set the house-number flags
// and fill the input term rows itself instead of running the steps that lead up to the hooks.
class ResultHookProbe : public RuleProcessor {
 public:
  using RuleProcessor::RuleProcessor;
  using CountryProcessor::m_bHouseNumberFlag;
  using CountryProcessor::m_bHouseNumberOverridden;
  using CountryProcessor::m_bHouseNumberPartial;
  using CountryProcessor::m_bSubBuildingTermSeen;
  using CountryProcessor::m_inputTermRows;
};

class RuleSourceResultHooksTest : public CountryProcessorFixture {};

// Expected values after a hook has run. The third one is compared with m_i32OriginCode on an
// element match but with m_i32Code2 on an element result.
struct Codes {
  std::int32_t kind;
  std::int32_t quality;
  std::int32_t origin;
};

// One call of ConvertTermTokens settles both the sub-building match and the street result, so each
// case checks both, and the half it is not about must keep its starting values.
TEST_F(RuleSourceResultHooksTest, NumberResultsFollowTheUnitTermAndTheHouseNumberFlags) {
  // Powers of two, so that one case can set several processor flags: kOverridden | kCorrected is 6
  // and sets two of them.
  enum Flag { kNone = 0, kPartial = 1, kOverridden = 2, kCorrected = 4 };
  struct Case {
    const char* name;
    std::int32_t country;
    int placedTerm;          // -1: no sub-building term; else the candidate bit it covers
    std::int32_t unitResult;  // quality of the level-1 sub-building result
    int flags;
    std::int32_t houseQuality;
    // Matters to the partial number: with no text the result becomes quality 6, with "12" it
    // becomes 7.
    const char* houseText;
    Codes unit;   // the level-1 sub-building match afterwards (starts 0, 0, 0)
    Codes house;  // the level-1 street result afterwards (starts 1, houseQuality, 0)
  };
  // The unit rows pair a covering term with a result quality: Germany converts the match at 4 and
  // leaves it at 13, Australia the reverse. For an overridden number, Germany turns 4 into {1, 2,
  // 2} and 13 into {5, 12, 3}, while Canada gives kind 4 throughout, with quality 9 from 4 or 9
  // and quality 7 from 13. With both flags set, the origin 3 shows that the override was applied,
  // since a correction alone leaves 0.
  const Case cases[] = {
      {"unit term placed", Country::kDEU, 0, 4, kNone, 13, "", {4, 7, 0}, {1, 13, 0}},
      {"unit result not 4", Country::kDEU, 0, 13, kNone, 13, "", {0, 0, 0}, {1, 13, 0}},
      {"term of another candidate", Country::kDEU, 3, 4, kNone, 13, "", {0, 0, 0}, {1, 13, 0}},
      {"Australia: perfect unit", Country::kAUS, 0, 13, kNone, 13, "", {4, 7, 3}, {1, 13, 0}},
      {"Australia: unit 4", Country::kAUS, 0, 4, kNone, 13, "", {0, 0, 0}, {1, 13, 0}},
      {"partial, no text", Country::kDEU, -1, 0, kPartial, 13, "", {0, 0, 0}, {3, 6, 0}},
      {"partial with text", Country::kDEU, -1, 0, kPartial, 13, "12", {0, 0, 0}, {3, 7, 0}},
      {"Canada overridden 9", Country::kCAN, -1, 0, kOverridden, 9, "", {0, 0, 0}, {4, 9, 0}},
      {"Canada overridden 4", Country::kCAN, -1, 0, kOverridden, 4, "", {0, 0, 0}, {4, 9, 0}},
      {"Canada overridden 13", Country::kCAN, -1, 0, kOverridden, 13, "", {0, 0, 0}, {4, 7, 0}},
      {"overridden 4", Country::kDEU, -1, 0, kOverridden, 4, "", {0, 0, 0}, {1, 2, 2}},
      {"overridden 13", Country::kDEU, -1, 0, kOverridden, 13, "", {0, 0, 0}, {5, 12, 3}},
      {"corrected 13", Country::kDEU, -1, 0, kCorrected, 13, "", {0, 0, 0}, {5, 12, 0}},
      {"corrected 4", Country::kDEU, -1, 0, kCorrected, 4, "", {0, 0, 0}, {1, 2, 2}},
      {"overridden before corrected", Country::kDEU, -1, 0, kOverridden | kCorrected, 13, "",
       {0, 0, 0}, {5, 12, 3}},
      // The partial number is settled first; its quality 7 is no quality
      // the override rewrites.
      {"partial, then overridden", Country::kDEU, -1, 0, kPartial | kOverridden, 13, "12",
       {0, 0, 0}, {3, 7, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new processor for each case, because a sub-building term once seen is remembered in it.
    // Shared, the first case would make "term of another candidate" convert its quality 4 as well.
    ResultHookProbe p(Arguments(c.country, kProcessBatch));
    // The guard also protects the cast below: -1 as an unsigned bit number would be far out of
    // range.
    if (c.placedTerm >= 0) {
      InputTerm& term = p.m_inputTermRows[kTermSubBuilding].AppendNew();
      term.m_abFlags[1] = 1;
      SetBit(term.m_bsCandidates, static_cast<std::uint64_t>(c.placedTerm));
    }
    p.m_bHouseNumberPartial = (c.flags & kPartial) != 0 ? 1 : 0;
    p.m_bHouseNumberOverridden = (c.flags & kOverridden) != 0 ? 1 : 0;
    p.m_bHouseNumberFlag = (c.flags & kCorrected) != 0 ? 1 : 0;
    MatchState s(&allocator);
    s.m_rows.AppendNew();
    // The state stands for candidate 0, so a term with bit 0 covers it and one with bit 3 does
    // not.
    s.m_stCurrentCandidate = 0;
    s.m_aResults[5].m_i32Quality = c.unitResult;
    // A reference into the state, so the checks after the call read what the hook wrote there.
    ElementResult& house = s.m_aResults[0];
    house.m_i32Kind = 1;
    house.m_i32Quality = c.houseQuality;
    house.m_usText1 = Text(c.houseText);
    p.ConvertTermTokens(s);
    const ElementMatch& unit = s.m_rows[0].m_aMatches[kTermSubBuilding];
    EXPECT_EQ(unit.m_i32Kind, c.unit.kind);
    EXPECT_EQ(unit.m_i32Quality, c.unit.quality);
    EXPECT_EQ(unit.m_i32OriginCode, c.unit.origin);
    EXPECT_EQ(house.m_i32Kind, c.house.kind);
    EXPECT_EQ(house.m_i32Quality, c.house.quality);
    EXPECT_EQ(house.m_i32Code2, c.house.origin);
  }
}

// The same processor must serve both states, since what is tested is the memory it keeps between
// calls: the first state sets m_bSubBuildingTermSeen, the second profits from it.
TEST_F(RuleSourceResultHooksTest, UnitTermSeenOnceCountsForLaterStates) {
  ResultHookProbe p(Arguments(Country::kDEU, kProcessBatch));
  InputTerm& term = p.m_inputTermRows[kTermSubBuilding].AppendNew();
  term.m_abFlags[1] = 1;
  SetBit(term.m_bsCandidates, 2);
  MatchState s(&allocator);
  s.m_rows.AppendNew();
  s.m_stCurrentCandidate = 2;
  p.ConvertTermTokens(s);
  EXPECT_EQ(p.m_bSubBuildingTermSeen, 1);
  // A state of another candidate, no longer covered by the term.
  MatchState later(&allocator);
  later.m_rows.AppendNew();
  later.m_stCurrentCandidate = 5;
  // Quality 4 is what Germany needs for the conversion; without it the match would stay at 0 even
  // with the term seen.
  later.m_aResults[5].m_i32Quality = 4;
  p.ConvertTermTokens(later);
  EXPECT_EQ(later.m_rows[0].m_aMatches[kTermSubBuilding].m_i32Quality, 7);
}

// The match drops from {6, 13} to {5, 12} when the province text is long and its entry has no
// abbreviation: "ONTARIO" is lowered, "ONT" is not, and "ONTARIO" with "ON" in list 2 is not. The
// German row shows that the rule depends on the country.
TEST_F(RuleSourceResultHooksTest, ProvinceWrittenOutInFullLowersAPerfectMatch) {
  enum Where { kInput, kFirstCandidate, kNowhere };
  struct Case {
    const char* name;
    std::int32_t country;
    Where where;
    const char* province;
    const char* abbreviation;  // list 2 of the entry
    std::int32_t quality;
    // The third value stays 0 in the table and is not compared in this test.
    Codes expected;  // kind, quality of the level-1 province match
  };
  const Case cases[] = {
      {"Canada, full name", Country::kCAN, kInput, "ONTARIO", "", 13, {5, 12, 0}},
      {"three characters", Country::kCAN, kInput, "ONT", "", 13, {6, 13, 0}},
      {"with its abbreviation", Country::kCAN, kInput, "ONTARIO", "ON", 13, {6, 13, 0}},
      {"from the first candidate", Country::kAUS, kFirstCandidate, "VICTORIA", "", 13, {5, 12, 0}},
      {"no province entry", Country::kUSA, kNowhere, "", "", 13, {6, 13, 0}},
      {"match not perfect", Country::kITA, kInput, "LOMBARDIA", "", 12, {6, 12, 0}},
      {"Mexico", Country::kMEX, kInput, "JALISCO", "", 13, {5, 12, 0}},
      {"other country", Country::kDEU, kInput, "BAYERN", "", 13, {6, 13, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultHookProbe p(Arguments(c.country, kProcessBatch));
    // Stays null for kNowhere, which leaves both the input and the candidates without a province
    // entry.
    AddressRecord* record = nullptr;
    if (c.where == kInput) record = &p.Input();
    // The test gives the input no province in this case, so the hook can find the text only in the
    // candidate.
    if (c.where == kFirstCandidate) record = &p.AddSearchCandidate();
    if (record != nullptr) {
      const std::uint64_t e = AddProvince(*record, 0x1, c.province);
      // List 2 is written only when the case has an abbreviation, so the other entries have none
      // at all rather than an empty one.
      if (*c.abbreviation != '\0') record->SetProvinceElementListText(e, 2, Text(c.abbreviation));
    }
    MatchState s(&allocator);
    ElementMatch& province = s.m_rows.AppendNew().m_aMatches[kTermProvince];
    // Every case starts at kind 6, so an expected 6 means that the hook left the match alone, as
    // with the Italian match of quality 12.
    province.m_i32Kind = 6;
    province.m_i32Quality = c.quality;
    p.ChooseProvinceEntry(s);
    EXPECT_EQ(province.m_i32Kind, c.expected.kind);
    EXPECT_EQ(province.m_i32Quality, c.expected.quality);
  }
}

// The hook writes in two places: list 4 of the result's postal code and the codes of the state's
// extension match. Iran fills only an empty list and leaves origin 0; Saudi Arabia replaces "1111"
// by "6789" and sets origin 1.
TEST_F(RuleSourceResultHooksTest, PostalCodeExtensionCompletesTheResult) {
  struct Case {
    const char* name;
    std::int32_t country;
    const char* matched;        // the postal-code match's text
    const char* extensionText;  // the extension match's text
    std::int32_t extensionQuality;
    const char* inputTail;      // the input term's extension ("" none)
    const char* resultList4;    // list 4 of the result's postal code before
    std::int32_t streetQuality;
    const char* expectedList4;
    Codes extension;  // afterwards (starts 0, extensionQuality, 0)
  };
  // Each refusing row changes one condition of an accepted one. For Saudi Arabia the tail "6789"
  // is taken at extension quality 7 and street quality 8, but not at extension quality 8, at
  // street quality 13, or when the tail is "67890".
  const Case cases[] = {
      {"Iran", Country::kIRN, "12345", "", 0, "67890", "", 8, "67890", {2, 4, 0}},
      {"Iran, whole code matched", Country::kIRN, "1234567", "", 0, "890", "", 8, "", {0, 0, 0}},
      {"Iran, list already written", Country::kIRN, "12345", "", 0, "67890", "11111", 8, "11111",
       {0, 0, 0}},
      {"Iran, extension matched", Country::kIRN, "12345", "678", 0, "67890", "", 8, "", {0, 0, 0}},
      {"Iran, no input extension", Country::kIRN, "12345", "", 0, "", "", 8, "", {0, 0, 0}},
      {"Saudi Arabia", Country::kSAU, "12345", "", 7, "6789", "", 8, "6789", {2, 4, 1}},
      {"Saudi Arabia, overwrites", Country::kSAU, "12345", "", 7, "6789", "1111", 6, "6789",
       {2, 4, 1}},
      {"Saudi Arabia, five characters", Country::kSAU, "12345", "", 7, "67890", "", 8, "",
       {0, 7, 0}},
      {"Saudi Arabia, strong street", Country::kSAU, "12345", "", 7, "6789", "", 13, "",
       {0, 7, 0}},
      {"Saudi Arabia, extension not fair", Country::kSAU, "12345", "", 8, "6789", "", 8, "",
       {0, 8, 0}},
      {"other country", Country::kDEU, "12345", "", 7, "6789", "", 8, "", {0, 7, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultHookProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord result(&allocator);
    const std::uint64_t pc = result.AddPostalCodeEntry(0x1);
    if (*c.resultList4 != '\0') result.SetPostalCodeElementListText(pc, 4, Text(c.resultList4));
    // Declared before the state, which keeps a plain pointer to it, so the term outlives that
    // pointer.
    InputTerm term(&allocator);
    term.m_usExtraText5 = Text(c.inputTail);
    MatchState s(&allocator);
    ElementMatch& street = s.m_rows.AppendNew().m_aMatches[kTermStreet];
    // Kind and quality are set as a pair: a perfect street of quality 13 gets kind 6, a weaker one
    // kind 0.
    street.m_i32Kind = c.streetQuality == 13 ? 6 : 0;
    street.m_i32Quality = c.streetQuality;
    s.m_emPostalCode.m_usText = Text(c.matched);
    s.m_emPostalCode.m_pInputTerm = &term;
    s.m_emExtra.m_usText = Text(c.extensionText);
    s.m_emExtra.m_i32Quality = c.extensionQuality;
    p.AdjustResultPostalCode(result, s);
    // Checked in refusing cases too, where the list must still hold its earlier text: "11111" for
    // the Iranian list already written, otherwise nothing.
    EXPECT_EQ(Narrow(result.GetPostalCodeElementList(pc, 4).JoinText()), c.expectedList4);
    EXPECT_EQ(s.m_emExtra.m_i32Kind, c.extension.kind);
    EXPECT_EQ(s.m_emExtra.m_i32Quality, c.extension.quality);
    EXPECT_EQ(s.m_emExtra.m_i32OriginCode, c.extension.origin);
  }
}

}  // namespace
}  // namespace QV
