/*
 * Works out the default casing of each delivered address element for a country and keeps a
 * per-object copy that configuration can change. The country lists feed DefaultElementCasing,
 * whose results are stored once in a shared constant table; a new object or a changed country
 * copies its row into m_triples. ConfigureGroup then overwrites one group at a time, going back to
 * that row where a triple asks for the native casing. The getters turn an element index into a
 * position within a group and read it through Triple. Set the country before configuring, because
 * changing it replaces all configured triples with defaults.
 */
#include "format/standardise/ElementStandardizeOptions.h"

#include <string_view>

#include "format/context/ElementCasingSwitches.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The countries whose default casing of a group is UPPER (or LOWER), as
// blank-separated ISO3 codes.
constexpr std::string_view kContactUpper =
    "AND ARG AUS AZE BHR BIH BLR BRA CAN CHL CHN ECU ESP FRA GBR GEO GNB GTM IRN ISR ITA JOR "
    "JPN KGZ KNA KOR KWT LAO LUX MCO MDV MEX MLT MMR MYS NZL PER SGP UKR USA VAT VEN";
// Exceptions to kContactUpper: these codes are in that list too, but contact triple 7 stays MIXED
// for them.
constexpr std::string_view kTitleNotUpper = "AUS USA VAT";
// Where a list spans several literals, each but the last must end in a blank; otherwise the codes
// after the join shift off the four-character grid that Lists steps through.
constexpr std::string_view kOrganizationUpper =
    "AND ARG ARM AZE BHR BIH BLR BRA CAN CHL CHN ECU ESP FRA GBR GEO GNB GRC GTM HTI IRN ISR "
    "ITA JOR JPN KGZ KNA KOR KWT LAO LUX MCO MDA MDG MDV MLT MMR MYS NZL PER PRY SGP SWE UKR "
    "USA VEN";
constexpr std::string_view kDeliveryServiceUpper =
    "AND ARG AUS AZE BGR BHR BIH BLR BRN CAN CHL CHN CPV CZE ECU ESP EST FLK FRA GBR GEO GNB "
    "GTM HRV IOT IRN IRQ ISR ITA JOR JPN KAZ KGZ KHM KNA KOR KWT LAO LVA MCO MDA MDG MDV MLT "
    "MMR MYS NZL PAK PER PRT ROU SAU SGP SGS SHN THA UKR USA VEN SCG CSK MNE SRB SUN YUG";
constexpr std::string_view kDeliveryServiceLower = "RUS SVN";
constexpr std::string_view kStreetUpper =
    "AND ARG AUS AZE BHR BIH BLR BRA CAN CHL CHN DOM ECU ESP FRA GBR GEO GNB GTM HRV IRN ISR "
    "ITA JOR JPN KGZ KNA KOR LAO LUX MAR MCO MDA MDG MDV MEX MLT MMR MYS NZL PER PRY SGP SVN "
    "SWE UKR URY USA VEN";
constexpr std::string_view kBuildingUpper =
    "AND ARG ARM AUS AZE BHR BIH BLR CAN CHL CHN ECU ESP FRA GBR GEO GNB GTM IRN ISR ITA JOR "
    "JPN KGZ KNA KOR KWT LAO MCO MDA MDG MDV MEX MLT MMR MYS NZL PER SGP UKR USA VEN";
constexpr std::string_view kProvinceUpper =
    "ALB AND ARG ARM AUS AZE BHR BIH BLR BRA CAN CHL CHN CPV CUB ECU EGY ESP FIN FRA GBR GEO "
    "GNB GRC GTM HKG HND HRV HTI IRN ISR ITA JOR JPN KEN KGZ KNA KOR LAO MAR MCO MDA MDG MDV "
    "MEX MLT MMR MOZ MYS NFK NPL NZL OMN PAN PER PRY SDN SGP SLV SWE THA TJK TUN TUR UKR USA "
    "VEN SCG ZAF ALA MNE SRB SSD YUG";
