// The FASTCOMPLETION run: the candidates are prepared without the inner
// candidate sequence of a normal run, the search keys and the reference
// search run as usual, completion lookups follow for partial input, and
// the best ranked states become the results. The selection of those states
// also gives the run its result level: 5 a strong state was selected, 7
// only weak ones, 8 none.

#include <algorithm>

#include "processors/base/CountryProcessor.h"
#include "processors/matching/MatchStateReads.h"
#include "processors/candidates/PlaceOnlyCandidates.h"
#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"
#include "text/passes/LatinTransliteration.h"

namespace QV {
namespace {

constexpr std::uint64_t kCompletionLimit = 5000;
constexpr std::int32_t kLevelStrong = 5;
constexpr std::int32_t kLevelWeak = 7;
constexpr std::int32_t kLevelNone = 8;
constexpr std::int32_t kPerfect = 1000000;
constexpr std::uint32_t kStreetSideKinds = 0x611F;
constexpr std::uint32_t kPostalCodeKind = 0x20;

// The letters of a name in a test of typed letters, at most kMaxLetters of
// them: base letters in capitals, the separators (blank, hyphen,
// apostrophe, full stop) passed over, and the words SAINT and SAINTE as ST
// and STE, as a user writes them either way. A last word not followed by a
// separator is taken as it stands when `lastWordCut` is set (typed text
// ending in "SAINT" may go on as SAINTES).
constexpr std::uint32_t kMaxLetters = 96;
struct NameLetters {
  char16_t units[kMaxLetters];
  std::uint32_t count = 0;
};

char16_t TypedLetter(char16_t unit) {
  if (unit == u' ' || unit == u'-' || unit == u'\'' || unit == u'.' || unit == u'\u2019') return 0;
  const char16_t base = LatinBaseLetter(unit);
  if (base != 0) unit = base;
  return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

void LettersOf(const UniString& text, bool lastWordCut, NameLetters& out) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t length = text.GetUnitLength();
  out.count = 0;
  std::uint32_t wordStart = 0;
  for (std::uint32_t i = 0; i <= length && out.count < kMaxLetters; ++i) {
    const char16_t letter = i < length ? TypedLetter(units[i]) : 0;
    if (letter != 0) {
      out.units[out.count++] = letter;
      continue;
    }
    // A word ends here: SAINT and SAINTE shrink to ST and STE.
    const std::uint32_t n = out.count - wordStart;
    const bool whole = i < length || !lastWordCut;
    char16_t* w = out.units + wordStart;
    if (whole && (n == 5 || n == 6) && w[0] == u'S' && w[1] == u'A' && w[2] == u'I' &&
        w[3] == u'N' && w[4] == u'T' && (n == 5 || w[5] == u'E')) {
      w[1] = u'T';
      if (n == 6) w[2] = u'E';
      out.count = wordStart + (n == 5 ? 2 : 3);
    }
    wordStart = out.count;
  }
}

// `name` begins with the letters of `typed`, accents, case, separators and
// SAINT against ST aside ("Stone" begins STONEHAVEN and STONEY STANTON,
// "Acara" ACARAÚ, "Saint-Leonard" ST LEONARD DE NOBLAT); false for a typed
// text without letters.
bool BeginsWithTypedLetters(const UniString& name, const UniString& typed) {
  NameLetters n, t;
  LettersOf(typed, true, t);
  if (t.count == 0) return false;
  LettersOf(name, false, n);
  if (n.count < t.count) return false;
  for (std::uint32_t i = 0; i < t.count; ++i) {
    if (n.units[i] != t.units[i]) return false;
  }
  return true;
}

void Unselect(ZBRL::BitSet& set, std::uint64_t bit, std::uint64_t& count) {
  if (!TestBit(set, bit)) return;
  set.Words()[bit / 32] &= ~(1u << (bit % 32));
  --count;
}
void Select(ZBRL::BitSet& set, std::uint64_t bit, std::uint64_t& count) {
  if (TestBit(set, bit)) return;
  SetBit(set, bit);
  ++count;
}

}  // namespace

bool CountryProcessor::HasStrongPlaceTerm() const {
  for (const std::int64_t row : {kTermLocality, kTermPostalCode}) {
    const InputTermRow& terms = m_inputTermRows[row];
    for (std::uint64_t i = 0; i < terms.Count(); ++i) {
      if (terms[i].m_ui8Strength > 2) return true;
    }
  }
  return false;
}

bool CountryProcessor::CompletesTypedPlace(const MatchState& s) const {
  if ((m_ui32TermSummary & (kStreetSideKinds | kPostalCodeKind)) != 0) return false;
  const ElementMatch* locality = s.MatchAt(0, kTermLocality);
  return locality != nullptr && locality->m_pInputTerm != nullptr &&
         BeginsWithTypedLetters(locality->m_usText, locality->m_pInputTerm->m_usNormalizedText);
}

void CountryProcessor::ComposeSelectedSearchKeys() {
  PruneInputTerms();
  MarkReferenceTerms();
  BuildTermCoverage();
  SummariseSearchTerms();
  SelectCurrentCandidate(true, false);
  m_bStrongPlaceTerm = HasStrongPlaceTerm() ? 1 : 0;
  ComposeSearchKeys();
}

void CountryProcessor::RunFastCompletion() {
  if (m_i32Status != kProcessorDone) return;
  m_ui64BestCandidate = 0;
  if (m_eCountry != Country::kGBR) m_bRetryStore = 0;
  if (m_bSingleLineInput != 0) FilterSingleLineCandidates();

  // The candidates: tidied, completed, through the candidate rules, marked.
  for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
    CandidateRecord& candidate = m_candidates[i];
    candidate.m_stListIndex = i;
    candidate.m_stResultIndex = i;
    candidate.RemoveEmptyResidueEntries();
    candidate.TidyEntries();
    if (!candidate.IsActive()) continue;
    // The country's repair before the rules, as in the run of every other
    // mode.
    RewriteCandidate(candidate);
    CompleteCandidateElements(candidate);
    ApplyCompassWords(candidate);
    // An input given as one complete text takes the complete-address rules
    // (the joins its text shows), any other the candidate rules.
    if (m_ui16SearchKinds != 0 && IsCandidateCountWithinLimit()) {
      if (m_bSingleLineInput != 0) {
        ApplyCompleteAddressRules(candidate);
      } else {
        ApplyCandidateRules(candidate);
      }
    }
    if (candidate.IsActive()) MarkCandidateElements(candidate);
  }
  for (std::uint64_t j = 0; j < m_addedCandidates.Count(); ++j) {
    CandidateRecord& candidate = m_addedCandidates[j];
    candidate.m_stListIndex = j + m_candidates.Count();
    CompleteCandidateElements(candidate);
    if (candidate.IsActive()) MarkCandidateElements(candidate);
  }

