// Locality rule 410 (alternate lists): the separately supplied part 5 read
// as a whole sub-building, a whole building, or a dependent locality with
// an optional delivery-qualifier word and number.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kDeliveryWordClass = 0x400;
constexpr std::uint32_t kBothPasses = 3;
constexpr std::uint32_t kNoLevel = 0x80000000u;

// Grammar g (with the pass flags) takes the whole segment as its longest
// prefix.
bool TakesWhole(const TextSegment& segment, std::int32_t g, std::uint32_t passFlags) {
  // The trial runs on a copy, so the caller's segment keeps all its units for the next grammar.
  TextSegment rest(segment);
  TextSegment part;
  rest.TakeLongestPrefixOf(part, g, passFlags, false, true);
  // Both halves are needed: the grammar must have taken something and left nothing. A segment
  // without characters therefore answers false.
  return !HasNoCharacters(part) && HasNoCharacters(rest);
}

// The hint is added to those the segment already carries; earlier ones are not replaced.
void MarkWhole(TextSegment& segment, ElementHintMask hint, std::uint32_t passValue) {
  segment.SetHintMask(segment.GetHintMask() | hint);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

// Tries the readings from the most specific to the least: sub-building, building, then dependent
// locality. The last has no name lookup of its own, so the refusals before it are what keep other
// kinds of text out.
bool RecognizeLocality410(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  // Every later test passes a segment without characters; it is no
  // dependent locality.
  if (HasNoCharacters(segment) || !PassesInputPartTest(segment, parser, true)) return false;
  // One word of this class is enough to refuse the segment, before any of the grammar trials is
  // made.
  if (segment.FindLexiconClass(kDeliveryWordClass, 0, false, TokenRange::kWholeRange,
                               TokenRange::kWholeRange)) {
    return false;
  }
  if (HasPostalCodeAtAnEnd(segment, true)) return false;
  // Sub-building comes first, so a segment that both this grammar and the building grammar could
  // take whole is marked as a sub-building.
  if (TakesWhole(segment, SubBuildingGrammar, 1)) {
    MarkWhole(segment, D_SBLDG, passValue);
    return true;
  }
  if (TakesWhole(segment, BuildingGrammar, kBothPasses)) {
    MarkWhole(segment, D_BLDG, passValue);
    return true;
  }
  TextSegment rest(segment);
  // The number stands behind the qualifier, so it has to come off first; only then is the
  // qualifier at the end of the remainder.
  const TextSegment number =
      rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, kLocalityAnyUnits, 1);
  if (!HasNoCharacters(number)) {
    const TextSegment marker = rest.TakeLongestSuffixWhere(&IsLocalityQualifierToken, workspace,
                                                           parser, kLocalityAnyUnits, 1);
    // A number needs a qualifier directly before it: a name followed by "CEDEX 08" passes, the
    // same name followed by "08" alone does not. Without a number the qualifier is not looked for,
    // since the segment is accepted with or without one.
    if (HasNoCharacters(marker)) return false;
  }
  MarkLocality(segment, C_LO2, passValue);
  return true;
}

// The reading chosen by the recognise step is not stored, so it is worked out again here from the
// segment.
bool BuildLocality410(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  // A sub-building becomes a child covering the whole segment, and the method returns before it
  // touches any field of the locality value.
  if (TakesWhole(segment, SubBuildingGrammar, 1)) {
    AddChildValue(results, &GrammarResultSet::SubBuildingList, segment, kNoLevel);
    return true;
  }
  if (TakesWhole(segment, BuildingGrammar, 1)) {
    AddChildValue(results, &GrammarResultSet::BuildingList, segment, kNoLevel);
    return true;
  }
  TextSegment rest(segment);
  // The same two cuts in the same order as in the recognise step; what they leave in the remainder
  // is the name.
  const TextSegment number =
      rest.TakeLongestSuffixWhere(&IsMarkedNumberToken, workspace, parser, kLocalityAnyUnits, 1);
  const TextSegment marker = rest.TakeLongestSuffixWhere(&IsLocalityQualifierToken, workspace,
                                                         parser, kLocalityAnyUnits, 1);
  if (!HasNoCharacters(marker)) locality.Text2() = marker.GetText(0);
  // The locality reading refuses a number without a qualifier, so the blank separates two words,
  // as in "CEDEX 08".
  if (!HasNoCharacters(number)) {
    locality.Text2().AppendAscii(" ");
    locality.Text2().Append(number.GetText(0));
  }
  AssignLocalityName(locality, rest);
  // Level and attribute bits are added with an or, so bits set earlier on the value survive.
  locality.Level |= 0x2;
  locality.ExtraAttribute |= 0x1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 410) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeLocality410,
    &BuildLocality410};

}  // namespace QV
