// The character entities of the engine: the names that entity decoding
// (filter 6, DecodeCharacterEntities) knows, and the (code, name) rows that
// entity encoding (filter 1) writes. The names are those of the ISO 8879
// public entity sets (ISOnum, ISOpub, ISOlat1/2, ISOdia, ISOgrk1-3, ISOcyr1/2,
// ISObox, ISOams*, ISOtech), at most seven characters each.
//
//     LookupEntityName("eacute", 6)  -> id;  EntityNameCode(id) == 0x00E9
//     FindEntityRowName(0x0027)      -> "quot;" (the apostrophe is written so)
//
// Thread-safety: constant tables, no state.

#ifndef QV_TEXT_ENTITYNAMETABLE_H
#define QV_TEXT_ENTITYNAMETABLE_H

#include <cstdint>

namespace QV {

// Number of names in the entity-name table (ids 1 to this).
std::uint32_t EntityNameCount();

// Id of the name (without '&' and ';') by the 32-bit check only, any length;
// 0 when not found.
std::uint32_t LookupEntityNameBytes(const std::uint8_t* name, std::uint32_t length);
// Id of the name by both checks; 0 at once for a length outside 1-28.
std::uint32_t LookupEntityName(const std::uint8_t* name, std::uint32_t length);

// The code point the name of an id decodes to; 0 for an id outside the table.
std::uint32_t EntityNameCode(std::uint32_t id);

// Encoding rows: count, and the i-th row's code and name (with its ';').
std::uint32_t EntityRowCount();
const std::uint16_t* EntityRowCodes();
const char* EntityRowName(std::uint32_t row);
// The name (with ';') that encoding writes for a code: the row that
// BinarySearchU16 over the codes meets; nullptr when no row has the code.
const char* FindEntityRowName(char16_t code);

}  // namespace QV

#endif  // QV_TEXT_ENTITYNAMETABLE_H