  // The search over every candidate.
  for (std::uint64_t bit = 0; bit < 128; ++bit) SetBit(SelectedCandidates(), bit);
  ComposeSelectedSearchKeys();
  if (HasReferenceTables()) {
    SearchReferenceData();
      RunCompletionLookups();
  }
  SelectResultMatchStates();
  CloseFastCompletionRun();
}

void CountryProcessor::RunCompletionLookups() {
  const std::int32_t scope = m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
  if (scope == kScopeLocalityLevel || (StatesInUse() != 0 && m_bSingleLineInput == 0)) return;
  m_referenceIdSearch.m_ui32CompletionPass = 1;
  RequestCompletions(0);
  ExpandReferenceGroups(kCompletionLimit, false, false);

  // A second pass over the province terms when the input has no postal or
  // locality key: the ranked states without a good street are given up,
  // unless a strong province match stands first.
  if (m_tlPostalKeys.Count() != 0 || m_tlLocalityKeys.Count() != 0 ||
      m_tlSubLocalityKeys.Count() != 0 || m_inputTermRows[kTermProvince].Count() == 0 ||
      m_bStopSearch != 0) {
    return;
  }
  const std::uint64_t n = StatesInUse();
  for (std::uint64_t k = 0; k < n; ++k) {
    MatchState& s = m_matchStates[k];
    if (s.m_i32Score != 0 && QualityAt(s, 0, kTermProvince) > 6 &&
        ScoreAt(s, 0, kTermProvince) > 900000) {
      return;
    }
    if (QualityAt(s, 0, kTermStreet) <= 11) {
      s.Reset();
      if (k < m_savedReferences.Count()) ResetCandidateReference(m_savedReferences[k]);
      if (k < m_savedAttributes.Count()) m_savedAttributes[k].Reset();
    }
  }
  RequestCompletions(1);
  ExpandReferenceGroups(kCompletionLimit, false, false);
}

