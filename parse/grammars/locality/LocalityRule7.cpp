// Locality rule 7: a Danish post-district name, a locality and a letter
// code of up to three letters ("KØBENHAVN K", "AARHUS C").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

// Splits the match text at its last blank: "KØBENHAVN K" gives the letter code K and leaves
// KØBENHAVN for the lookup. The work is done on a text copy, so a refusal leaves the segment
// unmarked.
bool RecognizeLocality7(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  UniString text = MatchTextWithStop(segment);
  const UniString last = UniString::TakeTailAt(' ', text);
  if (!IsShortLetterWord(last)) return false;
  // The call above has already shortened the text, so the key is looked up without the letter
  // code.
  if (!IsKnownNameKey(text, parser.GetCountryIndex(), false)) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

}  // namespace

// Makes the same cut at the last blank, but on text form 0 of the segment instead of the match
// text used for the lookup.
static bool BuildLocalityAndDistrictWord(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                  GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                                  GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  UniString text = segment.GetText(0);
  // This must come before the name is stored, because the call also removes the last word from the
  // text; in the other order the name would keep its letter code.
  locality.Text2() = UniString::TakeTailAt(' ', text);
  locality.Text1() = text;
  locality.Level = 0x1;
  return true;
}

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 7) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality7, &BuildLocalityAndDistrictWord};

}  // namespace QV
