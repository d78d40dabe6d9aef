/*
 * Finds the record of a unique ZIP code and add-on under a prefixed key and decodes its class into
 * route and record type. The two texts are both input and output, so a caller can try one add-on
 * after another with the same pair.
 */
#include "usa/checks/ZipPlus4Check.h"

#include "usa/LazyByteString.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/ReferenceCodes.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

void WriteDefaultRoute(ByteString& carrierRoute, ByteString& recordType) {
  carrierRoute.AssignCString("C000");
  recordType.AssignCString("S");
}

}  // namespace

bool LookupUniqueZipRoute(CassMatcher& matcher, const ByteString& zip, const ByteString& addOn,
                          ByteString& carrierRoute, ByteString& recordType) {
  ByteString key(matcher.m_pAllocator, "UNQ");
  key.Append(zip).Append(addOn);
  const std::uint32_t record =
      matcher.m_usTables.IsUsable() ? matcher.m_usTables.FindText(UsTableRoles::kZipIndex, key) : 0;
  if (record == 0) {
    // A type already present survives a miss, along with its route.
    if (recordType.GetLength() == 0) WriteDefaultRoute(carrierRoute, recordType);
    return false;
  }
  UsZipRecord r;
  matcher.m_usTables.ReadZipRecord(r, record);
  const std::uint32_t code = r.Class();
  // Class 0 overwrites both texts, yet answers false like a miss.
  if (code == 0) {
    WriteDefaultRoute(carrierRoute, recordType);
    return false;
  }
  LazyByteString type(matcher.m_pAllocator), route(matcher.m_pAllocator);
  // Starting from the current values keeps whatever the decoding leaves untouched.
  type.Set(recordType);
  route.Set(carrierRoute);
  DecodeRouteAndType(code, type, route);
  recordType.Assign(type.Get());
  carrierRoute.Assign(route.Get());
  return true;
}

}  // namespace QV
