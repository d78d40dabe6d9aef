// A code of five digits ("10115", "101 15", "D-10115").
#include "parse/grammars/KnownNameTests.h"
#include "parse/grammars/postalcode/DigitGroupCode.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool RecognizePostalCodeRule3(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&, std::uint32_t passValue) {
  UniString dot;
  dot.AppendAscii(".");
  UniString text = segment.CopyMatchTextWithTail(dot);
  // A dependent locality written with digits ("SEKSYEN 7") is no code.
  UniString name(text);
  if (SplitOnPunctuationSecondary(name, segment.GetCountryIndex())) return false;
  if (segment.GetCountryIndex() == Country::kTHA && text.FindChar(' ', 1) >= 1) return false;
  return RecognizeDigitGroups(segment, passValue, {5, false, true});
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(PostalCodeGrammar, 3) = {
    3, 20, 1, 4, RULE_KIND_ANY, 1, &RecognizePostalCodeRule3, &BuildCountrySplitCode};

}  // namespace QV