void CountryProcessor::CloseFastCompletionRun() {
  // Nothing selected: the results are built from the candidates without a
  // reference, as after a search that found nothing.
  if (m_results.Count() == 0) BuildResults();
  if (m_results.Count() == 0) WriteFallbackResult();
  if (!CanSkipStatusCodes()) SetBestResultStatusCodes();
  AdjustResultStatusCodes();
  MarkStreetTypeSpelling();
  FinishResults();
  WriteMatchedResults();
  WriteResultCopies();
  m_ui32ReadCounter += m_candidateSets.m_ui32LookupCount + m_referenceIdSearch.m_ui32LookupCount;
}

void CountryProcessor::SelectResultMatchStates() {
  const std::uint64_t n = std::min<std::uint64_t>(
      {StatesInUse(), kMaxRankedCandidates, m_savedReferences.Count(), m_savedAttributes.Count()});
  ZBRL::BitSet selected(m_pAllocator, kMaxRankedCandidates, kMaxRankedCandidates, 1);
  std::uint64_t& count = m_ui64SelectedMatchStates;
  count = 0;
  m_stDistinctMatchCount = 0;

  // 1.
  std::int32_t level = kLevelNone;
  if (m_bResultsCut != 0 && m_bStrongPlaceTerm == 0) m_i32BestScore -= 400000;
  ReviewRankedMatchStates();
  const bool dominated = MarkDominatedCandidates();

  // 2. France: an exact street with its house number somewhere.
  bool exact = false;
  if (m_eCountry == Country::kFRA) {
    for (std::uint64_t k = 0; k < n && !exact; ++k) {
      const MatchState& s = m_matchStates[k];
      exact = s.m_i32Score == kPerfect && QualityAt(s, 0, kTermStreet) > 6 &&
              s.m_aResults[0].m_i32Quality == 4;
    }
  }

  // A reading whose typed street found its street outranks the readings
  // of the same text as a place: while one does, every state is judged by
  // the terms of the whole input, so that the place states give way to it.
  // Otherwise each state is judged by the terms of its own reading. A
  // street that scores below a place reading's state does not outrank it
  // (a town typed whole, "Berlin", completed also into BERLINER ALLEE of
  // another town): the town stays first, the street after it.
  auto placeAlone = [this](const MatchState& s) { return IsPlaceAloneState(s); };
  std::int32_t bestPlaceAlone = 0;
  for (std::uint64_t k = 0; k < n; ++k) {
    const MatchState& s = m_matchStates[k];
    if (placeAlone(s)) bestPlaceAlone = std::max(bestPlaceAlone, s.m_i32Score);
  }
  bool streetFound = false;
  for (std::uint64_t k = 0; k < n && !streetFound; ++k) {
    const MatchState& s = m_matchStates[k];
    streetFound = s.m_i32Score > 0 && s.m_i32Score >= bestPlaceAlone &&
                  IsMatchStateIncomplete(s, m_ui32TermSummary) == 0 &&
                  !IsWeakMatchState(s, m_ui32TermSummary);
  }
  auto summaryOf = [this, streetFound](const MatchState& s) {
    return streetFound ? m_ui32TermSummary : TermSummaryOfReading(s.m_stCurrentCandidate);
  };
  auto incomplete = [this, &summaryOf](const MatchState& s) {
    return IsMatchStateIncomplete(s, summaryOf(s)) != 0;
  };
  auto weak = [this, &summaryOf](const MatchState& s) { return IsWeakMatchState(s, summaryOf(s)); };

  // 3. The first selection.
  bool postalGood = false;
  // The same among the states of a reading as a place alone.
  bool placePostalGood = false;
  bool promotion = false;
  std::int64_t first = -1;
  for (std::uint64_t k = 0; k < n; ++k) {
    MatchState& s = m_matchStates[k];
    if (s.m_i32Score == 0) continue;
    if (m_bResultsCut != 0) {
      if (m_bStrongPlaceTerm == 0 && QualityAt(s, 0, kTermStreet) != 13 &&
          QualityAt(s, 0, kTermBuilding) != 13 && QualityAt(s, 0, kTermOrganization) != 13) {
        s.m_i32Score = std::max(0, s.m_i32Score - 80000);
      }
    } else if (!m_savedReferences[k].m_bsCompared.Any() && s.m_i32Score <= 949999 && dominated &&
               !exact && m_i32BestScore >= kPerfect && !CompletesTypedPlace(s)) {
      continue;
    }
    Select(selected, k, count);
    if (first < 0) first = static_cast<std::int64_t>(k);
    if (s.m_emPostalCode.m_i32Quality > 6) {
      postalGood = true;
      if (placeAlone(s)) placePostalGood = true;
    }
    if (!incomplete(s) && !weak(s)) {
      level = kLevelStrong;
      ElementMatch* locality = s.MatchAt(0, kTermLocality);
      if (locality != nullptr && locality->m_i32Score == 999999 && locality->m_i32Quality == 7) {
        locality->m_i32Kind = 5;
        locality->m_i32Quality = 11;
      }
      // A good (not exact) postal code of the first state, with a strong
      // street and a locality that is unmatched or final, is promoted.
      if (k == 0 && !promotion && StrictnessOf(m_pProcessParameters) == kOptimizationLevelWide &&
          m_eCountry != Country::kGBR && s.m_ui32ReferenceKind != 0x20 &&
          s.m_emPostalCode.m_i32Quality == 7 && ScoreAt(s, 0, kTermStreet) > 880000 &&
          (QualityAt(s, 0, kTermLocality) == 8 || IsLocalityMatchFinal(s))) {
        promotion = true;
      }
    }
  }

  // 4. The postal promotion: the states are selected again against the
  // narrowed search.
  if (promotion) {
    PromotePostalCode(m_matchStates[0]);
    for (std::uint64_t k = 0; k < n; ++k) Unselect(selected, k, count);
    first = -1;
    for (std::uint64_t k = 0; k < n; ++k) {
      const std::int32_t total = m_matchStates[k].m_i32Score;
      if (total > 0 && (m_bResultsCut != 0 || total >= 880000 || m_i32BestScore < kPerfect)) {
        Select(selected, k, count);
        if (first < 0) first = static_cast<std::int64_t>(k);
      }
    }
  }

  // 5. The best selected state: the first of equal totals.
  m_i32BestScore = 0;
  std::int64_t best = first;
  for (std::uint64_t k = 0; k < n; ++k) {
    if (TestBit(selected, k) && m_matchStates[k].m_i32Score > m_i32BestScore) {
      m_i32BestScore = m_matchStates[k].m_i32Score;
      best = static_cast<std::int64_t>(k);
    }
  }

  // 6. Close rivals of a strong best state. A best state read as a place
  // alone keeps its rivals as the place typed alone does.
  if (best >= 0 &&
      (summaryOf(m_matchStates[static_cast<std::uint64_t>(best)]) & kStreetSideKinds) != 0 &&
      m_i32BestScore > 980000 &&
      !exact && level == kLevelStrong) {
    const auto b = static_cast<std::uint64_t>(best);
    const CandidateReference& topReference = m_savedReferences[b];
    const bool allowed = (m_bSingleLineInput == 0 || topReference.m_i32Value != 0) &&
                        topReference.m_abFlags[0] == 0;
    if (allowed) KeepCloseRivals(selected, count, b);
  }

  // 7.
  const std::int64_t bestIndex = best >= 0 ? best : (n != 0 ? 0 : -1);
  if (bestIndex >= 0) {
    m_ui64BestCandidate = m_matchStates[static_cast<std::uint64_t>(bestIndex)].m_stCurrentCandidate;
  }

  // 8. The USA builds its single-line results itself.
  if (m_eCountry == Country::kUSA && m_bSingleLineOnly != 0) {
    SetResultLevel(level);
    return;
  }

  // 9. The level of the selection.
  level = kLevelNone;
  for (std::uint64_t k = 0; k < n; ++k) {
    if (!TestBit(selected, k)) continue;
    const MatchState& s = m_matchStates[k];
    if (incomplete(s) || weak(s)) {
      if (level == kLevelNone) level = kLevelWeak;
    } else {
      level = kLevelStrong;
    }
  }

  // 10. Weak states beside street-side input. A state of a reading as a
  // place alone gives way to a postal code of its own reading's states (the
  // place under its code beside the same place without it), not to the code
  // of a street another reading found.
  if ((m_ui32TermSummary & kStreetSideKinds) != 0) {
    for (std::uint64_t k = 0; k < n; ++k) {
      if (!TestBit(selected, k)) continue;
      MatchState& s = m_matchStates[k];
      const bool placeOnly = IsPlaceOnlyCandidate(m_inputTermRows, s.m_stCurrentCandidate);
      if ((placeAlone(s) ? placePostalGood : postalGood) && s.m_emPostalCode.m_i32Quality < 7) {
        Unselect(selected, k, count);
      } else if (incomplete(s) || weak(s)) {
        if (level == kLevelStrong || level == 6) {
          if (IsOutcomeAllowed() || !placeOnly) {
            Unselect(selected, k, count);
          } else {
            s.m_i32Mark = 7;
          }
        } else {
          const std::int32_t streetQuality = QualityAt(s, 0, kTermStreet);
          if ((streetQuality == 4 || streetQuality == 7) && weak(s)) {
            Unselect(selected, k, count);
          } else {
            level = kLevelWeak;
            // Raised, but never past a perfect total.
            if (!placeOnly && !IsOutcomeAllowed() && m_bSingleLineInput == 0) {
              s.m_i32Score = std::min(kPerfect, s.m_i32Score + 150000);
            }
          }
        }
      }
    }
  }
  SetResultLevel(level);

  // 11.
  for (std::uint64_t k = 0; k < n; ++k) {
    MatchState& s = m_matchStates[k];
    if (!TestBit(selected, k)) {
      s.m_i32Score = 0;
      continue;
    }
    ElementMatch* delivery = s.MatchAt(0, kTermDeliveryService);
    if (delivery != nullptr && s.m_i32Score < kPerfect && delivery->m_i32Quality == 4 &&
        s.m_aResults[2].m_i32Quality == 4 && delivery->m_i32CountValue > 0 &&
        delivery->m_i32Score < kPerfect) {
      delivery->m_i32CountValue = 0;
      s.m_i32Score = ComputeCandidateScore(s, true, m_ui32ScoreOptions);
    }
  }

  // The status writers tell one completion from several by this count,
  // taken before the result building below empties the selection.
  m_stDistinctMatchCount = CountDistinctSelections(selected, n);

  // 12. The results of the selection are allotted, then built best first
  // up to the result limit.
  AllotResults(selected);
  const std::int32_t limit = MaxResultCount();
  while (count != 0 && (limit <= 0 || m_results.Count() < static_cast<std::uint64_t>(limit))) {
    const std::int64_t next = FindBestPendingMatchState(selected);
    if (next < 0) break;
    EmitNextBestResults(selected);
    if (TestBit(selected, static_cast<std::uint64_t>(next))) break;
    --count;
  }
}

