// Tests of GrammarSet and ElementGrammarFactory: the grammar chosen by
// country and element id, ordered alternatives from the scan position, what
// reaches the scan state, and the acceptance scan of a Japanese address.

#include "cjk/framework/GrammarSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/ElementGrammarFactory.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/ScanState.h"
#include "cjk/jpn/StreetGrammarJPN.h"
#include "cjk/kor/RestGrammarKOR.h"
#include "support/Utf16Text.h"
#include "tests/support/cjk/CjkTestGrammar.h"

namespace QV {
namespace {

using CjkTesting::CjkTestScan;
using CjkTesting::Install;
using Testing::S;
using Testing::U;

struct Found {
  std::int32_t tokenClass;
  std::u16string text;
  bool operator==(const Found& o) const { return tokenClass == o.tokenClass && text == o.text; }
};

std::vector<Found> Items(const ScanState& state) {
  std::vector<Found> out;
  for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
    out.push_back({state.Item(i).tokenClass, S(state.Item(i).text)});
  }
  return out;
}

class GrammarSetTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u) << "rule blocks leaked";
    EXPECT_EQ(contexts.GetUsed(), 0u) << "context blocks leaked";
  }
  ZBRL::HeapManager rules{1u << 22, "Set rules"};
  ZBRL::HeapManager contexts{1u << 22, "Set contexts"};
};

TEST_F(GrammarSetTest, TestGrammarFindsPostalCodeProvinceAndLocality) {
  {
    CjkTestScan scan(&rules, &contexts);
    scan.Scan(U(u"100-0001 東京都千代田区"));
    const std::vector<Found> expected = {
        {TOKEN_CLASS_PC, u"100-0001"}, {TOKEN_CLASS_PV, u"東京都"}, {TOKEN_CLASS_LO, u"千代田区"}};
    EXPECT_EQ(Items(scan.State()), expected);
    EXPECT_EQ(scan.State().position, 16);
    ASSERT_EQ(scan.State().LineCount(), 1u);
    // A second address through the same scanners.
    scan.Scan(U(u"530-0001 大阪府北区"));
    const std::vector<Found> osaka = {
        {TOKEN_CLASS_PC, u"530-0001"}, {TOKEN_CLASS_PV, u"大阪府"}, {TOKEN_CLASS_LO, u"北区"}};
    EXPECT_EQ(Items(scan.State()), osaka);
  }
}

TEST_F(GrammarSetTest, FailingElementsLeaveTheScanStateAlone) {
  CjkTestScan scan(&rules, &contexts);
  // No postal code: the province and locality scanners start at 0.
  scan.Scan(U(u"東京都千代田区"));
  const std::vector<Found> expected = {{TOKEN_CLASS_PV, u"東京都"}, {TOKEN_CLASS_LO, u"千代田区"}};
  EXPECT_EQ(Items(scan.State()), expected);
  // Two digits only, an unknown province, no ward: nothing is found.
  scan.Scan(U(u"10-0001 埼玉県"));
  EXPECT_TRUE(Items(scan.State()).empty());
  EXPECT_EQ(scan.State().position, 0);
}

TEST_F(GrammarSetTest, TestProvinceListEndsInAnEmptyWord) {
  // The province rule reads its list in order up to the first empty word: a
  // text naming none of the provinces ("埼玉県" above) walked past the
  // list's end without it.
  std::uint64_t count = 0;
  const UniString* list = CjkTesting::Provinces(&count);
  EXPECT_EQ(count, 5u);
  for (std::uint64_t i = 0; i < count; ++i) EXPECT_FALSE(list[i].IsEmpty()) << i;
  EXPECT_TRUE(list[count].IsEmpty());
}

TEST_F(GrammarSetTest, LaterAlternativeStartsAfresh) {
  GrammarSet set(&rules, &contexts, 110, 23, TOKEN_CLASS_STREET);
  // First alternative: a class-LO token over "AB", then fails on "X".
  const RuleExpr first = RuleExpr::Of(AssignResult(&rules, TOKEN_CLASS_LO, false)) >>
                         RuleExpr::Of(ExtractWord(&rules, U(u"AB"), true, false)) >>
                         RuleExpr::Of(AssignResult(&rules, TOKEN_CLASS_LO, true)) >>
                         RuleExpr::Of(ExtractWord(&rules, U(u"X"), true, false));
  const RuleExpr second = RuleExpr::Of(ExtractWord(&rules, U(u"ABC"), true, false));
  NamedRule a(&rules, "first"), b(&rules, "second");
  a.AssignHandle(first.Handle());
  b.AssignHandle(second.Handle());
  RuleStack stack(&rules);
  for (const NamedRule* r : {&a, &b}) {
    RuleHandle h = RuleHandle::ConstructFromRule(&rules, *r);
    stack.Push(h);
    h.Release();
  }
  set.SetRuleStack(stack);
  stack.Destroy();
  ScanState state(&rules, &contexts);
  state.position = 1;
  set.Run(state, U(u" ABCD"));
  const std::vector<Found> expected = {{TOKEN_CLASS_STREET, u"ABC"}};
  EXPECT_EQ(Items(state), expected);  // no trace of the first alternative
  EXPECT_EQ(state.position, 4);
}

