// The completion of a chosen CASS candidate into a result candidate: which
// of the record's and the request's values the result takes, by level and
// record kind.

#include <gtest/gtest.h>

#include <string>

#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::S;

class CandidateCompletionTest : public Testing::UsReferenceFixture {
 protected:
  CandidateCompletionTest() {
    w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234,
                     'S', "C001"}});
    w.AddZip("DZP#-62701", {});  // the ZIP code's delivery mark
    Open(w);
    EXPECT_TRUE(matcher->AddCandidate());
  }
  CassCandidate& Source() { return matcher->Candidate(0); }
  CassCandidate& Target() { return *p->Candidates[0]; }
  void Complete(bool further = false) { matcher->CompleteCandidate(*p, Target(), Source(), further); }

  Testing::UsReferenceWriter w;
};

TEST_F(CandidateCompletionTest, RecipientLine) {
  struct Case {
    const char* source;
    const char* firm;
    const char* second;
    const char* expected;
  } cases[] = {
      {"ACME CORP", "Acme", "", "ACME CORP"},  // the first letters agree once upper-cased
      {"ACME CORP", "Beta", "", "KEEP"},
      {"ACME CORP", "Beta", "Alpha", "ACME CORP"},  // the second firm line's first letter
      {"ZENITH TOOLS", "ACME TOOLS LIMITED", "", "ZENITH TOOLS"},
      {"ZENITH TOOLS", "LIMITED", "", "KEEP"},  // " LIMITED" only after the first letter
      {"ACME # 4", "ACME", "", "KEEP"},          // a line with "#" never
  };
  for (const Case& k : cases) {
    Source().Firm.SetCString(k.source);
    Target().Firm.SetCString("KEEP");
    p->Parsed.Firm.AssignCString(k.firm);
    p->Input.Organization2.AssignCString(k.second);
    Complete();
    EXPECT_EQ(S(Target().Firm), k.expected) << k.source << " / " << k.firm;
  }
}

TEST_F(CandidateCompletionTest, LinesMatchingCityOrUrbanizationAreDroppedTheRestCarried) {
  Source().City.SetCString("MAYAGUEZ");
  Source().State.SetCString("PR");
  Source().Urbanization.SetCString("URB LAS GAVIOTAS");
  auto& lines = p->Parsed.Residue.Lines;
  lines[0].AssignCString("Mayaguez");
  lines[1].AssignCString("EXTRA LINE");
  lines[2].AssignCString("urb las gaviotas");
  lines[3].AssignCString("LAST");
  Complete();
  EXPECT_EQ(S(Target().AlternativeLines[0]), "EXTRA LINE");
  EXPECT_EQ(S(Target().AlternativeLines[1]), "LAST");
  EXPECT_EQ(std::string(lines[0].GetBuffer(), lines[0].GetLength()), "EXTRA LINE");
  EXPECT_EQ(lines[2].GetLength(), 0u);
  EXPECT_EQ(S(Target().Urbanization), "URB LAS GAVIOTAS");
}

TEST_F(CandidateCompletionTest, RuralRouteNumberFollowsTheOneThere) {
  p->CertifiedMode = 1;
  Source().RecordType.SetCString("R");
  Source().PrimaryNumber.SetCString("12");
  Target().PrimaryNumber.SetCString("7");
  Complete();
  EXPECT_EQ(S(Target().PrimaryNumber), "712");
  EXPECT_EQ(Target().MatchFlags[30], 1);  // a route record with its number
  EXPECT_EQ(Target().MatchFlags[29], 0);
}

