// Tests of the rules' start shapes and of the probe that answers rules as
// failures unparsed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleMemo.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/StartShape.h"
#include "support/MatchTestSupport.h"

namespace QV {
namespace {

using MatchTesting::Str;
using MatchTesting::Str16;

// Handles released when the test ends.
class Handles {
 public:
  ~Handles() {
    for (RuleHandle& h : m_handles) h.Release();
  }
  const Rule& Keep(RuleHandle h) {
    m_handles.push_back(h);
    return *h.node;
  }

 private:
  std::vector<RuleHandle> m_handles;
};

TEST(UnitSetTest, RangesJoinAndAnswerMembership) {
  UnitSet set;
  set.AddRange(u'a', u'c');
  set.Add(u'x');
  set.AddRange(u'd', u'f');  // touches a-c: one range
  EXPECT_TRUE(set.Contains(u'a'));
  EXPECT_TRUE(set.Contains(u'e'));
  EXPECT_TRUE(set.Contains(u'x'));
  EXPECT_FALSE(set.Contains(u'g'));
  EXPECT_FALSE(set.Contains(u'A'));
  const UnitSet units = UnitSet::FromUnits({u'z', u'y', u'y', u'b'});
  EXPECT_TRUE(units.Contains(u'y'));
  EXPECT_TRUE(units.Contains(u'b'));
  EXPECT_FALSE(units.Contains(u'c'));
  // A character beyond the Basic Multilingual Plane begins with a
  // surrogate, which a set made from a code-point test always holds.
  EXPECT_TRUE(UnitSet::WhiteSpace().Contains(u' '));
  EXPECT_TRUE(UnitSet::WhiteSpace().Contains(static_cast<char16_t>(0xD840)));
  EXPECT_FALSE(UnitSet::WhiteSpace().Contains(u'A'));
}

// What the shapes say, rule by rule: the outcome outside the start units
// and the units that are (or are not) start units.
TEST(StartShapeTest, ShapesOfLeavesAndCombinators) {
  Handles h;
  const ExtractWord word(ZBRL::GetDefaultAllocator(), Str("AB"), true, false);
  const ExtractWord wordFurtherOn(ZBRL::GetDefaultAllocator(), Str("AB"), false, false);
  const ExtractMaxNumber number(3, true, false, false);
  const ExtractMaxNumber numberAfterOthers(3, true, false, true);
  const ExtractHyphen hyphen;
  const SkipSpaces spaces;
  const BolMatch bol(ZBRL::GetDefaultAllocator(), false);
  const AssignResult assign(ZBRL::GetDefaultAllocator(), 5, false);
  const Rule& optWord = h.Keep(MakeOptMatch_Rule(word));
  const Rule& notWord = h.Keep(MakeNotMatch_Rule(word));
  const Rule& assignThenWord = h.Keep(MakeAndMatch_RuleRule(assign, word));
  const Rule& optWordThenNumber = h.Keep(MakeAndMatch_RuleRule(optWord, number));
  const Rule& wordOrHyphen = h.Keep(MakeExOrMatch_RuleRule(word, hyphen));
  const Rule& wordThenBol = h.Keep(MakeAndMatch_RuleRule(word, bol));
  const Rule& bolThenWord = h.Keep(MakeAndMatch_RuleRule(bol, word));
  const Rule& wordCopy = h.Keep(RuleHandle::ConstructFromRule(ZBRL::GetDefaultAllocator(), word));
  const Rule& lookWord = h.Keep(MakeLookaheadMatch(RuleHandle{nullptr, const_cast<Rule*>(&wordCopy)}));
  const Rule& lookWordThenNumber = h.Keep(MakeAndMatch_RuleRule(lookWord, number));
  NamedRule namedOpt(ZBRL::GetDefaultAllocator(), "namedOpt");
  namedOpt.AssignRule(optWord);
  NamedRule namedWord(ZBRL::GetDefaultAllocator(), "namedWord");
  namedWord.AssignRule(word);

  struct Case {
    const char* name;
    const Rule& rule;
    StartOutcome outcome;
    std::u16string startUnits;  // each a start unit
    std::u16string otherUnits;  // none a start unit
  };
  const Case cases[] = {
      {"word at the position", word, StartOutcome::kFails, u"A", u"B1 -"},
      {"word further on", wordFurtherOn, StartOutcome::kUnknown, u"", u""},
      {"number after blanks", number, StartOutcome::kFails, u"19 \uFF11", u"A-"},
      {"number after other characters", numberAfterOthers, StartOutcome::kUnknown, u"", u""},
      {"hyphen after blanks", hyphen, StartOutcome::kFails, u"- ", u"A1"},
      {"blanks", spaces, StartOutcome::kEmpty, u" ", u"A"},
      {"line beginning", bol, StartOutcome::kUnknown, u"", u""},
      {"option", optWord, StartOutcome::kEmpty, u"A", u"1"},
      {"negation", notWord, StartOutcome::kTakesOne, u"A", u"1"},
      {"token class then word", assignThenWord, StartOutcome::kFails, u"A", u"1"},
      {"option then number", optWordThenNumber, StartOutcome::kFails, u"A1", u"B-"},
      {"alternatives", wordOrHyphen, StartOutcome::kFails, u"A-", u"1B"},
      {"word then line beginning", wordThenBol, StartOutcome::kFails, u"A", u"1"},
      {"line beginning then word", bolThenWord, StartOutcome::kUnknown, u"", u""},
      {"lookahead operand then number", lookWordThenNumber, StartOutcome::kFails, u"A", u"1"},
      {"named rule that matches nothing", namedOpt, StartOutcome::kUnknown, u"", u""},
      {"named word", namedWord, StartOutcome::kFails, u"A", u"B"},
  };
  for (const Case& c : cases) {
    const StartShape& shape = c.rule.GetStartShape(false);
    EXPECT_EQ(shape.outcome, c.outcome) << c.name;
    for (char16_t u : c.startUnits) EXPECT_TRUE(shape.units.Contains(u)) << c.name;
    for (char16_t u : c.otherUnits) EXPECT_FALSE(shape.units.Contains(u)) << c.name;
  }
  // The named word leaves its own failure behind.
  ASSERT_EQ(namedWord.GetStartShape(false).failedNamedRules.size(), 1u);
  EXPECT_EQ(namedWord.GetStartShape(false).failedNamedRules[0], namedWord.GetId());
}

TEST(StartShapeTest, TheWholeTextLatinTestAnswersByTheText) {
  const IsLatin latin;
  EXPECT_EQ(latin.GetStartShape(false).outcome, StartOutcome::kFails);
  EXPECT_TRUE(latin.GetStartShape(false).units.IsEmpty());
  EXPECT_EQ(latin.GetStartShape(true).outcome, StartOutcome::kEmpty);
}

// A grammar of named rules nested on their leading paths. At every position
// of every text, a rule the probe answers as a failure fails when parsed,
// and both leave the same memo behind; rules the probe lets through give
// the same result as when parsed. This is the promise the scans rely on:
// skipping a rule changes nothing later parses can see.
class StartProbeTest : public ::testing::Test {
 protected:
  ZBRL::Allocator* allocator = ZBRL::GetDefaultAllocator();
  Handles h;
  NamedRule digits{allocator, "digits"};
  NamedRule chome{allocator, "chome"};
  NamedRule block{allocator, "block"};
  NamedRule entry{allocator, "entry"};
  NamedRule latinOnly{allocator, "latinOnly"};

