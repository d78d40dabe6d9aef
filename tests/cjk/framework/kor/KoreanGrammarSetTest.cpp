// Tests of the Korean grammar set as a whole: the factory's Korean branch,
// the start rules each class pushes, the shared stack's lifecycle, and any
// text through the fourteen grammars at any position.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/framework/ElementGrammarFactory.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/kor/ContactGrammarKOR.h"
#include "cjk/kor/CountryGrammarKOR.h"
#include "cjk/kor/HouseNumberGrammarKOR.h"
#include "cjk/kor/StreetGrammarKOR.h"
#include "support/Utf16Text.h"
#include "tests/cjk/framework/kor/KoreanFixture.h"

namespace QV {
namespace {

using KoreanTesting::kKorea;
using KoreanTesting::KoreanGrammarTest;
using KoreanTesting::ScannerClass;
using KoreanSetTest = KoreanGrammarTest;

// Ids 16 and 31 sit just outside the range 17 to 30 that the other tests loop over; both calls
// must fail and leave the holder empty, so the next successful call starts from a clean holder.
TEST_F(KoreanSetTest, FactoryMakesTheFourteenClasses) {
  ElementGrammarFactory factory(&rules);
  ElementGrammarHolder holder(&rules);
  EXPECT_FALSE(factory.CreateElementGrammar(holder, kKorea, 16));
  EXPECT_FALSE(factory.CreateElementGrammar(holder, kKorea, 31));
  EXPECT_TRUE(holder.IsEmpty());
  ASSERT_TRUE(factory.CreateElementGrammar(holder, kKorea, 24));
  EXPECT_NE(dynamic_cast<HouseNumberGrammarKOR*>(holder.Get()), nullptr);
  // The recorded size must be that of the concrete class, not of a base class.
  EXPECT_EQ(holder.GetSize(), sizeof(HouseNumberGrammarKOR));
  holder.Release();
}

TEST_F(KoreanSetTest, StartRulesPerElement) {
  // Indexed by id - 17, so id 24 reads handles[7], which is 2. The zeros belong to ids 22 and 29,
  // whose grammars push no start rule.
  const std::uint64_t handles[] = {2, 3, 4, 5, 5, 0, 5, 2, 5, 3, 1, 1, 0, 1};
  for (std::int32_t id = 17; id <= 30; ++id) {
    GrammarSet set(&rules, &contexts, kKorea, id, ScannerClass(id));
    // A grammar without start rules still owns a stack, so a count of 0 is different from a null
    // stack. ASSERT stops here before the next line dereferences it.
    ASSERT_NE(set.GetRuleStack(), nullptr) << id;
    EXPECT_EQ(set.GetRuleStack()->GetCount(), handles[id - 17]) << id;
  }
}

// The nested scopes fix the order of destruction: the instance count goes from 2 to 1 when the
// inner set ends, which must leave the stack alone, and to 0 when the outer one ends, which must
// release it and null the static pointer.
TEST_F(KoreanSetTest, ObjectsOfAClassShareTheStackTheLastReleases) {
  RuleStack* first = nullptr;
  {
    GrammarSet one(&rules, &contexts, kKorea, 23, TOKEN_CLASS_STREET);
    first = one.GetRuleStack();
    // Taken once the first set has built the shared rules, so any growth measured later comes from
    // the second set alone.
    const std::uint64_t used = rules.GetUsed();
    {
      GrammarSet two(&rules, &contexts, kKorea, 23, TOKEN_CLASS_STREET);
      EXPECT_EQ(two.GetRuleStack(), first);
      EXPECT_EQ(StreetGrammarKOR::Statics().instanceCount, 2);
      // The second object builds nothing: only its own object is added.
      EXPECT_EQ(rules.GetUsed(), used + sizeof(StreetGrammarKOR));
    }
    EXPECT_EQ(StreetGrammarKOR::Statics().stack, first);
    EXPECT_EQ(first->GetCount(), 5u);
  }
  EXPECT_EQ(StreetGrammarKOR::Statics().stack, nullptr);
  EXPECT_EQ(StreetGrammarKOR::Statics().instanceCount, 0);
  EXPECT_EQ(rules.GetUsed(), 0u);
  // A new object builds anew and scans as before.
  const KoreanTesting::KoreanScan scan = probe.Scan(23, u"중앙로 12번길 5");
  ASSERT_EQ(scan.tokens.size(), 1u);
  EXPECT_EQ(scan.tokens[0].text, u"중앙로12번길");
}

TEST_F(KoreanSetTest, EmptyGrammarsKeepAnEmptyStack) {
  GrammarSet contact(&rules, &contexts, kKorea, 29, TOKEN_CLASS_CONTACT);
  ASSERT_NE(ContactGrammarKOR::Statics().stack, nullptr);
  EXPECT_EQ(ContactGrammarKOR::Statics().stack->GetCount(), 0u);
  ScanState state(&rules, &contexts);
  // A start other than 0 tells a position left alone from one reset to the beginning.
  state.position = 1;
  contact.Run(state, Testing::U(u"홍길동"));
  EXPECT_EQ(state.ItemCount(), 0u);
  EXPECT_EQ(state.position, 1);
}

// Texts made to stress the grammars: lone surrogates, blanks, line breaks
// only, long lines, and random mixes of the characters the rules look for.
std::vector<std::u16string> StressTexts() {
  std::vector<std::u16string> texts = {
      u"", u" ", u"\n", u"\r\n\r\n", u"\r", u"   \u3000 ", u"\xD800", u"\xDC00\xD800",
      u"가\xD800나", std::u16string(4000, u'가'), std::u16string(4000, u'1'),
      std::u16string(4000, u' '), std::u16string(4000, u'\n')};
  const std::u16string alphabet =
      u"0123456789 \n\r-,;.()가구군시도동리로길번지호층읍면公司有限投资KOREAPBX\uFF11\xD800\xDC00";
  // The fixed seed, with plain remainders instead of a library distribution, gives the same texts
  // on every run, so a failure can be reproduced.
  std::mt19937 random(76);
  for (int n = 0; n < 40; ++n) {
    std::u16string text;
    // The first 36 texts have 1 to 40 code units, the last four up to 1200.
    const int length = 1 + static_cast<int>(random() % (n < 36 ? 40 : 1200));
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    texts.push_back(text);
  }
  return texts;
}

TEST_F(KoreanSetTest, AnyTextAtAnyPositionEndsWithinTheText) {
  std::vector<std::unique_ptr<GrammarSet>> sets;
  for (std::int32_t id = 17; id <= 30; ++id) {
    sets.push_back(std::make_unique<GrammarSet>(&rules, &contexts, kKorea, id, ScannerClass(id)));
  }
  // Baseline with all fourteen rule stacks built; the sets live through the whole test, so each
  // scan must bring the heap back to exactly this figure.
  const std::uint64_t rulesBuilt = rules.GetUsed();
  for (const std::u16string& text : StressTexts()) {
    const UniString input = Testing::U(text);
    const auto length = static_cast<std::int32_t>(input.GetCharLength());
    // Short texts are tried from every position, the end included. Longer ones get eight starts:
    // 4000 gives a step of 571, hence 0, 571 and so on up to 3997. The fixed 1 also keeps the step
    // from becoming 0 for texts under seven characters, which would never end the loop.
    const std::int32_t step = length > 64 ? length / 7 : 1;
    for (std::int32_t start = 0; start <= length; start += step) {
      for (const auto& set : sets) {
        // Each scan gets its own state, destroyed at the end of this loop body, so the heap checks
        // after the loop see no live contexts.
        ScanState state(&rules, &contexts);
        state.BeginText();
        state.position = start;
        set->Run(state, input);
        SCOPED_TRACE(::testing::Message() << "element " << set->GetElementId() << " from "
                                          << start << " of " << length);
        EXPECT_GE(state.position, start);
        EXPECT_LE(state.position, length);
        for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
          EXPECT_FALSE(state.Item(i).text.IsEmpty());
        }
      }
      // Every scan gave its blocks back.
      EXPECT_EQ(contexts.GetUsed(), 0u);
      EXPECT_EQ(rules.GetUsed(), rulesBuilt);
    }
  }
}

}  // namespace
}  // namespace QV
