// Fuzz target: the Brazilian processor's rules and hooks over hostile
// candidates and texts. The input is read as a little program: an option
// byte (process mode), then records of a kind byte, a length byte, that
// many text bytes (Latin-1) and four value bytes (origin reference, origin
// position, origin flags, rule bits). Kinds 0-5 add a street (with a
// number part), a delivery service (with a number part), a building, a
// sub-building, a locality (level 1 or 2 by the rule bits) or a province to
// one candidate; kinds 6-9 hand the text to the kilometre range reading,
// the house-number-cut test, the designator comparison (against the
// record's first half) and the link veto. Origin positions are spread over
// the whole 64-bit range. The candidate then runs through the Brazilian
// rule tree from depth 0 (at most 31 candidates, a trap past that), the
// locality revision and a run over no reference data.
// Nothing may crash, read outside its buffers or overflow a signed value.

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/HeapManager.h"
#include "fuzz/FuzzSupport.h"
#include "processors/countries/bra/CountryProcessorBRA.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/SearchTerm.h"
#include "processors/terms/TermTextRoles.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

class FuzzBra : public CountryProcessorBRA {
 public:
  using CountryProcessorBRA::CountryProcessorBRA;
  CandidateRecord& AddCandidate(const CandidateRecord& c) { return m_candidates.AppendCopy(c); }
  std::uint64_t CandidateCount() const { return m_candidates.Count() + m_addedCandidates.Count(); }
};

using FuzzSupport::Latin1;
using FuzzSupport::Reader;

// An origin position anywhere in the 64-bit range: small values, values
// near the ends and the ends themselves.
std::int64_t Position(std::uint8_t b) {
  switch (b % 8) {
    case 0: return INT64_MAX;
    case 1: return INT64_MIN;
    case 2: return INT64_MAX - (b >> 3);
    case 3: return 255;
    default: return b >> 3;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8000) return 0;
  ZBRL::HeapManager heap(64u << 20, "Fuzz");
  Testing::ProcessorSurroundings around(&heap);
  around.parse.AppendNew();
  Reader in{data, size};
  const std::uint8_t options = in.Byte();
  FuzzBra p(around.Arguments(&heap, Country::kBRA, options % 4));
  CandidateRecord c(&heap);
  for (int records = 0; in.More() && records < 64; ++records) {
    const std::uint8_t kind = in.Byte() % 10;
    const std::string text = in.Text(in.Byte() % 40);
    const std::int64_t origin = in.Byte() % 4;
    const std::int64_t position = Position(in.Byte());
    const std::uint32_t flags = 1u << (in.Byte() % 16);
    const std::uint8_t bits = in.Byte();
    const UniString u = Latin1(&heap, text);
    c.m_aui64RuleSets[bits % 3] |= std::uint64_t{1} << (bits % 17);
    switch (kind) {
      case 0: {
        if (c.GetStreetCount() >= 6) break;
        const std::uint64_t s = c.AddStreetEntry(1u << c.GetStreetCount(), 0, 0);
        c.SetStreetElementListText(s, (bits & 1) != 0 ? 9 : 2, u);
        c.SetStreetTokenInfo1(s, origin);
        c.SetStreetTokenInfo2(s, position);
        c.SetStreetTokenInfo3(s, flags & 0xFFFF);
        if ((bits & 2) != 0) {
          const std::uint64_t part = c.AddStreetPart(s, 0, 0);
          c.SetStreetPartElementListText(s, part, 0, UniString::ConstructFirstChars(u, bits % 7));
        }
        break;
      }
      case 1: {
        if (c.GetDeliveryServiceCount() >= 6) break;
        const std::uint64_t f = c.AddDeliveryServiceEntry(1u << c.GetDeliveryServiceCount());
        c.SetDeliveryServicePartElementListText(f, c.AddDeliveryServicePart(f), 0, u);
        break;
      }
      case 2: {
        if (c.GetBuildingCount() >= 6) break;
        const std::uint64_t b = c.AddBuildingEntry(1u << c.GetBuildingCount(), 0, 0);
        c.SetBuildingElementListText(b, 1, u);
        c.SetBuildingTokenInfo1(b, origin);
        c.SetBuildingTokenInfo2(b, position);
        c.SetBuildingTokenInfo3(b, flags & 0xFFFF);
        break;
      }
      case 3: {
        if (c.GetSubBuildingCount() >= 6) break;
        const std::uint64_t g = c.AddSubBuildingEntry(1u << c.GetSubBuildingCount(), 0, 0);
        c.SetSubBuildingElementListText(g, 1, u);
        c.SetSubBuildingTokenInfo1(g, origin);
        c.SetSubBuildingTokenInfo2(g, position);
        break;
      }
      case 4: {
        if (c.GetLocalityCount() >= 6) break;
        const std::uint64_t l = c.AddLocalityEntry((bits & 4) != 0 ? 0x2 : 0x1);
        c.SetLocalityElementListText(l, 1, u);
        c.SetLocalityTokenInfo1(l, origin);
        c.SetLocalityTokenInfo2(l, position);
        c.SetLocalityTokenInfo3(l, flags & 0xFFFF);
        break;
      }
      case 5: {
        if (c.GetProvinceCount() >= 6) break;
        c.SetProvinceElementListText(c.AddProvinceEntry(0x1), 3, u);
        break;
      }
      case 6: {
        InputTerm term(&heap);
        p.ParseTermNumberRange(term, u);
        SearchTerm reference(&heap, Country::kBRA, kTermStreet, 0);
        p.ParseTermNumberRange(reference, UniString::ConstructFirstChars(u, bits % 9));
        p.CompareTermNumberRanges(reference, term);
        break;
      }
      case 7:
        p.SkipHouseNumberExtraction(c, 0, bits % 2, u);
        break;
      case 8:
        CountryProcessorBRA::DesignatorsEquivalentEitherWay(
            UniString::ConstructFirstChars(u, u.GetCharLength() / 2), u);
        break;
      default: {
        SearchTerm s(&heap, Country::kBRA, kTermStreet, 0);
        InputTerm i(&heap);
        NormalizedText(s) = UniString::ConstructFirstChars(u, bits % 11);
        NormalizedKey(s) = NormalizedText(s);
        FullText(s) = u;
        NormalizedText(i) = u;
        NormalizedKey(i) = u;
        TermText(i) = u;
        p.AddSearchTermPatterns(s);
        p.AddInputTermPatterns(i, bits % 4);
        std::int32_t score = 500000 + (bits << 10);
        bool stop = false;
        p.VetoTermLink(score, s, i, stop);
        MatchFlags details;
        details.m_i32Kept = bits % 3;
        p.AdjustTermScore(s, i, details, score);
        break;
      }
    }
  }
  CandidateRecord& root = p.AddCandidate(c);
  p.ApplyCountryRules(root);
  if (p.CandidateCount() > 31) {
    std::fprintf(stderr, "candidates %lu\n", static_cast<unsigned long>(p.CandidateCount()));
    __builtin_trap();
  }
  p.ReviseCandidateLocalities(c);
  around.parse[0].Assign(c);
  p.Run();
  return 0;
}
