// CountryProcessor: validates one address of one country against the
// country's reference data. The process driver makes one per QV_Process
// call on the general path (the base class, or a derived class for Brazil,
// Japan, Australia and New Zealand, France, Great Britain, Canada or the
// USA), calls Run once, translates the internal status and destroys it.
//
//     CountryProcessor processor(arguments);         // or CountryProcessorGBR
//     std::int32_t internal = processor.Run();       // 0, 151 or 206
//
// Internal statuses: 0 done; 151 no parse candidate (API 1100); 206 a step
// met a capacity limit or an inconsistency (API 1501). Exceptions of the
// allocators and of the checked reference views pass through Run.
//
// Countries differ only through the 165 virtual slots, in their fixed order
// (base/CountryProcessorSlots.h, generated from tools/processors/slots.txt):
// slot 0 is the destructor (slot 1, the deleting destructor, is the
// language's), slots 2 to 38 are those of MatchingLibProcessor. Each slot's
// line gives its number, its base answer ([false], [true], [nothing], [0],
// [base body] for behaviour built here, [country base (stand-in)] for
// behaviour of the processor steps still to come, which answers neutrally
// until then) and its contract. A caller may compare a slot that has an
// empty base answer with the default and skip the call; the effect is the
// same.
//
// The reference database is the request's AddressDatabaseFile; without one
// (or without its header) every reference setting is 0.
//
// How a run goes through the stages (Run, in base/CountryProcessor.cpp), and
// the folder under processors/ that holds each:
//   base/        the frame: construction from the arguments, the reference
//                settings and fall-back, the run steps, the slots, hooks,
//                snapshots, status codes and the shared helpers.
//   candidates/  each parse candidate is tidied (entries, levels, numbers,
//                texts) and its elements are marked as input terms;
//   rules/       the candidate rules and the country rules add readings of
//                a candidate (copies in the second candidate list);
//   terms/       input terms in their rows, search terms, term keys, links,
//                scoring and coverage, then the summary of the terms;
//   search/      the search keys and key groups, the candidate sets and the
//                two lookup objects read the reference records;
//   matching/    each reference record is interpreted against the terms
//                into the match state: element matches, level and element
//                conflicts, leftovers, house-number ranges;
//   ranking/     the current candidate is ranked among the saved states
//                (tie and preference cascades, pair decision, quality
//                and resolution codes);
//   results/     the end of the run builds result records from the saved
//                states: assembly, value writers, corrections, statuses;
//   completion/  FASTCOMPLETION replaces the search and ranking above with
//                its own run, pair decision and store;
//   countries/<country>/  the dedicated and derived country processors.
// The class body below is a map: each part is a header of the stage that
// owns it, included in place. The parts keep the members' declaration
// order, which is their order of construction (the candidate sets are
// built over the reference tables, the key builder over the tokenizer).
//
// Thread-safety: a processor belongs to the thread of its QV_Process call
// and takes no lock.

#ifndef QV_PROCESSORS_COUNTRYPROCESSOR_H
#define QV_PROCESSORS_COUNTRYPROCESSOR_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/GrowableBuffer.h"
#include "processors/ranking/CandidateAlternatives.h"
#include "processors/candidates/CandidateAttributes.h"
#include "processors/ranking/CandidateComparison.h"
#include "processors/candidates/CandidateReference.h"
#include "processors/search/CandidateSetStore.h"
#include "processors/candidates/CandidateTextRecord.h"
#include "processors/base/CountryProcessorArguments.h"
#include "processors/matching/ElementMatch.h"
#include "processors/matching/ElementMatchEntry.h"
#include "processors/base/MatchingLibProcessor.h"
#include "processors/terms/KeyBuilder.h"
#include "processors/matching/NumberRange.h"
#include "processors/base/ProcessorHelpers.h"
#include "processors/base/ProcessorSnapshot.h"
#include "processors/base/ProcessorTokenArray.h"
#include "processors/ranking/RankingSwitches.h"
#include "processors/search/ReferenceSettings.h"
#include "processors/search/ReferenceTypeMasks.h"
#include "processors/search/GeneralReferenceLookup.h"
#include "processors/base/IndexedText.h"
#include "processors/search/ReferenceCandidateSet.h"
#include "words/PlaceWordForms.h"
#include "processors/search/ReferenceIdSearch.h"
#include "processors/search/ScopeIdSet.h"
#include "processors/search/ReferencePairArray.h"
#include "processors/search/ReferenceWorkBlock.h"
#include "processors/terms/SearchTermList.h"
#include "processors/terms/StandardizedWordCache.h"
#include "processors/rules/TextGroupPair.h"
#include "refdata/DatabaseTables.h"
#include "text/StringList.h"
#include "words/ProcessorTokenizer.h"

