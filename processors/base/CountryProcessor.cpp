// CountryProcessor: construction, the match-context resets and the run
// sequence.

#include "processors/base/CountryProcessor.h"

#include "processors/base/PatternText.h"
#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::int32_t kSwitchOnCode = kSwitchOn;
constexpr std::int32_t kStrictnessNarrow =
    ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));
constexpr std::uint64_t kMaxCandidates = 30;
constexpr std::uint64_t kSavedStates = 100;

bool IsScriptCountry(std::int32_t c) {
  switch (c) {
    case Country::kJPN: case Country::kCHN: case Country::kHKG: case Country::kUKR:
    case Country::kTWN: case Country::kGRC: case Country::kKAZ: case Country::kKOR:
    case Country::kMAC: case Country::kMDA: case Country::kMKD: case Country::kRUS:
    case Country::kBGR: case Country::kBLR:
      return true;
    default:
      return false;
  }
}

// The answer of the candidate-flag classification: the ranking decides, so
// every combination counts as satisfied.
std::int32_t ClassifyCandidateFlags(std::int32_t, bool, std::uint32_t, std::uint32_t) { return 0; }

const AddressDatabaseFile* AddressFileOf(const ProcessorRequest& request) {
  return dynamic_cast<const AddressDatabaseFile*>(request.database);
}

}  // namespace

CountryProcessor::CountryProcessor(const CountryProcessorArguments& a)
    : MatchingLibProcessor(a),
      m_referenceTables{a.allocator, AddressFileOf(a.request), a.request.cache},
      m_referenceFile(AddressFileOf(a.request)),
      m_workingCandidate(a.allocator),
      m_tokenizer(a.allocator, a.country, 4, 1),
      m_keyBuilder(a.allocator, &m_tokenizer, a.country),
      m_settings(a.allocator),
      m_referenceKinds(a.allocator, 8, 8, 1),
      m_usWorkTextA(a.allocator),
      m_usWorkTextB(a.allocator),
      m_streetWords(a.allocator, 1),
      m_tokens(a.allocator),
      m_elementMatchEntries(a.allocator, 1),
      m_referenceWork(a.allocator),
      m_resultReferences(a.allocator, 128, 128, 1),
      m_currentReference(a.allocator),
      m_savedReferences(a.allocator),
      m_currentAttributes(a.allocator),
      m_savedAttributes(a.allocator),
      m_referencePairs(a.allocator, 1),
      m_savedReferencePairs(a.allocator),
      m_currentElementMatch(a.allocator),
      m_spareElementMatch(a.allocator),
      m_resultMatchState(a.allocator),
      m_resultReference(a.allocator),
      m_usResultText(a.allocator),
      m_textGroups(a.allocator),
      m_usLookupText(a.allocator),
      m_usSubEntryText(a.allocator),
      m_subEntryBytes(a.allocator, 1),
      m_primaryIds(a.allocator, 1),
      m_secondaryIds(a.allocator, 1),
      m_keptDeliveryMatches{ElementMatch(a.allocator), ElementMatch(a.allocator)},
      m_workingTexts(a.allocator),
      m_referenceParts(a.allocator) {
  m_tokens.Reserve(50);
  m_elementMatchEntries.Reserve(10);
  m_savedReferences.Reserve(kSavedStates);
  m_savedReferences.AppendNew();
  m_savedAttributes.Reserve(kSavedStates);
  m_savedAttributes.AppendNew();
  m_referencePairs.Reserve(kSavedStates);
  m_savedReferencePairs.Reserve(kSavedStates);
  m_savedReferencePairs.AppendNew(1);
  ReadReferenceSettings();
  // The alternative names of a reference record's street-side words are
  // taken under the same MatchingAlternatives setting as those of its areas.
  m_i32AlternativeNames =
      m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingAlternatives : 0;
  m_workingCandidate.Assign(*a.inputRecord);
  const std::int32_t c = m_eCountry;
  m_bSplitSearchTermWords =
      c == Country::kSGP || c == Country::kHKG || c == Country::kIRL || c == Country::kUSA;
  // Spanish reference data carries its sub-buildings as triples (the value
  // of slot 5 holds those of slots 5, 6 and 7).
  m_bSubBuildingTriples = c == Country::kESP ? 1 : 0;
  ResetMatchContext();
}

