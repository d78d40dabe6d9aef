// The evaluation of reference street records against the parsed input
// street: the exact and variant rules, containment, the unit-folding retry
// and the part-by-part agreement rules.

#include <gtest/gtest.h>

#include <string>

#include "usa/CassProcessor.h"
#include "usa/matcher/UsReferenceFixture.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {
namespace {

using Testing::UsReferenceWriter;

std::string S(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

struct Street {
  const char *pre, *name, *suffix, *post;
};

struct CassUnitText {
  ByteString* text;
  const char* value;
};

class EvaluationTest : public Testing::UsReferenceFixture {
 protected:

  // Writes the record texts (ids 1, 2, ...) and opens them.
  void Records(std::initializer_list<const char*> texts) {
    for (const char* t : texts) w.AddText(UsTableRoles::kStreetTexts, t);
    Open(w);
  }
  static void Fill(UsAddressParts& parts, const Street& s) {
    parts.PreDirectional.SetCString(s.pre);
    parts.StreetName.SetCString(s.name);
    parts.StreetSuffix.SetCString(s.suffix);
    parts.PostDirectional.SetCString(s.post);
    parts.JoinStreet();
  }
  // Both parses alike.
  void Input(const Street& s) {
    Fill(p->Parsed.Parts, s);
    Fill(p->Standard.Parts, s);
  }
  bool Evaluate(std::uint32_t id) {
    out = std::make_unique<UsAddressParts>(&working);
    status = 0;
    return matcher->EvaluateReferenceRecord(*p, id, &status, out.get(), 0);
  }
  std::uint32_t Score() const { return static_cast<std::uint32_t>(out->Codes[0]); }

  UsReferenceWriter w;
  std::unique_ptr<UsAddressParts> out;
  std::int32_t status = 0;
};

TEST_F(EvaluationTest, ExactAndVariantRules) {
  Records({"|MAIN|ST|", "|MAIN|ST|!EXTRA TEXT", "MAIN", "|100 OAKS|DR|", "|ONEIL|ST|",
           "N|RIDGE|RD|", "|MOUNTAIN VIEW|RD|"});
  struct Case {
    std::uint32_t id;
    Street input;
    const char* houseNumber;
    bool accepted;
    std::int32_t status;
    std::uint32_t score;
    std::uint8_t variantFlag;
  } cases[] = {
      {1, {"", "MAIN", "ST", ""}, "", true, 1, 10000, 0},
      {2, {"", "MAIN", "ST", ""}, "", true, 1, 10000, 0},   // "!" and after dropped
      {3, {"", "MAIN", "", ""}, "", true, 1, 10000, 0},      // no "|": the name alone
      {1, {"", "MAIN", "ST.", ""}, "", true, 1, 9950, 1},   // periods removed
      {4, {"", "OAKS", "DR", ""}, "100", true, 1, 10000, 0}, // the number in the name
      {5, {"", "O NEIL", "ST", ""}, "", true, 1, 9950, 0},   // an initial glued on
      {6, {"", "NORTHRIDGE", "RD", ""}, "", true, 1, 9950, 1},
      {7, {"", "MOUNT VIEW", "RD", ""}, "", true, 1, 9950, 1},
  };
  for (const Case& c : cases) {
    Input(c.input);
    p->Parsed.PrimaryNumber.AssignCString(c.houseNumber);
    p->Standard.PrimaryNumber.AssignCString(c.houseNumber);
    EXPECT_EQ(Evaluate(c.id), c.accepted) << c.id << " " << c.input.name;
    EXPECT_EQ(status, c.status) << c.id << " " << c.input.name;
    EXPECT_EQ(Score(), c.score) << c.id << " " << c.input.name;
    EXPECT_EQ(out->Marks[6], c.variantFlag) << c.id << " " << c.input.name;
  }
  EXPECT_EQ(S(out->StreetName.Get()), "MOUNTAIN VIEW");
  EXPECT_EQ(S(out->StreetSuffix.Get()), "RD");
  // Rule 4 moved the house number into the street: both numbers cleared.
  Input({"", "OAKS", "DR", ""});
  p->Parsed.PrimaryNumber.AssignCString("100");
  p->Standard.PrimaryNumber.AssignCString("100");
  ASSERT_TRUE(Evaluate(4));
  EXPECT_EQ(p->Parsed.PrimaryNumber.GetLength(), 0u);
  EXPECT_EQ(p->Standard.PrimaryNumber.GetLength(), 0u);
}

TEST_F(EvaluationTest, VariantsWithTheStandardSpellingOfTheName) {
  // With the alternate name to be standardised, A's name in its standard
  // spelling stands between the directionals, and takes B's suffix.
  Records({"NORTH|COUNTY ROAD 5||", "|COUNTY ROAD 5|RD|"});
  struct Case {
    std::uint32_t id;
    Street a, b;
  } cases[] = {
      {1, {"N", "C R 5", "", ""}, {"N", "C R 5", "", ""}},
      {2, {"", "C R 5", "", ""}, {"", "C R 5", "RD", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Fill(p->Parsed.Parts, c.a);
    Fill(p->Standard.Parts, c.b);
    p->RunFlags[40] = 1;
    ASSERT_TRUE(Evaluate(c.id));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Score(), 9950u);
    EXPECT_EQ(out->Marks[6], 1);
    p->RunFlags[40] = 0;
    Fill(p->Parsed.Parts, c.a);
    Fill(p->Standard.Parts, c.b);
    Evaluate(c.id);
    EXPECT_NE(Score(), 9950u);
  }
}

TEST_F(EvaluationTest, NameReadAsTheSuffixInItsStandardSpelling) {
  // A's name "C R" is the record's suffix COUNTY ROAD in its standard
  // spelling, and B's pre-directional begins the record's name.
  Records({"|NORTH PARK|COUNTY ROAD|"});
  Fill(p->Parsed.Parts, {"", "C R", "", ""});
  Fill(p->Standard.Parts, {"N", "", "", ""});
  p->RunFlags[40] = 1;
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 17);
  EXPECT_EQ(Score(), 8900u);
}

TEST_F(EvaluationTest, BoxAndGeneralDeliveryRecordsAcceptAtOnce) {
  Records({"|PO BOX||", "|GENERAL DELIVERY||"});
  Input({"", "SOMETHING ELSE", "", ""});
  EXPECT_FALSE(Evaluate(1));
  EXPECT_FALSE(Evaluate(2));
  p->RunFlags[kRunHasGeneralDelivery] = 1;
  ASSERT_TRUE(Evaluate(2));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Score(), 10000u);
  // With a box or general-delivery input, a name-only record of either kind
  // is accepted; another name only when the input names it.
  EXPECT_TRUE(Evaluate(1));
  p->RunFlags[kRunHasGeneralDelivery] = 0;
  p->RunFlags[kRunHasPoBox] = 1;
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(Score(), 10000u);
}

TEST_F(EvaluationTest, ContainedRecordStreet) {
  Records({"|MAIN|ST|"});
  // One word more, not letters: the unit number.
  Input({"", "MAIN", "ST", ""});
  p->Parsed.Parts.WholeStreet.SetCString("MAIN ST 4B");
  p->Standard.Parts.WholeStreet.SetCString("MAIN ST 4B");
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(Score(), 9900u);
  EXPECT_EQ(S(p->Parsed.UnitNumber1), "4B");
  EXPECT_EQ(S(p->Standard.UnitNumber1), "4B");
  EXPECT_EQ(p->RunFlags[59], 1);
  EXPECT_EQ(status, 0);  // containment leaves the status as it was
}

TEST_F(EvaluationTest, SurplusAfterTheRecordStreet) {
  Records({"|MAIN|ST|"});
  struct Case {
    const char* what;
    const char* post;      // A's and B's post-directional
    const char* surplus;   // the input's words after MAIN ST
    const char* unitType;  // the input's unit before
    const char* unit;
    bool shortUnit;        // run flag 61
    std::uint32_t score;
    const char* unitAfter;
    const char* extra;     // the extra-word text
    const char* postAfter;
  } cases[] = {
      {"a letter before the unit number", "", "B", "", "12", false, 9900, "B12", "", ""},
      {"a digit is no such letter", "", "5", "", "12", false, 8900, "12", "5", ""},
      {"the short unit's directional", "N", "N", "APT", "3", true, 10000, "3N", "", ""},
      {"else an extra word", "N", "N", "APT", "3", false, 8900, "3", "N", "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input({"", "MAIN", "ST", c.post});
    const std::string whole = std::string("MAIN ST ") + c.surplus;
    p->Parsed.Parts.WholeStreet.SetCString(whole.c_str());
    p->Standard.Parts.WholeStreet.SetCString(whole.c_str());
    p->Parsed.UnitType1.AssignCString(c.unitType);
    p->Standard.UnitType1.AssignCString(c.unitType);
    p->Parsed.UnitNumber1.AssignCString(c.unit);
    p->Standard.UnitNumber1.AssignCString(c.unit);
    p->RunFlags[61] = c.shortUnit ? 1 : 0;
    ASSERT_TRUE(Evaluate(1));
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(S(p->Parsed.UnitNumber1), c.unitAfter);
    EXPECT_EQ(S(p->Standard.UnitNumber1), c.unitAfter);
    EXPECT_EQ(S(out->ExtraTexts[13].Get()), c.extra);
    EXPECT_EQ(out->Marks[2], c.extra[0] != 0 ? 1 : 0);
    EXPECT_EQ(out->Marks[4], 0);  // one extra word is no review
    EXPECT_EQ(S(p->Parsed.Parts.PostDirectional.Get()), c.postAfter);
  }
}

TEST_F(EvaluationTest, UnitTextInsideTheRecordStreet) {
  Records({"|PARK 4||"});
  Input({"", "PARK", "", ""});
  p->Parsed.UnitNumber1.AssignCString("4");
  p->Standard.UnitType1.AssignCString("#");
  p->Standard.UnitNumber1.AssignCString("4");
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Score(), 10000u);
  EXPECT_EQ(S(p->Parsed.Parts.WholeStreet.Get()), "PARK 4");
  EXPECT_EQ(p->Parsed.UnitNumber1.GetLength(), 0u);
  EXPECT_EQ(p->Standard.UnitType1.GetLength(), 0u);
  EXPECT_EQ(p->RunFlags[57], 1);
}

TEST_F(EvaluationTest, UnitFoldingRetry) {
  Records({"|VILLA GRANDE||", "|ELM||"});
  auto input = [this] {
    Input({"", "VILLA", "", ""});
    p->Parsed.UnitType1.AssignCString("GRANDE");
    p->Standard.UnitType1.AssignCString("GRANDE");
  };
  input();
  ASSERT_TRUE(Evaluate(1));  // "VILLA GRANDE" once the designator is folded in: kept
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Score(), 10000u);
  EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), "VILLA GRANDE");
  EXPECT_EQ(S(p->Standard.Parts.StreetName.Get()), "VILLA GRANDE");
  EXPECT_EQ(p->Parsed.UnitType1.GetLength(), 0u);
  input();
  EXPECT_FALSE(Evaluate(2));  // the retry fails: the input is restored
  EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), "VILLA");
  EXPECT_EQ(S(p->Parsed.Parts.WholeStreet.Get()), "VILLA");
  EXPECT_EQ(S(p->Standard.Parts.StreetName.Get()), "VILLA");
  EXPECT_EQ(S(p->Parsed.UnitType1), "GRANDE");
  EXPECT_EQ(S(p->Standard.UnitType1), "GRANDE");
  EXPECT_EQ(out->Marks[4], 0);
}

