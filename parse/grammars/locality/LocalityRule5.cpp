// Locality rule 5: a locality name with an optional trailing qualifier
// ("SAINT-DENIS PLAGE", "SAINT-DENIS PLAGE A"), looked up without the
// qualifier and without a leading locality-type word.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

// Puts a word back at the end of the text, after a blank.
void Rejoin(UniString& text, const UniString& word) {
  if (word.IsEmpty()) return;
  if (!text.IsEmpty()) text.AppendAscii(" ");
  text.Append(word);
}

// Splits a qualifier word, with a short word of letters after it, off the
// end of the text: the text keeps the name, the answer is the qualifier
// part ("V" or "V W"), empty when there is none. Recognition and build
// share this split, so a name is never cut where it was not looked up.
UniString SplitQualifier(UniString& text, std::int32_t country) {
  UniString last = UniString::TakeTailAt(' ', text);
  if (!IsShortLetterWord(last)) {
    Rejoin(text, last);
    last = UniString();
  }
  UniString qualifier = UniString::TakeTailAt(' ', text);
  if (!IsLocalityQualifierWord(qualifier, country)) {
    Rejoin(text, qualifier);
    Rejoin(text, last);
    return UniString();
  }
  Rejoin(qualifier, last);
  return qualifier;
}

bool RecognizeLocality5(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t country = parser.GetCountryIndex();
  // The name test reads the keyword tables alone; it goes first so that a
  // segment no table knows never pays for the postal-code trials.
  UniString name = MatchTextWithStop(segment);
  SplitQualifier(name, country);
  if (!IsKnownNameKey(name, country, true)) return false;
  if (HasPostalCodeAtAnEnd(segment)) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

bool BuildLocality5(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  UniString name = segment.CopyMatchText();
  UniString qualifier = SplitQualifier(name, parser.GetCountryIndex());
  name.TrimIfSpaced();
  qualifier.TrimIfSpaced();
  locality.Text1() = name;
  locality.Text2().Append(qualifier);
  locality.Level = 0x1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 5) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality5, &BuildLocality5};

}  // namespace QV
