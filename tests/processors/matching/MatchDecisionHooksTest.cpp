// Country decisions on the current candidate's element matches.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// Checks the country-specific decisions on a candidate's matches: resolution codes, status digits,
// summary flags and the acceptance bonus. The tests write qualities, scores and candidate texts
// into the state by hand, call a hook and compare both its answer and the codes it leaves behind.
// The probe makes match rows on demand, and Current supplies a candidate for the rules that read
// names from it. Many cases sit on either side of a limit, or change one input of a case that is
// decided, to show what the decision rests on.
class DecisionProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bCandidatesFiltered;
  using CountryProcessor::m_bSecondLimitFlag;
  using CountryProcessor::m_bStatusCheckFlag;
  using CountryProcessor::m_bsInputMarks;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_i32FirstAcceptanceLimit;
  using CountryProcessor::m_i32SecondAcceptanceLimit;
  using CountryProcessor::m_ui32FirstReferenceFlags;
  using CountryProcessor::m_ui32StatusPositionMask;
  ElementMatch& Row0(std::int64_t kind) { return EnsureMatchRows(0)->m_aMatches[kind]; }
  ElementMatch& RowAt(std::uint64_t r, std::int64_t kind) {
    return EnsureMatchRows(r)->m_aMatches[kind];
  }
  // The current candidate of the state (the first of the first list).
  CandidateRecord& Current() {
    // Repeated calls return the same candidate, since one is added only while the list is empty.
    if (m_candidates.Count() == 0) m_candidates.AppendNew();
    // The state names its current candidate by position, so adding one to the list is not enough;
    // the index has to point at it too.
    m_matchState.m_stCurrentCandidate = 0;
    return m_candidates[0];
  }
};

using MatchDecisionHooksTest = CountryProcessorFixture;

TEST_F(MatchDecisionHooksTest, AustralianDeliveryPostalTexts) {
  struct Case {
    const char* postal;
    bool rejected;
  };
  // Texts of fewer than five characters have no fifth character: rejected,
  // nothing read past their end.
  for (const Case& c : {Case{"200", true}, Case{"2000", true}, Case{"20001", false},
                        Case{"20002", true}}) {
    DecisionProbe p(Arguments(Country::kAUS, kProcessBatch));
    // Both matches start with qualities that let the postal text decide. In this rule a true
    // answer is a refusal, and it puts code 8 on the delivery service and the locality together.
    p.Row0(kTermDeliveryService).m_i32Quality = 7;
    p.Row0(kTermLocality).m_i32Quality = 11;
    CountryProcessor::DecisionRecord a(&allocator);
    a.text = Text(c.postal);
    // "20001" is the one text that passes: it has a fifth character and that character is 1.
    // "20002" has the length but not the digit.
    EXPECT_EQ(p.DecideCountryMatchCodes(p.m_matchState, a, 0), c.rejected) << c.postal;
    EXPECT_EQ(p.Row0(kTermLocality).m_i32ResolutionCode, c.rejected ? 8 : 0) << c.postal;
    EXPECT_EQ(p.Row0(kTermDeliveryService).m_i32ResolutionCode, c.rejected ? 8 : 0);
  }
}

TEST_F(MatchDecisionHooksTest, HouseNumberResultCodes) {
  struct Case {
    Country::Index country;
    std::int32_t kind, quality;
    bool decided;
    std::int32_t code;
  };
  // In the decided cases a result with a kind gets code 3 and one of kind 0 gets code 2. Spanish
  // quality 9 is left undecided, and Germany does not decide the very input that Spain answers
  // with 3.
  const Case cases[] = {
      {Country::kESP, 2, 7, true, 3},
      {Country::kESP, 0, 8, true, 2},
      {Country::kAUS, 1, 8, true, 3},
      {Country::kESP, 2, 9, false, 0},
      {Country::kDEU, 2, 7, false, 0},
  };
  for (const Case& c : cases) {
    DecisionProbe p(Arguments(c.country, kProcessBatch));
    p.Row0(kTermStreet);
    ElementResult& house = p.m_matchState.m_aResults[0];
    house.m_i32Kind = c.kind;
    house.m_i32Quality = c.quality;
    CountryProcessor::DecisionRecord a(&allocator);
    a.flag = true;
    // An exact street in every case, so the answers differ only through the house number and the
    // country.
    p.Row0(kTermStreet).m_i32Quality = 13;
    EXPECT_EQ(p.DecideCountryMatchCodes(p.m_matchState, a, 0), c.decided);
    EXPECT_EQ(house.m_i32StatusDigit, c.code);
  }
}

