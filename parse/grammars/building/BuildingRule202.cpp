// Building rule 202: a building word, then a name or a short designator
// ("EDIFICIO LAS PALMAS", "TOWER 12 B").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kStreetWordChars = 3;

bool IsNumberOrLetter(const TokenEntry& t) { return t.digitsOnly != 0 || t.singleLetter != 0; }

// Only the last two tokens may be numbers or single letters, and not both
// of one kind; no comma after any token but the last.
bool HasDesignatorShape(const TokenRange& rest) {
  const std::uint64_t n = rest.GetCount();
  for (std::uint64_t i = 0; i + 1 < n; ++i) {
    if (rest.GetToken(i).trailingSeparators.FindChar(u',', 0) >= 0) return false;
  }
  for (std::uint64_t i = 0; i + 2 < n; ++i) {
    if (IsNumberOrLetter(rest.GetToken(i))) return false;
  }
  if (n < 2) return true;
  const TokenEntry& a = rest.GetToken(n - 2);
  const TokenEntry& b = rest.GetToken(n - 1);
  if (a.singleLetter != 0 && b.singleLetter != 0) return false;
  return !(a.digitsOnly != 0 && b.digitsOnly != 0);
}

bool RecognizeBuilding202(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  const TextSegment word = segment.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace,
                                                          parser, kBuildingAnyLength, 1);
  if (word.HasNoUnits() || !HasCharacters(segment)) return false;
  {
    TextSegment rest(segment);
    TextSegment number;
    std::uint32_t pass = kBuildingBothPasses;
    rest.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, false);
    if (HasCharacters(number)) return false;
  }
  if (IsNameParticle(segment, workspace, &parser)) return false;
  if (IsLastUnitOrdinalNumber(segment)) return false;
  {
    TextSegment rest(segment);
    const TextSegment marker = rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace,
                                                           parser, kBuildingAnyLength, 1);
    if (!marker.HasNoUnits()) return false;
  }
  {
    TextSegment rest(segment);
    const TextSegment street = rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace,
                                                           parser, kBuildingAnyLength, 1);
    if (!street.HasNoUnits() && street.GetMatchText().GetCharLength() >= kStreetWordChars) {
      return false;
    }
  }
  if (!HasDesignatorShape(segment)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding202(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TextSegment rest(segment);
  const TextSegment word = rest.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser,
                                                       kBuildingAnyLength, 1);
  building.Text3() = word.GetText(0);
  building.Text1() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 202) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeBuilding202,
    &BuildBuilding202};

}  // namespace QV
