// The two line-splitting grammars.

#include "cjk/framework/LineGrammars.h"

#include <string>

#include "cjk/framework/GrammarRun.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"

namespace QV {

namespace {

// Rules are composed separately from matching. The instance for which BeginInstance returns true
// builds the rules and fills the stack held here; other instances of that class use the same
// stack, and Run hands it to RunGrammarStack with the caller's state and text. Each grammar has
// its own statics, so the oRule0 of one never lands in the stack of the other.
GrammarStatics g_cjkStatics;
GrammarStatics g_hkgStatics;

ZBRL::Allocator* Nodes() { return ZBRL::GetDefaultAllocator(); }

UniString Text(const char16_t* units) {
  // The literal is measured up to its terminating zero, and the count passed on is in UTF-16
  // units, so a surrogate pair counts as two.
  const std::u16string text(units);
  return UniString::ConstructFromUnitsCounted(text.data(), static_cast<std::uint32_t>(text.size()));
}

// The leaves and outputs of the line grammars, in their notation.
RuleExpr W(const char16_t* word) {
  return RuleExpr::Of(ExtractWord(Nodes(), Text(word), true, true));
}
// Moves past the word after taking the text before it: with "A1,B2" and the word ",", it takes
// "A1" and goes on at "B2".
RuleExpr X(const char16_t* word) {
  return RuleExpr::Of(ExtractWithoutWord(Nodes(), Text(word), true));
}
// Stops in front of the word instead, so a following step such as skipNewline still finds the line
// break to consume.
RuleExpr Y(const char16_t* word) {
  return RuleExpr::Of(ExtractWithoutWord(Nodes(), Text(word), false));
}
RuleExpr Z() { return Y(u""); }
RuleExpr M(const RuleExpr& step) {
  return RuleExpr::Of(ExtractMaxWordUntil(Nodes(), step.Handle(), 100, true));
}
RuleExpr S(const RuleExpr& operand) { return Skip(operand); }
RuleExpr R(const RuleExpr& operand) { return Repeat(operand, false); }
// Consumes nothing, so the line break it sees is still there for the next step. A lone "\r" is no
// line end here, although skipNewline accepts one.
RuleExpr E() { return RuleExpr::Of(EolMatch(Nodes(), true)); }
// Length 0 tests the whole text, not just what is left of it: a single CJK character anywhere
// makes it fail, while digits and punctuation pass.
RuleExpr L() { return RuleExpr::Of(IsLatin(0, false)); }

RuleExpr Output(const char16_t* name, bool force) {
  RuleBaseInfo info(Nodes());
  // Weight and right match are the same for every output, so only the name and the force flag tell
  // outputs apart.
  info.SetRuleName(Text(name)).SetMatchingWeight(3).SetRightMatch(true);
  return RuleExpr::Of(AssignResult(Nodes(), TOKEN_CLASS_LINE, force)) || RuleExpr::Of(info);
}
RuleExpr O(const char16_t* name) { return Output(name, false); }
RuleExpr F(const char16_t* name) { return Output(name, true); }

// A named rule on the rule allocator with `expression`, and a reference to
// it for later compositions.
class Named {
 public:
  Named(ZBRL::Allocator* rules, const char* name, const RuleExpr& expression)
      : m_rule(rules, name) {
    m_rule.AssignHandle(expression.Handle());
  }
  RuleExpr Ref() const { return RuleExpr::Of(m_rule); }
  void PushOnto(RuleStack& stack, ZBRL::Allocator* rules) const {
    // A Named is a local of BuildGrammar and dies with it, so the stack gets a handle made on the
    // rule allocator. The local handle is released exactly once, whether or not Push throws.
    RuleHandle start = RuleHandle::ConstructFromRule(rules, m_rule);
    try {
      stack.Push(start);
    } catch (...) {
      start.Release();
      throw;
    }
    start.Release();
  }

