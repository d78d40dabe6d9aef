// SignedNumberForm: the plain number with an optional number sign and an
// optional one- or two-letter suffix ("12", "# 12", "12 B", "12BC"), shared
// by the twin rules 1 and 7 of the house-number grammar.
//
// Pure functions over the caller's segment; safe from every thread.
#ifndef QV_PARSE_GRAMMARS_HOUSENUMBER_SIGNEDNUMBERFORM_H
#define QV_PARSE_GRAMMARS_HOUSENUMBER_SIGNEDNUMBERFORM_H

#include <cstdint>

#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

enum class SignedNumberTwin { kStrict, kGeneral };  // rule 1, rule 7

bool RecognizeSignedNumber(SignedNumberTwin twin, TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, std::uint32_t passValue);
bool BuildSignedNumber(SignedNumberTwin twin, TextSegment& segment, HouseNumberValue& value,
                       ParseWorkspace* workspace, GeneralParser& parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_HOUSENUMBER_SIGNEDNUMBERFORM_H
