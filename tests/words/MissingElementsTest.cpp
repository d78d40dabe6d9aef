#include "words/MissingElements.h"

#include <gtest/gtest.h>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

TEST(MissingElementsTest, CountryRows) {
  const struct {
    std::int32_t country;
    std::uint8_t row;
  } rows[] = {
      {Country::kABW, 1}, {Country::kSUN, 1}, {Country::kHKG, 2}, {Country::kFRA, 3},
      {Country::kSXM, 3}, {Country::kUSA, 4}, {Country::kDEU, 5}, {Country::kBES, 5},
      {Country::kSRB, 6}, {Country::kCAN, 7}, {Country::kGBR, 8}, {Country::kSHN, 8},
      {Country::kJPN, 9}, {Country::kYUG, 0}, {0, 0},             {-3, 0},
      {251, 0},
  };
  for (const auto& r : rows) EXPECT_EQ(MissingElementRow(r.country), r.row) << r.country;
  // Every country but YUG has a row of its own.
  for (std::int32_t c = 1; c < Country::kYUG; ++c)
    EXPECT_NE(MissingElementRow(c), 0) << CountryAlpha3Code(c);
}

TEST(MissingElementsTest, ByCountry) {
  const struct {
    std::int32_t country;
    std::int32_t table;
    std::uint32_t present;
    std::uint32_t missing;
  } cases[] = {
      {Country::kDEU, 0, 255, 0},
      {Country::kDEU, 0, 0x6C, 0},     // first alternative complete
      {Country::kDEU, 0, 0x61, 0},     // a later one complete
      // 0x28 | 0x30 | 0x21, then 0x10 dropped (0x04 present), 0x01 dropped.
      {Country::kDEU, 0, 0x44, 0x28},
      // 0x10 present removes 0x04 and 0x08.
      {Country::kDEU, 0, 0x50, 0x20},
      {Country::kUSA, 1, 0x20, 0},     // table 1 takes 0x20 alone
      {Country::kGBR, 2, 0x20, 0},
      {Country::kJPN, 2, 0x20, 0},
      {Country::kYUG, 0, 0x00, 0},     // no row: nothing required, nothing borrowed
      // JPN's row lacks 0x01: it stays out without touching other bits.
      {Country::kJPN, 0, 0x00, 0xFE},
      // 0x20 | 0x40 | 0x50 | 0x51 | 0x41, less 0x10 (0x04 present) and 0x01.
      {Country::kFRA, 1, 0x04, 0x60},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindMissingElementsByCountry(c.country, c.table, c.present), c.missing)
        << CountryAlpha3Code(c.country) << " table " << c.table << " present " << c.present;
}

TEST(MissingElementsTest, WithRowAndCountryRules) {
  const struct {
    std::int32_t country;
    std::uint32_t present;
    std::int32_t row;
    std::uint32_t missing;
  } cases[] = {
      {Country::kAUS, 0x40, 5, 4},            // none of 0x17: 4 whatever the row
      {Country::kAUS, 0x40, 0, 4},
      {Country::kJPN, 0x20, 9, 0},
      {Country::kJPN, 0x80, 3, 0},
      {Country::kIRL, 0x41, 1, 0},
      {Country::kIRL, 0x240, 1, 0},           // 0x40 with 0x200, none of 0x17
      {Country::kPRT, 0x42, 3, 0},
      {Country::kNGA, 0x44, 1, 0},
      {Country::kMDV, 0x41, 6, 0},
      {Country::kIND, 0x1042, 5, 0},
      {Country::kMYS, 0x22, 3, 0},
      {Country::kDEU, 0x22C, 5, 0},           // 0x200 counts as 0x40: 0x6C present
      {Country::kDEU, 0x42C, 5, 0},           // and so does 0x400
      // GBR without 0x04 but with 0x02: 0x10 leaves the report.
      {Country::kGBR, 0x02, 8, 0x6C},
      // ... and when 0x10 is already present, no other bit is disturbed.
      {Country::kGBR, 0x12, 8, 0x6C},
      {Country::kHKG, 0x12, 2, 0xC4},
      {Country::kDEU, 0x00, 0, 0},            // empty row
      {Country::kDEU, 0x44, 99, 0},           // a row outside the tables reads as empty
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindMissingElements(c.country, 0, c.present, c.row), c.missing)
        << CountryAlpha3Code(c.country) << " present " << c.present << " row " << c.row;
  EXPECT_EQ(FindMissingElements(Country::kAUS, 1, 255, 5), 0u);
}

}  // namespace
}  // namespace QV
