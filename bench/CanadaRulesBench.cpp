// Micro-benchmarks of the Canadian rewrite rules: the rule tree grown to its
// bound from a dense Canadian candidate (a slash number, a lettered unit,
// trailing types and directionals, a unit of the same run, delivery
// services and an organisation with a building), the SERP category of one
// result, the reference items written into one result (area, delivery
// service, street with its post-directional, address type), and the
// duplicate test against a second list of 30 candidates.
// Heap blocks per iteration as the counter "allocs"; the candidates the
// rules made per address as "candidates", the longest chain as "depth",
// the rules tried as "rules".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/CountedRule.h"
#include "bench/CountingAllocator.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/InputTerm.h"
#include "tests/support/ProcessorSurroundings.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

UniString Latin1(ZBRL::Allocator* allocator, const char* text) {
  UniString out(allocator);
  out.AssignLatin1(text, static_cast<std::uint32_t>(std::char_traits<char>::length(text)));
  return out;
}

class Probe : public CountryProcessorCAN {
 public:
  using CountryProcessorCAN::CountryProcessorCAN;
  using CountryProcessorCAN::IsRuleBlocked;
  using CountryProcessorCAN::m_addedCandidates;
  using CountryProcessorCAN::m_candidates;
  using CountryProcessorCAN::m_results;
  using CountryProcessorCAN::m_stLanguageChoice;
  using CountryProcessorCAN::m_typeMasks;
  using CountryProcessorCAN::SetResultLevel;
};

