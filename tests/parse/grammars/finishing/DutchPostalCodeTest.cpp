/*
 * Checks how the two halves of a Dutch postal code, four digits and two letters, are brought
 * together in one value. The letters come from a second postal code or from the front of a
 * locality name, which then loses them. The answer tells whether a merge took place.
 */
#include "parse/grammars/finishing/DutchPostalCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using checktesting::Ascii;
using checktesting::CheckFixture;
using parsetesting::MakeText;
using parsetesting::Units;

// Localities are searched in order, and the first that starts with a word of two letters gives it
// up: "DEN HAAG" is passed over and "XY UTRECHT" becomes "UTRECHT". An accented letter counts, a
// digit as in "A1" does not. Three or five digits are never completed.
TEST(DutchPostalCodeTest, TheTwoHalvesMakeOneCode) {
  const struct {
    std::vector<std::u16string> codes, localities;
    bool merged;
    std::u16string digits, letters;
    std::vector<std::u16string> localitiesAfter;
  } cases[] = {
      {{u"1234", u"AB"}, {}, true, u"1234", u"AB", {}},
      {{u"AB", u"1234"}, {}, true, u"1234", u"AB", {}},
      {{u"12345", u"AB"}, {}, false, u"12345", u"", {}},
      {{u"1234"}, {u"AB AMSTERDAM"}, true, u"1234", u"AB", {u"AMSTERDAM"}},
      {{u"1234"}, {u"DEN HAAG", u"XY UTRECHT"}, true, u"1234", u"XY", {u"DEN HAAG", u"UTRECHT"}},
      {{u"1234"}, {u"\u00C9A ROTTERDAM"}, true, u"1234", u"\u00C9A", {u"ROTTERDAM"}},
      {{u"1234"}, {u"A1 ZWOLLE"}, false, u"1234", u"", {u"A1 ZWOLLE"}},
      {{u"1234"}, {}, false, u"1234", u"", {}},
      {{u"123"}, {u"AB AMSTERDAM"}, false, u"123", u"", {u"AB AMSTERDAM"}},
  };
  for (const auto& c : cases) {
    CheckFixture f(Country::kNLD);
    ParseResult& r = f.Result();
    for (const std::u16string& code : c.codes) f.Append(r.PostalCodeList, f.Piece(code)).Text3() = MakeText(code);
    for (const std::u16string& name : c.localities) {
      f.Append(r.LocalityList, f.Piece(name)).Text1() = MakeText(name);
    }
    const std::string what = Ascii(c.codes[0]) + (c.localities.empty() ? "" : " " + Ascii(c.localities[0]));
    EXPECT_EQ(MergeDutchPostalCode(r), c.merged) << what;
    // After a merge of two codes one value is left, with the digits in Text3 and the letters in
    // Text4 whichever came first.
    EXPECT_EQ(r.PostalCodeList.Count(), c.merged ? 1u : c.codes.size()) << what;
    EXPECT_EQ(Units(r.PostalCodeList[0].Text3()), c.digits) << what;
    EXPECT_EQ(Units(r.PostalCodeList[0].Text4()), c.letters) << what;
    std::vector<std::u16string> names;
    for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) names.push_back(Units(r.LocalityList[i].Text1()));
    EXPECT_EQ(names, c.localitiesAfter) << what;
  }
}

}  // namespace
}  // namespace QV
