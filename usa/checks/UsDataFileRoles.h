// Where the logical tables of the US data files ("USA5C102.MD" and the
// firm-suite files) lie in the US database file geometry: the same roles
// map as the main file's, read with the record layout of the data files.
//
//   keyed index 1       the main file's ZIP index
//   record table 1      the 16-byte records behind it: the id count in bytes
//                       1-3, the byte offset of the first id in the data
//                       table in bytes 4-7
//   lookup-slot table 1 the slot table of the firm texts
//   keyed index 2       the main file's street-key index
//   record table 2      the 24-byte records of byte table 31: the id count
//                       in bytes 1-3, the byte offset of the first id in
//                       the data table in bytes 8-11
//   lookup-slot table 2 the slot table of the unit-list texts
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
inline constexpr int kKeyIndex2 = UsTableRoles::kStreetKeyIndex;
inline constexpr int kRecordTable2 = 31;
inline constexpr int kRecordTable2Bytes = 24;
inline constexpr int kSlotTable2 = UsTableRoles::kUnitListTexts;

}  // namespace QV::UsDataFileRoles

#endif  // QV_USA_CHECKS_USDATAFILEROLES_H
