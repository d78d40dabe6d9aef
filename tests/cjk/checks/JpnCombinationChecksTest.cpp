// The Japanese evaluation pre-step: the token-class combinations it tries
// against the reference, in order, with what they hand to the combination
// match, and the checks the first confirmed one runs.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/HeapManager.h"
#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/JpnReferenceChecker.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "support/cjk/TokenListBuilder.h"

namespace QV {
namespace {

using Testing::AddToken;
using Testing::AddTokens;
using Testing::Span;
using Testing::Utf8Text;

constexpr std::int32_t PC = TOKEN_CLASS_PC, DLO = TOKEN_CLASS_DLO, DDLO = TOKEN_CLASS_DDLO,
                       ST = TOKEN_CLASS_STREET, NR1 = TOKEN_CLASS_NR1, NR2 = TOKEN_CLASS_NR2,
                       NR3 = TOKEN_CLASS_NR3, REST = TOKEN_CLASS_REST;

// The checker without reference data (no lookup finds anything) and a
// combination match that records what it is handed and answers `answer`.
class JpnCombinationChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    results.AddItem();
    handler.Bind(&results, &tokens);
    checker.CombinationMatcher = [this](MachineRecord&, ZBRL::IntArray& positions, UniString&,
                                        bool suffix) {
      std::vector<std::int32_t> p;
      for (std::uint64_t i = 0; i < positions.Count(); ++i) p.push_back(positions[i]);
      calls.push_back(p);
      suffixes.push_back(suffix);
      return answer;
    };
  }
  void TearDown() override {
    tokens.Clear();
    results.Destroy();
    record.Destroy();
  }
  // One token per class, all on line 0.
  void Tokens(std::initializer_list<std::int32_t> classes) {
    tokens.Clear();
    for (const std::int32_t c : classes) AddTokens(tokens, {{c, 0}});
  }
  std::int32_t Check(std::int32_t n) { return checker.RunCombinationCheck(n, record, text); }

  ZBRL::HeapManager heap{1u << 22, "JpnCombinations"};
  ParseItemList tokens{&heap, &heap};
  WorkItemList results{&heap};
  MachineRecord record{&heap, &tokens, &heap};
  CheckHandlerJPN handler{&heap, &heap};
  JpnReferenceChecker checker{&heap, nullptr, 110, &handler};
  UniString text{&heap};
  bool answer = false;
  std::vector<std::vector<std::int32_t>> calls;
  std::vector<bool> suffixes;
};

using Positions = std::vector<std::int32_t>;

