/*
 * Rewrites one parse result in place in three steps, each of which tests its conditions first and
 * changes nothing when they fail. A step appends the new element, copies the texts over and only
 * then removes the element they came from. The order matters because a later step sees the lists
 * an earlier one left: a building turned into a street and number can go on to become a delivery
 * service.
 */
#include "parse/grammars/finishing/GermanLanguageCandidate.h"

#include <cstdint>

#include "parse/grammars/finishing/CheckTexts.h"

namespace QV {

namespace {

// Adds `part` to `text`: glued when `glued`, else one blank apart where
// neither side has one.
void AddPart(UniString& text, const UniString& part, bool glued) {
  if (glued) {
    text.Append(part);
  } else {
    text.AppendWithSeparator(part, u' ');
  }
}

// 1. A numbered building with no street and no house number.
void BuildingAsStreet(ParseResult& r) {
  if (r.BuildingList.IsEmpty() || !r.StreetList.IsEmpty() || !r.HouseNumberList.IsEmpty()) return;
  const BuildingValue& b = r.BuildingList[0];
  if (b.Text2().IsEmpty()) return;
  StreetValue& street = r.StreetList[r.StreetList.AppendNew()];
  HouseNumberValue& number = r.HouseNumberList[r.HouseNumberList.AppendNew()];
  street.Text1() = b.Text3();
  AddPart(street.Text1(), b.Text1(), (b.Attribute & 0x1) != 0);
  AddPart(street.Text1(), b.Text4(), (b.Attribute & 0x2) != 0);
  street.Level = 1;
  number.Text1() = b.Text2();
  // `b` refers into BuildingList, so the removal has to follow the last read of it.
  r.BuildingList.Remove(0);
}

// 2. A lone street of post-box words.
void PostBoxStreet(ParseResult& r) {
  if (!r.DeliveryServiceList.IsEmpty() || r.StreetList.Count() != 1) return;
  const StreetValue& s = r.StreetList[0];
  if (s.Text1().IsEmpty() || !s.Text2().IsEmpty() || !s.Text3().IsEmpty() ||
      !s.Text4().IsEmpty() || !s.Text5().IsEmpty() || !IsPostBoxStreetName(s.Text1())) {
    return;
  }
  DeliveryServiceValue& d = r.DeliveryServiceList[r.DeliveryServiceList.AppendNew()];
  d.range = s.range;
  d.Text4() = s.Text1();
  if (!r.HouseNumberList.IsEmpty()) {
    // The service's number is text 2 of the house number directly followed by its text 1, and that
    // house number is then used up.
    d.Text5() = r.HouseNumberList[0].Text2();
    d.Text5().Append(r.HouseNumberList[0].Text1());
    r.HouseNumberList.Remove(0);
  }
  d.Level = 1;
  r.StreetList.Remove(0);
}

// 3. A street without the house number whose post-descriptor is "HOF".
void HofStreet(ParseResult& r) {
  if (r.HouseNumberList.Count() != 1 || !r.OrganizationList.IsEmpty() || r.StreetList.Count() < 2) {
    return;
  }
  const std::int32_t link = r.HouseNumberList[0].Link;
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    const StreetValue& s = r.StreetList[i];
    if (s.Link == link || !TrimmedUpperCopy(s.Text3()).EqualsAscii("HOF")) continue;
    OrganizationValue& o = r.OrganizationList[r.OrganizationList.AppendNew()];
    o.range = s.range;
    o.Text1() = s.Text1();
    AppendJoined(o.Text1(), (s.Attribute & 0x2) != 0 ? "" : " ", s.Text3());
    // Removal shifts the list under `s` and `i`, so the loop ends here and at most one street is
    // converted.
    r.StreetList.Remove(i);
    return;
  }
}

}  // namespace

bool IsPostBoxStreetName(const UniString& name) {
  const UniString u = TrimmedUpperCopy(name);
  const bool words = u.FindAscii("PACK", 0) >= 0 || u.FindAscii("STATION", 0) > 2 ||
                     u.FindAscii("POST", 0) >= 0 || u.FindAscii("FACH", 0) > 2;
  if (!words) return false;
  // One excluded piece overrules a match: "POSTWEG" passes on "POST" but holds "G", so it stays a
  // street, while "POSTFACH" holds none of them.
  for (const char* excluded : {"G", "Z", "R", "HAUSEN", "WAI"}) {
    if (u.FindAscii(excluded, 0) >= 0) return false;
  }
  return true;
}

bool CheckGermanLanguageCandidate(ParseResult& r) {
  BuildingAsStreet(r);
  PostBoxStreet(r);
  HofStreet(r);
  return true;
}

}  // namespace QV
