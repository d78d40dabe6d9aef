// CountryProcessorAUS: the country processor of the general path for
// Australia (CountryIndex 15) and New Zealand (CountryIndex 163) in every
// process mode but CERTIFIED (which the dedicated processors serve). One
// class and one set of overrides serve both countries; each hook tests the
// CountryIndex first and acts for Australia, for New Zealand or for both.
//
//     CountryProcessorAUS processor(arguments);  // country 15 or 163
//     std::int32_t internal = processor.Run();   // 0, 151 or 206
//
// What it brings into the base run: the postal delivery words of both
// countries compared by delivery type (AusDeliveryWords.h), New Zealand
// rural delivery ("R.D." with number 3 becomes "RD 3"), the unit and level
// designators with their synonym groups (STE = SUITE, L = LEVEL), the
// delivery-type flags of the reference data (rural flag, status 206 for a
// type this class does not support), a further walk of the reference ids
// for a weakly matched Australian unit, ten candidate rules and the
// one-letter address types U, L, F, R, P, B and S.
//
// Each hook keeps its own name and is reached from the base slot or virtual
// that the run calls at that point (AusProcessor.cpp forwards). Where a slot
// lacks an argument the hook needs, the override passes what the run has
// there (the current match state, the last result record).
//
// State of its own: the number text of the last New Zealand rural-delivery
// term rewritten during the call; it is never cleared between candidates.
//
// Thread-safety: one object per QV_Process call, used on the calling
// thread; the word tables are constant data.

#ifndef QV_PROCESSORS_COUNTRIES_AUS_COUNTRYPROCESSORAUS_H
#define QV_PROCESSORS_COUNTRIES_AUS_COUNTRYPROCESSORAUS_H

#include <cstdint>

#include "processors/base/CountryProcessor.h"
#include "processors/countries/aus/AusDeliveryWords.h"
#include "processors/search/ReferenceIdGroups.h"

namespace QV {

// The bits of rule set 2 that the Australian and New Zealand rules set on
// their copies and test in their guards.
inline constexpr std::uint32_t kAusMergePositionIntoName = 0;
inline constexpr std::uint32_t kAusStreetToRuralDelivery = 1;
inline constexpr std::uint32_t kAusBoxStreetToDelivery = 2;
inline constexpr std::uint32_t kAusDeliveryToStreet = 3;
inline constexpr std::uint32_t kAusLeadingNumberToHouseNumber = 4;
inline constexpr std::uint32_t kAusSplitNamePrefix = 5;
inline constexpr std::uint32_t kAusLetterRToRuralDelivery = 6;
inline constexpr std::uint32_t kAusStreetLevelToBuilding = 7;
inline constexpr std::uint32_t kAusLevelStreetToSubBuilding = 8;
inline constexpr std::uint32_t kNzlSuburbAsLocality = 9;

class CountryProcessorAUS : public CountryProcessor {
 public:
  // The base construction; the rural-delivery number starts empty.
  explicit CountryProcessorAUS(const CountryProcessorArguments& arguments);
  ~CountryProcessorAUS() override = default;
  CountryProcessorAUS(const CountryProcessorAUS&) = delete;
  CountryProcessorAUS& operator=(const CountryProcessorAUS&) = delete;

  // ---- Postal delivery words (AusDeliveryWords.cpp) -------------------------

  // True when `word` equals one of delivery words first .. first + count - 1
  // (exact units, no case folding); false for count 0 or an empty word.
  static bool IsDeliveryWordInRange(const UniString& word, std::uint32_t first,
                                    std::uint32_t count);
  // 2 same delivery type; 1 not told apart (empty reference word, input
  // not a delivery word, or a group whose mismatches are tolerated); 3 the
  // input is poste restante or general delivery and the types differ; 4
  // different delivery types.
  static std::int32_t CompareDeliveryWords(const UniString& input, const UniString& reference);

  // ---- Delivery-service terms and matching (AusDeliveryServiceTerms.cpp) ----

