// ElementStandardizeOptions: the casing and maximum length with which each
// result element is delivered, by element group and element list, and per
// group whether the country's own casing of it is mixed case.
//
//     ElementStandardizeOptions o(Country::kUSA);     // country defaults
//     ElementOption street[6] = {...};                // from the settings
//     o.ConfigureStreet(street);                      // NATIVE -> UPPER
//     ElementOption s = o.GetStreetOption(2);
//
// A plain record, copied by value; the defaults table is constant.
#pragma once

#include <cstdint>

namespace QV {

struct ElementOption {
  std::int32_t casing = 4;      // an ElementCasing value
  std::int32_t maxLength = 1024;
  std::int32_t reserved = 2;
};

// The thirteen groups of triples, in record order.
enum ElementOptionGroup : std::int32_t {
  kOptionContact = 0,
  kOptionOrganization,
  kOptionStreet,
  kOptionDeliveryService,
  kOptionBuilding,
  kOptionSubBuilding,
  kOptionProvince,
  kOptionPostalCode,
  kOptionLocality,
  kOptionLines,
  kOptionCountry,
  kOptionNumber,
  kOptionResidue,
  kOptionGroupCount,
};

// The number of triples of each group.
inline constexpr std::int32_t kOptionGroupSize[kOptionGroupCount] = {13, 6, 6, 2, 6, 4, 4,
                                                                     5,  7, 5, 2, 2, 1};

// The default casing of triple `triple` of `group` for `country` (0: no
// country, MIXED everywhere).
std::int32_t DefaultElementCasing(std::int32_t group, std::int32_t triple, std::int32_t country);

class ElementStandardizeOptions {
 public:
  static constexpr std::int32_t kTripleCount = 63;

  explicit ElementStandardizeOptions(std::int32_t country = 0);

  std::int32_t Country() const { return m_country; }
  // Nothing for the stored country; else loads the new country's defaults
  // (the flags keep their values).
  void SetCountry(std::int32_t country);
  void ReloadDefaults();

  // Getters by element-list index (see the .cpp for the mapping).
  ElementOption GetContactOption(std::int32_t index) const;
  ElementOption GetOrganizationOption(std::int32_t index) const;
  ElementOption GetStreetOption(std::int32_t index) const;
  ElementOption GetDeliveryServiceOption(std::int32_t index) const;
  ElementOption GetBuildingOption(std::int32_t index) const;
  ElementOption GetSubBuildingOption(std::int32_t index) const;
  ElementOption GetProvinceOption(std::int32_t index) const;
  ElementOption GetPostalCodeOption(std::int32_t index) const;
  ElementOption GetLocalityOption(std::int32_t index) const;
  ElementOption GetLineOption(std::int32_t index) const;
  ElementOption GetCountryOption(std::int32_t selector) const;
  ElementOption GetNumberOption(std::int32_t index) const;
  // Triple `triple` of `group` as stored; a position outside gives the
  // default triple.
  ElementOption Triple(std::int32_t group, std::int32_t triple) const;

  // Configures one group from its configured triples (kOptionGroupSize of
  // them): the triples are copied, NATIVE takes the country's default (or
  // `native[i]` when that is not negative), and the group's mixed flag
  // follows the country default of its first triple.
  void ConfigureGroup(std::int32_t group, const ElementOption* triples,
                      const std::int32_t* native = nullptr);

  bool IsContactMixed() const { return m_mixed[0] != 0; }
  bool IsOrganizationMixed() const { return m_mixed[1] != 0; }
  bool IsDeliveryServiceMixed() const { return m_mixed[2] != 0; }
  bool IsStreetMixed() const { return m_mixed[3] != 0; }
  bool IsBuildingMixed() const { return m_mixed[5] != 0; }
  bool IsSubBuildingMixed() const { return m_mixed[6] != 0; }
  bool IsProvinceMixed() const { return m_mixed[7] != 0; }
  bool IsPostalCodeMixed() const { return m_mixed[8] != 0; }
  bool IsLocalityMixed() const { return m_mixed[9] != 0; }

 private:
  std::int32_t m_country = 0;
  std::uint8_t m_mixed[12] = {};
  ElementOption m_triples[kTripleCount];
};

}  // namespace QV
