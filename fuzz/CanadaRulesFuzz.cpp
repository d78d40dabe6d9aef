// Fuzz target: the Canadian rewrite rules and the SERP category over a
// hostile candidate. The bytes are read as a list of entries: each entry
// starts with a kind byte (street, sub-building, delivery service,
// building, organisation, residue), a level byte, an origin byte and a
// flag byte, then length-prefixed texts for its lists and its number; the
// last bytes give the candidate's rule bits, its depth and a caller line.
// The candidate goes through ApplyCountryRules; the rule tree must stay
// within 31 candidates and depth 6, the rules may only append to the
// second list, and nothing may read outside a text or a list. The first
// result (a copy of the candidate) then gets its SERP category at a
// result level taken from the input, the area (with abbreviations and two
// reference languages when the first byte asks), delivery-service and
// street items of hostile item strings, codes and reference details, its
// post-directionals and its address type.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Exceptions.h"
#include "base/HeapManager.h"
#include "fuzz/FuzzSupport.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/InputTerm.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using FuzzSupport::Latin1;
using FuzzSupport::Reader;

class Probe : public CountryProcessorCAN {
 public:
  using CountryProcessorCAN::CountryProcessorCAN;
  using CountryProcessorCAN::m_addedCandidates;
  using CountryProcessorCAN::m_candidates;
  using CountryProcessorCAN::m_results;
  using CountryProcessorCAN::SetResultLevel;
};

std::string Piece(Reader& r) { return r.Text(r.Byte() % 24); }

void AddEntry(ZBRL::Allocator* heap, AddressRecord& c, Reader& r) {
  const std::uint8_t kind = r.Byte() % 6;
  const std::uint32_t level = 1u << (r.Byte() % 3);
  const std::int64_t origin = r.Byte() % 4;
  const std::uint32_t flags = (r.Byte() & 1) != 0 ? 0x1000u : 0u;
  switch (kind) {
    case 0: {
      const std::uint64_t s = c.AddStreetEntry(level, flags >> 6, 0);
      for (int list : {2, 3, 4, 5, 6, 9}) {
        const std::string t = Piece(r);
        if (!t.empty()) c.SetStreetElementListText(s, list, Latin1(heap, t));
      }
      const std::string n = Piece(r);
      if (!n.empty()) c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, Latin1(heap, n));
      c.SetStreetTokenInfo1(s, origin);
      break;
    }
    case 1: {
      const std::uint64_t u = c.AddSubBuildingEntry(level, flags, 0);
      for (int list : {1, 2, 3}) {
        const std::string t = Piece(r);
        if (!t.empty()) c.SetSubBuildingElementListText(u, list, Latin1(heap, t));
      }
      const std::string n = Piece(r);
      if (!n.empty() || (r.Byte() & 1) != 0) {
        c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, Latin1(heap, n));
      }
      c.SetSubBuildingTokenInfo1(u, origin);
      c.SetSubBuildingTokenInfo2(u, r.Byte());
      break;
    }
    case 2: {
      const std::uint64_t d = c.AddDeliveryServiceEntry(level);
      for (int list : {1, 2, 3, 7}) {
        const std::string t = Piece(r);
        if (!t.empty()) c.SetDeliveryServiceElementListText(d, list, Latin1(heap, t));
      }
      const std::string n = Piece(r);
      if (!n.empty()) {
        c.SetDeliveryServicePartElementListText(d, c.AddDeliveryServicePart(d), 0, Latin1(heap, n));
      }
      c.SetDeliveryServiceTokenInfo1(d, origin);
      break;
    }
    case 3: {
      const std::uint64_t b = c.AddBuildingEntry(level, 0, 0);
      c.SetBuildingElementListText(b, 1, Latin1(heap, Piece(r)));
      break;
    }
    case 4: {
      const std::uint64_t o = c.AddOrganizationEntry(level, 0);
      c.SetOrganizationElementListText(o, 1, Latin1(heap, Piece(r)));
      break;
    }
    default: {
      const std::uint64_t e = c.AddResidueEntry(0x80000000u, 0);
      c.SetResidueElementListText(e, 1 + (r.Byte() & 1), Latin1(heap, Piece(r)));
      c.SetResidueTokenInfo1(e, origin);
      break;
    }
  }
}

