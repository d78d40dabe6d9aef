// The postal-code entry path of Great Britain and Ireland: the reference
// entries of the input's postal code (at most ten), each with a locality id
// and an id record of up to twenty positions, are tried before the
// ordinary candidate steps.

#include "processors/base/CountryProcessor.h"

#include <algorithm>

#include "processors/base/EntryErasers.h"
#include "processors/base/ProcessorHelpers.h"
#include "refdata/LookupString.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Takes the first candidate's postal code, finds its record in the postal-code index and tries to
// rebuild the input from the reference entries behind it. TryPostalCodeEntries passes pairs of
// locality id and id record to TryReferenceEntry until one is taken. That method walks three
// parallel id lists, builds search terms from two lookup texts and turns a position that can be
// assigned into an added candidate. The steps share the term rows, the match states and
// m_candidates, which holds the entry for a while and gets a copy of the original back afterwards.
// Matches point at input terms, so their targets are copied before ClearInputTerms empties the
// rows.
constexpr std::uint32_t kMaxEntries = 10;
constexpr std::uint32_t kMaxPositions = 20;
constexpr int kPostalIndex = 1;

// The first postal-code entry of `from` (lists, level, attributes and
// positions) as the first postal-code entry of `to`.
void CopyPostalCodeEntry(const CandidateRecord& from, CandidateRecord& to) {
  if (from.postalCodeEntries.Count() == 0) return;
  const PostalCodeEntry& source = from.postalCodeEntries.At(0);
  // AssignFrom needs an entry at position 0, so one is appended when the target has none. An
  // existing first entry is overwritten, and further entries stay as they are.
  if (to.postalCodeEntries.Count() == 0) to.AddPostalCodeEntry(source.fields.levelFlags);
  to.postalCodeEntries.At(0).AssignFrom(source);
}

}  // namespace

void CountryProcessor::MarkPostalCodeTerms(CandidateRecord& candidate) {
  m_inputTermRows[kLookupTermRow].Clear();
  for (std::uint64_t k = 0; k < candidate.postalCodeEntries.Count(); ++k) {
    const std::uint64_t before = candidate.postalCodeEntries.Count();
    MarkPostalWords(candidate, k);
    // An entry without letters or digits went to the residue.
    if (candidate.postalCodeEntries.Count() < before) --k;
  }
}

void CountryProcessor::MarkPostalWords(CandidateRecord& candidate, std::uint64_t k) {
  BuildPostalCodeTerm(candidate, 0, k);
}

// Puts both sides back to their starting point: the working record from the input, the reference
// record from the given candidate. It runs again before each new attempt, so nothing an earlier
// position left in these records carries over.
void CountryProcessor::PrepareWorkingRecords(const CandidateRecord& candidate) {
  m_searchTerms.Clear();
  m_referenceCandidate.Clear();
  m_workingCandidate.Assign(m_inputCandidate);
  CopyCandidateEntries(candidate, m_referenceCandidate);
  // Without residue in the input, neither side keeps any: what the parse
  // left over is no part of the entry's address.
  if (m_inputCandidate.GetResidueCount() == 0) {
    m_workingCandidate.residueEntries.Clear();
    m_referenceCandidate.residueEntries.Clear();
  }
  // Recipient lines that the parser marked as such (token value 1 or 4) are
  // no part of the reference side.
  for (std::uint64_t i = m_referenceCandidate.contactEntries.Count(); i-- > 0;) {
    // Going from the last entry down, an erase only shifts entries that were already checked, so
    // the index stays right.
    const std::int64_t token = m_referenceCandidate.GetContactTokenInfo1(i);
    if (token == 1 || token == 4) EraseContactEntry(m_referenceCandidate, i);
  }
}

