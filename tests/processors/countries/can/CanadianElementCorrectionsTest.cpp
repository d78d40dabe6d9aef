// The Canadian corrections of a candidate's element matches at the end of
// the conflict step, and the summary and total adjustments before the
// final grading.

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Builds the match state of one candidate by hand, runs one correction or adjustment hook on it
// and checks what the hook changed in place. Each case starts with Use, which puts a new probe
// into p; M, Postal and R then reach into that probe's match state, and AddInput appends the input
// terms a hook may look up. Outcomes are read back from the same matches and results, or from
// flags and the candidate summary on the probe.
class CorrectionsProbe : public CanadaProbe {
 public:
  using CanadaProbe::CanadaProbe;
  using CountryProcessorCAN::m_addedCandidates;
  using CountryProcessorCAN::m_bCorrectedTermUsed;
  using CountryProcessorCAN::m_bReferenceHeaderFlag;
  using CountryProcessorCAN::m_i32CompleteStreetScore;
  using CountryProcessorCAN::m_usReferenceText;
};

class CanadianElementCorrectionsTest : public CanadianProcessorFixture {
 protected:
  void SetUp() override { Use(kProcessCertified); }
  // Replaces p, so nothing from a former case is left, and the hook does not run on matches it has
  // already corrected. References taken through M, R, Postal or AddInput die with the old probe.
  void Use(std::int32_t mode) {
    AddParseCandidates(1);
    p = std::make_unique<CorrectionsProbe>(Arguments(Country::kCAN, mode));
    p->m_matchState.Reset();
  }
  // Appends rows until the asked one exists: on a state without rows, row 1 makes two appends, so
  // row 0 is there as well.
  ElementMatch& M(int kind, std::uint64_t row = 0) {
    while (p->m_matchState.m_rows.Count() <= row) p->m_matchState.m_rows.AppendNew();
    return p->m_matchState.m_rows[row].m_aMatches[kind];
  }
  ElementMatch& Postal() { return p->m_matchState.m_emPostalCode; }
  ElementResult& R(int index) { return p->m_matchState.m_aResults[index]; }
  // Sets no candidate bit and no correction mark; a test that needs either sets it on the returned
  // reference.
  InputTerm& AddInput(int row, const char* normalised) {
    InputTerm& t = p->m_inputTermRows[row].AppendNew();
    NormalizedText(t) = Text(normalised);
    t.m_i64Level = 1;
    return t;
  }
  std::unique_ptr<CorrectionsProbe> p;
};

// The qualities of street and delivery service are the same in all four cases; flag and number
// decide. With the flag set, 199 stays and 1999999 is emptied; without it both are emptied. An
// emptied number also loses its quality.
TEST_F(CanadianElementCorrectionsTest, HouseNumberPlaceholderUnderTheOptionFlag) {
  struct Case {
    bool optionFlag;
    const char* number;
    bool cleared;
  };
  for (const Case& c : {Case{true, "1999999", true}, Case{true, "199", false},
                        Case{false, "1999999", true}, Case{false, "199", true}}) {
    Use(kProcessCertified);
    p->m_bReferenceHeaderFlag = c.optionFlag ? 1 : 0;
    M(kTermStreet).m_i32Quality = 7;
    M(kTermDeliveryService).m_i32Quality = 13;
    R(0).m_usText1 = Text(c.number);
    R(0).m_i32Quality = 6;
    p->CorrectCandidateElements();
    EXPECT_EQ(Narrow(R(0).m_usText1), c.cleared ? "" : c.number) << c.optionFlag << " " << c.number;
    EXPECT_EQ(R(0).m_i32Quality, c.cleared ? 0 : 6);
  }
  // A delivery record (flag 0x40) keeps its house number.
  Use(kProcessCertified);
  p->m_currentAttributes.m_ui32ReferenceMatchFlags = 0x40;
  M(kTermStreet).m_i32Quality = 7;
  M(kTermDeliveryService).m_i32Quality = 13;
  R(0).m_usText1 = Text("199");
  p->CorrectCandidateElements();
  EXPECT_EQ(Narrow(R(0).m_usText1), "199");
}

