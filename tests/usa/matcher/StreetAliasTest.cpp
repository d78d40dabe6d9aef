// Street aliases: the alias keys, alias texts taken apart, the alias search
// over a street-alias database, and the street-part comparison of road,
// route and highway spellings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/CassProcessor.h"
#include "usa/matcher/StreetAliasText.h"
#include "usa/matcher/UsReferenceFixture.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {
namespace {

namespace R = UsTableRoles;

// Runs the matcher's alias keys, alias search and street comparison against a main and an alias
// database that each fixture test writes for itself. Aliases comes first in those tests: it writes
// and opens the files, which creates the matcher, and adds the candidate that C() returns. A test
// then changes the candidate, the request p or its run flags and calls the matcher. The outcome is
// read from the return value, the candidate's WholeStreet, the lookup strings and the request's
// flags and numbers. The alias text test needs no database and takes texts apart directly.
std::string S(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

// JoinStreet comes last so that WholeStreet, which the tests read back, is built from the four
// parts just set.
void Street(UsAddressParts& parts, const char* pre, const char* name, const char* suffix,
            const char* post) {
  parts.PreDirectional.SetCString(pre);
  parts.StreetName.SetCString(name);
  parts.StreetSuffix.SetCString(suffix);
  parts.PostDirectional.SetCString(post);
  parts.JoinStreet();
}

class StreetAliasTest : public Testing::UsReferenceFixture {
 protected:
  // An alias database whose group `key` holds `texts` (section sign as
  // "$" in the fixture texts).
  void Aliases(const std::string& key, const std::vector<std::string>& texts) {
    std::vector<std::uint32_t> ids;
    for (std::string t : texts) {
      for (char& ch : t) {
        if (ch == '$') ch = static_cast<char>(0xA7);
      }
      // The ids are kept in the order of the texts, and CollectModeGathersDistinctStreets expects
      // its streets in that order.
      ids.push_back(alias.AddText(R::kStreetTexts, t));
    }
    alias.AddAliasGroup(key, static_cast<std::uint32_t>(ids.size()), alias.Words(ids), 0, 0);
    main.AddZip("12345", {0, 0, main.Words({1}), 0});
    // Open writes both databases to disk, so the group and the ZIP code have to be added before
    // it. The matcher exists only afterwards, which is why the candidate is added next.
    Open(main, &alias);
    ASSERT_TRUE(matcher->AddCandidate());
    // Input and candidate start with the same street, CR 12 in 12345, whose full alias key is
    // 12345CR12. A test reaches its group by storing it under that key or by changing a street.
    Input("", "CR 12", "", "");
    C().Zip.SetCString("12345");
    Street(C().Parts, "", "CR 12", "", "");
  }
  void Input(const char* pre, const char* name, const char* suffix, const char* post) {
    Street(p->Parsed.Parts, pre, name, suffix, post);
    Street(p->Standard.Parts, pre, name, suffix, post);
  }
  // Gives the newest candidate, so after another AddCandidate the same call refers to a different
  // one.
  CassCandidate& C() { return matcher->LastCandidate(); }
  std::vector<std::string> List() const {
    std::vector<std::string> out;
    // Only the first LookupStringCount entries belong to the result; a search may leave older
    // texts behind them.
    for (std::uint32_t i = 0; i < p->LookupStringCount; ++i) out.push_back(S(p->LookupStrings[i]));
    return out;
  }

  Testing::UsReferenceWriter main, alias;
};

TEST_F(StreetAliasTest, Keys) {
  Aliases("X", {});
  struct Case {
    const char *zip, *pre, *name, *suffix;
    bool shortKeys;
    const char* keys;
  } cases[] = {
      {"12345", "N", "MAIN", "ST", false, "12345NMAINST|12345MAIST_LD|12345AINST_RD|12345MAI_L|12345AIN_R"},
      {"12345", "N", "MAIN", "ST", true, "12345NMAINST|12345MAI_L|12345AIN_R"},
      {"", "", "O'NEIL", "ST", true, "00000ONEILST|00000ONE_L|00000EIL_R"},
      {"12345", "", "AB", "", true, "12345AB|12345AB_L|12345AB_R"},
      {"12345", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ", "", true,
       "12345ABCDEFGHIJKLMNOPQRSTUVW|12345ABC_L|12345HIJ_R"},
  };
  // The full key is ZIP code, directional, name and suffix without blanks or apostrophe. MAIN
  // gives MAI for _L and AIN for _R, and the _LD and _RD keys, left out with shortKeys, add the
  // suffix: MAIST, AINST. A name of two letters is used whole. The 36-letter name shows the full
  // key cut to 28 characters, while its _R key still takes HIJ from the real end.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(matcher->AddCandidate());
    C().Zip.SetCString(k.zip);
    Street(C().Parts, k.pre, k.name, k.suffix, "");
    ByteString out(&working);
    matcher->BuildAliasKeys(C(), k.shortKeys, out);
    EXPECT_EQ(S(out), k.keys);
  }
  // BuildAliasKeys may write to the candidate: a ZIP code that was given stays as it is. Aliases
  // added candidate 0, so the third case, the one without a ZIP code, is candidate 3.
  EXPECT_EQ(S(C().Zip.Get()), "12345");
  EXPECT_EQ(S(matcher->Candidate(3).Zip.Get()), "00000");  // an empty ZIP code is set
}

TEST(AliasTextTest, Pieces) {
  struct Case {
    const char* text;
    char type;
    const char *first, *secondWhole, *ranges;
  } cases[] = {
      {"A|MAIN|ST|\xA7" "B|MAIN|STREET|#%", 'A', "|MAIN|ST|", "MAIN STREET", "%"},
      {"P|OAK|AVE|\xA7" "B|OAK|AVENUE|", 'P', "|OAK|AVE|", "OAK AVENUE", ""},
      {"O|ELM|ST|", 'O', "|ELM|ST|", "", ""},
  };
  // The letter before the first bar becomes the type and is not part of first, which keeps its
  // bars. The second street is joined with blanks, and ranges holds what follows the # sign. A
  // text without a second street, like the O case, leaves both of those empty.
  for (const Case& k : cases) {
    AliasText a(nullptr);
    a.Parse(ByteString(nullptr, k.text));
    EXPECT_EQ(a.type, k.type);
    EXPECT_EQ(S(a.first), k.first);
    EXPECT_EQ(S(a.secondWhole), k.secondWhole);
    EXPECT_EQ(S(a.ranges), k.ranges);
  }
  AliasText a(nullptr);
  // The literal is split after \xA7 because B is a hex digit and would otherwise be read as part
  // of the escape.
  a.Parse(ByteString(nullptr, "A|MAIN|ST|\xA7" "B|MAIN|STREET|#"));
  EXPECT_EQ(S(a.NormalisedFirst()), "MAIN ST");
}

TEST_F(StreetAliasTest, CollectModeGathersDistinctStreets) {
  Aliases("12345CR12", {"A|CR 12||$B|COUNTY ROAD 12||#", "A|CR 12||$B|COUNTY RD 12||#",
                        "A|CR 12||$B|COUNTY ROAD 12||#", "A|ELM||$B|ELM|ST|#"});
  // A leftover entry shows that the search starts a new list. Of the four texts the third repeats
  // the first street found and the fourth is about ELM, not CR 12, so two remain, and the
  // candidate takes the first of them.
  p->LookupStrings[0].AssignCString("OLD");
  p->LookupStringCount = 1;
  EXPECT_TRUE(matcher->SearchStreetAliases(*p, C(), true, false));
  EXPECT_EQ(List(), (std::vector<std::string>{"COUNTY ROAD 12", "COUNTY RD 12"}));
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "COUNTY ROAD 12");
}

