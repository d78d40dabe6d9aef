// The postal delivery vocabulary of the dedicated Australian processor: the
// delivery types that carry a number and those that carry none, the
// one-character type codes and delivery classes written into lookup keys, and
// the long written forms rewritten to the short forms the reference data uses.
//
// Every entry is plain upper-case ASCII; readers compare exactly (same
// units, no case folding) and scan from the first row, the first match
// winning. Rows of the code tables end at the first row whose first column is
// empty; their first row ("0" and two empty columns) never matches because no
// reader looks up an empty text.
//
// Thread-safety: constant data, read by every thread without locking.

#ifndef QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSDELIVERYTABLES_H
#define QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSDELIVERYTABLES_H

namespace QV {

// A row of three columns: a code or class, a long form, a short form.
struct AusCodedForms {
  const char* code;
  const char* longForm;
  const char* shortForm;
};

// A row of two columns {from, to}, used by the rewrite tables.
struct AusTextPair {
  const char* from;
  const char* to;
};

// The delivery types that carry a delivery number.
inline constexpr const char* s_akusNumberedDeliveryTypes[] = {
    "GPO BOX", "LOCKED BAG", "MS", "PO BOX", "PRIVATE BAG", "RSD", "RMB", "RMS",
};

// The delivery types that carry no number.
inline constexpr const char* s_akusUnnumberedDeliveryTypes[] = {"CARE PO", "CMA", "CPA"};

// One base-36 type code per delivery type; "7" and "B" are not assigned.
inline constexpr AusCodedForms s_akusDeliveryTypeCodes[] = {
    {"0", "", ""},
    {"1", "GENERAL POST OFFICE BOX", "GPO BOX"},
    {"1", "POST OFFICE BOX", "PO BOX"},
    {"2", "CARE OF POST OFFICE", "CARE PO"},
    {"2", "POSTE RESTANTE", "CARE PO"},
    {"3", "COMMUNITY MAIL AGENT", "CMA"},
    {"4", "COMMUNITY MAIL BAG", "CMB"},
    {"5", "LOCKED MAIL BAG SERVICE", "LOCKED BAG"},
    {"6", "MAIL SERVICE", "MS"},
    {"8", "PRIVATE MAIL BAG SERVICE", "PRIVATE BAG"},
    {"9", "ROADSIDE DELIVERY", "RSD"},
    {"A", "ROADSIDE MAIL BAG", "RMB"},
    {"A", "ROADSIDE MAIL BOX", "RMB"},
    {"C", "ROADSIDE MAIL SERVICE", "RMS"},
    {"D", "COMMUNITY POSTAL AGENT", "CPA"},
    {"", "", ""},
};

// The delivery classes; a type in no row is class "4", which the reader
// supplies.
inline constexpr AusCodedForms s_akusDeliveryClassCodes[] = {
    {"0", "", ""},
    {"1", "GENERAL POST OFFICE BOX", "GPO BOX"},
    {"1", "POST OFFICE BOX", "PO BOX"},
    {"2", "LOCKED MAIL BAG SERVICE", "LOCKED BAG"},
    {"3", "CARE OF POST OFFICE", "CARE PO"},
    {"3", "POSTE RESTANTE", "CARE PO"},
    {"", "", ""},
};

// Long written forms and the short forms that replace them.
inline constexpr AusTextPair s_akusDeliveryLongForms[] = {
    {"GENERAL POST OFFICE BOX", "GPO BOX"},
    {"POST OFFICE BOX", "PO BOX"},
    {"LOCKED MAIL BAG SERVICE", "LOCKED BAG"},
    {"CARE OF POST OFFICE", "CARE PO"},
    {"", ""},
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_AUSTRALIA_DEDICATED_AUSDELIVERYTABLES_H
