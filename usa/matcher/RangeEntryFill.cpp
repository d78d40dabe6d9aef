// CassMatcher::FillCandidateFromRangeEntry: what the add-on and route lists
// of a street record say about one of its names, reconciled with the
// input's add-on.
#include "usa/CassProcessor.h"
#include "usa/checks/PoBoxAddOn.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/ReferenceCodes.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

constexpr int kFlagAddOnConfirmed = 16;
constexpr int kFlagZipKind3 = 23;
constexpr int kFlagRouteReplaced = 24;
constexpr int kFirstFlagZipCityPairKnown = 8;
constexpr int kRunHasAddOn = 8;
constexpr int kRunZipKind3 = 66;
constexpr int kRunKeepAddOn = 71;

// The first `n` bytes of a and b compared bytewise, stopping at the end of
// the shorter text: negative, 0, positive.
int ComparePrefix(const ByteString& a, const ByteString& b, std::uint32_t n) {
  for (std::uint32_t i = 0; i < n && i < a.GetLength() && i < b.GetLength(); ++i) {
    const std::uint8_t x = static_cast<std::uint8_t>(a.GetBuffer()[i]);
    const std::uint8_t y = static_cast<std::uint8_t>(b.GetBuffer()[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace

// Decoding comes first, then the comparison with the input's add-on. A negative index returns
// false with the candidate untouched; an index past the record's names skips both lists but is
// still reconciled and returns true.
bool CassMatcher::FillCandidateFromRangeEntry(CassProcessor& p, CassCandidate& c,
                                              const StreetRecord& record, std::int32_t index,
                                              std::uint32_t subIndex) {
  if (index < 0) return false;
  const std::uint32_t k = static_cast<std::uint32_t>(index);
  const std::uint32_t n = record.nameCount;
  const ByteView data = m_usTables.Table(UsTableRoles::kDataTable);
  UsWordList list(m_pAllocator);
  if (n != 0) {
    // Lists 3 and 4 hold one four-byte word per name, so the same k picks the add-on here and the
    // route below. The size is widened to 64 bits before multiplying so that it cannot wrap.
    UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[3],
                                      std::uint64_t{n} * 4, list);
    if (k < n) {
      DecodeAddOnRange(static_cast<std::int32_t>(list.Value(k)), c.Zip4, c.AddOnLow, c.AddOnHigh,
                       c.RecordType, c.BaseAlternateCode, subIndex, true);
      // The lookup reads the province and writes to the same field, hence the copy. Its result can
      // be ignored: a failed lookup leaves the old text or writes it back.
      const ByteString province(m_pAllocator, c.SecondProvince.Get());
      LookUpProvinceText(c.Zip.Get(), c.Zip4.Get(), c.RecordType.Get(), province, c.SecondProvince);
    }
  }
  if (c.RecordType.Get().Equals(ByteString(nullptr, "P")) && c.Zip4.Get().GetLength() == 0) {
    c.Zip4.Set(DerivePoBoxAddOn(m_pAllocator, p, c, subIndex));
  }
  if (n != 0) {
    UsTableView::ReadWordRangeInPlace(m_pBlockCache, data, record.listOffset[4],
                                      std::uint64_t{n} * 4, list);
    if (k < n) DecodeRouteAndDistrict(list.Value(k), c.CarrierRoute, c.CongressionalDistrict);
  }
  const std::uint8_t* f = p.RunFlags;
  // Must run before the input's add-on overwrites Zip4 below, or the difference would be lost.
  if (f[kRunHasAddOn] != 0 && !c.Zip4.Get().Equals(p.Parsed.Zip4)) ++c.StreetPoints;
  const ByteString& input = p.Standard.Zip4;
  const bool firstPairKnown =
      p.Candidates.Count() != 0 && p.Candidates[0]->MatchFlags[kFirstFlagZipCityPairKnown] != 0;
  if (f[kRunZipKind3] != 0 && f[kRunHasAddOn] != 0 &&
      (c.MatchFlags[kFlagZipKind3] != 0 || firstPairKnown) && !c.Zip4.Get().Equals(input) &&
      f[kRunKeepAddOn] == 0) {
    const ByteString& low = c.AddOnLow.Get();
    const ByteString& high = c.AddOnHigh.Get();
    const std::uint32_t l = low.GetLength();
    // Bytes are compared, not numbers: input 1234 lies within 1200 to 1299 because 3 is above 0
    // and below 9 at the third place. Equal ends never count as a range.
    const bool inRange = !low.Equals(high) && ComparePrefix(input, low, l) >= 0 &&
                         ComparePrefix(input, high, l) <= 0;
    bool confirmed = c.MatchFlags[kFlagAddOnConfirmed] != 0;
    // With a PO box and no street, an earlier confirmation is withdrawn, so only the range can
    // keep the route.
    if (f[kRunHasPoBox] != 0 && f[kRunHasStreet] == 0) {
      confirmed = false;
      c.MatchFlags[kFlagAddOnConfirmed] = 0;
    }
    if (!inRange && !confirmed) {
      c.CarrierRoute.SetCString("C000");
      c.MatchFlags[kFlagRouteReplaced] = 1;
      if (c.RecordType.Get().Equals(ByteString(nullptr, "H"))) c.RecordType.SetCString("S");
    }
    // The input's add-on wins even when the route was replaced.
    c.Zip4.Set(input);
  }
  return true;
}

}  // namespace QV
