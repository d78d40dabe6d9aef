// The Canadian term grading: the parts of a street search term against its
// input term, the perfect street part, the building class of a building
// part and the postal code equal to the reference's second code.

#include <string>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// A street term: normalised text, street type, directional and full text.
struct Street {
  const char* text;
  const char* type;
  const char* directional;
  const char* full;
};

class CanadianTermGradingTest : public CanadianProcessorFixture {
 protected:
  static void Fill(TermBase& t, const Street& s) {
    TermText(t) = Text(s.text);
    NormalizedText(t) = Text(s.text);
    QualifierText(t) = Text(s.type);
    t.m_usQualifierText2 = Text(s.directional);
    FullText(t) = Text(s.full);
  }
  struct Grades {
    std::int32_t name, type, directional, agreeing;
  };
  // The grades of a level-1 street search term `s` linked to input term
  // `in`.
  Grades Graded(const Street& s, const Street& in) {
    SearchTerm term(&allocator, Country::kCAN, kTermStreet, 0);
    Fill(term, s);
    Fill(input, in);
    term.m_pInputTerm = &input;
    p->GradeSearchTermParts(term);
    return {term.m_i32NameQuality, term.m_i32CodeValue, term.m_i32QualifierQuality,
            term.m_i32CodeCounter};
  }
  void SetUp() override { p = Make(); }
  InputTerm input{&allocator};
  std::unique_ptr<CanadaProbe> p;
};

TEST_F(CanadianTermGradingTest, PartsAgainstTheInputTerm) {
  struct Case {
    Street reference;
    Street input;
    std::int32_t name, type, directional, agreeing;
  };
  const Case cases[] = {
      // No type and no directional in the input: the type is missing; it
      // counts only as a word of its own inside the input's text.
      {{"MAIN", "ST", "", "MAIN ST"}, {"MAIN", "", "", "MAIN ST"}, 13, 8, 0, 0},
      {{"MAIN", "ST", "", "MAIN ST"}, {"MAIN", "", "", "12 MAIN ST APT 4"}, 13, 8, 0, 1},
      // A leading compass word of the input agrees with the directional,
      // without counting.
      {{"MAIN", "", "N", "MAIN N"}, {"NORTH MAIN", "", "", "NORTH MAIN"}, 7, 0, 13, 0},
      {{"MAIN", "", "N", "MAIN N"}, {"MAIN", "", "", "MAIN"}, 13, 0, 8, 0},
      {{"MAIN", "", "N", "MAIN N"}, {"SOUTH MAIN", "", "", "SOUTH MAIN"}, 7, 0, 8, 0},
      // Written forms of one street type and one directional agree.
      {{"MAIN", "STREET", "NORTH", "MAIN STREET NORTH"}, {"MAIN", "ST", "N", "MAIN ST N"}, 13, 13,
       13, 2},
      // The input's type inside the reference name while the reference's
      // type is not in the input: missing; the name equal to the input's
      // type agrees.
      {{"RUE DU PARC", "AVE", "", "RUE DU PARC AVE"}, {"PARC", "RUE", "", "RUE PARC"}, 7, 8, 13, 1},
      {{"RUE", "AVE", "", "RUE AVE"}, {"PARC", "RUE", "", "RUE PARC"}, 13, 8, 13, 1},
  };
  for (const Case& c : cases) {
    const Grades g = Graded(c.reference, c.input);
    const std::string what = std::string(c.reference.full) + " / " + c.input.full;
    EXPECT_EQ(g.name, c.name) << what;
    EXPECT_EQ(g.type, c.type) << what;
    EXPECT_EQ(g.directional, c.directional) << what;
    EXPECT_EQ(g.agreeing, c.agreeing) << what;
  }
}

