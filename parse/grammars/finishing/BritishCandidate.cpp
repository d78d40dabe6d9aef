/*
 * Corrects one result in place, starting with a manor or house locality that is really a building.
 * The forces test then reads the remaining localities, the streets and the postal codes. When it
 * succeeds, the result is flagged, a BFPO locality becomes a numbered street and the organisations
 * are sorted out by their origin. Levelling two streets comes last and supplies the return value,
 * so it also sees a street added by the forces step.
 */
#include "parse/grammars/finishing/BritishCandidate.h"

#include <cstdint>

#include "parse/grammars/finishing/CheckTexts.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

std::uint64_t OriginOf(const TokenRange& range) { return range.GetOriginRef(); }

UniString WithoutBlanks(const UniString& text) {
  UniString copy(text);
  if (copy.FindChar(u' ', 0) >= 0) copy.RemoveCodePoint(u' ');
  return copy;
}

// The number of trailing ASCII digits.
std::int32_t TrailingAsciiDigits(const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t k = 0;
  while (k < length) {
    const std::uint32_t cp = text.CodePointAt(length - 1 - k);
    if (cp < u'0' || cp > u'9') break;
    ++k;
  }
  return k;
}

// The second spelling ends in the digit zero. Callers pass upper-cased text without blanks.
bool IsBfpo(const UniString& text) { return text.EqualsAscii("BFPO") || text.EqualsAscii("BFP0"); }

// 1. A dependent locality before the streets named MANOR or HOUSE.
void ManorLocality(ParseResult& r) {
  if (r.LocalityList.Count() < 2) return;
  // The bound ends up as the smallest origin among the streets. Without streets it is 3 for three
  // or more localities, else 0, and no unsigned origin is below 0, so nothing moves.
  std::uint64_t bound = r.LocalityList.Count() >= 3 ? 3 : 0;
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    const std::uint64_t origin = OriginOf(r.StreetList[i].range);
    if (i == 0 || origin < bound) bound = origin;
  }
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    const LocalityValue& l = r.LocalityList[i];
    if (l.Level != 2 || OriginOf(l.range) >= bound) continue;
    const UniString name = UpperCopy(l.Text1());
    if (name.FindAscii("MANOR", 0) < 0 && name.FindAscii("HOUSE", 0) < 0) continue;
    BuildingValue& b = r.BuildingList[r.BuildingList.AppendNew()];
    b.range = l.range;
    b.Text1() = l.Text1();
    r.LocalityList.Remove(i);
    return;
  }
}

// One sign is enough: a BFPO locality, a street level containing 0x400, or a postal code starting
// with BF once upper-cased and freed of blanks.
bool DetectForces(const ParseResult& r) {
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    if (IsForcesPostOfficeText(r.LocalityList[i].Text1())) return true;
  }
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    if ((r.StreetList[i].Level & kForcesStreetLevel) != 0) return true;
  }
  for (std::uint64_t i = 0; i < r.PostalCodeList.Count(); ++i) {
    const UniString code = UpperCopy(WithoutBlanks(r.PostalCodeList[i].Text3()));
    if (UniString::ConstructLeft(code, 2).EqualsAscii("BF")) return true;
  }
  return false;
}

// 4. The "BFPO n" locality is a street with house number n.
void ForcesLocality(ParseResult& r) {
  // At least two localities are required, so one is left after the removal below.
  if (r.LocalityList.Count() < 2) return;
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    UniString text = TrimmedUpperCopy(r.LocalityList[i].Text1());
    if (text.IsEmpty()) continue;
    const std::int32_t k = TrailingAsciiDigits(text);
    if (k == 0) continue;
    const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
    const UniString digits = UniString::ConstructRight(text, k);
    // "BFPO 57" has k = 2 and is cut to "BFPO". A text of digits alone stays whole and fails the
    // BFPO test.
    if (k < length) {
      text.Truncate(length - k);
      text.TrimIfSpaced();
    }
    if (!IsBfpo(WithoutBlanks(text))) continue;
    const TokenRange range(r.LocalityList[i].range);
    StreetValue& s = AppendOwnLinkedStreet(r, range);
    s.Text1() = text;
    s.Level = kForcesStreetLevel;
    // Must follow the street's append, as the number goes to the last street. Its range is an
    // empty piece at the start of the locality's range.
    AppendNumberOfLastStreet(r, TokenRange::ConstructSub(range, 0, 0), digits);
    r.LocalityList.Remove(i);
    return;
  }
}

// 5. Organisation lines of a forces address: line 2 a sub-building, line 3
// a building, the others go.
void ForcesOrganisations(ParseResult& r) {
  // Counting down keeps the indexes still to be visited valid while entries are removed.
  for (std::uint64_t i = r.OrganizationList.Count(); i-- > 0;) {
    const TokenRange& range = r.OrganizationList[i].range;
    const std::uint64_t origin = OriginOf(range);
    if (origin == 2) {
      SubBuildingValue& u = r.SubBuildingList[r.SubBuildingList.AppendNew()];
      u.range = range;
      u.Text1() = RangeText(range);
    } else if (origin == 3) {
      BuildingValue& b = r.BuildingList[r.BuildingList.AppendNew()];
      b.range = range;
      b.Text1() = RangeText(range);
    }
    // Comes last because range refers into the entry being removed.
    r.OrganizationList.Remove(i);
  }
}

// 6. Of two streets the one holding a house number is the dependent one.
bool TwoStreets(ParseResult& r) {
  if (r.StreetList.Count() != 2) return false;
  bool found = false;
  for (std::uint64_t s = 0; s < 2; ++s) {
    bool linked = false;
    for (std::uint64_t h = 0; h < r.HouseNumberList.Count(); ++h) {
      // Link is compared with the street's index in StreetList; one matching house number is
      // enough.
      linked = linked || r.HouseNumberList[h].Link == static_cast<std::int32_t>(s);
    }
    r.StreetList[s].Level = linked ? 2 : 1;
    found = found || linked;
  }
  if (found) r.StreetList[1].Level = 2;
  return found;
}

}  // namespace

bool IsForcesPostOfficeText(const UniString& text) {
  UniString copy = TrimmedUpperCopy(text);
  // The whole text is tested before digits are cut: "BFP0" would otherwise lose its final zero and
  // fail as "BFP".
  if (IsBfpo(WithoutBlanks(copy))) return true;
  const std::int32_t length = static_cast<std::int32_t>(copy.GetCharLength());
  const std::int32_t k = TrailingAsciiDigits(copy);
  if (k == 0 || k == length) return false;
  copy.Truncate(length - k);
  copy.TrimIfSpaced();
  return IsBfpo(WithoutBlanks(copy));
}

bool RepairBritishLocalitiesAndForcesAddress(ParseResult& r) {
  ManorLocality(r);
  if (DetectForces(r)) {
    r.ResultFlags = kForcesAddressFlag;
    ForcesLocality(r);
    ForcesOrganisations(r);
  } else if (r.PostalCodeList.IsEmpty() && r.StreetList.IsEmpty()) {
    // TwoStreets would also return false without streets, so this only ends early.
    return false;
  }
  return TwoStreets(r);
}

}  // namespace QV