TEST_F(StreetAliasTest, RangesDecideForTheNumber) {
  Aliases("12345CR12", {"A|CR 12||$B|COUNTY ROAD 12||#101~199!12345"});
  // 121 is odd and lies within 101~199, so the range covers it. The return value is false although
  // the alias is listed; false does not mean that nothing was found.
  C().Parts.ExtraTexts[0].SetCString("121");
  EXPECT_FALSE(matcher->SearchStreetAliases(*p, C(), true, true));  // covered
  EXPECT_EQ(List(), (std::vector<std::string>{"COUNTY ROAD 12"}));
  // The street is set back to CR 12 so that the check after the next search can tell an untouched
  // street from a replaced one.
  Street(C().Parts, "", "CR 12", "", "");
  C().Parts.ExtraTexts[0].SetCString("120");  // an even number: outside
  EXPECT_TRUE(matcher->SearchStreetAliases(*p, C(), true, true));
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "CR 12");
  ClearLazy(C().Parts.ExtraTexts[0]);  // no number: applied whatever the ranges
  EXPECT_TRUE(matcher->SearchStreetAliases(*p, C(), true, true));
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "COUNTY ROAD 12");
}

TEST_F(StreetAliasTest, SingleApplyOfTheInputsOwnSpelling) {
  Aliases("12345COUNTYRD12", {"O|CR 12||$B|COUNTY ROAD 12||#"});
  Street(C().Parts, "", "COUNTY RD 12", "", "");
  // The return value is true with the switch off and on, so only the street tells whether the
  // alias was applied. Once it is on, the candidate gets CR 12, the spelling Aliases gave the
  // input.
  EXPECT_TRUE(matcher->SearchStreetAliases(*p, C(), false, false));  // switch off: passed over
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "COUNTY RD 12");
  p->PreserveStreetAlias = 1;
  EXPECT_TRUE(matcher->SearchStreetAliases(*p, C(), false, false));
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "CR 12");
  EXPECT_EQ(p->ElementStatus.GetDigit2(6), 5);
}