constexpr std::string_view kProvinceLower = "KAZ POL RUS SUN";
constexpr std::string_view kLocalityUpper =
    "AND ARG ARM AUS AZE BHR BIH BLR BLZ BRA CAN CHL CHN CUB DOM DZA ECU EGY ESP EST FIN FRA "
    "GBR GEO GNB GRC GTM HND HRV HTI IDN IRN ISR ITA JOR JPN KEN KGZ KNA KOR LAO LUX MAR MCO "
    "MDA MDG MDV MEX MLT MMR MYS NIC NLD NOR NPL NZL OMN PAK PER PRT PRY RUS SDN SGP SLV SMR "
    "SVN SWE TJK TKM TUN TUR UKR USA VAT VEN VNM ZAF ALA SSD SUN";
constexpr std::string_view kLocalityLower = "KAZ SVK";
constexpr std::string_view kRecipientLineUpper =
    "AND ARG ARM AZE BHR BIH BLR BRA CAN CHL CHN COD ECU ESP FRA GBR GNB GTM IRN ISR ITA JOR "
    "JPN KGZ KNA KOR KWT LAO MCO MDA MDG MDV MEX MLT MMR MYS NZL PER SGP UKR USA VEN";
constexpr std::string_view kNumberUpper =
    "AND ARG ARM AUS AZE BHR BIH BLR CAN CHL CHN ECU ESP FRA GBR GEO GNB GTM IRN ISR JOR JPN "
    "KGZ KNA KOR KWT LAO MCO MDA MDG MDV MLT MMR MYS NZL PER SGP UKR USA VEN";

// Compares only at positions 0, 4, 8 and so on, so a match cannot straddle two codes. For "RUS
// SVN" (7 characters) it tests positions 0 and 4, the last code needing no trailing blank. An
// empty list never matches.
bool Lists(std::string_view list, std::string_view code) {
  if (code.size() != 3) return false;
  for (std::size_t i = 0; i + 3 <= list.size(); i += 4)
    if (list.substr(i, 3) == code) return true;
  return false;
}

// Sums the sizes of the groups before this one, for example 13 + 6 + 6 + 2 = 27 for
// kOptionBuilding. The group is not checked here, so callers must pass a valid one.
std::int32_t GroupOffset(std::int32_t group) {
  std::int32_t offset = 0;
  for (std::int32_t g = 0; g < group; ++g) offset += kOptionGroupSize[g];
  return offset;
}

}  // namespace

std::int32_t DefaultElementCasing(std::int32_t group, std::int32_t triple, std::int32_t country) {
  // This test comes before the switch, so without a valid country even the groups that are
  // otherwise UPPER for everyone, such as kOptionCountry, are MIXED.
  if (country <= 0 || country > kMaxCountryIndex) return kCasingMixed;
  const std::string_view c = CountryAlpha3Code(country);
  // UPPER is tested first and would win for a code in both lists; a code in neither is MIXED.
  auto pick = [&](std::string_view upper, std::string_view lower = {}) {
    if (Lists(upper, c)) return static_cast<std::int32_t>(kCasingUpper);
    if (Lists(lower, c)) return static_cast<std::int32_t>(kCasingLower);
    return static_cast<std::int32_t>(kCasingMixed);
  };
  switch (group) {
    case kOptionContact:
      if (triple == 7 && Lists(kTitleNotUpper, c)) return kCasingMixed;
      return pick(kContactUpper);
    case kOptionOrganization: return pick(kOrganizationUpper);
    case kOptionStreet: return pick(kStreetUpper);
    case kOptionDeliveryService: return pick(kDeliveryServiceUpper, kDeliveryServiceLower);
    case kOptionBuilding:
    case kOptionSubBuilding: return pick(kBuildingUpper);
    case kOptionProvince: return pick(kProvinceUpper, kProvinceLower);
    case kOptionPostalCode: return c == "SGP" ? kCasingMixed : kCasingUpper;
    case kOptionLocality: return pick(kLocalityUpper, kLocalityLower);
    case kOptionLines:
      // AUS is not in the recipient line list, so its triple 0 is MIXED while triples 1 to 4 are
      // UPPER.
      if (Lists(kRecipientLineUpper, c)) return kCasingUpper;
      return triple != 0 && c == "AUS" ? kCasingUpper : kCasingMixed;
    case kOptionCountry: return kCasingUpper;
    case kOptionNumber: return pick(kNumberUpper);
    // ITA is missing from kNumberUpper, so it gets UPPER here but MIXED in kOptionNumber.
    case kOptionResidue: return c == "ITA" ? kCasingUpper : pick(kNumberUpper);
    default: return kCasingMixed;
  }
}