// The match has text, status and score but no input term set behind it. Both modes take its status
// from 2 to 0; certified mode also empties the text, marks the match unmatched and puts code 1 on
// the match and on result 2.
TEST_F(CanadianElementCorrectionsTest, UnheldDeliveryServiceIsDroppedOnlyInCertifiedMode) {
  for (std::int32_t mode : {kProcessCertified, kProcessBatch}) {
    Use(mode);
    M(kTermStreet).m_i32Quality = 13;
    ElementMatch& ds = M(kTermDeliveryService);
    ds.m_usText = Text("RR");
    ds.m_i32Status = 2;
    ds.m_i32Score = 500000;
    p->CorrectCandidateElements();
    const bool certified = mode == kProcessCertified;
    EXPECT_EQ(ds.m_i32Status, 0) << mode;
    EXPECT_EQ(Narrow(ds.m_usText), certified ? "" : "RR") << mode;
    EXPECT_EQ(ds.m_bUnmatched, certified ? 1 : 0) << mode;
    EXPECT_EQ(ds.m_i32OriginCode, certified ? 1 : 0) << mode;
    EXPECT_EQ(R(2).m_i32Code2, certified ? 1 : 0) << mode;
  }
}

// Two rules are crossed here. A rural reference postal code with a flag for a missing street part
// raises the counter; a rural postal code with route input sets the route mark. The first case
// does both, the second just marks, the third just counts.
TEST_F(CanadianElementCorrectionsTest, RuralRouteTakesThePlaceOfTheStreet) {
  struct Case {
    const char* postal;
    std::uint32_t flags;  // 0x100, 0x80000: the entry has no street part
    bool routeInput;
    std::uint64_t counted;
    bool routeMark;
  };
  // The second character of a Canadian postal code is 0 for a rural area, so N0E1K0 is rural and
  // M5V2T6 is not. The urban code yields neither count nor mark.
  for (const Case& c : {Case{"N0E1K0", 0x100, true, 1, true}, Case{"N0E1K0", 0, true, 0, true},
                        Case{"N0E1K0", 0x80000, false, 1, false}, Case{"N0E1K0", 0, false, 0, false},
                        Case{"M5V2T6", 0x100, true, 0, false}, Case{"M5V2T6", 0, true, 0, false}}) {
    Use(kProcessCertified);
    p->m_usReferencePostalCode = Text(c.postal);
    p->m_currentAttributes.m_ui32ReferenceMatchFlags = c.flags;
    p->m_bRuralRouteInput = c.routeInput ? 1 : 0;
    M(kTermStreet).m_usText = Text("MAIN ST");
    M(kTermLocality).m_i32Score = 1000000;
    Postal().m_i32Score = 1000000;
    ElementMatch& ds = M(kTermDeliveryService);
    ds.m_usText = Text("RR");
    ds.m_i32Kind = 6;
    ds.m_i32Quality = 13;
    R(0).m_usText1 = Text("12");
    R(0).m_i32Kind = 6;
    p->CorrectCandidateElements();
    const std::string label = std::string(c.postal) + " " + std::to_string(c.flags) + " " +
                              std::to_string(c.routeInput);
    EXPECT_EQ(p->m_stRuralPostalCodeMatches, c.counted) << label;
    EXPECT_EQ(p->m_currentAttributes.m_bRouteMatchMark, c.routeMark ? 1 : 0) << label;
    // An entry without a street part, or the route, leaves no street.
    const bool noStreet = c.flags != 0 || c.routeMark;
    // The street goes for either reason, and the house number with it. M5V2T6 with 0x100 has no
    // route mark, yet loses MAIN ST and 12 through the flag; with flag 0 it keeps both.
    EXPECT_EQ(M(kTermStreet).m_bUnmatched, noStreet ? 1 : 0) << label;
    EXPECT_EQ(Narrow(M(kTermStreet).m_usText), noStreet ? "" : "MAIN ST") << label;
    EXPECT_EQ(Narrow(R(0).m_usText1), noStreet ? "" : "12") << label;
    EXPECT_EQ(Narrow(ds.m_usText), "RR") << label;
  }
}

