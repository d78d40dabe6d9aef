// Fuzz target: the British processor's hooks over hostile candidates and
// texts. The input is read as a little program: each record starts with a
// kind byte and a length byte, then that many text bytes (Latin-1) and
// three value bytes (origin reference, origin flags, attribute word). Kinds
// 0-4 add a street (with its number as the next record's text), a building,
// a sub-building (with a number part), an organisation or a locality to one
// candidate; kinds 5-9 hand the text to a hook: the postcode shape, the
// leading-zero comparison, the unit-term matching, the '&' marking, the
// term code and the "THE " veto; the postcode shape also runs the wildcard
// key fallback over a recording key lookup (at most two lookups a text)
// and the marker-key skip. The candidate is then repaired, its rows
// tokenised, and the processor runs over no reference data; last the
// result revisions run over a copy of the candidate as a result record.
// Nothing may crash, read outside its buffers or overflow a signed value.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/HeapManager.h"
#include "fuzz/FuzzSupport.h"
#include "processors/countries/gbr/CountryProcessorGBR.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/TermTextRoles.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

class FuzzGbr : public CountryProcessorGBR {
 public:
  using CountryProcessorGBR::CountryProcessorGBR;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_ui16ReferenceOptions;
  using CountryProcessor::m_ui32CountryOptions;
  CandidateRecord& AddCandidate(const CandidateRecord& c) { return m_candidates.AppendCopy(c); }
  std::uint64_t CandidateCount() const { return m_candidates.Count() + m_addedCandidates.Count(); }
  // A recording key lookup: the wildcard fallback's patterns are counted,
  // and a pattern of even length counts as found.
  bool AddKeyGroup(const ProcessorToken& token, const UniString&, std::uint32_t, std::uint32_t,
                   std::int32_t, bool, bool, bool) override {
    ++lookups;
    return token.m_usText.GetCharLength() % 2 == 0;
  }
  std::uint64_t lookups = 0;
};

