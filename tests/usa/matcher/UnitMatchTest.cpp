// The unit list of a street-record name against the input's units, and the
// unit-number match with its normalised forms.

#include <gtest/gtest.h>

#include <string>

#include "usa/CassProcessor.h"
#include "usa/matcher/UsReferenceFixture.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {
namespace {

namespace R = UsTableRoles;

std::string S(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

class UnitMatchTest : public Testing::UsReferenceFixture {
 protected:
  void Lists(std::initializer_list<const char*> texts) {
    for (const char* t : texts) w.AddText(R::kUnitListTexts, t);
    Open(w);
  }
  CassCandidate& NewCandidate() {
    EXPECT_TRUE(matcher->AddCandidate());
    return matcher->LastCandidate();
  }
  void Unit(int k, const char* designator, const char* number) {
    ByteString* d[] = {&p->Parsed.UnitType1, &p->Parsed.UnitType2, &p->Parsed.UnitType3};
    ByteString* n[] = {&p->Parsed.UnitNumber1, &p->Parsed.UnitNumber2, &p->Parsed.UnitNumber3};
    ByteString* ds[] = {&p->Standard.UnitType1, &p->Standard.UnitType2, &p->Standard.UnitType3};
    ByteString* ns[] = {&p->Standard.UnitNumber1, &p->Standard.UnitNumber2,
                        &p->Standard.UnitNumber3};
    d[k - 1]->AssignCString(designator);
    ds[k - 1]->AssignCString(designator);
    n[k - 1]->AssignCString(number);
    ns[k - 1]->AssignCString(number);
  }

  Testing::UsReferenceWriter w;
};

TEST_F(UnitMatchTest, UnitLists) {
  Lists({"|%", "|+", "APT|1+20", "STE|100"});
  struct Case {
    std::uint32_t id;
    const char *d1, *n1, *d2;
    bool noUnit;
    std::int32_t unitCode, designatorCode;
    std::uint32_t points;
    std::uint8_t matched;
    const char *designator, *number;
  } cases[] = {
      {1, "", "", "", false, 9, 2, 2, 0, "", ""},             // "%": no number needed
      {2, "", "", "", true, 9, 2, 2, 0, "", ""},              // "+": no unit needed
      {3, "APT", "5", "", false, 0, 0, 0, 1, "APT", "5"},     // in the range: the input's number
      {3, "#", "5", "", false, 0, 0, 0, 1, "APT", "5"},       // "#" takes any designator
      {3, "#", "5", "STE", false, 0, 4, 1, 0, "APT", "5"},    // unless a second one names another
      {9, "APT", "5", "", false, 10, 4, 0, 0, "", ""},        // no such list
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.id) + " " + k.d1 + " " + k.d2);
    Unit(1, k.d1, k.n1);
    Unit(2, k.d2, "");
    CassCandidate& c = NewCandidate();
    EXPECT_EQ(matcher->CheckCandidateUnitList(*p, c, k.id), k.noUnit);
    EXPECT_EQ(c.RankLevel, k.unitCode);
    EXPECT_EQ(c.RankClass, k.designatorCode);
    EXPECT_EQ(c.StreetPoints, k.points);
    EXPECT_EQ(c.RecordFlags[0], k.matched);
    EXPECT_EQ(S(c.UnitDesignator1.Get()), k.designator);
    EXPECT_EQ(S(c.UnitNumber1.Get()), k.number);
  }
}

TEST_F(UnitMatchTest, OfficeWithoutNumber) {
  Lists({"STE|100"});
  Unit(1, "OFC", "");
  CassCandidate& c = NewCandidate();
  EXPECT_FALSE(matcher->CheckCandidateUnitList(*p, c, 1));
  EXPECT_EQ(c.RankLevel, 9);
  EXPECT_EQ(S(c.UnitDesignator1.Get()), "STE");
  EXPECT_EQ(S(c.UnitNumber1.Get()), "");
  EXPECT_EQ(c.MatchFlags[37], 1);
  EXPECT_EQ(p->ElementStatus.GetDigit1(14), 2);
  EXPECT_EQ(p->ElementStatus.GetDigit2(14), 1);
}

