// Canadian unit, number, street and province terms: letters of a unit
// number joining its designator, '#' dropped, "STREET" taken as the type,
// the completion mode's number residue, the word test of a term's text and
// the province codes.

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Opens MarkCandidateElements, so that a test can run the whole marking of a candidate instead of
// calling the unit hook directly.
class MarkingProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessor::MarkCandidateElements;
};

class CanadianUnitAndNumberTermsTest : public CanadianRuleFixture {
 protected:
  static std::string S(const UniString& text) { return Narrow(text); }
};

TEST_F(CanadianUnitAndNumberTermsTest, UnitNumberLettersJoinTheDesignator) {
  struct Case {
    const char* text;
    const char* number;
    bool handled;
    const char* expectText;
    const char* expectNumber;
  };
  // Only letters in front of the first digit move: "B12X" gives "UNIT B" and "12X", and "12B"
  // stays whole. "BX" has no digit and stays too. With an empty text the letters become the text
  // without a leading blank, so "AB1" gives "AB" and "1". A dropped '#' may leave nothing, as "# "
  // does. An empty number is the one case not handled here.
  const Case cases[] = {
      {"APT", "B12", true, "APT B", "12"},
      {"", "AB1", true, "AB", "1"},
      {"UNIT", "B12X", true, "UNIT B", "12X"},
      {"APT", "#5", true, "APT", "5"},
      {"APT", "# ", true, "APT", ""},
      {"APT", "12B", true, "APT", "12B"},
      {"APT", "BX", true, "APT", "BX"},
      {"APT", "", false, "APT", ""},
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
    // The candidate's part gets the same number as the term, because the hook is given both and
    // they have to agree.
    c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, Text(k.number));
    InputTerm term(&allocator);
    TermText(term) = Text(k.text);
    term.m_usNumberText = Text(k.number);
    EXPECT_EQ(p->HandleSubBuildingTerm(c, u, term, 0), k.handled) << k.number;
    EXPECT_EQ(S(TermText(term)), k.expectText) << k.number;
    EXPECT_EQ(S(term.m_usNumberText), k.expectNumber) << k.number;
    // The flag reports a dropped '#' only; letters moved to the designator do not set it.
    EXPECT_EQ(p->m_bUnitNumberAdjusted != 0, k.number[0] == '#') << k.number;
    // The joined designator is also kept in the processor's carry text, not just in the term.
    if (std::string(k.number) == "B12") {
      EXPECT_EQ(S(p->m_usCarryText1), "APT B");
    }
  }
}

TEST_F(CanadianUnitAndNumberTermsTest, RewrittenUnitTermIsFiledByTheBase) {
  // Through the marking of the candidate's elements: the unit term the base
  // files joins the number 12 to the designator text "APT B".
  auto p = MakeProcessor<MarkingProbe>();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
  // Element 1 holds the designator and the part's element 0 the number. Both must be in place
  // before the marking, which reads them from the candidate.
  c.SetSubBuildingElementListText(u, 1, Text("APT"));
  c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, Text("B12"));
  p->MarkCandidateElements(c);
  const InputTermRow& units = p->m_inputTermRows[kTermSubBuilding];
  // An assertion that stops the test, since units[0] is read next.
  ASSERT_EQ(units.Count(), 1u);
  // "B12" was split into B and 12, then the number was put in front: 12 + "APT B".
  EXPECT_EQ(S(TermText(units[0])), "12 APT B");
}