using FuzzSupport::Latin1;
using FuzzSupport::Reader;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 8000) return 0;
  ZBRL::HeapManager heap(64u << 20, "Fuzz");
  Testing::ProcessorSurroundings around(&heap);
  around.parse.AppendNew();
  Reader in{data, size};
  const std::uint8_t options = in.Byte();
  FuzzGbr p(around.Arguments(&heap, Country::kGBR, options % 4));
  p.m_ui32CountryOptions |= (options & 0x10) != 0 ? 0x40u : 0u;
  p.m_ui16ReferenceOptions = static_cast<std::uint16_t>(options & 0x40 ? 0x540 : 0);
  CandidateRecord c(&heap);
  InputTerm& unit = p.m_inputTermRows[kTermSubBuilding].AppendNew();
  InputTerm& street = p.m_inputTermRows[kTermStreet].AppendNew();
  for (int records = 0; in.More() && records < 64; ++records) {
    const std::uint8_t kind = in.Byte() % 10;
    const std::string text = in.Text(in.Byte() % 40);
    const std::int64_t origin = in.Byte() % 4;
    const std::uint32_t flags = 1u << (in.Byte() % 14);
    const std::uint32_t attr = 1u << (in.Byte() % 16);
    const UniString u = Latin1(&heap, text);
    switch (kind) {
      case 0: {
        if (c.GetStreetCount() >= 6) break;
        const std::uint64_t s = c.AddStreetEntry(1u << c.GetStreetCount(), 0, 0);
        c.SetStreetElementListText(s, static_cast<int>(2 + attr % 3), u);
        c.SetStreetTokenInfo1(s, origin);
        c.SetStreetTokenInfo3(s, flags);
        c.SetStreetAttr1(s, attr);
        const std::uint64_t part = c.AddStreetPart(s, 0, 0);
        c.SetStreetPartElementListText(s, part, 0, u);
        break;
      }
      case 1: {
        if (c.GetBuildingCount() >= 6) break;
        const std::uint64_t b = c.AddBuildingEntry(1u << c.GetBuildingCount(), 0, 0);
        c.SetBuildingElementListText(b, 1, u);
        c.SetBuildingTokenInfo1(b, origin);
        c.SetBuildingTokenInfo3(b, flags);
        break;
      }
      case 2: {
        if (c.GetSubBuildingCount() >= 6) break;
        const std::uint64_t b = c.AddSubBuildingEntry(1u << c.GetSubBuildingCount(), 0, 0);
        c.SetSubBuildingAttr1(b, attr);
        const std::uint64_t part = c.AddSubBuildingPart(b);
        c.SetSubBuildingPartElementListText(b, part, 0, u);
        break;
      }
      case 3:
        c.AddOrganization(u, origin);
        break;
      case 4:
        c.AddLocality(u, origin);
        break;
      case 5: {
        p.IsPostalCodeText(u);
        ProcessorToken token(&heap);
        token.m_usText = u;
        p.SearchKeyFallback(token, UniString::ConstructFirstChars(u, attr % 6), 1, 2, false);
        p.SkipsSearchKey(UniString::ConstructFirstChars(u, flags % 4), u);
        if (p.lookups > 2 * 64) __builtin_trap();
        break;
      }
      case 6: {
        UniString a(u);
        CountryProcessorGBR::StripLeadingZeros(a, FullText(unit));
        break;
      }
      case 7: {
        FullText(unit) = u;
        unit.m_usNumberText = UniString::ConstructFirstChars(u, attr % 5);
        unit.m_usQualifierText = UniString::ConstructFirstChars(u, flags % 7);
        unit.m_usNamePartAlt = u;
        SearchTerm term(&heap, Country::kGBR, kTermSubBuilding, 0);
        FullText(term) = u;
        p.MatchUnitTerm(term, kTermSubBuilding, 0, static_cast<std::int32_t>(attr));
        SearchTerm loose(&heap, Country::kGBR, kTermSubBuilding, 0);
        FullText(loose) = UniString::ConstructFirstChars(u, flags % 9);
        p.MatchUnitTermLoose(loose, kTermSubBuilding, 0, static_cast<std::int32_t>(attr));
        p.ForcesTermChoice(term, kTermSubBuilding, 0);
        break;
      }
      case 8: {
        InputTerm term(&heap);
        term.m_usNumberText = u;
        p.MarkSubBuildingTerm(c, term, 0);
        p.NoteTermCode(u);
        break;
      }
      default: {
        street.m_usNamePart = u;
        FullText(street) = u;
        SearchTerm r(&heap, Country::kGBR, kTermStreet, 0);
        r.m_usNamePart = UniString::ConstructFirstChars(u, flags % 11);
        FullText(r) = u;
        std::int32_t score = 500000;
        bool decided = false;
        p.VetoTermLink(score, r, street, decided);
        p.MatchTermTypeWord(r, street);
        break;
      }
    }
  }
  p.IsStreetReadableAsBuilding(c, 0, UniString(&heap));
  // The rule tree over the candidate, from depth 0: it ends within 31
  // candidates and depth 7.
  CandidateRecord& root = p.AddCandidate(c);
  p.ApplyCountryRules(root);
  if (p.CandidateCount() > 31) { std::fprintf(stderr, "candidates %lu\n", static_cast<unsigned long>(p.CandidateCount())); __builtin_trap(); }
  p.RepairCandidateElements(c);
  p.ReviseCandidateLocalities(c);
  p.TokenizeInputTerms();
  around.parse[0].Assign(c);
  p.Run();
  // The result revisions over the candidate read as a result record: the
  // house number rough or exact, its span from the options byte (reaching
  // past the street text), a kind-2 building and unit-quality sub-building.
  MatchState record(&heap);
  while (record.m_rows.Count() < 2) record.m_rows.AppendNew();
  record.m_stCurrentCandidate = 1;
  record.m_aResults[0].m_i32Quality = (options & 1) != 0 ? 9 : 13;
  record.m_aResults[0].m_i64Value = options >> 4;
  record.m_aResults[0].m_i64Count = options;
  record.m_aResults[5].m_i32Quality = 4;
  record.MatchAt(0, kTermBuilding)->m_i32Kind = 2;
  record.MatchAt(0, kTermSubBuilding)->m_i32Quality = 4;
  // The run has pruned the input terms: the streets' term is a new one
  // with the candidate's first street text.
  InputTerm& term = p.m_inputTermRows[kTermStreet].AppendNew();
  if (c.GetStreetCount() != 0) static_cast<const AddressRecord&>(c).GetStreetText(0, TermText(term), true, true);
  term.m_i64Level = 2;
  for (std::uint64_t level = 0; level < 2; ++level) {
    ElementMatch& m = *record.MatchAt(level, kTermStreet);
    m.m_i32Quality = 13;
    m.m_pInputTerm = &term;
    m.m_i64InputTermRow = 0;
  }
  CandidateRecord result(&heap, c);
  p.ReviseResultEntries(result, record, 0);
  p.ReviseResultLocalities(result, record);
  p.FinishResultStreet(result, record, TermText(term));
  p.AdjustStreetNumberCodes(record);
  p.CoversSecondStreet(record, options);
  return 0;
}
