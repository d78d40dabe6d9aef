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

class RuleRangeShape;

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

// Whether a rule may run on the segment under the pass flags
// (RuleApplicabilityTest): pass gates, bounds, token kind, then one rule
// step counted (refused once the budget is spent).
bool IsRuleApplicable(const GrammarRule& rule, std::int64_t id, TextSegment& segment,
                      std::uint32_t passFlags);
// The same for a driver that tries many rules on one segment: `shape`
// keeps what the bounds tests read while the segment's extent stays.
bool IsRuleApplicable(const GrammarRule& rule, std::int64_t id, const TextSegment& segment,
                      std::uint32_t passFlags, RuleRangeShape& shape);

// The locality grammar's level pre-pass inside its apply: the level rules
// run together and one level is chosen from their hints, giving way to the
// locality levels the caller supplied separately.
enum class LevelPrePass { kNoChoice, kChosen, kRefused };
LevelPrePass RunLocalityLevelPrePass(GeneralParser& parser, TextSegment& segment,
                                     GrammarRunState& state, std::uint32_t passFlags,
                                     std::uint64_t depth);
// The rule ids standing for the input locality levels 1, 2 and 3.
void GetLocalityLevelRuleIds(const GeneralParser& parser, std::int32_t (&ids)[3]);

// True when the hint word passes grammar g's own-hint test of try
// (`forApply` false) or apply.
bool PassesOwnHintTest(std::int32_t g, bool forApply, ElementHintMask hints);

// The default build of a grammar: the value's texts from the segment when
// no recorded rule builds them.
using DefaultBuildFunction = GrammarBuildFunction;

bool TrySubGrammarRule(std::int32_t g, GeneralParser& parser, std::int32_t ruleId,
                       TokenRange& range, GrammarRunState& state, std::uint32_t& passFlags,
                       bool acceptAny);
bool ApplySubGrammar(std::int32_t g, GeneralParser& parser, TextSegment& segment,
                     GrammarRunState& state, std::uint32_t& passFlags, bool acceptAny);

// Builds the value of a claimed range: when the value records no rule
// under the grammar's element mask, the rules are searched (pass 1, then 2,
// accept-any) and the outcome recorded; then, inside the grammar's entry,
// the recorded rule's build runs, or `defaultBuild` when there is no such
// rule or its build fails. False for an empty range or a refused entry.
// `value` must be the full value of the grammar's kind.
// The two halves of a start, for the drivers that add steps between them:
// the rule search and recording (nothing when the value records a rule
// under the element mask), and the build with the recorded rule or the
// default build (the caller holds the grammar's entry).
void FindRuleForValue(std::int32_t g, GeneralParser& parser, TextSegment& segment,
                      ParseToken& value);
bool BuildWithRecordedRule(std::int32_t g, GeneralParser& parser, TextSegment& segment,
                           ParseToken& value, GrammarBuildContext* context,
                           GrammarResultSet* results, DefaultBuildFunction defaultBuild,
                           void (*afterRuleBuild)(GeneralParser&, const ParseToken&));
// `afterRuleBuild`, when given, runs after a recorded rule's build,
// whatever it returned.
bool StartSubGrammar(std::int32_t g, GeneralParser& parser, const TokenRange& range,
                     ParseToken& value, GrammarBuildContext* context, GrammarResultSet* results,
                     DefaultBuildFunction defaultBuild,
                     void (*afterRuleBuild)(GeneralParser&, const ParseToken&) = nullptr);

// The default builds (the value is the grammar's full value).
#define QV_DEFAULT_BUILD(N)                                                                  \
  bool RunSubGrammar##N##Build(TextSegment& segment, ParseToken& value,                      \
                               GrammarBuildContext* context, GrammarResultSet* results,      \
                               ParseWorkspace* workspace, GeneralParser& parser,             \
                               GrammarRunState& state);                                      \
  inline bool StartSubGrammar##N(GeneralParser& parser, const TokenRange& range,             \
                                 ParseToken& value, GrammarBuildContext* context,            \
                                 GrammarResultSet* results) {                                \
    return StartSubGrammar(N, parser, range, value, context, results,                        \
                           &RunSubGrammar##N##Build);                                        \
  }
QV_DEFAULT_BUILD(0)   // building: number or name, parts split off
QV_DEFAULT_BUILD(1)   // country: Text1, Attribute bit value 1
QV_DEFAULT_BUILD(2)   // contact: Text5, ExtraAttribute bit 1
QV_DEFAULT_BUILD(4)   // delivery service: number or designator
QV_DEFAULT_BUILD(5)   // department: Text1, ExtraAttribute bit 1
QV_DEFAULT_BUILD(6)   // function: Text1, Attribute bit 1
QV_DEFAULT_BUILD(7)   // street: parts split off, the rest the street name
QV_DEFAULT_BUILD(8)   // sub-building: number, type word and other text
QV_DEFAULT_BUILD(11)  // organisation: Text1, ExtraAttribute bit 1
QV_DEFAULT_BUILD(12)  // postal code: Text3, Level 1, ExtraAttribute bit 4
QV_DEFAULT_BUILD(14)  // residue: Text3
#undef QV_DEFAULT_BUILD

// House numbers: the default build sets Text1 and Attribute bit 1. After a
// value built by rule 16 the sub-building grammar records its own rule 16
// (at the first 16 of its list), so that it runs again in the final passes.
bool RunSubGrammar10Build(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                          GrammarResultSet* results, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState& state);
bool StartSubGrammar10(GeneralParser& parser, const TokenRange& range, ParseToken& value,
                       GrammarBuildContext* context, GrammarResultSet* results);
// Localities: the default build strips country names, postal codes and a
// trailing province; the start runs the level rule of the input level
// first and settles the level from the hints.
bool RunSubGrammar9Build(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState& state);
bool StartSubGrammar9(GeneralParser& parser, const TokenRange& range, ParseToken& value,
                      GrammarBuildContext* context, GrammarResultSet* results);

// Locality lines: the default build splits a line into localities, postal
// code, provinces, country and leftovers; the start registers the parts in
// the result set and reconciles their levels with the line's hints. The
// start enters no grammar and marks no rule busy.
bool RunSubGrammar3Build(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState& state);
bool StartSubGrammar3(GeneralParser& parser, const TokenRange& range, ParseToken& value,
                      GrammarBuildContext* context, GrammarResultSet* results);

// Provinces: the default build drops a country name at the front or back
// of a text in the country's line and files a text of more than four
// characters as Text2, a shorter one as Text1. The start maps the input
// level to a C_PV bit and turns a value that reads only as a locality into
// a locality entry of the result set (its texts cleared).
bool RunSubGrammar13Build(TextSegment& segment, ParseToken& value, GrammarBuildContext* context,
                          GrammarResultSet* results, ParseWorkspace* workspace,
                          GeneralParser& parser, GrammarRunState& state);
bool StartSubGrammar13(GeneralParser& parser, const TokenRange& range, ParseToken& value,
                       GrammarBuildContext* context, GrammarResultSet* results);

// Hands the value to the build of house-number rule `ruleId` from inside a
// rule's build, with the value's own rule marked busy one level up; false
// when the rule has no record or no busy level is left (four builds deep).
bool RunSubGrammar10RuleBuild(std::int32_t ruleId, const TokenRange& range, ParseToken& value,
                              GrammarBuildContext* context, GrammarResultSet* results,
                              ParseWorkspace* workspace, GeneralParser& parser,
                              GrammarRunState& state);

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
