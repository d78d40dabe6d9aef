// Street rule 367 (TWN): a house number, a lane word and its number, an
// alley word and its number, then the street name ending in a street word,
// with an optional road section at the end ("12 LANE 5 ALLEY 3 ZHONGSHAN
// ROAD SEC 2"). The lane and alley part becomes a street value of its own;
// the section is the street's additional information.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The plain numbers here are IsMarkedNumberToken's (digits, after a "#" or
// "NO"); the directional after the street name is a pre-directional word
// (IsLexiconClass200000Value1Token).

// A lane or alley word (street-word class 2 or 4) and the plain number after
// it, cut off the front of `rest`.
bool CutLaneWordAndNumber(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  const TokenRange word = CutPrefixWhere(rest, IsStreetKeywordToken, workspace, parser);
  if (word.IsEmpty() || rest.IsEmpty()) return false;
  const std::uint32_t kind = ClassifyLexiconWord(word);
  if (kind != 2 && kind != 4) return false;
  const TokenRange number = CutPrefixWhere(rest, IsMarkedNumberToken, workspace, parser);
  return !number.IsEmpty() && !rest.IsEmpty();
}

bool RecognizeStreet367(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange number;
  if (!CutSectionThenNumber(rest, number, workspace, parser)) return false;
  if (!CutLaneWordAndNumber(rest, workspace, parser)) return false;
  if (!CutLaneWordAndNumber(rest, workspace, parser)) return false;
  const TokenRange type = CutSuffixWhere(rest, IsStreetKeywordToken, workspace, parser);
  if (type.IsEmpty() || rest.IsEmpty()) return false;
  SetHintAndWeight(segment, D_ST, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

// Fails after writing the section and the house number when the line holds
// no lane or alley part.
bool BuildStreet367(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  const TokenRange section = CutSuffixWhere(rest, IsSectionWordToken, workspace, parser);
  SetAdditionalInfo(street, section, parser);
  AddLinkedHouseNumber(results, CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, true),
                       street);
  TokenRange name(rest);
  CutPrefixWhere(name, IsStreetKeywordToken, workspace, parser);
  CutPrefixWhere(name, IsMarkedNumberToken, workspace, parser);
  CutPrefixWhere(name, IsStreetKeywordToken, workspace, parser);
  CutPrefixWhere(name, IsMarkedNumberToken, workspace, parser);
  if (name.GetCount() == rest.GetCount() || name.IsEmpty()) return false;
  AddStreetWithLevel(results, TokenRange::ConstructSub(rest, 0, rest.GetCount() - name.GetCount()),
                     0);
  AssignNameAfterLane(street, name, workspace, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 367) = {
    7, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet367, &BuildStreet367};

}  // namespace QV
