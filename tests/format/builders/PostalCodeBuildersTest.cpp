// Postal-code builders.
#include "BuilderTestSupport.h"
#include "format/builders/BuilderConventions.h"
#include "format/builders/CountryElementBuilders.h"
#include "format/builders/PostalCodeBuilders.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Strings = std::vector<std::u16string>;

// Checks how a postal code is built from a complete text or from two halves, and when the result
// is stored in the record. The variant is passed as an argument here, so variants_ is not filled.
// The country must be set first where halves are to be shaped, since the mask comes from it.
class PostalCodeBuildersTest : public BuilderTesting::BuilderFixture {};

TEST_F(PostalCodeBuildersTest, ACompleteCodeIsReturnedAsItStands) {
  SetCountry(Country::kBRA);  // mask "/>#d:5#$-$#d:3/"
  // List 1 holds a complete code and wins over list 3. The mask is not applied to it, so no hyphen
  // is put after the fifth digit.
  const std::uint64_t p = b.PostalCode(1, {{1, u"01310100"}, {3, u"99999"}});
  BuildPostalCode(context_, p, out_);
  EXPECT_EQ(Items(out_), (Strings{u"01310100"}));
  EXPECT_EQ(out_.Item(0).kind, kItemPostalCode);
}

TEST_F(PostalCodeBuildersTest, HalvesAreShapedAndStoredBack) {
  SetCountry(Country::kTHA);  // mask "/>#d:5#$-$#d:4/"
  // Lists 3 and 4 are the halves: five digits, the hyphen of the mask, then four digits.
  const std::uint64_t p = b.PostalCode(1, {{3, u"12345"}, {4, u"6789"}});
  BuildPostalCode(context_, p, out_);
  EXPECT_EQ(Items(out_), (Strings{u"12345-6789"}));
  // The result is kept under variant 1 as two items, with the hyphen in the before text of the
  // second, so a later call can reuse it without the mask.
  const ElementItemList& stored = r.GetPostalCodeElementList(p, 1);
  ASSERT_EQ(stored.Count(), 2u);
  EXPECT_EQ(ModelTesting::Text(stored.Item(0).value), u"12345");
  EXPECT_EQ(ModelTesting::Text(stored.Item(1).value), u"6789");
  EXPECT_EQ(ModelTesting::Text(stored.Item(1).before), u"-");

  // A later mask does not reshape the stored code.
  SetCountry(Country::kDEU);
  BuildPostalCode(context_, p, out_);
  EXPECT_EQ(Joined(out_), u"12345-6789");
}

TEST_F(PostalCodeBuildersTest, NothingToBuildLeavesTheRecordAlone) {
  SetCountry(Country::kDEU);
  const std::uint64_t p = b.PostalCode(1, {});
  BuildPostalCode(context_, p, out_);
  EXPECT_EQ(out_.Count(), 0u);
  EXPECT_EQ(r.GetPostalCodeElementList(p, 1).Count(), 0u);
  // Past the count nothing is written to the spare entry either.
  BuildPostalCode(context_, 255, out_);
  // Only one code was added, so 2 is as much out of range as 255.
  BuildPostalCode(context_, 2, out_);
  EXPECT_EQ(out_.Count(), 0u);
  EXPECT_EQ(r.GetPostalCodeElementList(7, 1).Count(), 0u);
}

TEST_F(PostalCodeBuildersTest, WithoutACountryTheMaskShapesNothing) {
  // List 3 needs a mask to become a code. With none, nothing is written and nothing is stored, so
  // no empty result is left behind for a later call.
  const std::uint64_t p = b.PostalCode(1, {{3, u"12345"}});
  BuildPostalCode(context_, p, out_);
  EXPECT_EQ(out_.Count(), 0u);
  EXPECT_EQ(r.GetPostalCodeElementList(p, 1).Count(), 0u);
}

TEST_F(PostalCodeBuildersTest, CodeAndList4) {
  SetCountry(Country::kDEU);
  const std::uint64_t p = b.PostalCode(1, {{1, u"12345"}, {4, u"6789"}});
  BuildPostalCodeAndList4(context_, p, SeparatorSpace(), out_);
  EXPECT_EQ(Items(out_), (Strings{u"12345", u" ", u"6789"}));
  // Without list 4 the separator is left out too.
  const std::uint64_t q = b.PostalCode(2, {{1, u"12345"}});
  BuildPostalCodeAndList4(context_, q, SeparatorSpace(), out_);
  EXPECT_EQ(Items(out_), (Strings{u"12345"}));
  // Variant 3 gives the same text as the direct call with a blank.
  BuildPostalCodeByVariant(context_, p, 3, out_);
  EXPECT_EQ(Joined(out_), u"12345 6789");
}

TEST_F(PostalCodeBuildersTest, Variants) {
  SetCountry(Country::kDEU);
  const std::uint64_t p = b.PostalCode(1, {{1, u"12345"}, {5, u"D"}});
  r.SetPostalCodeAttr1(p, 0x1);
  BuildPostalCodeByVariant(context_, p, 1, out_);
  EXPECT_EQ(Joined(out_), u"12345");
  // Variant 2 puts list 5 directly in front of the code: D and 12345 without a blank.
  BuildPostalCodeByVariant(context_, p, 2, out_);
  EXPECT_EQ(Joined(out_), u"D12345");
  BuildPostalCodeByVariant(context_, p, 4, out_);
  EXPECT_EQ(out_.Count(), 0u);  // no delivery service
  // An empty delivery service is not enough for variant 5; it needs a part, whose text then comes
  // first: CEDEX, D, 12345.
  const std::uint64_t d = b.DeliveryService(2, {});
  BuildPostalCodeByVariant(context_, p, 5, out_);
  EXPECT_EQ(out_.Count(), 0u);  // no parts
  b.DeliveryServicePart(d, {{0, u"CEDEX"}});
  BuildPostalCodeByVariant(context_, p, 5, out_);
  EXPECT_EQ(Joined(out_), u"CEDEXD12345");
  // Variant 4 stays empty although a service with a part now exists at level 2, the one variant 5
  // uses.
  BuildPostalCodeByVariant(context_, p, 4, out_);
  EXPECT_EQ(out_.Count(), 0u);
  BuildPostalCodeByVariant(context_, p, 6, out_);
  EXPECT_EQ(out_.Count(), 0u);
}

TEST_F(PostalCodeBuildersTest, CountryText) {
  const std::uint64_t c = r.AddCountryEntry(1, 0);
  r.SetCountryElementListText(c, 0, ModelTesting::Make(u"DEUTSCHLAND", region_.get()));
  // The country text is returned and not put into out_. Variant 2 and an index past the entries
  // both give an empty text.
  EXPECT_EQ(ModelTesting::Text(BuildCountryText(context_, c, 1)), u"DEUTSCHLAND");
  EXPECT_TRUE(BuildCountryText(context_, c, 2).IsEmpty());
  EXPECT_TRUE(BuildCountryText(context_, 255, 1).IsEmpty());
}

}  // namespace
}  // namespace QV