// Copies list by list, so fields of the target outside these lists keep their values. A new entry
// list has to be added here, or the reference side will lack it.
void CountryProcessor::CopyCandidateEntries(const CandidateRecord& from, CandidateRecord& to) {
  if (&from == &to) return;
  const auto copy = [](auto& target, const auto& source) {
    target.Assign(source);
    // The list's spare entry is copied separately, beside the list's own Assign.
    target.Spare().AssignFrom(source.Spare());
  };
  copy(to.keyEntries, from.keyEntries);
  copy(to.contactEntries, from.contactEntries);
  copy(to.organizationEntries, from.organizationEntries);
  copy(to.streetEntries, from.streetEntries);
  copy(to.deliveryServiceEntries, from.deliveryServiceEntries);
  copy(to.postalCodeEntries, from.postalCodeEntries);
  copy(to.buildingEntries, from.buildingEntries);
  copy(to.subBuildingEntries, from.subBuildingEntries);
  copy(to.localityEntries, from.localityEntries);
  copy(to.provinceEntries, from.provinceEntries);
  copy(to.countryEntries, from.countryEntries);
  copy(to.residueEntries, from.residueEntries);
  copy(to.addressCompleteEntries, from.addressCompleteEntries);
  copy(to.recipientLineEntries, from.recipientLineEntries);
  copy(to.countrySpecificLocalityLineEntries, from.countrySpecificLocalityLineEntries);
  copy(to.deliveryAddressLineEntries, from.deliveryAddressLineEntries);
  copy(to.formattedAddressLineEntries, from.formattedAddressLineEntries);
}

// Redirects the matches of the stored states from terms in the input rows to copies in
// m_keptInputTerms, so the rows can be emptied. An equal kept term is looked for first, so matches
// sharing a term share one copy. The states then point into the kept list, which must not be
// emptied while they are read.
void CountryProcessor::DetachMatchedInputTerms() {
  for (std::uint64_t s = 0; s < m_matchStates.Count(); ++s) {
    MatchState& state = m_matchStates[s];
    for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
      for (ElementMatch& match : state.m_rows[r].m_aMatches) {
        if (match.m_pInputTerm == nullptr) continue;
        InputTerm* kept = FindKeptInputTerm(m_keptInputTerms, *match.m_pInputTerm, m_eCountry);
        match.m_pInputTerm = kept != nullptr ? kept : &m_keptInputTerms.AppendCopy(*match.m_pInputTerm);
      }
    }
  }
}

// The postal-code path's result stands when one of the match states it left
// in use holds a positive score; without one the ordinary candidate steps
// run.
bool CountryProcessor::ChooseEntryResult(std::int32_t) {
  // Stored states past the in-use count are ignored, even if they still hold a positive score.
  const std::uint64_t inUse = StatesInUse();
  for (std::uint64_t s = 0; s < inUse; ++s) {
    if (m_matchStates[s].m_i32Score > 0) return true;
  }
  return false;
}

void CountryProcessor::TakeChosenEntryCandidate() {
  if (m_stSavedStatesInUse == 0 || m_matchStates.Count() == 0 || m_candidates.Count() != 1) return;
  // With one candidate in the first list, a candidate index from 1 on names
  // that added candidate (1-based).
  const std::uint64_t named = m_matchStates[0].m_stCurrentCandidate;
  // Index 0 does not name an added candidate, so everything stays as it is. Index 2 takes
  // m_addedCandidates[1].
  if (named == 0 || named > m_addedCandidates.Count()) return;
  ClearBits(m_acceptedCandidates);
  ClearInputTerms();
  const CandidateRecord chosen(m_pAllocator, m_addedCandidates[named - 1]);
  m_candidates.Clear();
  CandidateRecord& only = m_candidates.AppendNew(chosen);
  MarkCandidateElements(only);
  SetBit(m_acceptedCandidates, 0);
  // For named = 2, bits 0 and 2 are set: the single candidate in the first list and the added
  // candidate it was copied from.
  SetBit(m_acceptedCandidates, named);
  BuildTermCoverage();
  SummariseSearchTerms();
}

// States name added candidates by 1-based number, so the highest number in use is also how many
// must stay. With five added and states naming 1 and 3, the last two go; number 2 stays because
// removing it would shift number 3. With no state in use the list is emptied.
void CountryProcessor::TrimAddedCandidatesToStates() {
  const std::uint64_t inUse = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  std::uint64_t highest = 0;
  for (std::uint64_t s = 0; s < inUse; ++s) {
    highest = std::max<std::uint64_t>(highest, m_matchStates[s].m_stCurrentCandidate);
  }
  while (m_addedCandidates.Count() > highest) m_addedCandidates.PopLast();
}

void CountryProcessor::ClearInputTerms() {
  // This must come before the rows are cleared, or the stored matches would point at destroyed
  // terms.
  DetachMatchedInputTerms();
  for (int row = kInputTermRowCount - 1; row >= 0; --row) m_inputTermRows[row].Clear();
  ResetMatchState();
}