// The probe with every rule counted as it is tried.
class CountingProbe : public Probe {
 public:
  using Probe::Probe;
  using CountedBase = CountryProcessorCAN;
  std::uint64_t tried = 0;
  QV_COUNTED(MergeSecondStreetInfo, (CandidateRecord& c, std::uint64_t s1, std::uint64_t s2), (c, s1, s2))
  QV_COUNTED(SwapStreetTypeAndSubBuilding, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1), (c, s1, u1))
  QV_COUNTED(SplitTrailingTypeFromStreetName, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1), (c, s1, u1))
  QV_COUNTED(SplitFourWordStreetName, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(SplitTypeAndDirectionalFromStreetName, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(SplitTrailingWordsFromStreetName, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1), (c, s1, u1))
  QV_COUNTED(MoveLeadingTypeToDescriptor, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(MoveTrailingTypeToDescriptor, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(UseHouseNumberAsStreetName, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(SwapBuildingAndStreet, (CandidateRecord& c, std::uint64_t s1, std::uint64_t b), (c, s1, b))
  QV_COUNTED(PromoteSecondStreet, (CandidateRecord& c, std::uint64_t s1, std::uint64_t s2), (c, s1, s2))
  QV_COUNTED(SplitSlashNumberFromStreetName, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(ReinterpretSubBuildingNumber, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1, bool hadParts), (c, s1, u1, hadParts))
  QV_COUNTED(SplitUnitAndCivicNumber, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1), (c, s1, u1))
  QV_COUNTED(MoveTrailingNumberToSubBuilding, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1), (c, s1, u1))
  QV_COUNTED(MergeLeadingSubBuildings, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1, std::uint64_t u2), (c, s1, u1, u2))
  QV_COUNTED(SplitLetteredUnitFromStreetName, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(MoveTrailingUnitToSubBuilding, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1), (c, s1, u1))
  QV_COUNTED(TakeStreetNameFromSubBuilding, (CandidateRecord& c, std::uint64_t s1, std::uint64_t& u1), (c, s1, u1))
  QV_COUNTED(ConvertUnitStreetToSubBuilding, (CandidateRecord& c, std::uint64_t s2), (c, s2))
  QV_COUNTED(MoveDepartmentStreetToBuilding, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(MoveDepartmentSubBuildingToBuilding, (CandidateRecord& c, std::uint64_t u1), (c, u1))
  QV_COUNTED(ConvertNumberWordInSubBuilding, (CandidateRecord& c, std::uint64_t u1), (c, u1))
  QV_COUNTED(MoveUpperLowerToStreetName, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1), (c, s1, u1))
  QV_COUNTED(SplitFloorFromStreet, (CandidateRecord& c, std::uint64_t s1, std::uint64_t u1), (c, s1, u1))
  QV_COUNTED(MoveBuildingTypedStreetToBuilding, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(DropUnitsSubBuilding, (CandidateRecord& c, std::uint64_t u1), (c, u1))
  QV_COUNTED(SplitBuildingFromOrganization, (CandidateRecord& c, std::uint64_t o1), (c, o1))
  QV_COUNTED(SplitLocalityFromSubBuildingName, (CandidateRecord& c, std::uint64_t u1), (c, u1))
  QV_COUNTED(ExtractPostBoxFromStreetName, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(SplitGeneralDeliveryText, (CandidateRecord& c, std::uint64_t d1), (c, d1))
  QV_COUNTED(FlattenSecondDeliveryService, (CandidateRecord& c, std::uint64_t d2, std::uint64_t s1), (c, d2, s1))
  QV_COUNTED(ExtractBoxFromStreetInfo, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(MoveUnlistedDeliveryServiceToBuilding, (CandidateRecord& c, std::uint64_t d1), (c, d1))
  QV_COUNTED(SplitTrailingDeliveryWordFromStreet, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(ConvertRoadDeliveryServiceToStreet, (CandidateRecord& c, std::uint64_t d1), (c, d1))
  QV_COUNTED(ConvertBoxDeliveryServiceToSubBuilding, (CandidateRecord& c, std::uint64_t d1), (c, d1))
  QV_COUNTED(ConvertBoxStreetToSubBuilding, (CandidateRecord& c, std::uint64_t s2), (c, s2))
  QV_COUNTED(TakeHouseNumberFromDeliveryService, (CandidateRecord& c, std::uint64_t s1, std::uint64_t d2), (c, s1, d2))
  QV_COUNTED(MergeThirdDeliveryService, (CandidateRecord& c, std::uint64_t d2, std::uint64_t d4, std::uint64_t s1), (c, d2, d4, s1))
  QV_COUNTED(SwapStationAndStreet, (CandidateRecord& c, std::uint64_t d1, std::uint64_t s1), (c, d1, s1))
  QV_COUNTED(MoveStreetWordsToDeliveryService, (CandidateRecord& c, std::uint64_t s1), (c, s1))
  QV_COUNTED(TakeHouseNumberForDeliveryStreet, (CandidateRecord& c, std::uint64_t s1, std::uint64_t d2, std::int64_t origin), (c, s1, d2, origin))
  QV_COUNTED(UseDeliveryServiceAsStreetName, (CandidateRecord& c, std::uint64_t s1, std::uint64_t d1), (c, s1, d1))
  QV_COUNTED(MergeBareStreetIntoDeliveryService, (CandidateRecord& c, std::uint64_t s1, std::uint64_t d2), (c, s1, d2))
};

// "12 OAK ST 5 B" with civic number 345, a box of the same run and
// "ACMECORP-TOWER A": the lettered unit, the unit-and-civic reading, the box
// as a unit, the box as a building and the organisation's building combine
// into a tree that reaches the candidate bound.
void FillDense(ZBRL::Allocator* heap, AddressRecord& r) {
  const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(s, 2, Latin1(heap, "12 OAK ST 5 B"));
  r.SetStreetPartElementListText(s, r.AddStreetPart(s, 0, 0), 0, Latin1(heap, "345"));
  r.SetStreetTokenInfo1(s, 2);
  const std::uint64_t d = r.AddDeliveryServiceEntry(0x1);
  r.SetDeliveryServiceElementListText(d, 1, Latin1(heap, "BOX"));
  r.SetDeliveryServicePartElementListText(d, r.AddDeliveryServicePart(d), 0, Latin1(heap, "9"));
  r.SetDeliveryServiceTokenInfo1(d, 2);
  r.SetOrganizationElementListText(r.AddOrganizationEntry(0x1, 0), 1,
                                   Latin1(heap, "ACMECORP-TOWER A"));
}

void BM_RuleTreeAtItsBound(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  std::uint64_t made = 0;
  std::uint64_t depth = 0;
  std::uint64_t tried = 0;
  // The processor is built once; each iteration starts from a fresh dense
  // candidate and empty rule output, outside the timed part.
  CountingProbe p(s.Arguments(&heap, Country::kCAN, kProcessBatch));
  std::int64_t spent = 0;  // blocks of the rule tree alone
  for (auto _ : state) {
    state.PauseTiming();
    p.m_candidates.Clear();
    p.m_addedCandidates.Clear();
    p.tried = 0;
    CandidateRecord& c = p.m_candidates.AppendNew();
    c.m_bActive = 1;
    FillDense(&heap, c);
    state.ResumeTiming();
    const std::int64_t start = heap.count;
    benchmark::DoNotOptimize(p.ApplyCountryRules(c));
    spent += heap.count - start;
    made = p.m_addedCandidates.Count();
    tried = p.tried;
    for (std::uint64_t i = 0; i < made; ++i) {
      if (p.m_addedCandidates[i].m_ui64RuleDepth > depth) depth = p.m_addedCandidates[i].m_ui64RuleDepth;
    }
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(spent), benchmark::Counter::kAvgIterations);
  state.counters["candidates"] = static_cast<double>(made);
  state.counters["depth"] = static_cast<double>(depth);
  state.counters["rules"] = static_cast<double>(tried);
}
BENCHMARK(BM_RuleTreeAtItsBound);

void BM_SerpCategoryPerResult(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  s.process.EnrichmentSERP = kSwitchOn;
  Probe p(s.Arguments(&heap, Country::kCAN, kProcessCertified));
  FillDense(&heap, p.m_results.AppendNew());
  p.SetResultLevel(0);
  const std::int64_t before = heap.count;
  for (auto _ : state) p.WriteEnrichments();
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_SerpCategoryPerResult);

// One certified result of "KING STREET W", TORONTO ON: its area items, a
// post-office box, the street (type word after the name as typed, the
// French post-directional) and the address type, written again each time.
void BM_ItemsPerResult(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  Probe p(s.Arguments(&heap, Country::kCAN, kProcessCertified));
  p.m_typeMasks.deliveryService[3] = 0x40u;
  p.m_typeMasks.street[0] = 0x40u;
  p.m_stLanguageChoice = 2;
  CandidateRecord& r = p.m_results.AppendNew();
  r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, Latin1(&heap, "TORONTO"));
  MatchState m(&heap);
  m.m_rows.AppendNew();
  InputTerm term(&heap);
  term.m_usEntryText = Latin1(&heap, "KING STREET W");
  term.m_usKey = term.m_usEntryText;
  CandidateAttributes details(&heap);
  details.m_ausTexts[0] = Latin1(&heap, "KING");
  details.m_usStreetType = Latin1(&heap, "STREET");
  CandidateReference reference(&heap);
  reference.m_ausTexts[kReferenceValuesCodes] = Latin1(&heap, "TORONTO|ON\xA4L11111|P11111");
  const UniString box = Latin1(&heap, "TORONTO_PO BOX_123");
  const UniString boxCode = Latin1(&heap, "D104");
  const UniString street = Latin1(&heap, "__KING_W_ST");
  const UniString streetCode = Latin1(&heap, "S101");
  const std::int64_t before = heap.count;
  for (auto _ : state) {
    ElementMatch& streetMatch = m.m_rows[0].m_aMatches[kTermStreet];
    streetMatch.m_i32Kind = 4;
    streetMatch.m_i32Quality = 7;
    streetMatch.m_pInputTerm = &term;
    m.m_rows[0].m_aMatches[kTermDeliveryService].m_i32Kind = 1;
    m.m_rows[0].m_aMatches[kTermDeliveryService].m_i32Quality = 9;
    m.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 13;
    p.WriteAreaItems(m, reference, 0, 0);
    p.WriteDeliveryServiceItem(m, details, box, boxCode, 0);
    p.WriteStreetItem(m, details, street, streetCode, 0);
    p.NormalizePostDirectional(r, 0, r.GetStreetElementList(0, 6).JoinText(), streetMatch);
    p.WriteAddressType(r, m, reference);
  }
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_ItemsPerResult);

void BM_DuplicateTestAgainstThirty(benchmark::State& state) {
  bench::CountingAllocator heap;
  Testing::ProcessorSurroundings s(&heap);
  Probe p(s.Arguments(&heap, Country::kCAN, kProcessBatch));
  CandidateRecord& c = p.m_candidates.AppendNew();
  c.m_bActive = 1;
  for (std::uint64_t i = 0; i < 30; ++i) p.m_addedCandidates.AppendNew().m_aui64RuleSets[2] = i + 1;
  const std::int64_t before = heap.count;
  for (auto _ : state) benchmark::DoNotOptimize(p.IsRuleBlocked(c, 43, 2));
  bench::ReportAllocations(state, heap, before);
}
BENCHMARK(BM_DuplicateTestAgainstThirty);

}  // namespace
