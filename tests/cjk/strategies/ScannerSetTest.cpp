// Tests of the scanner set: the scanner table and its descriptors, and the
// scan commands' record fields (positions, counts, events, the line flags)
// over scans scripted by rules installed in the Japanese element grammars.

#include "cjk/strategies/ScannerSet.h"

#include <gtest/gtest.h>

#include <string>

#include "base/HeapManager.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

class ScannerSetTest : public ::testing::Test {
 protected:
  ~ScannerSetTest() override {
    // The grammar classes share their start rules: leave them empty.
    RuleStack empty(&heap);
    for (std::int32_t id : installed) {
      record.commandId = id;
      scanners.SetScannerRuleStack(record, empty);
    }
    record.Destroy();
  }

  // Makes `expression` the start rule of the scanner of command `id`.
  void Install(std::int32_t id, const RuleExpr& expression) {
    NamedRule named(&heap, "scripted");
    named.AssignHandle(expression.Handle());
    RuleStack stack(&heap);
    RuleHandle start = RuleHandle::ConstructFromRule(&heap, named);
    stack.Push(start);
    start.Release();
    record.commandId = id;
    ASSERT_TRUE(scanners.SetScannerRuleStack(record, stack));
    installed.push_back(id);
  }
  RuleExpr Word(const char16_t* w) { return RuleExpr::Of(ExtractWord(&heap, U(w), true, false)); }
  RuleExpr Assign(std::int32_t c, bool force) { return RuleExpr::Of(AssignResult(&heap, c, force)); }

  std::int32_t Scan(std::int32_t id) {
    record.commandId = id;
    return scanners.RunElementScan(record);
  }

  ZBRL::HeapManager heap{1u << 24, "Scanners"};
  ParseItemList tokens{&heap, &heap};
  MachineRecord record{&heap, &tokens, &heap};
  ScannerSet scanners{&heap, &heap, 110};
  std::vector<std::int32_t> installed;
};

TEST_F(ScannerSetTest, ScannerTableAndDescriptors) {
  for (std::int32_t id = 16; id <= 30; ++id) {
    ASSERT_NE(scanners.ScannerFor(id), nullptr) << id;
    EXPECT_EQ(scanners.ScannerFor(id)->GetCountry(), 110);
  }
  EXPECT_EQ(scanners.ScannerFor(80), nullptr);
  EXPECT_EQ(scanners.ScannerFor(15), nullptr);
  EXPECT_NE(dynamic_cast<LineGrammarCJK*>(scanners.ScannerFor(16)), nullptr);
  ScannerSet hongKong(&heap, &heap, 93);
  EXPECT_NE(dynamic_cast<LineGrammarHKG*>(hongKong.ScannerFor(16)), nullptr);

  scanners.DescribeScanners(57);
  EXPECT_EQ(scanners.DescriptorCount(), 0);
  scanners.DescribeScanners(110);
  const ScannerDescriptor* d = scanners.GetScannerDescriptors(110);
  ASSERT_EQ(scanners.DescriptorCount(), 15);  // not thirty
  EXPECT_EQ(S(d[0].Name), u"Line Scanner");
  EXPECT_EQ(d[0].ElementCode, 16);
  EXPECT_EQ(S(d[9].Name), u"Delivery Service Scanner");
  EXPECT_EQ(S(d[9].Code), u"DS");
  EXPECT_EQ(d[9].ElementCode, 27);
  EXPECT_EQ(S(d[10].Name), u"Building Scanner");
  EXPECT_EQ(S(d[10].Code), u"BLD");
  EXPECT_EQ(d[10].ElementCode, 25);
  EXPECT_EQ(S(d[14].Code), u"REST");
  EXPECT_EQ(d[14].Country, 110);
  const ScannerDescriptor none;
  EXPECT_EQ(none.ElementCode, 91);
  EXPECT_EQ(none.Country, 0);
}