TEST_F(StreetAliasTest, NoGroupEmptiesTheList) {
  Aliases("99999X", {"A|CR 12||$B|COUNTY ROAD 12||#"});
  // The count starts above zero so that the emptying can be seen; the only group, 99999X, does not
  // belong to this candidate's ZIP code or street.
  p->LookupStringCount = 3;
  EXPECT_FALSE(matcher->SearchStreetAliases(*p, C(), true, false));
  EXPECT_EQ(p->LookupStringCount, 0u);
}

TEST_F(StreetAliasTest, RoadRouteAndHighwaySpellings) {
  Aliases("X", {});
  // The state is needed by the first case, where TX in TX 71 has to agree with STATE 71.
  p->Parsed.State.AssignCString("TX");
  struct Case {
    const char* input;    // A's and B's street name
    const char* stdName;  // B's name when it differs
    const char* pre;      // P's pre-directional
    const char* name;     // P's street name
    std::uint8_t mode;
    bool agrees;
  } cases[] = {
      {"TX 71", nullptr, "", "STATE 71", 0, true},
      {"ROUTE 9", nullptr, "", "HIGHWAY 9", 0, true},
      {"ROUTE 9", nullptr, "", "US HIGHWAY 9", 0, true},
      {"HWY 5", nullptr, "", "COUNTY ROAD 5", 0, true},
      {"COUNTY 12", nullptr, "", "COUNTY RD 12", 0, true},
      {"ROUTE 9", nullptr, "N", "HIGHWAY 9", 1, false},  // mode 1: the directionals count as empty
      {"MAIN", nullptr, "", "ELM", 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.input);
    Input("", k.input, "", "");
    if (k.stdName != nullptr) Street(p->Standard.Parts, "", k.stdName, "", "");
    UsAddressParts P(&working);
    Street(P, k.pre, k.name, "", "");
    EXPECT_EQ(matcher->CompareStreetParts(*p, P, k.mode), k.agrees);
  }
  // This pair agreed in the loop under mode 0, so run flag 68 alone makes the difference here.
  Input("", "ROUTE 9", "", "");
  UsAddressParts P(&working);
  Street(P, "", "HIGHWAY 9", "", "");
  p->RunFlags[68] = 1;  // no alias applies
  EXPECT_FALSE(matcher->CompareStreetParts(*p, P, 0));
}

