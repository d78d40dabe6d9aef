#include "words/LineText.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ModelTestSupport.h"

namespace QV {
namespace {

TEST(LineTextTest, EditsAtBothEndsAcrossTheInlineBuffer) {
  ModelTesting::TestRegion region;
  {
    LineText t(region.get());
    std::string model;
    t.Assign("12 HIGH ST");
    model = "12 HIGH ST";
    // Drop at the front, then prepend more than was dropped, then grow past
    // the inline buffer from both ends.
    for (int round = 0; round < 40; ++round) {
      t.DropFront(3);
      model.erase(0, 3);
      t.Prepend("NEW ");
      model.insert(0, "NEW ");
      t.AppendWord("END");
      model += " END";
      t.DropBack(1);
      model.pop_back();
      ASSERT_EQ(std::string(t.View()), model) << "round " << round;
      ASSERT_EQ(t.CStr()[t.Length()], '\0');
    }
    EXPECT_GT(t.Length(), 128u);
    t.Assign(t.View().substr(5, 10));  // a part of itself
    EXPECT_EQ(std::string(t.View()), model.substr(5, 10));
    char* buffer = t.PrepareForWrite(300);
    std::string long_(300, 'x');
    long_.copy(buffer, 300);
    buffer[120] = '\0';
    t.SetLengthFromNul(300);
    EXPECT_EQ(t.Length(), 120u);
    t.DropFront(1000);
    t.DropBack(5);
    EXPECT_TRUE(t.IsEmpty());
  }
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
}  // namespace QV
