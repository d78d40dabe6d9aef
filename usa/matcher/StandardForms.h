// The standard forms of a street name and of a city name that the matcher
// looks up: "|"-separated, the first the standard form, the later ones
// alternatives.
//
// A street's standard form spells its pre-directional, its type and its
// post-directional the short way of the US word tables ("NORTH MAIN
// STREET" is "N MAIN ST"); the name words between stay as written, and a
// name keeps at least one word of its own. The upper-cased text (blanks
// folded) follows as an alternative, also when it reads as the standard
// form: the alternates of the street-key lookup try only the forms after
// the first. Then come the keys of the standardised name
// (BuildStandardizedStreetKeys: "MNST|L_MAI|R_AIN$|N_MN$" for MAIN ST),
// under which the reference data list every street too, each key whole or
// left out at the limit. A city's first form is its upper-cased text,
// blanks folded, as the city index keys the names; the name keys of the
// city follow (BuildStreetNameKeys: "BOSTN|BSTN|L_BOS|R_STN" for BOSTN),
// each whole or left out at the limit; the reference data list a city with
// its state under those of its keys that name it closely enough.
//
//     ByteString forms = StandardizeStreetName(name, 127, allocator, tables);
//
// Failures: a refused allocation throws OutOfMemoryException.
// Thread-safety: the constant word tables only; any thread.

#ifndef QV_USA_MATCHER_STANDARDFORMS_H
#define QV_USA_MATCHER_STANDARDFORMS_H

#include <cstdint>

#include "base/Allocator.h"
#include "usa/ByteString.h"
#include "usa/UsLookupContext.h"

namespace QV {

// At most `limit` characters of forms (a cut never leaves a trailing "|").
// Without `nameKeys` the keys of the standardised name are left out (for a
// caller that reads the standard form alone).
ByteString StandardizeStreetName(const ByteString& text, std::uint32_t limit,
                                 ZBRL::Allocator* allocator, UsTableHandle tables,
                                 bool nameKeys = true);
// Without `nameKeys` only the city as written (for a caller that builds
// the keys once it needs them).
ByteString StandardizeCityWords(const ByteString& text, std::uint32_t limit,
                                ZBRL::Allocator* allocator, UsTableHandle tables,
                                bool nameKeys = true);
// The street words of `text` in the line parser's standard spelling
// ("C R 5" is "COUNTY ROAD 5"), upper-cased.
ByteString StandardStreetWords(const ByteString& text, ZBRL::Allocator* allocator,
                               UsTableHandle tables);

}  // namespace QV

#endif  // QV_USA_MATCHER_STANDARDFORMS_H