// Only the triples are loaded; the mixed flags stay 0 until ConfigureGroup sets them.
ElementStandardizeOptions::ElementStandardizeOptions(std::int32_t country) : m_country(country) {
  ReloadDefaults();
}

void ElementStandardizeOptions::SetCountry(std::int32_t country) {
  if (country == m_country) return;
  m_country = country;
  ReloadDefaults();
}

namespace {

// The default casings of every triple, one row per country index (row 0: no
// country). They depend on nothing but the lists above, so they are worked
// out once, on first use, instead of for every options object.
struct DefaultCasingTable {
  std::int8_t rows[kMaxCountryIndex + 1][ElementStandardizeOptions::kTripleCount];

  // k runs on across the groups, so column k is the same position as GroupOffset(g) + t in
  // m_triples. The group sizes must add up to kTripleCount (63), or the rows are overrun or left
  // partly unset.
  DefaultCasingTable() {
    for (std::int32_t country = 0; country <= kMaxCountryIndex; ++country)
      for (std::int32_t g = 0, k = 0; g < kOptionGroupCount; ++g)
        for (std::int32_t t = 0; t < kOptionGroupSize[g]; ++t, ++k)
          rows[country][k] = static_cast<std::int8_t>(DefaultElementCasing(g, t, country));
  }
};

// The static is built on the first call, and C++ makes that initialisation thread-safe. The
// returned row stays valid afterwards; an index out of range gets row 0, which is MIXED
// throughout.
const std::int8_t* DefaultCasingRow(std::int32_t country) {
  static const DefaultCasingTable table;
  return table.rows[country > 0 && country <= kMaxCountryIndex ? country : 0];
}

}  // namespace

// Overwrites lengths as well as casings, so anything configured earlier is lost, but leaves
// m_mixed alone.
void ElementStandardizeOptions::ReloadDefaults() {
  const std::int8_t* casings = DefaultCasingRow(m_country);
  for (std::int32_t k = 0; k < kTripleCount; ++k)
    m_triples[k] = ElementOption{casings[k], 1024, 2};
}

ElementOption ElementStandardizeOptions::Triple(std::int32_t group, std::int32_t triple) const {
  if (group < 0 || group >= kOptionGroupCount || triple < 0 || triple >= kOptionGroupSize[group])
    return ElementOption{};
  return m_triples[GroupOffset(group) + triple];
}