  void SetUp() override {
    const ExtractMaxNumber number(4, true, false, false);
    const ExtractWord ban(allocator, Str16(u"\u756A"), true, false);
    const ExtractWord chomeWord(allocator, Str16(u"\u4E01\u76EE"), true, false);
    const ExtractHyphen hyphen;
    const IsLatin wholeLatin;
    const ExtractAlphaLetter letter(true);
    digits.AssignRule(number);
    // digits 丁目
    chome.AssignRule(h.Keep(MakeAndMatch_RuleRule(digits, chomeWord)));
    // [chome] digits (番 | -)
    const Rule& tail = h.Keep(MakeExOrMatch_RuleRule(ban, hyphen));
    const Rule& head = h.Keep(MakeAndMatch_RuleRule(h.Keep(MakeOptMatch_Rule(chome)), digits));
    block.AssignRule(h.Keep(MakeAndMatch_RuleRule(head, tail)));
    // block | 丁目 alone
    entry.AssignRule(h.Keep(MakeExOrMatch_RuleRule(block, chomeWord)));
    latinOnly.AssignRule(h.Keep(MakeAndMatch_RuleRule(wholeLatin, letter)));
  }

  std::vector<const Rule*> Rules() const {
    return {&digits, &chome, &block, &entry, &latinOnly};
  }

  // The memo entries of every named rule at every position, as text.
  std::string Entries(const RuleMemo& memo, std::int32_t length) const {
    std::string out;
    for (const Rule* rule : Rules()) {
      for (std::int32_t p = 0; p <= length; ++p) {
        const RuleMemoEntry* e = memo.Find(rule->GetId(), p);
        if (e != nullptr) {
          out += std::to_string(rule->GetId()) + "@" + std::to_string(p) +
                 (e->value.outcome ? "+ " : "- ");
        }
      }
    }
    return out;
  }
};

TEST_F(StartProbeTest, ASkippedRuleFailsAndLeavesTheMemoItsParseLeaves) {
  const std::u16string texts[] = {u"3\u4E01\u76EE5\u756A", u"12-4 \u4E01\u76EE", u"AB 12-",
                                  u"x\U0002000B9\u756A", u" \u756A-"};
  int skipped = 0;
  for (const std::u16string& units : texts) {
    const UniString text = Str16(units);
    const auto length = static_cast<std::int32_t>(text.GetCharLength());
    for (const Rule* rule : Rules()) {
      for (std::int32_t p = 0; p < length; ++p) {
        RuleMemo probed(allocator, 6);
        RuleMemo parsed(allocator, 6);
        MatchContext a(allocator, &text, &probed);
        MatchContext b(allocator, &text, &parsed);
        a.SetPosition(p);
        b.SetPosition(p);
        const bool skip = StartProbe(a).SkipsAsFailure(*rule, a);
        const bool resultA = !skip && rule->Parse(a) && !a.HasFailed();
        const bool resultB = rule->Parse(b) && !b.HasFailed();
        skipped += skip ? 1 : 0;
        EXPECT_EQ(resultA, resultB) << "rule " << rule->GetId() << " at " << p;
        EXPECT_EQ(Entries(probed, length), Entries(parsed, length))
            << "rule " << rule->GetId() << " at " << p << (skip ? " (skipped)" : "");
      }
    }
  }
  // The texts hold positions where rules cannot begin.
  EXPECT_GT(skipped, 10);
}

TEST_F(StartProbeTest, NoSkipAtTheTextsEnd) {
  const UniString text = Str16(u"12");
  RuleMemo memo(allocator, 6);
  MatchContext context(allocator, &text, &memo);
  context.SetPosition(2);
  EXPECT_FALSE(StartProbe(context).SkipsAsFailure(block, context));
  EXPECT_FALSE(context.HasFailed());
  EXPECT_EQ(memo.GetEntryCount(), 0u);
}

}  // namespace
}  // namespace QV
