// Delivery-service builders.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/DeliveryServiceBuilders.h"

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

}  // namespace
}  // namespace QV