TEST_F(CandidateCompletionTest, AddOnInCertifiedRuns) {
  struct Case {
    const char* addOn;
    bool generalDelivery;
    const char* expected;
  } cases[] = {
      {"1234", false, "1234"},
      {"0000", false, "KEEP"},
      {"9999", false, "KEEP"},
      {"9999", true, "9999"},
  };
  p->CertifiedMode = 1;
  for (const Case& k : cases) {
    Source().Zip.SetCString("62701");
    Source().Zip4.SetCString(k.addOn);
    Target().Zip4.SetCString("KEEP");
    p->RunFlags[kRunHasGeneralDelivery] = k.generalDelivery ? 1 : 0;
    Complete();
    EXPECT_EQ(S(Target().Zip4), k.expected) << k.addOn;
    EXPECT_EQ(S(Target().Zip), "62701");
  }
}

TEST_F(CandidateCompletionTest, ZipCodeAtLocalityLevel) {
  struct Case {
    const char* source;
    const char* expected;
  } cases[] = {
      {"10002", "10003"},  // the first three characters agree with the last line's
      {"20002", "10001"},
  };
  p->LocalityLevelScope = 1;
  p->Parsed.Zip.AssignCString("10001");
  p->Parsed.Zip4.AssignCString("5555");
  p->Standard.Zip.AssignCString("10003");
  for (const Case& k : cases) {
    Source().Zip.SetCString(k.source);
    Complete();
    EXPECT_EQ(S(Target().Zip), k.expected) << k.source;
    EXPECT_EQ(S(Target().Zip4), "5555");
  }
}

TEST_F(CandidateCompletionTest, ListedZipCodeMarksTheSource) {
  p->LocalityLevelScope = 1;
  p->Standard.Zip.AssignCString("62701");
  Source().Zip.SetCString("62702");
  p->Parsed.Zip.AssignCString("62701");
  // The input's ZIP code is looked up only when its pair with the city is
  // listed.
  Complete();
  EXPECT_EQ(S(Target().Zip), "62701");
  EXPECT_EQ(Target().MatchFlags[31], 0);
  Source().MatchFlags[8] = 1;
  Complete();
  EXPECT_EQ(Target().MatchFlags[31], 1);
  // A ZIP code the data does not list.
  p->Parsed.Zip.AssignCString("99999");
  p->Standard.Zip.AssignCString("99999");
  Source().MatchFlags[31] = 0;
  Complete();
  EXPECT_EQ(Target().MatchFlags[31], 0);
}

TEST_F(CandidateCompletionTest, CityAliasGivesBackTheCityPenalty) {
  p->LocalityLevelScope = 1;
  p->Parsed.City.AssignCString("NEW YORK");
  Source().City.SetCString("MANHATTAN");
  Source().LocalityLastLine.SetCString("NEW YORK");
  Source().MatchScore = 9000;
  Source().LocalityScore = 8000;
  Complete();
  EXPECT_EQ(S(Target().City), "NEW YORK");
  EXPECT_EQ(Source().MatchScore, 9920);
  EXPECT_EQ(Target().MatchScore, 9920);
}

TEST_F(CandidateCompletionTest, LongCityIsShortened) {
  struct Case {
    const char* city;
    const char* abbreviation;
    const char* expected;
  } cases[] = {
      {"NORTH SPRINGFLD", "N SPRINGFIELD", "N SPRINGFIELD"},
      {"SPRINGFIELDXX", "SPFLD", "SPRINGFIELDXX"},  // 13 characters stay
  };
  p->AbbreviateElements = 1;
  for (const Case& k : cases) {
    Source().City.SetCString(k.city);
    Source().LocalityVariant.SetCString(k.abbreviation);
    Complete();
    EXPECT_EQ(S(Target().City), k.expected);
  }
  Source().City.SetCString("NORTH SPRINGFIELD");
  Source().LocalityVariant.SetCString("");
  Complete();
  EXPECT_LE(Target().City.Get().GetLength(), 13u);
}

