// The locality line by type, and the prefixed postal code.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/LocalityLineBuilders.h"
#include "format/context/FormatRuleTables.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

// Checks how the line type chooses the order, the separators and the province form of a locality
// line, and how the country changes the postal code. Code and Town fill the record and register
// variants; Line builds one type and returns the joined text, leaving the items in out_ for closer
// checks. Since the record is kept between calls, one set of elements serves many types.
class LocalityLineBuildersTest : public BuilderTesting::BuilderFixture {
 protected:
  void Code(const char16_t* text) {
    const std::uint64_t e = b.PostalCode(1, {{1, text}});
    variants_.Set(kPostalCodeGroup, e, 1);
  }
  std::uint64_t Town(std::uint32_t levels, const char16_t* name, std::uint64_t variant = 1) {
    const std::uint64_t e = b.Locality(levels, {{1, name}});
    variants_.Set(kLocalityGroup, e, variant);
    return e;
  }
  std::u16string Line(std::uint32_t type) {
    BuildLocalityLine(context_, type, out_);
    return Joined(out_);
  }
  static Strings Values(const ElementItemList& list) {
    Strings values;
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      values.push_back(ModelTesting::Text(list.Item(i).value));
    }
    return values;
  }
};

TEST_F(LocalityLineBuildersTest, FinnishPrefixAndTypeTwoToFour) {
  SetCountry(Country::kFIN);
  Town(1, u"HELSINKI");
  Code(u"00100");
  BuildLocalityLine(context_, 2, out_);
  // The prefix is inside the postal-code item, not an item of its own, so three values are
  // expected.
  EXPECT_EQ(Values(out_), (Strings{u"HELSINKI", u" ", u"FI-00100"}));
  EXPECT_EQ(out_.Item(2).kind, kItemPostalCode);
  BuildLocalityLine(context_, 3, out_);
  EXPECT_EQ(Values(out_), (Strings{u"HELSINKI", u", ", u"FI-00100"}));
  EXPECT_EQ(Line(4), u"HELSINKI-FI-00100");
  EXPECT_EQ(Line(15), u"FI-00100 HELSINKI");
  // The country affects more than the prefix: type 4 joins with a plain hyphen for Finland and
  // with a spaced one for India.
  SetCountry(Country::kIND);
  EXPECT_EQ(Line(4), u"HELSINKI - 00100");
  SetCountry(Country::kDEU);
  EXPECT_EQ(Line(15), u"00100 HELSINKI");
}

TEST_F(LocalityLineBuildersTest, SwedenLeavesThePrefixOutForASwedishOrigin) {
  Code(u"11122");
  // The second argument is the origin text. The prefix is dropped only when it names Sweden; an
  // empty origin and GERMANY both keep SE-.
  context_.SetCountry(Country::kSWE, b.Make(u"SWEDEN"));
  BuildPrefixedPostalCode(context_, out_);
  EXPECT_EQ(Joined(out_), u"11122");
  context_.SetCountry(Country::kSWE, b.Make(u""));
  BuildPrefixedPostalCode(context_, out_);
  EXPECT_EQ(Joined(out_), u"SE-11122");
  context_.SetCountry(Country::kSWE, b.Make(u"GERMANY"));
  BuildPrefixedPostalCode(context_, out_);
  EXPECT_EQ(Joined(out_), u"SE-11122");
}

TEST_F(LocalityLineBuildersTest, BlankPostalCodeTakesNoSeparator) {
  SetCountry(Country::kDEU);
  Town(1, u"BONN");
  b.Province(1, {{3, u"NRW"}, {2, u"NW"}});
  const std::uint64_t code = b.PostalCode(1, {});
  variants_.Set(kPostalCodeGroup, code, 1);
  // The blank code is stored directly as the built list of variant 1, because a postal code with
  // no lists of its own would build nothing.
  ElementItemList blanks(region_.get());
  blanks.AppendValue(b.Make(u"  "), kItemPostalCode, 0);
  r.SetPostalCodeElementList(code, 1, blanks);
  // The two blanks are the code itself. Had the separator been written, type 3 would give BONN, a
  // comma and three blanks.
  for (std::uint32_t type : {2u, 3u, 4u}) EXPECT_EQ(Line(type), u"BONN  ") << type;
  EXPECT_EQ(Line(29), u"NW BONN  ");
  EXPECT_EQ(Line(31), u"NRW BONN  ");
  EXPECT_EQ(Line(32), u"BONN, NRW  ");
  r.Clear();
  Town(1, u"BONN");
  // Neither code nor province exists now, and the comma after the locality stays.
  EXPECT_EQ(Line(32), u"BONN, ");  // nothing removed at the end
}

