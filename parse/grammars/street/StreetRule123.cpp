// Street rule 123: a house number, a name and a trailing street-type word
// ("10 DOWNING STREET"). A line ending in a directional, or (outside GBR)
// beginning with a sub-building phrase, is refused. With house numbers
// switched off, only a line from the input's Street element is read, as a
// name and a street type.
#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The house number at the front of `rest`; CHN and SGP take the first
// house-number rule that accepts.
TextSegment CutLeadingNumber(TextSegment& rest) {
  const std::int32_t country = rest.GetCountryIndex();
  return CutLeadingHouseNumber(rest, country == Country::kCHN || country == Country::kSGP);
}

// A leading sub-building phrase holding a sub-building word ("FLAT 3 ...");
// a phrase starting with "NO" is a number sign and passes.
bool BeginsWithSubBuilding(const TextSegment& segment) {
  TextSegment rest(segment);
  TextSegment part;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(part, SubBuildingGrammar, pass, true, true);
  if (part.HasNoUnits() || (part.GetHintMask() & D_SBLDG) == 0 ||
      part.GetFirstToken().matchText.EqualsAscii("NO")) {
    return false;
  }
  for (std::uint64_t u = 0; u < part.GetUnitCount(); ++u) {
    if ((part.GetWordInfoAt(u, 1).classBits & WORD_SUB_BUILDING) != 0) return true;
  }
  return false;
}

bool RecognizeStreet123(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser,
                                   kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  if (segment.GetCountryIndex() != Country::kGBR && BeginsWithSubBuilding(segment)) return false;
  rest = segment;
  TextSegment number;
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
  } else {
    number = CutLeadingNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  TokenRange name(rest);
  const TokenRange keyword =
      name.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  if (keyword.IsEmpty() || name.IsEmpty()) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet123(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  TokenRange name(rest);
  const TokenRange keyword =
      name.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  AssignStreetParts(street, {.name = &name, .postDescriptor = &keyword}, parser);
  if (IsFollowedByHyphen(name)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 123) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet123, &BuildStreet123};

}  // namespace QV
