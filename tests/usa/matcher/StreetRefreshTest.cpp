// A candidate's street looked up again among the streets of its ZIP code:
// the refresh writes the record's parts back, the recheck only answers.

#include <gtest/gtest.h>

#include <string>

#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::S;

class StreetRefreshTest : public Testing::UsReferenceFixture {
 protected:
  StreetRefreshTest() {
    w.AddAddresses({
        {"62701", "SPRINGFIELD", "IL", "N", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
        {"62702", "SPRINGFIELD", "IL", "", "OAK", "AVE", "", "1~99", 4000, 4099, 'S', "C003"},
    });
    Open(w);
  }
  Testing::UsReferenceWriter w;
};

TEST_F(StreetRefreshTest, FindsTheStreetOfTheZipCodeWhateverItsSplitAndCase) {
  struct Case {
    const char *zip, *pre, *name, *suffix;
    bool found;
  } const cases[] = {
      {"62701", "N", "MAIN", "ST", true},
      {"62701", "", "n main st", "", true},  // one part, lower case
      {"62701", "", "MAIN", "ST", false},    // the directional is part of the street
      {"62702", "N", "MAIN", "ST", false},   // another ZIP code's street
      {"62799", "N", "MAIN", "ST", false},   // a ZIP code the data does not hold
      {"", "N", "MAIN", "ST", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.zip) + " " + k.name);
    CassCandidate c(&working);
    c.Zip.SetCString(k.zip);
    c.Parts.PreDirectional.SetCString(k.pre);
    c.Parts.StreetName.SetCString(k.name);
    c.Parts.StreetSuffix.SetCString(k.suffix);
    std::uint8_t matched = 7;
    EXPECT_EQ(matcher->RecheckStreet(*p, c, false, false, false, &matched), k.found);
    EXPECT_EQ(matched, k.found ? 1 : 0);
    EXPECT_EQ(S(c.Parts.StreetName), k.name);  // the recheck writes nothing
    EXPECT_EQ(matcher->RefreshCandidateStreet(*p, c, false, false, true), k.found);
    if (k.found) {
      EXPECT_EQ(S(c.Parts.PreDirectional), "N");
      EXPECT_EQ(S(c.Parts.StreetName), "MAIN");
      EXPECT_EQ(S(c.Parts.StreetSuffix), "ST");
      EXPECT_EQ(S(c.Parts.WholeStreet), "N MAIN ST");
    } else {
      EXPECT_EQ(S(c.Parts.StreetName), k.name);
    }
  }
}

}  // namespace
}  // namespace QV
