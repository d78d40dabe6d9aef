// Province and locality builders.
#include "BuilderTestSupport.h"
#include "format/builders/AreaBuilders.h"
#include "format/builders/BuilderConventions.h"
#include "format/context/FormatRuleTables.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

class AreaBuildersTest : public BuilderTesting::BuilderFixture {};

// Each builder reads its own list: the locality name comes from list 1, the second form from list
// 2 and the province name from list 3. The output is reused between the calls without being
// cleared, so the count of 0 for the missing level 1 shows that a builder drops the earlier items
// even when it adds none.
TEST_F(AreaBuildersTest, NamesByLevel) {
  b.Locality(2, {{1, u"MITTE"}, {2, u"BLN-MITTE"}});
  b.Province(1, {{3, u"BERLIN"}});
  BuildLocalityNameByLevel(context_, 2, out_);
  EXPECT_EQ(Joined(out_), u"MITTE");
  BuildLocalityList2NameByLevel(context_, 2, out_);
  EXPECT_EQ(Joined(out_), u"BLN-MITTE");
  BuildLocalityNameByLevel(context_, 1, out_);
  EXPECT_EQ(out_.Count(), 0u);
  BuildProvinceNameByLevelInto(context_, 1, out_);
  EXPECT_EQ(Joined(out_), u"BERLIN");
  EXPECT_EQ(out_.Item(0).kind, kItemProvince);
}

// The extras come out in the order of lists 7, 6 and 8, not by list number: B is in list 6 and A
// in list 7, which gives A, B, C. The separator stands once, between the name and the first extra,
// and the extras follow each other without a blank.
TEST_F(AreaBuildersTest, Extras) {
  const std::uint64_t l = b.Locality(1, {{1, u"LYON"}, {6, u"B"}, {7, u"A"}, {8, u"C"}});
  BuildLocalityExtras(context_, l, out_);
  EXPECT_EQ(Items(out_), (Strings{u"A", u"B", u"C"}));
  BuildLocalityNameAndExtras(context_, l, SeparatorSpacedHyphen(), out_);
  EXPECT_EQ(Joined(out_), u"LYON - ABC");

  const std::uint64_t plain = b.Locality(2, {{1, u"PARIS"}});
  BuildLocalityExtras(context_, plain, out_);
  EXPECT_EQ(out_.Count(), 0u);
  // Without extras there must be no separator left behind the name. The entry 255 below names no
  // locality and gives no items.
  BuildLocalityNameAndExtras(context_, plain, SeparatorSpacedHyphen(), out_);
  EXPECT_EQ(Items(out_), (Strings{u"PARIS"}));
  BuildLocalityNameAndExtras(context_, 255, SeparatorSpacedHyphen(), out_);
  EXPECT_EQ(out_.Count(), 0u);
}

// Variant 1 is the name alone, 2 adds the extras behind a blank and 3 behind a spaced hyphen.
// Other variants, here 0 and 4, and a missing entry give nothing. CEDEX is in list 7 and 08 in
// list 6, so the result reads CEDEX08.
TEST_F(AreaBuildersTest, LocalityByVariant) {
  const std::uint64_t withExtras = b.Locality(1, {{1, u"PARIS"}, {7, u"CEDEX"}, {6, u"08"}});
  const std::uint64_t plain = b.Locality(2, {{1, u"LYON"}});
  struct Case {
    std::uint64_t entry;
    std::uint64_t variant;
    const char16_t* text;
  };
  const Case cases[] = {
      {withExtras, 1, u"PARIS"},
      {withExtras, 2, u"PARIS CEDEX08"},
      {withExtras, 3, u"PARIS - CEDEX08"},
      {plain, 2, u"LYON"},
      {plain, 3, u"LYON"},
      {withExtras, 4, u""},
      {withExtras, 0, u""},
      {AddressRecord::kNotFound, 1, u""},
  };
  for (const Case& c : cases) {
    BuildLocalityByVariant(context_, c.entry, c.variant, out_);
    EXPECT_EQ(Joined(out_), c.text) << c.entry << " " << c.variant;
  }
  // Variant 2 without extras: the trailing blank is removed.
  BuildLocalityByVariant(context_, plain, 2, out_);
  EXPECT_EQ(out_.Count(), 1u);
}