void Run(const std::uint8_t* data, std::size_t size) {
  ZBRL::HeapManager heap(64 << 20, "CanadaRulesFuzz");
  Reader r{data, size};
  const std::uint8_t options = r.Byte();
  Testing::ProcessorSurroundings s(&heap);
  s.process.EnrichmentSERP = kSwitchOn;
  // Bit 2: abbreviations asked for and two reference languages, so that the
  // area items' abbreviation and alternative-language followers are walked.
  if ((options & 4) != 0) s.result.ElementAbbreviation = kSwitchOn;
  const std::string line = Piece(r);
  if (!line.empty()) {
    s.inputRecord.GetDeliveryAddressLineElementList(s.inputRecord.AddDeliveryAddressLineEntry(0x1, 0), 0)
        .AppendValue(Latin1(&heap, line), 0, 0);
  }
  Probe p(s.Arguments(&heap, Country::kCAN, (options & 1) != 0 ? kProcessCertified : kProcessBatch));
  if ((options & 4) != 0) p.m_stLanguageAlternativeCount = 2;
  CandidateRecord& c = p.m_candidates.AppendNew();
  c.m_bActive = 1;
  c.m_aui64RuleSets[2] = (options & 2) != 0 ? (std::uint64_t{1} << (r.Byte() % 44)) : 0;
  c.m_ui64RuleDepth = r.Byte() % 6;
  for (int k = 0; k < 12 && r.More(); ++k) AddEntry(&heap, c, r);
  const std::uint64_t first = p.m_candidates.Count();
  p.ApplyCountryRules(c);
  // The rule tree's bounds: the 31st candidate ends the work, no chain
  // goes past depth 6, and the first list is never added to.
  if (p.m_candidates.Count() != first) std::abort();
  if (p.m_candidates.Count() + p.m_addedCandidates.Count() > 31) std::abort();
  for (std::uint64_t i = 0; i < p.m_addedCandidates.Count(); ++i) {
    if (p.m_addedCandidates[i].m_ui64RuleDepth > 6) std::abort();
  }
  p.m_results.AppendCopy(c);
  p.SetResultLevel(options >> 4);
  p.WriteEnrichments();
  // Then item strings and codes of the reference: area items (values, the
  // U+00A4 separator, codes) and one delivery-service value with its code.
  MatchState state(&heap);
  CandidateReference reference(&heap);
  reference.m_ausTexts[kReferenceValuesCodes] = Latin1(&heap, Piece(r) + "\xA4" + Piece(r));
  p.WriteAreaItems(state, reference, 0, 0);
  CandidateAttributes details(&heap);
  details.m_ui32ReferenceMatchFlags = r.Byte() * 0x01010101u;
  details.m_bStationByte = r.Byte() & 1;
  details.m_ausTexts[0] = Latin1(&heap, Piece(r));
  details.m_usStreetType = Latin1(&heap, Piece(r));
  const UniString value = Latin1(&heap, Piece(r));
  const UniString code = Latin1(&heap, Piece(r));
  if (!p.WriteDeliveryServiceItem(state, details, value, code, 0)) std::abort();
  // A street item (with the state's street linked to an input term of the
  // candidate's street text), its post-directional, and the address type.
  InputTerm term(&heap);
  term.m_usEntryText = Latin1(&heap, Piece(r));
  term.m_usKey = Latin1(&heap, Piece(r));
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  street.m_pInputTerm = &term;
  street.m_i32Kind = r.Byte() % 7;
  street.m_i32Quality = r.Byte() % 14;
  const UniString streetValue = Latin1(&heap, Piece(r));
  const UniString streetCode = Latin1(&heap, Piece(r));
  p.WriteStreetItem(state, details, streetValue, streetCode, 0);
  CandidateRecord& result = p.m_results[0];
  for (std::uint64_t e = 0; e < result.GetStreetCount(); ++e) {
    p.NormalizePostDirectional(result, e, result.GetStreetElementList(e, 6).JoinText(), street);
  }
  reference.m_ausTexts[kReferenceValuesCodes] = Latin1(&heap, Piece(r) + "\xA4" + Piece(r));
  p.WriteAddressType(result, state, reference);
  street.m_pInputTerm = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  try {
    Run(data, size);
  } catch (const ZBRL::Exception::AssertException&) {
    // A checked view or a capacity limit of the record model: reported, not
    // a crash.
  }
  return 0;
}
