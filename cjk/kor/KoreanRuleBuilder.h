// KoreanRuleBuilder: the leaves, heads and named rules the Korean element
// grammars are written with, in the operator notation of RuleExpr.
//
// Leaves are made on the grammar's rule allocator (their own copies of
// words live there) and held through RuleExpr on the default allocator, as
// every combinator node is. A KoreanNamedRule is a NamedRule on the rule
// allocator; Ref() gives an expression that refers to it (a copy keeping its
// id, so memo entries are shared by every use).
//
//     KoreanRuleBuilder b(rules);
//     KoreanNamedRule skipNewLine(rules, "SkipNewLine",
//                                 Skip(b.Word(u"\r\n", 1, 1) ^ b.Word(u"\n", 1, 1)));
//     RuleExpr start = b.Head(TOKEN_CLASS_PV, 0, b.Info("Province0").SetMatchingWeight(3))
//                      >> !skipNewLine.Ref() >> ...;
//     PushStart(stack, start);
//
// Thread-safety: used only while a grammar class builds its rule stack.

#ifndef QV_CJK_KOR_KOREANRULEBUILDER_H
#define QV_CJK_KOR_KOREANRULEBUILDER_H

#include <cstdint>
#include <string>

#include "base/Allocator.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/RuleStack.h"
#include "cjk/framework/SkipSpaces.h"
#include "cjk/framework/TokenClass.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

// No upper bound for MinMaxLen.
inline constexpr std::uint32_t kKoreanNoMaxLen = 4294967295u;

class KoreanRuleBuilder {
 public:
  explicit KoreanRuleBuilder(ZBRL::Allocator* rules) : m_rules(rules) {}

  ZBRL::Allocator* Rules() const { return m_rules; }

  // ExtractWord over a literal or a keyword constant.
  RuleExpr Word(const char16_t* word, bool matchCurrentPosition, bool skipSpaces) const {
    const std::u16string units(word);
    const UniString text = UniString::ConstructFromUnitsCounted(
        units.data(), static_cast<std::uint32_t>(units.size()));
    return Word(text, matchCurrentPosition, skipSpaces);
  }
  RuleExpr Word(const UniString& word, bool matchCurrentPosition, bool skipSpaces) const {
    return RuleExpr::Of(ExtractWord(m_rules, word, matchCurrentPosition, skipSpaces));
  }
  RuleExpr MaxNumber(std::int32_t maxLen, bool skipFirstSpaces, bool ignoreSpace,
                     bool skipFirstOther) const {
    return RuleExpr::Of(ExtractMaxNumber(maxLen, skipFirstSpaces, ignoreSpace, skipFirstOther));
  }
  RuleExpr Number(std::int32_t length, bool ignoreSpace, bool skipFirstOther) const {
    return RuleExpr::Of(ExtractNumber(length, ignoreSpace, skipFirstOther));
  }
  RuleExpr List(const UniString* list, std::uint64_t length, bool binarySearch) const {
    return RuleExpr::Of(ExtractWordFromList(m_rules, list, length, binarySearch));
  }
  RuleExpr Until(const RuleExpr& step, std::int32_t maxLen, bool skipSpaces) const {
    return RuleExpr::Of(ExtractMaxWordUntil(m_rules, step.Handle(), maxLen, skipSpaces));
  }
  RuleExpr Eol(bool skipSpaces) const { return RuleExpr::Of(EolMatch(m_rules, skipSpaces)); }
  RuleExpr MinMax(std::uint32_t minLen, std::uint32_t maxLen) const {
    return RuleExpr::Of(MinMaxLen(minLen, maxLen));
  }
  RuleExpr Hyphen() const { return RuleExpr::Of(ExtractHyphen()); }
  RuleExpr Spaces() const { return RuleExpr::Of(SkipSpaces()); }
  RuleExpr Latin() const { return RuleExpr::Of(IsLatin()); }
  RuleExpr Alpha(bool skipSpaces) const { return RuleExpr::Of(ExtractAlphaLetter(skipSpaces)); }
  RuleExpr Assign(std::int32_t tokenClass, bool force) const {
    return RuleExpr::Of(AssignResult(m_rules, tokenClass, force));
  }

  // A RuleBaseInfo carrying `name`; the caller chains the setters.
  RuleBaseInfo Info(const char* name) const {
    RuleBaseInfo info(m_rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1));
    return info;
  }
  RuleExpr Base(const RuleBaseInfo& info) const { return RuleExpr::Of(info); }
  // (AssignResult(class, force) || info): opens a token of the class and
  // stamps the attributes on it.
  RuleExpr Head(std::int32_t tokenClass, bool force, const RuleBaseInfo& info) const {
    return Assign(tokenClass, force) || Base(info);
  }

 private:
  ZBRL::Allocator* m_rules;
};

// A named rule of a Korean grammar.
class KoreanNamedRule {
 public:
  KoreanNamedRule(ZBRL::Allocator* rules, const char* name, const RuleExpr& expression)
      : m_rules(rules), m_rule(rules, name) {
    m_rule.AssignHandle(expression.Handle());
  }
  KoreanNamedRule(const KoreanNamedRule&) = delete;
  KoreanNamedRule& operator=(const KoreanNamedRule&) = delete;

  RuleExpr Ref() const { return RuleExpr::Of(m_rule); }
  // Pushes the rule onto `stack` as a start rule.
  void PushOnto(RuleStack& stack) const {
    RuleHandle start = RuleHandle::ConstructFromRule(m_rules, m_rule);
    try {
      stack.Push(start);
    } catch (...) {
      start.Release();
      throw;
    }
    start.Release();
  }

 private:
  ZBRL::Allocator* m_rules;
  NamedRule m_rule;
};

// Pushes an unnamed start rule (the stack shares the expression's node).
inline void PushKoreanStart(RuleStack& stack, const RuleExpr& start) { stack.Push(start.Handle()); }

}  // namespace QV

#endif  // QV_CJK_KOR_KOREANRULEBUILDER_H
