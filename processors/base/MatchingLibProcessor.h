// MatchingLibProcessor: the base part of every country processor, which
// ties it to the matching library: the processor's own memory region
// "Matching lib" (2 MiB from the context allocator), the matching library
// facade, the element normaliser and word-variant builder of the country,
// the input-term rows, the match states, the input and reference-side
// candidates, the three candidate lists, the pointers into the address
// object, the status and the score settings.
//
// Its match workspace (term rows, coverage, match states, run bits and
// status digits) is the MatchWorkspace it derives from.
//
// It is never made on its own: CountryProcessor's constructor builds it
// first and its destructor runs last. It declares the first 39 virtual
// slots (0 and 1 are the destructors; 2 to 38 are pure here and given their
// base behaviour and contracts by CountryProcessor, CountryProcessor.h).
//
// Score settings by the strictness value (OptimizationLevel: 0 STANDARD,
// 1 WIDE, 2 NARROW):
//   NARROW    accept 820,000, margins 0 and 0,           mode code 0 / 3
//   WIDE      accept 650,000, margins 0 and 0,           mode code 2 / 5
//   STANDARD  accept 720,000, margins 2,000 and 20,000,  mode code 1 / 4
// (the second mode code in FASTCOMPLETION).
//
// Thread-safety: one processor per QV_Process call and thread; no locks.

#ifndef QV_PROCESSORS_MATCHINGLIBPROCESSOR_H
#define QV_PROCESSORS_MATCHINGLIBPROCESSOR_H

#include <cstdint>

#include "base/BitSet.h"
#include "base/MemoryRegion.h"
#include "match/MatchingLibrary.h"
#include "processors/candidates/CandidateList.h"
#include "processors/candidates/CandidateRecord.h"
#include "processors/base/CountryProcessorArguments.h"
#include "processors/terms/InputTermRow.h"
#include "processors/matching/MatchState.h"
#include "processors/matching/MatchWorkspace.h"
#include "processors/base/RecordArray.h"
#include "processors/terms/SearchTerm.h"
#include "processors/terms/TermBase.h"
#include "processors/terms/TermCoverageRecord.h"
#include "text/ElementStatusCodes.h"
#include "words/ElementNormalizer.h"
#include "words/VariantPatternBuilder.h"

namespace QV {

// Process mode indexes as the processors see them.
enum ProcessModeIndex : std::int32_t {
  kProcessCertified = 0,
  kProcessBatch = 1,
  kProcessFastCompletion = 2,
  kProcessInteractive = 3,
  kProcessCountryRecognition = 4,
  kProcessAddressCodeLookup = 5,
  kProcessParse = 6,
};

// Internal statuses of a run.
inline constexpr std::int32_t kProcessorDone = 0;
inline constexpr std::int32_t kProcessorNoCandidate = 151;
inline constexpr std::int32_t kProcessorLimitReached = 206;
// No candidate index.
inline constexpr std::uint64_t kNoCandidate = 255;

class MatchingLibProcessor : public MatchWorkspace {
 public:
  static constexpr std::uint64_t kRegionBytes = 2097152;
  static constexpr std::uint64_t kMaxMatchStates = 100;
  static constexpr int kKeyBuffers = 8;
  static constexpr std::size_t kKeyBufferBytes = 4096;

  MatchingLibProcessor(const MatchingLibProcessor&) = delete;
  MatchingLibProcessor& operator=(const MatchingLibProcessor&) = delete;

  // Slot 0: destroys the members in reverse order, the matching library and
  // the region last. (Slot 1, the deleting destructor, is the language's.)
  ~MatchingLibProcessor() override;

  // What the match workspace asks of the processor.
  std::int32_t GetCountry() const override { return m_eCountry; }
  std::int32_t GetProcessMode() const override { return m_eProcessMode; }
  CandidateList& FirstCandidates() override { return m_candidates; }
  CandidateList& SecondCandidates() override { return m_addedCandidates; }
  const AddressRecord& GetInputRecord() const override { return m_inputCandidate; }
  const ElementNormalizer& GetElementNormalizer() const override { return m_elementNormalizer; }
  CandidateRecord& GetReferenceCandidate() override { return m_referenceCandidate; }
  const AddressRecord* GetFirstParseCandidate() const override {
    return m_pParseCandidates != nullptr && m_pParseCandidates->Count() != 0
               ? &(*m_pParseCandidates)[0]
               : nullptr;
  }
  void SetStatus(std::int32_t status) override { m_i32Status = status; }