TEST_F(MatchDecisionHooksTest, InexactPostalCodeAndLocalityAccepted) {
  struct Case {
    std::int32_t localityScore;
    bool decided;
  };
  // The locality limit of the batch table is 700,000.
  for (const Case& c : {Case{650000, true}, Case{700000, true}, Case{700001, false}}) {
    // The limit belongs to the accepted side: 700,000 is still taken as an inexact match and
    // 700,001 no longer is. The postal code stays at 800,000 throughout, and both elements get
    // code 7 or neither does.
    DecisionProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_matchState.m_emPostalCode.m_i32Quality = 7;
    p.m_matchState.m_emPostalCode.m_i32Score = 800000;
    p.Row0(kTermDeliveryService).m_i32Quality = 9;
    p.Row0(kTermLocality).m_i32Quality = 7;
    p.Row0(kTermLocality).m_i32Score = c.localityScore;
    CountryProcessor::DecisionRecord a(&allocator);
    EXPECT_EQ(p.DecideCountryMatchCodes(p.m_matchState, a, 0), c.decided) << c.localityScore;
    EXPECT_EQ(p.m_matchState.m_emPostalCode.m_i32ResolutionCode, c.decided ? 7 : 0);
    EXPECT_EQ(p.Row0(kTermLocality).m_i32ResolutionCode, c.decided ? 7 : 0);
  }
}

TEST_F(MatchDecisionHooksTest, ItalianStreetAndPostalCode) {
  DecisionProbe p(Arguments(Country::kITA, kProcessBatch));
  p.m_matchState.m_emPostalCode.m_i32Quality = 7;
  // Held fixed for both calls; it is the street that moves across its limit below.
  p.m_matchState.m_emPostalCode.m_i32Score = 919999;
  p.Row0(kTermStreet).m_i32Quality = 7;
  p.Row0(kTermStreet).m_i32Score = 899999;
  p.Row0(kTermDeliveryService).m_i32Quality = 9;
  CountryProcessor::DecisionRecord a(&allocator);
  a.flag = true;
  EXPECT_TRUE(p.DecideCountryMatchCodes(p.m_matchState, a, 0));
  EXPECT_EQ(p.Row0(kTermStreet).m_i32ResolutionCode, 7);
  EXPECT_EQ(p.m_matchState.m_emPostalCode.m_i32ResolutionCode, 7);
  // Takes back the code of the first call, so that the second answer turns on the street score.
  // One point more, from 899,999 to 900,000, ends the acceptance. The postal code keeps its 7.
  p.Row0(kTermStreet).m_i32ResolutionCode = 0;
  p.Row0(kTermStreet).m_i32Score = 900000;
  EXPECT_FALSE(p.DecideCountryMatchCodes(p.m_matchState, a, 0));
}

TEST_F(MatchDecisionHooksTest, LocalityResultMarkedByRule) {
  struct Case {
    std::int32_t kind, quality;
    bool marked;
  };
  // Only kind 0 with quality 4 is marked. Qualities 7 and 8 are left as they are, and so is a
  // result that already has kind 2, whose score stays 0.
  for (const Case& c : {Case{0, 4, true}, Case{0, 7, false}, Case{0, 8, false},
                        Case{2, 4, false}}) {
    DecisionProbe p(Arguments(Country::kAUS, kProcessBatch));
    ElementResult& locality = p.m_matchState.m_aResults[2];
    locality.m_i32Kind = c.kind;
    locality.m_i32Quality = c.quality;
    p.MarkLocalityResultByRule(p.m_matchState);
    EXPECT_EQ(locality.m_i32Score, c.marked ? 600000 : 0);
    // Marking turns kind 0 into 2, the kind that the last case shows being passed over.
    EXPECT_EQ(locality.m_i32Kind, c.marked ? 2 : c.kind);
  }
}

TEST_F(MatchDecisionHooksTest, TaiwaneseBuildingConfirmation) {
  DecisionProbe p(Arguments(Country::kTWN, kProcessBatch));
  p.m_matchState.m_emPostalCode.m_i32Quality = 7;
  p.Row0(kTermLocality).m_i32Quality = 7;
  // This check has to come before row 1 is made: the postal code and locality already qualify, and
  // only the second row is missing.
  EXPECT_FALSE(p.IsBuildingMatchConfirmed(p.m_matchState));  // one row only
  p.EnsureMatchRows(1)->m_aMatches[kTermStreet].m_i32Quality = 7;
  EXPECT_TRUE(p.IsBuildingMatchConfirmed(p.m_matchState));
  // With both rows in place, lowering the postal code from 7 to 6 alone withdraws the
  // confirmation.
  p.m_matchState.m_emPostalCode.m_i32Quality = 6;
  EXPECT_FALSE(p.IsBuildingMatchConfirmed(p.m_matchState));
}