void CountryProcessor::PromotePostalCode(const MatchState& state) {
  m_bSkipImproveCheck = 1;
  m_bSearchComplete = 0;
  m_bStopSearch = 0;
  m_tlPostalKeys.Clear();
  m_tokenizer.AddToken(state.m_emPostalCode.m_usText, m_tlPostalKeys, false);
  if (!HasReferenceTables()) return;
  BuildMainSets(0);
  WordHitList& sets = m_candidateSets.PostalCodeHits();
  for (std::uint64_t i = 0; i < sets.Count(); ++i) AddPostalSetScopes(sets[i]);
}

// A set of few postal-code entries gives each entry's scopes, as post-box
// scope and plain; a set that changes its entry six times or more is only
// marked read.
void CountryProcessor::AddPostalSetScopes(WordHit& set) {
  constexpr std::uint64_t kMaxEntryChanges = 6;
  const std::uint64_t n = set.PairCount();
  set.info.marks[kMarkMatched] = 1;
  std::uint64_t changes = 0;
  for (std::uint64_t i = 1; i < n; ++i) changes += set.Id(i) != set.Id(i - 1) ? 1 : 0;
  if (changes >= kMaxEntryChanges) return;
  const auto count = static_cast<std::uint32_t>(n);
  for (std::uint64_t a = 0; a < n; ++a) {
    const std::uint32_t id = set.Id(a);
    if (a > 0 && id == set.Id(a - 1)) continue;
    m_ui32CurrentScopeId = set.SubId(a);
    MatchElementAgainstReference(id);
    const UniString text(m_pAllocator, m_usReferencePostalCode);
    AddPostalCodeScope(text, id, count, false, true, true);
    AddPostalCodeScope(text, id, count, false, true, false);
  }
}