TEST_F(EvaluationTest, AgreementRules) {
  Records({"|MAIN|ST|E", "NE|MAIN|ST|", "|MAIN|ST|", "N|MAIN|ST|", "|OAK||", "|CALLE 1||"});
  struct Case {
    std::uint32_t id;
    Street input;
    bool accepted;
    std::int32_t status;
    std::uint32_t score;
  } cases[] = {
      {1, {"E", "MAIN", "ST", ""}, true, 8, 9100},    // swapped directionals
      {2, {"N", "MAIN", "ST", ""}, true, 8, 9000},    // "NE" holds "N"
      {2, {"N", "MAIN", "AVE", ""}, true, 8, 7500},   // adjacent, no suffix agreeing
      {2, {"S", "MAIN", "ST", ""}, false, 0, 0},      // opposite directions
      {4, {"", "MAIN", "ST", ""}, true, 17, 9000},    // a directional on one side only
      {4, {"S", "ELM", "ST", ""}, false, 0, 0},
      {3, {"", "MAPLE", "ST", ""}, false, 0, 0},
      // A name above 80 % similar with every directional agreeing is taken
      // at 1000 less, before any rule compares the digits of the names.
      {6, {"", "CALLE 12", "", ""}, true, 17, 8333},
  };
  for (const Case& c : cases) {
    Input(c.input);
    EXPECT_EQ(Evaluate(c.id), c.accepted) << c.id << " " << c.input.pre << " " << c.input.suffix;
    EXPECT_EQ(status, c.status) << c.id << " " << c.input.pre << " " << c.input.suffix;
    EXPECT_EQ(Score(), c.score) << c.id << " " << c.input.pre << " " << c.input.suffix;
  }
  // Rule 8 marks the swapped directionals in the status digits.
  Input({"E", "MAIN", "ST", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(p->ElementStatus.GetDigit2(6), 4);
}

TEST_F(EvaluationTest, NameOnlyDecision) {
  Records({"|OAK|AVE|"});
  p->RunFlags[2] = 1;
  Input({"", "OAK", "ST", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Score(), 10000u);
  Fill(p->Parsed.Parts, {"", "OKE", "ST", ""});
  ASSERT_TRUE(Evaluate(1));  // through B's name
  EXPECT_EQ(Score(), 9900u);
  Fill(p->Standard.Parts, {"", "OKE", "ST", ""});
  EXPECT_FALSE(Evaluate(1));
}

TEST_F(EvaluationTest, MisplacedParts) {
  Records({"N|RIDGE|RD|", "N|OAKDL||", "N|OAKDL|RD|"});
  struct Case {
    std::uint32_t id;
    Street a, b;
    std::int32_t status;
    std::uint32_t score;
  } cases[] = {
      // A direction word at the start of B's name: the variant with two
      // blanks does not match, the direction-word rule does.
      {1, {"", "NORTH RIDGE", "RD", ""}, {"", "NORTH RIDGE", "RD", ""}, 17, 8900},
      // The suffix glued to the name, the record without suffix.
      {2, {"N", "OAK", "DL", ""}, {"N", "OAK", "DL", ""}, 17, 9000},
      // The same with a record suffix: a run-together name.
      {3, {"N", "OAK", "DL", ""}, {"N", "OAK", "DL", ""}, 17, 8900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Fill(p->Parsed.Parts, c.a);
    Fill(p->Standard.Parts, c.b);
    EXPECT_TRUE(Evaluate(c.id));
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Score(), c.score);
  }
}

TEST_F(EvaluationTest, GeneralSimilarity) {
  // MARYLAND against MXRYLEND is 75.00 % similar: 500 less, a review.
  // (Names that share their first two letters, as MARYLEAF, are scored
  // before; see SimilarNameCasesTest.)
  Records({"|MARYLAND||"});
  Input({"", "MXRYLEND", "", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 18);
  EXPECT_EQ(Score(), 7000u);
  EXPECT_EQ(out->Marks[4], 1);
  // As similar, but other first and second letters.
  Input({"", "AMRYLANX", "", ""});
  EXPECT_FALSE(Evaluate(1));
  EXPECT_EQ(status, 0);
}

TEST_F(EvaluationTest, WholeStreetSimilarity) {
  Records({"|CARRETERA 12||", "|21ST|AVE|", "|K2||"});
  // Puerto Rico: the names are scored before the whole streets: the digits
  // agree (100) and after the street type CARR the rest is the same.
  p->RunFlags[11] = 1;
  Input({"", "CARR 12", "", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 18);
  EXPECT_EQ(Score(), 10100u);
  EXPECT_EQ(out->Marks[4], 0);
  // A record name of one short word is no prefix of its own: "K2" does
  // not stand for "J2" by their common tail.
  p->RunFlags[7] = 1;
  Input({"", "J2", "", ""});
  EXPECT_FALSE(Evaluate(3));
  EXPECT_EQ(status, 0);
  p->RunFlags[7] = 0;
  p->RunFlags[11] = 0;
  // For a ZIP record of kind 3: numbered streets that end alike
  // (25.00 % + 100).
  p->RunFlags[66] = 1;
  Input({"", "KM 12", "", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 17);
  EXPECT_EQ(Score(), 2600u);
  EXPECT_EQ(out->Marks[4], 1);
  // Not once the alias types of the alias table changed the input street.
  p->RunFlags[68] = 1;
  EXPECT_FALSE(Evaluate(1));
  EXPECT_EQ(status, 0);
  p->RunFlags[68] = 0;
  p->RunFlags[66] = 0;
  // Both with a suffix: an ordinal ending of the input's number (A's name
  // is no plain number, so the ordinal is not simply attached to it; A's
  // pre-directional keeps the first-letter similarity out).
  Fill(p->Parsed.Parts, {"N", "21A", "AVE", ""});
  Fill(p->Standard.Parts, {"", "21", "AVE", ""});
  ASSERT_TRUE(Evaluate(2));
  EXPECT_EQ(status, 17);
  EXPECT_EQ(Score(), 8500u);  // 75.00 % + 1000
  // With every part agreeing, the first-letter similarity takes it: the
  // digits agree (5000 + 100) and 21 begins 21ST.
  Fill(p->Parsed.Parts, {"", "21A", "AVE", ""});
  ASSERT_TRUE(Evaluate(2));
  EXPECT_EQ(status, 18);
  EXPECT_EQ(Score(), 7100u);
  Input({"", "22", "AVE", ""});
  EXPECT_FALSE(Evaluate(2));
  EXPECT_EQ(p->ElementStatus.GetDigit1(6), 0);
  // In certified mode a mixed input name that fails is marked.
  p->CertifiedMode = 1;
  Fill(p->Parsed.Parts, {"N", "21RD", "AVE", ""});
  Fill(p->Standard.Parts, {"", "21RD", "AVE", ""});
  EXPECT_FALSE(Evaluate(2));
  EXPECT_EQ(p->ElementStatus.GetDigit1(6), 3);
}

TEST_F(EvaluationTest, RunTogetherTextsLeaveOutTheNumberWord) {
  // "ONE OAK DL" read without its number word runs together as OAKDL; the
  // record's pre-directional agrees with neither parse.
  Records({"S|OAKDL|RD|"});
  Input({"", "ONE OAK", "DL", ""});
  p->Parsed.PrimaryNumber.Clear();
  p->Standard.PrimaryNumber.Clear();
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 17);
  EXPECT_EQ(Score(), 8510u);
  EXPECT_EQ(out->Marks[4], 1);
}

TEST_F(EvaluationTest, RunTogetherNameWhoseDirectionalEndsTheHouseNumber) {
  // "12N OAK DL" on "N OAKDL RD": the N of the house number is the
  // record's pre-directional; without it the name is only run together.
  Records({"N|OAKDL|RD|"});
  struct Case {
    const char* number;
    std::int32_t status;
    std::uint32_t score;
    const char* numberAfter;
    const char* preAfter;
  } cases[] = {
      {"12N", 1, 10000, "12", "N"},
      {"12", 17, 8510, "12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Input({"", "OAK", "DL", ""});
    p->Parsed.PrimaryNumber.AssignCString(c.number);
    p->Standard.PrimaryNumber.AssignCString(c.number);
    ASSERT_TRUE(Evaluate(1));
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(S(p->Parsed.PrimaryNumber), c.numberAfter);
    EXPECT_EQ(S(p->Standard.PrimaryNumber), c.numberAfter);
    EXPECT_EQ(S(p->Parsed.Parts.PreDirectional.Get()), c.preAfter);
    EXPECT_EQ(S(p->Standard.Parts.PreDirectional.Get()), c.preAfter);
  }
  // Read as unit 1 as well, the directional leaves the units when they
  // are to be shifted: unit 2 moves up.
  Input({"", "OAK", "DL", ""});
  p->Parsed.PrimaryNumber.AssignCString("12N");
  p->Standard.PrimaryNumber.AssignCString("12N");
  p->RunFlags[52] = 1;
  for (CassUnitText u : {CassUnitText{&p->Parsed.UnitType1, "#"}, {&p->Parsed.UnitNumber1, "N"},
                         {&p->Parsed.UnitType2, "APT"}, {&p->Parsed.UnitNumber2, "4"},
                         {&p->Standard.UnitType1, "#"}, {&p->Standard.UnitNumber1, "N"},
                         {&p->Standard.UnitType2, "APT"}, {&p->Standard.UnitNumber2, "4"}}) {
    u.text->AssignCString(u.value);
  }
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(S(p->Parsed.UnitType1), "APT");
  EXPECT_EQ(S(p->Parsed.UnitNumber1), "4");
  EXPECT_EQ(S(p->Parsed.UnitNumber2), "");
  EXPECT_EQ(S(p->Standard.UnitType1), "APT");
  EXPECT_EQ(S(p->Standard.UnitNumber1), "4");
  EXPECT_EQ(S(p->Standard.UnitNumber2), "");
}

TEST_F(EvaluationTest, RunTogetherSuffixAndSuffixWritten) {
  Records({"N|STAPT||", "|OAK MEADOWS||", "N|STREETS||"});
  struct Case {
    const char* what;
    std::uint32_t id;
    Street a, b;
    const char* unitType;  // A's unit designator
    const char* written;   // B's suffix as written
    bool alternateName;    // run flag 38
    std::int32_t status;
    std::uint32_t score;
    std::uint8_t review;
    std::uint8_t plain;    // the mark the caller set
  } cases[] = {
      {"suffix and unit designator", 1, {"N", "", "ST", ""}, {"N", "", "ST", ""}, "APT", "", false,
       17, 8800, 0, 0},
      {"name and suffix written", 2, {"", "OAK", "MDW", ""}, {"N", "OAK", "MDW", ""}, "", "MEADOW",
       true, 17, 8610, 1, 1},
      {"suffix written less an S", 3, {"N", "", "ST", ""}, {"N", "", "ST", ""}, "", "STREET", false,
       18, 9900, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(p->Parsed.Parts, c.a);
    Fill(p->Standard.Parts, c.b);
    p->Parsed.UnitType1.AssignCString(c.unitType);
    p->Parsed.UnitNumber1.AssignCString(c.unitType[0] != 0 ? "4" : "");  // no unit folding
    p->Standard.Parts.ExtraTexts[2].SetCString(c.written);
    p->RunFlags[38] = c.alternateName ? 1 : 0;
    ASSERT_TRUE(Evaluate(c.id));
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(out->Marks[4], c.review);
    EXPECT_EQ(out->Marks[3], c.plain);
  }
}

TEST_F(EvaluationTest, SwappedOrAgreeingDirectionalsWithASimilarRunTogetherName) {
  // No suffix agrees, the pre-directional agrees on A: the record's name
  // against A's and B's names run together with B's suffix as written.
  Records({"N|MAPLEWOODS||"});
  Fill(p->Parsed.Parts, {"N", "MAPLEWOOD", "SQ", ""});
  Fill(p->Standard.Parts, {"NE", "MAPLEWOOD", "SQ", ""});
  p->Standard.Parts.ExtraTexts[2].SetCString("SQR");
  // 88.23 % against MAPLEWOODSQR, whose first characters it shares: 500
  // less, a review.
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 18);
  EXPECT_EQ(Score(), 8323u);
  EXPECT_EQ(out->Marks[4], 1);
  // Without a name on B there is no such text to agree with: rejected,
  // though the general similarity would take it.
  Fill(p->Standard.Parts, {"NE", "", "SQ", ""});
  EXPECT_FALSE(Evaluate(1));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Score(), 0u);
}

TEST_F(EvaluationTest, NumberWordInFrontOfTheName) {
  Records({"|MAIN|ST|", "|SAINT JAMES|PL|"});
  struct Case {
    std::uint32_t id;
    const char* name;    // A's and B's street name
    const char* whole;   // the whole street texts, when not the parts joined
    std::uint32_t score;
    const char* number;  // both house numbers afterwards
    const char* nameAfter;
  } cases[] = {
      {1, "ONE MAIN", "", 10000, "1", "MAIN"},           // the name without the word
      {1, "ONEMAIN X", "ONEMAIN ST", 10000, "1", "MAIN X"},  // the word glued to the name
      {1, "ONE MAIN", "ONE MAIN ST REAR", 9900, "1", "MAIN"},  // and surplus text after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whole[0] != 0 ? c.whole : c.name);
    Input({"", c.name, c.id == 1 ? "ST" : "PL", ""});
    if (c.whole[0] != 0) {
      p->Parsed.Parts.WholeStreet.SetCString(c.whole);
      p->Standard.Parts.WholeStreet.SetCString(c.whole);
    }
    p->Parsed.PrimaryNumber.Clear();
    p->Standard.PrimaryNumber.Clear();
    ASSERT_TRUE(Evaluate(c.id));
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(S(p->Parsed.PrimaryNumber), c.number);
    EXPECT_EQ(S(p->Standard.PrimaryNumber), c.number);
    EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), c.nameAfter);
  }
  // With a house number of its own the word stays in the name.
  Input({"", "ONE MAIN", "ST", ""});
  p->Parsed.PrimaryNumber.AssignCString("5");
  p->Standard.PrimaryNumber.AssignCString("5");
  Evaluate(1);
  EXPECT_EQ(S(p->Parsed.PrimaryNumber), "5");
  EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), "ONE MAIN");
}

TEST_F(EvaluationTest, NumberOfTheNameSpelledOrWithItsOrdinal) {
  Records({"|FIVE POINTS|RD|", "|FIFTH|AVE|", "|5TH|AVE|"});
  struct Case {
    std::uint32_t id;
    Street input;
    std::uint32_t score;
    std::uint8_t variantFlag;
  } cases[] = {
      {1, {"", "5 POINTS", "RD", ""}, 9950, 1},  // the number in words
      {2, {"", "5TH", "AVE", ""}, 9950, 1},      // the ordinal in words
      {3, {"", "5 TH", "AVE", ""}, 10000, 0},    // a detached ordinal attached
      {3, {"", "5", "AVE", ""}, 10000, 0},       // the record's ordinal given to it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.name);
    Input(c.input);
    p->Parsed.PrimaryNumber.Clear();
    p->Standard.PrimaryNumber.Clear();
    ASSERT_TRUE(Evaluate(c.id));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(out->Marks[6], c.variantFlag);
  }
  // Another number gets no ordinal of the record's.
  Input({"", "6", "AVE", ""});
  Evaluate(3);
  EXPECT_FALSE(status == 1 && Score() == 10000u);
}

TEST_F(EvaluationTest, NumberWordOfTheNameExtendsTheHouseNumber) {
  // "123 45 MAIN ST": the 45 belongs to the house number.
  Records({"|MAIN|ST|"});
  Input({"", "45 MAIN", "ST", ""});
  p->Parsed.PrimaryNumber.AssignCString("123");
  p->Standard.PrimaryNumber.AssignCString("123");
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(S(p->Parsed.PrimaryNumber), "123-45");
  EXPECT_EQ(S(p->Standard.PrimaryNumber), "123-45");
  EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), "MAIN");
  EXPECT_EQ(S(p->Standard.Parts.StreetName.Get()), "MAIN");
}