TEST_F(CandidateCompletionTest, SecondaryTextSplitsIntoAFreeUnit) {
  struct Case {
    const char* text;
    const char* designator;
    const char* number;
  } cases[] = {
      {"APT|5", "APT", "5"},
      {"APT|5+", "", ""},  // a range mark in the number
      {"APT|5|6", "", ""},
  };
  p->CertifiedMode = 1;
  for (const Case& k : cases) {
    Source().UnitListText.SetCString(k.text);
    Source().MatchFlags[39] = 1;
    Complete();
    EXPECT_EQ(S(Target().UnitDesignator1), k.designator) << k.text;
    EXPECT_EQ(S(Target().UnitNumber1), k.number) << k.text;
  }
  // Without the flag the text stays whole.
  Source().MatchFlags[39] = 0;
  Source().UnitListText.SetCString("APT|5");
  Complete();
  EXPECT_EQ(S(Target().UnitNumber1), "");
}

TEST_F(CandidateCompletionTest, StreetLevelKeepsTheInputsUnitsAndNumber) {
  p->StreetLevelScope = 1;
  p->Parsed.PrimaryNumber.AssignCString("123");
  p->Parsed.UnitType1.AssignCString("APT");
  p->Parsed.UnitNumber1.AssignCString("4");
  Source().PrimaryNumber.SetCString("101");
  Source().UnitDesignator1.SetCString("STE");
  Source().UnitNumber1.SetCString("9");
  Source().Parts.StreetName.SetCString("MAIN");
  Source().Parts.StreetSuffix.SetCString("ST");
  Complete();
  EXPECT_EQ(S(Target().PrimaryNumber), "123");
  EXPECT_EQ(S(Target().UnitDesignator1), "APT");
  EXPECT_EQ(S(Target().UnitNumber1), "4");
  EXPECT_EQ(S(Target().Parts.WholeStreet), "MAIN ST");
  // The saved copy of the street.
  EXPECT_EQ(S(Target().Parts.ExtraTexts[6]), "MAIN ST");
}

TEST_F(CandidateCompletionTest, CityDigitTellsAnotherCityThanThePreferredOne) {
  Source().City.SetCString("SPRINGFIELD");
  Source().LocalityLastLine.SetCString("SPRINGFIELD");
  p->ElementStatus.SetDigit2(2, 5);
  Complete();
  EXPECT_EQ(p->ElementStatus.GetDigit2(2), 0);
  Source().City.SetCString("SPFLD");
  Complete();
  EXPECT_EQ(p->ElementStatus.GetDigit2(2), 5);
}

// A street found through an alias (candidate flag 11) is looked up again
// among the streets of its ZIP code and takes the record's own parts,
// unless the request keeps street aliases; the line text it goes by is the
// number and the saved street.
TEST_F(CandidateCompletionTest, AliasStreetIsRefreshedFromItsZipCode) {
  struct Case {
    std::uint8_t preserve, flag;
    const char *name, *suffix, *line;
  } const cases[] = {
      {0, 1, "MAIN", "ST", "123 MAIN ST"},
      {1, 1, "MAIN ST", "", ""},  // the alias is kept
      {0, 0, "MAIN ST", "", ""},  // not an alias street
  };
  p->CertifiedMode = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.preserve) + std::to_string(k.flag));
    p->PreserveStreetAlias = k.preserve;
    Source().MatchFlags[11] = k.flag;
    Source().Zip.SetCString("62701");
    Source().PrimaryNumber.SetCString("123");
    Source().Parts.StreetName.SetCString("MAIN ST");
    Source().Parts.StreetSuffix.SetCString("");
    Target().Parts.ExtraTexts[11].SetCString("");
    Complete();
    EXPECT_EQ(S(Target().Parts.StreetName), k.name);
    EXPECT_EQ(S(Target().Parts.StreetSuffix), k.suffix);
    EXPECT_EQ(S(Target().Parts.WholeStreet), "MAIN ST");
    EXPECT_EQ(S(Target().Parts.ExtraTexts[11]), k.line);
  }
}

