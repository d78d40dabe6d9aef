// The full key search: an input with postal-code keys and locality keys in
// a country whose reference data searches by postal code. The postal-code
// keys give the main sets, the locality keys the two side lists; the passes
// run from the cheap and precise to the broad: the main sets one by one,
// the scope sets, the side sets, then rescue passes (an "_X" key variant,
// per-set limits and up to two relaxed cycles of the main sets), each
// followed by the stop tests.

#include "processors/base/CountryProcessor.h"
#include "processors/search/JapaneseSearchEnd.h"

#include "processors/results/ResultSettingCodes.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Drives one search from precise lookups to broad ones and leaves as soon as a stop test is met.
// SearchAllKeyLists builds the main sets and the side sets, passes their entries to the group
// store, and turns the collected groups into candidates with repeated ExpandReferenceGroups calls
// under differing limits. The other methods here build the side lists, match direct ids or answer
// the stop tests. Control rests on shared members: the stop and completion flags, the best score,
// and the store's list weights, which several steps change for a while and then put back.
constexpr std::int32_t kLevelNarrow = ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));

bool EndsWithX(const UniString& key) {
  // The length test comes first because n - 2 is unsigned and would wrap for a shorter key. A key
  // that is just "_X" passes.
  const std::uint32_t n = key.GetUnitLength();
  return n >= 2 && key.GetUnits()[n - 2] == u'_' && key.GetUnits()[n - 1] == u'X';
}

// True when the first or the last of the lists holds ids.
bool FirstOrLastHolds(const OwnedPointerList<ZBRL::GrowableBuffer<std::uint32_t>>& lists) {
  const std::uint64_t n = lists.Count();
  return n != 0 && (lists[0].Count() != 0 || lists[n - 1].Count() != 0);
}

// A missing match reads as quality 0, the same as a match of quality 0. Tests such as "<= 10"
// therefore fail a row that does not exist, unless the caller lets 0 through.
std::int32_t QualityAt(const MatchState& state, std::uint64_t row, std::int64_t kind) {
  const ElementMatch* m = state.MatchAt(row, kind);
  return m != nullptr ? m->m_i32Quality : 0;
}

}  // namespace

// The side sets, one lookup of the level-1 keys into side A and one of the
// lower-level keys into side B, each restricted by the province keys: the
// full procedure for the key schemes of 42 to 100 (without word pairs in
// Russia and in a WIDE search), the prefix procedure in FASTCOMPLETION, the
// simple one otherwise.
void CountryProcessor::BuildSideSets() {
  const bool mode2 = m_eProcessMode == kProcessFastCompletion;
  CandidateSetStore& store = m_candidateSets;
  // Both ends of the range belong to it, and it is tested before the mode. Scheme 50 in
  // FASTCOMPLETION therefore takes the full procedure, with mode2 passed along, and not the prefix
  // one.
  if (m_i16KeyScheme >= 42 && m_i16KeyScheme <= 100) {
    const bool skipPairs = m_eCountry == Country::kRUS ||
                           StrictnessOf(m_pProcessParameters) == kOptimizationLevelWide;
    store.LookupWordList(m_tlLocalityKeys, m_tlLocalityKeyParts, m_tlProvinceKeys,
                         store.FirstWordHits(), m_eCountry, mode2, skipPairs);
    store.LookupWordList(m_tlSubLocalityKeys, m_tlSubLocalityKeyParts, m_tlProvinceKeys,
                         store.SecondWordHits(), m_eCountry, mode2, skipPairs);
  } else if (mode2) {
    const bool singleLine = m_bSingleLineInput != 0;
    store.LookupWordListMode2(m_tlLocalityKeys, m_tlProvinceKeys, store.FirstWordHits(),
                              m_eCountry, singleLine);
    store.LookupWordListMode2(m_tlSubLocalityKeys, m_tlProvinceKeys, store.SecondWordHits(),
                              m_eCountry, singleLine);
  } else {
    store.LookupWordListSimple(m_tlLocalityKeys, m_tlLocalityKeyParts, m_tlProvinceKeys,
                               store.FirstWordHits(), m_eCountry, true);
    store.LookupWordListSimple(m_tlSubLocalityKeys, m_tlSubLocalityKeyParts, m_tlProvinceKeys,
                               store.SecondWordHits(), m_eCountry, true);
  }
  // A set whose postings repeat an earlier one's adds nothing; the rest get
  // their scopes, the distinct second ids of their entries.
  for (WordHitList* side : {&store.FirstWordHits(), &store.SecondWordHits()}) {
    // Repeats go first, so no second ids are gathered for hits that are about to be dropped. Each
    // side is handled by itself.
    RemoveDuplicateHits(*side);
    FillDistinctSubIds(*side);
  }
  // The first-word hits are pruned: a pair key found ("NAME_WORD") makes
  // the broad unmarked hits go, a longer "_X" stem the shorter ones it ends
  // with.
  store.RefineXKeyHits();
  FillReferenceCandidateSet();
}

