/*
 * Moves the text of at most one kilometre building into a street's Text6, then joins a no-number
 * mark split over one street and one house number back into the street name.
 */
#include "parse/grammars/finishing/BrazilianCandidate.h"

#include <cstdint>

#include "parse/grammars/KeywordTableKeys.h"
#include "parse/grammars/finishing/CheckTexts.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

namespace {

void KilometreBuilding(ParseResult& r) {
  for (std::uint64_t i = 0; i < r.BuildingList.Count(); ++i) {
    const BuildingValue& b = r.BuildingList[i];
    if (IsBlankText(b.Text1())) continue;
    const UniString text = TrimmedUpperCopy(b.Text1());
    if (!text.StartsWithAscii("KM") && !text.StartsWithAscii("K M")) continue;
    // Without a street, one is appended over the building's range to carry the text; otherwise the
    // first street's Text6 is replaced.
    if (r.StreetList.IsEmpty()) {
      AppendOwnLinkedStreet(r, b.range).Text6() = b.Text1();
    } else {
      r.StreetList[0].Text6() = b.Text1();
    }
    // Removal comes after the copy because b refers into this list.
    r.BuildingList.Remove(i);
    return;
  }
}

void BackslashNoNumber(ParseResult& r) {
  if (r.HouseNumberList.Count() != 1 || r.StreetList.Count() != 1) return;
  StreetValue& s = r.StreetList[0];
  if (!s.Text3().IsEmpty() || !s.Text5().IsEmpty() || s.range.IsEmpty()) return;
  const UniString& separator =
      s.range.GetToken(s.range.GetCount() - 1).normalizedTrailingSeparators;
  const UniString last = UpperCopy(UniString::ConstructAfterLast(s.Text1(), u' '));
  UniString& marker = r.HouseNumberList[0].Text2();
  if (!last.EqualsAscii("S") || !separator.EqualsAscii("\\") ||
      !(marker.EqualsAscii("N") || marker.EqualsAscii("n"))) {
    return;
  }
  // Name "RUA X S" with marker "N" becomes "RUA X S\N"; the marker is emptied, so it is not kept
  // twice.
  s.Text1().AppendAsciiN("\\", 1);
  s.Text1().Append(marker);
  marker.TruncateTo(0);
}

}  // namespace

bool RepairBrazilianKmAndNoNumber(ParseResult& r) {
  KilometreBuilding(r);
  BackslashNoNumber(r);
  return true;
}

}  // namespace QV