TEST_F(GrammarSetTest, EmptyStackMatchesWithoutMoving) {
  GrammarSet set(&rules, &contexts, 93, 22, TOKEN_CLASS_DDLO);
  ASSERT_NE(set.GetRuleStack(), nullptr);
  EXPECT_EQ(set.GetRuleStack()->GetCount(), 0u);
  ScanState state(&rules, &contexts);
  state.position = 2;
  EXPECT_TRUE(set.Run(state, U(u"ABCD")));
  EXPECT_EQ(state.position, 2);
  EXPECT_EQ(state.ItemCount(), 0u);
}

TEST_F(GrammarSetTest, FactoryChoosesByCountryAndElement) {
  ElementGrammarFactory factory(&rules);
  ElementGrammarHolder holder(&rules);
  EXPECT_FALSE(factory.CreateElementGrammar(holder, 117, 31));
  EXPECT_FALSE(factory.CreateElementGrammar(holder, 117, 16));
  EXPECT_FALSE(factory.CreateElementGrammar(holder, 1, 23));
  EXPECT_TRUE(holder.IsEmpty());
  ASSERT_TRUE(factory.CreateElementGrammar(holder, 110, 23));
  EXPECT_NE(dynamic_cast<StreetGrammarJPN*>(holder.Get()), nullptr);
  EXPECT_EQ(holder.GetSize(), sizeof(StreetGrammarJPN));
  ASSERT_TRUE(factory.CreateElementGrammar(holder, 117, 30));
  EXPECT_NE(dynamic_cast<RestGrammarKOR*>(holder.Get()), nullptr);
  EXPECT_EQ(StreetGrammarJPN::Statics().instanceCount, 0);  // released on remake
  holder.Release();
  EXPECT_EQ(rules.GetUsed(), 0u);
}

TEST_F(GrammarSetTest, RegisterHintsReportsTheUnitsTheGrammarReads) {
  KeywordRegistry registry(&rules);
  {
    // The Macanese building grammar reads five units (Chinese building and
    // building-name words, Macanese building words, building hints, Hong
    // Kong second-building suffixes): 99 words.
    GrammarSet building(&rules, &contexts, 130, 25, TOKEN_CLASS_BLDG);
    GrammarSet delivery(&rules, &contexts, 218, 27, TOKEN_CLASS_POBOX_DESC);  // no words
    building.RegisterHints(registry);
    EXPECT_EQ(registry.GetEntries().Count(), 99u);
    delivery.RegisterHints(registry);
    EXPECT_EQ(registry.GetEntries().Count(), 99u);
    building.RegisterHints(registry);  // every report is an entry of its own
    EXPECT_EQ(registry.GetEntries().Count(), 198u);
  }
}

TEST_F(GrammarSetTest, SetsOfOneClassShareTheGrammar) {
  {
    GrammarSet one(&rules, &contexts, 110, 23, TOKEN_CLASS_STREET);
    GrammarSet two(&rules, &contexts, 110, 23, TOKEN_CLASS_STREET);
    EXPECT_EQ(one.GetRuleStack(), two.GetRuleStack());
    EXPECT_EQ(StreetGrammarJPN::Statics().instanceCount, 2);
    Install(one, &rules, "Street", RuleExpr::Of(ExtractWord(&rules, U(u"X"), true, false)));
    EXPECT_EQ(two.GetRuleStack()->GetCount(), 1u);
    EXPECT_EQ(one.GetCountry(), 110);
    EXPECT_EQ(one.GetElementId(), 23);
  }
  EXPECT_EQ(StreetGrammarJPN::Statics().stack, nullptr);
}

TEST_F(GrammarSetTest, FailedAllocationKeepsNothing) {
  for (std::uint64_t budget = 0; budget < 512; budget += 16) {
    ZBRL::HeapManager tight(budget, "Tight");
    try {
      GrammarSet set(&tight, &contexts, 110, 18, TOKEN_CLASS_PC);
      EXPECT_NE(set.GetElementGrammar(), nullptr);
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
    }
    EXPECT_EQ(tight.GetUsed(), 0u) << budget;
  }
}

}  // namespace
}  // namespace QV