namespace QV {

class IdSet;
class CandidateComparison;

// True when every non-empty alternative of a pattern ('|' and '^' end an
// alternative) has as many word boundaries (blanks and '~') as the first;
// an empty alternative with boundaries gives false.
bool HasEqualAlternativeWordCounts(const UniString& pattern);

// The countries whose street names are written as compounds of name and
// street word (AUT, BEL, CHE, DEU, LUX, SWE).
bool IsCompoundStreetCountry(std::int32_t country);

// The characters "0" to "9", U+2160 to U+217F and U+FF10 to U+FF19 of a text.
std::int32_t CountDigitCharacters(const UniString& text);
// True when every character carries the digit class (a code point above
// U+FFFF is none); true for the empty text.
bool IsAllDigits(const UniString& text);
// value := value - amount when amount is below value, else 0; the new value.
std::int32_t SubtractClampedAtZero(std::int32_t& value, std::int32_t amount);

// True when a 32-bit token-information value of an entry carries one of the
// marked bits 0x20, 0x40, 0x100 to 0x4000.
bool HasTokenInfoMark(std::uint32_t value);

// The number of values of a reference text: 1, plus one per ";" followed by
// another value, plus (unless `ignoreTildes`) one per "~".
std::int32_t CountReferenceValues(const UniString& text, bool ignoreTildes);
// The number of marked groups (pairs of U+00AC) of a text, one per
// ";"-separated part; 0 without a mark.
std::int32_t CountMarkedGroups(const UniString& text);

class CountryProcessor : public MatchingLibProcessor {
 public:
  explicit CountryProcessor(const CountryProcessorArguments& arguments);
  // 0 [base body] destroys every member, then the MatchingLibProcessor part.
  ~CountryProcessor() override;

  // The run sequence: the internal status.
  std::int32_t Run();

  // The first record the decision step hands on: the matched postal text and
  // its flag.
  struct DecisionRecord {
    explicit DecisionRecord(ZBRL::Allocator* allocator) : text(allocator) {}
    UniString text;
    bool flag = false;
  };
  // The level list of the sub-building entries that ResolveLevelConflicts
  // keeps: one level per entry, 0 past the sixth; entries past the capacity
  // are not listed and keep their levels.
  struct SubBuildingLevelList {
    static constexpr std::uint64_t kCapacity = 32;
    std::uint64_t levels[kCapacity] = {};
    std::uint64_t count = 0;
  };
  // The 165 slots (generated).
#include "processors/base/CountryProcessorSlots.h"

 public:
  // Reset operations of construction, of the postal-code path and of the
  // ranking steps.
  void ResetMatchContext();
  void ResetReferenceAreas();
  // Ids -1, state 0, texts, text record and view emptied, flags 0 but the
  // sixth (1), the compared bits clear.
  static void ResetCandidateReference(CandidateReference& reference);

  // Variant-pattern helpers of the word-pattern slots.
  void AlignVariantWordCounts(UniString& longForm, UniString& shortForm,
                              const UniString& fallback, bool pad);
  void DescriptorCodeKey(UniString& key, UniString& word, std::int64_t kind);
  void DirectionalCodeKey(UniString& key, UniString& word, std::int64_t kind);
  static void LimitPatternAlternatives(UniString& pattern);
  static void AppendPatternGroup(UniString& pattern, const UniString& group);
  static void AddRomanNumeralAlternative(UniString& pattern);
  static void AddZeroStrippedAlternative(UniString& text);
  static void AddZeroStrippedAlternativeWide(UniString& text);
  // Alternation lists ("|" between alternatives): LimitAlternatives keeps
  // what stands before the eleventh "|". AddVariantWithoutLeadingZeros,
  // when an ASCII "0" stands before the last character, appends "|" and the
  // list with the leading zeros of every number dropped, when that is
  // shorter and not empty; the Wide form takes full-width zeros too and
  // keeps a zero that stands before a Latin letter.
  static void LimitAlternatives(UniString& list);
  static void AddVariantWithoutLeadingZeros(UniString& list);
  static void AddVariantWithoutLeadingZerosWide(UniString& list);
  // Set when an element of a result candidate was rewritten, and when the
  // result building must offer each result to AdjustResultBuildings as a
  // country's result-candidate adjustment (the Japanese reading aliases).
  std::uint8_t m_bResultElementsRewritten = 0;
  std::uint8_t m_bAdjustResultCandidates = 0;
  // True when positions 6 to 17 of 18 element status codes all hold 0.
  static bool AreTrailingStatusCodesZero(const UniString& codes);