CountryProcessor::~CountryProcessor() {
  m_secondaryIds.ReleaseStorage();
  m_primaryIds.ReleaseStorage();
  m_subEntryBytes.ReleaseStorage();
  m_savedReferencePairs.Destroy();
  m_savedAttributes.Destroy();
  m_savedReferences.Destroy();
  m_streetWords.Destroy();
  m_tokens.Destroy();
  m_elementMatchEntries.Destroy();
}

void CountryProcessor::ResetMatchContext() {
  m_usWorkTextA.AssignOrClear(UniString());
  m_usWorkTextB.AssignOrClear(UniString());
  m_bEntryResultBuilt = 0;
  m_bCandidateElementsMarked = 0;
  m_stReferenceGroupSize = 0;
  m_ui32ReferenceFlagWord = 0;
  m_ui32ReferenceCompanion = 0;
  m_bSearchTermSummary = 0;
  m_i32ProvinceLevelResult = 0;
  m_bGbrAreFlag = (m_eCountry == Country::kGBR && m_ui16ReferenceVersion > 5) ||
                  m_eCountry == Country::kARE;
  m_i32MergeValue = 4;
  m_bFastMergeRules = m_eProcessMode == kProcessFastCompletion || m_eCountry == Country::kUSA;
  // FASTCOMPLETION and the USA merge through the id search; every other run
  // through the general lookup.
  m_pGroupStore = m_bFastMergeRules ? static_cast<ReferenceIdGroups*>(&m_referenceIdSearch)
                                    : static_cast<ReferenceIdGroups*>(&m_generalLookup);
  m_currentElementMatch.Reset(false);
  m_spareElementMatch.Reset(false);
  m_usResultText.AssignOrClear(UniString());
  ResetCandidateReference(m_currentReference);
  m_currentAttributes.Reset();
  ResetReferenceAreas();
  for (std::int64_t& id : m_ai64GroupIds) id = -1;
  for (std::int64_t& s : m_ai64NumberSlotMap) s = -1;
  for (std::int64_t& s : m_ai64TermSlotMap) s = -1;
}

void CountryProcessor::ResetCandidateReference(CandidateReference& r) {
  r.m_i32Value = -1;
  r.m_i32RecordIndex = -1;
  r.m_i32LookupId = -1;
  for (UniString& text : r.m_ausTexts) {
    if (!text.IsEmpty()) text.AssignOrClear(UniString());
  }
  r.m_texts.Clear();
  r.m_view.Clear();
  for (std::uint8_t& flag : r.m_abFlags) flag = 0;
  r.m_abFlags[5] = 1;
  for (std::uint8_t& fixed : r.m_abFixedResults) fixed = 0;
  ClearBits(r.m_bsCompared);
}

void CountryProcessor::ResetReferenceAreas() {
  for (std::uint64_t i = 0; i < m_savedReferences.Count(); ++i) {
    ResetCandidateReference(m_savedReferences[i]);
    if (i < m_savedAttributes.Count()) m_savedAttributes[i].Reset();
  }
  m_stMatchStatesUsed = 0;
}

bool CountryProcessor::IsCandidateCountWithinLimit() const {
  return m_candidates.Count() + m_addedCandidates.Count() <= kMaxCandidates;
}