TEST_F(JpnCombinationChecksTest, PreStepStopsAtTheFirstCombinationPresent) {
  struct Case {
    std::vector<std::int32_t> classes;
    bool dloConfirmed;
    std::int32_t decidedBy;
    Positions handed;
  };
  const Case cases[] = {
      // The street-and-block tests and check 1 (no NR2) find nothing;
      // check 2 is the first present.
      {{PC, DLO, DDLO, ST, NR1}, false, 2, {1, 2, 3, 4}},
      // A confirmed district rules out every check led by that DLO token:
      // check 10 is the first to ask.
      {{PC, DLO, DDLO, ST, NR1}, true, 10, {2, 3, 4}},
      // Item 0 is never taken first: check 20 hands over the DDLO alone.
      {{DLO, DDLO}, false, 20, {1}},
      // The street-and-block tests come before every check.
      {{PC, ST, DDLO, ST, NR1}, false, -1, {1, 2, 3, 4}},
      {{PC, ST, DDLO, NR1}, false, -2, {1, 2, 3}},
      {{PC, ST, DDLO}, false, -3, {1, 2}},
  };
  for (const Case& c : cases) {
    tokens.Clear();
    for (const std::int32_t k : c.classes) AddTokens(tokens, {{k, 0}});
    calls.clear();
    checker.DloConfirmed = c.dloConfirmed;
    const CheckHandlerJPN::PreStepOutcome out = handler.RunPreStep(record, checker, text);
    // Not confirmed: the pre-step ends at the first combination asked.
    EXPECT_FALSE(out.confirmed) << c.decidedBy;
    EXPECT_EQ(out.decidedBy, c.decidedBy);
    EXPECT_EQ(out.checkSet, 0);
    ASSERT_EQ(calls.size(), 1u) << c.decidedBy;
    EXPECT_EQ(calls[0], c.handed) << c.decidedBy;
  }
  // Nothing present at all: no call, false.
  Tokens({PC, TOKEN_CLASS_LO});
  calls.clear();
  checker.DloConfirmed = false;
  const CheckHandlerJPN::PreStepOutcome none = handler.RunPreStep(record, checker, text);
  EXPECT_FALSE(none.confirmed);
  EXPECT_EQ(none.decidedBy, 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(JpnCombinationChecksTest, ChecksTakeTheirClassesInOrderAfterTheLastTaken) {
  struct Case {
    std::vector<std::int32_t> classes;
    std::int32_t check;
    std::int32_t result;  // with the match answering false
    Positions handed;     // empty: not asked
  };
  const Case cases[] = {
      // Present but not adjacent, or out of order: absent.
      {{PC, ST, DDLO}, 32, 2, {}},
      {{PC, DDLO, NR1, ST}, 32, 2, {}},
      {{PC, DDLO, NR1, ST}, 31, 1, {1, 2}},
      // The run found is 3, 4; the takes pick the earliest DLO instead.
      {{PC, DLO, ST, DLO, DDLO}, 20, 1, {1, 4}},
      // A class named twice needs two tokens.
      {{PC, NR1}, 45, 2, {}},
      {{PC, NR1, NR1}, 45, 1, {1, 2}},
      // The optional REST: taken when one lies after the DLO.
      {{PC, REST, DLO, ST, NR2, REST}, 48, 1, {2, 5}},
      {{PC, REST, DLO}, 48, 1, {2}},
      // Five classes, led by the DLO.
      {{PC, DLO, DDLO, ST, NR1, NR2}, 1, 1, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    tokens.Clear();
    for (const std::int32_t k : c.classes) AddTokens(tokens, {{k, 0}});
    calls.clear();
    EXPECT_EQ(Check(c.check), c.result) << c.check;
    if (c.handed.empty()) {
      EXPECT_TRUE(calls.empty()) << c.check;
    } else {
      ASSERT_EQ(calls.size(), 1u) << c.check;
      EXPECT_EQ(calls[0], c.handed) << c.check;
    }
  }
  // A confirmed combination answers 0.
  Tokens({PC, DDLO, NR1});
  answer = true;
  EXPECT_EQ(Check(31), 0);
}

TEST_F(JpnCombinationChecksTest, LeadTokenRules) {
  struct Case {
    std::vector<std::int32_t> classes;
    std::int32_t check;
    bool dloConfirmed;
    bool dloAsLocality;
    bool asked;
  };
  const Case cases[] = {
      // The five-class rule drops check 6 (led by a DDLO) once the DLO was
      // the locality; check 7 (standard) still asks.
      {{PC, DDLO, ST, NR1, NR2, NR3}, 6, false, true, false},
      {{PC, DDLO, ST, NR1, NR2, NR3}, 7, false, true, true},
      {{PC, DDLO, ST, NR1, NR2, NR3}, 6, true, false, true},
      // Standard rule: only a DLO lead is dropped.
      {{PC, DLO, DDLO, ST, NR1}, 2, false, true, false},
      {{PC, DLO, DDLO, ST, NR1}, 2, false, false, true},
      // A DLO at item 0 is never the lead: the standard rule never applies,
      // the five-class rule does through DloAsLocality only.
      {{DLO, DDLO, ST, NR1, NR2}, 1, true, false, true},
      {{DLO, DDLO, ST, NR1, NR2}, 1, false, true, false},
      {{DLO, DDLO, ST, NR1}, 2, true, true, true},
  };
  for (const Case& c : cases) {
    tokens.Clear();
    for (const std::int32_t k : c.classes) AddTokens(tokens, {{k, 0}});
    calls.clear();
    checker.DloConfirmed = c.dloConfirmed;
    checker.DloAsLocality = c.dloAsLocality;
    EXPECT_EQ(Check(c.check), c.asked ? 1 : 2) << c.check << c.dloConfirmed << c.dloAsLocality;
    EXPECT_EQ(calls.size(), c.asked ? 1u : 0u) << c.check;
  }
}

TEST_F(JpnCombinationChecksTest, OnlyTokensOfTheCurrentLineFormACombination) {
  tokens.Clear();
  AddTokens(tokens, {{PC, 1}, {DDLO, 1}, {NR1, 1}});
  record.lineIndex = 0;
  EXPECT_EQ(Check(31), 2);
  // Tokens on the current line, earlier ones on another line: the takes
  // still pick the earliest.
  AddTokens(tokens, {{DDLO, 0}, {NR1, 0}});
  EXPECT_EQ(Check(31), 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (Positions{1, 2}));
  // No current line: every line counts.
  tokens.Clear();
  AddTokens(tokens, {{PC, 1}, {DDLO, 1}, {NR1, 1}});
  record.lineIndex = -1;
  EXPECT_EQ(Check(31), 1);
}

TEST_F(JpnCombinationChecksTest, SuffixSearchGoesWithItsRows) {
  // Checks 4, 6, 7, 8 and 30 search with the suffix flag, check 10 not.
  Tokens({PC, DDLO, ST, NR1, NR1});
  EXPECT_EQ(Check(4), 1);
  Tokens({PC, DDLO, ST, NR1});
  EXPECT_EQ(Check(10), 1);
  Tokens({PC, DDLO, NR1, NR2});
  EXPECT_EQ(Check(30), 1);
  EXPECT_EQ(suffixes, (std::vector<bool>{true, false, true}));
  // The pre-step passes each row's flag: check 7 is the first present.
  Tokens({PC, DDLO, ST, NR1, NR2});
  suffixes.clear();
  EXPECT_EQ(handler.RunPreStep(record, checker, text).decidedBy, 7);
  EXPECT_EQ(suffixes, std::vector<bool>{true});
}

TEST_F(JpnCombinationChecksTest, DistrictBlockChecksArePassedOverOnceTheDistrictIsSettled) {
  // DLO at item 0 is never a lead token, so the lead rule leaves check 18
  // alone; only the settled district skips it, and check 31 asks instead.
  struct Case {
    bool dloConfirmed;
    const char* districtText;
    bool secondPass;
    std::int32_t decidedBy;
  };
  const Case cases[] = {
      {false, "", false, 18},
      {true, "", false, 18},      // confirmed without a text: not settled
      {true, "本町", false, 31},
      {false, "", true, 31},
  };
  Tokens({DLO, DDLO, NR1});
  for (const Case& c : cases) {
    calls.clear();
    checker.DloConfirmed = c.dloConfirmed;
    checker.SecondPass = c.secondPass;
    checker.DistrictText.Truncate(0);
    checker.DistrictText.Append(UniString::ConstructFromText(c.districtText, kCharsetUtf8));
    const CheckHandlerJPN::PreStepOutcome out = handler.RunPreStep(record, checker, text);
    EXPECT_EQ(out.decidedBy, c.decidedBy) << c.districtText << c.secondPass;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (Positions{1, 2}));
  }
}

TEST_F(JpnCombinationChecksTest, AConfirmedCombinationRunsItsChecks) {
  // DDLO «北町» then a street and a number: check 10. Confirmed, its check
  // set runs the block, street and house-number checks; the street check
  // gives the street and the number their roles.
  for (const bool confirmed : {false, true}) {
    tokens.Clear();
    results.Destroy();
    results.AddItem();
    MatchInfo a = Span(0, 2);
    a.group = 0;
    MatchInfo b = Span(3, 2);
    b.group = 0;
    MatchInfo c = Span(5, 1);
    c.group = 0;
    AddTokens(tokens, {{PC, 0}});
    AddToken(tokens, DDLO, "北町", a);
    AddToken(tokens, ST, "本通", b);
    AddToken(tokens, NR1, "3", c);
    answer = confirmed;
    const CheckHandlerJPN::PreStepOutcome out = handler.RunPreStep(record, checker, text);
    EXPECT_EQ(out.decidedBy, 10);
    EXPECT_EQ(out.confirmed, confirmed);
    EXPECT_EQ(out.checkSet, confirmed ? 3 : 0);
    EXPECT_EQ(tokens.TokenAt(2).GetAssignedClass(), confirmed ? ST : 0);
    EXPECT_EQ(tokens.TokenAt(3).GetAssignedClass(), confirmed ? TOKEN_CLASS_DEPST : 0);
  }
}

TEST_F(JpnCombinationChecksTest, WithoutReferenceDataThePreStepDoesNothing) {
  Tokens({PC, DDLO, NR1});
  record.callData = nullptr;
  EXPECT_FALSE(handler.PrepareEvaluation(record));
  EXPECT_EQ(tokens.Count(), 3);
  EXPECT_EQ(tokens.TokenAt(1).GetAssignedClass(), 0);
}

}  // namespace
}  // namespace QV