TEST_F(CanadianUnitAndNumberTermsTest, BareUnitNumberAndHashInTheText) {
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t bare = c.AddSubBuildingEntry(0x2, 0, 0);
  // The entry has only a designator text and no part, so the number stands where the designator
  // belongs.
  c.SetSubBuildingElementListText(bare, 1, Text("12"));
  InputTerm number(&allocator);
  TermText(number) = Text("12");
  number.m_usKey = Text("12");
  // A bare number moves in both places: in the candidate from element 1 to the unit number, and in
  // the term from the text to the number text. Each source is left empty, so the 12 is not held
  // twice.
  EXPECT_TRUE(p->HandleSubBuildingTerm(c, bare, number, 0));
  EXPECT_EQ(UnitNumber(c, bare), "12");
  EXPECT_TRUE(c.IsSubBuildingElementListEmpty(bare, 1));
  EXPECT_EQ(S(number.m_usNumberText), "12");
  EXPECT_EQ(S(TermText(number)), "");

  // This entry starts without element text, so the "APT" read from it below was written by the
  // call.
  const std::uint64_t hashed = c.AddSubBuildingEntry(0x4, 0, 0);
  InputTerm hash(&allocator);
  TermText(hash) = Text("APT#");
  hash.m_usKey = Text("APT#");
  // False does not mean unchanged: the '#' is already gone from text, key and candidate, and the
  // caller goes on with the shortened term.
  EXPECT_FALSE(p->HandleSubBuildingTerm(c, hashed, hash, 0));
  EXPECT_EQ(S(TermText(hash)), "APT");
  EXPECT_EQ(S(hash.m_usKey), "APT");
  EXPECT_EQ(S(c.GetSubBuildingElementList(hashed, 1).JoinText()), "APT");
  // The change is recorded three times: in the position marks, in the adjusted position marks and
  // as digit 14 of the status codes.
  EXPECT_NE(c.m_ui32ElementPositionMarks & 0x200000u, 0u);
  EXPECT_NE(c.m_ui32AdjustedPositionMarks & 0x4000u, 0u);
  EXPECT_EQ(p->m_elementStatusCodes.GetDigit2(14), 3);
}

TEST_F(CanadianUnitAndNumberTermsTest, CompletionModeKeepsTheNumberResidue) {
  struct Case {
    std::int32_t mode;
    const char* number;
    const char* expectNumber;
    const char* residue;
  };
  // In completion mode the number is cut at a '-', '+' or '~' that follows it, and the rest is
  // kept with its sign: " 12+a " gives "12" and "+A" after trimming and upper-casing. A sign at
  // the start is no cut, so "-5" stays whole. Batch mode trims and upper-cases as well but does
  // not cut.
  const Case cases[] = {
      {kProcessFastCompletion, "12-B", "12", "-B"},
      {kProcessFastCompletion, " 12+a ", "12", "+A"},
      {kProcessFastCompletion, "12~3", "12", "~3"},
      {kProcessFastCompletion, "-5", "-5", ""},
      {kProcessBatch, " 12-b ", "12-B", ""},
  };
  for (const Case& k : cases) {
    // The mode is fixed when the processor is made, so each case needs its own.
    auto p = MakeProcessor(k.mode);
    CandidateRecord& c = p->AddSearchCandidate();
    InputTerm term(&allocator);
    term.m_usNumberText = Text(k.number);
    p->GetRouteWords(c, term);
    EXPECT_EQ(S(term.m_usNumberText), k.expectNumber) << k.number;
    std::string residue;
    // The texts of all entries are joined, so the one comparison below also notices a residue text
    // where none is expected.
    for (std::uint64_t r = 0; r < c.residueEntries.Count(); ++r) {
      residue += S(c.GetResidueElementList(r, 1).JoinText());
    }
    EXPECT_EQ(residue, k.residue) << k.number;
    // The same residue is kept once.
    term.m_usNumberText = Text(k.number);
    // The number had to be reset first, because the first call cut it to "12" and a second run on
    // that would find no residue to repeat.
    p->GetRouteWords(c, term);
    // An empty expected residue means no entry at all, not an entry with empty text.
    EXPECT_EQ(c.residueEntries.Count(), *k.residue == 0 ? 0u : 1u) << k.number;
  }
}