// The close rivals of the best state `b` that stay selected.
void CountryProcessor::KeepCloseRivals(ZBRL::BitSet& selected, std::uint64_t& count,
                                       std::uint64_t b) {
  const MatchState& top = m_matchStates[b];
  const std::int32_t B = m_i32BestScore;
  const std::int32_t c = m_eCountry;
  const std::uint64_t n = std::min<std::uint64_t>(StatesInUse(), m_savedReferences.Count());
  auto exactTest = [&](std::uint64_t k, std::int32_t t) {
    if (B != kPerfect || t == kPerfect) return;
    const MatchState& s = m_matchStates[k];
    if (c == Country::kCAN && QualityAt(s, 0, kTermSubBuilding) == 8 &&
        (s.m_aResults[0].m_i32Quality == 13 || s.m_aResults[0].m_i32Quality == 8) &&
        KindAt(s, 0, kTermStreet) != 3 && s.m_emPostalCode.m_i32Quality == 13) {
      return;
    }
    Unselect(selected, k, count);
  };
  for (std::uint64_t k = 0; k < n; ++k) {
    if (!TestBit(selected, k)) continue;
    const MatchState& s = m_matchStates[k];
    if (c == Country::kUSA && !(QualityAt(top, 0, kTermStreet) == 13 ||
                                QualityAt(s, 0, kTermStreet) != 13 ||
                                static_cast<std::int64_t>(s.m_i32Score) + 100000 < B)) {
      continue;
    }
    if (c == Country::kDEU && IndexAt(s, kTermLocality) != IndexAt(top, kTermLocality)) continue;
    const std::int32_t t = s.m_i32Score;
    const std::int32_t topOrg = QualityAt(top, 0, kTermOrganization);
    const bool dominates = TestBit(m_savedReferences[k].m_bsCompared, b);
    if (static_cast<std::int64_t>(t) + 50000 < B && topOrg != 4 && topOrg != 8) {
      if (c == Country::kDEU) {
        const bool near = QualityAt(top, 0, kTermStreet) != 13 && B <= t + 100000;
        if (!((near || dominates) && (B != kPerfect || t == kPerfect))) Unselect(selected, k, count);
        continue;
      }
      if (c != Country::kCAN && !dominates) {
        Unselect(selected, k, count);
        continue;
      }
    }
    exactTest(k, t);
  }
}

