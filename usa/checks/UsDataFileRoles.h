// Where the logical tables of the US data files ("USA5C102.MD" and the
// firm-suite files) lie in the US database file geometry: the same roles
// map as the main file's, read with the record layout of the data files.
//
//   keyed index 1       the main file's ZIP index
//   record table 1      the 16-byte records behind it: the id count in bytes
//                       1-3, the byte offset of the first id in the data
//                       table in bytes 4-7
//   lookup-slot table 1 the slot table of the firm texts
//
// Real files may place them differently; the writer of the test fixtures
// follows this map.

#ifndef QV_USA_CHECKS_USDATAFILEROLES_H
#define QV_USA_CHECKS_USDATAFILEROLES_H

#include "usa/matcher/UsTableRoles.h"

namespace QV::UsDataFileRoles {

inline constexpr int kKeyIndex1 = UsTableRoles::kZipIndex;
inline constexpr int kRecordTable1 = UsTableRoles::kZipRecords;
inline constexpr int kSlotTable1 = UsTableRoles::kFirmTexts;

}  // namespace QV::UsDataFileRoles

#endif  // QV_USA_CHECKS_USDATAFILEROLES_H
