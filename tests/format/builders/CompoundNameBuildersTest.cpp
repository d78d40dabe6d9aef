// Compound element names with attached parts.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/CompoundNameBuilders.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

class CompoundNameBuildersTest : public BuilderTesting::BuilderFixture {};

TEST_F(CompoundNameBuildersTest, StreetNameFlags) {
  struct Case {
    std::uint32_t flags;
    ModelTesting::ResultRecordBuilder::Lists lists;
    const char16_t* name;
  };
  const Case cases[] = {
      {0, {{5, u"P"}, {3, u"D"}, {2, u"N"}}, u"P D N"},
      {0x10, {{5, u"P"}, {3, u"D"}, {2, u"N"}}, u"P D-N"},
      {0x1, {{5, u"P"}, {3, u"D"}, {2, u"N"}}, u"P DN"},
      {0x4, {{5, u"P"}, {3, u"D"}, {2, u"N"}}, u"D PN"},
      {0x20, {{2, u"N"}, {4, u"T"}}, u"N-T"},
      {0x2, {{2, u"N"}, {4, u"T"}}, u"NT"},
      {0x8, {{2, u"N"}, {6, u"S"}}, u"NS"},
      {0, {{2, u"N"}, {6, u"S"}}, u"N S"},
      {0, {{2, u"N"}, {4, u"T"}, {6, u"S"}}, u"N T S"},
      {0x10, {{5, u"P"}, {3, u"D"}}, u"P D-"},
  };
  SetCountry(Country::kDEU);
  for (const Case& c : cases) {
    const std::uint64_t s = b.Street(1, c.lists, c.flags);
    BuildStreetName(context_, s, out_);
    ASSERT_EQ(out_.Count(), 1u);
    EXPECT_EQ(out_.Item(0).kind, kItemStreet);
    EXPECT_EQ(Joined(out_), c.name) << c.flags;
  }
}

TEST_F(CompoundNameBuildersTest, TaiwanWritesTheOuterTrailingPartFirst) {
  const std::uint64_t s = b.Street(1, {{2, u"N"}, {4, u"T"}, {6, u"S"}});
  SetCountry(Country::kTWN);
  BuildStreetName(context_, s, out_);
  EXPECT_EQ(Joined(out_), u"N S T");
  SetCountry(Country::kDEU);
  BuildStreetName(context_, s, out_);
  EXPECT_EQ(Joined(out_), u"N T S");
}

TEST_F(CompoundNameBuildersTest, BuildingMarksAGluedOuterLeadingPart) {
  const std::uint64_t glued = b.Building(1, {{4, u"O"}, {2, u"I"}, {1, u"M"}}, 0x4);
  BuildBuildingName(context_, glued, out_);
  EXPECT_EQ(Items(out_), (Strings{u"I", u" ", u"OM"}));
  EXPECT_EQ(out_.Item(2).flag, 1);
  EXPECT_EQ(out_.Item(2).kind, kItemBuilding);
  EXPECT_EQ(out_.Item(1).kind, kItemSeparator);
  EXPECT_EQ(out_.Item(0).flag, 0);
  const std::uint64_t loose = b.Building(1, {{4, u"O"}, {1, u"M"}, {5, u"Z"}}, 0x10);
  BuildBuildingName(context_, loose, out_);
  EXPECT_EQ(Joined(out_), u"O M Z");  // no hyphen forms for buildings
  for (std::uint64_t i = 0; i < out_.Count(); ++i) EXPECT_EQ(out_.Item(i).flag, 0);
}

TEST_F(CompoundNameBuildersTest, OneSidedKinds) {
  const std::uint64_t sb = b.SubBuilding(1, {{2, u"APT"}, {1, u"5"}, {3, u"B"}}, 0x2);
  BuildSubBuildingName(context_, sb, out_);
  EXPECT_EQ(Items(out_), (Strings{u"APT", u" ", u"5B"}));
  EXPECT_EQ(out_.Item(0).kind, kItemSubBuilding);

  const std::uint64_t l = b.Locality(1, {{1, u"BERLIN"}, {2, u"BLN"}, {5, u"MITTE"}});
  BuildLocalityName(context_, l, false, out_);
  EXPECT_EQ(Joined(out_), u"BERLIN MITTE");
  BuildLocalityName(context_, l, true, out_);
  EXPECT_EQ(Joined(out_), u"BLN MITTE");
  EXPECT_EQ(out_.Item(0).kind, kItemLocality);

  const std::uint64_t p = b.Province(1, {{5, u"FREISTAAT"}, {3, u"BAYERN"}});
  r.SetProvinceAttr1(p, 0x1);
  BuildProvinceName(context_, p, out_);
  EXPECT_EQ(Items(out_), (Strings{u"FREISTAATBAYERN"}));

  const std::uint64_t o = b.Organization(1, {{1, u"ACME"}, {3, u"GMBH"}});
  BuildOrganizationName(context_, o, out_);
  EXPECT_EQ(Joined(out_), u"ACME GMBH");
  EXPECT_EQ(out_.Item(0).kind, kItemOrganization);

  BuildOrganizationName(context_, 255, out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(CompoundNameBuildersTest, StreetNameByVariant) {
  const std::uint64_t s = b.Street(1, {{2, u"MAIN"}, {9, u"EXT"}, {13, u"ALT"}, {14, u"OLD"}});
  struct Case {
    std::uint64_t variant;
    const char16_t* text;
  };
  const Case cases[] = {{8, u"MAIN"},      {1, u"MAIN"},       {9, u"MAIN EXT"},
                        {12, u"MAIN EXT"}, {13, u"MAIN, EXT"}, {99, u"MAIN, EXT"},
                        {100, u"OLD ALT"}, {101, u"MAIN, EXT"}};
  for (const Case& c : cases) {
    BuildStreetNameByVariant(context_, s, c.variant, out_);
    EXPECT_EQ(Joined(out_), c.text) << c.variant;
  }
  BuildStreetNameAndList9(context_, s, SeparatorSpace(), out_);
  EXPECT_EQ(out_.Item(0).word1, s);
  EXPECT_EQ(out_.Item(1).kind, kItemSeparator);
  EXPECT_EQ(out_.Item(2).kind, kItemStreet);

  // An empty name writes no separator before list 9.
  const std::uint64_t bare = b.Street(1, {{9, u"EXT"}});
  BuildStreetNameAndList9(context_, bare, SeparatorSpace(), out_);
  EXPECT_EQ(Items(out_), (Strings{u"EXT"}));
  BuildStreetNameAndList9(context_, 255, SeparatorSpace(), out_);
  EXPECT_EQ(out_.Count(), 0u);
}

}  // namespace
}  // namespace QV