TEST_F(EvaluationTest, OneLetterStandingForTheFirstWordOfTheRecord) {
  Records({"|EAST MAIN|ST|", "|MAIN|ST|"});
  struct Case {
    std::uint32_t id;
    const char* name;
    bool noUnitFolding;
    bool marked;
  } cases[] = {
      {1, "E MAIN", false, true},
      {1, "E MAIN", true, false},    // unit folding is off
      {1, "E ELM", false, false},    // the rest differs
      {2, "E MAIN", false, false},   // no word of the record for the letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input({"", c.name, "ST", ""});
    p->RunFlags[53] = c.noUnitFolding ? 1 : 0;
    p->RunFlags[54] = 0;
    Evaluate(c.id);
    EXPECT_EQ(p->RunFlags[54] != 0, c.marked);
  }
}

TEST_F(EvaluationTest, LateMisplacedPartRules) {
  Records({"N|CALLE LUNA||", "", "|MAIN|ST|", "|OAK HOLW||"});
  struct Case {
    const char* what;
    std::uint32_t id;
    bool puertoRico;
    const char* name;
    std::int32_t status;
    std::uint32_t score;
    std::uint8_t review;
    const char* number;  // the house number afterwards
  } cases[] = {
      {"a leading word more on the record's side", 1, true, "LUNA", 18, 9000, 1, ""},
      {"the record's name begins the input's without its number word", 3, false, "ONE MAINLY",
       9, 9100, 0, "1"},
      {"HOLLOW written short", 4, false, "OAK HOLLOW", 18, 8000, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p->RunFlags[11] = c.puertoRico ? 1 : 0;
    Input({"", c.name, c.id == 3 ? "ST" : "", ""});
    p->Parsed.PrimaryNumber.Clear();
    p->Standard.PrimaryNumber.Clear();
    ASSERT_TRUE(Evaluate(c.id));
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(out->Marks[4], c.review);
    EXPECT_EQ(S(p->Parsed.PrimaryNumber), c.number);
  }
}

TEST_F(EvaluationTest, AbbreviatedAlternateName) {
  Records({"|OAK||"});
  struct Case {
    const char* name;       // the standard parse's street name
    const char* record;     // the record's name and suffix
    const char* suffix;
    bool matches;
  } cases[] = {
      {"OAK HOLLOW", "OAK HOLW", "", true},
      {"Oak Ridge", "OAK", "RDG", true},      // upper-cased; the record joined again
      {"VILLAGE GREEN", "VLG GREEN", "", true},
      {"OAK HOLLOW", "OAK HOLLOW", "", false},
      {"OAK", "OAK", "", false},              // nothing to abbreviate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p->Standard.Parts.StreetName.SetCString(c.name);
    UsAddressParts record(&working);
    record.StreetName.SetCString(c.record);
    record.StreetSuffix.SetCString(c.suffix);
    EXPECT_EQ(matcher->MatchAbbreviatedAlternateName(*p, record), c.matches);
  }
}

TEST_F(EvaluationTest, OneLetterInFrontOfTheRecordStreetIsTheUnit) {
  Records({"|MAIN|ST|"});
  struct Case {
    const char* what;
    bool certified;
    bool streetScope;
    const char* unitAfter;
  } cases[] = {
      {"certified", true, true, "E"},
      {"no scope set", false, false, "E"},
      {"a scope outside certified mode", false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // (With most letters the initial rule moves the letter to the house
    // number first; a compass letter it leaves alone.)
    Input({"", "E MAIN", "ST", ""});
    p->CertifiedMode = c.certified ? 1 : 0;
    p->StreetLevelScope = c.streetScope ? 1 : 0;
    p->RunFlags[53] = 0;
    for (ByteString* u : {&p->Parsed.UnitType1, &p->Parsed.UnitNumber1, &p->Standard.UnitType1,
                          &p->Standard.UnitNumber1}) {
      u->Clear();
    }
    const bool accepted = Evaluate(1);
    EXPECT_EQ(S(p->Parsed.UnitNumber1), c.unitAfter);
    if (*c.unitAfter == 0) continue;
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Score(), 9900u);
    EXPECT_EQ(S(p->Standard.UnitType1), "#");
    EXPECT_EQ(S(p->Standard.UnitNumber1), "E");
    EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), "MAIN");
    EXPECT_EQ(S(p->Standard.Parts.WholeStreet.Get()), "MAIN ST");
    EXPECT_EQ(p->RunFlags[53], 1);  // no unit folding after this
  }
}

