// A country processor that opens its candidate lists and its input
// candidate to the country-rule tests, and builders of the entries those
// tests put into candidates. Search candidates start at depth 5, so a
// rule's copies (depth 6) are not handed to the candidate-rule dispatcher:
// every copy stays as the rule made it.

#ifndef QV_TESTS_PROCESSORS_COUNTRYRULESTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_COUNTRYRULESTESTSUPPORT_H

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "model/RecordConstants.h"

namespace QV::ProcessorTesting {

class RuleProcessor : public CountryProcessor {
 public:
  using CountryProcessor::AppendRuleCopy;
  using CountryProcessor::CountryProcessor;

  CandidateRecord& AddSearchCandidate() {
    CandidateRecord& c = m_candidates.AppendNew();
    c.m_ui64RuleDepth = 5;
    return c;
  }
  std::uint64_t CopyCount() const { return m_addedCandidates.Count(); }
  CandidateRecord& Copy(std::uint64_t i) { return m_addedCandidates[i]; }
  CandidateRecord& Input() { return m_inputCandidate; }
  bool SubBuildingAdded() const { return m_bSubBuildingAdded != 0; }
};

// Entry builders: each adds an entry of the given level and returns its
// index; origin values are written only when not 0.
inline std::uint64_t AddStreet(AddressRecord& r, std::uint32_t level, const char* name,
                               std::uint32_t origin = 0, std::int64_t line = 0) {
  const std::uint64_t s = r.AddStreetEntry(level, 0, 0);
  r.SetStreetElementListText(s, 2, Text(name));
  r.SetStreetTokenInfo1(s, line);
  r.SetStreetTokenInfo3(s, origin);
  return s;
}
inline void AddStreetNumber(AddressRecord& r, std::uint64_t s, const char* number) {
  const std::uint64_t part = r.AddStreetPart(s, 0, 0);
  r.SetStreetPartElementListText(s, part, 0, Text(number));
}
inline std::uint64_t AddLocality(AddressRecord& r, std::uint32_t level, const char* name) {
  const std::uint64_t l = r.AddLocalityEntry(level);
  r.SetLocalityElementListText(l, 1, Text(name));
  return l;
}
inline std::uint64_t AddProvince(AddressRecord& r, std::uint32_t level, const char* name) {
  const std::uint64_t p = r.AddProvinceEntry(level);
  r.SetProvinceElementListText(p, 3, Text(name));
  return p;
}
inline std::uint64_t AddBuilding(AddressRecord& r, std::uint32_t level, const char* name) {
  const std::uint64_t b = r.AddBuildingEntry(level, 0, 0);
  r.SetBuildingElementListText(b, 1, Text(name));
  return b;
}
inline std::uint64_t AddSubBuilding(AddressRecord& r, std::uint32_t level, const char* name) {
  const std::uint64_t u = r.AddSubBuildingEntry(level, 0, 0);
  r.SetSubBuildingElementListText(u, 1, Text(name));
  return u;
}

// Input lines: list 0 of a new delivery-address or formatted-address line.
inline void AddDeliveryLine(AddressRecord& r, const char* text) {
  const std::uint64_t d = r.AddDeliveryAddressLineEntry(0x1, 0);
  r.SetDeliveryAddressLineElementList(
      d, 0, ElementItemList(r.GetAllocator(), Text(text), 0, 0, DefaultSeparatorSet()));
}
inline void AddFormattedLine(AddressRecord& r, const char* text) {
  const std::uint64_t f = r.AddFormattedAddressLineEntry(0x1, 0);
  r.SetFormattedAddressLineElementList(
      f, 0, ElementItemList(r.GetAllocator(), Text(text), 0, 0, DefaultSeparatorSet()));
}

inline std::string StreetName(const AddressRecord& r, std::uint64_t s) {
  return Narrow(r.GetStreetElementList(s, 2).JoinText());
}
inline std::string StreetNumber(const AddressRecord& r, std::uint64_t s) {
  if (r.GetStreetPartCount(s) == 0) return "";
  return Narrow(r.GetStreetPartElementList(s, 0, 0).JoinText());
}

// The residue entries' texts, joined with ",".
inline std::string ResidueTexts(const CandidateRecord& r) {
  std::string out;
  UniString t(r.GetAllocator());
  for (std::uint64_t i = 0; i < r.residueEntries.Count(); ++i) {
    r.GetResidueText(i, t);
    out += (out.empty() ? "" : ",") + Narrow(t);
  }
  return out;
}

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRYRULESTESTSUPPORT_H
