// Street rule 48 (IND): a street followed by one or two localities ("12 MG
// ROAD INDIRANAGAR BANGALORE"). A last locality that is part of a road word
// ("MARG", "PATH", ...) refuses the line; the score is the mean of the
// parts' scores. The build hands the street and the localities to the
// result set, the localities with levels taken from the street value's
// hints; the rule's own street value stays empty.
#include <string_view>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr ElementHintMask kAnyLocality = C_LO6 | C_LO5 | C_LO4 | C_LO3 | C_LO2 | C_LO1;

// Road words of Indian street names that the locality grammar may read.
constexpr std::u16string_view kIndianRoadWords[] = {u"SARANI", u"BENGAL", u"PATH",
                                                     u"ROW",    u"MARG",   u"AUNDH"};

// The locality levels with their level codes, most significant first (for
// the outer locality) and least significant first (for the inner one).
struct LocalityLevel {
  ElementHintMask bit;
  std::uint32_t code;
};
constexpr LocalityLevel kOuterLevels[] = {{C_LO1, 1}, {C_LO2, 2},  {C_LO3, 4},
                                          {C_LO4, 8}, {C_LO5, 16}, {C_LO6, 32}};
constexpr LocalityLevel kInnerLevels[] = {{C_LO6, 32}, {C_LO5, 16}, {C_LO4, 8},
                                          {C_LO3, 4},  {C_LO2, 2},  {C_LO1, 1}};

bool IsPartOfRoadWord(const UniString& text) {
  if (text.IsEmpty()) return false;
  const std::u16string_view t(text.GetUnits(), text.GetUnitLength());
  for (std::u16string_view word : kIndianRoadWords) {
    if (word.find(t) != std::u16string_view::npos) return true;
  }
  return false;
}

bool IsLocalityOrNothing(const TextSegment& part) {
  return part.HasNoUnits() || (part.GetHintMask() & kAnyLocality) != 0;
}

struct Parts {
  TextSegment outer, inner, street;
};

// The two localities from the back; false when nothing is left before the
// outer one or it is no locality. An inner one that leaves nothing or is no
// locality is given back (`inner` keeps its reading, its units cleared).
bool CutLocalities(const TextSegment& segment, std::uint32_t passFlags, Parts& p) {
  p.street = segment;
  p.outer = CutSuffix(p.street, LocalityGrammar, passFlags, false, true);
  if (p.street.HasNoUnits() || !IsLocalityOrNothing(p.outer)) return false;
  TextSegment before(p.street);
  p.inner = CutSuffix(p.street, LocalityGrammar, passFlags, false, true);
  if (p.street.HasNoUnits() || !IsLocalityOrNothing(p.inner)) {
    p.street = before;
    p.inner.Clear();
  }
  return true;
}

// Appends `part` as a locality of the first level of `levels` (in the
// order given) that the street value's hints hold; nothing without one.
void AddLocalityOfStreetLevel(GrammarResultSet* results, const TextSegment& part,
                              ElementHintMask streetHints, const LocalityLevel (&levels)[6]) {
  for (const LocalityLevel& level : levels) {
    if ((streetHints & level.bit) == 0) continue;
    LocalityToken* v = AddPart(results, &GrammarResultSet::LocalityList, part);
    if (v != nullptr) {
      v->Level = level.code;
      v->SetRule(0, 0, level.bit);
    }
    return;
  }
}

bool RecognizeStreet48(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  Parts p;
  if (!CutLocalities(segment, passValue, p)) return false;
  if (IsPartOfRoadWord(p.outer.CopyMatchText())) return false;
  TextSegment street = CutPrefix(p.street, StreetGrammar, kStreetBothPasses, false, true);
  TextSegment name(street);
  CutPrefix(name, HouseNumberGrammar, kStreetBothPasses, false, true);
  if (!p.street.HasNoUnits() || (street.GetHintMask() & D_ST) == 0 || name.GetUnitCount() < 2) {
    return false;
  }
  SetHintAndWeight(segment,
                   street.GetHintMask() | p.inner.GetHintMask() | p.outer.GetHintMask(), 3);
  const std::int32_t mean = (p.outer.GetScore() + p.inner.GetScore() + street.GetScore()) / 3;
  segment.SetScore(static_cast<std::int32_t>(passValue), mean, 0);
  return true;
}

bool BuildStreet48(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                   GrammarRunState&) {
  Parts p;
  if (!CutLocalities(segment, kStreetBothPasses, p)) return false;
  const TextSegment street = CutPrefix(p.street, StreetGrammar, kStreetBothPasses, false, true);
  if (!p.street.HasNoUnits() || (street.GetHintMask() & D_ST) == 0) return false;
  const ElementHintMask hints = value.HintMask;
  if (!p.outer.HasNoUnits()) AddLocalityOfStreetLevel(results, p.outer, hints, kOuterLevels);
  if (!p.inner.HasNoUnits()) AddLocalityOfStreetLevel(results, p.inner, hints, kInnerLevels);
  AddStreetWithLevel(results, street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 48) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet48, &BuildStreet48};

}  // namespace QV
