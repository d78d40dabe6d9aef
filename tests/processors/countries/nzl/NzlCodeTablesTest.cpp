// The New Zealand code tables: street types, qualifiers and delivery types,
// word to code and back.

#include <gtest/gtest.h>

#include "processors/base/ProcessorTestSupport.h"
#include "processors/countries/nzl/NzlProcessor.h"

namespace QV::ProcessorTesting {
namespace {

using MapFunction = UniString (*)(ZBRL::Allocator*, const UniString&, bool);

// One call of a table function: `decode` false turns a word into its code, true turns a code into
// its word.
struct MapCase {
  MapFunction map;
  const char* text;
  bool decode;
  const char* expected;
};

TEST(NzlCodeTablesTest, WordsAndCodesBothWays) {
  // Street type codes are two hexadecimal digits, the other two tables use one. An unknown word
  // encodes to zeros and an unknown code decodes to an empty text, but an empty code decodes to
  // zeros. Matching is exact: "Road" and "P O BOX" find nothing. Two codes may share a word, as 89
  // and 8A do for VALLEY, and encoding then gives 89.
  const MapCase cases[] = {
      {MapStreetType, "VALLEY", false, "89"},
      {MapStreetType, "89", true, "VALLEY"},
      {MapStreetType, "8A", true, "VALLEY"},
      {MapStreetType, "ROAD", false, "6F"},
      {MapStreetType, "Road", false, "00"},
      {MapStreetType, "00", true, ""},
      {MapStreetType, "", true, "00"},
      {MapStreetType, "1", true, ""},
      {MapStreetType, "ACCESS", false, "01"},
      {MapStreetType, "BAY", false, "0A"},
      {MapStreetType, "AVENUE", false, "08"},
      {MapStreetType, "STREET", false, "80"},
      {MapStreetType, "83", true, "TTOWERS"},
      {MapStreetType, "SERVICE LANE", false, "75"},
      {MapStreetType, "7B", true, "STATE HIGHWAY"},
      {MapStreetType, "WYND", false, "96"},
      {MapStreetType, "ROADWAYROADWAYROADWAYROADWAYROADWAYROADWAY", false, "00"},
      {MapStreetQualifier, "NO 2", false, "E"},
      {MapStreetQualifier, "E", true, "NO 2"},
      {MapStreetQualifier, "NORTH EAST", false, "0"},
      {MapStreetQualifier, "", false, "0"},
      {MapStreetQualifier, "F", true, ""},
      {MapDeliveryType, "PO BOX", false, "3"},
      {MapDeliveryType, "P O BOX", false, "0"},
      {MapDeliveryType, "5", true, ""},
      {MapDeliveryType, "1", true, "CMB"},
      {MapDeliveryType, "", true, "0"},
  };
  TestAllocator allocator;
  for (const MapCase& c : cases) {
    EXPECT_EQ(Narrow(c.map(&allocator, Text(&allocator, c.text), c.decode)), c.expected)
        << c.text << (c.decode ? " decoded" : " encoded");
  }
}

// A character above U+00FF matches no row, in either direction.
TEST(NzlCodeTablesTest, WideCharacterMatchesNothing) {
  TestAllocator allocator;
  UniString road = Text(&allocator, "ROAD");
  // The low byte of U+0100 is zero, so a comparison cut down to bytes could take it for the end of
  // "ROAD" and return 6F.
  road.AppendCodePoint(0x100);
  EXPECT_EQ(Narrow(MapStreetType(&allocator, road, false)), "00");
}

}  // namespace
}  // namespace QV::ProcessorTesting