class LocalityLineTest : public BuilderTesting::BuilderFixture {
 protected:
  // Localities ROMA (level 1) and OSTIA (level 2), province RM, code 00100.
  void Fill(bool withCode = true) {
    b.Locality(1, {{1, u"ROMA"}});
    b.Locality(2, {{1, u"OSTIA"}});
    b.Province(1, {{3, u"LAZIO"}, {2, u"RM"}});
    if (withCode) {
      const std::uint64_t code = b.PostalCode(1, {{1, u"00100"}});
      // The code must also be chosen in the variants, not just be present in the record. Without a
      // code neither is done.
      variants_.Set(kPostalCodeGroup, code, 1);
    }
  }
};

// The second locality joins the line only behind a route word, which is printed as it was written.
// The word is matched whole and without regard to case: via and Via count, VIALE does not, and
// then OSTIA is left out too. An empty list 2 lets the search go on to list 1.
TEST_F(LocalityLineTest, ResidueRouteWord) {
  struct Case {
    ModelTesting::ResultRecordBuilder::Lists residue;
    const char16_t* line;
  };
  const Case cases[] = {
      {{{2, u"via"}}, u"ROMA via OSTIA, RM, 00100"},
      {{{0, u"/"}}, u"ROMA / OSTIA, RM, 00100"},
      {{{1, u"Via"}, {2, u""}}, u"ROMA Via OSTIA, RM, 00100"},
      {{{2, u"VIALE"}}, u"ROMA, RM, 00100"},
      // List 2 is read first: a route word in list 0 behind it is not seen.
      {{{2, u"PRESSO"}, {0, u"VIA"}}, u"ROMA, RM, 00100"},
  };
  for (const Case& c : cases) {
    // The record outlives a row, so it is cleared first; otherwise the residue of the row before
    // would still be there.
    r.Clear();
    Fill();
    b.Residue(0, {});
    b.Residue(0, c.residue);
    BuildLocalityLineWithResidueRoute(context_, SeparatorCommaSpace(), out_);
    EXPECT_EQ(Joined(out_), c.line);
  }
}

// VIA is a valid route word, but there is no second locality to lead to, so the word is dropped
// with it. The line ends with the short province from list 2.
TEST_F(LocalityLineTest, RouteNeedsBothLocalities) {
  b.Locality(1, {{1, u"ROMA"}});
  b.Province(1, {{2, u"RM"}});
  b.Residue(0, {{2, u"VIA"}});
  BuildLocalityLineWithResidueRoute(context_, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"ROMA, RM");
  EXPECT_EQ(out_.LastItem().kind, kItemProvinceShort);
}

// These chains put no separator between their items. The flag set to true stops after the second
// locality level and leaves out LIDO of level 4. The first builder uses the province of level 1
// alone, the second adds ITALIA of level 2.
TEST_F(LocalityLineTest, Chains) {
  Fill();
  b.Province(2, {{3, u"ITALIA"}});
  b.Locality(4, {{1, u"LIDO"}});
  BuildPostalProvinceLocalities(context_, false, out_);
  EXPECT_EQ(Joined(out_), u"00100LAZIOROMAOSTIALIDO");
  EXPECT_EQ(out_.Item(0).kind, kItemPostalCode);
  BuildPostalProvinceLocalities(context_, true, out_);
  EXPECT_EQ(Joined(out_), u"00100LAZIOROMAOSTIA");
  BuildPostalProvincesLocalities(context_, out_);
  EXPECT_EQ(Joined(out_), u"00100LAZIOITALIAROMAOSTIALIDO");
  BuildProvincePostalCode(context_, 2, SeparatorSpace(), out_);
  EXPECT_EQ(Joined(out_), u"ITALIA 00100");
  // No province has this level, so the code stands alone and without a leading blank.
  BuildProvincePostalCode(context_, 0x20, SeparatorSpace(), out_);
  EXPECT_EQ(Joined(out_), u"00100");
}

