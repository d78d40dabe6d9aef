// Building and sub-building variants.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/BuildingVariantBuilders.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

class BuildingVariantBuildersTest : public BuilderTesting::BuilderFixture {
 protected:
  std::uint64_t Apartment(std::uint32_t attachment, std::uint32_t attr3) {
    const std::uint64_t e = b.SubBuilding(1, {{1, u"APT"}}, attachment, attr3);
    b.SubBuildingPart(e, {{0, u"5"}});
    return e;
  }
};

TEST_F(BuildingVariantBuildersTest, SubBuildingJoints) {
  struct Case {
    std::uint32_t attachment;
    std::uint32_t attr3;
    const char16_t* nameFirst;
    const char16_t* partFirst;
  };
  const Case cases[] = {
      {0, 0x20, u"APT/5", u"5/APT"},
      {0, 0x40, u"APT-5", u"5 APT"},
      {0, 0, u"APT 5", u"5 APT"},
      {0x4, 0x20, u"APT5", u"5APT"},
  };
  for (const Case& c : cases) {
    const std::uint64_t e = Apartment(c.attachment, c.attr3);
    BuildSubBuildingByVariant(context_, e, 3, out_);
    EXPECT_EQ(Joined(out_), c.nameFirst) << c.attachment << " " << c.attr3;
    BuildSubBuildingByVariant(context_, e, 4, out_);
    EXPECT_EQ(Joined(out_), c.partFirst) << c.attachment << " " << c.attr3;
  }
}

TEST_F(BuildingVariantBuildersTest, SubBuildingVariants) {
  const std::uint64_t e = Apartment(0, 0x20);
  BuildSubBuildingByVariant(context_, e, 1, out_);
  EXPECT_EQ(Joined(out_), u"APT");
  BuildSubBuildingByVariant(context_, e, 2, out_);
  EXPECT_EQ(Joined(out_), u"5");
  BuildSubBuildingByVariant(context_, e, 5, out_);
  EXPECT_EQ(out_.Count(), 0u);
  BuildSubBuildingByVariant(context_, 255, 3, out_);
  EXPECT_EQ(out_.Count(), 0u);
  // Parts without a name: no joint in front of them.
  const std::uint64_t bare = b.SubBuilding(1, {}, 0, 0x20);
  b.SubBuildingPart(bare, {{0, u"7"}});
  BuildSubBuildingByVariant(context_, bare, 3, out_);
  EXPECT_EQ(Items(out_), (Strings{u"7"}));
}

TEST_F(BuildingVariantBuildersTest, BuildingVariants) {
  const std::uint64_t named = b.Building(1, {{1, u"TOWER"}});
  for (std::uint64_t v : {3u, 4u}) {
    BuildBuildingByVariant(context_, named, v, out_);
    EXPECT_EQ(Items(out_), (Strings{u"TOWER"})) << v;
  }
  b.BuildingPart(named, {{0, u"B"}, {1, u"2"}});
  BuildBuildingByVariant(context_, named, 3, out_);
  EXPECT_EQ(Joined(out_), u"TOWER B2");
  BuildBuildingByVariant(context_, named, 4, out_);
  EXPECT_EQ(Joined(out_), u"B TOWER");
  EXPECT_EQ(out_.Item(0).kind, kItemSeparator);
  BuildBuildingByVariant(context_, named, 2, out_);
  EXPECT_EQ(Joined(out_), u"B2");
  BuildBuildingByVariant(context_, named, 0, out_);
  EXPECT_EQ(out_.Count(), 0u);
}

}  // namespace
}  // namespace QV