TEST_F(MatchDecisionHooksTest, ChineseResultFlags) {
  DecisionProbe p(Arguments(Country::kCHN, kProcessBatch));
  // 0x9 is bits 3 and 0. With 2 as the second argument bit 3 gives way to bit 2 while bit 0 stays,
  // which makes 0x5.
  std::uint32_t flags = 0x9;
  p.AdjustChineseResultFlags(flags, 2);
  EXPECT_EQ(flags, 0x5u);
  flags = 0x9;
  p.AdjustChineseResultFlags(flags, 1);
  EXPECT_EQ(flags, 0x9u);
  DecisionProbe q(Arguments(Country::kJPN, kProcessBatch));
  // The value carried over is the 0x9 that the call before left unchanged, so Japan starts from
  // the same flags as China did.
  q.AdjustChineseResultFlags(flags, 2);
  EXPECT_EQ(flags, 0x9u);
}

TEST_F(MatchDecisionHooksTest, IrishFilterKeepsEveryCandidateWhenNoneHolds) {
  DecisionProbe p(Arguments(Country::kIRL, kProcessBatch));
  // Two equal candidates, neither of which meets the filter. Dropping both would leave nothing to
  // go on with, so the filter stays off and both remain active.
  for (int i = 0; i < 2; ++i) {
    CandidateRecord& c = p.m_candidates.AppendNew();
    c.AddLocalityEntry(0x1);
    c.SetLocalityElementListText(0, 1, Text("DUBLIN"));
  }
  p.FilterCandidatesForCountry();
  EXPECT_EQ(p.m_bCandidatesFiltered, 0);
  EXPECT_TRUE(p.m_candidates[0].IsActive());
  EXPECT_TRUE(p.m_candidates[1].IsActive());
}

// The status-digit check: with the check flag set it needs an exact
// locality (999,998 answers 1) and then scans the reference digits; with the
// flag clear the reference digits 6, 7 and a masked 8 start a check at the
// position after them.
TEST_F(MatchDecisionHooksTest, StatusDigitCheck) {
  DecisionProbe p(Arguments(Country::kDEU, kProcessBatch));
  CandidateRecord candidate(&allocator);
  const UniString zeros = Text("000000000000000000");
  struct Case {
    std::uint8_t flag;
    std::int32_t locality;
    const char* status;
    const char* reference;
    std::int32_t result;
    std::uint8_t flagAfter;
  };
  // A result of 18 is the length of the digit texts: the scan passed every position, and the flag
  // ends up clear. With the flag clear at the start, a reference digit that begins a check answers
  // its index plus one, so the 6 at index 5 gives 6, and the flag becomes 1. A flag of 5 is
  // answered as 5 without change.
  const Case cases[] = {
      {1, 999998, "000000000000000000", "000000000000000000", 1, 1},
      {1, 999999, "000000000000000000", "000000000000000000", 18, 0},  // all pass, then clear
      {1, 999999, "003000000000000000", "000000000000000000", 1, 1},
      {1, 999999, "000000000000000000", "000300000000000000", 3, 1},
      {1, 999999, "000000000000000000", "000000010000000000", 18, 0},  // a 1 from position 6 passes
      {1, 999999, "000040000000000000", "000090000000000000", 18, 0},
      {1, 999999, "000040000000000000", "000050000000000000", 5, 1},
      {0, 0, "000000000000000000", "000006000000000000", 6, 1},
      {0, 0, "000000000000000000", "000000000000000000", 18, 0},
      {5, 0, "000000000000000000", "000000000000000000", 5, 5},       // repeated at once
  };
  for (const Case& c : cases) {
    // One processor serves all the cases and the call rewrites the flag, so flag and locality
    // score are set anew each time.
    p.m_bStatusCheckFlag = c.flag;
    p.Row0(kTermLocality).m_i32Score = c.locality;
    EXPECT_EQ(p.CheckStatusDigits(p.m_matchState, candidate, Text(c.status), Text(c.reference)),
              c.result)
        << c.reference << " " << int(c.flag);
    // The cast prints the flag as a number; a std::uint8_t would go to the stream as a character.
    EXPECT_EQ(p.m_bStatusCheckFlag, c.flagAfter) << c.reference << " " << int(c.flag);
  }
  // An 8 counts only at a masked position.
  p.m_bStatusCheckFlag = 0;
  EXPECT_EQ(p.CheckStatusDigits(p.m_matchState, candidate, zeros, Text("000000008000000000")), 18);
  // Bit 8 admits the 8 at index 8, and the same text now answers 9 instead of 18. The flag needs
  // no reset in between, because a scan that reaches 18 leaves it clear.
  p.m_ui32StatusPositionMask = 1u << 8;
  EXPECT_EQ(p.CheckStatusDigits(p.m_matchState, candidate, zeros, Text("000000008000000000")), 9);
  // A residue entry without text starts a check.
  p.m_bStatusCheckFlag = 0;
  // Added last because the candidate is shared by all the checks above. The same all-zero texts
  // gave 18 without the entry and give 1 with it.
  candidate.AddResidueEntry(0, 0);
  EXPECT_EQ(p.CheckStatusDigits(p.m_matchState, candidate, zeros, zeros), 1);
}

