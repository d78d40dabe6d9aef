// The writing-system kind of a candidate's texts for the countries whose
// data is held in a non-Latin script: 0 nothing seen, 1 native script only,
// 2 Latin only, 3 kana (Japan only), 4 mixed. Countries without a rule give 0.
// AddressObject::DetectInputScript turns the kind into a PreferredScript.

#ifndef QV_API_INPUTSCRIPTDETECTION_H
#define QV_API_INPUTSCRIPTDETECTION_H

#include <cstddef>
#include <cstdint>

#include "text/UniString.h"

namespace QV {

// The kind of `texts` fed in order; the walk ends at kind 4.
std::uint32_t ScriptKindOfTexts(std::int32_t country, const UniString* texts, std::size_t n);

}  // namespace QV

#endif  // QV_API_INPUTSCRIPTDETECTION_H
