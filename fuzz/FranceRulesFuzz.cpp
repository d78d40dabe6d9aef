// Fuzz target: the French country rules over hostile candidates. The input
// is read as records: a kind byte, a length byte, that many text bytes
// (Latin-1) and four value bytes (origin reference, origin flags, attribute
// word, level). Kinds add a street (with a number part), a building, a
// sub-building, a locality, a residue, an organisation, a contact, a
// delivery service or a postal code; kind 9 sets a rule bit of one of the
// three sets. The candidate runs the dispatcher from depth 0 over a small
// French reference file (written once per process). The tree must end
// within 31 candidates over both lists (the base's street rules of the
// rule pass may add to the first) and depth 6, and nothing may crash, read outside a text or a list, or write through entry
// 255.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/DatabaseFile.h"
#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "fuzz/FuzzSupport.h"
#include "processors/countries/fra/CountryProcessorFRA.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/refdb/FrenchReference.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using FuzzSupport::Latin1;
using FuzzSupport::Reader;

class FuzzFra : public CountryProcessorFRA {
 public:
  using CountryProcessorFRA::CountryProcessorFRA;
  CandidateRecord& AddCandidate(const CandidateRecord& c) { return m_candidates.AppendCopy(c); }
  std::uint64_t FirstCount() const { return m_candidates.Count(); }
  std::uint64_t SecondCount() const { return m_addedCandidates.Count(); }
  const CandidateRecord& Second(std::uint64_t i) const { return m_addedCandidates[i]; }
};

const std::string& ReferencePath() {
  static Testing::TempFiles temp;
  static const std::string path = [] {
    Testing::ReferenceDataWriter w = Testing::FrenchReference();
    return w.Write(temp, "FRA5BI.MD");
  }();
  return path;
}

void Fail(const char* what, std::uint64_t value) {
  std::fprintf(stderr, "%s %lu\n", what, static_cast<unsigned long>(value));
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4000) return 0;
  const std::string& path = ReferencePath();
  ZBRL::HeapManager heap(64u << 20, "Fuzz");
  ZBRL::DatabaseFileRef ref(&heap);
  ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816}, false,
                           false, false, 20, "");
  Testing::ProcessorSurroundings around(&heap);
  around.parse.AppendNew();
  Reader in{data, size};
  const std::uint8_t options = in.Byte();
  FuzzFra p(around.Arguments(&heap, Country::kFRA, options % 4, &file));
  CandidateRecord c(&heap);
  for (int records = 0; in.More() && records < 48; ++records) {
    const std::uint8_t kind = in.Byte() % 10;
    const UniString u = Latin1(&heap, in.Text(in.Byte() % 48));
    const std::int64_t origin = in.Byte() % 8;
    const std::uint8_t f = in.Byte();
    const std::uint32_t flags = f % 3 == 0 ? 1u : f % 3 == 1 ? 4u : 1u << (f % 12);
    const std::uint32_t attr = in.Byte();
    const std::uint32_t level = (1u << (in.Byte() % 3)) | (attr & 0x40);
    switch (kind) {
      case 0: {
        if (c.GetStreetCount() >= 5) break;
        const std::uint64_t s = c.AddStreetEntry(level, attr & 0x40, 0);
        c.SetStreetElementListText(s, static_cast<int>(2 + attr % 3), u);
        c.SetStreetTokenInfo1(s, origin);
        c.SetStreetTokenInfo2(s, attr % 5);
        c.SetStreetTokenInfo3(s, flags);
        if (attr & 1) {
          const std::uint64_t part = c.AddStreetPart(s, 0, 0);
          c.SetStreetPartElementListText(s, part, 0, UniString::ConstructLastWord(u));
          c.SetStreetPartTokenInfo1(s, part, origin);
        }
        break;
      }
      case 1: {
        if (c.GetBuildingCount() >= 5) break;
        const std::uint64_t b = c.AddBuildingEntry(level, attr & 0x20, 0);
        c.SetBuildingElementListText(b, attr & 2 ? 2 : 1, u);
        c.SetBuildingTokenInfo1(b, origin);
        c.SetBuildingTokenInfo2(b, attr % 5);
        c.SetBuildingTokenInfo3(b, flags);
        if (attr & 4) c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, u);
        break;
      }
      case 2: {
        if (c.GetSubBuildingCount() >= 5) break;
        const std::uint64_t s = c.AddSubBuildingEntry(level, 0, 0);
        c.SetSubBuildingElementListText(s, 1, u);
        c.SetSubBuildingTokenInfo1(s, origin);
        c.SetSubBuildingTokenInfo2(s, attr % 5);
        c.SetSubBuildingTokenInfo3(s, flags);
        if (attr & 1) c.SetSubBuildingPartElementListText(s, c.AddSubBuildingPart(s), 0, u);
        break;
      }
      case 3: {
        if (c.GetLocalityCount() >= 5) break;
        const std::uint64_t l = c.AddLocalityEntry(level);
        c.SetLocalityElementListText(l, attr & 8 ? 6 : 1, u);
        c.SetLocalityTokenInfo1(l, origin);
        c.SetLocalityTokenInfo3(l, flags);
        break;
      }
      case 4: {
        if (c.GetResidueCount() >= 5) break;
        const std::uint64_t r = c.AddResidueEntry(0x80000000u, 0);
        c.SetResidueElementListText(r, attr % 2, u);
        c.SetResidueTokenInfo1(r, origin);
        c.SetResidueTokenInfo3(r, flags);
        break;
      }
      case 5: {
        if (c.GetOrganizationCount() >= 3) break;
        const std::uint64_t o = c.AddOrganizationEntry(level, 0);
        c.SetOrganizationElementListText(o, 1, u);
        c.SetOrganizationTokenInfo1(o, origin);
        c.SetOrganizationTokenInfo2(o, attr % 5);
        c.SetOrganizationTokenInfo3(o, flags);
        break;
      }
      case 6: {
        if (c.GetContactCount() >= 3) break;
        const std::uint64_t k = c.AddContactEntry(level, 0);
        c.SetContactElementListText(k, 1, u);
        c.SetContactTokenInfo1(k, origin);
        break;
      }
      case 7: {
        if (c.GetDeliveryServiceCount() >= 2) break;
        const std::uint64_t d = c.AddDeliveryServiceEntry(level);
        c.SetDeliveryServiceElementListText(d, 1, u);
        c.SetDeliveryServiceTokenInfo1(d, origin);
        break;
      }
      case 8: {
        if (c.GetPostalCodeCount() >= 2) break;
        c.SetPostalCodeElementListText(c.AddPostalCodeEntry(1), 3, u);
        break;
      }
      default:
        c.m_aui64RuleSets[attr % 3] |= std::uint64_t{1} << (f % 40);
        break;
    }
  }
  CandidateRecord& root = p.AddCandidate(c);
  try {
    p.ApplyCountryRules(root);
  } catch (const ZBRL::Exception::AssertException&) {
    // A bad hashing variant of the index: the call ends there.
  }
  if (p.FirstCount() + p.SecondCount() > 31) Fail("candidates", p.FirstCount() + p.SecondCount());
  for (std::uint64_t i = 0; i < p.SecondCount(); ++i) {
    if (p.Second(i).m_ui64RuleDepth > 6) Fail("depth", p.Second(i).m_ui64RuleDepth);
  }
  return 0;
}