// The acceptance bonus: 2 when the street score lies 20,000 below the first
// limit, or below the second with its flag; 0 without outcome flag 0x4 and
// in France.
TEST_F(MatchDecisionHooksTest, AcceptanceBonusBelowTheLimits) {
  struct Case {
    std::int32_t country;
    std::int32_t score;
    std::int32_t outcomeFlags;
    std::uint8_t secondFlag;
    std::int32_t bonus;
  };
  // With the limits set below, the first bound is 800,000 - 20,000 = 780,000 and the second
  // 900,000 - 20,000 = 880,000. Both are exclusive: 779,999 earns the bonus and 780,000 does not,
  // unless the second flag moves the bound up, where 880,000 in turn fails. The last two cases are
  // far below both bounds and still get 0.
  const Case cases[] = {
      {Country::kDEU, 779999, 0x4, 0, 2}, {Country::kDEU, 780000, 0x4, 0, 0},
      {Country::kDEU, 780000, 0x4, 1, 2}, {Country::kDEU, 880000, 0x4, 1, 0},
      {Country::kDEU, 700000, 0x0, 1, 0}, {Country::kFRA, 700000, 0x4, 1, 0},
  };
  for (const Case& c : cases) {
    DecisionProbe p(Arguments(c.country, kProcessBatch));
    p.m_i32FirstAcceptanceLimit = 800000;
    p.m_i32SecondAcceptanceLimit = 900000;
    p.m_bSecondLimitFlag = c.secondFlag;
    ElementMatch& street = p.Row0(kTermStreet);
    street.m_i32Kind = 1;
    street.m_i32Score = c.score;
    p.m_matchState.m_i32OutcomeFlags = c.outcomeFlags;
    EXPECT_EQ(p.GetAcceptanceBonus(), c.bonus) << c.score << " " << int(c.secondFlag);
  }
}

TEST_F(MatchDecisionHooksTest, StateFlagsOfNewZealandAndIndianMarks) {
  DecisionProbe nzl(Arguments(Country::kNZL, kProcessBatch));
  // 0xB is bits 3, 1 and 0. New Zealand removes bit 1 when bit 3 is there too, giving 0x9; 0x3 has
  // no bit 3 and keeps its bit 1.
  for (const std::uint32_t flags : {0xBu, 0x3u}) {
    std::uint32_t f = flags;
    nzl.AdjustSummaryFlags(f, nzl.m_matchState);
    EXPECT_EQ(f, flags == 0xB ? 0x9u : 0x3u);
  }
  DecisionProbe ind(Arguments(Country::kIND, kProcessBatch));
  // India adds bit 3 to the summary when the first reference flags carry it: 0x3 becomes 0xB. 0x7
  // has every lower bit but not that one, so nothing changes.
  for (const std::uint32_t reference : {0x8u, 0x7u}) {
    ind.m_ui32FirstReferenceFlags = reference;
    std::uint32_t f = 0x3;
    ind.AdjustSummaryFlags(f, ind.m_matchState);
    EXPECT_EQ(f, reference == 0x8 ? 0xBu : 0x3u);
  }
  ind.MarkIndianInput();
  // Asks only that some mark is set, not which one; the German processor below must set none.
  EXPECT_TRUE(ind.m_bsInputMarks.Any());
  DecisionProbe deu(Arguments(Country::kDEU, kProcessBatch));
  deu.MarkIndianInput();
  EXPECT_FALSE(deu.m_bsInputMarks.Any());
}

