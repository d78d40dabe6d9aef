// Sub-building rule 215 (BEL): a number and the ordinal ending "ÈME"
// ("2 ÈME"), compared with its accent.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"

namespace QV {
namespace {

// Matches exactly two tokens, the first all digits and the second the accented ordinal ending. The
// build does not separate them and stores the whole text in Text2.
bool RecognizeSubBuilding215(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() != 2 || segment.GetToken(0).digitsOnly == 0) return false;
  // Byte 0xC8 is È in Latin-1, and the escape ends there because M is no hex digit. An unaccented
  // "EME" does not match.
  if (!segment.GetToken(1).matchText.EqualsAscii("\xC8ME")) return false;
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildSubBuilding215(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<SubBuildingValue&>(value).Text2() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 215) = {
    4, 1024, 1, 2, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding215, &BuildSubBuilding215};

}  // namespace QV