// Either of two conditions empties the second delivery service: its text equals the locality, as
// OAKVILLE does even at postal quality 7, or the reference postal code is rural and matched at
// quality 13. BRONTE with N0E1K0 at quality 7 meets neither.
TEST_F(CanadianElementCorrectionsTest, SecondDeliveryServiceRepeatingTheLocalityIsEmptied) {
  struct Case {
    const char* second;
    const char* postal;
    std::int32_t postalQuality;
    bool emptied;
  };
  for (const Case& c : {Case{"OAKVILLE", "L6L6M1", 7, true}, Case{"BRONTE", "L6L6M1", 13, false},
                        Case{"BRONTE", "N0E1K0", 13, true}, Case{"BRONTE", "N0E1K0", 7, false}}) {
    Use(kProcessBatch);
    p->m_usReferencePostalCode = Text(c.postal);
    Postal().m_i32Quality = c.postalQuality;
    M(kTermLocality).m_usText = Text("OAKVILLE");
    ElementMatch& second = M(kTermDeliveryService, 1);
    second.m_usText = Text(c.second);
    second.m_i32Score = 400000;
    second.m_i32Quality = 6;
    p->CorrectCandidateElements();
    EXPECT_EQ(Narrow(second.m_usText), c.emptied ? "" : c.second) << c.second << " " << c.postal;
    EXPECT_EQ(second.m_i32Score, c.emptied ? 0 : 400000);
  }
}

// With street, locality and house number at quality 13, the postal code score has a lower limit of
// 600000: 500000 and 599999 are lifted to it, and 600001 stays as it is.
TEST_F(CanadianElementCorrectionsTest, PostalCodeFloorOfAnExactStreetAddress) {
  for (std::int32_t score : {500000, 599999, 600001}) {
    Use(kProcessBatch);
    for (int kind : {kTermStreet, kTermLocality}) M(kind).m_i32Quality = 13;
    R(0).m_i32Quality = 13;
    Postal().m_i32Score = score;
    // Reached at the end of the conflict step.
    p->OnConflictCheck();
    EXPECT_EQ(Postal().m_i32Score, score <= 599999 ? 600000 : score) << score;
  }
}

// The reference text is two lists split by the character U+00A4, texts before it and codes after
// it, separated by bars and paired by position. In kText, OAKVILLE has L1, BRONTE has A0001 and
// MAIN ST has S1. BRONTE is thus an alternative in a locality group and keeps the match; MILTON is
// not in the list.
TEST_F(CanadianElementCorrectionsTest, ClassMarkedLocalityNeedsAnAlternativeOfTheReferenceText) {
  struct Case {
    const char* reference;
    const char* input;
    bool kept;
  };
  const char* const kText = "OAKVILLE|BRONTE|MAIN ST\xC2\xA4L1|A0001|S1";
  for (const Case& c : {Case{kText, "BRONTE", true}, Case{kText, "MILTON", false},
                        // The alternative's fifth code character is not "1".
                        Case{"OAKVILLE|BRONTE\xC2\xA4L1|A0000", "BRONTE", false},
                        // An alternative outside a locality group.
                        Case{"BRONTE|OAKVILLE\xC2\xA4S1|A0001", "BRONTE", false},
                        // More texts than codes: paired up to the codes.
                        Case{"OAKVILLE|X|BRONTE\xC2\xA4L1|S1", "BRONTE", false},
                        Case{"", "BRONTE", false}}) {
    Use(kProcessBatch);
    p->m_usReferenceText = Text(c.reference);
    AddInput(kTermLocality, c.input);
    ElementMatch& locality = M(kTermLocality);
    locality.m_i32Quality = 10;
    locality.m_i32Kind = 5;
    locality.m_i32Score = 1000000;
    p->CorrectCandidateElements();
    // Without an alternative, quality 10 and kind 5 drop to 7 and 4, and the score ends 1,001
    // lower, at 998999.
    EXPECT_EQ(locality.m_i32Quality, c.kept ? 10 : 7) << c.reference << " " << c.input;
    EXPECT_EQ(locality.m_i32Kind, c.kept ? 5 : 4);
    EXPECT_EQ(locality.m_i32Score, c.kept ? 1000000 : 998999);
  }
}