// With short city names the street is refreshed whatever the city's
// length; a street its ZIP code does not hold stays as it came.
TEST_F(CandidateCompletionTest, StreetIsRefreshedAfterTheCityIsShortened) {
  p->CertifiedMode = 1;
  p->AbbreviateElements = 1;
  Source().Zip.SetCString("62701");
  Source().City.SetCString("NORTH SPRINGFIELD");
  Source().LocalityVariant.SetCString("N SPRINGFIELD");
  Source().Parts.StreetName.SetCString("Main St");
  Complete();
  EXPECT_EQ(S(Target().City), "N SPRINGFIELD");
  EXPECT_EQ(S(Target().Parts.StreetName), "MAIN");
  EXPECT_EQ(S(Target().Parts.StreetSuffix), "ST");
  EXPECT_EQ(S(Target().Parts.WholeStreet), "MAIN ST");
  Source().Parts.StreetName.SetCString("Elm St");
  Complete();
  EXPECT_EQ(S(Target().Parts.WholeStreet), "Elm St");
  // Without the setting nothing is refreshed.
  p->AbbreviateElements = 0;
  Source().Parts.StreetName.SetCString("Main St");
  Complete();
  EXPECT_EQ(S(Target().Parts.WholeStreet), "Main St");
  EXPECT_EQ(S(Target().City), "NORTH SPRINGFIELD");
}

// Filling the number from the input at street or locality level brings the
// designator parsed beside it ("RR 2 BOX 15") and the PO box number.
TEST_F(CandidateCompletionTest, InputNumberComesWithItsDesignatorAndTheBox) {
  struct Case {
    std::uint8_t certified, street, locality;
    const char *number, *designator, *box;
  } const cases[] = {
      {0, 1, 0, "15", "BOX", "77"},
      {0, 0, 1, "15", "BOX", "77"},
      {1, 0, 0, "", "", ""},  // certified results take the record's number only
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.certified) + std::to_string(k.street) + std::to_string(k.locality));
    p->CertifiedMode = k.certified;
    p->StreetLevelScope = k.street;
    p->LocalityLevelScope = k.locality;
    p->Parsed.PrimaryNumber.AssignCString("15");
    p->Parsed.RouteBoxDesignator.AssignCString("BOX");
    p->Parsed.DualBoxNumber.AssignCString("77");
    Source().RecordType.SetCString("R");
    Source().Parts.StreetName.SetCString("RR 2");
    Target().PrimaryNumber.SetCString("");
    Target().BoxDesignator.SetCString("");
    Target().DualBoxNumber.SetCString("");
    Complete();
    EXPECT_EQ(S(Target().PrimaryNumber), k.number);
    EXPECT_EQ(S(Target().BoxDesignator), k.designator);
    EXPECT_EQ(S(Target().DualBoxNumber), k.box);
  }
}

// A PO box record's number is the result's PO box number.
TEST_F(CandidateCompletionTest, BoxRecordNumberIsThePoBoxNumber) {
  struct Case {
    std::uint8_t certified, locality;
    const char* type;
  } const cases[] = {{0, 1, "P"}, {1, 0, "P"}, {1, 0, "S"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.type) + std::to_string(k.certified));
    p->CertifiedMode = k.certified;
    p->LocalityLevelScope = k.locality;
    p->RunFlags[kRunHasPoBox] = 1;
    p->Standard.DualBoxDesignator.AssignCString("PO BOX");
    p->Standard.DualBoxNumber.AssignCString("123");
    Source().RecordType.SetCString(k.type);
    Source().Parts.StreetName.SetCString("PO BOX");
    Source().PrimaryNumber.SetCString("123");
    Target().DualBoxNumber.SetCString("");
    Complete();
    EXPECT_EQ(S(Target().DualBoxNumber), "123");
    EXPECT_EQ(S(Target().Parts.StreetName), "PO BOX");
    EXPECT_EQ(S(Target().RouteBoxNumber), "");
  }
}

