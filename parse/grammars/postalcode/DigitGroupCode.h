// DigitGroupCode: the scheme of the postal-code rules that read a code of
// a country's number of digits in one or several groups ("10115",
// "101 15"), with the country's own code allowed in front ("D-10115"), and
// their shared build.
//
//     return RecognizeDigitGroups(segment, passValue, {5, false, true});
//
// Pure functions over the caller's segment; safe from every thread.
#ifndef QV_PARSE_GRAMMARS_POSTALCODE_DIGITGROUPCODE_H
#define QV_PARSE_GRAMMARS_POSTALCODE_DIGITGROUPCODE_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/grammars/CountryParseContext.h"

namespace QV {

struct DigitGroupShape {
  std::uint64_t digits;  // the country's number of digits
  bool blankOnly;        // groups joined by blanks only (else blanks and hyphens)
  bool weightFirst;      // the segment's weight is raised before the accept
  bool markerWord = false;       // a leading "CP" or "CEP" is dropped before counting
  bool codeAnywhere = false;     // the own-country code need not start the input part
  bool needCountryCode = false;  // refused unless the own-country code was dropped
};

// Scans a copy of the segment for the shape; on a match scores the segment
// and adds the postal-code hint.
bool RecognizeDigitGroups(TextSegment& segment, std::uint32_t passValue, DigitGroupShape shape);

// The French digit scan: like CountryParseContext::ScanDigits, but a single
// letter may open the segment with any separator after it, the own-country
// code may stand anywhere, blanks and hyphens stay the only separators in
// pass 2, and pass 1 never widens its length window. Marks the context
// matched and returns true on success.
bool PostalCodeShapeMatch(const TextSegment& segment, CountryParseContext& context);

// The build of these rules: a leading own-country code goes to the country
// code text, the rest to the code; level flags 1.
bool BuildCountrySplitCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);
// The same with the code's tokens joined as written (no postal-code join).
bool BuildCountrySplitPlainCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&);
// The country split, then a leading "CP"/"CEP" of the rest goes to the
// marker text and what remains to the code.
bool BuildCountryAndMarkerCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&);
// A leading "CP"/"CEP" becomes a bare residue value of the result set (while
// it holds fewer than six) and the rest the code; without one, the country
// split.
bool BuildMarkerAsResidueCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                              GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                              GrammarRunState&);
// The whole match, country code or marker included, is the code.
bool BuildWholeTextCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                        GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_POSTALCODE_DIGITGROUPCODE_H
