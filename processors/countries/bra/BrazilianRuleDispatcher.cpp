// The Brazilian country rules: the order in which they are tried on a
// candidate and the entries each works on. The entries are looked up once,
// before any rule runs; a rule that answers true stops the dispatcher, and
// some steps also end it when their rule retired the candidate.

#include "processors/countries/bra/CountryProcessorBRA.h"

#include <limits>

namespace QV {
namespace {

// The lookups below give this value when no entry fits, so test an index with Has before using it
// to read the record.
constexpr std::uint64_t kNone = AddressRecord::kNotFound;


bool Has(std::uint64_t i) { return i != kNone; }

// Tests one bit of the candidate's rule history. Set 2 holds the BrazilRule numbers, so Bit(c, 2,
// 5) asks for kMergeHouseNumberIntoStreetName. The bit must stay within 0 to 63.
bool Bit(const CandidateRecord& c, int set, int bit) {
  return (c.m_aui64RuleSets[set] & (std::uint64_t{1} << bit)) != 0;
}

bool HasText(const ElementItemList& list) { return !list.IsEmpty(); }

}  // namespace

bool CountryProcessorBRA::ApplyCountryRules(CandidateRecord& c) {
  const std::uint64_t f = c.FindDeliveryServiceEntryByLevel(0x1, false);
  std::uint64_t a = c.FindStreetEntryByLevel(0x1, false);
  std::uint64_t b = c.FindStreetEntryByLevel(0x2, false);
  const std::uint64_t cl = c.FindLocalityEntryByLevel(0x1, false);
  const std::uint64_t d = c.FindLocalityEntryByLevel(0x2, false);
  const std::uint64_t e = c.FindBuildingEntryByLevel(0x1, false);
  const std::uint64_t g = c.FindSubBuildingEntryByLevel(0x1, false);
  // Reads the state afresh at each call, because a rule may retire c and still answer false.
  const auto inactive = [&c]() { return !c.IsActive(); };
  const auto parts = [&c](std::uint64_t s) { return c.GetStreetPartCount(s) != 0; };
  const auto addInfo = [&c](std::uint64_t s) { return HasText(c.GetStreetElementList(s, 9)); };
  const auto hasNumber = [&](std::uint64_t s) {
    return parts(s) || HasText(c.GetStreetElementList(s, 7));
  };
  const auto plain = [&c](std::uint64_t s) {
    return !HasTokenInfoMark(c.GetStreetTokenInfo3(s));
  };

  // Runs before the street block and passes a even when no level-1 street was found, so the rule
  // must accept kNone there.
  if (Has(f) && c.GetDeliveryServicePartCount(f) != 0) {
    if (SplitKilometreFromDeliveryService(c, f, a)) return true;
    if (inactive()) return false;
  }
  if (Has(a)) {
    // Taken once from the street; sub-building, locality and second street are compared with it
    // below.
    const std::int64_t s = c.GetStreetTokenInfo1(a);
    const bool sameOrigin = Has(g) && !Bit(c, 0, 13) && c.GetSubBuildingTokenInfo1(g) == s;
    if (!Bit(c, 2, 5)) {
      if (SplitKilometreFromStreet(c, a)) return true;
      if (inactive()) return false;
    }
    // Rules 0, 12 and 13 write list 9 themselves. With one of their bits set, the additional
    // information may be a rule's own work and is not a reason to go back to the input line.
    if (addInfo(a) && !Bit(c, 2, 0) && !Bit(c, 2, 8) && !Bit(c, 2, 12) && !Bit(c, 2, 13) &&
        !Bit(c, 2, 5)) {
      if (StreetFromInputLine(c, a)) return true;
      if (inactive()) return false;
    }
    // Rules 0 and 12 put a number from the name into the street parts. Merging it back here would
    // undo them.
    if (parts(a) && !Bit(c, 2, 0) && !Bit(c, 2, 12) && !Bit(c, 2, 13) && !Bit(c, 1, 0) &&
        !Bit(c, 1, 3)) {
      if (MergeHouseNumberIntoStreetName(c, a, g, sameOrigin)) return true;
      if (inactive()) return false;
    }
    if (!HasText(c.GetStreetElementList(a, 4)) && !HasText(c.GetStreetElementList(a, 6))) {
      if (parts(a)) {
        if (MergeBlockIntoStreetName(c, a)) return true;
        if (inactive()) return false;
      }
      if (Has(g) && Has(e) && !addInfo(a) && !Bit(c, 0, 0) &&
          JoinStreetBuildingSubBuilding(c, a, e, g)) {
        return true;
      }
      if (!Bit(c, 2, 5) && !Bit(c, 0, 11) && !Bit(c, 0, 13) && !Bit(c, 0, 0) && !Bit(c, 1, 6) &&
          !addInfo(a)) {
        // The two rules need opposite states: the first hands the existing parts to a new
        // sub-building, the second adds a number part of its own.
        const bool r = parts(a) ? SplitSubBuildingWordFromStreetName(c, a)
                                : SplitTrailingNumberFromStreetName(c, a);
        if (r) return true;
        if (inactive()) return false;
      }
      if (!Bit(c, 1, 10) && !Bit(c, 2, 9) && !Bit(c, 1, 3)) {
        if (SplitNumberFromStreetName(c, a) || SplitBracketFromStreetName(c, a)) return true;
      }
      if (sameOrigin && parts(a) && !addInfo(a) && !Bit(c, 2, 0) && !Bit(c, 1, 0) &&
          !Bit(c, 1, 3)) {
        if (MergeLotIntoStreetName(c, a, g)) return true;
      }
      if (Has(d)) {
        const std::uint32_t flags = c.GetStreetTokenInfo3(a);
        // A third token info of zero never counts as the same line, even when both entries hold
        // zero.
        const bool sameLine = flags != 0 && flags == c.GetLocalityTokenInfo3(d) &&
                              s == c.GetLocalityTokenInfo1(d);
        // A number with the street's own first and third token info must not have a smaller second
        // token info than the locality. With 3 for the locality, a number at 2 blocks the merge
        // and one at 4 allows it.
        const bool numberApart = !parts(a) || c.GetStreetPartTokenInfo3(a, 0) != flags ||
                                 c.GetStreetPartTokenInfo1(a, 0) != s ||
                                 c.GetStreetPartTokenInfo2(a, 0) >= c.GetLocalityTokenInfo2(d);
        if (sameLine && numberApart && MergeDependentLocalityIntoStreet(c, a, d)) return true;
      }
    }
    if (addInfo(a) && !Bit(c, 0, 0) && !Bit(c, 0, 13)) {
      if (MoveTrailingNumberFromAddInfo(c, a)) return true;
    }
    if (Has(b) && plain(a) && plain(b)) {
      const std::int64_t sb = c.GetStreetTokenInfo1(b);
      if (!hasNumber(b) && sb < s && c.GetOrganizationCount() == 0) {
        if (FirstStreetToOrganization(c, b)) return true;
      }
      // s + 1 is read without overflow: the largest reference has no next.
      const bool next = s != std::numeric_limits<std::int64_t>::max() && sb == s + 1;
      // The floor split needs the second street directly after the first, with equal third token
      // info, and no number yet on the first.
      if (c.GetStreetTokenInfo3(b) == c.GetStreetTokenInfo3(a) && next && !hasNumber(a)) {
        if (SplitFloorFromStreetName(c, a, b)) return true;
        // Both indices are looked up again because the locality step at the end still uses them.
        a = c.FindStreetEntryByLevel(0x1, false);
        b = c.FindStreetEntryByLevel(0x2, false);
      }
    }
  }
  // From here on one rule at most is tried, and its answer is the dispatcher's answer.
  if (!Has(cl)) return false;
  if (Has(d)) return StateNameLocalityRule(c, cl);
  // Equality is accepted here, while the organization step above takes only a second street that
  // comes before the first.
  if (Has(a) && Has(b) && plain(a) && plain(b) &&
      c.GetStreetTokenInfo1(b) >= c.GetStreetTokenInfo1(a)) {
    return SecondStreetToDependentLocality(c, a, b);
  }
  if (!Has(e) || HasTokenInfoMark(c.GetBuildingTokenInfo3(e))) return false;
  if (Bit(c, 0, 14) || Bit(c, 0, 15)) return false;
  return BuildingToLocality(c, e, cl);
}

bool CountryProcessorBRA::MoveTrailingNumberFromAddInfo(CandidateRecord& c, std::uint64_t a) {
  return RuleBRANumberFromAddInfo(c, a);
}

}  // namespace QV
