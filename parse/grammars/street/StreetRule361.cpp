// Street rule 361 (TWN): a directional word, an ordinal word and a lane or
// alley word ("N 2ND LANE"). The ordinal is the name, the directional the
// pre-directional and the street word the post-descriptor; the word's class
// is the level.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint64_t kMaxTokens = 4;

// The directional (one that may stand before a street name) and the
// ordinal at the front of `rest`, cut off it.
void CutDirectionalAndOrdinal(TokenRange& rest, TokenRange& direction, TokenRange& ordinal,
                              ParseWorkspace* workspace, GeneralParser& parser) {
  direction = CutPrefixWhere(rest, IsLexiconClass200000Value1Token, workspace, parser);
  ordinal = CutPrefixWhere(rest, IsOrdinalNumberToken, workspace, parser);
}

bool RecognizeStreet361(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.GetCount() > kMaxTokens) return false;
  TokenRange direction, ordinal;
  CutDirectionalAndOrdinal(rest, direction, ordinal, workspace, parser);
  if (direction.IsEmpty() || ordinal.IsEmpty()) return false;
  if (!IsStreetKeywordRange(rest, workspace, &parser)) return false;
  const std::uint32_t kind = ClassifyLexiconWord(rest);
  if (kind != 2 && kind != 4) return false;
  SetHintAndWeight(segment, D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet361(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  TokenRange direction, ordinal;
  CutDirectionalAndOrdinal(rest, direction, ordinal, workspace, parser);
  street.Level = ClassifyLexiconWord(rest);
  AssignStreetParts(street, {.preDirectional = &direction, .name = &ordinal, .postDescriptor = &rest},
                    parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 361) = {
    4, GrammarRule::kNoLimit, 2, 3, RULE_KIND_ANY, 1, &RecognizeStreet361, &BuildStreet361};

}  // namespace QV
