// EvaluationBodyTest: the frame of the tests of a CJK evaluation body: a
// token list, one result, a record and a handler of the given type bound to
// them, all on one heap that must be empty again when the test ends, and
// readers of the results' element values.
//
//     class MyTest : public Testing::EvaluationBodyTest<CheckHandlerJPN> {};
//     ...  AddToken(tokens, ...); EvaluateTokensJPN(context, handler); Text(0, c);

#ifndef QV_TESTS_SUPPORT_CJK_EVALUATIONBODYTEST_H
#define QV_TESTS_SUPPORT_CJK_EVALUATIONBODYTEST_H

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV::Testing {

// The class the number checks usually assign: DEPST for NR1, HNO for NR2
// and NR3, the token's own class otherwise.
inline std::int32_t UsualAssignment(std::int32_t c) {
  if (c == TOKEN_CLASS_NR1) return TOKEN_CLASS_DEPST;
  if (c == TOKEN_CLASS_NR2 || c == TOKEN_CLASS_NR3) return TOKEN_CLASS_HNO;
  return c;
}

template <class Handler>
class EvaluationBodyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    handler.Bind(&results, &tokens);
    record.nativeScript = 0;
  }
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
    EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked";
  }
  CjkElementSlot& Slot(std::uint64_t result, std::int32_t c) {
    return results[result]->results.SlotForClass(c);
  }
  std::string Text(std::uint64_t result, std::int32_t c) { return Utf8Text(Slot(result, c).text); }
  // The values of the given elements of every result, "|" between them, one
  // string per result.
  std::vector<std::string> ReadingsOf(std::initializer_list<std::int32_t> classes) {
    std::vector<std::string> out;
    for (std::uint64_t r = 0; r < results.Count(); ++r) {
      std::string s;
      for (std::int32_t c : classes) {
        if (c != *classes.begin()) s += "|";
        s += Text(r, c);
      }
      out.push_back(s);
    }
    return out;
  }
  // Back to an empty token list and one empty result.
  void Reset() {
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    record.nextEvent = 0;
  }

  ZBRL::HeapManager heap{1u << 22, "EvaluationBody"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  Handler handler{&heap, &heap};
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_CJK_EVALUATIONBODYTEST_H
