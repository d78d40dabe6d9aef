// Builders writing entries in the variants the format rules choose.
#include "format/context/ItemRuleVariantSource.h"

#include <gtest/gtest.h>

#include "format/builders/BuilderConventions.h"
#include "format/builders/ContactBuilders.h"
#include "format/builders/DeliveryServiceBuilders.h"
#include "format/context/ItemRuleGroupTable.h"
#include "support/ModelTestSupport.h"
#include "support/ResultRecordBuilder.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

class ItemRuleVariantSourceTest : public ::testing::Test {
 protected:
  void SetCountry(std::int32_t country) {
    conditions_.Attach(country, &r);
    LoadItemRuleGroups(country, groups_);
    builders_.SetCountry(country, EmptyUniString);
  }
  std::u16string Joined() const { return ModelTesting::Text(out_.JoinText()); }

  ModelTesting::TestRegion region_;
  AddressRecord r{region_.get()};
  ModelTesting::ResultRecordBuilder b{r};
  FormatConditions conditions_{region_.get(), 0, &r};
  ItemRuleGroup groups_[kItemRuleGroupCount];
  FormatRuleInputs inputs_{conditions_, 1, false, nullptr};
  ItemRuleVariantSource variants_{groups_, inputs_};
  ElementBuilderContext builders_{region_.get(), &r};
  ElementItemList out_{region_.get()};
};

// DEU: a bare delivery service is written by name (variant 1), one with a
// box number as name and number (3); the pair follows the same rules.
TEST_F(ItemRuleVariantSourceTest, DeliveryServicePairByRules) {
  SetCountry(Country::kDEU);
  builders_.SetVariantSource(&variants_);
  const std::uint64_t d = b.DeliveryService(1, {{1, u"POSTFACH"}});
  BuildDeliveryServicePairByLevels(builders_, 1, 2, SeparatorSpace(), out_);
  EXPECT_EQ(Joined(), u"POSTFACH");
  b.DeliveryServicePart(d, {{0, u"1234"}});
  EXPECT_EQ(variants_.SelectVariant(kDeliveryServiceGroup, d), 3u);
  BuildDeliveryServicePairByLevels(builders_, 1, 2, SeparatorSpace(), out_);
  EXPECT_EQ(Joined(), u"POSTFACH 1234");
}

// GBR: contact form 2 (list 9 first) without an address type, 3 (list 8
// first) for address type 0x81.
TEST_F(ItemRuleVariantSourceTest, ContactFormByRules) {
  SetCountry(Country::kGBR);
  builders_.SetVariantSource(&variants_);
  b.Contact(1, {{2, u"JOHN"}, {1, u"SMITH"}, {8, u"DR"}, {9, u"ATTN"}});
  BuildContactByLevel(builders_, 1, out_);
  EXPECT_EQ(Joined(), u"ATTN JOHN SMITH");
  b.Header(0x81, 0, 0);
  BuildContactByLevel(builders_, 1, out_);
  EXPECT_EQ(Joined(), u"DR JOHN SMITH");
}

TEST_F(ItemRuleVariantSourceTest, NoSourceOrUnknownGroupBuildsNothing) {
  SetCountry(Country::kDEU);
  b.Contact(1, {{1, u"SMITH"}});
  BuildContactByLevel(builders_, 1, out_);
  EXPECT_EQ(out_.Count(), 0u);
  EXPECT_EQ(variants_.SelectVariant(-1, 0), 0u);
  EXPECT_EQ(variants_.SelectVariant(kItemRuleGroupCount, 0), 0u);
}

}  // namespace
}  // namespace QV