bool CountryProcessor::TryPostalCodeEntries() {
  m_workingCandidate.NormaliseStreetLevels();
  if (m_candidates.Count() == 0 || !HasReferenceTables()) return false;
  CandidateRecord& first = m_candidates[0];
  if (first.GetPostalCodeCount() == 0) return false;
  // Without a delivery address line, at least four formatted lines are needed: three end the
  // attempt here, four go on.
  if (m_workingCandidate.GetDeliveryAddressLineCount() == 0 &&
      m_workingCandidate.GetFormattedAddressLineCount() <= 3) {
    return false;
  }
  if (m_workingCandidate.GetPostalCodeCount() == 0) CopyPostalCodeEntry(first, m_workingCandidate);
  MarkPostalCodeTerms(first);
  InputTermRow& lookupRow = m_inputTermRows[kLookupTermRow];
  if (lookupRow.IsEmpty()) return false;
  // The lookup key: letters, digits and blanks, the blanks then dropped.
  UniString& lookupText = lookupRow[0].m_usEntryText;
  lookupText.ApplyFilterPass(0);
  if (lookupText.FindChar(u' ', 0) >= 0) lookupText.RemoveCodePoint(u' ');
  // Normalisation works on a copy, so the term in the lookup row keeps its form. The filtering and
  // blank removal above did change that term in place.
  UniString key(m_pAllocator, lookupText);
  key.NormalizeForCompare(false);
  const KeyIndex& index = m_referenceFile->Index(kPostalIndex);
  // An empty or overlong key counts as not found, without a search.
  const std::uint32_t found = key.IsEmpty() || key.GetCharLength() > kMaxKeyBytes
                                  ? 0
                                  : index.FindText(m_referenceTables.cache, key);
  if (found != 0) {
    const RecordBytes<16> record =
        m_referenceFile->View<RecordBytes<16>>(16 + kPostalIndex).GetElement(m_referenceTables.cache, found);
    const std::uint32_t count = record.U32(4);
    // Codes with no entries or more than ten are left to the ordinary steps, so the two reads
    // below stay at ten ids each.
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
  // No entry was taken, so the lookup term goes before the ordinary steps run. On success the row
  // is left as the entry built it.
  lookupRow.Clear();
  return false;
}

// Answers true when the entry's result stands. Otherwise the caller goes on with the next entry,
// which is why the original candidate must be back in m_candidates on return.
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
  // Taken before m_candidates is replaced; it is both the base for each position and what is
  // restored at the end.
  const CandidateRecord copy(m_pAllocator, m_candidates[0]);
  ProcessorSnapshot snapshot(m_pAllocator);
  auto release = [&] {
    list3.ReleaseStorage();
    list2.ReleaseStorage();
    list1.ReleaseStorage();
  };
  auto firstTermHolds = [this](std::int64_t row, char16_t unit) {
    const InputTermRow& terms = m_inputTermRows[row];
    // The search starts at the second character, so a leading sign does not count: "12-14" holds a
    // hyphen here, "-12" does not.
    return !terms.IsEmpty() && terms[0].m_usEntryText.FindChar(unit, 1) > 0;
  };
  const CharsetCode charset = m_referenceFile->GetTextEncoding();
  for (std::uint64_t n = 0; n < ids.count; ++n) {
    // Only neighbouring repeats are skipped. Of the triples (5,7,9), (5,7,9), (5,8,9) the second
    // is passed over; a triple that returns after a different one is tried again.
    if (n > 0 && list1[n] == list1[n - 1] && list2[n] == list2[n - 1] && list3[n] == list3[n - 1]) {
      continue;
    }
    PrepareWorkingRecords(copy);
    ClearInputTerms();
    MarkCandidateElements(m_workingCandidate);
    if (m_inputTermRows[kLookupTermRow].IsEmpty()) {
      // After an assigned position this is the previous entry, not the original. It can still
      // supply postal words because CopyPostalCodeEntry gave it the original's first postal code.
      CandidateRecord& first = m_candidates[0];
      for (std::uint64_t k = 0; k < first.postalCodeEntries.Count(); ++k) MarkPostalWords(first, k);
    }
    // The entry's tagged texts: list 1's id and list 2's, both lookup ids
    // of the first lookup table. List 2 with list 3 is the pair a pair
    // group reads too, whose first id names the record text there.
    const UniString area = ReadLookupString(m_pAllocator, m_referenceTables.cache,
                                            m_referenceFile->View<LookupSlot>(13),
                                            m_referenceFile->View<std::uint8_t>(10),
                                            IdValue(list1[n]), charset);
    const UniString delivery = ReadLookupString(m_pAllocator, m_referenceTables.cache,
                                                m_referenceFile->View<LookupSlot>(13),
                                                m_referenceFile->View<std::uint8_t>(10),
                                                IdValue(list2[n]), charset);
    const std::uint32_t id = IdValue(list3[n]);
    BuildSearchTerms(area, delivery, false);
    bool assigned = AssignInputTerms(localityId, id);
    // Ireland gets a second attempt with the last argument set, also when the first succeeded but
    // left residue and no locality although the original has one. The second answer replaces the
    // first, so a position can still be dropped here.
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
    // Must precede AppendNew, so that the entry placed in m_candidates carries the postal code
    // too.
    CopyPostalCodeEntry(copy, m_referenceCandidate);
    CandidateRecord& entry = m_candidates.AppendNew(m_referenceCandidate);
    entry.secondWord = 1;
    // Candidate 0 is now a different record, so terms and accepted bits from the former one are
    // dropped before the entry is marked and accepted.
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
    MatchElementAgainstReference(localityId);
    SaveSnapshot(snapshot);
    m_currentReference.m_i32RecordIndex = static_cast<std::int32_t>(IdValue(list2[n]));
    m_currentReference.m_i32LookupId = static_cast<std::int32_t>(id);
    SetCurrentPair(IdValue(list1[n]), id);
    CandidateRecord& added = m_addedCandidates.AppendNew(m_referenceCandidate);
    // The count after appending gives a 1-based number, the numbering by which match states name
    // added candidates.
    added.m_stResultIndex = m_addedCandidates.Count();
    if (IsMatchAcceptable()) {
      FetchReferenceRecord(snapshot);
    } else if (m_eCountry == Country::kIRL && (m_ui32ReferenceFlagWord & 0x01) != 0) {
      MatchSearchTerms(IdValue(list1[n]), false);
      const CandidateMatch* second = m_matchState.m_rows.Count() > 1 ? &m_matchState.m_rows[1] : nullptr;
      // A lone row qualifies by itself; with more rows, the second row's locality match must have
      // its first trail flag set. With no rows nothing is dropped.
      if (m_matchState.m_rows.Count() == 1 ||
          (second != nullptr && second->m_aMatches[kTermLocality].m_abTrail[0] != 0)) {
        DropConflictingElementMatches();
      }
    }
    // The entry is undone when it leaves residue beside several states, or
    // a hyphenated sub-building number the reference did not confirm.
    const bool residue = m_stSavedStatesInUse > 1 &&
                         m_addedCandidates[m_addedCandidates.Count() - 1].GetResidueCount() != 0 &&
                         !(m_eCountry == Country::kGBR && firstTermHolds(kTermStreet, u'/'));
    const bool unconfirmedUnit = firstTermHolds(kTermSubBuilding, u'-') &&
                                 !(m_matchStates.Count() != 0 &&
                                   m_matchStates[0].m_aResults[5].m_i32Quality == 13);
    if (residue || unconfirmedUnit) {
      // Gives up the whole entry, including candidates added by its earlier positions, and resets
      // the shared state so that the next entry starts afresh.
      m_stSavedStatesInUse = 0;
      m_stMatchStatesUsed = 0;
      m_bEntryResultBuilt = 0;
      ClearInputTerms();
      m_termCoverage.Clear();
      m_pGroupStore->ResetLookup();
      m_candidateSets.Reset();
      ResetRunState();
      ResetMatchContext();
      m_addedCandidates.Clear();
      m_candidates.Clear();
      m_candidates.AppendNew(copy);
      m_searchTerms.Clear();
      release();
      return false;
    }
    // Ends the walk early, but what was built so far is still judged below.
    if (!IsCandidateCountWithinLimit()) break;
  }
  bool result = false;
  if (m_bEntryResultBuilt != 0) {
    if (ChooseEntryResult(0)) {
      // The record this places in m_candidates is replaced by the original right after; what it
      // rebuilds elsewhere, such as the accepted bits and term coverage, is what remains.
      TakeChosenEntryCandidate();
      m_candidates.Clear();
      m_candidates.AppendNew(copy);
      result = true;
    } else {
      m_candidates.Clear();
      m_candidates.AppendNew(copy);
      m_bEntryResultBuilt = 0;
      // Added candidates that states in use still name are kept, even though the entry was not
      // chosen.
      TrimAddedCandidatesToStates();
    }
  } else {
    // With no position assigned, m_candidates was never replaced and needs no restoring.
    m_addedCandidates.Clear();
  }
  m_searchTerms.Clear();
  release();
  return result;
}

}  // namespace QV
