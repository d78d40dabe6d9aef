// Whether a candidate was written in plain ASCII with the street and
// building vocabulary of one country: every examined text must be ASCII,
// and the last word of some street, delivery-service, building,
// sub-building, line or AddressComplete text must be a keyword of that
// element. The walk goes on after the first keyword so that a non-ASCII text
// anywhere still gives false.

#include "processors/candidates/CandidateRecord.h"
#include "processors/candidates/CandidateRecordInternals.h"
#include "processors/terms/TermBase.h"
#include "words/KeywordHelpers.h"

namespace QV {

namespace {

// Keyword kinds of the vocabulary.
constexpr std::int16_t kStreetKind = 1;
constexpr std::int16_t kDeliveryServiceKind = 2;
constexpr std::int16_t kBuildingKind = 3;
constexpr std::int16_t kSubBuildingKind = 4;

constexpr std::int16_t kStreetKinds[] = {kStreetKind};
constexpr std::int16_t kDeliveryServiceKinds[] = {kDeliveryServiceKind};
constexpr std::int16_t kBuildingKinds[] = {kBuildingKind};
constexpr std::int16_t kSubBuildingKinds[] = {kSubBuildingKind};
constexpr std::int16_t kLineKinds[] = {kStreetKind, kDeliveryServiceKind, kBuildingKind,
                                       kSubBuildingKind};

class KeywordWalk {
 public:
  KeywordWalk(const CandidateRecord& record, std::int32_t country)
      : m_record(record), m_country(country) {}

  // Examines lists 0 to lists-1 of every stored entry of `entries`; the
  // kinds tested on their last words (none: `kindCount` 0). False once a
  // text is not plain ASCII.
  template <typename Entries>
  bool Walk(const Entries& entries, int lists, const std::int16_t* kinds, std::size_t kindCount) {
    for (std::uint64_t i = 0; i < entries.Count(); ++i) {
      for (int e = 0; e < lists; ++e) {
        if (!Examine(entries[i].List(e).JoinText(), kinds, kindCount)) return false;
      }
    }
    return true;
  }
  template <typename Entries, std::size_t N>
  bool Walk(const Entries& entries, int lists, const std::int16_t (&kinds)[N]) {
    return Walk(entries, lists, kinds, N);
  }
  template <typename Entries>
  bool Walk(const Entries& entries, int lists) {
    return Walk(entries, lists, nullptr, 0);
  }

  bool Found() const { return m_found; }

 private:
  bool Examine(const UniString& text, const std::int16_t* kinds, std::size_t kindCount) {
    if (!CandidateRecord::IsPlainAscii(text)) return false;
    if (m_found || kindCount == 0 || text.IsEmpty()) return true;
    UniString last(m_record.GetAllocator());
    CandidateRecord::GetNormalizedLastWord(text, last);
    for (std::size_t k = 0; k < kindCount && !m_found; ++k) {
      UniString word(m_record.GetAllocator(), last);
      m_found = IsElementKeyword(word, m_country, kinds[k], false);
    }
    return true;
  }

  const CandidateRecord& m_record;
  std::int32_t m_country;
  bool m_found = false;
};

}  // namespace

bool CandidateRecord::IsLatinWithElementKeyword(std::int32_t country) const {
  KeywordWalk walk(*this, country);
  const bool ascii = walk.Walk(streetEntries, 20, kStreetKinds) &&
                     walk.Walk(deliveryServiceEntries, 9, kDeliveryServiceKinds) &&
                     walk.Walk(buildingEntries, 10, kBuildingKinds) &&
                     walk.Walk(subBuildingEntries, 8, kSubBuildingKinds) &&
                     walk.Walk(organizationEntries, 8) && walk.Walk(localityEntries, 12) &&
                     walk.Walk(provinceEntries, 9) && walk.Walk(contactEntries, 15) &&
                     walk.Walk(formattedAddressLineEntries, 1, kLineKinds) &&
                     walk.Walk(deliveryAddressLineEntries, 1, kLineKinds) &&
                     walk.Walk(countrySpecificLocalityLineEntries, 1) &&
                     walk.Walk(addressCompleteEntries, 2, kLineKinds) &&
                     walk.Walk(residueEntries, 3);
  return ascii && walk.Found();
}

bool CandidateRecord::IsPlainAscii(const UniString& text) {
  const char16_t* units = text.GetUnits();
  for (std::uint32_t k = 0; k < text.GetUnitLength(); ++k) {
    if (units[k] >= 0x80) return false;
  }
  return true;
}

void CandidateRecord::GetNormalizedLastWord(const UniString& text, UniString& out) {
  out.Assign(UniString::ConstructAfterLast(text, u' '));
  ToUpperIfLower(out);
  out.NormalizeForCompare(false);
  candidate_detail::TrimWhiteSpace(out);
}

}  // namespace QV