// Beside a street (a dual address) the standard PO box goes to the result;
// a street that is only the box word is dropped with its number.
TEST_F(CandidateCompletionTest, DualAddressKeepsItsPoBox) {
  p->CertifiedMode = 1;
  p->Standard.DualBoxDesignator.AssignCString("PO BOX");
  p->Standard.DualBoxNumber.AssignCString("45");
  Source().PrimaryNumber.SetCString("123");
  Source().Parts.StreetName.SetCString("MAIN");
  Complete();
  EXPECT_EQ(S(Target().DualBoxNumber), "45");
  EXPECT_EQ(S(Target().PrimaryNumber), "123");
  Source().Parts.StreetName.SetCString("BOX");
  p->Standard.DualBoxDesignator.AssignCString("BOX");
  Complete();
  EXPECT_EQ(S(Target().Parts.StreetName), "");
  EXPECT_EQ(S(Target().PrimaryNumber), "");
}

// A number joined to a second one ("12-3") whose second part the unit did
// not take keeps that part as a line of its own.
TEST_F(CandidateCompletionTest, SecondNumberOfAHyphenatedNumberIsSetAside) {
  p->CertifiedMode = 1;
  p->RunFlags[kRunSpanishFormA] = 1;
  p->Parsed.PrimaryNumber.AssignCString("12-3");
  p->Parsed.UnitNumber1.AssignCString("3");
  Source().MatchKind = 4;
  Source().UnitNumber1.SetCString("7");
  Complete();
  const ByteString& line = p->Parsed.Residue.Lines[0];
  EXPECT_EQ(std::string(line.GetBuffer(), line.GetLength()), "3");
}

TEST_F(CandidateCompletionTest, ZipCodeAtStreetLevel) {
  p->StreetLevelScope = 1;
  p->Parsed.Zip.AssignCString("62701");
  p->Parsed.Zip4.AssignCString("5555");
  struct Case {
    const char *source, *zip, *addOn;
  } const cases[] = {{"62702", "62702", "KEEP"}, {"62701", "62701", "5555"}};
  for (const Case& k : cases) {
    Source().Zip.SetCString(k.source);
    Source().Zip4.SetCString("1234");
    Target().Zip4.SetCString("KEEP");
    Complete();
    EXPECT_EQ(S(Target().Zip), k.zip) << k.source;
    EXPECT_EQ(S(Target().Zip4), k.addOn) << k.source;
  }
}

// The delivery mark of the ZIP code, the county and the street score.
TEST_F(CandidateCompletionTest, CodesOfTheRecord) {
  p->CertifiedMode = 1;
  Source().Zip.SetCString("62701");
  Source().SecondProvince.SetCString("SANGAMON");
  Source().Parts.Codes[0] = 9500;
  Complete();
  EXPECT_EQ(Target().RecordFlags[3], 1);
  EXPECT_EQ(S(Target().SecondProvince), "SANGAMON");
  EXPECT_EQ(Target().Parts.Codes[0], 9500);
  Source().Zip.SetCString("62702");
  p->CertifiedMode = 0;
  p->LocalityLevelScope = 1;
  Complete();
  EXPECT_EQ(Target().RecordFlags[3], 0);
  EXPECT_EQ(Target().Parts.Codes[0], 0);  // a locality-level result has no street score
}

// Status digit 6 of 4 is taken back when a directional of the result is
// one the input gave.
TEST_F(CandidateCompletionTest, StreetDigitTakenBackForAnInputDirectional) {
  struct Case {
    const char *alt, *input, *result;
    int digit;
  } const cases[] = {{"N", "", "N", 0}, {"", "N", "N", 0}, {"S", "", "N", 4}, {"", "", "", 4}};
  p->CertifiedMode = 1;
  for (const Case& k : cases) {
    p->ElementStatus.SetDigit2(6, 4);
    p->Standard.Parts.PreDirectional.SetCString(k.alt);
    p->Parsed.Parts.PreDirectional.SetCString(k.input);
    Source().Parts.PreDirectional.SetCString(k.result);
    Complete();
    EXPECT_EQ(p->ElementStatus.GetDigit2(6), k.digit) << k.alt << "/" << k.input;
  }
}

}  // namespace
}  // namespace QV