TEST_F(CanadianUnitAndNumberTermsTest, StreetTermAndNumberTexts) {
  struct Street {
    const char* text;
    const char* designator;
    const char* expectText;
    const char* expectDesignator;
  };
  // "STREET" moves only as a last word with a name before it and an empty designator. Alone it
  // stays the name, an existing "AVE" blocks it, and "ST" is not moved.
  const Street streets[] = {
      {"MAIN STREET", "", "MAIN", "STREET"},
      {"STREET", "", "STREET", ""},
      {"MAIN STREET", "AVE", "MAIN STREET", "AVE"},
      {"MAIN ST", "", "MAIN ST", ""},
  };
  auto p = MakeProcessor();
  for (const Street& k : streets) {
    InputTerm term(&allocator);
    TermText(term) = Text(k.text);
    QualifierText(term) = Text(k.designator);
    p->GetStreetWords(term);
    EXPECT_EQ(S(TermText(term)), k.expectText) << k.text;
    EXPECT_EQ(S(QualifierText(term)), k.expectDesignator) << k.text;
  }
  // Only a leading '#' is dropped. The trailing one is tried first, while the processor's flag has
  // not yet been set by the other case.
  UniString number = Text("12#");
  p->AdjustMarkedEntry(number);
  EXPECT_EQ(S(number), "12#");
  EXPECT_EQ(p->m_bHashPrefixDropped, 0);
  number = Text("#12");
  p->AdjustMarkedEntry(number);
  EXPECT_EQ(S(number), "12");
  EXPECT_EQ(p->m_bHashPrefixDropped, 1);
}

TEST_F(CanadianUnitAndNumberTermsTest, UnitWordIsNoTermTextWithoutAPattern) {
  struct Case {
    const char* text;
    const char* pattern;
    const char* word;
    bool accepted;
  };
  // A unit word such as APT is refused only while both text and pattern are empty; the pattern
  // "SUITE^^" lets it through. Where the term has the text "OAK", the differing word MAIN is
  // refused as well.
  const Case cases[] = {
      {"", "", "APT", false},
      {"", "", "MAIN", true},
      {"", "SUITE^^", "APT", true},
      {"OAK", "", "MAIN", false},
  };
  auto p = MakeProcessor();
  for (const Case& k : cases) {
    SearchTerm term(&allocator, Country::kCAN, kTermStreet, 0);
    TermText(term) = Text(k.text);
    PreDescriptor(term) = Text(k.pattern);
    EXPECT_EQ(p->AcceptTermWord(term, Text(k.word)), k.accepted) << k.word << " " << k.text;
  }
}

TEST_F(CanadianUnitAndNumberTermsTest, StreetAndBuildingTermsMarkedWhenTheirKeyVariantsDiffer) {
  struct Case {
    std::int64_t row;
    const char* variant1;
    const char* variant2;
    std::uint8_t mark;
  };
  // The mark is 1 when the two variants differ, and an empty second variant counts as different
  // from "TOWER A".
  const Case cases[] = {
      {kTermStreet, "MAIN ST", "MAIN STREET", 1},
      {kTermStreet, "MAIN ST", "MAIN ST", 0},
      {kTermBuilding, "TOWER A", "", 1},
      // Other rows keep the mark they had.
      {kTermSubBuilding, "APT 1", "SUITE 1", 7},
      {kTermProvince, "ON", "ONTARIO", 7},
  };
  auto p = MakeProcessor();
  for (const Case& k : cases) {
    InputTerm term(&allocator);
    FirstKeyVariant(term) = Text(k.variant1);
    SecondKeyVariant(term) = Text(k.variant2);
    // The mark starts at 7 so that a written 0 can be told from a mark that was left alone.
    term.m_abFlags[0] = 7;
    p->InputTermVariantPatterns(term, k.row);
    EXPECT_EQ(term.m_abFlags[0], k.mark) << k.row << " " << k.variant1 << " / " << k.variant2;
  }
}

