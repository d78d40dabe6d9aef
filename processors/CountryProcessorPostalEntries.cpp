// The postal-code entry path of Great Britain and Ireland: the reference
// entries of the input's postal code (at most ten), each with a locality id
// and an id record of up to twenty positions, are tried before the
// ordinary candidate steps.

#include "processors/CountryProcessor.h"

namespace QV {
namespace {

constexpr std::uint32_t kMaxEntries = 10;
constexpr std::uint32_t kMaxPositions = 20;
constexpr int kPostalIndex = 1;

}  // namespace

// Stand-in: "Candidate records, search keys" fills the lookup row from the
// candidate's postal-code entries; until then the first entry's text stands
// as the one lookup term, for candidate 0.
void CountryProcessor::MarkPostalCodeTerms(CandidateRecord& candidate) {
  InputTermRow& row = m_inputTermRows[kLookupTermRow];
  row.Clear();
  if (candidate.GetPostalCodeCount() == 0) return;
  const UniString text = candidate.GetPostalCodeElementList(0, 0).JoinText();
  if (text.IsEmpty()) return;
  InputTerm& term = row.AppendNew();
  term.m_usEntryText.Assign(text);
  SetBit(term.m_bsCandidates, 0);
}

// Stand-in: the input terms are assigned to the reference entry's search
// terms by "Candidate records, search keys"; until then no entry takes them.
bool CountryProcessor::AssignInputTerms(std::uint32_t /*localityId*/, std::uint32_t /*id*/) {
  return false;
}

bool CountryProcessor::TryPostalCodeEntries() {
  if (m_candidates.Count() == 0 || !HasReferenceTables()) return false;
  CandidateRecord& first = m_candidates[0];
  if (first.GetPostalCodeCount() == 0) return false;
  if (m_workingCandidate.GetDeliveryAddressLineCount() == 0 &&
      m_workingCandidate.GetFormattedAddressLineCount() <= 3) {
    return false;
  }
  MarkPostalCodeTerms(first);
  InputTermRow& lookupRow = m_inputTermRows[kLookupTermRow];
  if (lookupRow.IsEmpty()) return false;
  UniString key(m_pAllocator, lookupRow[0].m_usEntryText);
  key.NormalizeForCompare(false);
  const KeyIndex& index = m_referenceFile->Index(kPostalIndex);
  const std::uint32_t found = key.IsEmpty() || key.GetCharLength() > kMaxKeyBytes
                                  ? 0
                                  : index.FindText(m_referenceTables.cache, key);
  if (found != 0) {
    const RecordBytes<16> record =
        m_referenceFile->View<RecordBytes<16>>(16 + kPostalIndex).GetElement(m_referenceTables.cache, found);
    const std::uint32_t count = record.U32(4);
    if (count >= 1 && count <= kMaxEntries) {
      RangeBuffer<StoredId> localities(m_pAllocator, 1), idRecords(m_pAllocator, 1);
      m_referenceTables.ReadIds(record.U32(8), count, localities);
      m_referenceTables.ReadIds(record.U32(12), count, idRecords);
      bool taken = false;
      for (std::uint32_t k = 0; k < count && !taken; ++k) {
        taken = TryReferenceEntry(IdValue(localities[k]), IdValue(idRecords[k]));
      }
      localities.ReleaseStorage();
      idRecords.ReleaseStorage();
      if (taken) return true;
    }
  }
  lookupRow.Clear();
  return false;
}

bool CountryProcessor::TryReferenceEntry(std::uint32_t localityId, std::uint32_t idRecordIndex) {
  ++m_stEntriesTried;
  if (idRecordIndex == 0) return false;
  const IdRecord ids = m_referenceTables.ReadIdRecord(idRecordIndex);
  if (ids.count < 1 || ids.count > kMaxPositions) return false;
  RangeBuffer<StoredId> list1(m_pAllocator, 1), list2(m_pAllocator, 1), list3(m_pAllocator, 1);
  m_referenceTables.ReadIdList1(ids, list1);
  m_referenceTables.ReadIdList2(ids, list2);
  m_referenceTables.ReadIdList3(ids, list3);
  m_stReferenceGroupSize = list3.Count();
  bool assigned = false;
  for (std::uint64_t n = 0; n < ids.count && !assigned; ++n) {
    if (n > 0 && list1[n] == list1[n - 1] && list2[n] == list2[n - 1] && list3[n] == list3[n - 1]) {
      continue;
    }
    assigned = AssignInputTerms(localityId, IdValue(list3[n]));
  }
  if (!m_bEntryResultBuilt) m_addedCandidates.Clear();
  m_searchTerms.Clear();
  list3.ReleaseStorage();
  list2.ReleaseStorage();
  list1.ReleaseStorage();
  return assigned && m_bEntryResultBuilt != 0;
}

}  // namespace QV