TEST_F(CanadianTermGradingTest, UnlinkedTermOnlyLosesItsTypeGrade) {
  SearchTerm term(&allocator, Country::kCAN, kTermStreet, 0);
  Fill(term, {"MAIN", "ST", "N", "MAIN ST N"});
  term.m_i32CodeValue = 13;
  term.m_i32NameQuality = 7;
  term.m_i32CodeCounter = 2;
  p->GradeSearchTermParts(term);
  EXPECT_EQ(term.m_i32CodeValue, 0);
  EXPECT_EQ(term.m_i32NameQuality, 7);
  EXPECT_EQ(term.m_i32CodeCounter, 2);
}

TEST_F(CanadianTermGradingTest, StreetPartMakesTheMatchPerfect) {
  struct Case {
    const char* part;
    bool perfect;
  };
  for (const Case& c : {Case{"S1101", true}, Case{"S1201A", true}, Case{"S1301", false},
                        Case{"S1100", false}, Case{"S11", false}, Case{"", false}}) {
    p->m_matchState.Reset();
    ElementMatch& m = p->m_matchState.m_rows[0].m_aMatches[kTermStreet];
    m.m_i32Score = 700000;
    m.m_i32Kind = 4;
    m.m_i32Quality = 7;
    SearchTerm term(&allocator, Country::kCAN, kTermStreet, 0);
    term.m_i32CodeValue = 8;
    term.m_i32CodeCounter = 1;
    p->CheckStreetPart(term, Text(c.part));
    EXPECT_EQ(m.m_i32Score, c.perfect ? 1000000 : 700000) << c.part;
    EXPECT_EQ(m.m_i32Kind, c.perfect ? 6 : 4) << c.part;
    EXPECT_EQ(m.m_i32Quality, c.perfect ? 13 : 7) << c.part;
    EXPECT_EQ(term.m_i32CodeValue, c.perfect ? 13 : 8) << c.part;
    EXPECT_EQ(term.m_i32CodeCounter, c.perfect ? 2 : 1) << c.part;
  }
}

// Word 49 + d of the header's 153 type masks: 49 is the fifth building
// mask, 54 the first sub-building mask.
TEST_F(CanadianTermGradingTest, BuildingClassFromTheHeaderMasks) {
  Testing::ReferenceDataWriter w;
  w.settings.buildingTypeMasks[4] = 0x400;          // word 49
  w.settings.buildingTypeMasks[6] = 0x40;           // word 51
  w.settings.subBuildingTypeMasks[0] = 0x80000400;  // word 54
  UseDatabase(w, "CAN5BI.MD");
  struct Case {
    const char* part;
    bool a, b;
  };
  for (const Case& c : {Case{"B1A", true, false}, Case{"B10", true, false},
                        Case{"B12", false, true}, Case{"B15", true, false},
                        Case{"B11", false, true}, Case{"B1", false, false}}) {
    parseCandidates.Clear();
    const std::unique_ptr<CanadaProbe> q = Make();
    q->ClassifyBuildingPart(Text(c.part));
    EXPECT_EQ(q->m_currentAttributes.m_bBuildingTypeA != 0, c.a) << c.part;
    EXPECT_EQ(q->m_currentAttributes.m_bBuildingTypeB != 0, c.b) << c.part;
  }
  // A flag once set stays.
  parseCandidates.Clear();
  const std::unique_ptr<CanadaProbe> q = Make();
  q->ClassifyBuildingPart(Text("B10"));
  q->ClassifyBuildingPart(Text("B12"));
  EXPECT_NE(q->m_currentAttributes.m_bBuildingTypeA, 0);
  EXPECT_NE(q->m_currentAttributes.m_bBuildingTypeB, 0);
}

TEST_F(CanadianTermGradingTest, NoHeaderNoBuildingClass) {
  p->ClassifyBuildingPart(Text("B10"));
  EXPECT_EQ(p->m_currentAttributes.m_bBuildingTypeA, 0);
  EXPECT_EQ(p->m_currentAttributes.m_bBuildingTypeB, 0);
}

