// Tests of the Chinese element-grammar classes as a set: the rules each
// builds, what each registers, one shared stack per class, and a build that
// runs out of memory.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Allocator.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "cjk/chn/CountryGrammarCHN.h"
#include "cjk/chn/StreetGrammarCHN.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "support/ModelTestSupport.h"
#include "support/cjk/GrammarProbe.h"

namespace QV {
namespace {

using CjkTesting::GrammarProbe;

// Checks the Chinese grammars by their rule and keyword counts, by the ownership of their rules,
// and by how they behave on text that is no address. Rules and scan contexts come from two
// separate heaps in the fixture, and both must be back at zero use after each test. Objects of one
// class share a static stack and an instance count, so a test that leaves an object alive would
// disturb the next build of that class.
constexpr std::int32_t kChina = 42;

class ChineseGrammarClassesTest : public ::testing::Test {
 protected:
  // Runs after the locals of the test body are destroyed, so whatever is still in use was not
  // given back by a grammar, a probe or a scan.
  void TearDown() override {
    EXPECT_EQ(rules.GetUsed(), 0u) << "rule blocks leaked";
    EXPECT_EQ(contexts.GetUsed(), 0u) << "context blocks leaked";
  }
  ZBRL::HeapManager rules{1u << 24, "CHN rules"};
  ZBRL::HeapManager contexts{1u << 22, "CHN contexts"};
};

TEST_F(ChineseGrammarClassesTest, EachElementBuildsItsStartRulesAndRegistersItsWords) {
  struct Expected {
    std::int32_t id;
    std::uint64_t rules;
    std::uint64_t entries;
  };
  const std::vector<Expected> table = {
      {17, 1, 1},  {18, 2, 1},  {19, 2, 2},  {20, 2, 12}, {21, 1, 26},
      {22, 7, 33}, {23, 13, 91}, {24, 4, 53}, {25, 6, 77}, {26, 3, 69},
      {27, 1, 0},  {28, 1, 3},  {29, 2, 3},  {30, 1, 0}};
  for (const Expected& e : table) {
    // A new probe for each row keeps the counts of one element from adding to the next.
    GrammarProbe probe(&rules, &contexts, kChina, e.id, TOKEN_CLASS_NONE);
    ASSERT_NE(probe.Set().GetElementGrammar(), nullptr) << "id " << e.id;
    EXPECT_EQ(probe.RuleCount(), e.rules) << "id " << e.id;
    EXPECT_EQ(probe.HintCount(), e.entries) << "id " << e.id;
  }
}

TEST_F(ChineseGrammarClassesTest, IdsOutsideTheFourteenMakeNoGrammar) {
  // These are the direct neighbours of the accepted range 17 to 30. The text 中国 is one that
  // element 17 does find.
  for (std::int32_t id : {16, 31}) {
    GrammarProbe probe(&rules, &contexts, kChina, id, TOKEN_CLASS_NONE);
    EXPECT_EQ(probe.Set().GetElementGrammar(), nullptr) << "id " << id;
    EXPECT_EQ(probe.RuleCount(), 0u);
    EXPECT_TRUE(probe.Run(u"中国").items.empty());
  }
}

TEST_F(ChineseGrammarClassesTest, ObjectsOfOneClassShareOneStackUntilTheLastGoes) {
  // Plain pointers let the test choose which object goes first.
  auto* first = new CountryGrammarCHN(&rules);
  auto* second = new CountryGrammarCHN(&rules);
  ASSERT_NE(first->GetRuleStack(), nullptr);
  EXPECT_EQ(first->GetRuleStack(), second->GetRuleStack());
  // A count of 2 here would mean the second constructor had added the rule to the shared stack
  // again.
  EXPECT_EQ(first->GetRuleStack()->GetCount(), 1u);
  delete first;
  ASSERT_NE(second->GetRuleStack(), nullptr);
  EXPECT_EQ(second->GetRuleStack()->GetCount(), 1u);
  delete second;
  EXPECT_EQ(CountryGrammarCHN::Statics().stack, nullptr);
  EXPECT_EQ(CountryGrammarCHN::Statics().instanceCount, 0);
  // The blocks must return with the last object, not later at the end of the test.
  EXPECT_EQ(rules.GetUsed(), 0u);
  CountryGrammarCHN again(&rules);
  ASSERT_NE(again.GetRuleStack(), nullptr);
  EXPECT_EQ(again.GetRuleStack()->GetCount(), 1u);
}

TEST_F(ChineseGrammarClassesTest, AStreetBuildThatRunsOutOfMemoryLeavesNothingBehind) {
  // How many allocations a whole build takes from the grammar's allocator.
  std::uint64_t needed = 0;
  {
    ModelTesting::WrappedAllocator counting(&rules);
    // No other street object may be alive here, or the shared stack would already exist and the
    // count would fall short of a whole build.
    StreetGrammarCHN street(&counting);
    needed = counting.Allocations();
  }
  // More than ten keeps 0, 1, needed / 2 and needed - 1 distinct: 11 would give 0, 1, 5 and 10.
  ASSERT_GT(needed, 10u);
  EXPECT_EQ(rules.GetUsed(), 0u);
  for (std::uint64_t k : {std::uint64_t{0}, std::uint64_t{1}, needed / 2, needed - 1}) {
    ModelTesting::WrappedAllocator refusing(&rules, false, static_cast<std::int64_t>(k));
    EXPECT_THROW(StreetGrammarCHN street(&refusing), ZBRL::Exception::OutOfMemoryException) << "k " << k;
    // The destructor of an object whose constructor throws does not run, so the failed build
    // itself has to undo the stack and the count.
    EXPECT_EQ(rules.GetUsed(), 0u) << "k " << k;
    EXPECT_EQ(StreetGrammarCHN::Statics().stack, nullptr);
    EXPECT_EQ(StreetGrammarCHN::Statics().instanceCount, 0);
  }
  // A normal build after the failures must still produce all 13 rules, the number listed for id
  // 23.
  StreetGrammarCHN street(&rules);
  ASSERT_NE(street.GetRuleStack(), nullptr);
  EXPECT_EQ(street.GetRuleStack()->GetCount(), 13u);
}

// Texts no address looks like: lone surrogates, U+0000, line breaks, and
// the grammars' own keywords in odd places.
std::u16string HostileText(std::uint32_t seed, std::size_t length) {
  static const char16_t pieces[] = u"路街号楼区市县镇乡村园苑城道巷弄室单元栋期会员公司有限"
                                   u"0123456789 \n\r-#.,;POBXCHINA中国北京十二\u3000\uFF10\uF94C";
  // Leaves out the terminating zero of the literal, so U+0000 comes only from the branch for r ==
  // 1.
  const std::size_t pieceCount = sizeof(pieces) / sizeof(pieces[0]) - 1;
  std::u16string text;
  std::uint32_t x = seed;
  while (text.size() < length) {
    // Unsigned arithmetic wraps, so a seed gives the same text on each run and a failure can be
    // repeated.
    x = x * 1103515245u + 12345u;
    const std::uint32_t r = (x >> 8) % 16;
    if (r == 0) {
      // Covers D800 to DFFF, both halves of the surrogate range: a remainder of 0x400 gives DC00.
      text += static_cast<char16_t>(0xD800 + (x >> 20) % 0x800);  // a lone surrogate
    } else if (r == 1) {
      text += u'\0';
    } else {
      text += pieces[(x >> 12) % pieceCount];
    }
  }
  return text;
}

TEST_F(ChineseGrammarClassesTest, HostileTextAtEveryPositionStaysWithinTheText) {
  std::vector<std::unique_ptr<GrammarSet>> sets;
  for (std::int32_t id = 17; id <= 30; ++id) {
    sets.push_back(std::make_unique<GrammarSet>(&rules, &contexts, kChina, id, TOKEN_CLASS_NONE));
  }
  for (std::uint32_t seed : {1u, 2u}) {
    const std::u16string units = HostileText(seed, 512);
    // Built by count, because the text contains U+0000 and a zero-terminated reading would stop
    // there.
    const UniString text =
        UniString::ConstructFromUnitsCounted(units.data(), static_cast<std::uint32_t>(units.size()));
    const auto length = static_cast<std::int32_t>(text.GetCharLength());
    for (auto& set : sets) {
      // Includes start == length, where nothing is left to read.
      for (std::int32_t start = 0; start <= length; ++start) {
        // A fresh state for each start keeps items of an earlier scan out of the checks.
        ScanState state(&rules, &contexts);
        state.BeginText();
        state.position = start;
        set->Run(state, text);
        ASSERT_GE(state.position, start);
        ASSERT_LE(state.position, length);
        for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
          ASSERT_GT(state.Item(i).text.GetCharLength(), 0u) << "element " << set->GetElementId();
        }
      }
    }
  }
}

}  // namespace
}  // namespace QV
