// GrammarDrivers: the driver functions every sub-grammar has.
//
// - TrySubGrammarRule runs one enabled rule, by id, on a range.
// - ApplySubGrammar runs the country's enabled rules of the grammar, in list
//   order, on a segment and keeps the first result that claims nothing but
//   the grammar's own element (any result with accept-any set), answering
//   repeated questions from the memo of the token store.
//
// Both refuse with a plain false: an empty range, a set refusal byte of the
// grammar, the nesting limit of CHN, a refused grammar entry, an id not
// listed, a missing or busy rule, a failed applicability test (the rule-step
// budget included) and a failed recognise function. The numbered names
// (TrySubGrammar7Rule, ApplySubGrammar7, ...) are the entry points rules use.
//
// Thread-safety: everything here works on one parser, used by one thread.
#ifndef QV_PARSE_GRAMMARDRIVERS_H
#define QV_PARSE_GRAMMARDRIVERS_H

#include <cstdint>

#include "parse/ElementHints.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/SubGrammarRuntime.h"
#include "parse/TextSegment.h"

namespace QV {

// Pass flags: 1 first rule pass, 2 second, 3 both.
constexpr std::uint32_t kPassFirst = 1;
constexpr std::uint32_t kPassSecond = 2;
constexpr std::uint32_t kPassBoth = 3;

// What the shared drivers need to know of one grammar.
struct SubGrammarTraits {
  ElementHintMask elementMask;   // under which a value records its rule
  ElementHintMask tryOwnMask;    // the own-hint test of the try function
  bool tryWithin;                //   within (non-empty) or none-outside
  ElementHintMask applyOwnMask;  // the own-hint test of the apply function
  bool applyWithin;
  bool applyStopsOnWeight;       // apply: weight at most 1 instead of the hint test
  bool nestingLimitOnTry;        // CHN nesting limit in try (else in apply)
  std::int32_t refusalByte;      // -1: none
  bool refusalOnApply;           // the refusal byte also refuses apply
  bool refusesDigitsOnly;        // try and apply refuse a digits-only range
};
const SubGrammarTraits& GetSubGrammarTraits(std::int32_t g);

// True when the hint word passes grammar g's own-hint test of try
// (`forApply` false) or apply.
bool PassesOwnHintTest(std::int32_t g, bool forApply, ElementHintMask hints);

bool TrySubGrammarRule(std::int32_t g, GeneralParser& parser, std::int32_t ruleId,
                       TokenRange& range, GrammarRunState& state, std::uint32_t& passFlags,
                       bool acceptAny);
bool ApplySubGrammar(std::int32_t g, GeneralParser& parser, TextSegment& segment,
                     GrammarRunState& state, std::uint32_t& passFlags, bool acceptAny);

#define QV_SUBGRAMMAR_ENTRY_POINTS(N)                                                        \
  inline bool TrySubGrammar##N##Rule(GeneralParser& parser, std::int32_t ruleId,             \
                                     TokenRange& range, GrammarRunState& state,              \
                                     std::uint32_t& passFlags, bool acceptAny) {             \
    return TrySubGrammarRule(N, parser, ruleId, range, state, passFlags, acceptAny);         \
  }                                                                                          \
  inline bool ApplySubGrammar##N(GeneralParser& parser, TextSegment& segment,                \
                                 GrammarRunState& state, std::uint32_t& passFlags,           \
                                 bool acceptAny) {                                           \
    return ApplySubGrammar(N, parser, segment, state, passFlags, acceptAny);                 \
  }
QV_SUBGRAMMAR_ENTRY_POINTS(0)
QV_SUBGRAMMAR_ENTRY_POINTS(1)
QV_SUBGRAMMAR_ENTRY_POINTS(2)
QV_SUBGRAMMAR_ENTRY_POINTS(4)
QV_SUBGRAMMAR_ENTRY_POINTS(5)
QV_SUBGRAMMAR_ENTRY_POINTS(6)
QV_SUBGRAMMAR_ENTRY_POINTS(7)
QV_SUBGRAMMAR_ENTRY_POINTS(8)
QV_SUBGRAMMAR_ENTRY_POINTS(9)
QV_SUBGRAMMAR_ENTRY_POINTS(10)
QV_SUBGRAMMAR_ENTRY_POINTS(11)
QV_SUBGRAMMAR_ENTRY_POINTS(12)
QV_SUBGRAMMAR_ENTRY_POINTS(13)
QV_SUBGRAMMAR_ENTRY_POINTS(14)
#undef QV_SUBGRAMMAR_ENTRY_POINTS

// The locality-line grammar has no accept-any argument: every result counts.
inline bool TrySubGrammar3Rule(GeneralParser& parser, std::int32_t ruleId, TokenRange& range,
                               GrammarRunState& state, std::uint32_t& passFlags,
                               bool acceptAny) {
  return TrySubGrammarRule(LocalityLineGrammar, parser, ruleId, range, state, passFlags,
                           acceptAny);
}
inline bool ApplySubGrammar3(GeneralParser& parser, TextSegment& segment,
                             GrammarRunState& state, std::uint32_t& passFlags) {
  return ApplySubGrammar(LocalityLineGrammar, parser, segment, state, passFlags, true);
}

}  // namespace QV

#endif  // QV_PARSE_GRAMMARDRIVERS_H