// Both arrays are read up to the size of the group, so a shorter one would be read past its end.
// An invalid group or null triples leaves the object unchanged.
void ElementStandardizeOptions::ConfigureGroup(std::int32_t group, const ElementOption* triples,
                                               const std::int32_t* native) {
  if (group < 0 || group >= kOptionGroupCount || triples == nullptr) return;
  // The flag byte of each group; -1: the group has none.
  static constexpr std::int32_t kFlag[kOptionGroupCount] = {0, 1, 3, 2, 5, 6, 7, 8, 9, -1, 10,
                                                            -1, -1};
  // The country's defaults come from the shared table: working them out from
  // the country lists here cost more than all the rest of a configuration,
  // and a formatter is configured again whenever the settings or the country
  // of its address object change.
  const std::int32_t offset = GroupOffset(group);
  const std::int8_t* defaults = DefaultCasingRow(m_country) + offset;
  for (std::int32_t t = 0; t < kOptionGroupSize[group]; ++t) {
    ElementOption o = triples[t];
    // Only the casing is resolved; the other fields are kept as configured. A native entry of -1
    // falls back to the country default for that triple alone.
    if (o.casing == kCasingNative)
      o.casing = native != nullptr && native[t] >= 0 ? native[t] : defaults[t];
    m_triples[offset + t] = o;
  }
  // The flag looks at the country default, not at the configured casing or native. Street uses
  // slot 3 and delivery service slot 2, the reverse of their group order, matching the getters in
  // the header.
  if (kFlag[group] >= 0) m_mixed[kFlag[group]] = defaults[0] == kCasingMixed ? 1 : 0;
}

ElementOption ElementStandardizeOptions::GetContactOption(std::int32_t i) const {
  return Triple(kOptionContact, i >= 0 && i <= 12 ? i : 0);
}

// Indexes 4 and 5 are stored in swapped order: 4 reads triple 5 and 5 reads triple 4.
ElementOption ElementStandardizeOptions::GetOrganizationOption(std::int32_t i) const {
  const std::int32_t t = i >= 0 && i <= 3 ? i : i == 4 ? 5 : i == 5 ? 4 : 0;
  return Triple(kOptionOrganization, t);
}

// Indexes 2 to 6 read triples 1 to 5; index 1, like anything outside, reads triple 0.
ElementOption ElementStandardizeOptions::GetStreetOption(std::int32_t i) const {
  return Triple(kOptionStreet, i >= 2 && i <= 6 ? i - 1 : 0);
}

ElementOption ElementStandardizeOptions::GetDeliveryServiceOption(std::int32_t i) const {
  return Triple(kOptionDeliveryService, i == 1 ? 1 : 0);
}

ElementOption ElementStandardizeOptions::GetBuildingOption(std::int32_t i) const {
  return Triple(kOptionBuilding, i >= 1 && i <= 5 ? i : 0);
}

ElementOption ElementStandardizeOptions::GetSubBuildingOption(std::int32_t i) const {
  return Triple(kOptionSubBuilding, i >= 1 && i <= 3 ? i : 0);
}

ElementOption ElementStandardizeOptions::GetProvinceOption(std::int32_t i) const {
  return Triple(kOptionProvince, i == 3 ? 1 : i == 5 ? 2 : i == 6 ? 3 : 0);
}

// Indexes 1 to 3 share triple 1, while 4, 5 and 6 read triples 2, 3 and 4.
ElementOption ElementStandardizeOptions::GetPostalCodeOption(std::int32_t i) const {
  return Triple(kOptionPostalCode, i >= 1 && i <= 3 ? 1 : i >= 4 && i <= 6 ? i - 2 : 0);
}

// Indexes 2 and 3 have no triple of their own and read triple 0; 4 to 8 read 2 to 6.
ElementOption ElementStandardizeOptions::GetLocalityOption(std::int32_t i) const {
  return Triple(kOptionLocality, i == 1 ? 1 : i >= 4 && i <= 8 ? i - 2 : 0);
}

// The fallback is triple 1 here, not 0.
ElementOption ElementStandardizeOptions::GetLineOption(std::int32_t i) const {
  return Triple(kOptionLines, i == 0 || (i >= 2 && i <= 4) ? i : 1);
}

ElementOption ElementStandardizeOptions::GetCountryOption(std::int32_t selector) const {
  return Triple(kOptionCountry, selector != 0 ? 0 : 1);
}

// An index outside 0 to 4 leaves the number group altogether and takes the first street triple.
ElementOption ElementStandardizeOptions::GetNumberOption(std::int32_t i) const {
  return i >= 0 && i <= 4 ? Triple(kOptionNumber, 1) : Triple(kOptionStreet, 0);
}

}  // namespace QV
