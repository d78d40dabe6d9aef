// CodeLocalityDistrictLines: the shared reading of locality lines made of a
// postal code, a locality, a short postal-district unit and an optional own
// country ("1000 BRUXELLES 1", "5220 ODENSE SO"). The rules differ only in
// what the district unit may be; the build keeps it inside the locality.
#pragma once

#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

// Whether the first unit of `segment` (a one-unit piece) is a district unit.
using DistrictUnitTest = bool (*)(const TextSegment& unit, ParseWorkspace* ws,
                                  GeneralParser& parser);

bool RecognizeCodeLocalityDistrict(TextSegment& segment, ParseWorkspace* ws,
                                   GeneralParser& parser, GrammarRunState& state,
                                   std::uint32_t passValue, DistrictUnitTest isDistrict);
bool BuildCodeLocalityDistrict(TextSegment& line, ParseToken& value, ParseWorkspace* ws,
                               GeneralParser& parser, GrammarRunState& state);

}  // namespace QV
