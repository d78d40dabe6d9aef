// Province and locality builders.
#include "BuilderTestSupport.h"
#include "format/builders/AreaBuilders.h"
#include "format/builders/BuilderConventions.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

class AreaBuildersTest : public BuilderTesting::BuilderFixture {};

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

TEST_F(AreaBuildersTest, Extras) {
  const std::uint64_t l = b.Locality(1, {{1, u"LYON"}, {6, u"B"}, {7, u"A"}, {8, u"C"}});
  BuildLocalityExtras(context_, l, out_);
  EXPECT_EQ(Items(out_), (Strings{u"A", u"B", u"C"}));
  BuildLocalityNameAndExtras(context_, l, SeparatorSpacedHyphen(), out_);
  EXPECT_EQ(Joined(out_), u"LYON - ABC");

  const std::uint64_t plain = b.Locality(2, {{1, u"PARIS"}});
  BuildLocalityExtras(context_, plain, out_);
  EXPECT_EQ(out_.Count(), 0u);
  BuildLocalityNameAndExtras(context_, plain, SeparatorSpacedHyphen(), out_);
  EXPECT_EQ(Items(out_), (Strings{u"PARIS"}));
  BuildLocalityNameAndExtras(context_, 255, SeparatorSpacedHyphen(), out_);
  EXPECT_EQ(out_.Count(), 0u);
}

}  // namespace
}  // namespace QV