TEST_F(EvaluationTest, UnitNumberWrittenInFrontOfTheStreetGoesBackIntoIt) {
  Records({"|4 MAIN|ST|"});
  Input({"", "MAIN", "ST", ""});
  for (ByteString* u : {&p->Parsed.UnitNumber1, &p->Standard.UnitNumber1}) u->AssignCString("4");
  p->Standard.UnitType1.AssignCString("#");
  EXPECT_FALSE(Evaluate(1));
  EXPECT_EQ(Score(), 1000u);
  EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), "4 MAIN");
  EXPECT_EQ(S(p->Standard.Parts.StreetName.Get()), "4 MAIN");
  EXPECT_EQ(S(p->Parsed.Parts.WholeStreet.Get()), "4 MAIN ST");
  EXPECT_EQ(p->Parsed.UnitNumber1.GetLength(), 0u);
  EXPECT_EQ(p->Standard.UnitNumber1.GetLength(), 0u);
  EXPECT_EQ(p->Standard.UnitType1.GetLength(), 0u);
}

TEST_F(EvaluationTest, SimilarNameAfterTheNumberWord) {
  Records({"|MAPLEWOOD|AVE|N"});
  Input({"", "ONE MAPLEWOD", "AVE", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 18);
  EXPECT_EQ(Score(), 9411u);  // MAPLEWOOD and MAPLEWOD: 94.11 %
  EXPECT_EQ(S(p->Parsed.PrimaryNumber), "1");
  EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), "MAPLEWOD");
}