  // Reading and scoring a reference record.
#include "processors/search/CountryProcessorReferenceRecords.h"
  // Element matches from search terms, links, equality.
#include "processors/terms/CountryProcessorTermMatching.h"
  // The country hooks of every stage and the state they read.
#include "processors/base/CountryProcessorHooks.h"
  // Search keys and groups, key and pair scores, term filling.
#include "processors/search/CountryProcessorSearchKeys.h"

 public:
  // Read access for the term-matching tests.
  const ElementMatch& PostalCodeMatch() const { return m_matchState.m_emPostalCode; }
  std::int32_t PostalCodeFlags() const { return m_i32PostalCodeFlags; }
  const UniString& ReferencePostalCode() const { return m_usReferencePostalCode; }

  // Read access for the tests and the benchmarks.
  const MatchState& CurrentMatchState() const { return m_matchState; }
  const ElementStatusCodes& StatusCodes() const { return m_elementStatusCodes; }
  std::uint64_t RecordedMatches() const { return m_stRecordedMatches; }
  std::uint64_t EntriesTried() const { return m_stEntriesTried; }
  const CandidateTextRecordList& StreetWords() const { return m_streetWords; }
  const CandidateList& Candidates() const { return m_candidates; }
  const CandidateList& Results() const { return m_results; }
  std::uint32_t StatusCodeMask() const { return m_ui32StatusCodeMask; }
  std::int32_t AcceptScore() const { return m_i32AcceptScore; }
  std::int32_t ScoreMarginA() const { return m_i32ScoreMarginA; }
  std::int32_t ScoreMarginB() const { return m_i32ScoreMarginB; }
  std::uint64_t ModeCode() const { return m_stModeCode; }
  bool SingleLineInput() const { return m_bSingleLineInput != 0; }
  bool SingleLineOnly() const { return m_bSingleLineOnly != 0; }
  bool SplitsSearchTermWords() const { return m_bSplitSearchTermWords != 0; }
  bool UsesFastMergeRules() const { return m_bFastMergeRules != 0; }
  std::int32_t MergeValue() const { return m_i32MergeValue; }
  std::uint64_t SavedReferenceCount() const { return m_savedReferences.Count(); }
  std::uint64_t SavedAttributeCount() const { return m_savedAttributes.Count(); }
  std::uint64_t SavedReferencePairCount() const { return m_savedReferencePairs.Count(); }
  std::uint64_t ReferencePairCount() const { return m_referencePairs.Count(); }
  std::uint64_t FirstAccepted() const { return m_stFirstAccepted; }
  const ReferenceSettings& Settings() const { return m_settings; }
  std::uint32_t AreaLevels() const { return m_ui32AreaLevels; }

  // Run steps, element marking, result notes, level conflicts.
#include "processors/base/CountryProcessorRunSteps.h"
  // The candidate rules: guard, dispatcher, rules by topic.
#include "processors/rules/CountryProcessorCandidateRules.h"
  // Reference settings and tables, candidate sets, lookups.
#include "processors/search/CountryProcessorReferenceState.h"
  // Term-matching helpers and state, search-key lists.
#include "processors/terms/CountryProcessorTermState.h"
  // Interpretation and acceptance of reference records.
#include "processors/matching/CountryProcessorRecordInterpretation.h"
  // Result assembly, value writers, outcome and statuses.
#include "processors/results/CountryProcessorResultAssembly.h"
  // The ranking of the current candidate.
#include "processors/ranking/CountryProcessorRanking.h"
  // Number comparisons and element-match conflicts.
#include "processors/matching/CountryProcessorConflicts.h"
  // Result records from the chosen candidate; end of run.
#include "processors/results/CountryProcessorResultRecords.h"
  // Group expansion, reading and dispatch of the search.
#include "processors/search/CountryProcessorReferenceSearch.h"
  // The FASTCOMPLETION run.
#include "processors/completion/CountryProcessorCompletion.h"
  // The country rules and their reference look-ups.
#include "processors/rules/CountryProcessorCountryRules.h"
};

// The derived processors are in processors/countries/<country>/.

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRYPROCESSOR_H
