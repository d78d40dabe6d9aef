// NumberFirstTypeLines: what the street rules of a house number, a name, a
// trailing street type and a directional share ("12 MAIN ST N").
//
// Thread-safety: stateless; works on the caller's segments and result set.
#ifndef QV_PARSE_GRAMMARS_STREET_NUMBERFIRSTTYPELINES_H
#define QV_PARSE_GRAMMARS_STREET_NUMBERFIRSTTYPELINES_H

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/TokenPredicate.h"

namespace QV {

// The parts of "number, name, type, directional".
struct NumberTypeDirection {
  TextSegment number, type, direction;
};

// Cuts the leading house number (first-match as given), a trailing
// directional (not joined to the name by a hyphen alone) and the type word
// before it (`typeTest`); false when a part is missing or no name is left.
bool CutNumberTypeDirection(TextSegment& rest, NumberTypeDirection& p, SegmentPredicate typeTest,
                            bool firstMatch, ParseWorkspace* workspace, GeneralParser& parser);

// Fills the street from those parts: name, post-descriptor and
// post-directional; the number linked before the street.
void BuildNumberTypeDirection(StreetValue& street, const TextSegment& rest,
                              const NumberTypeDirection& p, GrammarResultSet* results,
                              GeneralParser& parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_STREET_NUMBERFIRSTTYPELINES_H
