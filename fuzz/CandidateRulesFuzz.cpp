// Fuzz target: the candidate rules over a candidate built from the bytes.
// Byte 0 picks the country (the countries with rules of their own, and
// DEU), byte 1 the process mode, byte 2 the number-position byte and the
// rule depth (0 to 5), bytes 3 to 5 preset one rule bit per set (none from
// 64 on); then records of
//   kind, level, list, origin line, second origin value, origin-flag code,
//   length, text
// add an entry (or a part of the last street, building or sub-building)
// whose list gets the text. The candidate goes through the dispatcher.
// Nothing may crash, hang or read outside a buffer; the tree ends with at
// most 31 candidates and no copy deeper than 6.

#include <cstdint>
#include <string>

#include "base/HeapManager.h"
#include "processors/base/CountryProcessor.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

constexpr std::int32_t kCountries[] = {
    Country::kDEU, Country::kARE, Country::kAUT, Country::kCOL, Country::kEGY, Country::kMEX,
    Country::kSGP, Country::kCHN, Country::kESP, Country::kHKG, Country::kIRL, Country::kRUS,
    Country::kZAF, Country::kNLD, Country::kPRT, Country::kLTU, Country::kQAT, Country::kTUR,
    Country::kTHA, Country::kKAZ, Country::kMYS, Country::kKOR,
    // Countries the dispatcher singles out besides those.
    Country::kAUS, Country::kCAN, Country::kGBR, Country::kFRA, Country::kNZL, Country::kBRA,
    Country::kCZE, Country::kSVK, Country::kISR, Country::kTWN, Country::kVNM, Country::kMAC,
    Country::kJPN, Country::kUSA};

constexpr std::uint32_t kOriginFlags[] = {0, 1, 2, 4, 8, 32, 64, 128, 256, 512, 1024, 2048, 4096};

class FuzzProcessor : public CountryProcessor {
 public:
  using CountryProcessor::ApplyCandidateRules;
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_ucHouseNumberFirst;
};

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  bool AtEnd() const { return m_at >= m_size; }
  std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
  std::string Bytes(std::size_t n) {
    const std::size_t take = n < m_size - m_at ? n : m_size - m_at;
    std::string out(reinterpret_cast<const char*>(m_data + m_at), take);
    m_at += take;
    return out;
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

// Adds one entry or part from the reader; lists are taken modulo the
// kind's list count.
void AddRecord(CandidateRecord& c, Reader& in) {
  const std::uint8_t kind = in.Byte() % 13;
  const std::uint32_t level = std::uint32_t{1} << (in.Byte() % 7);  // 0x40: the rule mark
  const std::uint8_t list = in.Byte();
  const std::int64_t line = in.Byte();
  const std::int64_t aux = in.Byte();
  const std::uint32_t flags = kOriginFlags[in.Byte() % std::size(kOriginFlags)];
  const std::string bytes = in.Bytes(in.Byte());
  UniString text;
  text.AssignLatin1(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  std::uint64_t i = 0;
  switch (kind) {
    case 0:
      i = c.AddStreetEntry(level, list & 0xC2u, 0);
      c.SetStreetElementListText(i, list % 20, text);
      c.SetStreetTokenInfo1(i, line);
      c.SetStreetTokenInfo2(i, aux);
      c.SetStreetTokenInfo3(i, flags);
      break;
    case 1:
      if (c.GetStreetCount() == 0) return;
      i = c.GetStreetCount() - 1;
      c.AddStreetPart(i, 0, 0);
      c.SetStreetPartElementListText(i, c.GetStreetPartCount(i) - 1, list % 5, text);
      c.SetStreetPartTokenInfo1(i, c.GetStreetPartCount(i) - 1, line);
      c.SetStreetPartTokenInfo2(i, c.GetStreetPartCount(i) - 1, aux);
      c.SetStreetPartTokenInfo3(i, c.GetStreetPartCount(i) - 1, flags);
      break;
    case 2:
      i = c.AddBuildingEntry(level, 0, 0);
      c.SetBuildingElementListText(i, list % 10, text);
      c.SetBuildingTokenInfo1(i, line);
      c.SetBuildingTokenInfo3(i, flags);
      break;
    case 3:
      if (c.GetBuildingCount() == 0) return;
      i = c.GetBuildingCount() - 1;
      c.SetBuildingPartElementListText(i, c.AddBuildingPart(i), list % 5, text);
      break;
    case 4:
      i = c.AddSubBuildingEntry(level, 0, 0);
      c.SetSubBuildingElementListText(i, list % 8, text);
      c.SetSubBuildingTokenInfo1(i, line);
      c.SetSubBuildingTokenInfo3(i, flags);
      break;
    case 5:
      if (c.GetSubBuildingCount() == 0) return;
      i = c.GetSubBuildingCount() - 1;
      c.SetSubBuildingPartElementListText(i, c.AddSubBuildingPart(i), list % 5, text);
      break;
    case 6:
      i = c.AddLocalityEntry(level);
      c.SetLocalityElementListText(i, list % 12, text);
      c.SetLocalityTokenInfo1(i, line);
      c.SetLocalityTokenInfo3(i, flags);
      break;
    case 7:
      i = c.AddProvinceEntry(level);
      c.SetProvinceElementListText(i, list % 9, text);
      break;
    case 8:
      i = c.AddPostalCodeEntry(level);
      c.SetPostalCodeElementListText(i, list % 9, text);
      break;
    case 9:
      i = c.AddDeliveryServiceEntry(level);
      c.SetDeliveryServiceElementListText(i, list % 9, text);
      break;
    case 10:
      i = c.AddOrganizationEntry(level & 7, 0);
      c.SetOrganizationElementListText(i, list % 8, text);
      break;
    case 11:
      i = c.AddContactEntry(level & 7, 0);
      c.SetContactElementListText(i, list % 15, text);
      c.SetContactTokenInfo1(i, line);
      c.SetContactTokenInfo3(i, flags);
      break;
    default:
      i = c.AddResidueEntry(0x80000000u, 0);
      c.SetResidueElementListText(i, list % 3, text);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  Reader in(data, size);
  ZBRL::HeapManager heap(256u << 20, "Fuzz");
  Testing::ProcessorSurroundings around(&heap);
  const std::int32_t country = kCountries[in.Byte() % std::size(kCountries)];
  const std::int32_t mode = in.Byte() % 4;
  const CountryProcessorArguments a = around.Arguments(&heap, country, mode);
  FuzzProcessor p(a);
  const std::uint8_t setup = in.Byte();
  p.m_ucHouseNumberFirst = setup & 1;
  CandidateRecord& c = p.m_candidates.AppendNew();
  c.m_ui64RuleDepth = (setup >> 1) % 6;
  for (int s = 0; s < 3; ++s) {
    const std::uint8_t bit = in.Byte() % 128;
    if (bit < 64) c.m_aui64RuleSets[s] = std::uint64_t{1} << bit;
  }
  for (int records = 0; records < 64 && !in.AtEnd(); ++records) AddRecord(c, in);
  p.ApplyCandidateRules(c);
  const std::uint64_t total = p.m_candidates.Count() + p.m_addedCandidates.Count();
  if (total > 31) __builtin_trap();
  for (std::uint64_t i = 0; i < p.m_addedCandidates.Count(); ++i) {
    if (p.m_addedCandidates[i].m_ui64RuleDepth > 6) __builtin_trap();
  }
  return 0;
}