  // Slots 2 to 38, in order (contracts in CountryProcessor.h).
  virtual bool AdjustCompletedElements(CandidateRecord& candidate, std::uint64_t entry, std::int64_t kind,
                                       UniString& text) = 0;
  void InputTermVariantPatterns(InputTerm& term, std::int64_t row) override = 0;
  void AdjustTermText(UniString& descriptor, UniString& text, std::int64_t kind) override = 0;
  void AdjustResultEntry(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override = 0;
  void ScanRouteWords(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override = 0;
  bool IsSpecialMarkedWord(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term,
                           std::uint64_t c) override = 0;
  virtual void CompleteCandidateStreets(CandidateRecord& candidate) = 0;
  virtual void CompleteCandidateStreetParts(CandidateRecord& candidate) = 0;
  virtual void CompleteCandidateElementsC(CandidateRecord& candidate) = 0;
  virtual void CompleteCandidateSubBuildings(CandidateRecord& candidate) = 0;
  void AdjustMarkedEntry(UniString& number) override = 0;
  std::int32_t HandleIrishSlashBuilding(CandidateRecord& candidate, std::uint64_t entry,
                                        InputTerm& term, std::uint64_t c) override = 0;
  virtual void SubBuildingWordPattern(UniString& pattern, const UniString& word) = 0;
  virtual void TurkishStreetWordPattern(UniString& pattern, const UniString& word) = 0;
  virtual void ConvertTermTokens(MatchState& state) = 0;
  virtual void OnMatchStateReset(MatchState& state) = 0;
  virtual void AdjustSummaryFlags(std::uint32_t& flags, MatchState& state) = 0;
  virtual void AdjustCandidateSelection(CandidateRecord& result, const CandidateRecord& candidate,
                                        bool provisional) = 0;
  virtual void CompareElementValues(UniString* texts, MatchState& state) = 0;
  virtual void CompareRouteValues(CandidateRecord& result, MatchState& state) = 0;
  virtual void CompareDeliveryValues(CandidateRecord& result, MatchState& state, UniString& text) = 0;
  virtual void ChooseProvinceEntry(MatchState& state) = 0;
  virtual void ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state,
                                      std::int32_t flag) = 0;
  virtual void BeforeFallbackResult() = 0;
  virtual bool ForceStatusCodes() = 0;
  virtual bool TransliterateWord(UniString& word) = 0;
  virtual void AdjustStatusCodes(MatchState& state) = 0;
  virtual void AdjustMalaysianStreet(MatchState& state) = 0;
  bool ProvinceWordPattern(TermBase& term, UniString& shortForm, bool pad) override = 0;
  virtual std::int32_t ResidueStatusDigit(const MatchState& state, CandidateRecord& candidate,
                                          UniString& status, UniString& reference) = 0;
  virtual bool ClassifyStatusCode(const MatchState& match, const UniString& codes) = 0;
  void FormatElementText(UniString& text, bool stripZeros) override = 0;
  void StreetDescriptorWords(UniString& pattern, UniString& key, const UniString& word,
                             std::int64_t kind, bool padWordCounts, bool noInitialAbbreviation,
                             bool keywordsOnly) override = 0;
  virtual bool CompleteNonLatinKey(UniString& key) = 0;
  void StreetDirectionalWords(UniString& pattern, UniString& key, UniString& word,
                              std::int64_t kind, bool pad) override = 0;
  void BuildNamePatterns(UniString& pattern, UniString& altKey, UniString& key,
                         UniString& variantPattern, const UniString& text, std::int64_t kind,
                         std::int64_t reservedFlag, bool referenceText) override = 0;
  virtual std::int32_t ScoreTextPair(const UniString& a, const UniString& b) = 0;

  std::int32_t GetStatus() const { return m_i32Status; }

 protected:
  explicit MatchingLibProcessor(const CountryProcessorArguments& arguments);

  // The run-state reset: the workspace's, then key buffers, the result
  // list, indices, level values, bit sets, run flags and the read counter.
  void ResetRunState();

  ZBRL::Allocator* m_pAllocator;
  VariantPatternBuilder m_wordContext;
  std::uint8_t m_bSingleLineInput = 0;
  std::uint8_t m_bSingleLineOnly = 0;
  UniString m_usInputLine;
  std::int32_t m_eCountry;
  std::int32_t m_eProcessMode;
  ZBRL::MemoryRegion m_region;
  MatchingLibrary m_matchingLibrary;
  ElementNormalizer m_elementNormalizer;
  // Reference settings (CountryProcessor::ReadReferenceSettings).
  std::uint16_t m_ui16CandidateRules = 0;
  std::uint16_t m_ui16MatchOptionFlags = 0;
  std::uint32_t m_ui32MatchOptions = 0;
  std::uint8_t m_abSettings[6] = {};  // bytes 1-6: option 1, min and max key length, quality, option 5, option 6
  std::uint16_t m_ui16ReferenceVersion = 0;
  std::uint16_t m_ui16TokenScheme = 0;
  std::uint32_t m_ui32ReferenceFlags = 0;
  std::uint8_t m_bElementOption = 0;
  std::uint8_t m_bSpain = 0;
  std::uint8_t m_bSubBuildingFlag1 = 0;
  std::uint8_t m_bSubBuildingFlag2 = 0;
  std::uint8_t m_bStreetMarking = 0;
  std::uint8_t m_bGermanSpeaking = 0;
  // Each buffer is a zero-terminated text; the run-state reset empties them
  // (only their first bytes are written).
  char m_aszKeyBuffers[kKeyBuffers][kKeyBufferBytes];
  CandidateRecord m_inputCandidate;
  CandidateRecord m_referenceCandidate;
  std::int32_t m_i32EntryScore = 0;
  AddressRecordList* m_pParseCandidates;
  AddressRecordList* m_pMatchedResults;
  AddressRecordList* m_pResultCopies;
  CandidateList m_candidates;
  CandidateList m_results;
  CandidateList m_addedCandidates;
  std::int64_t m_ai64Indices[3] = {-1, -1, -1};
  std::uint64_t m_stMatchStatesUsed = 0;
  std::uint64_t m_stRunValue = 0;
  std::uint64_t m_stFirstAccepted = 0;
  const ProcessSettings* m_pProcessParameters;
  const ResultSettings* m_pResultParameters;
  const InputSettings* m_pInputSettings;
  std::int32_t m_i32MaxResults = 2;
  std::int32_t m_i32Status = kProcessorDone;
  std::uint32_t m_aui32RunValues[3] = {};  // the last is the level value
  std::int32_t m_i32ScoreMarginA = 0;
  std::int32_t m_i32ScoreMarginB = 0;
  std::int32_t m_i32AcceptScore = 0;
  ZBRL::BitSet m_acceptedCandidates;
  ZBRL::BitSet m_candidateMarks;
  std::uint32_t m_ui32AreaLevels = 0;
  ZBRL::BitSet m_resultMarks;
  std::uint8_t m_bResultListFlag = 0;
  std::uint8_t m_bStopCandidates = 0;
  std::uint64_t m_stFastMode = 0;
  std::uint64_t m_stModeCode = 0;
  bool* m_pYesNoResult;
  std::uint8_t m_bScriptCountryResult = 0;
  std::uint32_t m_ui32ReadCounter = 0;

 private:
  // The part of the run-state reset after the workspace's.
  void ResetOwnRunState();
};

// The strictness value (OptimizationLevel code: 0 STANDARD, 1 WIDE,
// 2 NARROW) of process settings, 0 without them.
std::int32_t StrictnessOf(const ProcessSettings* process);

// Bit helpers of the processor's bit sets (bits past the set read 0 and
// are not written).
bool TestBit(const ZBRL::BitSet& set, std::uint64_t bit);
void SetBit(ZBRL::BitSet& set, std::uint64_t bit);
void ClearBits(ZBRL::BitSet& set);

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHINGLIBPROCESSOR_H
