// FrenchInput: the input loader of French requests under the certified
// process mode.
//
// Formatted lines, when the record has any, are cut at the input delimiter
// and every piece (an empty one too) becomes one input line. Otherwise the
// discrete elements are assembled into at most 21 lines in the order of a
// French postal address: recipient on line 1 (organisations, recipient
// lines, contacts), complements on lines 2 and 3 (buildings, sub-buildings,
// delivery address lines), street or delivery service on line 4, postal
// code, locality and province on lines 5 and 6. Input that does not fit
// this layout sets the workspace's input-layout flag; what would pass line
// 21 or the six locality lines is dropped.
//
//     LoadInputFrance(workspace, record, country);
//
// Thread-safety: one parse, one thread.
#ifndef QV_PARSE_FRENCHINPUT_H
#define QV_PARSE_FRENCHINPUT_H

#include <cstdint>

#include "model/AddressRecord.h"
#include "parse/ParseWorkspace.h"

namespace QV {

// Appends the leading entry and the line ranges to the workspace's
// formatted lines, and one province value per province entry with an ISO
// text to the input result.
void LoadInputFrance(ParseWorkspace& workspace, const AddressRecord& record,
                     std::int32_t country);

}  // namespace QV

#endif  // QV_PARSE_FRENCHINPUT_H
