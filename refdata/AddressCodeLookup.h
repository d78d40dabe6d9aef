// The lookup of an address by its address code (process mode
// ADDRESSCODELOOKUP): finds the code in the country's address-code database
// and builds one result address per entry of the code's record.
//
// The address object calls LookupAddressCode with its own fields gathered
// in an AddressCodeCall; refdata/ knows nothing of the address object.
//
//     AddressCodeCall call;
//     call.allocator = objectAllocator;   call.manager = &engine.databases.manager;
//     call.cache = cache;                 call.country = chosenCountry;
//     call.maxResultCount = parameters.Result.MaxResultCount;
//     call.postalMarkScript = ...;        call.englishLanguage = ...;
//     call.input = &inputRecord;          call.results = &resultList;
//     call.message = object.message;      // 4,096 bytes
//     int status = LookupAddressCode(call);   // 0, 1500, 1501, 1503
//     // copy call.processStatus and call.countOverflow; mark results present
//
// Errors: a missing, damaged or unsupported database gives 1500, 1501 or
// 1503 with the ProcessStatus "N2", "N4" or "N5" and the extended message;
// a code not found is no error (one "A0" result, status 0). Checked table
// reads raise AssertException, read failures FileException, allocation
// failures OutOfMemoryException.
//
// Thread-safety: one call per address object (its mutex held) with the
// processing context's cache; the database tables are shared read-only.

#ifndef QV_REFDATA_ADDRESSCODELOOKUP_H
#define QV_REFDATA_ADDRESSCODELOOKUP_H

#include <cstdint>

#include "base/Allocator.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV {

class ContextCache;
class DatabaseManager;

inline constexpr std::int32_t kStatusDatabaseNotFound = 1500;
inline constexpr std::int32_t kStatusDatabaseCorrupt = 1501;
inline constexpr std::int32_t kStatusDatabaseVersion = 1503;
inline constexpr std::uint32_t kExtendedMessageBytes = 4096;

struct AddressCodeCall {
  // In: the address object's fields.
  ZBRL::Allocator* allocator = nullptr;   // of the entries and texts
  const DatabaseManager* manager = nullptr;
  ContextCache* cache = nullptr;          // null: no cache
  std::int32_t country = 0;               // chosen from the code type
  std::uint32_t maxResultCount = 20;      // Parameters Result.MaxResultCount
  // PreferredScript is DATABASE, POSTAL_ADMIN_PREF or POSTAL_ADMIN_ALT.
  bool postalMarkScript = true;
  // PreferredLanguage is ENGLISH.
  bool englishLanguage = false;
  const AddressRecord* input = nullptr;   // holds the code and its type
  AddressRecordList* results = nullptr;   // emptied and refilled
  char* message = nullptr;                // kExtendedMessageBytes, or null

  // Out.
  char processStatus[3] = {};             // "A1", "A0", "N2", "N4", "N5"
  bool countOverflow = false;             // CountOverflow "YES"
};

// Runs the lookup; returns 0, 1500, 1501 or 1503. The caller marks its
// results as present in every case.
std::int32_t LookupAddressCode(AddressCodeCall& call);

// One entry of a code record: its postal, area and delivery texts (values
// '|'-separated, U+00A4, keys '|'-separated) and its number text (pieces
// separated by U+00A4, one per delivery key).
struct AddressCodeEntry {
  UniString postal;
  UniString area;
  UniString delivery;
  UniString number;
};

// The result building of a lookup, from entries already read: appends one
// result per entry (at most MaxResultCount; `codeEntryCount` above it sets
// the overflow), or one "A0" result holding the country when there is
// none; then splits odd-and-even house-number ranges and sets the scores.
// `rangeDigits` is the file's digit count L; `englishNumber` the number of
// ENG in the file's language list (0: none). The input code type comes from
// call.input.
void BuildAddressCodeResults(AddressCodeCall& call, const AddressCodeEntry* entries,
                             std::uint64_t entryCount, std::uint64_t codeEntryCount,
                             std::uint32_t rangeDigits, std::uint32_t englishNumber);

// Splits every result whose first street number reads "low~high" (low
// below high, both decimal) into the odd range and, appended, the even
// range; stops with the overflow set once MaxResultCount results exist.
void SplitNumberRanges(AddressRecordList& results, std::uint32_t maxResultCount,
                       bool* countOverflow);

}  // namespace QV

#endif  // QV_REFDATA_ADDRESSCODELOOKUP_H