  // A delivery-service input term built from entry `entry` of `candidate`:
  // New Zealand rural delivery joined to its number, a misspelt delivery
  // word replaced by the nearest table word.
  void AdjustDeliveryServiceTerm(CandidateRecord& candidate, std::uint64_t entry,
                                 InputTerm& term);
  // The delivery-service search term of the current reference record with
  // the reference word `text`, scored by the delivery-word comparison.
  void SetDeliveryServiceSearchText(SearchTerm& term, const UniString& text,
                                    std::int32_t referenceId);
  // New Zealand rural-delivery terms match by their number.
  bool IsInputTermOfSearchTerm(SearchTerm& term, std::int64_t row, std::int64_t column);
  // A reference field of kind 2 against the stored rural-delivery number:
  // 1,000,000 equal, 250,000 otherwise; false (not settled) for any other
  // kind or before a number was stored.
  bool ScoreReferenceField(const char* start, const char* end, std::int64_t kind,
                           std::int32_t& score);
  // True when the current record's delivery match is not accepted.
  bool RejectDeliveryServiceMatch();
  // The delivery result taken as a rule match (600,000), except for a good
  // New Zealand rural-delivery match.
  void AcceptDeliveryServiceByRule(MatchState& state);
  // A kept state's matched delivery service re-graded; its status digit
  // written back.
  void AdjustKeptMatchState(MatchState& state, CandidateAttributes& summary);

  // ---- Delivery-service result writing (AusDeliveryServiceWriting.cpp) -----

  // Writes delivery part `part` coded `marker` ("D" level digit, two-digit
  // type) into result `result` with the type's reference flags; status 206
  // for a type outside the supported mask or outside the table. Always true.
  bool WriteDeliveryServicePart(MatchState& state, const UniString& part,
                                const UniString& marker, std::uint64_t result);
  // The delivery text `text` about to be written into `candidate`.
  void AdjustDeliveryServiceWrite(CandidateRecord& candidate, MatchState& state, UniString& text);
  // The last step of writing a New Zealand rural-delivery match.
  void FinishReferenceWrite(CandidateRecord& candidate, MatchState& state);

  // ---- Unit and level hooks (AusUnitLevelHooks.cpp) -------------------------

  // The variant pattern of a unit or level word ("" when it has none).
  void GetWordVariantPattern(UniString& pattern, const UniString& word);
  // levels[i] := 2 for a level word, 1 for a unit word, else 6.
  void ClassifySubBuildingLevel(CandidateRecord& candidate, SubBuildingLevelList& levels,
                                std::uint64_t i);
  // Of two unit designators, the later table row goes to the residue.
  void PrepareCandidateForRules(CandidateRecord& candidate);
  // Links a bare-number term, and (Australia, row 3) unit and level words
  // of one synonym group; true when it linked.
  bool LinkUnitSearchTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                          std::int32_t penalty);
  // Sub-building results the reference did not confirm are dropped.
  bool DropUnconfirmedElements(MatchState& state);
  // A sub-building part of the reference record written into a result.
  void WriteSubBuildingPart(MatchState& state, const UniString& part, const UniString& marker,
                            std::uint64_t result);

  // ---- Country rules (AusCountryRules.cpp) ---------------------------------

  bool ApplyCountryRules(CandidateRecord& candidate) override;
  bool RuleMergePositionIntoName(CandidateRecord& c, std::uint64_t s);
  bool RuleStreetToRuralDelivery(CandidateRecord& c, std::uint64_t s2, std::uint64_t d1);
  bool RuleBoxStreetToDelivery(CandidateRecord& c, std::uint64_t s);
  bool RuleDeliveryToStreet(CandidateRecord& c);
  bool RuleLeadingNumberToHouseNumber(CandidateRecord& c, std::uint64_t s, std::uint64_t b);
  bool RuleSplitNamePrefix(CandidateRecord& c, std::uint64_t s);
  bool RuleLetterRToRuralDelivery(CandidateRecord& c, std::uint64_t d);
  bool RuleStreetLevelToBuilding(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2);
  bool RuleLevelStreetToSubBuilding(CandidateRecord& c, std::uint64_t s, std::uint64_t b);
  bool RuleSuburbAsLocality(CandidateRecord& c);

  // ---- Sub-building reference walk (AusSubBuildingWalk.cpp) ----------------

  // Both early stops of a reference walk: after the collected group read
  // (`blankText`: a row-0 sub-building text " " also qualifies) and after a
  // candidate set. Walk on from `start` when the Australian sub-building
  // match is weak.
  void ContinueWalkForSubBuilding(const SelectedEntryIds& ids, std::uint64_t start,
                                  ProcessorSnapshot& snapshot, bool blankText);
  // Reads every remaining pair of `ids` from `start` to the list's end once:
  // unit ("U") and building ("B") records whose address text holds the
  // street search term are recorded into `snapshot`.
  void WalkRemainingIdsForSubBuilding(const SelectedEntryIds& ids, std::uint64_t start,
                                      ProcessorSnapshot& snapshot);
  // The pairs the last walk read (not skipped as already seen), and those
  // of them whose lookup text passed the unit and street tests.
  std::uint64_t WalkedIds() const { return m_ui64WalkedIds; }
  std::uint64_t WalkedUnitTexts() const { return m_ui64WalkedUnitTexts; }

