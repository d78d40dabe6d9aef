// Start shapes: which rules cannot match at a position, told from the first
// code unit there without parsing them.
//
// A scan tries every start rule of a grammar at every start, and a chain of
// alternatives tries each of its operands at one position; many of them fail
// at their first leaf. From the rule graph, once per node, a rule's start
// shape gives
//
//   * its start units: the first code units at which the rule may do more
//     than fail at once (a leaf that skips blanks adds the white space);
//   * what it does at a unit outside them (fails, matches nothing, takes
//     the one character);
//   * the named rules its parse reaches there, each failing and so leaving
//     a failure in the scan memo.
//
// Where the state after a failure is given back (the scan's start rules, the
// alternatives of a chain, the operand of an option, a negation or a
// lookahead), a rule whose shape fails at the unit is answered as a failure
// without parsing, and the failures its parse would have recorded are
// recorded, so that later parses meet the same memo as before. A rule whose
// behaviour outside its start units is not known for certain (a leaf that
// searches forward, a test of the text before the position, a named rule
// that matches nothing there and so records a success) is unknown and always
// parsed.
//
// A node keeps two shapes: for texts the whole-text Latin test passes and
// for the others (IsLatin::WholeTextIsLatin).
//
// Thread-safety: describing reads the rule graph only; a kept shape is
// read-only.

#ifndef QV_CJK_FRAMEWORK_STARTSHAPE_H
#define QV_CJK_FRAMEWORK_STARTSHAPE_H

#include <cstdint>
#include <vector>

#include "text/UniString.h"

namespace QV {

class MatchContext;
class Rule;

// A set of UTF-16 code units as sorted, disjoint, non-adjacent ranges.
class UnitSet {
 public:
  void Add(char16_t unit) { AddRange(unit, unit); }
  void AddRange(char16_t first, char16_t last);
  void AddSet(const UnitSet& other);
  // The set of the given units (any order, repeats allowed).
  static UnitSet FromUnits(std::vector<char16_t> units);
  bool Contains(char16_t unit) const;
  bool IsEmpty() const { return m_ranges.empty(); }
  // Every unit of the Basic Multilingual Plane whose code point passes
  // `test`, with every surrogate unit (a character beyond the plane begins
  // with one, and `test` may pass it).
  static UnitSet FromCodePointTest(bool (*test)(std::uint32_t));
  // The white-space units (IsWhiteSpaceCodePoint), made once.
  static const UnitSet& WhiteSpace();

 private:
  struct Range {
    char16_t first;
    char16_t last;
  };
  std::vector<Range> m_ranges;
};

// What a rule does at a position p < text length whose first unit lies
// outside its start units, with the failure flag clear.
enum class StartOutcome : std::uint8_t {
  kUnknown,  // not known for certain: the rule is always parsed
  kFails,    // fails
  kEmpty,    // matches, consuming nothing
  kTakesOne  // matches, consuming the one character at p
};

// What a rule shows of its start (Rule::DescribeStart).
struct StartShape {
  StartOutcome outcome = StartOutcome::kUnknown;
  UnitSet units;
  // Ids of the named rules parsed at p when the unit is outside `units`
  // (each fails there), without repeats.
  std::vector<std::uint32_t> failedNamedRules;

  // This shape becomes that of `left` then `right` (a sequence).
  void Sequence(const StartShape& left, const StartShape& right);
  // This shape becomes that of the first of `left`, `right` that matches.
  void FirstOf(const StartShape& left, const StartShape& right);
  // Adds the other's start units and named rules.
  void Join(const StartShape& other);
  // The shape of a leaf that fails outside `units`, after skipping white
  // space when `skipsSpaces`.
  static StartShape Failing(const UnitSet& units, bool skipsSpaces);
};

// The describing of rules: each node's shape is worked out once and kept
// with the node (Rule::GetStartShape); an analysis only carries the kind of
// text and the depth reached.
class StartAnalysis {
 public:
  explicit StartAnalysis(bool latinText) : m_latinText(latinText) {}
  StartAnalysis(const StartAnalysis&) = delete;
  StartAnalysis& operator=(const StartAnalysis&) = delete;

  // Whether the text passes the whole-text Latin test.
  bool LatinText() const { return m_latinText; }
  // The kept shape of `rule`, made now when there is none; unknown past a
  // nesting depth no grammar reaches.
  const StartShape& Describe(const Rule& rule);

 private:
  bool m_latinText;
  std::uint32_t m_depth = 0;
};

// The first unit at a context's position, read once for the operands a
// combinator tries there.
class StartProbe {
 public:
  explicit StartProbe(const MatchContext& context);
  // True when `rule` fails at the position by its shape: the failures of
  // named rules its parse would have recorded are then recorded in the
  // context's memo, and the caller answers as for a failed parse whose
  // state it gives back.
  bool SkipsAsFailure(const Rule& rule, MatchContext& context) const;

 private:
  bool m_valid = false;  // the position lies within the text
  bool m_latinText = false;
  char16_t m_unit = 0;
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_STARTSHAPE_H
