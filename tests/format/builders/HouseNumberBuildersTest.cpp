// House numbers and part sub-entry texts.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/HouseNumberBuilders.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Lists = ModelTesting::ResultRecordBuilder::Lists;
using Strings = std::vector<std::u16string>;

class HouseNumberBuildersTest : public BuilderTesting::BuilderFixture {
 protected:
  std::uint64_t StreetWithParts(std::initializer_list<Lists> parts, std::uint32_t attr = 0) {
    const std::uint64_t s = b.Street(1, {{2, u"MAIN"}});
    for (const Lists& p : parts) b.StreetPart(s, p, attr);
    return s;
  }
};

TEST_F(HouseNumberBuildersTest, StreetNumberForms) {
  struct Case {
    std::initializer_list<Lists> parts;
    Strings number;
    Strings compact;
  };
  const Case cases[] = {
      {{{{0, u"12"}, {1, u"A"}}}, {u"12", u" A"}, {u"12A"}},
      {{{{0, u"12"}, {3, u"B"}, {1, u"A"}}}, {u"12", u" BA"}, {u"12BA"}},
      {{{{2, u"NO"}, {0, u"12"}}}, {u"NO", u" 12"}, {u"NO12"}},
      {{{{0, u"12"}}, {{0, u"14"}}}, {u"12", u" 14"}, {u"1214"}},
      {{{{0, u"12"}, {4, u"X"}}}, {u"12", u" X"}, {u"12X"}},
  };
  SetCountry(Country::kDEU);
  for (const Case& c : cases) {
    const std::uint64_t s = StreetWithParts(c.parts);
    BuildStreetNumber(context_, s, out_);
    EXPECT_EQ(Items(out_), c.number);
    for (std::uint64_t i = 0; i < out_.Count(); ++i) EXPECT_EQ(out_.Item(i).kind, kItemNumber);
    BuildStreetNumberCompact(context_, s, out_);
    EXPECT_EQ(Items(out_), c.compact);
  }
}

TEST_F(HouseNumberBuildersTest, BahrainWritesTheWholeNumberTextFirst) {
  const std::uint64_t s = StreetWithParts({{{0, u"12"}, {4, u"X"}}});
  SetCountry(Country::kBHR);
  BuildStreetNumber(context_, s, out_);
  EXPECT_EQ(Joined(out_), u"X 12");
  BuildStreetNumberCompact(context_, s, out_);
  EXPECT_EQ(Joined(out_), u"X 12");
  SetCountry(Country::kDEU);
  BuildStreetNumberAll(context_, s, out_);
  EXPECT_EQ(Joined(out_), u"X 12");
}

TEST_F(HouseNumberBuildersTest, VariantsAndLevels) {
  const std::uint64_t s = StreetWithParts({{{0, u"12"}, {1, u"A"}}});
  BuildStreetNumberVariant(context_, s, 1, out_);
  EXPECT_EQ(Joined(out_), u"12 A");
  BuildStreetNumberVariant(context_, s, 3, out_);
  EXPECT_EQ(Joined(out_), u"12A");
  BuildStreetNumberVariant(context_, s, 4, out_);
  EXPECT_EQ(out_.Count(), 0u);

  BuildStreetNumberByLevel(context_, 1, out_);
  EXPECT_EQ(Joined(out_), u"12 A");
  const std::uint64_t compact = b.Street(2, {{2, u"SIDE"}});
  b.StreetPart(compact, {{0, u"7"}, {1, u"B"}}, 0x4);
  BuildStreetNumberByLevel(context_, 2, out_);
  EXPECT_EQ(Joined(out_), u"7B");
  BuildStreetNumberByLevel(context_, 4, out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(HouseNumberBuildersTest, AbsentEntriesAndEntriesWithoutParts) {
  const std::uint64_t bare = b.Street(1, {{2, u"MAIN"}});
  BuildStreetNumber(context_, bare, out_);
  EXPECT_EQ(out_.Count(), 0u);
  BuildStreetNumberAll(context_, 255, out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(HouseNumberBuildersTest, PartBuildersWriteTheListsWithoutBlanks) {
  const std::uint64_t sb = b.SubBuilding(1, {});
  b.SubBuildingPart(sb, {{2, u"APT"}, {0, u"5"}});
  BuildSubBuildingParts(context_, sb, out_);
  EXPECT_EQ(Items(out_), (Strings{u"APT5"}));
  const std::uint64_t bl = b.Building(1, {});
  b.BuildingPart(bl, {{0, u"A"}});
  b.BuildingPart(bl, {{0, u"2"}});
  BuildBuildingParts(context_, bl, out_);
  EXPECT_EQ(Joined(out_), u"A2");
  const std::uint64_t d = b.DeliveryService(1, {});
  b.DeliveryServicePart(d, {{0, u"12 34"}});
  BuildDeliveryServiceParts(context_, d, out_);
  EXPECT_EQ(Items(out_), (Strings{u"12", u" 34"}));
  EXPECT_EQ(out_.Item(1).kind, kItemNumber);
}

}  // namespace
}  // namespace QV