std::int32_t CountryProcessor::Run() {
  if (m_i32Status != kProcessorDone) return m_i32Status;
  m_stFirstAccepted = 0;
  m_bSkipResultMerging = 0;
  const std::int32_t c = m_eCountry;
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  if (c == Country::kUSA && !fast) {
    if (m_bSingleLineOnly == 0) {
      WriteFallbackResult();
    } else {
      TakeSingleInputLine();
      RunSingleLineSearch();
      PostProcessResults();
    }
    // The early paths hand what they built to the address object's lists.
    WriteMatchedResults();
    WriteResultCopies();
    return m_i32Status;
  }
  if (c == Country::kIND && (!HasReferenceTables() || !m_referenceFile->IsHeaderRead() ||
                             (m_referenceFile->Header().formatVersion >> 8) != 0)) {
    // Without its header, or with the alternative-engine flag, India gets
    // the fallback result only.
    WriteFallbackResult();
    WriteMatchedResults();
    WriteResultCopies();
    return m_i32Status;
  }
  if (m_eProcessMode == kProcessCertified && UseCertifiedPath()) {
    // The country's own CERTIFIED results are published like any others.
    WriteMatchedResults();
    WriteResultCopies();
    return m_i32Status;
  }
  if (IsScriptCountry(c) && m_ai32ScriptRouting[0] == 2 && m_candidates.Count() != 0) {
    // A script country whose first candidate is written for another
    // country's data routes its result to the Latin-script side.
    const CandidateRecord& first = m_candidates[0];
    if (m_ai32ScriptRouting[1] == 2) {
      if (first.TestCountryCode(Country::kGBR)) m_bScriptCountryResult = 1;
    } else if (c == Country::kMAC && first.TestCountryCode(Country::kPRT)) {
      m_bScriptCountryResult = 1;
    }
  }
  if (m_pProcessParameters != nullptr && m_pProcessParameters->MatchingExtendedArchive == kSwitchOnCode) {
    m_candidateSets.m_bExtendedArchive = 1;
    m_bCandidateSetMatching = 1;
  }
  if (!m_referenceKinds.Any()) SetDefaultReferenceKinds();
  CollectAreaLevels();
  if (c == Country::kIRL || c == Country::kJPN || m_candidates.Count() > 1) FilterCandidates();
  if (fast) {
    const std::int32_t raise = StrictnessOf(m_pProcessParameters) == kStrictnessNarrow ? 35000 : 100000;
    m_i32ScoreMarginA += raise;
    m_i32ScoreMarginB += raise;
    RunFastCompletion();
    return m_i32Status;
  }

  ClearBits(m_acceptedCandidates);
  m_stFirstAccepted = 0;
  if (IsInputUnmatchable(m_candidates[0])) {
    ClearBits(m_acceptedCandidates);
    m_stFirstAccepted = 0;
  } else {
    ProcessCandidates();
  }

  if (m_bEntryResultBuilt != 0) {
    BuildResults();
  } else if (m_acceptedCandidates.Any() && m_bStopCandidates == 0) {
    // The term coverage and the term-row restriction work over the
    // accepted candidates.
    SelectedCandidates().Assign(m_acceptedCandidates);
    PruneInputTerms();
    MarkReferenceTerms();
    BuildTermCoverage();
    SummariseSearchTerms();
    SelectCurrentCandidate(true, false);
    m_bSearchTermSummary = SummariseTerms() ? 1 : 0;
    AddCityStateSearchTerms();
    // The search: every reference record it matches is ranked among the
    // saved candidate states, from which the end of the run builds the
    // results; without a saved state the candidates are built as they are.
    ComposeSearchKeys();
    if (HasReferenceTables()) SearchReferenceData();
    PostProcessResultLists();
    // The saved states build the results; when none survives the end of
    // the run, the candidates are built as they stand, so that the result
    // still carries a verdict.
    if (StatesInUse() != 0) FinishRun();
    if (m_results.Count() == 0) BuildResults();
  } else {
    MarkCandidateElements(m_candidates[0]);
    SelectCurrentCandidate(true, false);
  }

  if (m_results.Count() == 0) {
    WriteFallbackResult();
    if (m_results.Count() != 0 && m_results[0].GetProvinceCount() == 0) m_i32ProvinceLevelResult = 0;
    MarkStreetTypeSpelling();
  }
  if (!CanSkipStatusCodes()) SetBestResultStatusCodes();
  AdjustResultStatusCodes();
  if (m_eProcessMode == kProcessCertified) FinishCertified();
  FinishResults();
  WriteMatchedResults();
  WriteResultCopies();
  m_ui32ReadCounter += m_candidateSets.m_ui32LookupCount + m_generalLookup.m_ui32LookupCount;
  return m_i32Status;
}

