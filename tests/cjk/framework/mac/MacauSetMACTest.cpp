// Tests of the Macanese grammar set as a whole: the factory's Macanese
// branch, the start rules and registrations of each class, the shared
// stack's lifecycle, and any text through the fourteen grammars at any
// position.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "cjk/framework/ElementGrammarFactory.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/mac/DeliveryServiceGrammarMAC.h"
#include "support/cjk/GrammarProbe.h"
#include "tests/cjk/framework/mac/MacauProbe.h"

namespace QV {
namespace {

using MacauTesting::ElementClass;
using MacauTesting::kMacau;
using MacauSetMACTest = MacauTesting::MacauGrammarTest;

// Exercises the Macanese grammars from creation to scanning: the factory puts a single grammar
// into a holder, while GrammarSet and GrammarProbe work with the rule stack of an element id from
// 17 to 30. The fixture's two heaps back these objects and must be empty at TearDown, so whatever
// a test builds has to be released before it ends. The last test trades exact tokens for bounds
// that must hold for arbitrary text.
TEST_F(MacauSetMACTest, FactoryMakesTheFourteenClasses) {
  ElementGrammarFactory factory(&rules);
  ElementGrammarHolder holder(&rules);
  // 16 and 31 lie just outside the range of 17 to 30; a refused id must also leave the holder
  // empty.
  EXPECT_FALSE(factory.CreateElementGrammar(holder, kMacau, 16));
  EXPECT_FALSE(factory.CreateElementGrammar(holder, kMacau, 31));
  EXPECT_TRUE(holder.IsEmpty());
  ASSERT_TRUE(factory.CreateElementGrammar(holder, kMacau, 27));
  EXPECT_NE(dynamic_cast<DeliveryServiceGrammarMAC*>(holder.Get()), nullptr);
  // The holder must report the size of the concrete class, not that of the base it is reached
  // through.
  EXPECT_EQ(holder.GetSize(), sizeof(DeliveryServiceGrammarMAC));
  holder.Release();
}

TEST_F(MacauSetMACTest, StartRulesAndRegistrationsPerElement) {
  struct Expected {
    std::int32_t elementId;
    std::uint64_t rules;
    std::uint64_t entries;
  };
  // Each row is element id, start rules, registered entries. Id 23 expects 14 rules and 74
  // entries, id 30 one rule and no entries, and id 22 neither. Adding a rule or a keyword to a
  // grammar changes its row.
  const Expected expected[] = {{17, 2, 1},  {18, 2, 1},  {19, 1, 27}, {20, 2, 17}, {21, 3, 17},
                               {22, 0, 0},  {23, 14, 74}, {24, 6, 60}, {25, 11, 99}, {26, 3, 43}, {27, 2, 1},
                               {28, 1, 3},  {29, 3, 6},  {30, 1, 0}};
  for (const Expected& e : expected) {
    CjkTesting::GrammarProbe probe(&rules, &contexts, kMacau, e.elementId,
                                   ElementClass(e.elementId));
    // Required even for id 22: a grammar without start rules still has a stack, only an empty one.
    ASSERT_NE(probe.Set().GetRuleStack(), nullptr) << e.elementId;
    EXPECT_EQ(probe.RuleCount(), e.rules) << e.elementId;
    EXPECT_EQ(probe.HintCount(), e.entries) << e.elementId;
  }
}

TEST_F(MacauSetMACTest, ObjectsOfAClassShareTheStackTheLastReleases) {
  {
    GrammarSet one(&rules, &contexts, kMacau, 27, TOKEN_CLASS_POBOX_DESC);
    RuleStack* first = one.GetRuleStack();
    // Measured while only the first object exists and already has its stack, so an equal value
    // later shows that the second left nothing behind.
    const std::uint64_t used = rules.GetUsed();
    {
      GrammarSet two(&rules, &contexts, kMacau, 27, TOKEN_CLASS_POBOX_DESC);
      EXPECT_EQ(two.GetRuleStack(), first);
    }
    // The second object took only its own room and gave it back.
    EXPECT_EQ(rules.GetUsed(), used);
    // The stack must outlive the second object with both its rules, the same 2 as in the row for
    // id 27 above.
    EXPECT_EQ(one.GetRuleStack()->GetCount(), 2u);
  }
  EXPECT_EQ(rules.GetUsed(), 0u);
}

// The text holds a place name and a number, yet with no start rules nothing can match, and the end
// stays at the start position, 0.
TEST_F(MacauSetMACTest, TheDoubleDependentLocalityGrammarFindsNothing) {
  CjkTesting::GrammarProbe probe(&rules, &contexts, kMacau, 22, TOKEN_CLASS_DDLO);
  const CjkTesting::ProbeResult r = probe.Run(u"\u9ED1\u6C99\u74B0 12");
  EXPECT_TRUE(r.items.empty());
  EXPECT_EQ(r.end, 0);
}

TEST_F(MacauSetMACTest, AnyTextAtAnyPositionThroughEveryElement) {
  // Address characters, separators, digits and odd code units: lone
  // surrogates, U+FFFF, NUL.
  const char16_t alphabet[] = {
      u'M', u'A', u'C', u'U', u'P', u'O', u'.', u'B', u'X', u'S', u'N', u'F', u'/', u' ',
      u'\r', u'\n', u',', u';', u'1', u'9', u'-', u'#', u'\uFF11', u'\u3000', u'\u53F7',
      u'\u865F', u'\u90F5', u'\u653F', u'\u4FE1', u'\u7BB1', u'\u516C', u'\u53F8', u'\u6709',
      u'\u9650', u'\u660C', u'\u738B', u'\u5148', u'\u751F', u'\u6FB3', u'\u9580', u'\u5E02',
      u'\u5340', u'\u533A', u'\u9ED1', u'\u6C99', u'\u74B0', u'\u8DEF', u'\u5C64', u'\u6A13',
      u'\u697C', u'\u5EA7', u'\u5BA4', u'\u7B2C', u'\u81F3', u'\u5341', u'\u6771', u'\u5385',
      u'\u4E1A', static_cast<char16_t>(0xD800), static_cast<char16_t>(0xDC00), u'\uFFFF', u'\0'};
  // A fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(130);
  for (std::int32_t id = 17; id <= 30; ++id) {
    // One probe serves all twenty texts of an element, so scans also follow one another on the
    // same objects.
    CjkTesting::GrammarProbe probe(&rules, &contexts, kMacau, id, ElementClass(id));
    for (int round = 0; round < 20; ++round) {
      std::u16string text(random() % 40, u' ');
      // The division counts array elements, including the final NUL, which is a listed character
      // here and not a string terminator.
      for (char16_t& c : text) c = alphabet[random() % (sizeof(alphabet) / sizeof(alphabet[0]))];
      // The position runs up to and including the text size, so the scan is also started with
      // nothing left to read; an empty text gets just that one scan.
      for (std::int32_t at = 0; at <= static_cast<std::int32_t>(text.size()); ++at) {
        const CjkTesting::ProbeResult r = probe.Run(text, at);
        // A scan may stay where it began but must not end before it or beyond the text.
        ASSERT_GE(r.end, at);
        ASSERT_LE(r.end, static_cast<std::int32_t>(text.size()));
      }
    }
  }
}

}  // namespace
}  // namespace QV
