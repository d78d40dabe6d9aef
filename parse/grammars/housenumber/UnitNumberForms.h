// UnitNumberForms: the Australian and New Zealand street numbers, above all
// those with a unit, flat or shop number in front: after a slash ("12/345",
// "3A/45", "12/345A", "12/A", "2/12A-14"), after white space ("12 345") or
// behind marker words ("UNIT 12-14"); number ranges joined by "-" or "+"
// ("12-14", "12A-14B") and a lone number with an optional glued letter.
// The Australian rules (600-620) and their New Zealand twins (700-720)
// share these forms; where a form marks a unit part its build keeps the
// street number in the value and hands the unit to the sub-building list.
//
//     return RecognizeUnitNumber(UnitForm::kSlashNumber, segment, workspace, parser, pass);
//
// Thread-safety: stateless; works on the caller's copies only.
#ifndef QV_PARSE_GRAMMARS_HOUSENUMBER_UNITNUMBERFORMS_H
#define QV_PARSE_GRAMMARS_HOUSENUMBER_UNITNUMBERFORMS_H

#include <cstdint>

#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"

namespace QV {

enum class UnitForm {
  kSlashNumber,          // 12/345, 12/34-36
  kBlankNumber,          // 12 345
  kSlashLetter,          // 12/A
  kSlashGluedLetter,     // 12/345A
  kRange,                // 12-14, 12+14, # 12-14
  kNumberLetter,         // 12, 12A
  kMarkerRange,          // marker words, 12-14
  kLetteredRange,        // 12A-14, 12-14B
  kSlashLetteredRange,   // 2/12A-14, 2/12A-14B
  kMarkerLetteredRange,  // marker words, 12A-14B
  kSlashLetteredNumber,  // 2/12A-14, 2/12A-14B (the last letter a sub-building)
  kMarkerNumberPair,     // marker words, 1-23, no third number after it
  kGluedNumberLetter,    // 12, 12A, weighed 1
};

bool RecognizeUnitNumber(UnitForm form, TextSegment& segment, ParseWorkspace* workspace,
                         GeneralParser& parser, std::uint32_t passValue);
// False only for a lone number (kNumberLetter) the recognise would refuse:
// the default build then takes over.
bool BuildUnitNumber(UnitForm form, TextSegment& segment, HouseNumberValue& value,
                     GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_HOUSENUMBER_UNITNUMBERFORMS_H