TEST_F(StreetAliasTest, ALetterMovedIntoTheHouseNumberGoesBack) {
  // The record evaluation read "12 B MAIN ST" as number 12B on MAIN ST; an
  // alias whose first street's words begin with "B MAIN ST" takes the
  // letter back out of the number.
  Aliases("X", {});
  Input("", "MAIN", "ST", "");
  Street(C().Parts, "", "B MAIN", "ST", "");
  const char* text = "A|BROAD MAIN|ST|$B|OAK|ST|#";
  struct Case {
    std::uint8_t letterAdded;  // run flag 43
    std::uint8_t leadingLetter;  // run flag 54: no letter was added
    bool fits;
    const char* number;
  } cases[] = {
      {1, 0, true, "12"},
      {0, 1, false, "12B"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.letterAdded);
    p->RunFlags[43] = k.letterAdded;
    p->RunFlags[54] = k.leadingLetter;
    // Both numbers are written anew in each pass, because the fitting case shortens them to 12.
    p->Parsed.PrimaryNumber.AssignCString("12B");
    p->Standard.PrimaryNumber.AssignCString("12B");
    std::string t(text);
    for (char& ch : t) {
      if (ch == '$') ch = static_cast<char>(0xA7);
    }
    // B, MAIN and ST begin the words BROAD, MAIN and ST, so the first case fits and the call
    // clears run flag 43. In the second case the flag was 0 from the start, and the number stays
    // 12B.
    EXPECT_EQ(matcher->AliasFitsInputStreet(*p, C(), ByteString(&working, "12345NMAINST"),
                                            ByteString(&working, t.c_str())),
              k.fits);
    EXPECT_EQ(S(p->Parsed.PrimaryNumber), k.number);
    EXPECT_EQ(S(p->Standard.PrimaryNumber), k.number);
    EXPECT_EQ(p->RunFlags[43], 0);
  }
}

TEST_F(StreetAliasTest, AliasTypes) {
  Aliases("12345CR12", {"C|CR 12||$B|COUNTY ROAD 12||#"});
  EXPECT_FALSE(matcher->ApplyAliasTypes(*p, C(), false, false));  // a group was found
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "COUNTY ROAD 12");   // the input said the first
  // The type-C block switch leaves the street.
  Street(C().Parts, "", "CR 12", "", "");
  p->AbbreviateElements = 1;
  matcher->ApplyAliasTypes(*p, C(), false, false);
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "CR 12");
  // No group: true and nothing changes.
  Street(C().Parts, "", "ELM", "ST", "");
  // ApplyAliasTypes answers true when there is no group, the opposite of SearchStreetAliases,
  // which answers false.
  EXPECT_TRUE(matcher->ApplyAliasTypes(*p, C(), false, false));
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "ELM ST");
  // The range flag without a ZIP code.
  ClearLazy(C().Zip);
  EXPECT_FALSE(matcher->ApplyAliasTypes(*p, C(), true, false));
}

TEST_F(StreetAliasTest, OfficialStreetReplacedBySingleKey) {
  // This key has the street before the ZIP code, the reverse of 12345CR12, and is looked up with
  // the last argument true. Only the P text names the candidate's street; the ELM text does not
  // apply.
  Aliases("COUNTYROAD1212345", {"P|CR 12||$B|COUNTY ROAD 12||#", "A|ELM||$B|ELM|ST|#"});
  Street(C().Parts, "", "COUNTY ROAD 12", "", "");
  Input("", "COUNTY ROAD 12", "", "");
  EXPECT_FALSE(matcher->ApplyAliasTypes(*p, C(), false, true));
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "CR 12");
}

TEST_F(StreetAliasTest, RangeListOfEveryNumber) {
  Aliases("12345CR12", {"A|CR 12||$B|COUNTY ROAD 12||#%"});
  // As with the covered number 121 above, the answer is false, here with the candidate's street
  // left as written.
  EXPECT_FALSE(matcher->ApplyAliasTypes(*p, C(), true, false));
  EXPECT_EQ(S(C().Parts.WholeStreet.Get()), "CR 12");
}

TEST_F(StreetAliasTest, ProbeArrangementsOfTheInputStreet) {
  // Nothing under the parsed street; the standard form finds the group.
  Aliases("12345COUNTYRD12", {"A|COUNTY RD 12||$B|COUNTY ROAD 12||#"});
  // Aliases gave both input forms CR 12. Changing only the standard one leaves the parsed street
  // without a group, so the search must go on to the standard form.
  Street(p->Standard.Parts, "", "COUNTY RD 12", "", "");
  p->Standard.Zip.AssignCString("12345");
  ByteString t(&working, "CR 12");
  // False comes from the missing street key; the alias streets have been gathered all the same, so
  // the list is checked separately.
  EXPECT_FALSE(matcher->MatchStreetTextForId(*p, 7, 0, t, 1));  // no street key to try
  EXPECT_EQ(List(), (std::vector<std::string>{"COUNTY ROAD 12"}));
  EXPECT_EQ(p->RunFlags[75], 1);
  EXPECT_EQ(p->RunFlags[76], 0);
}

}  // namespace
}  // namespace QV