// Two selected states name one reference entry when they matched the same
// street, delivery service, locality and postal-code entries of the
// reference data (two readings of the input that found one street count
// once); one street under two postal codes, or two places of one name,
// count twice, though their texts are alike. A state without a postal-code
// entry (a place reached by its own key) is the entry of a state that
// matched it with its code, so a place listed alone and under its code
// counts once.
std::uint64_t CountryProcessor::CountDistinctSelections(const ZBRL::BitSet& selected,
                                                        std::uint64_t n) const {
  // Whether `a` names the entry of `b`.
  auto within = [](const MatchState& a, const MatchState& b) {
    for (const std::int64_t slot : {std::int64_t{kTermStreet}, std::int64_t{kTermDeliveryService},
                                    std::int64_t{kTermLocality}}) {
      if (IndexAt(a, slot) != IndexAt(b, slot)) return false;
    }
    return a.m_emPostalCode.m_i32Index == -1 || a.m_emPostalCode.m_i32Index == b.m_emPostalCode.m_i32Index;
  };
  std::uint64_t distinct = 0;
  for (std::uint64_t k = 0; k < n; ++k) {
    if (!TestBit(selected, k)) continue;
    const MatchState& s = m_matchStates[k];
    const bool codeless = s.m_emPostalCode.m_i32Index == -1;
    bool repeated = false;
    for (std::uint64_t j = 0; j < n && !repeated; ++j) {
      if (j == k || !TestBit(selected, j)) continue;
      // An earlier state of the entry, or a later one that holds its code.
      const bool counted = j < k || (codeless && m_matchStates[j].m_emPostalCode.m_i32Index != -1);
      repeated = counted && within(s, m_matchStates[j]);
    }
    if (!repeated) ++distinct;
  }
  return distinct;
}

std::int32_t CountryProcessor::IndexAt(const MatchState& s, std::int64_t slot) {
  const ElementMatch* m = s.MatchAt(0, slot);
  return m != nullptr ? m->m_i32Index : -1;
}

}  // namespace QV
