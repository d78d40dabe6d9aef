// JapaneseRuleBuilder: the leaves, heads and named rules the Japanese element
// grammars are written with, in the operator notation of RuleExpr.
//
// Leaves are made on the grammar's rule allocator (their own copies of
// words live there) and held through RuleExpr on the default allocator, as
// every combinator node is. A JapaneseNamedRule is a NamedRule on the rule
// allocator; Ref() gives an expression that refers to it (a copy keeping its
// id, so memo entries are shared by every use).
//
//     JapaneseRuleBuilder b(rules);
//     JapaneseNamedRule space(rules, "SPACE", b.Word(u" ", 1, 0));
//     JapaneseNamedRule start(rules, "ProvinceKen",
//         b.Head(TOKEN_CLASS_PV, 0, b.Info("ProvinceKen").SetMatchingWeight(kMatchPerfect)
//                                       .SetRightMatch(true)) >> ...);
//     start.PushOnto(stack);
//
// Thread-safety: used only while a grammar class builds its rule stack.

#ifndef QV_CJK_JPN_JAPANESERULEBUILDER_H
#define QV_CJK_JPN_JAPANESERULEBUILDER_H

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

// The match levels the Japanese rules stamp on their tokens.
inline constexpr std::int32_t kJapaneseMatchGuess = 1;
inline constexpr std::int32_t kJapaneseMatchMaybe = 2;
inline constexpr std::int32_t kJapaneseMatchPerfect = 3;

class JapaneseRuleBuilder {
 public:
  explicit JapaneseRuleBuilder(ZBRL::Allocator* rules) : m_rules(rules) {}

  ZBRL::Allocator* Rules() const { return m_rules; }

  static UniString Text(const char16_t* word) {
    const std::u16string units(word);
    return UniString::ConstructFromUnitsCounted(units.data(),
                                                static_cast<std::uint32_t>(units.size()));
  }

  // ExtractWord over a literal or a keyword constant.
  RuleExpr Word(const char16_t* word, bool matchCurrentPosition = true,
                bool skipSpaces = true) const {
    return Word(Text(word), matchCurrentPosition, skipSpaces);
  }
  RuleExpr Word(const UniString& word, bool matchCurrentPosition = true,
                bool skipSpaces = true) const {
    return RuleExpr::Of(ExtractWord(m_rules, word, matchCurrentPosition, skipSpaces));
  }
  RuleExpr MaxNumber(std::int32_t maxLen, bool skipFirstSpaces = true, bool ignoreSpace = false,
                     bool skipFirstOther = false) const {
    return RuleExpr::Of(ExtractMaxNumber(maxLen, skipFirstSpaces, ignoreSpace, skipFirstOther));
  }
  RuleExpr Number(std::int32_t length, bool ignoreSpace = false,
                  bool skipFirstOther = false) const {
    return RuleExpr::Of(ExtractNumber(length, ignoreSpace, skipFirstOther));
  }
  // A word list read in order (length 0) or by halving over its count.
  RuleExpr List(const UniString* list, std::uint64_t length, bool binarySearch) const {
    return RuleExpr::Of(ExtractWordFromList(m_rules, list, length, binarySearch));
  }
  // A word ending at most maxLen characters after the position.
  RuleExpr WithPrefix(std::int32_t maxLen, const UniString& word, bool crossSpaces = true) const {
    return RuleExpr::Of(ExtractMaxWordWithPrefix(m_rules, maxLen, word, crossSpaces));
  }
  RuleExpr WithPrefix(std::int32_t maxLen, const UniString* list, std::uint64_t length,
                      bool binarySearch, bool crossSpaces = true) const {
    return RuleExpr::Of(
        ExtractMaxWordWithPrefix(m_rules, maxLen, list, length, binarySearch, crossSpaces));
  }
  RuleExpr Until(const RuleExpr& step, std::int32_t maxLen, bool skipSpaces = true) const {
    return RuleExpr::Of(ExtractMaxWordUntil(m_rules, step.Handle(), maxLen, skipSpaces));
  }
  RuleExpr Without(const char16_t* word, bool skipOverWord = false) const {
    return RuleExpr::Of(ExtractWithoutWord(m_rules, Text(word), skipOverWord));
  }
  RuleExpr WithPrefix(std::int32_t maxLen, const char16_t* word, bool crossSpaces = true) const {
    return WithPrefix(maxLen, Text(word), crossSpaces);
  }
  // The text matched so far for the token has minLen to maxLen characters
  // (kNoUpperBound: any number from minLen on).
  static constexpr std::uint32_t kNoUpperBound = 0xFFFFFFFFu;
  RuleExpr MinMax(std::uint32_t minLen, std::uint32_t maxLen) const {
    return RuleExpr::Of(MinMaxLen(minLen, maxLen));
  }
  RuleExpr KanjiNumber(bool singleKanji = false) const {
    return RuleExpr::Of(ExtractKanjiNumber(singleKanji));
  }
  RuleExpr OrderingSymbol(bool skipSpaces = true) const {
    return RuleExpr::Of(ExtractKanaKanjiOrderingSymbol(m_rules, skipSpaces));
  }
  // A direction word of the framework's list (北, 東, 西, 南, ...).
  RuleExpr GeoDirection(bool optional = false) const {
    return RuleExpr::Of(ExtractGeoDirection(m_rules, optional));
  }
  RuleExpr Eol(bool skipSpaces = true) const { return RuleExpr::Of(EolMatch(m_rules, skipSpaces)); }
  RuleExpr Bol(bool skipSpaces = true) const { return RuleExpr::Of(BolMatch(m_rules, skipSpaces)); }
  RuleExpr Hyphen() const { return RuleExpr::Of(ExtractHyphen()); }
  RuleExpr Spaces() const { return RuleExpr::Of(SkipSpaces()); }
  RuleExpr Latin() const { return RuleExpr::Of(IsLatin()); }
  RuleExpr Alpha(bool skipSpaces = true) const { return RuleExpr::Of(ExtractAlphaLetter(skipSpaces)); }
  RuleExpr Assign(std::int32_t tokenClass, bool force = false) const {
    return RuleExpr::Of(AssignResult(m_rules, tokenClass, force));
  }
  // left, unless right matches from the same place at least as long.
  static RuleExpr Diff(const RuleExpr& left, const RuleExpr& right) {
    return RuleExpr::Of(DiffMatch(ZBRL::GetDefaultAllocator(), left.Node(), right.Node()));
  }

  // A RuleBaseInfo carrying `name`; the caller chains the setters.
  RuleBaseInfo Info(const char* name) const {
    RuleBaseInfo info(m_rules);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1));
    return info;
  }
  RuleExpr Base(const RuleBaseInfo& info) const { return RuleExpr::Of(info); }
  // (AssignResult(class) || info): opens a token of the class and stamps
  // the attributes on it.
  RuleExpr Head(std::int32_t tokenClass, const RuleBaseInfo& info) const {
    return Assign(tokenClass) || Base(info);
  }

 private:
  ZBRL::Allocator* m_rules;
};

// A named rule of a Japanese grammar.
class JapaneseNamedRule {
 public:
  JapaneseNamedRule(ZBRL::Allocator* rules, const char* name, const RuleExpr& expression)
      : m_rules(rules), m_rule(rules, name) {
    m_rule.AssignHandle(expression.Handle());
  }
  JapaneseNamedRule(const JapaneseNamedRule&) = delete;
  JapaneseNamedRule& operator=(const JapaneseNamedRule&) = delete;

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

}  // namespace QV

#endif  // QV_CJK_JPN_JAPANESERULEBUILDER_H