  // ---- Result and ranking hooks (AusResultHooks.cpp) -----------------------

  void AddRelaxedElementKinds();
  bool VetoPreference(CandidateComparison& a, CandidateComparison& b);
  void PrepareResultRecord(CandidateRecord& candidate, MatchState& state);
  void PrepareStreetLevelMatchesForCountry(CandidateRecord& candidate, MatchState& state);
  void SetAddressType(CandidateRecord& result, MatchState& state,
                      const CandidateReference& reference);
  void ResultCodeLetter(CandidateRecord& result, MatchState& state,
                        const CandidateReference& reference) override;

  const UniString& RuralDeliveryNumber() const { return m_usRuralDeliveryNumber; }

 protected:
  // ---- Slot and virtual overrides (AusProcessor.cpp) -----------------------
  void ScanRouteWords(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override;
  void SubBuildingWordPattern(UniString& pattern, const UniString& word) override;
  void CompareRouteValues(CandidateRecord& result, MatchState& state) override;
  void CompareDeliveryValues(CandidateRecord& result, MatchState& state, UniString& text) override;
  void CompassSubBuildingText(CandidateRecord& candidate, SubBuildingLevelList& levels,
                              std::uint64_t i) override;
  void AdjustMergedRoute(const UniString& key, std::uint64_t position,
                          ProcessorSnapshot& snapshot) override;
  void AdjustRankedResult(std::uint64_t group, std::uint64_t position,
                                ProcessorSnapshot& snapshot) override;
  bool ChooseTermRow(SearchTerm& term, std::int64_t row, std::int64_t column) override;
  bool MatchSuiteWords(SearchTerm& term, std::int64_t row, std::int64_t column,
                       std::int32_t deduction) override;
  void FillDeliveryServiceTerm(SearchTerm& term, std::int32_t digit1, std::int32_t digit2,
                               const UniString& word, std::uint32_t referenceId) override;
  bool IsBuildingKeyword() override;
  bool IsReferenceSpecial(const char* start, const char* end, std::int64_t slot,
                          std::int32_t& best) override;
  void MarkRuleMatch(MatchState& state) override;
  bool CompareCandidates(CandidateComparison& a, CandidateComparison& b) override;
  void RewriteCandidate(CandidateRecord& candidate) override;
  void SetDefaultReferenceKinds() override;
  bool SkipsResult(MatchState& best) override;
  void OnResultRoute(MatchState& state, CandidateReference& context,
                     CandidateAttributes& extra) override;
  void AdjustResultUnit(CandidateRecord& result, MatchState& state) override;
  bool IsResultPostBox(MatchState& state, CandidateReference& reference,
                       CandidateAttributes& details, const UniString& value,
                       const UniString& code, std::uint64_t result) override;
  void FormatResultSubBuilding(MatchState& state, const UniString& value,
                               const UniString& code, std::uint64_t result) override;
  void PrepareStreetLevels(CandidateRecord& result, MatchState& state,
                           CandidateAttributes& snapshot) override;

  bool IsAustralia() const { return m_eCountry == 15; }
  bool IsNewZealand() const { return m_eCountry == 163; }

  // The number text of the last New Zealand rural-delivery term rewritten.
  UniString m_usRuralDeliveryNumber;
  // The delivery-word comparison of the current record's delivery term
  // (0 none, else CompareDeliveryWords' code).
  std::int32_t m_i32DeliveryWordCompare = 0;
  // Set when a delivery word was corrected by similarity.
  std::uint8_t m_bSpellingCorrected = 0;
  // Reference-match flags of the delivery term (0x400 a rule read "R" as
  // rural delivery; 0x200 set for it on reference data of level 2 or less).
  std::uint32_t m_ui32ReferenceMatchFlags = 0;
  std::uint64_t m_ui64WalkedIds = 0;
  std::uint64_t m_ui64WalkedUnitTexts = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_AUS_COUNTRYPROCESSORAUS_H
