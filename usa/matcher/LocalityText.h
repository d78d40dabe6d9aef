// The locality text of the US reference data taken apart: the name, then
// fields each introduced by a separator ("+" number, "~" province, "?"
// variant, "!" alternate name, "_" state), then two one-character
// indicators (name usage, name kind).
//
//     SplitLocalityText(allocator, "SPRINGFIELD_IL+17NA", candidate);
//     // City "SPRINGFIELD", State "IL", LocalityCode "17", NameUsage "N",
//     // NameKind "A", LocalityLastLine "SPRINGFIELD"
//
// Thread-safety: works on the caller's candidate.

#ifndef QV_USA_MATCHER_LOCALITYTEXT_H
#define QV_USA_MATCHER_LOCALITYTEXT_H

#include "base/Allocator.h"
#include "usa/ByteString.h"
#include "usa/CassCandidate.h"

namespace QV {

// Fills the candidate's State, City, CityAlternative, LocalityVariant,
// LocalityLastLine, SecondProvince, LocalityCode, NameUsage and NameKind.
// When a separator occurs twice the leftmost decides; position 0 is never a
// separator.
void SplitLocalityText(ZBRL::Allocator* allocator, const ByteString& text, CassCandidate& c);

}  // namespace QV

#endif  // QV_USA_MATCHER_LOCALITYTEXT_H
