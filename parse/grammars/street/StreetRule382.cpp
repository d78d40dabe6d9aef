// Street rule 382 (TWN, second pass): a name and a street keyword with an
// optional road section at the end ("ZHONGSHAN ROAD SEC 2"); no unit and no
// ordinal word in front. The keyword's class gives the level.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstPass = 1;

bool RecognizeStreet382(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutPrefix(rest, SubBuildingGrammar, kFirstPass, false, true).HasNoUnits()) return false;
  if (!CutNameAndKeyword(rest, workspace, parser)) return false;
  SetHintAndWeight(segment, D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet382(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const std::uint32_t kind = ClassifyLexiconWord(AssignNameAndKeyword(street, rest, workspace, parser));
  street.Level = (kind & 2) != 0 ? 2 : (kind & 4) != 0 ? 4 : 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 382) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet382, &BuildStreet382};

}  // namespace QV
