// The element-builder dispatcher: codes reach their builders with the masks
// and separators of the code table.
#include "BuilderTestSupport.h"
#include "format/builders/ElementBuilderDispatcher.h"
#include "format/context/FormatRuleTables.h"

namespace QV {
namespace {

class ElementBuilderDispatcherTest : public BuilderTesting::BuilderFixture {
 protected:
  std::uint64_t Street(std::uint32_t levels, const char16_t* name, const char16_t* number) {
    const std::uint64_t s = b.Street(levels, {{2, name}, {9, u"X"}});
    b.StreetPart(s, {{0, number}});
    variants_.Set(kStreetGroup, s, 2);
    return s;
  }
  std::u16string Code(std::uint32_t code) {
    BuildElementItems(context_, code, out_);
    return Joined(out_);
  }
};

TEST_F(ElementBuilderDispatcherTest, CodesOnARecord) {
  Street(1, u"MAIN ST", u"10");
  Street(2, u"HIGH ST", u"20");
  Street(4, u"LOW RD", u"30");
  Street(8, u"END LN", u"40");
  const std::uint64_t unit = b.SubBuilding(1, {{1, u"APT"}});
  b.SubBuildingPart(unit, {{0, u"5"}});
  variants_.Set(kSubBuildingGroup, unit, 3);
  const std::uint64_t tower = b.Building(1, {{1, u"TOWER"}});
  variants_.Set(kBuildingGroup, tower, 1);
  const std::uint64_t box = b.DeliveryService(1, {{1, u"PO BOX"}});
  b.DeliveryServicePart(box, {{0, u"7"}});
  variants_.Set(kDeliveryServiceGroup, box, 3);
  const std::uint64_t town = b.Locality(2, {{1, u"OLDTOWN"}});
  variants_.Set(kLocalityGroup, town, 1);

  struct Case {
    std::uint32_t code;
    const char16_t* text;
  };
  const Case cases[] = {
      {0, u""},
      {1, u"10"},
      {2, u"MAIN ST 10"},
      {3, u"HIGH ST 20"},
      {4, u"LOW RD 30"},
      {5, u"END LN 40"},
      {6, u"MAIN ST 10 HIGH ST 20"},
      {7, u"LOW RD 30 HIGH ST 20"},
      {9, u"MAIN ST 10, HIGH ST 20"},
      {10, u"MAIN ST"},
      {12, u"MAIN ST X"},
      {13, u"HIGH ST X"},
      {16, u"TOWER"},
      {17, u""},
      {21, u"APT 5"},
      {28, u"APT 5 MAIN ST 10"},
      {30, u"5/10 MAIN ST"},
      {31, u"5-10 MAIN ST"},
      {36, u"APT 5, TOWER"},
      {47, u"PO BOX 7"},
      {48, u""},
      {53, u"PO BOX 7 OLDTOWN"},
      {64, u"MAIN ST 10, TOWER"},
      {85, u"MAIN ST 10, OLDTOWN"},
      {104, u"OLDTOWN"},
      {115, u""},
      {118, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(Code(c.code), c.text) << c.code;
}

// Codes 10, 12 and 13 need the Street entry of their level themselves.
TEST_F(ElementBuilderDispatcherTest, StreetLookedUpByTheCode) {
  Street(2, u"HIGH ST", u"20");
  EXPECT_EQ(Code(10), u"");
  EXPECT_EQ(Code(12), u"");
  EXPECT_EQ(Code(13), u"HIGH ST X");
}

}  // namespace
}  // namespace QV