// A corrected input term takes the exact standing from the match linked to it: quality 13 becomes
// 7, kind 6 becomes 4, and the score loses 50. The uncorrected case has the same links and must
// come through unchanged.
TEST_F(CanadianElementCorrectionsTest, CorrectedInputIsNoExactMatch) {
  for (bool corrected : {true, false}) {
    Use(kProcessBatch);
    InputTerm& unitInput = AddInput(kTermSubBuilding, "12");
    unitInput.m_bCorrected = corrected ? 1 : 0;
    ElementMatch& unit = M(kTermSubBuilding);
    unit.m_i32Quality = 13;
    unit.m_i32Kind = 6;
    unit.m_i32Score = 1000000;
    unit.m_i64InputTermRow = kTermSubBuilding;
    unit.m_pInputTerm = &unitInput;
    p->CorrectCandidateElements();
    EXPECT_EQ(unit.m_i32Score, corrected ? 999950 : 1000000) << corrected;
    EXPECT_EQ(unit.m_i32Quality, corrected ? 7 : 13);
    EXPECT_EQ(unit.m_i32Kind, corrected ? 4 : 6);
  }
}

// Here the correction sits on a delivery service term and the unit match has no term linked, yet
// the unit pays: 900000 drops by 50 to 899950.
TEST_F(CanadianElementCorrectionsTest, CorrectedTermCoveringTheCandidateLowersTheUnit) {
  struct Case {
    bool corrected;
    std::uint64_t covers;  // the candidate the corrected term covers
    std::int32_t score;
  };
  for (const Case& c : {Case{true, 0, 899950}, Case{true, 1, 900000}, Case{false, 0, 900000}}) {
    Use(kProcessBatch);
    // Candidate 0 is the current one, so a corrected term whose bit is set for candidate 1 has no
    // effect.
    p->m_matchState.m_stCurrentCandidate = 0;
    InputTerm& delivery = AddInput(kTermDeliveryService, "RR");
    delivery.m_bCorrected = c.corrected ? 1 : 0;
    SetBit(delivery.m_bsCandidates, c.covers);
    ElementMatch& unit = M(kTermSubBuilding);
    unit.m_i32Score = 900000;
    unit.m_i32Quality = 7;
    p->CorrectCandidateElements();
    EXPECT_EQ(unit.m_i32Score, c.score) << c.corrected << " " << c.covers;
    EXPECT_EQ(p->m_bCorrectedTermUsed, c.score != 900000 ? 1 : 0);
  }
}

// The form depends on the text and on the result kind. With kind 3, 1-3 is compound and 12 starts
// with a digit; B with kind 0 starts with a letter. The list 1-3, 5 has no form, and it is the one
// case that takes the organisation hint away.
TEST_F(CanadianElementCorrectionsTest, UnitFormOfTheSummary) {
  struct Case {
    const char* unit;
    std::int32_t kind;
    bool compound, digitFirst, letterFirst, organisationHint;
  };
  for (const Case& c : {Case{"1-3", 3, true, false, false, true},
                        Case{"1-3, 5", 3, false, false, false, false},
                        Case{"B", 0, false, false, true, true},
                        Case{"12", 3, false, true, false, true},
                        // A unit result of another kind gives no form.
                        Case{"12", 6, false, false, false, true}}) {
    Use(kProcessBatch);
    // Set beforehand so that clearing it shows; a hint starting at 0 would hide the effect of the
    // comma case.
    p->m_bUnitHintOrganisation = 1;
    p->m_currentAttributes.m_bUnitLetterFirst = 1;  // left from another candidate
    // The unit number text as the scoring writes it: the matched text with
    // the section flag cleared.
    R(5).m_usText1 = Text(c.unit);
    R(5).m_bRuleFlag = 0;
    R(5).m_i32Kind = c.kind;
    p->AdjustCandidateTotal();
    const CandidateAttributes& s = p->m_currentAttributes;
    EXPECT_EQ(Narrow(s.m_usUnitText), c.unit);
    EXPECT_EQ(s.m_bUnitCompound, c.compound ? 1 : 0) << c.unit << " " << c.kind;
    EXPECT_EQ(s.m_bUnitDigitFirst, c.digitFirst ? 1 : 0) << c.unit << " " << c.kind;
    EXPECT_EQ(s.m_bUnitLetterFirst, c.letterFirst ? 1 : 0) << c.unit << " " << c.kind;
    EXPECT_EQ(p->m_bUnitHintOrganisation, c.organisationHint ? 1 : 0) << c.unit;
  }
}

