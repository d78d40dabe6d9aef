// Whole-record chains: every Street, Building and SubBuilding level of the
// record written in a row (the level bits 1, 2, 4, 8, 16, 32 in this order;
// a bit without an entry is skipped, an entry matching two bits is written
// twice), for the East Asian forms and the recipient-area lines.
//
// Every builder empties `out` and fills it.
#ifndef QV_FORMAT_BUILDERS_WHOLERECORDCHAINS_H
#define QV_FORMAT_BUILDERS_WHOLERECORDCHAINS_H

#include <cstdint>

#include "format/builders/LineWiseBuilders.h"
#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"

namespace QV {

// The record-order groups of BuildRecordSeparatedGroups with the level-4
// locality name appended to the streets' group before the level-2 street.
void BuildRecordSeparatedChain(const ElementBuilderContext& context, RecordGroupFlags* flags,
                               ElementItemList& out);
// The record-order groups, with or without the level-4 locality.
void BuildRecordOrderGroups(const ElementBuilderContext& context, bool withLevel4Locality,
                            RecordGroupFlags* flags, ElementItemList& out);
// Every street (name, compact number), building (name, parts) and
// sub-building (name, parts as one item), "-" kept between two digits where
// a sub-building follows without a building before it.
void BuildAllStreetsBuildingsSubBuildings(const ElementBuilderContext& context,
                                          ElementItemList& out);
// The names of the streets of levels 1, 2 and 4 (list 9 after the level-1
// name), the level-1 house number when the first Street entry has parts,
// every building and sub-building name; nothing between them.
void BuildStreetsBuildingsSubBuildingsPlain(const ElementBuilderContext& context,
                                            ElementItemList& out);
// Every street: name, " ", and its number and " " when it has parts; no
// trailing blank.
void BuildAllStreetsWithNumbers(const ElementBuilderContext& context, ElementItemList& out);
// Form 1: BuildAllStreetsWithNumbers; any other form: every building and
// then every sub-building with name and parts, each followed by " "; no
// trailing blank.
void BuildAllStreetsOrBuildings(const ElementBuilderContext& context, std::int32_t form,
                                ElementItemList& out);
// Line 1: every province and locality name, then the streets with numbers;
// line 2: the buildings and sub-buildings; line 3: the organisations of
// format type `formatType`; any other line: its contacts.
void BuildRecipientAreaByType(const ElementBuilderContext& context, std::int32_t formatType,
                              std::int32_t line, ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_WHOLERECORDCHAINS_H
