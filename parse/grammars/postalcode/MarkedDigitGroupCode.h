// MarkedDigitGroupCode: the digit-group postal-code rules whose code may
// carry a marker word ("CP 28001"), must carry the own country code
// ("AD500", "VC 0100"), or reads the French alternate form, and the build
// forms they use besides the country split.
//
//     return RecognizeMarkedDigitGroups(segment, passValue, {5, kMarkerWord});
//
// Pure functions over the caller's segment and value; safe from every
// thread.
#ifndef QV_PARSE_GRAMMARS_POSTALCODE_MARKEDDIGITGROUPCODE_H
#define QV_PARSE_GRAMMARS_POSTALCODE_MARKEDDIGITGROUPCODE_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/grammars/CountryParseContext.h"

namespace QV {

// Settings of a marked digit-group shape, as bits.
enum MarkedShapeFlags : std::uint32_t {
  kMarkerWord = 0x1,        // a leading "CP" or "CEP" is dropped before the scan
  kOwnCodeRequired = 0x2,   // refused unless the own country code was dropped
  kCodeAnywhere = 0x4,      // the own code need not open the input part
  kBlankSeparator = 0x8,    // groups joined by blanks only in pass 1
};

struct MarkedDigitShape {
  std::uint64_t digits;
  std::uint32_t flags;
};

// Scans a copy of the segment for the shape; on a match scores the segment
// and adds the postal-code hint.
bool RecognizeMarkedDigitGroups(TextSegment& segment, std::uint32_t passValue,
                                MarkedDigitShape shape);

// The digit-group scan of the French alternate lists: as the context's
// digit scan without its single-letter and origin tests, with " -" as the
// separators of both passes and no Brazilian length window.
bool PostalCodeShapeMatch(const TextSegment& segment, CountryParseContext& context);

// Country split, then a leading "CP"/"CEP" to the marker text.
bool BuildCountryAndMarkerSplit(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&);
// Country split with the code as the text reads (flags 0).
bool BuildCountrySplitPlain(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&);
// The whole range as the code, a country code in front included.
bool BuildWholeCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);
// A leading "CP"/"CEP" becomes a bare residue value; otherwise the country
// split; the code is the rest.
bool BuildMarkerAsExtraValue(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_POSTALCODE_MARKEDDIGITGROUPCODE_H
