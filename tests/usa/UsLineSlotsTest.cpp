// A text the matcher takes out of the address again goes back into the
// request's six line slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/UsParserFixture.h"

namespace QV {
namespace {

class UsLineSlotsTest : public UsTableTesting::UsParserFixture {};

TEST_F(UsLineSlotsTest, ATextGoesIntoTheFirstEmptySlotOrOntoTheSixth) {
  struct Case {
    std::vector<const char*> before;  // slot texts before the call
    const char* text;
    const char* after;  // the slots up to the first empty one, joined by "|"
  } cases[] = {
      {{}, " b ", "B"},
      {{"A", "B"}, "c", "A|B|C"},
      {{"A", "", "C"}, "x", "A|X|C"},  // a cleared slot is taken again
      {{"A", "B", "C", "D", "E", "F"}, "g", "A|B|C|D|E|F G"},
      {{"A"}, "   ", "A"},  // nothing but blanks: no slot is touched
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    UsResidueLines& slots = p_->Parsed.Residue;
    for (int i = 0; i < UsResidueLines::kCount; ++i) {
      slots.Lines[i].AssignCString(i < static_cast<int>(c.before.size()) ? c.before[i] : "");
    }
    context_.ParseIntoLineSlots(slots, Bs(c.text));
    EXPECT_EQ(Residue(slots), c.after);
  }
}

}  // namespace
}  // namespace QV
