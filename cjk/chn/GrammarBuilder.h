// GrammarBuilder: the shorthand in which the Chinese-script element grammars
// (China, Hong Kong, Macau) write their rules: leaves made on the grammar
// object's allocator, combined in the operator notation of RuleExpr (on the
// default allocator), and named rules that the builder owns until the
// grammar is built.
//
//     GrammarBuilder b(allocator);
//     RuleExpr skip = b.Named("SkipNewLine", Skip(b.Word(u"\r\n") ^ b.Word(u"\n")));
//     RuleExpr rule = b.Named("Rule0", b.Head(TOKEN_CLASS_STREET, "Street_0", 3, "R") >> ...);
//     stack.Push(rule.Handle());
//
// Named(name, expression) makes the named rule, gives it the expression and
// answers a reference to it: a copy holding the expression of that moment
// under the named rule's id. The builder keeps one handle per named rule and
// releases them when it goes, also when a build throws.
//
// Thread-safety: used only while a grammar class builds its rules.

#ifndef QV_CJK_CHN_GRAMMARBUILDER_H
#define QV_CJK_CHN_GRAMMARBUILDER_H

#include <cstdint>
#include <string>
#include <vector>

#include "base/Allocator.h"
#include "cjk/framework/CjkLeafRules.h"
#include "cjk/framework/Combinators.h"
#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/OutputRules.h"
#include "cjk/framework/PlainRules.h"
#include "cjk/framework/RuleExpr.h"
#include "cjk/framework/SkipSpaces.h"
#include "text/UniString.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

class GrammarBuilder {
 public:
  explicit GrammarBuilder(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  ~GrammarBuilder() {
    for (RuleHandle& h : m_named) h.Release();
  }
  GrammarBuilder(const GrammarBuilder&) = delete;
  GrammarBuilder& operator=(const GrammarBuilder&) = delete;

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

  // A text from UTF-16 units (on the default allocator; the leaves copy it).
  static UniString Text(const char16_t* units) {
    const std::u16string s(units);
    return UniString::ConstructFromUnitsCounted(s.data(), static_cast<std::uint32_t>(s.size()));
  }

  // A named rule holding `expression`; answers a reference to it.
  RuleExpr Named(const char* name, const RuleExpr& expression) {
    m_named.reserve(m_named.size() + 1);
    RuleHandle handle = RuleHandle::ConstructFromRule(m_allocator, NamedRule(m_allocator, name));
    m_named.push_back(handle);
    handle.node->AssignHandle(expression.Handle());
    return RuleExpr::Of(*handle.node);
  }

  // ExtractWord: by default after spaces and at the position.
  RuleExpr Word(const UniString& word, bool skipSpaces = true) const {
    return RuleExpr::Of(ExtractWord(m_allocator, word, true, skipSpaces));
  }
  RuleExpr Word(const char16_t* word, bool skipSpaces = true) const {
    return Word(Text(word), skipSpaces);
  }
  // ExtractMaxNumber n, after spaces, no other setting.
  static RuleExpr MaxNumber(std::int32_t n) {
    return RuleExpr::Of(ExtractMaxNumber(n, true, false, false));
  }
  static RuleExpr Number(std::int32_t n, bool ignoreSpace = false) {
    return RuleExpr::Of(ExtractNumber(n, ignoreSpace, false));
  }
  static RuleExpr Kanji() { return RuleExpr::Of(ExtractKanjiNumber(false)); }
  static RuleExpr Hyphen() { return RuleExpr::Of(ExtractHyphen()); }
  static RuleExpr Spaces() { return RuleExpr::Of(SkipSpaces()); }
  static RuleExpr Letter() { return RuleExpr::Of(ExtractAlphaLetter(true)); }
  static RuleExpr Latin() { return RuleExpr::Of(IsLatin(0, false)); }
  static RuleExpr MinLen(std::uint32_t n) { return RuleExpr::Of(MinMaxLen(n, 4294967295u)); }
  static RuleExpr Len(std::uint32_t lo, std::uint32_t hi) { return RuleExpr::Of(MinMaxLen(lo, hi)); }
  RuleExpr GeoDirection() const { return RuleExpr::Of(ExtractGeoDirection(m_allocator, false)); }
  RuleExpr Eol() const { return RuleExpr::Of(EolMatch(m_allocator, true)); }
  // ExtractMaxWordUntil over `step`, after spaces.
  RuleExpr Until(const RuleExpr& step, std::int32_t maxLen) const {
    return RuleExpr::Of(ExtractMaxWordUntil(m_allocator, step.Handle(), maxLen, true));
  }
  // ExtractMaxWordWithPrefix n with one word, spaces allowed before it.
  RuleExpr Prefix(std::int32_t maxLen, const UniString& word) const {
    return RuleExpr::Of(ExtractMaxWordWithPrefix(m_allocator, maxLen, word, true));
  }
  // ExtractMaxWordWithPrefix n over a sorted list.
  RuleExpr PrefixList(std::int32_t maxLen, const UniString* list, std::uint64_t count) const {
    return RuleExpr::Of(ExtractMaxWordWithPrefix(m_allocator, maxLen, list, count, true, true));
  }
  // ExtractWordFromList: binary search over `count` words, or in order (0).
  RuleExpr List(const UniString* list, std::uint64_t count, bool binarySearch) const {
    return RuleExpr::Of(ExtractWordFromList(m_allocator, list, count, binarySearch));
  }
  // A - B.
  static RuleExpr Diff(const RuleExpr& a, const RuleExpr& b) {
    return RuleExpr::Of(DiffMatch(ZBRL::GetDefaultAllocator(), a.Node(), b.Node()));
  }

  // The head of a rule: AssignResult of `tokenClass` || RuleBaseInfo named
  // `name` with `weight` (0 to 3) and the flags of "L", "M", "R" in `flags`.
  RuleExpr Head(std::int32_t tokenClass, const char* name, std::int32_t weight,
                const char* flags, bool force = false) const {
    const std::string f(flags);
    RuleBaseInfo info(m_allocator);
    info.SetRuleName(UniString::ConstructFromText(name, kCharsetLatin1))
        .SetMatchingWeight(weight)
        .SetLeftMatch(f.find('L') != std::string::npos)
        .SetMiddleMatch(f.find('M') != std::string::npos)
        .SetRightMatch(f.find('R') != std::string::npos);
    return RuleExpr::Of(AssignResult(m_allocator, tokenClass, force)) || RuleExpr::Of(info);
  }

  // SkipMatch("\r\n" ^ "\n"): one line break passed over.
  RuleExpr SkipNewLineRule() const { return Skip(Word(u"\r\n") ^ Word(u"\n")); }

 private:
  ZBRL::Allocator* m_allocator;
  std::vector<RuleHandle> m_named;
};

// Match levels as the rule tables write them.
inline constexpr std::int32_t kMatchGuess = 1;
inline constexpr std::int32_t kMatchMaybe = 2;
inline constexpr std::int32_t kMatchPerfect = 3;

}  // namespace QV

#endif  // QV_CJK_CHN_GRAMMARBUILDER_H
