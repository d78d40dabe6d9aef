// Start units of rules, their composition, and the probe that skips rules.

#include "cjk/framework/StartShape.h"

#include <algorithm>

#include "cjk/framework/LatinLeafRules.h"
#include "cjk/framework/MatchContext.h"
#include "cjk/framework/Rule.h"
#include "cjk/framework/RuleMemo.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// Works out at which first code units a rule can do more than fail, and uses that to answer
// hopeless parses without running them. UnitSet holds the units, Sequence and FirstOf combine the
// shapes of two operands, and StartAnalysis::Describe asks a rule for its shape while bounding the
// depth. A StartProbe then reads the unit at the position once, and SkipsAsFailure tests rules
// against it, leaving the memo entries and failure flag of a failed parse.
void AddIds(std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from) {
  for (std::uint32_t id : from) {
    if (std::find(to.begin(), to.end(), id) == to.end()) to.push_back(id);
  }
}

}  // namespace

// --- UnitSet ---------------------------------------------------------------

void UnitSet::AddRange(char16_t first, char16_t last) {
  if (last < first) return;
  UnitSet one;
  one.m_ranges.push_back({first, last});
  AddSet(one);
}

// Merges both sorted lists by first unit and then joins neighbours in one pass, which keeps the
// order and gaps that Contains relies on. For example, a-c with d-f becomes a-f. The sum is taken
// in 32 bits, so a range ending at 0xFFFF does not wrap to 0.
void UnitSet::AddSet(const UnitSet& other) {
  if (other.m_ranges.empty()) return;
  std::vector<Range> all;
  all.reserve(m_ranges.size() + other.m_ranges.size());
  std::merge(m_ranges.begin(), m_ranges.end(), other.m_ranges.begin(), other.m_ranges.end(),
             std::back_inserter(all),
             [](const Range& a, const Range& b) { return a.first < b.first; });
  std::vector<Range> joined;
  for (const Range& r : all) {
    // Ranges that overlap or touch become one.
    if (!joined.empty() && std::uint32_t{r.first} <= std::uint32_t{joined.back().last} + 1) {
      joined.back().last = std::max(joined.back().last, r.last);
    } else {
      joined.push_back(r);
    }
  }
  m_ranges.swap(joined);
}

bool UnitSet::Contains(char16_t unit) const {
  // The search finds the first range that starts after the unit, so only the range before it can
  // hold the unit. With 10-20 and 30-40, unit 25 stops at the second and fails against 20.
  auto it = std::upper_bound(m_ranges.begin(), m_ranges.end(), unit,
                             [](char16_t u, const Range& r) { return u < r.first; });
  return it != m_ranges.begin() && unit <= (it - 1)->last;
}

UnitSet UnitSet::FromUnits(std::vector<char16_t> units) {
  std::sort(units.begin(), units.end());
  UnitSet set;
  for (char16_t u : units) {
    if (!set.m_ranges.empty() && std::uint32_t{u} <= std::uint32_t{set.m_ranges.back().last} + 1) {
      set.m_ranges.back().last = std::max(set.m_ranges.back().last, u);
    } else {
      set.m_ranges.push_back({u, u});
    }
  }
  return set;
}

UnitSet UnitSet::FromCodePointTest(bool (*test)(std::uint32_t)) {
  std::vector<char16_t> units;
  for (std::uint32_t cp = 0; cp <= 0xFFFF; ++cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || test(cp)) units.push_back(static_cast<char16_t>(cp));
  }
  return FromUnits(std::move(units));
}

const UnitSet& UnitSet::WhiteSpace() {
  static const UnitSet set = FromCodePointTest(IsWhiteSpaceCodePoint);
  return set;
}

// --- StartShape ------------------------------------------------------------

void StartShape::Join(const StartShape& other) {
  units.AddSet(other.units);
  AddIds(failedNamedRules, other.failedNamedRules);
}

void StartShape::Sequence(const StartShape& left, const StartShape& right) {
  *this = StartShape();
  switch (left.outcome) {
    case StartOutcome::kFails:
      *this = left;
      return;
    case StartOutcome::kEmpty:
      // The right operand is parsed where the left one left the position.
      if (right.outcome == StartOutcome::kUnknown) return;
      *this = left;
      Join(right);
      // Join leaves the outcome alone, so it is set here. White space skipping followed by a leaf
      // that fails outside the digits gives white space and digits as units, and a failure at any
      // other unit.
      outcome = right.outcome;
      return;
    // After a left operand that takes a character, the right one starts at a later unit that the
    // probe has not read, so the result stays unknown.
    default:
      return;
  }
}

void StartShape::FirstOf(const StartShape& left, const StartShape& right) {
  *this = StartShape();
  switch (left.outcome) {
    case StartOutcome::kFails:
      if (right.outcome == StartOutcome::kUnknown) return;
      *this = left;
      Join(right);
      // Outside both sets the left operand has failed and the right one decides. The named rules
      // of both are kept, since both would have been parsed.
      outcome = right.outcome;
      return;
    case StartOutcome::kEmpty:
    case StartOutcome::kTakesOne:
      // The right operand is not parsed; its units only widen the set.
      *this = left;
      units.AddSet(right.units);
      return;
    default:
      return;
  }
}

StartShape StartShape::Failing(const UnitSet& units, bool skipsSpaces) {
  StartShape shape;
  shape.outcome = StartOutcome::kFails;
  shape.units = units;
  if (skipsSpaces) shape.units.AddSet(UnitSet::WhiteSpace());
  return shape;
}

// --- StartAnalysis ---------------------------------------------------------

const StartShape& StartAnalysis::Describe(const Rule& rule) {
  // Far deeper than any grammar's nesting; the parse would go as deep.
  constexpr std::uint32_t kMaxDepth = 4096;
  static const StartShape unknown;
  if (m_depth >= kMaxDepth) return unknown;
  ++m_depth;
  const StartShape& shape = rule.ShapeFor(*this);
  --m_depth;
  return shape;
}

// --- StartProbe ------------------------------------------------------------

StartProbe::StartProbe(const MatchContext& context) {
  const UniString& text = *context.GetText();
  const std::int32_t p = context.GetPosition();
  // An invalid probe makes SkipsAsFailure answer false, so the caller parses the rule as usual.
  if (p < 0 || static_cast<std::uint32_t>(p) >= text.GetCharLength()) return;
  m_valid = true;
  m_latinText = IsLatin::WholeTextIsLatin(text);
  // Positions count characters while the array holds UTF-16 units, so the position is converted
  // first. For a character beyond the Basic Multilingual Plane this reads its leading surrogate.
  m_unit = text.GetUnits()[context.UnitOffsetOf(p)];
}

bool StartProbe::SkipsAsFailure(const Rule& rule, MatchContext& context) const {
  if (!m_valid) return false;
  const StartShape& shape = rule.GetStartShape(m_latinText);
  if (shape.outcome != StartOutcome::kFails || shape.units.Contains(m_unit)) return false;
  const std::int32_t p = context.GetPosition();
  RuleMemo& memo = *context.GetMemo();
  for (std::uint32_t id : shape.failedNamedRules) memo.Record(id, p, RuleMemoValue{false, p});
  context.SetFailed(true);
  return true;
}

}  // namespace QV
