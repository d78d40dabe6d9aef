// The firm-suite ZIP+4 list test and the suite stage's entry test of a
// candidate.

#include <cstring>

#include "usa/CassCheckTables.h"
#include "usa/EmbeddedTables.h"
#include "usa/checks/CassRetries.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

// Answers whether a candidate's ZIP+4 occurs in the firm-suite key list, so that callers can skip
// addresses that have no entry. SuiteHasZip4 fetches the lookup from the matcher's embedded tables
// and passes the candidate's ZIP and add-on to IsListedZip4, which packs them into one
// fixed-length key. A missing table, file or input counts as not listed.
bool FirmSuiteLookup::IsListedZip4(const ByteString& zip, const ByteString& addOn) const {
  if (m_pTableView == nullptr || !FileObjectUsable(m_pFirmFile) || zip.GetLength() == 0 ||
      addOn.GetLength() == 0) {
    return false;
  }
  std::uint8_t key[kKeyLength];
  // Blanks fill the places a short ZIP or add-on leaves, since the add-on starts at byte 5
  // regardless.
  std::memset(key, ' ', sizeof key);
  std::memcpy(key, zip.GetBuffer(), zip.GetLength() < 5 ? zip.GetLength() : 5);
  std::memcpy(key + 5, addOn.GetBuffer(), addOn.GetLength() < 4 ? addOn.GetLength() : 4);
  return Contains(key, kKeyLength) == 1;
}

bool SuiteHasZip4(CassMatcher& m, const CassCandidate& c) {
  const FirmSuiteLookup* lookup =
      m.m_pEmbeddedTables != nullptr
          ? static_cast<const FirmSuiteLookup*>(
                m.m_pEmbeddedTables->views[EmbeddedTables::kUsSlotRangeView].view)
          : nullptr;
  return lookup != nullptr && lookup->IsListedZip4(c.Zip.Get(), c.Zip4.Get());
}

}  // namespace QV
