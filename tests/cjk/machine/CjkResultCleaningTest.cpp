// Tests of the punctuation clean-up of a result block's texts before they
// are joined into lines: which elements each joining routine cleans, and
// that brackets become blanks in both.

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkProcessor.h"
#include "cjk/machine/CjkWorkItem.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::Narrow;
using Testing::U;

TEST(CjkResultCleaningTest, EachJoiningRoutineCleansItsElements) {
  ZBRL::HeapManager heap{1u << 20, "Cleaning"};
  struct Case {
    bool keepHashAndSemicolon;
    std::int32_t tokenClass;
    const char* expected;
  };
  // Every slot holds «A/B ##1 (7F)» before the clean-up.
  const Case cases[] = {
      {true, TOKEN_CLASS_PC, "A / B ##1 7F"},
      {true, TOKEN_CLASS_DEPST, "A / B ##1 7F"},
      {true, TOKEN_CLASS_DEL_SERVICE, "A / B ##1 7F"},
      {false, TOKEN_CLASS_STREET, "A / B #1 7F"},
      {false, TOKEN_CLASS_SBLDG, "A / B #1 7F"},
      {false, TOKEN_CLASS_DEPST, "A/B ##1 (7F)"},  // left to the other routine
      {true, TOKEN_CLASS_CMP, "A/B ##1 (7F)"},     // never cleaned
      {false, TOKEN_CLASS_CONTACT, "A/B ##1 (7F)"},
      {true, TOKEN_CLASS_REST, "A/B ##1 (7F)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tokenClass);
    CjkElementBlock block(&heap);
    for (std::int32_t k = 0; k < CjkElementBlock::kSlotCount; ++k) {
      block.Slot(k).text.Assign(U(u"A/B ##1 (7F)"));
    }
    CjkProcessor::CleanResultTexts(block, c.keepHashAndSemicolon);
    EXPECT_EQ(Narrow(block.SlotForClass(c.tokenClass).text), c.expected);
  }
}

TEST(CjkResultCleaningTest, EmptySlotsStayEmpty) {
  ZBRL::HeapManager heap{1u << 20, "Cleaning"};
  CjkElementBlock block(&heap);
  CjkProcessor::CleanResultTexts(block, false);
  CjkProcessor::CleanResultTexts(block, true);
  for (std::int32_t k = 0; k < CjkElementBlock::kSlotCount; ++k) {
    EXPECT_TRUE(block.Slot(k).text.IsEmpty());
  }
}

}  // namespace
}  // namespace QV
