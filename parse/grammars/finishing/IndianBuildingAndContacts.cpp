/*
 * Makes two separate repairs on one result: a building can become an organisation, and two
 * contacts can be merged into one. Both remove the used element only after its texts have been
 * copied.
 */
#include "parse/grammars/finishing/IndianBuildingAndContacts.h"

#include <cstdint>

namespace QV {

namespace {

constexpr std::size_t kFunction = 7;

void BuildingToOrganisation(ParseResult& r) {
  if (r.BuildingList.IsEmpty() || r.DeliveryServiceList.Count() < 2) return;
  const BuildingValue& b = r.BuildingList[0];
  if (!b.Text2().IsEmpty()) return;
  OrganizationValue& o = r.OrganizationList[r.OrganizationList.AppendNew()];
  o.Text1() = b.Text1();
  // Attribute bit 2 means that text 4 follows text 1 without a blank.
  if ((b.Attribute & 2) != 0) {
    o.Text1().Append(b.Text4());
  } else {
    o.Text1().AppendWithSeparator(b.Text4(), u' ');
  }
  o.Level = 1;
  r.BuildingList.Remove(0);
}

bool IsBare(const ContactValue& c) {
  if (c.Text(kFunction).IsEmpty()) return false;
  for (std::size_t k : {3u, 4u, 5u, 6u, 8u, 9u}) {
    if (!c.Text(k).IsEmpty()) return false;
  }
  return true;
}

// The contact `kept` takes the function of `bare`, which goes; the texts
// stay in list order.
void MergeContacts(ParseResult& r, std::uint64_t kept, std::uint64_t bare) {
  ContactValue& c = r.ContactList[kept];
  // The joined text is built apart, so the kept contact's own function is still intact while it is
  // read.
  UniString joined(r.ContactList[kept < bare ? kept : bare].Text(kFunction));
  joined.AppendWithSeparator(r.ContactList[kept < bare ? bare : kept].Text(kFunction), u' ');
  c.Text(kFunction) = joined;
  c.Level = 1;
  r.ContactList.Remove(bare);
}

}  // namespace

bool RepairIndianBuildingAndContacts(ParseResult& r) {
  BuildingToOrganisation(r);
  if (r.ContactList.Count() == 2) {
    // The second contact is tested first, so when both are bare the first one stays.
    if (IsBare(r.ContactList[1])) {
      MergeContacts(r, 0, 1);
    } else if (IsBare(r.ContactList[0])) {
      MergeContacts(r, 1, 0);
    }
  }
  return true;
}

}  // namespace QV