// AUS, NZL: a building that a rule made from a level or unit word, with no
// building text matched, keeps its building decision.
TEST_F(MatchDecisionHooksTest, BuildingOfALevelOrUnitWord) {
  struct Case {
    Country::Index country;
    const char* name;
    bool ruleBit;
    bool subBuilding;
    bool decided;
  };
  // The three decided names show that case does not matter and that a number may stand before the
  // unit word. Each later case takes away one condition: a word that does not count, no rule bit,
  // a sub-building entry on the candidate, or another country.
  const Case cases[] = {
      {Country::kAUS, "LEVEL", true, false, true},  {Country::kAUS, "Lvl", true, false, true},
      {Country::kNZL, "2U", true, false, true},     {Country::kAUS, "FLOOR", true, false, false},
      {Country::kAUS, "LEVEL", false, false, false}, {Country::kAUS, "LEVEL", true, true, false},
      {Country::kDEU, "LEVEL", true, false, false},
  };
  for (const Case& c : cases) {
    DecisionProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord& candidate = p.Current();
    // The entry has to exist before its text can be set; the 0 in the next call is its index.
    candidate.AddBuildingEntry(0x1, 0, 0);
    candidate.SetBuildingElementListText(0, 1, Text(c.name));
    if (c.subBuilding) candidate.AddSubBuildingEntry(0x1, 0, 0);
    // The rule that made the building is recorded as bit 5 of rule set 2.
    if (c.ruleBit) candidate.m_aui64RuleSets[2] = 1u << 5;
    // The match gets a kind but no text, which is the state the rule asks for.
    p.Row0(kTermBuilding).m_i32Kind = 1;
    CountryProcessor::DecisionRecord a(&allocator);
    EXPECT_EQ(p.DecideCountryMatchCodes(p.m_matchState, a, 0), c.decided) << c.name;
    EXPECT_EQ(p.Row0(kTermBuilding).m_i32ResolutionCode, c.decided ? 5 : 0) << c.name;
  }
}

// RUS: without a delivery service, a street name with a numbered place
// after a comma settles the decision and marks status position 6.
TEST_F(MatchDecisionHooksTest, RussianStreetWithAPlaceAfterAComma) {
  struct Case {
    const char* name;
    bool decided;
  };
  // Each undecided name lacks one thing. "12" has no word or letter with its number, and "LENINA
  // 12A" has no comma. "MIRA, KORPUS 2A" differs from the decided name only before the comma, four
  // letters against six, so that part counts as well.
  for (const Case& c : {Case{"LENINA, KORPUS 2A", true}, Case{"LENINA, 12", false},
                        Case{"MIRA, KORPUS 2A", false}, Case{"LENINA 12A", false}}) {
    DecisionProbe p(Arguments(Country::kRUS, kProcessBatch));
    CandidateRecord& candidate = p.Current();
    candidate.SetStreetElementListText(candidate.AddStreetEntry(0x1, 0, 0), 2, Text(c.name));
    // Called only so that row 0 exists; the street match itself stays empty, and the name is read
    // from the candidate.
    p.Row0(kTermStreet);
    CountryProcessor::DecisionRecord a(&allocator);
    EXPECT_EQ(p.DecideCountryMatchCodes(p.m_matchState, a, 0), c.decided) << c.name;
    EXPECT_EQ(p.StatusCodes().GetDigit1(6), c.decided ? 5 : 0) << c.name;
  }
}