TEST_F(ScannerSetTest, AScanThatAddsTokensMovesThePositions) {
  // Three tokens from position 4: LO "AB", DLO "CD", DDLO "E".
  Install(23, Assign(TOKEN_CLASS_LO, false) >> Word(u"AB") >> Assign(TOKEN_CLASS_DLO, true) >>
                  Word(u"CD") >> Assign(TOKEN_CLASS_DDLO, true) >> Word(u"E"));
  record.text = U(u"0123ABCDEXYZ");
  record.Position = 4;
  record.nextEvent = 5;
  record.lineIndex = 0;
  EXPECT_EQ(Scan(23), 1);
  EXPECT_EQ(record.NewItemCount, 3);
  EXPECT_EQ(record.nextEvent, 2);
  EXPECT_EQ(record.PreviousPosition, 4);
  EXPECT_EQ(record.Position, 9);
  EXPECT_EQ(record.NothingFound, 0);
  ASSERT_EQ(tokens.Count(), 3);
  EXPECT_EQ(tokens.TokenAt(0).GetTokenClass(), TOKEN_CLASS_LO);
  EXPECT_EQ(tokens.TokenAt(2).GetTokenClass(), TOKEN_CLASS_DDLO);

  // From 9 the rule fails: nothing added. A pending TOKEN_FOUND stays.
  EXPECT_EQ(Scan(23), 1);
  EXPECT_EQ(record.nextEvent, 2);
  EXPECT_EQ(record.NothingFound, 1);
  EXPECT_EQ(record.NewItemCount, 0);
  EXPECT_EQ(record.Position, 9);
  EXPECT_EQ(record.PreviousPosition, 4);
  record.nextEvent = 5;
  record.NothingFound = 0;
  EXPECT_EQ(Scan(23), 1);
  EXPECT_EQ(record.nextEvent, 3);
  EXPECT_EQ(record.NothingFound, 1);
  EXPECT_EQ(record.stopFlag, 1);
}

TEST_F(ScannerSetTest, ClasslessTokensTakeTheScannerDefaultClass) {
  Install(23, Word(u"AB"));
  Install(27, Word(u"CD"));
  record.text = U(u"ABCD");
  record.lineIndex = 2;
  EXPECT_EQ(Scan(23), 1);
  EXPECT_EQ(record.LineChanged, 1);  // the set's line was 0
  EXPECT_EQ(Scan(27), 1);
  EXPECT_EQ(record.LineChanged, 0);
  ASSERT_EQ(tokens.Count(), 2);
  EXPECT_EQ(tokens.TokenAt(0).GetTokenClass(), TOKEN_CLASS_STREET);
  EXPECT_EQ(S(tokens.TokenAt(0).GetText()), u"AB");
  EXPECT_EQ(tokens.TokenAt(1).GetTokenClass(), TOKEN_CLASS_POBOX_DESC);
  EXPECT_EQ(S(tokens.TokenAt(1).GetText()), u"CD");
  EXPECT_EQ(tokens.TokenAt(1).GetMatchInfo().group, 2);
  EXPECT_EQ(record.Position, 4);

  // An item still without a class: the last such one takes the class of
  // the next classless token stored.
  tokens.Clear();
  MatchInfo info;
  tokens.Append(CjkTokenHandle::Make(&heap, TOKEN_CLASS_NONE, info));
  tokens.Append(CjkTokenHandle::Make(&heap, TOKEN_CLASS_NONE, info));
  record.Position = 0;
  EXPECT_EQ(Scan(23), 1);
  ASSERT_EQ(tokens.Count(), 3);
  EXPECT_EQ(tokens.TokenAt(0).GetTokenClass(), TOKEN_CLASS_NONE);
  EXPECT_EQ(tokens.TokenAt(1).GetTokenClass(), TOKEN_CLASS_STREET);
  EXPECT_EQ(tokens.TokenAt(2).GetTokenClass(), TOKEN_CLASS_STREET);
  EXPECT_EQ(tokens.IndexCount(TOKEN_CLASS_NONE), 1);
}

TEST_F(ScannerSetTest, ACommandWithoutScannerLeavesTheRecordAlone) {
  record.commandId = 80;  // SCAN_EMAIL_CMD
  record.Position = 6;
  record.NewItemCount = 2;
  record.nextEvent = 5;
  record.lineIndex = 3;
  EXPECT_EQ(scanners.RunElementScan(record), 0);
  EXPECT_EQ(record.Position, 6);
  EXPECT_EQ(record.NewItemCount, 2);
  EXPECT_EQ(record.nextEvent, 5);
  EXPECT_EQ(record.LineChanged, 0);
  EXPECT_EQ(scanners.GetScannerRuleStack(record), nullptr);
  RuleStack stack(&heap);
  EXPECT_FALSE(scanners.SetScannerRuleStack(record, stack));
  EXPECT_FALSE(scanners.RebuildScanner(record));
}

