// The reference-search tests' processor and fixture: groups of reference
// pairs written into a DEU file ("DEU5BI.MD") whose pairs' first ids have
// street records (each read costs the search 4), and the processor's search
// state within reach.

#ifndef QV_TESTS_PROCESSORS_REFERENCESEARCHTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_REFERENCESEARCHTESTSUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV::ProcessorTesting {

class SearchProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::AcceptsLocalityScopeGroup;
  using CountryProcessor::AddKeyGroup;
  using CountryProcessor::AcceptsPostalScopeGroup;
  using CountryProcessor::m_bEmptyPairSeen;
  using CountryProcessor::m_bStopSearch;
  using CountryProcessor::m_candidateSets;
  using CountryProcessor::m_cachedPostalCodeMatches;
  using CountryProcessor::m_generalLookup;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_i32MergeValue;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_pGroupStore;
  using CountryProcessor::m_referenceIdSearch;
  using CountryProcessor::m_tlPostalKeys;
  using CountryProcessor::m_tlSearchTokens;
  using CountryProcessor::m_tlTermKeys;
  using CountryProcessor::MainSetCount;
  using CountryProcessor::m_ui16OutcomeOptions;
  using CountryProcessor::m_ui16SearchKinds;
  using CountryProcessor::m_ui32ReferenceFlagWord;
  using CountryProcessor::m_ui32SearchEffort;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_ui64EffortRow;
  using CountryProcessor::m_ui64PostalPairCount;
};

class ReferenceSearchFixture : public CountryProcessorFixture {
 protected:
  static constexpr std::uint32_t kStreets = 100;

  // The ids and sub-ids of one group: pairs (first + i, second) for i below
  // count.
  struct GroupIds {
    std::uint32_t idOffset = 0;
    std::uint32_t subIdOffset = 0;
    std::uint32_t count = 0;
  };

  ReferenceSearchFixture() {
    // Street records for the first ids; empty reference records for the
    // second ids the groups use.
    for (std::uint32_t i = 0; i < kStreets; ++i) writer.AddLookupString(0, "HAUPTSTRASSE\xA4S1");
    for (std::uint32_t i = 0; i < 64; ++i) writer.AddReferenceRecord({}, {}, "");
  }

  GroupIds AddGroup(std::uint32_t count, std::uint32_t second) {
    std::vector<std::uint32_t> ids, subIds;
    for (std::uint32_t i = 0; i < count; ++i) {
      ids.push_back(1 + i % kStreets);
      subIds.push_back(second);
    }
    GroupIds g;
    g.idOffset = writer.AddIds(ids);
    g.subIdOffset = writer.AddIds(subIds);
    g.count = count;
    return g;
  }

  // Writes the file and builds a processor of `country` over it.
  SearchProbe& Processor(std::int32_t country = Country::kDEU,
                         std::int32_t mode = kProcessBatch) {
    UseDatabase(writer, "DEU5BI.MD");
    probe = std::make_unique<SearchProbe>(Arguments(country, mode));
    return *probe;
  }

  // A group entry of the first (kind 1) or second (kind 2) list.
  static ReferenceWordEntry& Entry(ReferenceIdGroups& store, int kind, const GroupIds& ids,
                                   const char* key = "KEY", std::int32_t scope = 1,
                                   std::int32_t scopeCount = 1) {
    ReferenceWordEntryList& list = kind == 1 ? store.FirstList() : store.SecondList();
    ReferenceWordEntry& e = list.AppendNew();
    e.keyText = Text(key);
    e.tokenText = Text(key);
    e.groupValue = scope;
    e.secondValue = scopeCount;
    e.idCount = ids.count;
    e.idOffset = ids.idOffset;
    e.subIdOffset = ids.subIdOffset;
    (kind == 1 ? store.m_ui32FirstListSum : store.m_ui32SecondListSum) += ids.count;
    return e;
  }

  Testing::ReferenceDataWriter writer;
  std::unique_ptr<SearchProbe> probe;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_REFERENCESEARCHTESTSUPPORT_H