// Unit qualities 7 and 8 cost the total 1,050, from 1000000 to 998950; quality 13 costs nothing.
// Record flag 0x10 lifts the deduction.
TEST_F(CanadianElementCorrectionsTest, PartialUnitLowersTheTotalWithoutTheRecordFlag) {
  struct Case {
    std::int32_t unitQuality;
    std::uint32_t recordFlags;
    std::int32_t total;
  };
  for (const Case& c : {Case{7, 0, 998950}, Case{8, 0, 998950}, Case{13, 0, 1000000},
                        Case{7, 0x10, 1000000}}) {
    Use(kProcessBatch);
    p->m_currentReference.m_ui32RecordFlags = c.recordFlags;
    R(5).m_i32Quality = c.unitQuality;
    p->m_matchState.m_i32Score = 1000000;
    // Reached where the total of the match state is adjusted.
    CandidateRecord candidate(&allocator);
    p->AdjustAssignedElement(candidate, -1);
    EXPECT_EQ(p->m_matchState.m_i32Score, c.total) << c.unitQuality << " " << c.recordFlags;
  }
}

// The exact address hint needs postal code and house number at quality 13, a strong street no
// worse than the best complete one, and a unit that is present or marked as cleared. In the second
// case the street equals the best, 900000 against 900000, which is enough.
TEST_F(CanadianElementCorrectionsTest, UnitHintsBesideAnExactPostalCode) {
  struct Case {
    const char* what;
    std::int32_t postalQuality, numberQuality, streetScore, bestStreet;
    const char* unit;
    bool unitCleared, exactAddress;
  };
  for (const Case& c : {Case{"unit and strong street", 13, 13, 900000, 0, "12", false, true},
                        Case{"cleared unit", 13, 13, 900000, 900000, "", true, true},
                        Case{"street at 879,999", 13, 13, 879999, 0, "12", false, false},
                        Case{"below the best street", 13, 13, 900000, 950000, "12", false, false},
                        Case{"no unit", 13, 13, 900000, 0, "", false, false},
                        Case{"partial house number", 13, 7, 900000, 0, "12", false, false},
                        Case{"partial postal code", 7, 13, 900000, 0, "12", false, false}}) {
    Use(kProcessBatch);
    Postal().m_i32Quality = c.postalQuality;
    R(0).m_i32Quality = c.numberQuality;
    M(kTermStreet).m_i32Score = c.streetScore;
    p->m_i32CompleteStreetScore = c.bestStreet;
    M(kTermSubBuilding).m_usText = Text(c.unit);
    // An empty unit text alone does not earn the hint; together with the unmatched mark it counts
    // as a unit that was cleared, and the hint is given.
    M(kTermSubBuilding).m_bUnmatched = c.unitCleared ? 1 : 0;
    p->AdjustCandidateTotal();
    EXPECT_EQ(p->m_bUnitHintExactAddress, c.exactAddress ? 1 : 0) << c.what;
  }
  // The building hint: a perfect total without the building match, an exact
  // house number and a unit result standing on the reference.
  for (std::uint8_t flag : {1, 0}) {
    Use(kProcessBatch);
    Postal().m_i32Quality = 13;
    R(0).m_i32Quality = 13;
    M(kTermBuilding).m_bUnmatched = 1;
    R(5).m_bRuleFlag = flag;
    R(5).m_i32Kind = 6;  // no unit form
    p->m_matchState.m_i32Score = 1000000;
    p->AdjustCandidateTotal();
    EXPECT_EQ(p->m_bUnitHintBuilding, flag) << int(flag);
  }
}

