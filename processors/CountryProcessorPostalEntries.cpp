// The postal-code entry path of Great Britain and Ireland: the reference
// entries of the input's postal code (at most ten), each with a locality id
// and an id record of up to twenty positions, are tried before the
// ordinary candidate steps.

#include "processors/CountryProcessor.h"

#include "refdata/LookupString.h"
#include "text/constants/CountryIndex.h"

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

void CountryProcessor::PrepareWorkingRecords(const CandidateRecord& candidate) {
  m_searchTerms.Clear();
  m_referenceCandidate.Clear();
  m_workingCandidate.Assign(m_inputCandidate);
  // Stand-in: the element entries are copied whole until the candidate
  // steps copy them entry by entry.
  m_referenceCandidate.Assign(candidate);
  if (m_inputCandidate.GetResidueCount() == 0) {
    m_workingCandidate.RemoveEmptyResidueEntries();
    m_referenceCandidate.RemoveEmptyResidueEntries();
  }
}

void CountryProcessor::ClearInputTerms() {
  DetachMatchedInputTerms();
  for (int row = kInputTermRowCount - 1; row >= 0; --row) m_inputTermRows[row].Clear();
  ResetMatchState();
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
  const CandidateRecord copy(m_pAllocator, m_candidates[0]);
  auto release = [&] {
    list3.ReleaseStorage();
    list2.ReleaseStorage();
    list1.ReleaseStorage();
  };
  auto firstTermHolds = [this](std::int64_t row, char16_t unit) {
    const InputTermRow& terms = m_inputTermRows[row];
    return !terms.IsEmpty() && terms[0].m_usEntryText.FindChar(unit, 1) > 0;
  };
  const CharsetCode charset = m_referenceFile->GetTextEncoding();
  for (std::uint64_t n = 0; n < ids.count; ++n) {
    if (n > 0 && list1[n] == list1[n - 1] && list2[n] == list2[n - 1] && list3[n] == list3[n - 1]) {
      continue;
    }
    PrepareWorkingRecords(copy);
    ClearInputTerms();
    MarkCandidateElements(m_workingCandidate);
    // The entry's tagged texts: list 1's id in the first lookup table,
    // list 2's in the second.
    const UniString area = ReadLookupString(m_pAllocator, m_referenceTables.cache,
                                            m_referenceFile->View<LookupSlot>(13),
                                            m_referenceFile->View<std::uint8_t>(10),
                                            IdValue(list1[n]), charset);
    const UniString delivery = ReadLookupString(m_pAllocator, m_referenceTables.cache,
                                                m_referenceFile->View<LookupSlot>(14),
                                                m_referenceFile->View<std::uint8_t>(10),
                                                IdValue(list2[n]), charset);
    const std::uint32_t id = IdValue(list3[n]);
    BuildSearchTerms(area, delivery, false);
    bool assigned = AssignInputTerms(localityId, id);
    if (m_eCountry == Country::kIRL &&
        (!assigned || (m_referenceCandidate.GetLocalityCount() == 0 &&
                       m_referenceCandidate.GetResidueCount() != 0 && copy.GetLocalityCount() != 0))) {
      PrepareWorkingRecords(copy);
      BuildSearchTerms(area, delivery, true);
      assigned = AssignInputTerms(localityId, id);
    }
    if (!assigned) continue;
    // The entry stands as the only candidate for now.
    m_candidates.Clear();
    CandidateRecord& entry = m_candidates.AppendNew(m_referenceCandidate);
    ClearInputTerms();
    ClearBits(m_acceptedCandidates);
    MarkCandidateElements(entry);
    AcceptCandidate(entry, 0, false);
    m_i32EntryScore = m_matchState.m_i32Score;
    m_searchTerms.Clear();
    m_bEntryResultBuilt = 1;
    m_bResultListFlag = 0;
    BuildTermCoverage();
    SummariseSearchTerms();
    SelectCurrentCandidate(true, false);
    // Stand-in: matching the entry's locality against the reference and
    // keeping the snapshot come with the processor steps.
    m_currentReference.m_i32RecordIndex = static_cast<std::int32_t>(IdValue(list2[n]));
    m_currentReference.m_i32LookupId = static_cast<std::int32_t>(id);
    m_addedCandidates.AppendNew(m_referenceCandidate);
    // The entry is undone when it leaves residue beside several states, or
    // a hyphenated sub-building number the reference did not confirm.
    const bool residue = m_stMatchStatesUsed > 1 &&
                         m_addedCandidates[m_addedCandidates.Count() - 1].GetResidueCount() != 0 &&
                         !(m_eCountry == Country::kGBR && firstTermHolds(kTermStreet, u'/'));
    const bool unconfirmedUnit = firstTermHolds(kTermSubBuilding, u'-') &&
                                 m_matchState.m_aResults[5].m_i32Quality != 13;
    if (residue || unconfirmedUnit) {
      m_stMatchStatesUsed = 0;
      m_bEntryResultBuilt = 0;
      ClearInputTerms();
      m_termCoverage.Clear();
      ResetRunState();
      ResetMatchContext();
      m_addedCandidates.Clear();
      m_candidates.Clear();
      m_candidates.AppendNew(copy);
      m_searchTerms.Clear();
      release();
      return false;
    }
    if (!IsCandidateCountWithinLimit()) break;
  }
  bool result = false;
  if (m_bEntryResultBuilt != 0) {
    // Stand-in: the choice whether the entry's result stands comes with the
    // processor steps; until then it stands.
    m_candidates.Clear();
    m_candidates.AppendNew(copy);
    result = true;
  } else {
    m_addedCandidates.Clear();
  }
  m_searchTerms.Clear();
  release();
  return result;
}

}  // namespace QV
