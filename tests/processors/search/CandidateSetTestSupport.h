// Helpers of the candidate-set store tests: a reference file written by the
// reference-data writer, hits and sets made in memory, lists read back.

#ifndef QV_TESTS_PROCESSORS_CANDIDATESETTESTSUPPORT_H
#define QV_TESTS_PROCESSORS_CANDIDATESETTESTSUPPORT_H

#include <string>
#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/search/CandidateSetStore.h"

namespace QV::ProcessorTesting {

inline std::vector<std::uint32_t> Values(const U32List& list) {
  return std::vector<std::uint32_t>(list.Items(), list.Items() + list.Count());
}

inline std::vector<std::uint32_t> Values(const RangeBuffer<StoredId>& list) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(IdValue(list[i]));
  return out;
}

inline std::vector<std::string> Keys(const WordHitList& hits) {
  std::vector<std::string> keys;
  for (std::uint64_t i = 0; i < hits.Count(); ++i) keys.push_back(Narrow(hits[i].info.keyText));
  return keys;
}

inline void SetCandidateBits(ZBRL::BitSet& set, std::uint32_t mask) { set.Words()[0] = mask; }

class CandidateSetFixture : public CountryProcessorFixture {
 protected:
  // Opens the file the writer describes; the tables read it.
  DatabaseTables Open(Testing::ReferenceDataWriter& writer) {
    UseDatabase(writer, "DEU5BI.MD");
    return DatabaseTables{&allocator, database.get(), nullptr};
  }
  // A hit with these postings (sub-ids 0 when not given), key, slot, record
  // number and candidate bits, appended to `list`.
  static WordHit& Hit(WordHitList& list, const std::vector<std::uint32_t>& ids,
                      std::vector<std::uint32_t> subIds = {}, const char* key = "",
                      std::int64_t slot = -1, std::uint32_t record = 0, std::uint32_t bits = 1) {
    if (subIds.empty()) subIds.assign(ids.size(), 0);
    WordHit& hit = list.AppendNew();
    for (std::uint32_t id : ids) hit.ids.Append(StoredIdOf(id));
    for (std::uint32_t s : subIds) hit.subIds.Append(StoredIdOf(s));
    hit.info.keyText = Text(key);
    hit.info.slot = slot;
    hit.info.recordNumber = record;
    hit.info.idCount = static_cast<std::uint32_t>(ids.size());
    SetCandidateBits(hit.info.candidates, bits);
    return hit;
  }
  // A set holding these ids and sub-ids (distinct sub-ids filled).
  static CandidateSet& Set(CandidateSetList& list, const std::vector<std::uint32_t>& ids,
                           const std::vector<std::uint32_t>& subIds) {
    CandidateSet& set = list.AppendNew();
    for (std::size_t i = 0; i < ids.size(); ++i) set.Append(ids[i], subIds[i]);
    for (std::uint32_t s : subIds) AppendDistinct(set.distinctSubIds, s, kMaxListedIds);
    return set;
  }
  // A processor token with this text, slot and source index.
  ProcessorToken& Token(ProcessorTokenList& list, const char* text, std::uint64_t slot = 0,
                        std::uint64_t source = 0) {
    ZBRL::BitSet bits(&allocator, 128, 128, 1);
    bits.Words()[0] = 1;
    return *list[list.PushNew(Text(text), source, slot, false, bits)];
  }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_CANDIDATESETTESTSUPPORT_H
