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

namespace QV {

struct DigitGroupShape {
  std::uint64_t digits;  // the country's number of digits
  bool blankOnly;        // groups joined by blanks only (else blanks and hyphens)
  bool weightFirst;      // the segment's weight is raised before the accept
};

// Scans a copy of the segment for the shape; on a match scores the segment
// and adds the postal-code hint.
bool RecognizeDigitGroups(TextSegment& segment, std::uint32_t passValue, DigitGroupShape shape);

// The build of these rules: a leading own-country code goes to the country
// code text, the rest to the code; level flags 1.
bool BuildCountrySplitCode(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_POSTALCODE_DIGITGROUPCODE_H
