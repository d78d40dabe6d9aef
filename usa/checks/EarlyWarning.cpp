// The early-warning test of a request: whether the street-key table of the
// CASS data ("USA5C101.MD") lists the request's ZIP code and street; a
// listed street ends the run without a coded address.

#include "usa/StreetKeyIndex.h"
#include "usa/checks/CassRetries.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

bool IsEarlyWarningAddress(CassMatcher& m, CassProcessor& p) {
  return TestStreetKeyTable(m.m_pEmbeddedTables, p);
}

}  // namespace QV
