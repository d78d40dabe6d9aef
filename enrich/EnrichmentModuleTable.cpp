// The table of the supplementary modules and the CAMEO module: code,
// country, switch, status text, kind word of the EnrichmentRecord, lookup.

#include <cstring>

#include "enrich/EnrichmentModule.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using P = ProcessSettings;
using M = EnrichmentModule;

// Holds the constant rows that describe the supplementary modules and CAMEO. A row ties a code to
// a settings switch and a lookup method through member pointers, so callers can drive the modules
// by one loop. RunEnrichments takes the supplementary rows in array order, which is therefore also
// the order in which their tags are written. The kind words are distinct single bits, and a new
// row needs one that no other row has.
constexpr EnrichmentModuleRow kSupplementary[] = {
    {"EGB", Country::kGBR, &P::EnrichmentSupplementaryGB, kSupplementaryGbStatus, 0x80, &M::LookupEGB},
    {"EUS", Country::kUSA, &P::EnrichmentSupplementaryUS, kSupplementaryUsStatus, 0x400, &M::LookupEUS},
    {"ERS", Country::kSRB, &P::EnrichmentSupplementaryRS, kSupplementaryRsStatus, 0x200, &M::LookupERS},
    {"EJP", Country::kJPN, &P::EnrichmentSupplementaryJP, kSupplementaryJpStatus, 0x100, &M::LookupEJP},
    {"EBR", Country::kBRA, &P::EnrichmentSupplementaryBR, kSupplementaryBrStatus, 0x800, &M::LookupEBR},
    {"EDE", Country::kDEU, &P::EnrichmentSupplementaryDE, kSupplementaryDeStatus, 0x1000, &M::LookupEDE},
    {"EZA", Country::kZAF, &P::EnrichmentSupplementaryZA, kSupplementaryZaStatus, 0x2000, &M::LookupEZA},
    {"ECH", Country::kCHE, &P::EnrichmentSupplementaryCH, kSupplementaryChStatus, 0x4000, &M::LookupECH},
    {"EAT", Country::kAUT, &P::EnrichmentSupplementaryAT, kSupplementaryAtStatus, 0x20000, &M::LookupEAT},
    {"EBE", Country::kBEL, &P::EnrichmentSupplementaryBE, kSupplementaryBeStatus, 0x40000, &M::LookupEBE},
    {"ERU", Country::kRUS, &P::EnrichmentSupplementaryRU, kSupplementaryRuStatus, 0x80000, &M::LookupERU},
    {"EKR", Country::kKOR, &P::EnrichmentSupplementaryKR, kSupplementaryKrStatus, 0x100000, &M::LookupEKR},
    {"EIT", Country::kITA, &P::EnrichmentSupplementaryIT, kSupplementaryItStatus, 0x200000, &M::LookupEIT},
    {"EES", Country::kESP, &P::EnrichmentSupplementaryES, kSupplementaryEsStatus, 0x400000, &M::LookupEES},
    {"ECZ", Country::kCZE, &P::EnrichmentSupplementaryCZ, kSupplementaryCzStatus, 0x800000, &M::LookupECZ},
    {"EPL", Country::kPOL, &P::EnrichmentSupplementaryPL, kSupplementaryPlStatus, 0x8000, &M::LookupEPL},
    {"EFR", Country::kFRA, &P::EnrichmentSupplementaryFR, kSupplementaryFrStatus, 0x10000, &M::LookupEFR},
};

// Country 0 means no country of its own: RunEnrichments does not compare it and passes the country
// of the call instead.
constexpr EnrichmentModuleRow kCameo = {"ECO", 0, &P::EnrichmentCAMEO, kCameoStatus, 0x10000000,
                                        &M::LookupECO};

}  // namespace

// Count must not be null. The rows have static storage, so the pointer stays valid and is not to
// be freed.
const EnrichmentModuleRow* SupplementaryModuleRows(std::uint32_t* count) {
  *count = static_cast<std::uint32_t>(std::size(kSupplementary));
  return kSupplementary;
}

const EnrichmentModuleRow& CameoModuleRow() { return kCameo; }

// The match is exact and case-sensitive, and the code must be a terminated string.
const EnrichmentModuleRow* FindModuleRow(const char* code) {
  for (const EnrichmentModuleRow& row : kSupplementary) {
    if (std::strcmp(row.code, code) == 0) return &row;
  }
  // CAMEO is not in the array and needs its own comparison; an unknown code gives null.
  return std::strcmp(code, kCameo.code) == 0 ? &kCameo : nullptr;
}

}  // namespace QV
