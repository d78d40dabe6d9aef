// ElementBuilderContext: the country, the country of origin and the mask.
#include <gtest/gtest.h>

#include "format/context/ElementBuilderContext.h"
#include "support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::TestRegion;
using ModelTesting::Text;

// These tests check how a builder context takes over a country, a country of origin and the postal
// code mask that belongs to the country. SetCountry changes this state, and Shape then applies the
// current mask to a value and returns what is in the output.
class ElementBuilderContextTest : public ::testing::Test {
 protected:
  std::u16string Shape(const std::u16string& value, int* status = nullptr) {
    // The output starts with a known text, so a mask that writes nothing can be told from one that
    // writes an empty value.
    UniString out = Make(u"unchanged", region_.get());
    const int s = builders_.PostalCodeMask().Apply(Make(value, region_.get()), out);
    if (status != nullptr) *status = s;
    return Text(out);
  }

  // The order of the members matters: the record and the context use the region, so it is
  // constructed first and destroyed last.
  TestRegion region_;
  AddressRecord record_{region_.get()};
  ElementBuilderContext builders_{region_.get(), &record_};
};

TEST_F(ElementBuilderContextTest, StartsWithoutCountryAndShapesNothing) {
  EXPECT_EQ(builders_.Country(), 0);
  EXPECT_EQ(builders_.Address(), &record_);
  EXPECT_EQ(builders_.FormatContext(), nullptr);
  EXPECT_TRUE(builders_.CountryOfOrigin().IsEmpty());
  int status = 0;
  EXPECT_EQ(Shape(u"12345", &status), u"unchanged");
  EXPECT_EQ(status, 1);
}

TEST_F(ElementBuilderContextTest, CountrySetsTheMask) {
  struct Case {
    std::int32_t country;
    const char16_t* value;
    const char16_t* shaped;
  };
  const Case cases[] = {
      {Country::kDEU, u"D-12345", u"D-12345"},     {Country::kDEU, u"12345", u"12345"},
      {Country::kNLD, u"1234ab", u"1234 AB"},      {Country::kGBR, u"sw1a1aa", u"SW1A 1AA"},
      {Country::kECU, u"12345678", u"EC12345678"},
  };
  for (const Case& c : cases) {
    // The origin is DEU in all cases, so the different shapes come from the country alone.
    builders_.SetCountry(c.country, Make(u"DEU", region_.get()));
    EXPECT_EQ(Shape(c.value), c.shaped) << CountryAlpha3Code(c.country);
  }
}

TEST_F(ElementBuilderContextTest, CountryZeroKeepsTheLastCountry) {
  builders_.SetCountry(Country::kNLD, Make(u"NLD", region_.get()));
  // Country 0 makes the whole call a no-op: the empty origin is not taken over either. A real
  // country, as below, does replace the origin with an empty one.
  builders_.SetCountry(0, EmptyUniString);
  EXPECT_EQ(builders_.Country(), Country::kNLD);
  EXPECT_EQ(Text(builders_.CountryOfOrigin()), u"NLD");
  EXPECT_EQ(Shape(u"1234ab"), u"1234 AB");
  builders_.SetCountry(Country::kDEU, EmptyUniString);
  EXPECT_TRUE(builders_.CountryOfOrigin().IsEmpty());
}

}  // namespace
}  // namespace QV
