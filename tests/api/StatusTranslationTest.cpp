/*
 * Pins the mapping from internal result numbers, and from database states, to the status codes of
 * the interface. Known numbers are checked pair by pair; unlisted ones must fall to a single error
 * code.
 */
#include "api/StatusTranslation.h"

#include <gtest/gtest.h>

namespace QV {
namespace {

TEST(StatusTranslationTest, EveryKnownResultHasItsStatus) {
  struct Case {
    int internal;
    int api;
  };
  // The sign decides nothing: -8 maps to 0 while 151 maps to 1100.
  const Case cases[] = {
      {0, 0},      {101, 0},     {102, 0},     {154, 0},     {158, 0},       {258, 0},
      {300, 0},    {-8, 0},      {151, 1100},  {201, 1100},  {202, 1100},    {252, 1100},
      {153, 200},  {203, 1800},  {204, 1700},  {255, 1700},  {205, 1500},    {256, 1500},
      {-2, 1500},  {206, 1501},  {257, 1501},  {-7, 1501},   {208, 1503},    {301, 1802},
      {-1, -9900}, {-3, -9901},  {-4, -9901},  {-5, -9901},  {-9, -1300},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateStatus(c.internal), c.api) << c.internal;
}

TEST(StatusTranslationTest, UnknownResultsAreInternalErrors) {
  // Several values sit right beside known ones, such as 103 after 102, so matching by range would
  // fail.
  for (int v : {1, 100, 103, 152, 153 + 6, 159, 207, 209, 251, 259, 302, -6, -10, 400}) {
    EXPECT_EQ(TranslateStatus(v), -10002) << v;
  }
}

TEST(StatusTranslationTest, DatabaseStates) {
  EXPECT_EQ(StatusOfDatabaseState(7), 1501);
  EXPECT_EQ(StatusOfDatabaseState(6), 1503);
  for (int state : {1, 2, 5}) EXPECT_EQ(StatusOfDatabaseState(state), 1500) << state;
}

}  // namespace
}  // namespace QV
