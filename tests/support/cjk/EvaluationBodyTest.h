// EvaluationBodyTest: the frame of the tests of a CJK evaluation body: a
// token list, one result, a record and a handler of the given type bound to
// them, all on one heap that must be empty again when the test ends, the
// tokens of a case written as a braced list, and readers of the results'
// element values.
//
//     class MyTest : public Testing::EvaluationBodyTest<CheckHandlerJPN> {};
//     using Tok = Testing::BodyToken;
//     ...  Add({{TOKEN_CLASS_DDLO, "b"}, Tok{TOKEN_CLASS_NR1, "1"}.Marked()});
//     EvaluationContext context(&heap, record);
//     EvaluateTokensJPN(context, handler);
//     Text(0, TOKEN_CLASS_DEPST);
//
// A test gives the body it runs (Evaluate) and the elements it reads
// (Readings); CheckReadings runs a table of cases through both.

#ifndef QV_TESTS_SUPPORT_CJK_EVALUATIONBODYTEST_H
#define QV_TESTS_SUPPORT_CJK_EVALUATIONBODYTEST_H

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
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

// One token of a case: its class and text, the rest as the checks before
// the body usually leave it (unmarked, the usual assigned class, line 0, no
// second text, match weight 0, no chome seen). The positional fields after
// the text are the mark and the assigned class; the others are set by name:
// Tok{TOKEN_CLASS_STREET, "s"}.OnLine(1).Chome().
struct BodyToken {
  std::int32_t tokenClass;
  const char* text;
  bool marked = false;
  std::int32_t assigned = 0;  // 0: UsualAssignment(tokenClass)
  std::int32_t group = 0;     // the input line
  const char* second = nullptr;
  std::int32_t weight = 0;
  bool chome = false;

  BodyToken Marked() const { BodyToken t = *this; t.marked = true; return t; }
  BodyToken AssignedTo(std::int32_t c) const { BodyToken t = *this; t.assigned = c; return t; }
  BodyToken OnLine(std::int32_t g) const { BodyToken t = *this; t.group = g; return t; }
  BodyToken WithSecond(const char* s) const { BodyToken t = *this; t.second = s; return t; }
  BodyToken Weighing(std::int32_t w) const { BodyToken t = *this; t.weight = w; return t; }
  BodyToken Chome() const { BodyToken t = *this; t.chome = true; return t; }
};

// A token list, named by what it shows, and the readings the body leaves for
// it (ReadingsOf's form, one string per result).
struct ReadingsCase {
  const char* name;
  std::initializer_list<BodyToken> tokens;
  std::vector<std::string> readings;
};

// Where Add places its tokens: each two characters long, at the next offset
// of the token's own line, or of the whole list whatever the line.
enum class TokenOffsets : std::uint8_t { kPerLine, kRunOn };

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
  // The body under test on the tokens, and the element values a test
  // compares (ReadingsOf of its classes).
  virtual void Evaluate() = 0;
  virtual std::vector<std::string> Readings() = 0;

  // Each case through the body from a fresh list: its readings, and the
  // status of a row that held (5).
  void CheckReadings(std::span<const ReadingsCase> cases) {
    for (const ReadingsCase& c : cases) {
      Add(c.tokens);
      Evaluate();
      EXPECT_EQ(Readings(), c.readings) << c.name;
      EXPECT_EQ(record.nextEvent, 5) << c.name;
      Reset();
    }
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
  // Appends the tokens at the offsets `offsets` gives (lines 0 to 7 kept
  // apart by kPerLine).
  void Add(std::initializer_list<BodyToken> items) {
    std::int32_t at[8] = {};
    for (const BodyToken& k : items) {
      std::int32_t& offset = at[offsets == TokenOffsets::kPerLine ? k.group & 7 : 0];
      MatchInfo info = Span(offset, 2, -1, k.weight);
      info.group = k.group;
      CjkToken& t = AddToken(tokens, k.tokenClass, k.text, info, k.marked);
      t.SetAssignedClass(k.assigned != 0 ? k.assigned : UsualAssignment(k.tokenClass));
      if (k.second != nullptr) {
        t.SetSecondText(UniString::ConstructFromText(k.second, kCharsetUtf8));
      }
      t.SetChomeSeen(k.chome);
      offset += 2;
    }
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
  TokenOffsets offsets = TokenOffsets::kPerLine;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_CJK_EVALUATIONBODYTEST_H
