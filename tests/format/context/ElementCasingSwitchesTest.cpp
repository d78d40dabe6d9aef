// Element casing switches.
#include <gtest/gtest.h>

#include "format/context/ElementCasingSwitches.h"
#include "support/ModelTestSupport.h"
#include "support/ResultRecordBuilder.h"

namespace QV {
namespace {

using ModelTesting::ResultRecordBuilder;
using ModelTesting::TestRegion;

// The tests check whether a casing setting applies to an element, first as a plain rule over
// casing, status and switch, then through the functions that fetch the status from a record entry.
// The native casing mark in the status is what can hold a casing back.
TEST(ElementCasingSwitchesTest, TableOfCasings) {
  struct Case {
    std::int32_t casing;
    bool marked;
    bool mixedSwitch;
    bool applies;
  };
  // Native casing is blocked by the mark alone, mixed casing only by mark and switch together.
  // No-change never applies, and the unknown value 99 applies like upper or lower.
  const Case cases[] = {
      {kCasingNoChange, false, false, false},
      {kCasingNoChange, true, true, false},
      {kCasingMixed, true, true, false},
      {kCasingMixed, true, false, true},
      {kCasingMixed, false, true, true},
      {kCasingNative, true, false, false},
      {kCasingNative, false, false, true},
      {kCasingUpper, true, true, true},
      {kCasingLower, true, true, true},
      {kCasingGlobal, true, true, true},
      {99, true, true, true},
  };
  for (const Case& c : cases) {
    // Unmarked cases pass 0x1 rather than 0, so another status bit must not be taken for the mark.
    EXPECT_EQ(CasingApplies(c.casing, c.marked ? kNativeCasingMark : 0x1, c.mixedSwitch), c.applies)
        << c.casing << " " << c.marked << " " << c.mixedSwitch;
  }
}

TEST(ElementCasingSwitchesTest, EachElementReadsItsStatusAttribute) {
  TestRegion region;
  AddressRecord r(region.get());
  ResultRecordBuilder b(r);
  const std::uint64_t s = b.Street(1, {{2, u"Rue"}}, 0, kNativeCasingMark);
  EXPECT_FALSE(CasingAppliesToStreet(kCasingNative, r, s, false));
  EXPECT_TRUE(CasingAppliesToStreet(kCasingUpper, r, s, false));
  EXPECT_TRUE(CasingAppliesToStreet(kCasingNative, r, 5, false));  // spare entry: no mark

  const std::uint64_t o = b.Organization(1, {{1, u"acme"}}, 0, kNativeCasingMark);
  EXPECT_FALSE(CasingAppliesToOrganization(kCasingMixed, r, o, true));
  // The entry has no items, but its mark still counts.
  const std::uint64_t d = b.DeliveryService(1, {}, kNativeCasingMark);
  EXPECT_FALSE(CasingAppliesToDeliveryService(kCasingNative, r, d, false));
  const std::uint64_t l = b.Locality(1, {{1, u"Köln"}}, kNativeCasingMark);
  EXPECT_FALSE(CasingAppliesToLocality(kCasingMixed, r, l, true));
  EXPECT_TRUE(CasingAppliesToLocality(kCasingMixed, r, l, false));
  const std::uint64_t p = b.Province(1, {{3, u"Bayern"}});
  EXPECT_TRUE(CasingAppliesToProvince(kCasingNative, r, p, true));
}

}  // namespace
}  // namespace QV
