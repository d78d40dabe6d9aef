// The numbers of a reference range whose last two digits are a delivery
// point, for street ranges and for box ranges tied to add-on spans.

#include <gtest/gtest.h>

#include <string>

#include "base/MemoryRegion.h"
#include "usa/checks/ConversionLookup.h"

namespace QV {
namespace {

std::string Text(const ByteString& s) {
  return std::string(s.GetLength() != 0 ? s.GetBuffer() : "", s.GetLength());
}

class RangeNumberSearchTest : public ::testing::Test {
 protected:
  ByteString B(const std::string& s) {
    return ByteString(&working, s.data(), static_cast<std::uint32_t>(s.size()));
  }
  ZBRL::MemoryRegion working = ZBRL::MemoryRegion::ConstructFromHeap(4u << 20, "Context");
  ConversionLookup lookup{&working, nullptr, nullptr};
  ByteString route{&working}, type{&working}, numbers{&working};
};

TEST_F(RangeNumberSearchTest, NumbersOfStreetRanges) {
  const struct {
    const char* ranges;
    const char* point;
    bool parity;
    bool all;
    const char* numbers;
  } cases[] = {
      {"100-198", "05", true, false, ""},  // even bounds, odd number
      {"100-198", "06", true, false, "106"},
      {"100-198", "05", false, false, "105"},
      {"101-399", "23", false, false, "123|223|323"},
      {"A1-C1", "01", false, false, "A1|B1|C1"},
      {"1A-1C", "01", false, false, "1A|1B|1C"},
      {"100-198|150-260", "60", false, false, "160|260"},  // 160 listed once
      {"100-198|150-260", "60", false, true, "160|160|260"},
      {"7", "07", false, false, "7"},  // a single number is both bounds
      {"A-1-A-199", "50", false, false, "A-50|A-150"},  // bounds holding dashes: the middle dash divides
      {"", "05", false, false, ""},
      {"1-99999", "01", false, false,
       "1|101|201|301|401|501|601|701|801|901|1001|1101|1201|1301|1401|1501|1601|1701|1801|1901|"
       "2001|2101|2201|2301|2401|2501|2601|2701|2801|2901"},  // thirty hundreds at most
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ranges) + " / " + c.point);
    const int found = lookup.SearchRange(B(c.ranges), B(c.point), route, type, numbers, c.parity,
                                         c.all);
    EXPECT_EQ(found, *c.numbers != 0 ? 1 : 0);
    EXPECT_EQ(Text(numbers), c.numbers);
  }
}

// A damaged range whose prefixes span control and high bytes lists its
// bounds' own prefixes and the letters between, not every byte value: the
// list of thirty hundreds stays small.
TEST_F(RangeNumberSearchTest, PrefixRunsOverLettersOnly) {
  const std::string ranges = std::string("\x07" "1-") + "\xFF" "99999";
  ASSERT_EQ(lookup.SearchRange(B(ranges), B("01"), route, type, numbers, false, false), 1);
  const std::string text = Text(numbers);
  std::size_t entries = 1;
  for (char c : text) entries += c == '|' ? 1 : 0;
  EXPECT_EQ(entries, (2u + 52u) * 30u);
  EXPECT_EQ(text.rfind("\x07" "1|A1|B1|", 0), 0u);
  EXPECT_EQ(text.find("\x08"), std::string::npos);
}

TEST_F(RangeNumberSearchTest, RouteAndTypeOnlyWithTheMarkerAndANumber) {
  ASSERT_EQ(lookup.SearchRange(B("100-198\xA7" "C005S"), B("06"), route, type, numbers, true, false),
            1);
  EXPECT_EQ(Text(numbers), "106");
  EXPECT_EQ(Text(route), "C005");
  EXPECT_EQ(Text(type), "S");
  EXPECT_EQ(lookup.SearchRange(B("100-198\xA7" "C005S"), B("05"), route, type, numbers, true, false),
            0);
  EXPECT_EQ(Text(route), "");
  EXPECT_EQ(Text(type), "");
  ASSERT_EQ(lookup.SearchRange(B("100-198"), B("06"), route, type, numbers, true, false), 1);
  EXPECT_EQ(Text(route), "");
}

TEST_F(RangeNumberSearchTest, BoxRangesWithinTheirAddOnSpans) {
  // Box ranges 1-99 (add-ons from 0001) and 100-199 (from 0050): the spans
  // 0001-0099 and 0050-0149 overlap.
  const std::string ranges = "1-99|100-199!0001|0050\xA7" "B001P|B002P";
  const struct {
    const char* addOn;
    const char* box;
    const char* point;
    int found;
    const char* numbers;
    const char* route;
  } cases[] = {
      {"0020", "", "17", 1, "17", "B001"},      // only the first span reaches 0020
      {"0120", "", "17", 1, "117", "B002"},     // only the second reaches 0120
      {"0300", "", "17", 0, "", ""},            // beyond both spans
      {"0060", "117", "17", 1, "17", "B001"},   // both: the first in text order
      {"0060", "5", "17", 1, "117", "B002"},    // unless a number is longer than the box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.addOn) + " box " + c.box);
    EXPECT_EQ(lookup.SearchBoxRange(B(ranges), B(c.point), B(c.box), B(c.addOn), route, type,
                                    numbers),
              c.found);
    EXPECT_EQ(Text(numbers), c.numbers);
    EXPECT_EQ(Text(route), c.route);
  }
  // Without its separators the text lists nothing.
  EXPECT_EQ(lookup.SearchBoxRange(B("1-99|100-199"), B("17"), B(""), B("0050"), route, type,
                                  numbers),
            0);
}

}  // namespace
}  // namespace QV
