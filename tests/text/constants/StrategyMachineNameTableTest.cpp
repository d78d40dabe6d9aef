/*
 * Checks the table of 77 names, which falls into three consecutive groups: states at 0 to 33,
 * events at 34 to 44 and commands at 45 to 76. One test pins chosen names, among them the first
 * and last of each group; the other derives the group from the position and checks the ending of
 * the name.
 */
#include "text/constants/StrategyMachineNameTable.h"

#include <gtest/gtest.h>

#include <set>

namespace QV {
namespace {

std::string_view NameAt(std::size_t k) { return kStrategyMachineNameTable[k]; }

bool EndsWith(std::string_view s, std::string_view tail) {
  // The size test must come first: with a longer tail the subtraction would wrap and substr would
  // throw.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

TEST(StrategyMachineNameTableTest, PinnedNames) {
  EXPECT_EQ(std::size(kStrategyMachineNameTable), 77u);
  // Command names are not simply state names with " Command" added: 33 is "Evaluation Scan Token",
  // but 76 is "Evaluate Scan Token Command".
  const struct {
    int member;
    std::string_view name;
  } rows[] = {
      {0, "Start"},
      {1, "End"},
      {13, "Scan Double Dependent Locality"},
      {17, "Scan Sub Building1"},
      {22, "Check Dependent Locality"},
      {33, "Evaluation Scan Token"},
      {34, "StartEvent"},
      {35, "ResetEvent"},
      {44, "NextLineEvent"},
      {45, "Scan Line Command"},
      {55, "Scan Subbuilding 1 Command"},
      {59, "Scan Rest Command"},
      {62, "Check PC Command"},
      {64, "Check Loc Command"},
      {70, "Check SubBld1 Command"},
      {71, "Check SubBld2 Command"},
      {73, "Check Contact Command"},
      {76, "Evaluate Scan Token Command"},
  };
  for (const auto& r : rows) EXPECT_EQ(NameAt(r.member), r.name) << r.member;
}

TEST(StrategyMachineNameTableTest, GroupsAndShape) {
  std::set<std::string_view> seen;
  std::size_t longest = 0;
  for (std::size_t k = 0; k < kStrategyMachineNameCount; ++k) {
    const std::string_view n = NameAt(k);
    EXPECT_TRUE(seen.insert(n).second) << "duplicate " << n;
    for (char c : n) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << k;
    longest = std::max(longest, n.size());
    // Event names are one word, as in "StartEvent", so this ending has no blank, while the command
    // ending does.
    const bool isEvent = EndsWith(n, "Event");
    const bool isCommand = EndsWith(n, " Command");
    if (k < kStrategyEventNameFirst) {
      EXPECT_FALSE(isEvent || isCommand) << k;
    } else if (k < kStrategyCommandNameFirst) {
      EXPECT_TRUE(isEvent) << k;
    } else {
      EXPECT_TRUE(isCommand) << k;
    }
  }
  // "Scan Double Dependent Locality" has 30 characters and " Command" adds 8.
  EXPECT_EQ(longest, 38u);
  EXPECT_EQ(NameAt(51), "Scan Double Dependent Locality Command");
  EXPECT_EQ(kStrategyStateNameCount, 34u);
  EXPECT_EQ(kStrategyEventNameCount, 11u);
  EXPECT_EQ(kStrategyCommandNameCount, 32u);
  // The scan commands (45-59) and the check commands 64-73 are registered as
  // blocks: each block is contiguous.
  for (std::size_t k = 45; k <= 59; ++k) EXPECT_EQ(NameAt(k).substr(0, 5), "Scan ") << k;
  // The loop starts at 60, so members 60 to 63 must have the prefix too.
  for (std::size_t k = 60; k <= 73; ++k) EXPECT_EQ(NameAt(k).substr(0, 6), "Check ") << k;
}

}  // namespace
}  // namespace QV
