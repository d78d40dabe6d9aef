// Defaults of the Parameters record and its element standardisation table.

#include "QV_XMLParser/Parameters.h"

namespace QV {
namespace {

// Supplies the default casing, length limit and item count of each standardised element and fills
// a new Parameters record with them. The document reader consults the same rows for the limits it
// accepts, so a changed row can alter both the defaults and what a document may set.
constexpr std::int32_t kGlobal = ValueCode(NameValue(kCasingNamesList, "GLOBAL"));
constexpr std::int32_t kNoChange = ValueCode(NameValue(kCasingNamesList, "NOCHANGE"));

}  // namespace

// The position of a row is the index into Parameters::Elements, so these rows and the reader's
// list of element values must keep the same order. In {kGlobal, 0, 6} the parts are Casing,
// MaxLength (0 for no limit) and MaxItemCount.
const StandardizeEntryInfo kStandardizeEntries[kStandardizeEntryCount] = {
    {"RecipientLine", 25, &kMaxItemCount6Names, {kNoChange, 0, 6}},
    {"DeliveryAddressLine", 25, &kMaxItemCount6Names, {kNoChange, 0, 6}},
    {"CountrySpecificLocalityLine", 25, &kMaxItemCount6Names, {kNoChange, 0, 6}},
    {"FormattedAddressLine", 25, &kMaxItemCount19Names, {kNoChange, 0, 19}},
    // Its item count is fixed: no document changes it, no writer emits it.
    {"AddressComplete", 25, nullptr, {kGlobal, 0, 19}},
    {"Country", 2, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Locality", 20, &kMaxItemCount6Names, {kGlobal, 0, 6}},
    {"PostalCode", 5, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Province", 2, &kMaxItemCount6Names, {kGlobal, 0, 6}},
    {"Street", 20, &kMaxItemCount6Names, {kGlobal, 0, 6}},
    {"Number", 5, &kMaxItemCount6Names, {kGlobal, 0, 6}},
    {"Building", 25, &kMaxItemCount6Names, {kGlobal, 0, 6}},
    {"SubBuilding", 25, &kMaxItemCount6Names, {kGlobal, 0, 6}},
    {"DeliveryService", 25, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Organization", 25, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Department", 25, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Contact", 25, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"FirstName", 20, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"MiddleName", 20, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"LastName", 20, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Title", 20, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Function", 20, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Salutation", 20, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Gender", 0, &kMaxItemCount3Names, {kGlobal, 0, 3}},
    {"Residue", 20, &kMaxItemCount6Names, {kGlobal, 0, 6}},
};

// The other fields get their defaults from their member initialisers; this array alone is filled
// from the table.
Parameters::Parameters() {
  for (int i = 0; i < kStandardizeEntryCount; ++i) Elements[i] = kStandardizeEntries[i].defaults;
}

void CopyParameters(Parameters& destination, const Parameters& source) {
  if (&destination == &source) return;
  destination = source;
}

}  // namespace QV
