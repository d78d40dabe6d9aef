/*
 * Moves misread values to the list they belong in, streets first and then buildings. A turned
 * street ends the check at once, so buildings are looked at only when no street was turned. Each
 * move appends the new value and fills it before the old one is removed, because the code holds
 * references into the old list.
 */
#include "parse/grammars/finishing/DeliveryPhrasesAndEmail.h"

#include <cstdint>

#include "parse/grammars/DeliveryServiceWords.h"

namespace QV {

namespace {

bool HasOnlyName(const StreetValue& s) {
  return s.Text2().IsEmpty() && s.Text3().IsEmpty() && s.Text4().IsEmpty() &&
         s.Text5().IsEmpty();
}

// Turns street `s` into a delivery service when its name is a delivery
// phrase; true when it did.
bool TurnStreet(ParseResult& r, std::uint64_t s, std::int32_t country) {
  StreetValue& street = r.StreetList[s];
  const UniString phrase(street.Text1());
  std::uint32_t kind = 0;
  if (!ParseDeliveryServiceWords(phrase, country, kind)) return false;
  UniString number(phrase.GetAllocator());
  for (std::uint64_t h = 0; h < r.HouseNumberList.Count(); ++h) {
    if (r.HouseNumberList[h].Link == street.Link) {
      number = r.HouseNumberList[h].Text1();
      r.HouseNumberList.Remove(h);
      // Only the first number with the street's link is taken; without one, the service's number
      // stays empty.
      break;
    }
  }
  DeliveryServiceValue& service = r.DeliveryServiceList[r.DeliveryServiceList.AppendNew()];
  service.range = street.range;
  service.Text4() = phrase;
  service.Text5() = number;
  r.StreetList.Remove(s);
  return true;
}

}  // namespace

bool IsEmailShaped(const UniString& name) {
  const std::int32_t at = name.FindChar(u'@', 0);
  const std::int32_t dot = name.FindChar(u'.', 0);
  if (at < 2 || dot < 2 || dot <= at) return false;
  const std::uint32_t tail = UniString::ConstructAfterLast(name, u'.').GetCharLength();
  return tail == 2 || tail == 3;
}

bool CheckDeliveryPhrasesAndEmail(ParseResult& r, const ParseWorkspace& workspace) {
  if (r.StreetList.IsEmpty()) return false;
  for (std::uint64_t s = 0; s < r.StreetList.Count(); ++s) {
    if (HasOnlyName(r.StreetList[s]) && TurnStreet(r, s, workspace.CountryIndex)) return true;
  }
  std::uint64_t p = 0;
  while (p < r.BuildingList.Count()) {
    BuildingValue& b = r.BuildingList[p];
    const bool onlyName = !b.Text1().IsEmpty() && b.Text2().IsEmpty() && b.Text3().IsEmpty() &&
                          b.Text4().IsEmpty();
    if (!onlyName || !IsEmailShaped(b.Text1())) {
      ++p;
      continue;
    }
    ResidueValue& residue = r.ResidueList[r.ResidueList.AppendNew()];
    residue.range = b.range;
    residue.Text2() = b.Text1();
    // p stays where it is, as the next building now stands at this position.
    r.BuildingList.Remove(p);
  }
  return false;
}

}  // namespace QV