TEST_F(ScannerSetTest, LinesFoundOnceWhenTwoOrMoreAreOnTheStack) {
  record.text = U(u"\u6771\u4EAC\u90FD\n\u5343\u4EE3\u7530\u533A");
  record.nextEvent = 5;
  EXPECT_EQ(Scan(16), 1);
  EXPECT_EQ(scanners.LineCount(), 2);
  EXPECT_EQ(record.nextEvent, 2);
  EXPECT_EQ(record.NewItemCount, 0);
  EXPECT_EQ(tokens.Count(), 0);  // lines never reach the token list
  // The next scan that adds nothing reports it.
  record.nextEvent = 5;
  EXPECT_EQ(Scan(30), 1);
  EXPECT_EQ(record.nextEvent, 3);
  EXPECT_EQ(S(scanners.LineText(1)), u"\u5343\u4EE3\u7530\u533A");
  EXPECT_TRUE(scanners.LineText(2).IsEmpty());
  EXPECT_FALSE(scanners.HasLineMarks(2));
  EXPECT_EQ(scanners.LineData(2).array, nullptr);

  // One line alone is not a find.
  ScannerSet single(&heap, &heap, 110);
  record.text = U(u"MARUNOUCHI");
  record.nextEvent = 5;
  record.commandId = 16;
  EXPECT_EQ(single.RunElementScan(record), 1);
  EXPECT_EQ(single.LineCount(), 1);
  EXPECT_EQ(record.nextEvent, 3);
}

// A walk over several lines scans each line from its first character (the
// scans of a line began at its end, so a romanised address of several lines
// found nothing on any of them).
TEST_F(ScannerSetTest, EachOfSeveralLinesIsScannedFromItsStart) {
  record.text = U(u"AB\r\nCD\r\nEF");
  EXPECT_EQ(Scan(16), 1);
  ASSERT_EQ(scanners.LineCount(), 3);
  const std::int32_t starts[] = {0, 4, 8};
  for (std::int32_t i = 0; i < 3; ++i) {
    scanners.SetScanPosition(i, false);
    EXPECT_EQ(scanners.Position(), starts[i]) << i;
    EXPECT_EQ(scanners.LineText(i).GetCharLength(), 2u) << i;
  }
}

TEST_F(ScannerSetTest, ScanTextPushesTheTextAsALineAndScansItsUpperCase) {
  Install(23, Word(u"AB"));
  Install(27, Word(u"CD"));
  // Small letters: the line and the scanned copy are upper-cased, and the
  // capital after a small letter marks the line.
  EXPECT_TRUE(scanners.ScanText(U(u"ab"), 23, false));
  EXPECT_EQ(scanners.Position(), 2);
  ASSERT_EQ(scanners.LineCount(), 1);
  EXPECT_EQ(S(scanners.LineText(0)), u"AB");
  EXPECT_TRUE(scanners.HasLineMarks(0));
  EXPECT_TRUE(scanners.ScanText(U(u"xaBEF"), 27, false));  // no CD: nothing found
  EXPECT_EQ(scanners.Position(), 0);
  EXPECT_EQ(S(scanners.LineText(1)), u"XABEF");
  SharedWordArrayHandle marks = scanners.LineData(1);  // a counted copy
  EXPECT_NE(marks.array, nullptr);
  marks.Release();
  EXPECT_EQ(scanners.LineData(0).array, nullptr);
  // A kept position: the scan goes on where the last one ended, after AB.
  EXPECT_TRUE(scanners.ScanText(U(u"ABCD"), 23, false));
  EXPECT_EQ(scanners.Position(), 2);
  EXPECT_TRUE(scanners.ScanText(U(u"ABCD"), 27, true));
  EXPECT_EQ(scanners.Position(), 4);
  EXPECT_TRUE(scanners.ScanText(U(u"ABCD"), 27, false));  // CD is not at 0
  EXPECT_EQ(scanners.Position(), 0);
  // A command without a scanner fails, its line pushed all the same.
  EXPECT_FALSE(scanners.ScanText(U(u"AB"), 80, false));
  EXPECT_EQ(scanners.LineCount(), 6);
  scanners.PushLine(U(u"x"));  // pushed as it is: no marking
  EXPECT_EQ(S(scanners.LineText(6)), u"x");
  EXPECT_TRUE(scanners.HasLineMarks(6));
}

}  // namespace
}  // namespace QV