TEST_F(EvaluationTest, DirectionWordInsideTheNameBesideAnotherSuffix) {
  Records({"|SHORE|RD|"});
  Input({"", "SHORE NO", "AVE", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 11);
  EXPECT_EQ(Score(), 7500u);
  // Not with the caller's flag set.
  status = 0;
  EXPECT_FALSE(matcher->EvaluateReferenceRecord(*p, 1, &status, out.get(), 1));
  EXPECT_EQ(status, 0);
}

TEST_F(EvaluationTest, LetterOfTheHouseNumberReadAsTheName) {
  Records({"N|MAPLE|AVE|"});
  p->RunFlags[11] = 1;  // Puerto Rico: no containment step
  Input({"", "B MAPLE", "AVE", ""});
  p->Parsed.PrimaryNumber.AssignCString("12");
  p->Standard.PrimaryNumber.AssignCString("12");
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 18);
  EXPECT_EQ(S(p->Parsed.PrimaryNumber), "12B");
  EXPECT_EQ(S(p->Standard.PrimaryNumber), "12B");
  EXPECT_EQ(S(p->Parsed.Parts.WholeStreet.Get()), "MAPLE AVE");
  EXPECT_EQ(p->RunFlags[43], 1);
  EXPECT_EQ(Score(), 10545u);  // the whole streets' 95.45 % plus 1000
}