 private:
  NamedRule m_rule;
};

// The parentheses are needed: >> binds tighter than ^, so without them "\n" alone would become an
// alternative to the whole sequence.
RuleExpr QuestionMarkLine() { return M(W(u"?")) >> (W(u"\r\n") ^ W(u"\n")); }

}  // namespace

// ---- LineGrammar ----

LineGrammar::~LineGrammar() { m_statics->EndInstance(); }

bool LineGrammar::Run(ScanState& state, const UniString& text) {
  RunGrammarStack(m_statics->stack, state, text, m_contextAllocator, TOKEN_CLASS_LINE, false);
  // The result is true whatever the stack matched, so it cannot tell a caller that no line was
  // found.
  return true;
}

void LineGrammar::SetRuleStack(const RuleStack& stack) {
  // Replaces the rules for every instance sharing these statics, not just this one; without a
  // stack the call does nothing.
  if (m_statics->stack != nullptr) m_statics->stack->Assign(stack);
}

// ---- LineGrammarCJK ----

GrammarStatics& LineGrammarCJK::Statics() { return g_cjkStatics; }

LineGrammarCJK::LineGrammarCJK(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
                               std::int32_t country)
    : LineGrammar(ruleAllocator, contextAllocator, country, &g_cjkStatics) {
  if (g_cjkStatics.BeginInstance(ruleAllocator)) {
    try {
      LineGrammarCJK::BuildGrammar();
    } catch (...) {
      g_cjkStatics.EndInstance();
      throw;
    }
  }
  // Runs for each instance, after any build, because it reads the stack that BuildGrammar fills.
  VisitStartRules(g_cjkStatics.stack);
}

bool LineGrammarCJK::BuildGrammar() {
  ZBRL::Allocator* rules = m_ruleAllocator;
  const Named questionMark(rules, "QUESTIONMARK", QuestionMarkLine());
  const Named skipNewline(rules, "SkipNewline",
                          S(questionMark.Ref() ^ W(u"\r\n") ^ W(u"\n") ^ W(u"\r")));
  const Named lineWithNewline(rules, "LINE_WITH_NL",
                              (X(u"\r\n") || skipNewline.Ref()) ^ (X(u"\r") || skipNewline.Ref()) ^
                                  (X(u"\n") || skipNewline.Ref()));
  const Named lineMatch(rules, "LineMatch", Y(u"\r\n") ^ Y(u"\r") ^ Y(u"\n"));
  const Named firstNewLine(
      rules, "FirstNewLine",
      M(~(W(u",") ^ W(u";") ^ W(u"\r\n") ^ W(u"\r") ^ W(u"\n"))) >> ++~(W(u",") ^ W(u";")));
  const Named lines3Times(rules, "Lines3Times",
                          lineMatch.Ref() >> skipNewline.Ref() >> lineMatch.Ref() >>
                              skipNewline.Ref() >> ++~E());
  const Named rule0(rules, "oRule0",
                    O(u"Line_0") >> R(F(u"Line_0") >> lineWithNewline.Ref()) >> F(u"Line_0") >>
                        !S(questionMark.Ref()) >> Z());
  const RuleExpr ending =
      (lineWithNewline.Ref() >> ++~lineWithNewline.Ref() >> F(u"Line_1") >> Z()) ^
      (++~lineWithNewline.Ref() >> Z()) ^ E();
  // Only the ASCII comma and semicolon separate lines here; words are compared exactly, so
  // full-width forms do not split.
  const Named rule1(rules, "oRule1",
                    O(u"Line_1") >> ++L() >> ++~lines3Times.Ref() >> ++~firstNewLine.Ref() >>
                        R(F(u"Line_1") >> ((X(u",") ^ X(u";")) || S(W(u",") ^ W(u";")))) >>
                        F(u"Line_1") >> ending);
  const Named rule2(rules, "oRule2", O(u"Line_2") >> !S(questionMark.Ref()) >> Z());
  RuleStack& stack = *g_cjkStatics.stack;
  // The pushes do not follow the rule numbers: rule1, which holds the Latin test, goes in first.
  rule1.PushOnto(stack, rules);
  rule0.PushOnto(stack, rules);
  rule2.PushOnto(stack, rules);
  return true;
}

// ---- LineGrammarHKG ----

GrammarStatics& LineGrammarHKG::Statics() { return g_hkgStatics; }

LineGrammarHKG::LineGrammarHKG(ZBRL::Allocator* ruleAllocator, ZBRL::Allocator* contextAllocator,
                               std::int32_t country)
    : LineGrammar(ruleAllocator, contextAllocator, country, &g_hkgStatics) {
  if (g_hkgStatics.BeginInstance(ruleAllocator)) {
    try {
      LineGrammarHKG::BuildGrammar();
    } catch (...) {
      g_hkgStatics.EndInstance();
      throw;
    }
  }
  VisitStartRules(g_hkgStatics.stack);
}

bool LineGrammarHKG::BuildGrammar() {
  ZBRL::Allocator* rules = m_ruleAllocator;
  const Named questionMark(rules, "QUESTIONMARK", QuestionMarkLine());
  // Same shape as rule2 of the CJK grammar under another output name: one output and no split at
  // commas or semicolons.
  const Named rule0(rules, "oRule0", O(u"HKGLine_0") >> !S(questionMark.Ref()) >> Z());
  rule0.PushOnto(*g_hkgStatics.stack, rules);
  return true;
}

}  // namespace QV
