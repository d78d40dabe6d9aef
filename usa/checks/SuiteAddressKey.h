// The address key of the firm-suite search: ZIP code, mapped add-on and the
// digits and last two letters of the normalised primary number packed into
// one 64-bit value (8 bytes, most significant first).
//
//     std::uint8_t key[8];
//     BuildSuiteAddressKey(allocator, cache, primary, secondary, number, zip, addOn, key);
//
// The add-on is mapped through keyed index 1 of the firm-suite data files
// ("USA5C118.MD", then "USA5C119.MD"); a missing or unusable file is
// skipped, and an add-on found in neither stays as it is.
//
// Failures: reads outside a table throw AssertException; a refused
// allocation throws OutOfMemoryException.
//
// Thread-safety: reads the shared files only; any thread.

#ifndef QV_USA_CHECKS_SUITEADDRESSKEY_H
#define QV_USA_CHECKS_SUITEADDRESSKEY_H

#include <cstdint>

#include "base/Allocator.h"
#include "usa/ByteString.h"

namespace QV {

class ContextCache;
class UsDatabaseFile;

// `mapped` := the add-on text the data files list for the ZIP+4 (the first
// id of its record; a record without ids gives the empty text); true when
// a file lists it. Otherwise `mapped` := `addOn` and false.
bool LookupSuiteAddOn(ZBRL::Allocator* allocator, ContextCache* cache,
                      const UsDatabaseFile* primary, const UsDatabaseFile* secondary,
                      const ByteString& zip, const ByteString& addOn, ByteString& mapped);

// The 8-byte address key of a primary number at a ZIP+4.
void BuildSuiteAddressKey(ZBRL::Allocator* allocator, ContextCache* cache,
                          const UsDatabaseFile* primary, const UsDatabaseFile* secondary,
                          const ByteString& number, const ByteString& zip,
                          const ByteString& addOn, std::uint8_t key[8]);

}  // namespace QV

#endif  // QV_USA_CHECKS_SUITEADDRESSKEY_H