// The interpretation of a street-level record hands each street and
// building word's code to the Canadian part hooks once its match is
// filled.
class CanadianRecordPartTest : public CanadianProcessorFixture {
 protected:
  // Interprets the one word `word` coded `code` with `p`.
  bool Interpret(CanadaProbe& p, const char* word, const char* code) {
    StringList words(&allocator), codes(&allocator);
    words.Split(Text(word), Text("|"));
    codes.Split(Text(code), Text("|"));
    return p.InterpretReferenceRecord(words, codes, 7);
  }
  // An input street of candidate 0, prepared as its search term would be.
  void AddStreet(CanadaProbe& p, const char* word) {
    SearchTerm scratch(&allocator, Country::kCAN, kTermStreet, 0);
    p.PrepareSearchTermWords(scratch, Text(word));
    InputTerm& in = p.m_inputTermRows[kTermStreet].AppendNew();
    in.m_usEntryText.AssignOrClear(scratch.m_usEntryText);
    in.m_usWorkingText.AssignOrClear(scratch.m_usWorkingText);
    in.m_usNormalizedText.AssignOrClear(scratch.m_usNormalizedText);
    in.m_usCleanText.AssignOrClear(scratch.m_usCleanText);
    in.m_i64Level = 1;
    SetBit(in.m_bsCandidates, 0);
  }
};

TEST_F(CanadianRecordPartTest, StreetWordWithAPerfectPartMakesItsMatchPerfect) {
  struct Case {
    const char* code;
    bool perfect;
  };
  // The input writes KINGS where the record has KING: a close match that
  // only the part (fifth character "1", third not "3") makes perfect.
  for (const Case& c : {Case{"S1011", true}, Case{"S1211", true}, Case{"S101", false},
                        Case{"S1311", false}, Case{"S1010", false}}) {
    parseCandidates.Clear();
    const std::unique_ptr<CanadaProbe> p = Make();
    AddStreet(*p, "__KINGS_W_ST");
    ASSERT_TRUE(Interpret(*p, "__KING_W_ST", c.code)) << c.code;
    const ElementMatch& m = p->m_matchState.m_rows[0].m_aMatches[kTermStreet];
    EXPECT_EQ(m.m_i32Score == 1000000, c.perfect) << c.code << " " << m.m_i32Score;
    EXPECT_EQ(m.m_i32Kind == 6 && m.m_i32Quality == 13, c.perfect) << c.code;
  }
}

TEST_F(CanadianRecordPartTest, BuildingWordTakesTheClassOfItsPart) {
  Testing::ReferenceDataWriter w;
  w.settings.buildingTypeMasks[4] = 0x400;  // word 49: class A
  w.settings.buildingTypeMasks[6] = 0x40;   // word 51: class B
  UseDatabase(w, "CAN5BI.MD");
  struct Case {
    const char* code;
    bool a, b;
  };
  for (const Case& c : {Case{"B10", true, false}, Case{"B12", false, true}}) {
    parseCandidates.Clear();
    const std::unique_ptr<CanadaProbe> p = Make();
    Interpret(*p, "TOUR SCOTIA", c.code);
    EXPECT_EQ(p->m_currentAttributes.m_bBuildingTypeA != 0, c.a) << c.code;
    EXPECT_EQ(p->m_currentAttributes.m_bBuildingTypeB != 0, c.b) << c.code;
  }
}

TEST_F(CanadianTermGradingTest, PostalCodeEqualToTheSecondCode) {
  InputTerm postal(&allocator);
  NormalizedText(postal) = Text("K1A0B1");
  std::int32_t score = 0;
  EXPECT_FALSE(p->MatchPostalCodeTerm(postal, score, Text("K1A0B2")));
  EXPECT_FALSE(p->MatchPostalCodeTerm(postal, score, Text("")));
  EXPECT_EQ(score, 0);
  EXPECT_TRUE(p->MatchPostalCodeTerm(postal, score, Text("K1A0B1")));
  EXPECT_EQ(score, 1000000);
  EXPECT_EQ(Narrow(p->m_usReferencePostalCode), "K1A0B1");
}

}  // namespace
}  // namespace QV::ProcessorTesting