// The German street-type test: the first result's level-1 street gets
// attribute 0x100000 when its text is a recognised street-type spelling.
void CountryProcessor::MarkStreetTypeSpelling() {
  if (m_bStreetMarking == 0 || m_bGermanSpeaking == 0 || m_results.Count() == 0) return;
  CandidateRecord& first = m_results[0];
  for (std::uint64_t i = 0; i < first.GetStreetCount(); ++i) {
    if (LevelOfFlags(first.GetStreetLevelFlags(i)) != 1) continue;
    UniString text = first.GetStreetElementList(i, 4).JoinText();
    UpperCaseIfNeeded(text);
    if (FindStreetTypeForm(text)) first.SetStreetAttr3(i, 1048576);
    break;
  }
}

void CountryProcessor::ProcessCandidates() {
  m_stFirstAccepted = kNoCandidate;
  const std::int32_t c = m_eCountry;
  if (c != Country::kFRA) m_inputCandidate.NormaliseStreetLevels();
  if (m_bSingleLineInput != 0) TakeSingleInputLine();
  if ((c == Country::kGBR || c == Country::kIRL) && TryPostalCodeEntries()) return;
  ResetMatchState();
  for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
    CandidateRecord& candidate = m_candidates[i];
    if (candidate.secondWord == 0) candidate.secondWord = 1;
    candidate.m_stListIndex = i;
    candidate.m_stResultIndex = i;
    candidate.RemoveEmptyResidueEntries();
    candidate.NormaliseStreetLevels();
    // The street entries are completed by the candidate's tidying: empty
    // entries and levels settled, numbers moved into part sub-entries.
    candidate.TidyEntries();
    candidate.NormalizeEntryNumbers();
    RewriteCandidate(candidate);
    // Copies the level conflicts append are walked by this same loop.
    ResolveLevelConflicts(candidate);
    NormaliseCandidateLevels(candidate);
    MoveRepeatedLevel2ToResidue(candidate);
    if (i == 0 && candidate.GetStreetCount() == 2) MergeTwoStreets(candidate);
  }
  for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
    CandidateRecord& candidate = m_candidates[i];
    if (m_ui16CandidateRules != 0 && IsCandidateCountWithinLimit()) {
      ApplyCandidateRules(candidate);
      if (m_bStopCandidates != 0) return;
    }
    if (!candidate.IsActive()) continue;
    MarkCandidateElements(candidate);
    if (m_bSpain != 0) CollectStreetWords(candidate);
    AcceptCandidate(candidate, i, false);
  }
  AfterCandidates();
  if (ShouldAddInputCandidate(m_candidates.Count() > 0 ? &m_candidates[0] : nullptr)) {
    CandidateRecord& added = m_addedCandidates.AppendNew(m_inputCandidate);
    NormaliseCandidateLevels(added);
    CompleteCandidateElements(added);
    ResolveLevelConflicts(added);
  }
  for (std::uint64_t j = 0; j < m_addedCandidates.Count(); ++j) {
    const std::uint64_t index = j + m_candidates.Count();
    CandidateRecord& candidate = m_addedCandidates[j];
    candidate.m_stListIndex = index;
    if (!candidate.IsActive()) continue;
    MarkCandidateElements(candidate);
    if (m_bSpain != 0) CollectStreetWords(candidate);
    AcceptCandidate(candidate, index, false);
  }
  // Every street term exists now: the Turkish terms of the two street-type
  // words are marked for the evaluation.
  MarkStreetTypeTerms();
  if (m_stFirstAccepted >= m_candidates.Count()) m_stFirstAccepted = 0;
}