// IRL: the three exact locality levels settle a candidate without delivery
// service; otherwise a weak third level is accepted with the second, and
// last a street of quality 7 below 820,000 under weak other elements.
TEST_F(MatchDecisionHooksTest, IrishLocalityChainAndWeakStreet) {
  struct Case {
    const char* what;
    std::int32_t postalQuality;
    std::int32_t secondKind;
    bool deliveryService;
    std::int32_t thirdQuality;
    std::int32_t streetScore;
    bool decided;
    std::int32_t lowerCodes;
  };
  // A street score of 850,000 lies above the 820,000 limit, so in the cases that use it the
  // weak-street rule cannot be what decides. The first case has a street weak enough at 800,000,
  // yet the exact postal code still blocks every route. The limit is exclusive: 820,000 is not
  // decided.
  const Case cases[] = {
      {"exact postal code", 13, 3, false, 7, 800000, false, 0},
      {"chain", 10, 3, false, 7, 850000, true, 0},
      {"weak third level", 10, 3, true, 6, 850000, true, 7},
      {"weak street", 10, 3, true, 7, 800000, true, 0},
      {"strong street", 10, 3, true, 7, 820000, false, 0},
      {"second level not of kind 3", 10, 2, false, 7, 850000, false, 0},
  };
  for (const Case& c : cases) {
    DecisionProbe p(Arguments(Country::kIRL, kProcessBatch));
    CandidateRecord& candidate = p.Current();
    // A delivery service closes the chain route, which lets the later rules be reached with the
    // same two upper levels.
    if (c.deliveryService) candidate.AddDeliveryServiceEntry(0x1);
    p.m_matchState.m_emPostalCode.m_i32Quality = c.postalQuality;
    p.RowAt(2, kTermLocality).m_i32Quality = c.thirdQuality;
    p.RowAt(1, kTermLocality).m_i32Quality = 13;
    p.RowAt(1, kTermLocality).m_i32Kind = c.secondKind;
    p.Row0(kTermLocality).m_i32Quality = 13;
    p.Row0(kTermStreet).m_i32Quality = 7;
    p.Row0(kTermStreet).m_i32Score = c.streetScore;
    CountryProcessor::DecisionRecord a(&allocator);
    a.flag = true;
    EXPECT_EQ(p.DecideCountryMatchCodes(p.m_matchState, a, 0), c.decided) << c.what;
    // Code 7 goes to the second and third levels together, and only by the weak-third-level route;
    // the chain and the weak street decide without touching them.
    EXPECT_EQ(p.RowAt(1, kTermLocality).m_i32ResolutionCode, c.lowerCodes) << c.what;
    EXPECT_EQ(p.RowAt(2, kTermLocality).m_i32ResolutionCode, c.lowerCodes) << c.what;
  }
}

// TUR: an inexact street under an unknown locality is accepted with the
// third level when that level is unknown too, inexact, or a neighbourhood.
TEST_F(MatchDecisionHooksTest, TurkishStreetUnderAnUnknownLocality) {
  struct Case {
    const char* third;
    std::int32_t thirdIndex, thirdQuality, thirdScore;
    std::int32_t localityIndex;
    std::int32_t streetScore;
    bool decided;
  };
  // An index of -1 means unknown. MAHMUTBEY is known and scores well, so its name alone lets it
  // through, while KADIKOY with the same values is refused. KADIKOY passes at quality 7 and
  // 790,000 as inexact. The last three cases spoil the first one in turn: a street at 800,000, a
  // known locality, and a third level without a name.
  const Case cases[] = {
      {"KADIKOY", -1, 8, 900000, -1, 799999, true},
      {"MAHMUTBEY", 5, 8, 900000, -1, 799999, true},
      {"KADIKOY", 5, 7, 790000, -1, 799999, true},
      {"KADIKOY", 5, 8, 900000, -1, 799999, false},
      {"KADIKOY", -1, 8, 900000, -1, 800000, false},
      {"KADIKOY", -1, 8, 900000, 3, 799999, false},
      {"", -1, 8, 900000, -1, 799999, false},
  };
  for (const Case& c : cases) {
    DecisionProbe p(Arguments(Country::kTUR, kProcessBatch));
    // The highest row is asked for first, so the Row0 calls below need no new rows while this
    // reference is in use.
    ElementMatch& third = p.RowAt(2, kTermLocality);
    third.m_usText.AssignOrClear(Text(c.third));
    third.m_i32Index = c.thirdIndex;
    third.m_i32Quality = c.thirdQuality;
    third.m_i32Score = c.thirdScore;
    p.Row0(kTermLocality).m_i32Index = c.localityIndex;
    p.Row0(kTermStreet).m_i32Quality = 7;
    p.Row0(kTermStreet).m_i32Score = c.streetScore;
    CountryProcessor::DecisionRecord a(&allocator);
    a.flag = true;
    // The street, the locality and the third level are accepted as a group: all three get 7, or
    // all three stay at 0.
    const std::int32_t code = c.decided ? 7 : 0;
    EXPECT_EQ(p.DecideCountryMatchCodes(p.m_matchState, a, 0), c.decided) << c.third;
    EXPECT_EQ(p.Row0(kTermStreet).m_i32ResolutionCode, code) << c.third;
    EXPECT_EQ(p.Row0(kTermLocality).m_i32ResolutionCode, code) << c.third;
    EXPECT_EQ(third.m_i32ResolutionCode, code) << c.third;
  }
}

}  // namespace
}  // namespace QV
