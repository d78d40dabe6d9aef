// Lookup in HanjaReadingTable (see HanjaReadingTable.h); the table itself is
// generated at build time into HanjaReadingTableData.cpp.

#include "text/passes/HanjaReadingTable.h"

#include <cstdint>

#include "base/Search.h"

namespace QV {

const char* HanjaReadingOf(char16_t code) {
  const std::int32_t at = ZBRL::BinarySearchU16(code, HanjaReadingCodes, HanjaReadingCount);
  return at < 0 ? nullptr : HanjaReadingTexts[HanjaReadingIndexes[at]];
}

}  // namespace QV