TEST_F(CanadianUnitAndNumberTermsTest, ProvinceCodesOfTheInputAndTheReference) {
  auto p = MakeProcessor();
  SearchTerm term(&allocator, Country::kCAN, kTermProvince, 0);
  // No province input term with a province form: the common matching.
  EXPECT_FALSE(p->MatchProvinceSearchTerm(term, Text("ON")));
  InputTermRow& row = p->m_inputTermRows[kTermProvince];
  InputTerm& plain = row.AppendNew();
  TermText(plain) = Text("ONTARIO");
  // Added second, so it is column 1, the column the link below must show. The first term has the
  // same text but no code.
  InputTerm& coded = row.AppendNew();
  TermText(coded) = Text("ONTARIO");
  coded.m_usTrailingQualifier = Text("ON");
  coded.m_abFlags[0] = 1;
  // True means the question is settled here, not that a link was made: QC fits no input term, yet
  // the common matching is not to be used.
  EXPECT_TRUE(p->MatchProvinceSearchTerm(term, Text("QC")));
  EXPECT_FALSE(term.IsLinked());
  EXPECT_TRUE(p->MatchProvinceSearchTerm(term, Text("ON")));
  EXPECT_EQ(term.m_i64InputTermColumn, 1);
  EXPECT_EQ(term.m_i32Score, 1000000);

  // Scores by code, else by key variant and text; never lowered.
  struct Case {
    const char* code;
    const char* variant;
    const char* text;
    const char* reference;
    std::int32_t flag;
    bool decided;
    std::int32_t score;
  };
  // A match by code gives 1000000 - 50 = 999950, and flag 1 takes one more, 999949. A matching key
  // variant alone costs nothing when the text is "ON" or "ONTARIO", but 50 with the text
  // "TORONTO". A code or variant of another province leaves the case undecided and the score 0,
  // even where the text itself is "ON".
  const Case cases[] = {
      {"ON", "", "ONTARIO", "ON", 0, true, 999950},
      {"ON", "", "ONTARIO", "ON", 1, true, 999949},
      {"", "ON", "ON", "ON", 0, true, 1000000},
      {"", "ON", "ONTARIO", "ON", 1, true, 999999},
      {"", "ON", "TORONTO", "ON", 1, true, 999949},
      {"QC", "", "QUEBEC", "ON", 0, false, 0},
      {"", "QC", "ON", "ON", 0, false, 0},
  };
  for (const Case& k : cases) {
    InputTerm& in = row.AppendNew();
    in.m_usTrailingQualifier = Text(k.code);
    FirstKeyVariant(in) = Text(k.variant);
    TermText(in) = Text(k.text);
    SearchTerm s(&allocator, Country::kCAN, kTermProvince, 0);
    s.m_usTrailingQualifier = Text(k.reference);
    // The terms of earlier cases stay in the row, so the column is that of the term just added.
    const auto column = static_cast<std::int64_t>(row.Count() - 1);
    p->m_matchState.Reset();
    // Set to 0 by hand so that a 1 read afterwards can only come from the call.
    p->m_matchState.m_rows[0].m_bProvinceFromLocality = 0;
    EXPECT_EQ(p->ScoreProvinceTerm(s, kTermProvince, column, k.flag), k.decided) << k.text;
    EXPECT_EQ(s.m_i32Score, k.score) << k.text;
    // The flag marks the term's level as having its province found, when
    // the codes allow the province at all.
    EXPECT_EQ(p->m_matchState.m_rows[0].m_bProvinceFromLocality, k.decided && k.flag == 1 ? 1 : 0)
        << k.text;
    // The second run starts from a perfect score and computes an equal or lower one, which must
    // not replace it.
    s.m_i32Score = 1000000;
    p->ScoreProvinceTerm(s, kTermProvince, column, k.flag);
    EXPECT_EQ(s.m_i32Score, 1000000) << k.text;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
