/*
 * Checks how a compass word written as one, such as NORTHWEST, is split into a leading direction
 * and the rest. Split runs the table lookup for one unit width and writes the result as
 * "NORTH+WEST", or as "-" when the entry found has no text. The test then compares the short table
 * with the full one.
 */
#include "match/standardise/CompassWords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace QV {
namespace {

template <typename Unit>
std::string Split(const char* word, std::int32_t language, bool full) {
  const std::vector<Unit> u(word, word + std::strlen(word));
  const CompassSplitEntry& e =
      FindCompassPrefix(u.data(), static_cast<std::int64_t>(u.size()), language, full);
  if (e.text == nullptr) return "-";
  return std::string(word, static_cast<std::size_t>(e.split)) + "+" +
         std::string(word + e.split);
}

TEST(CompassWords, Splits) {
  struct Case {
    const char* word;
    std::int32_t language;
    bool full;
    const char* parts;
  };
  // NORDOUEST splits with the full table only, and NORTHWEST needs a language other than 0 or 1.
  // The rest need not be a direction: NRTHWAY gives NRTH+WAY.
  const Case cases[] = {
      {"NORTHWEST", 2, true, "NORTH+WEST"}, {"NORTHWEST", 2, false, "NORTH+WEST"},
      {"NORDOUEST", 2, true, "NORD+OUEST"}, {"NORDOUEST", 2, false, "-"},
      {"NORTHWEST", 0, true, "-"},          {"NORTHWEST", 1, true, "-"},
      {"STHW", 2, true, "STH+W"},           {"NWEST", 4, false, "N+WEST"},
      {"SUDEST", 4, true, "SUD+EST"},       {"N", 2, true, "-"},
      {"NW", 2, true, "-"},                 {"MAIN", 2, true, "-"},
      {"NRTHWAY", 2, true, "NRTH+WAY"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Split<std::uint8_t>(c.word, c.language, c.full), c.parts) << c.word;
    EXPECT_EQ(Split<std::uint16_t>(c.word, c.language, c.full), c.parts) << c.word;
    EXPECT_EQ(Split<std::uint32_t>(c.word, c.language, c.full), c.parts) << c.word;
  }
  // The short table's first 16 entries are the full table's non-compound
  // forms, in order.
  int j = 0;
  for (int i = 0; i < kCompassTableSize; ++i) {
    const std::string t = kCompassFullTable[i].text;
    // j advances only for entries that are kept, so an entry added to one table alone shifts all
    // later pairs and fails here.
    if (i >= 20 || t == "NORTHWEST" || t == "NORTHEAST" || t == "SOUTHWEST" || t == "SOUTHEAST") {
      continue;
    }
    EXPECT_STREQ(kCompassShortTable[j++].text, t.c_str());
  }
  EXPECT_EQ(j, 16);
  // An entry with null text follows the 16 forms.
  EXPECT_EQ(kCompassShortTable[16].text, nullptr);
}

}  // namespace
}  // namespace QV