// Record flag 0x10 turns a partial unit result into a rule match with values that depend on the
// mode: quality 7 and kind 4 become 9 and 1 in certified mode, 4 and 2 in batch mode. The postal
// code gets origin code 10 in both.
TEST_F(CanadianElementCorrectionsTest, RecordFlaggedForUnitsMakesTheUnitResultARuleMatch) {
  for (std::int32_t mode : {kProcessCertified, kProcessBatch}) {
    Use(mode);
    p->m_currentReference.m_ui32RecordFlags = 0x10;
    Postal().m_i32Quality = 13;
    M(kTermSubBuilding).m_usText = Text("12");
    R(5).m_i32Kind = 4;
    R(5).m_i32Quality = 7;
    p->AdjustCandidateTotal();
    const bool certified = mode == kProcessCertified;
    EXPECT_EQ(Postal().m_i32OriginCode, 10) << mode;
    EXPECT_EQ(R(5).m_bRuleFlag, 1) << mode;
    EXPECT_EQ(R(5).m_i32Kind, certified ? 1 : 2) << mode;
    EXPECT_EQ(R(5).m_i32Quality, certified ? 9 : 4) << mode;
    EXPECT_EQ(R(5).m_i32Code2, certified ? 9 : 1) << mode;
  }
  // A rewritten unit number keeps its result.
  Use(kProcessCertified);
  p->m_currentReference.m_ui32RecordFlags = 0x10;
  // The one difference from the certified pass above. It holds back the whole rule, so the postal
  // code gets no origin code 10 either.
  p->m_bUnitNumberAdjusted = 1;
  Postal().m_i32Quality = 13;
  M(kTermSubBuilding).m_usText = Text("12");
  R(5).m_i32Kind = 4;
  R(5).m_i32Quality = 7;
  p->AdjustCandidateTotal();
  EXPECT_EQ(Postal().m_i32OriginCode, 0);
  EXPECT_EQ(R(5).m_i32Quality, 7);
}

// The code after U+00A4 decides: with S1 the search term's texts and values go into the summary;
// with D1 the summary fields stay empty or 0, although the same street term exists.
TEST_F(CanadianElementCorrectionsTest, StreetTermOfAStreetPartFillsTheSummary) {
  // The second literal is split before D1 because a hexadecimal escape takes in all hex digits
  // that follow it, and D is one. S is not, so the first literal needs no split.
  for (const char* reference : {"MAIN ST\xC2\xA4S1", "GD\xC2\xA4" "D1"}) {
    Use(kProcessBatch);
    p->m_usReferenceText = Text(reference);
    SearchTerm& term = p->m_searchTerms[p->FindOrAddSearchTerm(kTermStreet, 0)];
    TermText(term) = Text("MAIN");
    QualifierText(term) = Text("ST");
    term.m_usQualifierText2 = Text("N");
    term.m_i32CodeCounter = 2;
    term.m_i32NameQuality = 13;
    term.m_i32CodeValue = 13;
    term.m_i32QualifierQuality = 8;
    p->AdjustCandidateTotal();
    const bool street = std::string(reference).front() == 'M';
    const CandidateAttributes& s = p->m_currentAttributes;
    EXPECT_EQ(Narrow(s.m_ausTexts[0]), street ? "MAIN" : "") << reference;
    EXPECT_EQ(Narrow(s.m_usStreetType), street ? "ST" : "") << reference;
    EXPECT_EQ(Narrow(s.m_ausTexts[1]), street ? "N" : "") << reference;
    // The term's code counter, 2, lands in value 0, and its qualifier quality, 8, in value 3.
    EXPECT_EQ(s.m_ai32Values[0], street ? 2 : 0) << reference;
    EXPECT_EQ(s.m_ai32Values[3], street ? 8 : 0) << reference;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