TEST_F(UnitMatchTest, UnitNumberForms) {
  Lists({});
  struct Case {
    const char *d1, *n1, *d2, *n2, *n3;
    const char* pn;
    std::uint32_t kind;
    const char* range;
    std::uint32_t code;
    std::int32_t slot;
    const char* rangeAfter;
  } cases[] = {
      {"APT", "", "", "", "", "", 0, "+", 0, 3, "+"},        // any number, a designator
      {"APT", "5", "", "", "", "", 0, "005", 0, 3, "005"},  // leading zeros put in front
      {"#", "12", "#", "A", "", "", 0, "12A", 5, 3, "12A"},  // a number and a letter unit
      {"APT", "12-3", "", "", "", "", 0, "3", 4, 3, "3"},    // the part after the dash
      {"APT", "7", "APT", "8", "9", "", 0, "9", 0, 2, "9"},  // the third unit
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.n1) + " " + k.range);
    Unit(1, k.d1, k.n1);
    Unit(2, k.d2, k.n2);
    Unit(3, "", k.n3);
    CassCandidate& c = NewCandidate();
    c.UnitDesignator1.SetCString("APT");
    c.PrimaryNumber.SetCString(k.pn);
    c.MatchKind = k.kind;
    ByteString range(&working, k.range);
    std::int32_t slot = -7;
    EXPECT_EQ(matcher->MatchUnitNumber(*p, c, range, &slot), k.code);
    EXPECT_EQ(slot, k.slot);
    EXPECT_EQ(S(range), k.rangeAfter);
  }
  // The third unit matched: units 2 and 3 changed places.
  EXPECT_EQ(S(p->Parsed.UnitNumber2), "9");
  EXPECT_EQ(S(p->Parsed.UnitNumber3), "8");
}

TEST_F(UnitMatchTest, PrimaryNumberLetterMovesIntoTheUnit) {
  Lists({});
  Unit(1, "", "");
  Unit(2, "", "");
  CassCandidate& c = NewCandidate();
  c.PrimaryNumber.SetCString("123B");
  c.MatchKind = 2;
  ByteString range(&working, "A+D");
  std::int32_t slot = -7;
  EXPECT_EQ(matcher->MatchUnitNumber(*p, c, range, &slot), 6u);
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(S(c.PrimaryNumber.Get()), "123");
  EXPECT_EQ(S(c.UnitNumber1.Get()), "B");
  EXPECT_EQ(c.MatchKind, 13u);
}

TEST_F(UnitMatchTest, InputUnitDiscardedOrShifted) {
  Lists({});
  // A record without the created mark: match kinds 6 and 9 drop unit 1.
  for (std::uint32_t kind : {6u, 2u}) {
    Unit(1, "APT", "5");
    CassCandidate& c = NewCandidate();
    c.Parts.Marks[3] = 0;
    c.MatchKind = kind;
    EXPECT_TRUE(matcher->ApplyInputUnit(*p, c));
    EXPECT_EQ(S(p->Parsed.UnitNumber1), kind == 6 ? "" : "5");
  }
  // "#" with a hyphenated primary number and no "#" written in the input.
  Unit(1, "#", "3");
  CassCandidate& c = NewCandidate();
  c.PrimaryNumber.SetCString("12-3");
  matcher->ApplyInputUnit(*p, c);
  EXPECT_EQ(S(p->Parsed.UnitNumber1), "");
  EXPECT_EQ(S(p->Standard.UnitType1), "");
  // The letter of the primary number written again as the unit.
  struct Case {
    const char* number;
    const char *n1, *n2;  // after
  } cases[] = {{"3A", "3", "B"}, {"A", "B", ""}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.number);
    Unit(1, "APT", k.number);
    Unit(2, "STE", "B");
    p->RunFlags[52] = 1;
    CassCandidate& s = NewCandidate();
    s.RecordType.SetCString("S");
    s.PrimaryNumber.SetCString("12A");
    matcher->ApplyInputUnit(*p, s);
    EXPECT_EQ(S(p->Parsed.UnitNumber1), k.n1);
    EXPECT_EQ(S(p->Parsed.UnitNumber2), k.n2);
    EXPECT_EQ(p->RunFlags[52], 0);
  }
}

TEST_F(UnitMatchTest, UnitNumbersWrittenByMatchCode) {
  Lists({});
  // Code 4: a number written with a leading zero is kept as read.
  Unit(1, "APT", "05");
  p->Standard.UnitNumber1.AssignCString("5");
  Unit(2, "APT", "7");
  p->Standard.UnitNumber2.AssignCString("7B");
  CassCandidate& c = NewCandidate();
  c.UnitDesignator1.SetCString("APT");
  c.RankLevel = 4;
  c.DesignatorSlot = 3;
  EXPECT_FALSE(matcher->ApplyInputUnit(*p, c));
  EXPECT_EQ(S(c.UnitNumber1.Get()), "05");
  EXPECT_EQ(S(c.UnitNumber2.Get()), "7B");
  // Code 1: the input A12 against a listed 12A of the same length.
  Unit(1, "APT", "A12");
  Unit(2, "", "");
  CassCandidate& d = NewCandidate();
  d.UnitDesignator1.SetCString("APT");
  d.UnitNumber1.SetCString("12A");
  d.RankLevel = 1;
  d.DesignatorSlot = 3;
  matcher->ApplyInputUnit(*p, d);
  EXPECT_EQ(S(d.UnitNumber1.Get()), "12A");
}

}  // namespace
}  // namespace QV
