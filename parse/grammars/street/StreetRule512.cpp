// Street rule 512 (CAN): a street type before the name ("RUE PRINCIPALE",
// "CHEMIN DU LAC ROAD"), possibly followed by a rural-location phrase, which
// becomes a second street value of level 2. Refused: a leading ordinal,
// "RTE" before a number (a rural route), a trailing street type where the
// leading word is no street-type word, and a name that reads as a delivery
// service. A directional ending the name is its post-directional.
#include <initializer_list>

#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// True when the segment's last word is a particle that a name's directional
// word may follow ("RUE DU NORD", "CHEMIN DE L EST").
bool EndsInNameParticle(const TextSegment& segment) {
  if (segment.HasNoUnits()) return false;
  const UniString& word = segment.GetUnitToken(segment.GetUnitCount() - 1).matchText;
  for (const char* particle : {"DU", "DE", "DES", "LA", "LE", "L", "D", "AU", "AUX", "OF", "THE"})
    if (word.EqualsAscii(particle)) return true;
  return false;
}

bool RecognizeStreet512(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!TextSegment(segment)
           .TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment trailing =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (leading.HasNoUnits()) return false;
  if (leading.GetMatchText().EqualsAscii("RTE") && !rest.HasNoUnits() &&
      rest.GetFirstUnitToken().digitsOnly != 0) {
    return false;
  }
  if (!trailing.HasNoUnits() && trailing.HasLexiconClass(WORD_STREET_TYPE) != 0 &&
      leading.HasLexiconClass(WORD_STREET_TYPE) == 0) {
    return false;
  }
  if (rest.HasNoUnits()) return false;
  if (TextSegment(rest).MatchSubGrammar4(1, true) || HasDeliveryServiceWord(rest)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet512(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  SplitTrailingRuralPhrase(rest, results, workspace, parser);
  // A trailing street type stays part of the name.
  const TextSegment leading =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  // A directional after the name ("RUE SAINTE-CATHERINE O") is its
  // post-directional, as it is with a house number in front; after a
  // particle ("RUE DU NORD") it is the name's own last word.
  TextSegment probe(rest);
  TextSegment direction;
  if (CutsTrailingDirectional(probe, workspace, parser) && !EndsInNameParticle(probe))
    direction = CutTrailingDirectional(rest, workspace, parser);
  AssignStreetParts(street,
                    {.preDescriptor = &leading,
                     .name = &rest,
                     .postDirectional = direction.HasNoUnits() ? nullptr : &direction},
                    parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 512) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet512, &BuildStreet512};

}  // namespace QV