TEST_F(LocalityLineBuildersTest, ProvinceForms) {
  SetCountry(Country::kDEU);
  Town(1, u"ROMA");
  // Three forms of one province: list 1 is used by none of the lines below, list 2 is the short
  // RM, list 3 is LAZ. The second province has no list 2.
  b.Province(1, {{1, u"LAZIO"}, {2, u"RM"}, {3, u"LAZ"}});
  b.Province(2, {{1, u"CENTRO"}, {3, u"CEN"}});
  Code(u"00100");
  EXPECT_EQ(Line(9), u"ROMA, LAZ, CEN");
  BuildLocalityLine(context_, 11, out_);
  EXPECT_EQ(Joined(out_), u"ROMA-RM");
  // Type 11 writes RM as an ordinary province item, while the types in the loop below mark the
  // same text as a short province.
  EXPECT_EQ(out_.LastItem().kind, kItemProvince);
  for (std::uint32_t type : {7u, 16u, 17u, 29u, 35u, 42u}) {
    BuildLocalityLine(context_, type, out_);
    // Starting from false makes a type fail also when it writes no RM at all.
    bool shortForm = false;
    for (std::uint64_t i = 0; i < out_.Count(); ++i) {
      if (ModelTesting::Text(out_.Item(i).value) == u"RM") {
        shortForm = out_.Item(i).kind == kItemProvinceShort;
      }
    }
    EXPECT_TRUE(shortForm) << type;
  }
  EXPECT_EQ(Line(5), u"ROMA 00100 LAZ");
  EXPECT_EQ(Line(7), u"ROMA RM 00100");
  EXPECT_EQ(Line(8), u"ROMA LAZ 00100");
  EXPECT_EQ(Line(18), u"00100 ROMA LAZ");
  // Types 21 and 37 take the second province, CEN; type 21 also leaves the locality out.
  EXPECT_EQ(Line(21), u"00100 CEN");
  EXPECT_EQ(Line(37), u"ROMA, CEN");
  EXPECT_EQ(Line(39), u"00100 ROMA (LAZ)");
}

TEST_F(LocalityLineBuildersTest, BracketedProvinceWithoutPostalCodeOrLocality) {
  SetCountry(Country::kDEU);
  b.Province(1, {{3, u"LAZ"}});
  // The closing bracket is an item of its own. The opening one appears only when something
  // precedes the province, as in 00100 ROMA (LAZ).
  BuildLocalityLine(context_, 39, out_);
  EXPECT_EQ(Values(out_), (Strings{u"LAZ", u")"}));
  r.Clear();
  Code(u"00100");
  Town(1, u"ROMA");
  EXPECT_EQ(Line(39), u"00100 ROMA");
}

TEST_F(LocalityLineBuildersTest, LocalityLevels) {
  SetCountry(Country::kDEU);
  Code(u"1000");
  Town(1, u"CITY");
  Town(4, u"EDGE");
  EXPECT_EQ(Line(28), u"1000 CITY");  // no level-4 locality without a level-2 one
  Town(2, u"QUARTER");
  EXPECT_EQ(Line(28), u"1000 CITY QUARTER EDGE");
  // Type 27 puts the level-2 name before the level-1 name, the reverse of type 28.
  EXPECT_EQ(Line(27), u"1000 QUARTER/CITY");
  EXPECT_EQ(Line(12), u"QUARTER CITY");
  EXPECT_EQ(Line(22), u"CITY, QUARTER");
  EXPECT_EQ(Line(41), u"1000 QUARTER");
  // EDGE exists at mask 4 and type 28 has just written it, but this builder gives nothing for that
  // mask.
  BuildLocalityForLine(context_, 4, out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(LocalityLineBuildersTest, TypesOutsideTheTableBuildNothing) {
  SetCountry(Country::kDEU);
  Code(u"1000");
  Town(1, u"CITY");
  EXPECT_EQ(Line(1), u"CITY");
  EXPECT_EQ(Line(0), u"");
  EXPECT_EQ(Line(44), u"");
}

}  // namespace
}  // namespace QV