bool CountryProcessor::HasUsableSet() const {
  if (FirstOrLastHolds(m_directIdLists)) return true;
  return HasUsableScopeSet() || FirstOrLastScopeSetHolds(m_secondScopeSets) ||
         m_fixedScopeSetA.EntryCount() != 0 ||
         (m_bFixedScopeSetBInUse != 0 && m_fixedScopeSetB.EntryCount() != 0);
}

// The second expansion of the store: the groups of "~S" keys looked up
// again without the suffix.
bool CountryProcessor::PrepareStoreRetry() { return m_pGroupStore->RetryWithoutSuffix(); }

// Asks the same sources as HasUsableSet except fixed scope set B. A search whose hits lie in B
// alone is usable but has no direct hits, so the two tests cannot be swapped.
bool CountryProcessor::HasDirectHits() const {
  if (FirstOrLastHolds(m_directIdLists)) return true;
  return FirstOrLastScopeSetHolds(m_secondScopeSets) || HasUsableScopeSet() ||
         m_fixedScopeSetA.EntryCount() != 0;
}

// Matches the ids of one list against the input terms. Repeats are skipped only when they are
// neighbours: 5, 5, 7 tries 5 once, but 5, 7, 5 tries it twice. The match state is prepared before
// the first id and again after each id that matched; an id that did not match leaves the next one
// to go on without a reset. The last reset and the cleared terms keep this list's state from
// reaching the next step.
void CountryProcessor::MatchIdList(const ZBRL::GrowableBuffer<std::uint32_t>& list) {
  if (list.Count() == 0) return;
  ResetMatchState();
  SelectCurrentCandidate(true, false);
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    if (i > 0 && list[i - 1] == list[i]) continue;
    if (MatchSearchTerms(list[i], false)) {
      ResetMatchState();
      SelectCurrentCandidate(true, false);
    }
  }
  ResetMatchState();
  SelectCurrentCandidate(true, false);
  m_searchTerms.Clear();
}

// Adds up the collected ids of both sides. An id collected by two hits counts twice, so the total
// measures the work ahead and not the number of different ids.
std::uint64_t CountryProcessor::SideSetWeightTotal() const {
  std::uint64_t total = 0;
  for (const WordHitList* list :
       {&m_candidateSets.FirstWordHits(), &m_candidateSets.SecondWordHits()}) {
    for (std::uint64_t i = 0; i < list->Count(); ++i) total += (*list)[i].collected.Count();
  }
  return total;
}

// Besides answering, this stores the result in m_bLocalityComplete, so a call changes state. The
// first row needs locality quality 13 exactly, and so does the postal code when bit 0x4 of
// m_ui16SearchKinds is set. Lower rows are more lenient: one without a locality kind is ignored,
// one with a kind needs 10 or more. Qualities 13, 10, 12 pass; 13, 9 fails if the second row has a
// kind.
bool CountryProcessor::IsLocalityComplete(const MatchState& state) {
  const bool complete = [&] {
    if (QualityAt(state, 0, kTermLocality) != 13) return false;
    if ((m_ui16SearchKinds & 0x4) != 0 && state.m_emPostalCode.m_i32Quality != 13) return false;
    for (std::uint64_t row = 1; row < state.m_rows.Count(); ++row) {
      const ElementMatch& m = state.m_rows[row].m_aMatches[kTermLocality];
      if (m.m_i32Kind != 0 && m.m_i32Quality < 10) return false;
    }
    return true;
  }();
  m_bLocalityComplete = complete ? 1 : 0;
  return complete;
}

