// The box add-on derivation. The range ends and the box number are compared
// on their last three digits first (wider when the range wraps at three
// digits), then on their last two.

#include "usa/checks/PoBoxAddOn.h"

#include <algorithm>
#include <cstdint>

#include "usa/CassCandidate.h"
#include "usa/CassProcessor.h"
#include "usa/checks/CheckDecimal.h"

namespace QV {

namespace {

bool Within(const ByteString& i, const ByteString& lo, const ByteString& hi) {
  const std::int64_t v = CheckDecimal(i);
  return CheckDecimal(lo) <= v && v <= CheckDecimal(hi);
}

bool BeginsWithZero(const ByteString& text) { return text.GetCharAt(0) == '0' && text.GetLength() != 0; }

}  // namespace

ByteString DerivePoBoxAddOn(ZBRL::Allocator* allocator, const CassProcessor& p,
                            const CassCandidate& c, std::uint32_t flag) {
  ByteString result(allocator);
  const ByteString& low = c.AddOnLow.Get();
  const ByteString& high = c.AddOnHigh.Get();
  if (flag != 0 || p.RunFlags[kRunHasPoBox] == 0 || low.Equals(high)) return result;

  const ByteString& box = p.Parsed.DualBoxNumber;
  ByteString i(allocator, box);
  ByteString lo(allocator, low);
  ByteString hi(allocator, high);
  i.KeepRight(3);
  lo.KeepRight(3);
  hi.KeepRight(3);

  // A range that wraps at three digits is compared on more of them. The
  // widening ends once the whole of both ends is taken: a range whose low
  // end stays above its high end is damaged and gives no add-on.
  const std::uint32_t widest = std::max(low.GetLength(), high.GetLength());
  for (std::uint32_t n = 4; CheckDecimal(hi) < CheckDecimal(lo); ++n) {
    if (n > widest) return result;
    const std::int32_t keep = static_cast<std::int32_t>(n);
    i.Assign(box).KeepRight(keep);
    lo.Assign(low).KeepRight(keep);
    hi.Assign(high).KeepRight(keep);
  }

  while (BeginsWithZero(i) && BeginsWithZero(lo) && BeginsWithZero(hi)) {
    const std::int32_t keep = static_cast<std::int32_t>(i.GetLength()) - 1;
    i.KeepRight(keep);
    lo.KeepRight(keep);
    hi.KeepRight(keep);
  }

  bool accepted = false;
  if (i.GetLength() >= 3) {
    accepted = Within(i, lo, hi);
  } else if (i.GetLength() != 0) {
    i.Trim();
    accepted = Within(i, lo, hi);
  }
  if (!accepted) {
    lo.KeepRight(2);
    hi.KeepRight(2);
    i.KeepRight(2);
    i.Trim();
    if (!Within(i, lo, hi)) return result;
  }

  result.Assign(low);
  if (i.IsDigitsOrBlanks()) {
    const std::int32_t keep = std::max<std::int32_t>(0, 4 - static_cast<std::int32_t>(i.GetLength()));
    result.Truncate(keep);
    result.Append(i);
  }
  if (result.Equals(ByteString(nullptr, "0000"))) result.AssignCString("0001");
  return result;
}

}  // namespace QV