// The Australian line keeps the state when the result holds it only as a
// name or as written (a parsed line fills no code list): its code, or the
// text itself when no state has that name; a code list is taken as it is.
TEST_F(LocalityLineTest, StateWithoutCodeList) {
  struct Case {
    ModelTesting::ResultRecordBuilder::Lists province;
    const char16_t* line;
  };
  const Case cases[] = {
      {{{3, u"NEW SOUTH WALES"}}, u"SYDNEY  NSW  2000"},
      {{{3, u"NSW"}}, u"SYDNEY  NSW  2000"},
      {{{0, u"Victoria"}}, u"SYDNEY  VIC  2000"},
      {{{2, u"QLD"}, {3, u"NEW SOUTH WALES"}}, u"SYDNEY  QLD  2000"},
      {{{3, u"ATLANTIS"}}, u"SYDNEY  ATLANTIS  2000"},
      {{}, u"SYDNEY  2000"},
  };
  // Set once for all rows, so the country has to survive the clearing of the record.
  SetCountry(Country::kAUS);
  for (const Case& c : cases) {
    r.Clear();
    b.Locality(1, {{1, u"SYDNEY"}});
    b.Province(1, c.province);
    // The choice is renewed in each row, because clearing the record removes the postal code entry
    // that it points to.
    variants_.Set(kPostalCodeGroup, b.PostalCode(1, {{1, u"2000"}}), 1);
    BuildLocalityLineWithResidueRoute(context_, SeparatorDoubleSpace(), out_);
    EXPECT_EQ(Joined(out_), c.line);
  }
}

// A missing code must not leave a separator at the end of the line. The line uses the short form
// RM from list 2, while the other two builders use LAZIO from list 3.
TEST_F(LocalityLineTest, NoPostalCode) {
  Fill(false);
  BuildLocalityLineWithResidueRoute(context_, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"ROMA, RM");
  BuildProvincePostalCode(context_, 1, SeparatorSpace(), out_);
  EXPECT_EQ(Joined(out_), u"LAZIO");
  BuildPostalProvinceLocalities(context_, true, out_);
  EXPECT_EQ(Joined(out_), u"LAZIOROMAOSTIA");
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

class ProvinceResultFormsTest : public BuilderTesting::BuilderFixture {};

// Type 1 reads list 3 and type 2 reads list 2, with no fallback between them: TIROL has no short
// form, and type 2 stays empty instead of showing the name. Type 3 and the unknown entry 255 also
// give nothing.
TEST_F(ProvinceResultFormsTest, ByType) {
  const std::uint64_t full = b.Province(1, {{3, u"BAVARIA"}, {2, u"BY"}});
  const std::uint64_t bare = b.Province(2, {{3, u"TIROL"}});
  struct Case {
    std::uint64_t entry;
    std::int32_t type;
    const char16_t* text;
  };
  const Case cases[] = {{full, 1, u"BAVARIA"}, {full, 2, u"BY"}, {full, 3, u""},
                        {bare, 2, u""},        {255, 1, u""},    {255, 2, u""}};
  for (const Case& c : cases) {
    BuildProvinceByType(context_, c.entry, c.type, out_);
    EXPECT_EQ(Joined(out_), c.text) << c.entry << " " << c.type;
  }
  BuildProvinceByType(context_, bare, 2, out_);
  // The joined text would also be empty if one blank item had been added, so the count is checked
  // separately.
  EXPECT_EQ(out_.Count(), 0u);
  BuildProvinceList2ForResult(context_, full, out_);
  ASSERT_EQ(out_.Count(), 1u);
  EXPECT_EQ(out_.Item(0).kind, kItemProvinceShort);
}

}  // namespace
}  // namespace QV