void CountryProcessor::AcceptCandidate(CandidateRecord& candidate, std::uint64_t i, bool relaxed) {
  const std::int32_t c = m_eCountry;
  const std::uint32_t f = i < kCandidateTableSize ? m_aCandidateTable[i].m_ui32Flags : 0;
  auto accept = [this, i] { SetBit(m_acceptedCandidates, i); };
  auto acceptAndMark = [this, i, &accept] {
    accept();
    if (m_stFirstAccepted == kNoCandidate) m_stFirstAccepted = i;
  };
  if (c == Country::kGBR) relaxed = false;
  const std::int32_t scope = m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
  if (scope == kScopeLocalityLevel && (f & 0x40) != 0) return accept();
  if ((f & 0x60) != 0) {
    if (c == Country::kFRA && (f & 0x01) != 0) return accept();
    if (c == Country::kTUR) {
      for (std::uint64_t b = 0; b < candidate.GetBuildingCount(); ++b) {
        if (candidate.IsBuildingElementListEmpty(b, 3) || candidate.IsBuildingElementListEmpty(b, 2)) {
          return accept();
        }
      }
    }
    if (c == Country::kTWN && (f & 0x2000) != 0) return accept();
  } else if (c == Country::kMAC && (f & 0x17) != 0) {
    return accept();
  }
  if ((f & 0x21) == 0x21) return acceptAndMark();
  const std::uint32_t quality = m_abSettings[3];
  if (!relaxed) {
    if (!IsLocalityKeyFound(i)) return;
    if (ClassifyCandidateFlags(c, true, f, quality) == 0) accept();
    return;
  }
  if (c != Country::kAUS && IsLocalityKeyFound(i) && (f & 0x08) != 0) return acceptAndMark();
  const std::int32_t answer = ClassifyCandidateFlags(c, false, f, quality);
  if (answer == 0 || answer == 8) acceptAndMark();
}

bool CountryProcessor::IsLocalityKeyFound(std::uint64_t i) {
  const std::int32_t c = m_eCountry;
  if ((i < kCandidateTableSize && (m_aCandidateTable[i].m_ui32Flags & 0x57) != 0) || c == Country::kISR ||
      c == Country::kSGP) {
    return true;
  }
  // A Japanese town typed without its county stands alone at the district
  // level, below the county it belongs to: its name is looked up there.
  if (c == Country::kJPN && i < kCandidateTableSize &&
      (m_aCandidateTable[i].m_ui32Flags & 0x240) == 0x200) {
    return true;
  }
  const InputTermRow& row = m_inputTermRows[kLookupTermRow];
  const InputTerm* term = nullptr;
  for (std::uint64_t k = 0; k < row.Count() && term == nullptr; ++k) {
    if (TestBit(row[k].m_bsCandidates, i)) term = &row[k];
  }
  if (term == nullptr) return false;
  const UniString& text = term->m_usEntryText;
  if (c == Country::kJPN) return text.GetCharLength() > 2;
  if (text.GetCharLength() < m_abSettings[1]) return false;
  UniString key(text);
  key.NormalizeForCompare(false);
  if ((key.GetClassFlags() & 0x40000) == 0x40000) key.RemoveCodePoint(u' ');
  if (key.GetCharLength() > m_abSettings[2]) return false;
  if (key.GetCharLength() > 28) key.Truncate(28);
  if (key.GetCharLength() < 3 || !HasReferenceTables()) return false;
  // The lookup term is the postal code of the postal-code path: a file keeps
  // the codes in its postal-code index, beside the names of its word index.
  return m_referenceFile->Index(kWordIndex).FindText(m_referenceTables.cache, key) != 0 ||
         m_referenceFile->Index(kPostalCodeIndex).FindText(m_referenceTables.cache, key) != 0;
}

void CountryProcessor::CollectAreaLevels() {
  auto collect = [this](const AddressRecord& record) {
    for (std::uint64_t i = 0; i < record.GetLocalityCount(); ++i) {
      const std::uint32_t level = LevelOfFlags(record.GetLocalityLevelFlags(i));
      if (level != 0) m_ui32AreaLevels |= 1u << level;
    }
    for (std::uint64_t i = 0; i < record.GetProvinceCount(); ++i) {
      const std::uint32_t level = LevelOfFlags(record.GetProvinceLevelFlags(i));
      if (level != 0) m_ui32AreaLevels |= 1u << (level + 6);
    }
  };
  collect(m_inputCandidate);
  if (m_candidates.Count() != 0) collect(m_candidates[0]);
}

void CountryProcessor::SetDefaultReferenceKinds() {
  if (m_eCountry == Country::kIND) SetBit(m_referenceKinds, 0);
}

}  // namespace QV
