// RegionNameTable: names of provinces, regions and other administrative areas
// per country. Each key is the area's normalised name (upper case, ASCII,
// spaces removed) followed by the country's ISO3 code ("BAYERNDEU"); its id
// leads to a RegionRecord with the area's kind, search form, standard name
// and short form.
//
//     UniString name = ...("Northern Territory");
//     std::uint32_t id = LookupRegionNameForCountry(name, australia, true);
//     RegionRecord r;
//     if (id != 0 && DecodeRegionRecord(id, r) == 0) {
//       UniString shortForm = RegionShortForm(id);     // "NT"
//     }
//
// Thread-safety: constant tables; the lookups change only the string they
// are given, and only when asked to normalise it.

#ifndef QV_TEXT_REGIONNAMETABLE_H
#define QV_TEXT_REGIONNAMETABLE_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

// Records per record table; id i lies in table (i - 1) / 60,000, record
// (i - 1) mod 60,000 of it.
inline constexpr std::uint32_t kRegionRecordsPerTable = 60000;
inline constexpr std::uint32_t kRegionRecordTables = 6;
// Status of DecodeRegionRecord for an id without a record.
inline constexpr int kRegionRecordNotFound = 252;

// The decoded fields of a 16-byte region record (numbers big-endian there).
struct RegionRecord {
  std::uint8_t kind;              // 1-6, 8, 9 or 21
  std::uint32_t nameOffset;       // standard name in pool 2, short form in pool 3
  std::uint8_t nameLength;        // bytes of the standard name
  std::uint8_t shortLength;       // bytes of the short form (space-padded in the pool)
  std::uint8_t charset;           // CharsetCode of name and short form
  std::uint32_t searchOffset;     // search form in pool 1
  std::uint8_t searchLength;
};

// Number of ids of the table.
std::uint32_t RegionNameCount();

// Id of the key bytes by the 16-bit check, or 0; any length.
std::uint32_t LookupRegionNameBytes(const std::uint8_t* key, std::uint32_t length);
// As LookupRegionNameBytes, but 0 at once for a length outside 1-28.
std::uint32_t LookupRegionNameKey(const std::uint8_t* key, std::uint32_t length);

// Id of the string as a key, or 0. With `normalize` the string is first
// changed: conversion pass 0 without a country, then spaces removed. It is
// read as its ISO 8859-1 export. A string of 0 or more than 28 characters
// (after normalising) gives 0; LookupRegionNameChecked also tests before.
std::uint32_t LookupRegionName(UniString& name, bool normalize);
std::uint32_t LookupRegionNameChecked(UniString& name, bool normalize);

// Without a country (index below 1): LookupRegionName for 1-28 characters.
// Otherwise the name of 1-25 characters followed by the country's ISO3 code.
// Anything else gives 0. Without a country a normalised name is changed in
// place; with one, a copy carrying the code is normalised instead.
std::uint32_t LookupRegionNameForCountry(UniString& name, std::int32_t country, bool normalize);

// The record of an id: 0, or kRegionRecordNotFound for id 0, an id beyond the
// record tables or one whose record is missing.
int DecodeRegionRecord(std::uint32_t id, RegionRecord& record);

// New string of the record's search form (ISO 8859-1) on `allocator`, cut to
// 45 bytes when the stored length is 46 or more.
UniString RegionSearchForm(ZBRL::Allocator* allocator, const RegionRecord& record);
// New string of the standard name of an id in the record's charset on
// `allocator`, cut to 46 bytes; empty for an id without a record.
UniString RegionStandardName(ZBRL::Allocator* allocator, std::uint32_t id);
// New string of the short form of an id on the default allocator, at most 46
// bytes, trailing spaces removed; empty for an id without a record.
UniString RegionShortForm(std::uint32_t id);

}  // namespace QV

#endif  // QV_TEXT_REGIONNAMETABLE_H