TEST_F(EvaluationTest, SimilarNameGroups) {
  Records({"N|MAPLEWOOD|ST|", "|MARYLAND|ST|", "|MAPLEWOOOD||"});
  // Directionals agreeing on A: 94.11 % less 100.
  Input({"NE", "MAPLEWOD", "ST", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 8);
  EXPECT_EQ(Score(), 9311u);
  // A record suffix the input lacks: 75.00 %, a review.
  Input({"", "MARYLEAF", "", ""});
  ASSERT_TRUE(Evaluate(2));
  EXPECT_EQ(status, 11);
  EXPECT_EQ(Score(), 7500u);
  EXPECT_EQ(out->Marks[4], 1);
  p->CertifiedMode = 1;  // certified without a ZIP code: rejected
  EXPECT_FALSE(Evaluate(2));
  p->CertifiedMode = 0;
  // The name and the suffix as written run together, a letter more:
  // 94.73 % less 500.
  Input({"", "MAPLE", "WD", ""});
  p->Standard.Parts.ExtraTexts[2].SetCString("WOOD");
  ASSERT_TRUE(Evaluate(3));
  EXPECT_EQ(status, 18);
  EXPECT_EQ(Score(), 8973u);
}

class SimilarNameCasesTest : public EvaluationTest {
 protected:
  // The standard parse reads another pre-directional than the record and
  // the parsed street, which keeps the early similar-name rule out.
  void InputWithOtherDirectional(const Street& a) {
    Fill(p->Parsed.Parts, a);
    Street b = a;
    b.pre = "NE";
    Fill(p->Standard.Parts, b);
  }
  std::string ExtraWords() const { return S(out->ExtraTexts[13].Get()); }
};

TEST_F(SimilarNameCasesTest, PuertoRicoNamesAndFirstLetterSimilarity) {
  Records({"N|CARRETERA 12||", "N|CARRETERA 123||", "N|CAMINO REAL||", "N|CALLE MARRO||",
           "N|CAMINO VIEJOS||", "|MARYLAND||", "|OAKS NORTH||", "N|RCH LUNA||"});
  struct Case {
    const char* what;
    std::uint32_t id;
    bool puertoRico;
    const char* name;  // the input's name, pre-directional N
    bool accepted;
    std::int32_t status;
    std::uint32_t score;
    std::uint8_t review;
  } cases[] = {
      // Agreeing digits count 100 on the rest after the street type.
      {"digits agree", 1, true, "CARR 12", true, 18, 10100, 0},
      {"digits differ", 2, true, "CARR 124", false, 0, 0, 0},
      {"Spanish street type in front", 3, true, "CAM REAL", true, 18, 10000, 0},
      // 80.00 % on the rest after "RCH" (94.11 % on the whole names).
      {"the shortest ranch type", 8, true, "RCH LUNAR", true, 18, 8000, 0},
      // A doubled letter of the whole street before the name's (9040, not 8840).
      {"doubled letter", 4, true, "CALLE MARO", true, 18, 9040, 0},
      // 66.66 % on the rest, other initials after the first word.
      {"Puerto Rico gate at 8000", 5, true, "CAMINO BIEJO", false, 0, 0, 1},
      {"outside Puerto Rico", 6, false, "MARYLEAF", true, 18, 7500, 1},
      // 70.00 %: a direction word of the record that the input lacks.
      {"direction word", 7, false, "OAK SOUTH", false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p->RunFlags[11] = c.puertoRico ? 1 : 0;
    if (c.puertoRico) {
      InputWithOtherDirectional({"N", c.name, "", ""});
    } else {
      Input({"", c.name, "", ""});
    }
    EXPECT_EQ(Evaluate(c.id), c.accepted);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(out->Marks[4], c.review);
  }
}

TEST_F(SimilarNameCasesTest, AnotherOrdinalEndingOfTheSameNumber) {
  // 21RD for 21ST, every other part agreeing: 50.00 % + 100 for the digits,
  // + 1000 for the ordinal, even in certified mode.
  Records({"|21ST|AVE|"});
  p->CertifiedMode = 1;
  Input({"", "21RD", "AVE", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 17);
  EXPECT_EQ(Score(), 6100u);
  // 22ND has other digits.
  Input({"", "22ND", "AVE", ""});
  EXPECT_FALSE(Evaluate(1));
}

TEST_F(SimilarNameCasesTest, RunTogetherNamesAndRecordStreetsThatBeginTheInput) {
  Records({"N|OAK RIDGE|RD|", "|CALLE LUNA||", "|RUTA 1A||"});
  // The input runs the record's two words together, another suffix.
  InputWithOtherDirectional({"N", "OAKRIDGE", "AVE", ""});
  ASSERT_TRUE(Evaluate(1));
  EXPECT_EQ(status, 11);
  EXPECT_EQ(Score(), 8000u);
  EXPECT_EQ(out->Marks[4], 1);
  // The input goes on after the record street: its hyphen becomes a blank
  // and the rest is kept as extra words.
  p->RunFlags[11] = 1;
  Input({"", "CALLE LUNAS 5-B REAR", "", ""});
  ASSERT_TRUE(Evaluate(2));
  EXPECT_EQ(status, 18);
  EXPECT_EQ(Score(), 8000u);
  EXPECT_EQ(ExtraWords(), "5 B REAR");
  EXPECT_EQ(out->Marks[2], 1);
  EXPECT_EQ(out->Marks[4], 1);
  // Certified, with the urbanization that may belong to the street.
  p->CertifiedMode = 1;
  p->RunFlags[13] = 1;
  EXPECT_FALSE(Evaluate(2));
  EXPECT_EQ(status, 0);
  p->CertifiedMode = 0;
  p->RunFlags[13] = 0;
  p->RunFlags[11] = 0;
  // After a record street of letters and digits the input may go on with a
  // letter, not with a digit.
  Input({"", "RUTA 1AB X Y", "", ""});
  ASSERT_TRUE(Evaluate(3));
  EXPECT_EQ(status, 18);
  EXPECT_EQ(ExtraWords(), "X Y");
  Input({"", "RUTA 1A5 X Y", "", ""});
  EXPECT_FALSE(Evaluate(3));
  EXPECT_EQ(out->Marks[2], 0);
  EXPECT_EQ(ExtraWords(), "");
}

}  // namespace
}  // namespace QV