// Row 1 may lack a locality match (quality 0), but a weak one of 1 to 10 fails. Row 2 gets no such
// allowance: once there are three rows, it needs more than 10. Quality 7 on the first row's
// street, building, sub-building or organization also fails the test, as something there is still
// open to a better match. The last two lines then decide by the second row's street kind.
bool IsJapaneseSearchSettled(const MatchState& s, const CandidateReference& reference) {
  if (reference.m_i32Value == 0 || s.m_emPostalCode.m_i32Quality != 13) return false;
  const std::uint64_t levels = s.m_rows.Count();
  if (QualityAt(s, 0, kTermLocality) <= 10 || levels <= 1) return false;
  const std::int32_t second = QualityAt(s, 1, kTermLocality);
  if (second != 0 && second <= 10) return false;
  if (levels != 2 && QualityAt(s, 2, kTermLocality) <= 10) return false;
  for (const std::int64_t kind : {kTermStreet, kTermBuilding, kTermSubBuilding, kTermOrganization}) {
    if (QualityAt(s, 0, kind) == 7) return false;
  }
  const ElementMatch* street2 = s.MatchAt(1, kTermStreet);
  const bool linked = street2 != nullptr && street2->m_pInputTerm != nullptr;
  const std::int32_t kind2 = street2 != nullptr ? street2->m_i32Kind : 0;
  if (s.m_aResults[0].m_i32Quality == 4 && linked) return kind2 != 3;
  return kind2 == 2 && QualityAt(s, 0, kTermStreet) != 8;
}

