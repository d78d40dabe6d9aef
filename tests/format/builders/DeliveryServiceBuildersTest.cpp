// Delivery-service builders.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/DeliveryServiceBuilders.h"
#include "format/context/FormatRuleTables.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

class DeliveryServiceBuildersTest : public BuilderTesting::BuilderFixture {};

TEST_F(DeliveryServiceBuildersTest, Name) {
  struct Case {
    ModelTesting::ResultRecordBuilder::Lists lists;
    const char16_t* name;
  };
  const Case cases[] = {
      {{{2, u"PO"}, {1, u"BOX"}, {3, u"C"}}, u"PO BOX C"},
      {{{2, u"   "}, {1, u"BOX"}}, u"BOX"},
      {{{2, u"PO"}, {3, u"C"}}, u"PO  C"},
      {{{1, u" BOX "}, {2, u"PO"}}, u"PO BOX"},
  };
  for (const Case& c : cases) {
    const std::uint64_t d = b.DeliveryService(1, c.lists);
    BuildDeliveryServiceName(context_, d, out_);
    ASSERT_EQ(out_.Count(), 1u);
    EXPECT_EQ(Joined(out_), c.name);
    EXPECT_EQ(out_.Item(0).kind, kItemDeliveryService);
  }
}

TEST_F(DeliveryServiceBuildersTest, Variants) {
  const std::uint64_t d = b.DeliveryService(1, {{1, u"BOX"}, {7, u"STN A"}});
  b.DeliveryServicePart(d, {{0, u"12"}});
  const char16_t* expected[] = {
      u"",         u"BOX",          u"12",           u"BOX 12",       u"12 BOX", u"BOX STN A",
      u"12 STN A", u"BOX 12 STN A", u"12 BOX STN A", u"STN A BOX 12", u""};
  for (std::uint64_t v = 0; v < std::size(expected); ++v) {
    BuildDeliveryServiceByVariant(context_, d, v, out_);
    EXPECT_EQ(Joined(out_), expected[v]) << v;
  }
  BuildDeliveryServiceByVariant(context_, 255, 3, out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(DeliveryServiceBuildersTest, MissingPiecesLeaveNoSeparator) {
  const std::uint64_t noParts = b.DeliveryService(1, {{1, u"BAG"}});
  BuildDeliveryServiceByVariant(context_, noParts, 3, out_);
  EXPECT_EQ(Items(out_), (Strings{u"BAG"}));
  const std::uint64_t noName = b.DeliveryService(2, {});
  b.DeliveryServicePart(noName, {{0, u"7"}});
  BuildDeliveryServicePartsAndName(context_, noName, SeparatorSpace(), out_);
  EXPECT_EQ(Items(out_), (Strings{u"7"}));
  BuildDeliveryServiceByVariant(context_, noName, 9, out_);
  EXPECT_EQ(Items(out_), (Strings{u"7"}));
}

// Pairs write each entry by the variant the rules give it.
TEST_F(DeliveryServiceBuildersTest, Pairs) {
  const std::uint64_t first = b.DeliveryService(0x1, {{1, u"BOX"}});
  b.DeliveryServicePart(first, {{0, u"12"}});
  const std::uint64_t second = b.DeliveryService(0x2, {{1, u"RR"}});
  b.DeliveryServicePart(second, {{0, u"4"}});
  const std::uint64_t companion = b.DeliveryService(0x20000, {{1, u"STN"}, {2, u"MAIN"}});
  variants_.Set(kDeliveryServiceGroup, first, 3);
  variants_.Set(kDeliveryServiceGroup, second, 4);
  variants_.Set(kDeliveryServiceGroup, companion, 1);

  BuildDeliveryServicePair(context_, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"BOX 12, 4");
  BuildDeliveryServiceWithCompanion(context_, 0x2, out_);
  EXPECT_EQ(Joined(out_), u"4 RR MAIN STN");
  BuildDeliveryServicePairByLevels(context_, 0x2, 0x1, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"4 RR, BOX 12");
  // Either side may be missing; the separator never stands alone.
  BuildDeliveryServicePairByLevels(context_, 0x8, 0x1, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"BOX 12");
  BuildDeliveryServicePairByLevels(context_, 0x1, 0x8, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Joined(out_), u"BOX 12");
  BuildDeliveryServicePairByLevels(context_, 0x8, 0x10, SeparatorCommaSpace(), out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(DeliveryServiceBuildersTest, PairsWithoutSecondPieces) {
  const std::uint64_t first = b.DeliveryService(0x1, {{1, u"BAG"}});
  b.DeliveryService(0x2, {{1, u"RR"}});  // no parts
  variants_.Set(kDeliveryServiceGroup, first, 1);
  BuildDeliveryServicePair(context_, SeparatorCommaSpace(), out_);
  EXPECT_EQ(Items(out_), (Strings{u"BAG"}));
  // No companion: the first entry alone, no trailing blank.
  BuildDeliveryServiceWithCompanion(context_, 0x1, out_);
  EXPECT_EQ(Items(out_), (Strings{u"BAG"}));
  // A variant outside 1-9 builds nothing for that entry.
  variants_.Set(kDeliveryServiceGroup, first, 0);
  BuildDeliveryServicePair(context_, SeparatorCommaSpace(), out_);
  EXPECT_EQ(out_.Count(), 0u);
}

}  // namespace
}  // namespace QV