void CountryProcessor::SearchAllKeyLists() {
  m_bSearchMarked = 1;
  const bool mode2 = m_eProcessMode == kProcessFastCompletion;
  const std::int32_t depth = StrictnessOf(m_pProcessParameters);
  const std::int32_t c = m_eCountry;
  // Effort rows above 5 share the last column, which keeps the later reads of kSearchLimitTable
  // within the columns 0 to 5.
  const std::uint64_t column = m_ui64EffortRow < 6 ? m_ui64EffortRow : 5;
  ReferenceIdGroups& store = *m_pGroupStore;
  const std::uint64_t n = GroupLimitBase();
  WordHitList& sideA = m_candidateSets.FirstWordHits();
  WordHitList& sideB = m_candidateSets.SecondWordHits();
  const InputTermRow& postalRow = m_inputTermRows[kLookupTermRow];
  // The first candidate's match state as it stands at each test: candidates
  // are ranked (and their states replaced) while the search reads.
  const auto first = [this]() -> const MatchState* {
    return m_matchStates.Count() != 0 ? &m_matchStates[0] : nullptr;
  };
  const CandidateRecord* firstCandidate = m_candidates.Count() != 0 ? &m_candidates[0] : nullptr;
  const auto postalMatched = [this] { return m_matchState.m_emPostalCode.m_i32Index != -1; };
  const auto stopped = [this] { return m_bStopSearch != 0; };
  const auto finished = [this] { return m_bStopSearch != 0 || IsSearchFinished(); };
  // Setting the flag here is what keeps the level pass near the end of the search from running a
  // second time.
  const auto levelPass = [&] {
    m_bLevelPassDone = 1;
    RunLocalityLevelPass(depth != kOptimizationLevelWide);
  };
  const auto settledReturn = [&] {
    return !mode2 && HasFinalLocalityCandidate(false) && !HasNoPositiveCandidate() &&
           !MayMergeFurther();
  };

  // 1-2. The main sets and the side sets; postal-code and locality input
  // without either set reads nothing unless a lower-level key had an "_X"
  // form.
  BuildMainSets(0);
  BuildSideSets();
  if (postalRow.Count() != 0 && m_inputTermRows[kTermLocality].Count() != 0 &&
      MainSetCount() == 0 && sideA.Count() == 0) {
    bool rescue = false;
    for (std::uint64_t i = 0; i < sideB.Count() && !rescue; ++i) {
      rescue = EndsWithX(sideB[i].info.keyText);
    }
    if (!rescue) return;
  }

  // 4. Few direct entry-id lists are matched first.
  if (IsOutcomeAllowed() && m_directIdLists.Count() >= 1 && m_directIdLists.Count() <= 10) {
    for (std::uint64_t i = 0; i < m_directIdLists.Count(); ++i) MatchIdList(m_directIdLists[i]);
  }
  // 5. The main sets in list order.
  for (std::uint64_t j = 0; j < MainSetCount(); ++j) {
    // This ends the whole search, not just the turn of this main set.
    if (PreferSecondList(j)) return;
    const std::int32_t kind = MainSetKind(j);
    const std::uint64_t weight = MainSetWeight(j);
    if (kind == 1) {
      // The weights set here stay in force for the later sets and steps. With n = 100, a set of
      // weight 3 gives 100 and 400. A heavier set only lowers: a first-list weight of 250 becomes
      // 200 with a record weight of 600, while one of 150 is left as it is.
      if (weight < 4) {
        store.m_ui64FirstListWeight = n;
        store.m_ui64IdRecordWeight = 4 * n;
      } else if (2 * n < store.m_ui64FirstListWeight) {
        store.m_ui64FirstListWeight = 2 * n;
        store.m_ui64IdRecordWeight = 6 * n;
      }
    }
    // A set of weight 30 or more is passed over unless its key is of kind 1 and has the full
    // postal-code length. With a length of 5, a five-character key is read even at weight 400, but
    // a three-character one is given up at 30. The input's postal code is then added as a scope
    // instead, and the stop tests below are skipped for this set.
    const bool tooWide =
        weight >= 30 && (kind != 1 || MainSetKeyLength(j) != m_bPostalCodeLength);
    if (tooWide) {
      AddInputPostalCodeScope(true);
      continue;
    }
    PassPostalEntries(j, false);
    if (postalMatched()) {
      // The order of reading and expanding depends on the input. Without any of the bits 0x16 the
      // set's entries are read first and the groups expanded after. With one of them, either the
      // entries are read alone, or the groups are expanded first and the entries read just for
      // Great Britain with at most one street, or for Japan in FASTCOMPLETION with none.
      if ((m_ui32TermSummary & 0x16) == 0) {
        ReadMainSetEntries(j, false);
        ExpandReferenceGroups(50, true, false);
      } else if (IsOutcomeAllowed()) {
        ReadMainSetEntries(j, false);
      } else {
        ExpandReferenceGroups(50, true, false);
        const bool gbr = c == Country::kGBR && firstCandidate != nullptr &&
                         firstCandidate->GetStreetCount() <= 1;
        const bool jpn = c == Country::kJPN && mode2 && firstCandidate != nullptr &&
                         firstCandidate->GetStreetCount() == 0;
        if (gbr || jpn) {
          ReadMainSetEntries(j, false);
          if (m_i32BestScore > 899999) return;
        }
      }
    }
    if (c == Country::kIRL && first() != nullptr && first()->m_i32Score == 0 &&
        (m_ui32CandidateFlagWord & 0x1) != 0) {
      ReadMainSetEntries(j, true);
    }
    // A stop is final in France, when the first candidate has a delivery-service text, or when a
    // confirmed candidate exists. Otherwise it is withdrawn, and the flag has to be cleared before
    // the level pass so that the pass does not begin in a stopped state. The search ends here in
    // both cases.
    if (stopped()) {
      if (c == Country::kFRA) return;
      const ElementMatch* delivery = first() != nullptr ? first()->MatchAt(0, kTermDeliveryService) : nullptr;
      if ((delivery != nullptr && !delivery->m_usText.IsEmpty()) || !HasNoConfirmedCandidate(false)) {
        return;
      }
      m_bStopSearch = 0;
      levelPass();
      return;
    }
  }
  // 6-7.
  if (m_bEmptyPairSeen != 0 && !HasUsableSet()) ReadCandidateSetIds(false);
  if (c != Country::kFRA && (settledReturn() || (c == Country::kJPN && first() != nullptr && m_savedReferences.Count() != 0 &&
                                   IsJapaneseSearchSettled(*first(), m_savedReferences[0])))) {
    return;
  }

  // 8. Entries found directly: the fixed scope sets with the scope weight 1.
  if (HasUsableSet()) {
    // The weight 1 holds for this step alone. The steps sit in a lambda so that each early exit
    // still passes the line that puts w2 back; its result says only whether the search goes on.
    // Set B comes before set A in both rounds, and the test for an exact score waits for the
    // second round, so the first can be cut short by the stop flag only.
    const std::uint64_t w2 = store.m_ui64SecondListWeight;
    store.m_ui64SecondListWeight = 1;
    const bool restore = [&] {
      const auto exact = [&] {
        return c != Country::kCZE && c != Country::kFRA && m_i32BestScore == 1000000 &&
               !HasNoPositiveCandidate() && !MayMergeFurther();
      };
      if (m_bFixedScopeSetBInUse != 0) {
        PassScopeIdSet(m_fixedScopeSetB, true, true);
        ExpandReferenceGroups(50, false, false);
        if (stopped()) return false;
      }
      PassScopeIdSet(m_fixedScopeSetA, true, true);
      ExpandReferenceGroups(50, false, false);
      if (stopped()) return false;
      if (m_bFixedScopeSetBInUse != 0) {
        PassScopeIdSet(m_fixedScopeSetB, false, true);
        ExpandReferenceGroups(75, false, false);
        if (stopped() || exact()) return false;
      }
      PassScopeIdSet(m_fixedScopeSetA, false, true);
      ExpandReferenceGroups(75, false, false);
      return !(stopped() || exact());
    }();
    store.m_ui64SecondListWeight = w2;
    if (!restore) return;
  }
  // 9. A small fixed scope set B is read directly.
  if (m_bFixedScopeSetBInUse != 0) {
    const bool japaneseSkip =
        c == Country::kJPN && first() != nullptr && first()->m_rows.Count() >= 3 &&
        first()->m_emPostalCode.m_i32Quality == 7 && QualityAt(*first(), 0, kTermStreet) == 0 &&
        QualityAt(*first(), 1, kTermStreet) == 0 && QualityAt(*first(), 0, kTermBuilding) == 7 &&
        QualityAt(*first(), 0, kTermSubBuilding) == 7;
    // A direct read replaces everything that follows: with 299 entries the set is read and the
    // search ends, with 300 it goes on to the scope sets.
    if (!japaneseSkip && m_fixedScopeSetB.EntryCount() < 300) {
      ReadScopeIdSetDirect(m_fixedScopeSetB, m_bestLocalityMatch.m_i32Score);
      return;
    }
  }
  // 10. The scope sets on side 1.
  while (ScopeIdSet* set = NextScopeSet(true)) PassScopeIdSet(*set, true, true);
  const bool broad = c == Country::kGBR || c == Country::kUSA || c == Country::kKOR;
  ExpandReferenceGroups(broad ? 500 : 100, true, false);
  ExpandReferenceGroups(200, false, false);
  ExpandPostBoxGroups();
  // 11.
  if (!mode2 && !HasNoPositiveCandidate()) {
    if (c != Country::kJPN && c != Country::kCHN && HasFinalCandidate()) return;
    if (HasFinalLocalityCandidate(false) && !MayMergeFurther()) {
      const MatchState& s = m_matchState;
      // Both ways out of this block end the search. It returns at once unless the score is below
      // 1000000, the postal code matched, the locality quality is at least 11 and the street
      // quality is 7. In that one case the street may still improve, so the other side of the
      // scope sets is read first, with m_bLeftSideOnly set.
      if (m_i32BestScore >= 1000000 || !postalMatched() || QualityAt(s, 0, kTermLocality) < 11 ||
          QualityAt(s, 0, kTermStreet) != 7) {
        return;
      }
      m_bLeftSideOnly = 1;
      while (ScopeIdSet* set = NextScopeSet(false)) {
        PassScopeIdSet(*set, false, true);
        ExpandReferenceGroups(200, false, false);
      }
      return;
    }
    if (KeepsResult(1)) return;
  }
  // 12-15.
  if (m_bWildcardSearch != 0) return;
  if (mode2) {
    if (!IsOutcomeAllowed() || m_i32BestScore == 1000000) {
      RequestCompletions(0);
    } else {
      for (std::uint64_t j = 0; j < MainSetCount(); ++j) ReadMainSetEntries(j, true);
    }
  }
  // The flag may already be set when control gets here, and then the second side of the scope sets
  // and the marked main sets are left out. The expansion after this block still runs.
  if (m_bSearchComplete == 0) {
    while (ScopeIdSet* set = NextScopeSet(false)) PassScopeIdSet(*set, false, true);
    ExpandReferenceGroups(300, false, false);
    for (std::uint64_t j = 0; j < MainSetCount(); ++j) {
      if (MainSetTokenMarked(j)) {
        PassPostalEntries(j, true);
      } else {
        AddInputPostalCodeScope(false);
      }
    }
  }
  ExpandReferenceGroups(200, true, false);

  // 16. The completion check.
  const auto finishTest = [&]() -> bool {  // true: return
    if (mode2 && m_bNoEarlyStop != 0) return false;
    if (DropsResult()) return false;
    if (!((!IsResultOpen() && HasFinalLocalityCandidate(false)) || HasCompleteLocalityCandidate())) {
      return false;
    }
    if (c == Country::kJPN && m_i32BestScore == 1000000) return false;
    const bool direct = LeavesElement4Unmatched() ||
                        (c == Country::kIND && m_bReadAccepted == 0 && (m_ui32TermSummary & 0x2) != 0);
    if (direct || ((m_ui32CandidateFlagWord & 0x1) != 0 && (HasNoConfirmedCandidate(false) || mode2))) {
      ReadCandidateSetIds(false);
    }
    // Just the first hit of side A is looked at: 51 ids count as large, 50 do not. Outside Japan
    // this ends the search except in Australia and China. In Japan a street match of kind 3 skips
    // both this test and the stop flag.
    const bool largeSideA = sideA.Count() != 0 && sideA[0].ids.Count() > 50;
    if (c == Country::kJPN) {
      const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
      if (street == nullptr || street->m_i32Kind != 3) {
        if (stopped() || largeSideA) return true;
      }
    } else {
      if (stopped()) return true;
      if (c != Country::kAUS && c != Country::kCHN && largeSideA) return true;
      const InputTermRow& streets = m_inputTermRows[kTermStreet];
      if (c == Country::kGBR && streets.Count() != 0 && TermText(streets[0]).IsEmpty()) return true;
    }
    m_bSearchComplete = 1;
    return false;
  };
  const InputTermRow& deliveryRow = m_inputTermRows[kTermDeliveryService];
  const bool pacific = c == Country::kAUS || c == Country::kNZL;
  // Input that is not purely a delivery service, or has no number for it, takes the ordinary
  // completion check. The other branch treats a numbered delivery service more carefully, since a
  // candidate can look complete by locality while its number is still unmatched.
  if (!IsDeliveryServiceOnly() || deliveryRow.Count() == 0 || deliveryRow[0].m_usNumberText.IsEmpty()) {
    if (pacific && first() != nullptr && QualityAt(*first(), 0, kTermLocality) > 9 &&
        QualityAt(*first(), 0, kTermDeliveryService) > 9) {
      return;
    }
    if (finishTest()) return;
  } else {
    if (postalMatched() && (m_ui32CandidateFlagWord & 0x1) != 0) ReadCandidateSetIds(false);
    if (m_bLocalityComplete != 0 || CandidateCount() == 0) {
      if (finishTest()) return;
    } else if (!mode2) {
      if (!HasUsableSet()) {
        // Australia is let through here without the completion check and goes on to the broader
        // passes, whereas other countries stop when no usable set exists.
        if (c != Country::kAUS) {
          if (HasNoConfirmedCandidate(false)) m_aui32RunValues[2] = 2;
          return;
        }
      } else if (!pacific) {
        if (finishTest()) return;
      } else {
        const ElementMatch* delivery = first() != nullptr ? first()->MatchAt(0, kTermDeliveryService) : nullptr;
        const UniString& t = TermText(deliveryRow[0]);
        // The delivery text must equal the input's unit for unit and the locality quality must be
        // 10 or more. Anything less goes to the completion check.
        if (first() != nullptr && QualityAt(*first(), 0, kTermLocality) > 9 && !t.IsEmpty() &&
            delivery != nullptr && SameUnits(t, delivery->m_usText)) {
          return;
        }
        if (finishTest()) return;
      }
    } else if (m_bNoEarlyStop == 0) {
      if (finishTest()) return;
    }
  }
  // 17. The side sets found entries directly.
  if (HasUsableSet() && (c == Country::kJPN ||
                         (m_bSideSearch != 0 && (!IsDeliveryServiceOnly() || IsOutcomeAllowed())))) {
    levelPass();
    // The total has to exceed 10, so ten collected ids are not enough to end here. Japan goes one
    // step further before returning: without direct hits and without a current locality, it reads
    // the side A hits of fewer than 300 ids directly.
    if (HasConfidentCandidate(0) && SideSetWeightTotal() > 10 && !mode2) {
      if ((m_ui32CandidateFlagWord & 0x1) != 0 && !HasSettledLocalityCandidate()) {
        ReadCandidateSetIds(false);
      }
      if (c != Country::kJPN) return;
      if (HasDirectHits() || m_i32CurrentLocalityIndex != -1) return;
      for (std::uint64_t i = 0; i < sideA.Count(); ++i) {
        if (sideA[i].collected.Count() < 300) {
          ReadCandidateSetDirect(sideA[i], m_bestLocalityMatch.m_i32Score);
        }
      }
      return;
    }
    // The flag word is compared as a whole: 0x10 together with any other bit does not end the
    // search by this condition.
    if (c == Country::kJPN &&
        ((m_bScopeReadDone != 0 && m_ui32CandidateFlagWord == 0x10) ||
         (m_scopeSets.Count() != 0 && m_scopeSets[0].EntryCount() != 0))) {
      return;
    }
  }
  // 18-21.
  if (m_bRetryStore != 0) {
    // The flag is cleared before the retry, so outside FASTCOMPLETION the store is retried once.
    // In that mode it is raised again for the later test of the same flag.
    m_bRetryStore = 0;
    if (PrepareStoreRetry()) ExpandReferenceGroups(500, true, false);
    if (mode2) m_bRetryStore = 1;
  }
  if (ExpandCandidateSets()) return;
  MarkStrictReads();
  if (m_bStrictReads != 0) {
    // The guard "> 4" keeps the integer quotient at 1 or more: 5 becomes 1, while 4 is left alone.
    // The weight is not put back, as this branch returns right after the expansion.
    if (c == Country::kUKR && postalMatched() && store.m_ui64IdRecordWeight > 4 &&
        m_i32BestScore < 999999) {
      store.m_ui64IdRecordWeight /= 4;
    }
    ExpandReferenceGroups(250, true, false);
    return;
  }
  if (HasAcceptedCandidate() && !DropsResult()) return;
  // 22. The "_X" form of the locality keys, or a direct read of the main
  // sets and the trimmed locality key.
  if ((!HasConfidentCandidate(0) || mode2) && !IsSearchBudgetSpent()) {
    // The suffix goes onto a copy, so the locality keys stay as they were for later lookups. Hits
    // found this way join side A after BuildSideSets has finished, which is why the distinct
    // second ids must be filled again before the sets are expanded.
    if (m_ui32SearchEffort < 500) {
      for (std::uint64_t k = 0; k < m_tlLocalityKeys.Count(); ++k) {
        UniString x(m_pAllocator, m_tlLocalityKeys[k]->m_usText);
        x.AppendAscii("_X");
        bool found = false;
        m_candidateSets.LookupWordKeys(x, *m_tlLocalityKeys[k], sideA, found);
      }
      FillDistinctSubIds(sideA);
      if (ExpandCandidateSets()) return;
    }
  } else {
    // IsLocalityComplete stands last on purpose of order: it writes m_bLocalityComplete, and it
    // runs only when the score, the main-set count and the kind have all passed.
    if ((m_i32BestScore < 900000 || HasNoConfirmedCandidate(false)) && MainSetCount() != 0 &&
        MainSetKind(0) == 1 && !IsLocalityComplete(first() != nullptr ? *first() : m_matchState)) {
      ReadCandidateSetIds(false);
    }
    if (m_bHalveLimits == 0 && m_tlLocalityKeys.Count() == 1) SearchTrimmedLocalityKey();
    if ((m_ui32CandidateFlagWord & 0x1) != 0) return;
  }
  // 23-24.
  if (m_bRetryStore != 0) (void)DropsResult();
  if (m_bHalveLimits != 0) return;
  if (m_bNoEarlyStop != 0) {
    const std::uint64_t w1 = store.m_ui64FirstListWeight, w2 = store.m_ui64SecondListWeight;
    store.m_ui64FirstListWeight = store.m_ui64SecondListWeight = 1;
    ExpandReferenceGroups(1000, false, false);
    store.m_ui64FirstListWeight = w1;
    store.m_ui64SecondListWeight = w2;
    if (c == Country::kJPN) m_bSearchComplete = 1;
  }
  // 25. The small side sets.
  if (!IsDeliveryServiceOnly()) {
    // The loop ends at the first set that reaches the limit, without trying later ones. The limit
    // is 15 when other usable sets exist and 100 when the side sets are all there is. A set of
    // fewer than 5 ids is expanded at once, which lets the finish test see its candidates; larger
    // ones get no expansion of their own inside the loop.
    while (m_bSearchComplete == 0) {
      WordHit* set = NextUnreadSet(false);
      const std::uint64_t limit = HasUsableSet() ? 15 : 100;
      if (set == nullptr || set->collected.Count() >= limit) break;
      PassCandidateSet(*set, false, false);
      if (set->collected.Count() < 5) ExpandReferenceGroups(300, true, false);
      if (finished()) return;
    }
  }
  // 26-29.
  if (m_i32BestScore == 1000000) return;
  ExpandReferenceGroups(400, true, false);
  if (mode2 && IsOutcomeAllowed() && postalMatched() &&
      !((m_ui32TermSummary & 0x10) != 0 && (m_ui16ReferenceOptions & 0x10) != 0)) {
    ReadCandidateSetIds(false);
  }
  if (m_bLevelPassDone == 0) levelPass();
  if (c == Country::kJPN && !postalMatched()) return;
  if (m_bReadAccepted != 0 && HasConfidentCandidate(0) && !mode2) return;
  if (!HasUsableSet() && m_candidateSets.MaxPostalCodeHitSize() > 500) m_bManySets = 1;
  // 30. The rescue by main set.
  const std::uint64_t s = store.m_ui64IdRecordWeight;
  // True when some candidate pairs a postal-code score of at least 800000 with a first-row
  // locality score of at least 860000 and settled levels. It lives on past the rescue: the final
  // cycles widen it with strong element matches, then use it to leave early or to skip the broad
  // read.
  bool g = false;
  if (CandidateCount() != 0) {
    for (std::uint64_t i = 0; i < m_matchStates.Count() && !g; ++i) {
      const MatchState& state = m_matchStates[i];
      const ElementMatch* locality = state.MatchAt(0, kTermLocality);
      g = state.m_emPostalCode.m_i32Score > 799999 && locality != nullptr &&
          locality->m_i32Score > 859999 && AreLocalityLevelsSettled(state);
    }
  }
  store.SecondList().Clear();
  const bool rescue = DropsResult();
  if (rescue || !(g || HasConfidentCandidate(100000)) || (postalMatched() && m_bReadAccepted == 0)) {
    const std::uint64_t f2 = kSearchLimitTable[2][column];
    for (std::uint64_t j = 0; j < MainSetCount(); ++j) {
      const std::uint64_t weight = MainSetWeight(j);
      // Heavy or unmarked sets are expanded with record weight 1. With f2 = 50, a weight of 101 is
      // heavy and 100 is not; the broad read below is left to sets that are light but unmarked.
      if (weight > 2 * f2 || !MainSetTokenMarked(j)) {
        PassPostalEntries(j, false);
        store.m_ui64IdRecordWeight = 1;
        ExpandReferenceGroups(200, true, false);
        store.m_ui64IdRecordWeight = s;
        if (weight <= 2 * f2 && !HasConfidentCandidate(0) &&
            ((m_ui32TermSummary & 0x611f) != 0 || postalMatched())) {
          ReadCandidateSetIds(false);
        }
        continue;
      }
      // The quarter is taken from the saved s, so repeated turns do not shrink the weight further:
      // s = 8 gives 2 each time. Without a postal match it serves the first expansion. With one, a
      // second expansion after the read uses it.
      if (!postalMatched() && s > 4 && HasNoConfirmedCandidate(false)) store.m_ui64IdRecordWeight = s / 4;
      ExpandReferenceGroups(200, true, false);
      store.m_ui64IdRecordWeight = s;
      if (!((m_ui32TermSummary & 0x10) != 0 && (m_ui16ReferenceOptions & 0x10) != 0)) {
        ReadCandidateSetIds(false);
      }
      if (postalMatched() && s > 4 && HasNoConfirmedCandidate(false)) {
        store.m_ui64IdRecordWeight = s / 4;
        ExpandReferenceGroups(200, true, HasDirectHits());
        store.m_ui64IdRecordWeight = s;
      }
    }
  }
  // 31. The final cycles: per-set limits, then relaxed main sets.
  if (c == Country::kJPN || IsSearchSettled() || IsSearchBudgetSpent()) return;
  for (std::uint64_t i = 0; i < m_matchStates.Count() && !g; ++i) {
    g = AreElementMatchesStrong(m_matchStates[i]);
  }
  if (IsResultOpen()) {
    const std::uint64_t f = kSearchLimitTable[4][column];
    if (!postalMatched() && s > 4 && HasNoConfirmedCandidate(false)) store.m_ui64IdRecordWeight = s / 4;
    for (std::uint64_t j = 0; j < MainSetCount(); ++j) {
      const std::uint64_t weight = MainSetWeight(j);
      // The heavier the set, the smaller its share: with f = 100, a weight of 50 gives a limit of
      // 20 and a weight of 500 gives 2. Testing for 0 first avoids a division by zero.
      if (weight != 0) ExpandReferenceGroups(10 * f / weight, true, false);
    }
    store.m_ui64IdRecordWeight = s;
  }
  if (c == Country::kCAN || postalMatched() || HasConfidentCandidate(0) || depth == kLevelNarrow ||
      (g && depth != kOptimizationLevelWide)) {
    return;
  }
  const std::uint32_t cycles = depth == kOptimizationLevelWide ? 2 : 1;
  for (std::uint32_t r = 1; r <= cycles && !HasConfidentCandidate(0); ++r) {
    // BuildMainSets got 0 at the start of the search and now gets 1, then 2 in a WIDE search. The
    // main sets may change with it, so MainSetCount() is asked again in each cycle and not kept
    // from before.
    BuildMainSets(r);
    for (std::uint64_t j = 0; j < MainSetCount(); ++j) {
      if (MainSetWeight(j) == 0) continue;
      PassPostalEntries(j, false);
      PassPostalEntries(j, true);
    }
    ExpandReferenceGroups(3 * kSearchLimitTable[3][column], true, false);
    if (HasConfidentCandidate(0)) return;
    if (!g) {
      ReadCandidateSetIds(false);
      if (HasConfidentCandidate(0)) return;
    }
    // The budget is tested at the end, so a cycle once begun is carried through unless a confident
    // candidate ends it earlier.
    if (IsSearchBudgetSpent()) return;
  }
}

}  // namespace QV
