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
// Countries differ only through the 165 virtual slots declared below, in
// their fixed order: slot 0 is the destructor (slot 1, the deleting
// destructor, is the language's), slots 2 to 38 are those of
// MatchingLibProcessor. Each slot's line gives its number, its base answer
// ([false], [true], [nothing], [0], [base body] for behaviour built here,
// [country base (stand-in)] for behaviour of the processor steps still to
// come, which answers neutrally until then) and its contract. A caller may
// compare a slot that has an empty base answer with the default and skip
// the call; the effect is the same.
//
// The reference database is the request's AddressDatabaseFile; without one
// (or without its header) every reference setting is 0.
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
  // <slots>
  // 2 [false] true when the country has completed the candidate itself; entry and text are its delivery service (kind 1) or street (kind 0) being completed, and the text may be rewritten.
  bool AdjustCompletedElements(CandidateRecord& candidate, std::uint64_t entry, std::int64_t kind, UniString& text) override;
  // 3 [base body] variant patterns of the texts of an input term (MYS, SGP, KOR, COL, FRA, GBR: rows 0, 2 and 3; TWN, ARM, THA: the street row).
  void InputTermVariantPatterns(InputTerm& term, std::int64_t row) override;
  // 4 [base body] country prefix of a term text of term kind `kind` (MEX: a leading province keyword of a locality moves into the descriptor; THA: locality and province prefixes dropped).
  void AdjustTermText(UniString& descriptor, UniString& text, std::int64_t kind) override;
  // 5 [nothing] country step of the locality term of a candidate entry.
  void AdjustResultEntry(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override;
  // 6 [base body] country handling of the route and station words of a delivery-service term.
  void ScanRouteWords(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override;
  // 7 [false] true when the country handled a sub-building term of candidate c itself.
  bool IsSpecialMarkedWord(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term, std::uint64_t c) override;
  // 8 [base body] country completion of a candidate's street entries (a bare street text split into name and street word).
  void CompleteCandidateStreets(CandidateRecord& candidate) override;
  // 9 [base body] country completion of the street parts and sub-buildings of a candidate (AUT: house number 12/3 into 12 and a sub-building 3).
  void CompleteCandidateStreetParts(CandidateRecord& candidate) override;
  // 10 [nothing] third country step of element completion.
  void CompleteCandidateElementsC(CandidateRecord& candidate) override;
  // 11 [base body] country completion of a candidate's sub-building entries (designator and number split).
  void CompleteCandidateSubBuildings(CandidateRecord& candidate) override;
  // 12 [nothing] country tidying of the number text of a delivery-service term.
  void AdjustMarkedEntry(UniString& number) override;
  // 13 [base body] IRL: a building number written with a '/' joins the building name (0: the term is still registered plainly).
  std::int32_t HandleIrishSlashBuilding(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term, std::uint64_t c) override;
  // 14 [nothing] sub-building word pattern of a word.
  void SubBuildingWordPattern(UniString& pattern, const UniString& word) override;
  // 15 [base body] TUR street-word pattern of a word (empty: none).
  void TurkishStreetWordPattern(UniString& pattern, const UniString& word) override;
  // 16 [base body] country adjustment of the number results of a match state (sub-building terms, house-number flags).
  void ConvertTermTokens(MatchState& state) override;
  // 17 [nothing] country step after the match state was reset for a result.
  void OnMatchStateReset(MatchState& state) override;
  // 18 [base body] country adjustment of the summary flags (IND, NZL).
  void AdjustSummaryFlags(std::uint32_t& flags) override;
  // 19 [nothing] country step of candidate selection.
  void AdjustCandidateSelection(std::uint64_t candidate) override;
  // 20 [base body] country form of the texts of an input term (DEU leading zeros, GBR upper case).
  void CompareElementValues(InputTerm& input, MatchState& state) override;
  // 21 [nothing] country comparison of route values.
  void CompareRouteValues(ElementMatch& match, const UniString& value) override;
  // 22 [nothing] country comparison of delivery values.
  void CompareDeliveryValues(ElementMatch& match, const UniString& value) override;
  // 23 [base body] province match against the province entry of level 1 of the input record (CAN, AUS, USA, MEX, ITA; quality 13).
  void ChooseProvinceEntry(MatchState& state) override;
  // 24 [base body] street and house-number finishing of a result record (TWN lanes, alleys and number ranges, IRL, the kept house-number remainder, HKG sub-buildings).
  void ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state, std::int32_t flag) override;
  // 25 [base body] country step before the fallback result; the base clears the status-code mask.
  void BeforeFallbackResult() override;
  // 26 [false] true when the result status codes must be recomputed.
  bool ForceStatusCodes() override;
  // 27 [base body] country comparison form of one word; true when the caller must not convert it itself.
  bool TransliterateWord(UniString& word) override;
  // 28 [nothing] country adjustment of result status codes.
  void AdjustStatusCodes(MatchState& state) override;
  // 29 [base body] MYS: house-number status of a single street without a number.
  void AdjustMalaysianStreet(MatchState& state) override;
  // 30 [base body] variant pattern of a term whose whole text has one short form; returns false.
  bool ProvinceWordPattern(TermBase& term, UniString& shortForm, bool pad) override;
  // 31 [base body] status-digit check of a candidate's status text against the reference's.
  std::int32_t ResidueStatusDigit(const MatchState& state, const CandidateRecord& candidate, const UniString& status, const UniString& reference) override;
  // 32 [base body] whether the 18 element status codes allow the better result codes.
  bool ClassifyStatusCode(const MatchState& match, const UniString& codes) override;
  // 33 [base body] normalisation of the number text of an element.
  void FormatElementText(UniString& text, bool stripZeros) override;
  // 34 [base body] variant pattern and comparison key of a descriptor word.
  void StreetDescriptorWords(UniString& pattern, UniString& key, const UniString& word, std::int64_t kind, bool padWordCounts, bool noInitialAbbreviation, bool keywordsOnly) override;
  // 35 [base body] completion of the key of a non-Latin word; true when completed.
  bool CompleteNonLatinKey(UniString& key) override;
  // 36 [base body] variant pattern and key of a directional word.
  void StreetDirectionalWords(UniString& pattern, UniString& key, UniString& word, std::int64_t kind, bool pad) override;
  // 37 [base body] word-by-word variant pattern of a name text.
  void BuildNamePatterns(UniString& pattern, UniString& altKey, UniString& key, UniString& variantPattern, const UniString& text, std::int64_t kind, std::int64_t reservedFlag, bool referenceText) override;
  // 38 [base body] scores two texts as street names.
  std::int32_t ScoreTextPair(const UniString& a, const UniString& b) override;
  // 39 [false] true when the text has the country's postal-code shape (the rules ask it through IsPostalCodeText).
  virtual bool IsRuleSuppressed(const UniString& text);
  // 40 [nothing] country step of the compass-word rule.
  virtual void OnCompassWords(CandidateRecord& candidate);
  // 41 [base body] SGP: unit-word code of a sub-building entry.
  virtual void CompassSubBuildingText(const CandidateRecord& candidate, std::int32_t* codes, std::uint64_t index);
  // 42 [true] true when the country handled a street that is a number only.
  virtual bool HandleNumberOnlyStreet(CandidateRecord& candidate);
  // 43 [false] true when a rule may move an element value.
  virtual bool AllowsRuleMove(const CandidateRecord& candidate);
  // 44 [false] true when the candidate rules may run on a candidate.
  virtual bool AllowsCandidateRules(const CandidateRecord& candidate);
  // Country rules of the country-rule dispatcher. Each takes the candidate
  // and the indexes of the entries it works on (255: none), derives a
  // rewritten copy into the second candidate list and dispatches it; true
  // means stop all rule dispatching. The Emirates, Austria, Colombia, Egypt,
  // Mexico and Singapore (CountryRulesMixed.cpp):
  bool SplitVillaBuilding(CandidateRecord& candidate, std::uint64_t b1);
  bool MoveBlockBuildingToSubBuilding(CandidateRecord& candidate, std::uint64_t b1);
  bool MoveNumberWordsToStreetName(CandidateRecord& candidate, std::uint64_t s1);
  bool SwapLeadingStreetNumbers(CandidateRecord& candidate, std::uint64_t s1);
  bool ShiftContactStreetLocality(CandidateRecord& candidate, std::uint64_t street, std::uint64_t contact, std::uint64_t locality);
  bool JoinLetterSlashHouseNumber(CandidateRecord& candidate, std::uint64_t s1);
  bool MakeHouseNumberFromBuildingUnits(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1, std::uint64_t sb1);
  bool MoveLorongToFront(CandidateRecord& candidate, std::uint64_t s1);
  // China (CountryRulesChina.cpp):
  bool MoveBuildingToUnnamedStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1);
  bool MakeStreetFromBuildingAndSubBuilding(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t sb1);
  bool MoveLocalityToBareStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t l3);
  bool PrefixStreetWithLocality(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t l3);
  bool MakeCityFromLatinProvince(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t p1);
  bool MoveStreetLikeLocalityToStreet(CandidateRecord& candidate, std::uint64_t l1);
  bool AddCitySuffixToLocality(CandidateRecord& candidate, std::uint64_t locality, std::uint64_t k);
  bool SplitMixedScriptLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool MoveCjkBuildingToLocality(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1, std::uint64_t sb1);
  bool SplitDistrictPrefixFromStreet(CandidateRecord& candidate, std::uint64_t s1);
  // Spain (CountryRulesSpain.cpp):
  bool SplitPlantaBuilding(CandidateRecord& candidate, std::uint64_t b1);
  bool SplitParenthesisedStreetText(CandidateRecord& candidate, std::uint64_t s1);
  bool SplitStreetNumberAndUnit(CandidateRecord& candidate, std::uint64_t sb1);
  bool RemoveCalleAbbreviation(CandidateRecord& candidate, std::uint64_t s1);
  bool SplitStreetAtNumberWord(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t sb1);
  // Set once a rule added a sub-building that the input did not have.
  std::uint8_t m_bSubBuildingAdded = 0;
  // Hong Kong (CountryRulesHongKong.cpp):
  bool MoveBuildingNumberToStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1);
  bool JoinShortBuildingNames(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t b2);
  bool MovePhaseToSecondBuilding(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t b2, std::uint64_t b3);
  bool JoinNumberedCjkBuildings(CandidateRecord& candidate, std::uint64_t b2, std::uint64_t b3);
  bool TurnStreetIntoBuilding(CandidateRecord& candidate, std::uint64_t s1);
  bool SplitBlockBuilding(CandidateRecord& candidate, std::uint64_t b1);
  bool PushRoomSubBuildingDown(CandidateRecord& candidate, std::uint64_t sb1);
  bool TurnSubBuildingIntoBuilding(CandidateRecord& candidate, std::uint64_t sb1);
  bool SplitBuildingPhase(CandidateRecord& candidate, std::uint64_t building);
  bool MoveTowerBuildingLast(CandidateRecord& candidate, std::uint64_t b1);
  bool DropHongKongLocality(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2);
  bool SplitSubBuildingNumber(CandidateRecord& candidate, std::uint64_t sb1, std::uint64_t k);
  bool MoveCjkBuildingToSubBuilding(CandidateRecord& candidate, std::uint64_t sb1, std::uint64_t lastBuilding);
  bool SplitSecondSubBuildingNumber(CandidateRecord& candidate, std::uint64_t sb2);
  // Ireland (CountryRulesIreland.cpp):
  bool TurnFirstStreetIntoOrganization(CandidateRecord& candidate, std::uint64_t s1);
  bool TurnResidueIntoOrganization(CandidateRecord& candidate, std::uint64_t residue);
  bool TurnBuildingIntoOrganization(CandidateRecord& candidate, std::uint64_t b2);
  bool JoinSubBuildings(CandidateRecord& candidate);
  bool ResolveUnitSubBuilding(CandidateRecord& candidate, std::uint64_t subBuilding);
  bool MoveLocalityToStreetByType(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t locality);
  bool TurnBuildingIntoStreet(CandidateRecord& candidate, std::uint64_t b1);
  bool TurnStreetIntoOrganization(CandidateRecord& candidate, std::uint64_t s1);
  bool MoveTypedLocalityToStreet(CandidateRecord& candidate, std::uint64_t l2, std::uint64_t s1);
  bool TurnFirstStreetIntoSubBuilding(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool TurnStreetsIntoBuildings(CandidateRecord& candidate, std::uint64_t s1);
  bool JoinProvinceAndDistrictNumber(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t p1);
  bool DropLocalityEndingProvince(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t p1);
  bool MoveNumberToBuildingStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1);
  // Russia and South Africa (CountryRulesRussiaSouthAfrica.cpp):
  bool TurnBuildingNumberIntoHouseNumber(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1);
  bool JoinStreetAndSubBuilding(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t sb1);
  bool DropGorodWord(CandidateRecord& candidate, std::uint64_t l1);
  bool SplitStreetTailToSubBuilding(CandidateRecord& candidate, std::uint64_t s1);
  bool SplitBuildingPostalCode(CandidateRecord& candidate, std::uint64_t building);
  bool SwapLocalitiesOrDropSecond(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2);
  bool SwapOverlappingLocalities(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2);
  // Netherlands, Portugal, Lithuania and Qatar (CountryRulesNetherlandsPortugal.cpp):
  bool MovePostalCodeLettersToLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool SplitHouseNumberRange(CandidateRecord& candidate, std::uint64_t s1);
  bool MoveNameNumberToHouseNumber(CandidateRecord& candidate, std::uint64_t s1);
  bool JoinSubBuildingIntoBuilding(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t sb1);
  bool RebuildStreetFromNextLine(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t l2, std::uint64_t l3);
  bool TurnPostOfficeIntoStreet(CandidateRecord& candidate, std::uint64_t ds1);
  bool JoinPostOfficeIntoStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t ds1);
  bool JoinThreeLocalities(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2, std::uint64_t l3);
  // Austria, Turkey, Thailand and Kazakhstan (CountryRulesAustriaTurkey.cpp):
  bool SplitHouseNumberToSubBuilding(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t sb);
  bool PushParzelleSubBuildingDown(CandidateRecord& candidate, std::uint64_t sb1);
  bool JoinStreetNameAndType(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool JoinStreetNames(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool MoveNumberPrefixToStreetName(CandidateRecord& candidate, std::uint64_t s1);
  bool DropBareFirstStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool JoinTwoStreets(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool SplitProvinceFromLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool TurnNumberedBuildingIntoStreet(CandidateRecord& candidate, std::uint64_t b1);
  bool JoinSlashedHouseNumber(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t sb1);
  // Malaysia and Korea (CountryRulesMalaysiaKorea.cpp):
  bool SeparateJalanNumber(CandidateRecord& candidate, std::uint64_t s1);
  bool TurnSecondLocalityIntoProvince(CandidateRecord& candidate, std::uint64_t l2);
  bool TurnResidueIntoLocality(CandidateRecord& candidate);
  bool JoinLatinResidueIntoLocality(CandidateRecord& candidate, std::uint64_t l1);
  // Text helpers of the rules and the processor (RuleTermHelpers.cpp).
  // Splits a trailing street word of the street-word table off `text`
  // (blank before it, text longer than the word): name and type; false,
  // outputs unchanged, when no word ends the text.
  bool SplitTrailingStreetWord(UniString& name, UniString& type, const UniString& text);
  // Rewrites a Colombian street text word by word (CLL as CL, SUR and BIS
  // and short letters glued to the number before them, mixed number words
  // dropped); true, with `text` rewritten, when two or more words carry
  // digits and the text changed.
  bool JoinColombianStreetWords(UniString& text);
  // Leftover texts of the rules (RuleTextHelpers.cpp). Puts `text` into the
  // candidate: a street when it ends in a street-type word, a building when
  // it ends in a building word, a sub-building when it is a number, else a
  // locality (placement 5, level 0, reference data with localities) or a
  // residue entry. True when it went to a street or a building.
  bool PlaceLeftoverText(CandidateRecord& candidate, const UniString& text, std::uint64_t level,
                         std::uint64_t placement);
  // When `line` shows street s followed by the street-type word of locality
  // l, a copy takes that word as the street's type and locality m as its
  // first level (the copy is not dispatched). True when the candidate limit
  // is passed.
  bool JoinLocalityIntoStreet(CandidateRecord& candidate, const UniString& line, std::uint64_t s,
                              std::uint64_t l, std::uint64_t m);
  // The same for a delivery service d and any locality word.
  bool JoinLocalityIntoDeliveryService(CandidateRecord& candidate, const UniString& line,
                                       std::uint64_t d, std::uint64_t l, std::uint64_t m);
  // True when an input line holds nothing but street s, its additional
  // information and its house number (a lone sub-building of the line is
  // erased from the candidate); `line` receives the line compared.
  bool IsLineOnlyStreetAndNumber(CandidateRecord& candidate, std::uint64_t s, UniString& line);
  // 45 [base body] the first country-rule dispatcher; true: stop all rule dispatching.
  virtual bool ApplyCountryRules(CandidateRecord& candidate);
  // 46 [nothing] country step after all candidates were prepared.
  virtual void AfterCandidates();
  // 47 [base body] the input-term rows tokenised for the default search terms.
  virtual void AddCityStateTerms();
  // 48 [base body] country adjustment of the default search terms.
  virtual void AdjustDefaultSearchTerms();
  // 49 [nothing] country step after a reference record was read.
  virtual void OnReferenceFetched(ProcessorSnapshot& snapshot);
  // 50 [base body] TUR: the rule flag while the rule counter is at most 3.
  virtual bool UsesTextGroups();
  // 51 [nothing] country adjustment of a merged result.
  virtual void AdjustMergedResult(CandidateRecord& result);
  // 52 [nothing] country adjustment of merged route values.
  virtual void AdjustMergedRoute(CandidateRecord& result);
  // 53 [nothing] country adjustment of a ranked result.
  virtual void AdjustRankedResult(CandidateRecord& result);
  // 54 [false] true when the second result list takes precedence.
  virtual bool PreferSecondList();
  // 55 [base body] country part of the acceptance of a match: 1 accept, 2 reject, 0 decide as usual.
  virtual std::int32_t AcceptsMatch(const MatchState& state);
  // 56 [base body] use of the candidate sets after the ranking (SGP: the postal-code sets are built; true when they were).
  virtual bool SkipsResultMerging();
  // 57 [base body] true when the current result is final for the merging (true: search on).
  virtual bool CompareMergedTexts();
  // 58 [false] true when a result stays in merging.
  virtual bool KeepsResult(const CandidateRecord& result);
  // 59 [false] FRA: resets the candidate matches in CERTIFIED mode (no base step calls it).
  virtual bool ResetCertifiedMatches();
  // 60 [false] FRA: CEDEX handling of a result (no base step calls it).
  virtual bool IsCedexResult(const CandidateRecord& result);
  // 61 [false] true when a result is dropped in merging.
  virtual bool DropsResult(const CandidateRecord& result);
  // 62 [base body] true when a reference hit of the first, else of the second pass was counted more than twice.
  virtual bool SummariseTerms();
  // 63 [false] country comparison of two results.
  virtual bool ComparesResultsA(const CandidateRecord& a, const CandidateRecord& b);
  // 64 [false] country comparison of two results.
  virtual bool ComparesResultsB(const CandidateRecord& a, const CandidateRecord& b);
  // 65 [false] country comparison of two results.
  virtual bool ComparesResultsC(const CandidateRecord& a, const CandidateRecord& b);
  // 66 [false] an answer that no step asks.
  virtual bool UnusedAnswer();
  // 67 [false] true when a saved state is ignored.
  virtual bool IgnoresSnapshot(const ProcessorSnapshot& snapshot);
  // 68 [nothing] country adjustment of the result order.
  virtual void AdjustResultOrder();
  // 69 [false] JPN answer of the unit-word matching.
  virtual bool MatchesJapaneseUnit(const UniString& a, const UniString& b);
  // 70 [false] true when the country handled a province search term itself.
  bool MatchProvinceSearchTerm(SearchTerm& term, const UniString& word) override;
  // 71 [base body] true when the country holds a search term equal to the input term at (row, column).
  virtual bool ChooseTermRow(SearchTerm& term, std::int64_t row, std::int64_t column);
  // 72 [nothing] country step after a search term was linked to an input term.
  virtual void OnTermLinked(SearchTerm& term, InputTerm& input);
  // 73 [nothing] country step of a unit word.
  virtual void OnUnitWord(UniString& word);
  // 74 [false] true when a unit word stays.
  virtual bool IsUnitWordKept(const UniString& word);
  // 75 [base body] matching of suite words: true when the country linked a unit term itself (SGP designators; unit mode 2).
  virtual bool MatchSuiteWords(SearchTerm& term, std::int64_t row, std::int64_t column, std::int32_t deduction);
  // 76 [false] true when a unit match is forced.
  virtual bool IsUnitMatchForced(const UniString& word);
  // 77 [base body] true when the country settled the score of a postal-code input term (TUR, IRL, KOR).
  virtual bool ScoreReferenceElement(InputTerm& input, std::int32_t& score, const UniString& qualifier);
  // 78 [base body] qualifier match of a postal code (SAU, IRN).
  virtual void AdjustReferenceScore(InputTerm& input, const UniString& qualifier, std::uint32_t lookupId);
  // 79 [false] CAN: comparison of the input terms of a row and column (no base step calls it).
  virtual bool CompareRowTerms(std::uint64_t row, std::uint64_t column);
  // 80 [base body] country adjustment of the street score limit (MEX +50,000).
  virtual void AdjustScoreLimit(std::int32_t& limit);
  // 81 [nothing] country step after the search terms were matched.
  virtual void OnSearchTermsMatched();
  // 82 [false] true when a word is a post-box word of the country.
  virtual bool IsPostBoxWord(const UniString& word);
  // 83 [base body] house numbers of a reference and an input term (IND scores; MYS, SGP, KOR, COL, ARM, FRA a missing or unequal number); true when the country settled the score.
  virtual bool ScorePostBox(std::int32_t& score, SearchTerm& reference, InputTerm& input, std::int32_t& flag);
  // 84 [base body] TWN: the input term takes quality 13 when its section number lies in the reference term's section range.
  virtual void PostBoxKind(InputTerm& input, const SearchTerm& reference);
  // 85 [base body] TWN: an exact street term whose linked input text is a reference name written otherwise scores 995,000.
  virtual void IsNameParticle(SearchTerm& term);
  // 86 [false] true when the word becomes the term's text.
  virtual bool AcceptTermWord(SearchTerm& term, const UniString& word);
  // 87 [base body] a delivery-service term matched again with a new text.
  virtual void MatchRouteTerm(SearchTerm& term, std::int64_t unused, const UniString& text, std::int32_t referenceId);
  // 88 [nothing] country step of a street keyword.
  virtual void OnStreetKeyword(SearchTerm& term, const UniString& partText);
  // 89 [nothing] country step of a suite keyword.
  virtual void OnSuiteKeyword(SearchTerm& term, const UniString& partText);
  // 90 [false] true when a word is a building keyword.
  virtual bool IsBuildingKeyword(const UniString& word);
  // 91 [false] CAN: general-delivery test (no base step calls it).
  virtual bool IsGeneralDelivery(const UniString& word);
  // 92 [base body] country penalty of a street score (TUR, AUT, CHN).
  virtual void ScoreStreetNames(SearchTerm& reference, InputTerm& input, MatchFlags& detail, std::int32_t& score);
  // 93 [false] true when a reference entry stays although the general rule would skip it.
  bool KeepsReferenceEntry(const MatchState& state, std::uint64_t combination) override;
  // 94 [base body] country step before a reference sub-entry is matched (care-of post-office texts, the post-office value, the second street score).
  virtual void ReadCareOfWords(std::uint64_t subEntry);
  // 95 [true] true when a reference record is accepted.
  virtual bool AcceptsReferenceRecord();
  // 96 [false] true when a reference field is skipped.
  virtual bool SkipsReferenceField();
  // 97 [false] true when a reference line is skipped.
  virtual bool SkipsReferenceLine(const ProcessorSnapshot& snapshot);
  // 98 [nothing] country step of a reference route.
  virtual void OnReferenceRoute();
  // 99 [false] true when a reference entry is a post box.
  virtual bool IsReferencePostBox(std::int64_t slot);
  // 100 [false] true when the country settled a reference alternative (it may set best).
  virtual bool IsReferenceSpecial(const char* start, const char* end, std::int64_t slot, std::int32_t& best);
  // 101 [base body] marks the locality result as a rule match.
  virtual void MarkRuleMatch(MatchState& state);
  // 102 [nothing] country step after reference values were assigned.
  virtual void OnReferenceAssigned(CandidateRecord& candidate);
  // 103 [false] country rule of the ranking cascade.
  virtual bool RankA(const MatchState& a, const MatchState& b);
  // 104 [false] country rule of the ranking cascade.
  virtual bool RankB(const MatchState& a, const MatchState& b);
  // 105 [base body] TWN: the texts of the level-1 street search term are kept for the ranking.
  virtual void RankC();
  // 106 [base body] country bonus of the ranking (200,000 unless kept; 0 unless a ranking score is exact in a country that keeps it).
  virtual void RankD(std::int32_t& bonus, bool keep);
  // 107 [false] country rule of the ranking cascade.
  virtual bool RankE(const MatchState& a, const MatchState& b);
  // 108 [false] true when conflicting element matches stay.
  virtual bool SkipsConflictCheck();
  // 109 [nothing] country step of the conflict check.
  virtual void OnConflictCheck();
  // 110 [0] country rule of the ranking cascade.
  virtual std::int32_t RankF(const MatchState& a, const MatchState& b);
  // 111 [nothing] country preference between two candidates (the base leaves the order to the general comparison).
  virtual void CompareCandidates(const MatchState& a, const MatchState& b, std::int32_t& order);
  // 112 [base body] country weight of candidate a against candidate b (HKG, SGP, CZE, SVK: a complete building).
  virtual void CompareCandidateDetails(const MatchState& a, const MatchState& b, std::int32_t& weight);
  // 113 [false] true when a candidate is preferred.
  virtual bool PrefersCandidate(const MatchState& a, const MatchState& b);
  // 114 [base body] country adjustment of the total score of the match state (SAU qualifier).
  virtual void AdjustAssignedElement(CandidateRecord& candidate, std::int64_t kind);
  // 115 [nothing] country step after an element was assigned.
  virtual void OnElementAssigned(CandidateRecord& candidate, std::int64_t kind);
  // 116 [base body] true when the building match is confirmed (TUR, TWN).
  virtual bool AdjustAssignedBuilding(MatchState& state);
  // 117 [base body] IRL: keeps only the candidates that slot 118 accepts.
  virtual void FilterCandidates();
  // 118 [base body] true when a candidate stays under FilterCandidates (IRL: its locality chain is in the reference data).
  virtual bool IsCandidateKept(const CandidateRecord& candidate);
  // 119 [base body] country repair of a candidate's entries before the rules.
  virtual void RewriteCandidate(CandidateRecord& candidate);
  // 120 [base body] sets the options of the reference evaluation at the start of the run (bit 0 for IND).
  virtual void SetDefaultReferenceKinds();
  // 121 [false] true when the CERTIFIED run ends with the plain result copies.
  virtual bool UseCertifiedPath();
  // 122 [base body] true when the first candidate holds nothing to match (DEU a bare street word, IRL short names).
  virtual bool IsInputUnmatchable(const CandidateRecord& candidate);
  // 123 [base body] drops duplicate street states before a result is built.
  virtual void DropDuplicateStreetStates();
  // 124 [base body] IRL: the Irish step over the saved snapshots.
  virtual void AdjustResultCount();
  // 125 [nothing] country step after the results were built.
  virtual void OnResultsBuilt();
  // 126 [false] true when a result is skipped.
  virtual bool SkipsResult(const CandidateRecord& result);
  // 127 [base body] country decision codes of the current candidate's matches; true ends the decision step.
  virtual bool CompleteResultUnits(MatchState& state, const DecisionRecord& a, std::int32_t kindB);
  // 128 [false] true when an unmatched result stays.
  virtual bool KeepsUnmatchedResult(const CandidateRecord& result);
  // 129 [nothing] country step at the end of a CERTIFIED run.
  virtual void FinishCertified();
  // 130 [nothing] country step at the end of every run.
  virtual void FinishResults();
  // 131 [nothing] country step of a result route.
  virtual void OnResultRoute(CandidateRecord& result);
  // 132 [base body] country adjustment of the result flags (CHN).
  virtual void AdjustResultUnit(std::uint32_t& flags, std::int32_t localities);
  // 133 [false] true when a result record is skipped.
  virtual bool SkipsResultRecord(const CandidateRecord& result);
  // 134 [nothing] country step of a result street.
  virtual void OnResultStreet(CandidateRecord& result);
  // 135 [false] true when a locality word stays.
  virtual bool KeepsLocalityWord(const UniString& word);
  // 136 [base body] postal-code element of a result (IRN, SAU: the input's extension).
  virtual void AdjustResultPostalCode(CandidateRecord& result, MatchState& state);
  // 137 [base body] distribution of the reference record's area words into result `result` of candidate `candidate`.
  virtual void AssignReferenceAreaWords(MatchState& state, CandidateReference& reference, std::uint64_t result, std::uint64_t candidate);
  // 138 [false] true when a result entry is a post box.
  virtual bool IsResultPostBox(const CandidateRecord& result, std::uint64_t entry);
  // 139 [false] true when a result entry is a route.
  virtual bool IsResultRoute(const CandidateRecord& result, std::uint64_t entry);
  // 140 [nothing] country step of a result value.
  virtual void OnResultValue(CandidateRecord& result);
  // 141 [false] true when a result value stays.
  virtual bool KeepsResultValue(const CandidateRecord& result);
  // 142 [nothing] province text of a result.
  virtual void FormatResultProvince(UniString& text, const CandidateRecord& result);
  // 143 [base body] write-back of a sub-building element (AUT: the staircase word ST).
  virtual void FormatResultSubBuilding(MatchState& state, const UniString& word, const UniString& value, std::uint64_t candidate);
  // 144 [nothing] locality text of a result.
  virtual void FormatResultLocality(UniString& text, const CandidateRecord& result);
  // 145 [nothing] country step of a result line.
  virtual void OnResultLine(CandidateRecord& result);
  // 146 [base body] narrows the status positions to the elements of the result's letters.
  virtual void AdjustResultLine(const UniString& letters, MatchState& state);
  // 147 [base body] prepares result slot 0 from the state's current candidate.
  virtual void PrepareResult(MatchState& state);
  // 148 [false] true when a result line stays.
  virtual bool KeepsResultLine(const UniString& line);
  // 149 [nothing] FRA: locality score adjustment (no base step calls it).
  virtual void AdjustLocalityScore(ElementMatch& match);
  // 150 [nothing] country step of a result building.
  virtual void OnResultBuilding(CandidateRecord& result);
  // 151 [base body] street line of a result: the candidate's street trimmed to the reference name it matched.
  virtual void WriteResultStreetLine(CandidateRecord& candidate, MatchState& state);
  // 152 [base body] trailing input words of the locality become a residue entry.
  virtual void WriteResultLocalities(CandidateRecord& result, MatchState& state);
  // 153 [base body] trailing input words of the organization become a residue entry.
  virtual void WriteResultOrganization(CandidateRecord& result, MatchState& state);
  // 154 [base body] country moves of result elements (CHN: a number-like sub-building or building becomes the house number).
  virtual void WriteResultElements(CandidateRecord& result, MatchState& state);
  // 155 [base body] street-level candidate matches of a result (ITA: upper street levels released).
  virtual void PrepareStreetLevels(CandidateRecord& result, MatchState& state);
  // 156 [base body] building entry of a result: a locality word at its end leaves the building match.
  virtual void WriteResultBuilding(CandidateRecord& result, MatchState& state, const UniString& reference);
  // 157 [base body] TUR street words SOKAK and CADDE of a result, ESP sub-buildings.
  virtual void ApplyTurkishStreetWords(CandidateRecord& result, MatchState& state);
  // 158 [nothing] result code letter.
  virtual void ResultCodeLetter(UniString& letter, const CandidateRecord& result);
  // 159 [nothing] sector words of a country.
  virtual void GetSectorWords(UniString& words);
  // 160 [base body] the number text of a street term in its country form.
  virtual void GetRouteWords(const CandidateRecord& candidate, InputTerm& input);
  // 161 [nothing] street words of a country.
  virtual void GetStreetWords(UniString& words);
  // 162 [base body] variant patterns of the texts of a street input term for the street keywords.
  virtual void KeywordTermVariantPatterns(InputTerm& term);
  // 163 [false] true when a delivery word is the country's.
  virtual bool IsFrenchDeliveryWord(const UniString& word);
  // 164 [nothing] country post-processing of the results (USA: result-list steps).
  virtual void PostProcessResults();
  // </slots>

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
  // True when positions 6 to 17 of 18 element status codes all hold 0.
  static bool AreTrailingStatusCodesZero(const UniString& codes);

  // ---- Reference records: reading, scoring and recording --------------------
  //
  // A reference record lists sub-entries, each with a primary and a
  // secondary id and a Latin-1 text: '|' ends a sub-entry, 0xA4 ends a
  // section (section s belongs to number slot m_ai64NumberSlotMap[s]), ';'
  // separates the alternatives of a section (house-number ranges), 0xAC the
  // sub-parts of a sub-building section; "S/N" stands for no number. The
  // scores of the eight number slots go to the element results of the match
  // state: score, kind, quality; m_bFlag the section flag (1: the reference
  // states it), m_i64CoverageIndex the combination, m_i64Value and
  // m_i64Count the text offset and length, m_i32Code2 the extra code (1
  // settled by an exemption or a promotion, 6 a 900,000 result),
  // m_usText1 the matched number text, m_usText2 and m_usText4 the captured
  // range text and letter, m_usText3 the delivery-service range text (AUS).

  // Reads the current reference record and evaluates it: the text when it
  // may and holds a letter or digit, else the entries without text.
  void FetchReferenceRecord(ProcessorSnapshot& snapshot);
  // Walks the sub-entries for every usable term combination.
  void EvaluateReferenceRecord(ProcessorSnapshot& snapshot);
  bool EvaluateEntriesByLookupText(ProcessorSnapshot& snapshot);
  bool EvaluateEntriesWithoutText(ProcessorSnapshot& snapshot);
  bool EvaluateEntryWithoutText(ProcessorSnapshot& snapshot, std::uint64_t i);
  void RecordReferenceMatch(ProcessorSnapshot& snapshot, std::uint64_t i);
  // The recording's tests: the outcome is no better than the summary of
  // the best (discarded under the compare-with-best option); the noted
  // street score and the street score ceiling.
  bool IsNoBetterThanSummary() const;
  void NoteStreetScore();
  // Combination j has candidates and, beside a firmly matched street with
  // candidates, shares one with it.
  bool IsCombinationUsable(std::uint64_t j) const;
  // The text-free evaluation of combination j of sub-entry i: an input
  // number scores 600,000 when both its bounds have fewer than 7 digits,
  // else 250,000; then classified and recorded.
  void EvaluateCombinationWithoutText(ProcessorSnapshot& snapshot, std::uint64_t i, std::uint64_t j);
  // The text-free evaluation of the sub-entries of the target or listed
  // primary ids, of one secondary id, and of those the candidate set takes
  // (`pairMode`: by id pair; `sorted`: the sorted lookup). True when
  // anything was recorded.
  bool EvaluateTargetEntriesWithoutText(ProcessorSnapshot& snapshot);
  bool EvaluateEntriesOfSecondaryId(ProcessorSnapshot& snapshot, std::uint32_t id);
  bool EvaluateEntriesByCandidateSet(bool pairMode, bool sorted, ProcessorSnapshot& snapshot);
  // The candidate set of the reference reads: empty, and whether it holds
  // a primary id (first family) or a secondary id; whether pass 2 passes
  // over a sub-entry for it, and whether the fallback pass takes one.
  bool IsCandidateSetEmpty() const;
  bool CandidateSetHolds(std::uint32_t primary, std::uint32_t secondary, bool sorted) const;
  bool CandidateSetHoldsPair(std::uint32_t primary, std::uint32_t secondary) const;
  bool IsOutsideCandidateSet(std::uint32_t primary, std::uint32_t secondary) const;
  bool FallbackTakesEntry(std::uint32_t primary, std::uint32_t secondary) const;
  // No step of the search fills it yet: it stays empty in a run.
  ReferenceCandidateSet m_referenceCandidateSet;
  // Sub-entry scoring for combination j over the text [text, end): bit 0
  // some slot weak, bit 1 some slot strong.
  std::int32_t ScoreEntry(const char* text, const char* end, const char* entry, std::uint64_t j);
  std::int32_t ScoreEntryWithoutNumbers(const char* text, const char* end, const char* entry,
                                        std::uint64_t j);
  std::int32_t ClassifyElementResults();
  void PrepareCombination(std::uint64_t j);
  // The Spanish scoring of sections with sub-building sub-parts (0xAC):
  // true when it took the sub-entry; `asked` when it asks for it to count.
  bool ScoreSectionedEntry(std::uint64_t j, const char* entry, const char* end, const char* text,
                           ProcessorSnapshot& snapshot, std::uint64_t i, bool& asked);
  std::int32_t ScoreNumberAlternatives(const char* start, const char* end, const char*& cursor,
                                       NumberRange& input, NumberRange& scratch, std::int64_t k);
  std::int32_t ScoreSlotSection(std::int64_t k, const char* text);
  void ScoreSubParts(std::uint64_t j, std::int64_t k, const char* start, const char* text);
  void ScoreSubBuildingAssignments(std::uint64_t j, std::int64_t k, const char* start,
                                   const char* text, ProcessorSnapshot& snapshot, std::uint64_t i);
  // Stores a score with the section-flag rule (cleared for 200,000, and for
  // 250,000 and 500,000 in FASTCOMPLETION and INTERACTIVE).
  void StoreSlotScore(std::int32_t score, std::int64_t k);
  bool PromoteConfirmedSlots();
  // True when `input`, read as a number, fits an alternative of the
  // section of `reference` for slot k with at least 900,000.
  bool NumberFitsReference(const UniString& input, const UniString& reference, std::int64_t k);
  // The leftover placement's number tests: the section test above, and two
  // number texts read as ranges (both parities) and compared in mode `mode`.
  bool NumberFitsSection(const UniString& number, const UniString& partText,
                         std::int64_t code) override;
  std::int32_t CompareNumberTexts(const UniString& a, const UniString& b,
                                  std::int32_t mode) override;
  // The range dialect of the processor: 4 with the element-option byte,
  // else 1 CAN, 2 GBR and MEX, 3 IND, FRA and USA, 0 otherwise.
  std::int32_t RangeDialect() const;

  // The reference entry under evaluation (record index 0 or 0xFFFFFFFF:
  // none) and its lookup text.
  void SetCurrentReference(std::uint32_t recordIndex, std::uint32_t lookupId,
                           const UniString& lookupText);
  void SetNumberSlotMap(const std::int64_t (&map)[8]);

  // ---- Term matching: element matches, links and term scoring ---------------
  //
  // How the element values of the current candidate (search terms) are
  // matched against the word groups of the input (input terms) and the
  // outcome kept in element matches. Term texts are read by their roles
  // (processors/terms/TermTextRoles.h); scores are 0 to 1,000,000.

  // Fills `match` from `term` under the thresholds, floors and limits of the
  // term's element column (ElementScoreTables.h) and writes the final score
  // back into the term; returns it. Callers classify the match afterwards.
  std::int32_t FillElementMatch(ElementMatch& match, SearchTerm& term, std::int32_t referenceId);
  // Fills `match` for an exact match on a reference entry: 999,999 (or the
  // Canadian locality form), the text normalised for `kind`, the quality
  // code from the third character of `code`. A code too short for the
  // character read counts as not matching: quality 11.
  void FillElementMatchFromCode(ElementMatch& match, std::int64_t kind, const UniString& code,
                                const UniString& text, std::int32_t referenceId);
  // The minimum score that matching a term of `kind` at `levelIndex` must
  // reach; at most 950,000.
  std::int32_t GetScoreLimit(std::int64_t kind, std::int64_t levelIndex);

  // Appends a new search term of (kind, level index); returns 0.
  std::uint64_t AddSearchTerm(std::int64_t kind, std::int64_t levelIndex);
  // Links `term` to the input term (row, column) with `score`; row -1
  // drops the link (the row field stays) and sets the score.
  void LinkSearchTermToInputTerm(SearchTerm& term, std::int32_t score, std::int64_t row,
                                 std::int64_t column);
  // As above for an element match, which also takes the input term's
  // candidate set; row -1 leaves row and candidate set as they were.
  void LinkElementMatchToInputTerm(ElementMatch& match, std::int32_t score, std::int64_t row,
                                   std::int64_t column);
  void LinkElementMatchToInput(ElementMatch& match, std::int64_t row, std::int64_t column);
  // Links the element match (row, levelIndex) to the first input term of
  // `row` at the term's level whose text equals the term's in one of its
  // written forms; `descriptorFlag` becomes 1 when the plain text matched an
  // input term that carries a pre-descriptor. False when none.
  bool LinkEqualInputTerm(SearchTerm& term, std::int64_t row, std::int64_t levelIndex,
                          std::uint8_t& descriptorFlag);
  // Lowers a linked term's score once by 20,000 (not below 0) when a derived
  // input word overlapping its link disagrees with the term's qualifier.
  void PenalizeQualifierMismatch(SearchTerm& term);
  bool IsIdListed(std::uint32_t id) const;
  // True when the term is linked into its own row at its own level.
  bool IsLinkedAtOwnLevel(const SearchTerm& term) const;

  // Links `term` to the best input term of `row` that reaches `minimum` and
  // beats the term's score; `sameLevel` restricts to input terms of the
  // term's level, its absence to the others.
  void MatchTermWords(SearchTerm& term, std::int64_t row, std::int32_t minimum, bool sameLevel);

  // Equality tests of a term against one input term.
  bool IsExactInputTerm(SearchTerm& term, std::int64_t row, std::int64_t column);
  bool IsSameTermText(const SearchTerm& term, const InputTerm& input) const;
  bool IsSameBuildingText(const SearchTerm& term, const InputTerm& input) const;
  // Equal after NormalizeForCompare (dots dropped) and removing all white
  // space; both copies are changed.
  static bool AreTextsEqualLoosely(UniString a, UniString b);

  // Re-matching of a weak term on other levels and rows, and the province
  // matcher of one row.
  void RematchTermWithLimit(SearchTerm& term);
  void MatchTermAgainstRow(SearchTerm& term, std::int64_t row, std::int64_t levelIndex,
                           bool sameLevel);

  // Sets a province term from a composed reference value
  // "descriptor_name_descriptor_tail"; fewer than four parts: status 206.
  void SetTermFromReferenceValue(SearchTerm& term, const UniString& value);
  // The level index of the last locality of the lookup text of `lookupId`
  // that resembles `text` (upper-cased in place); returns 0.
  std::int32_t FindLocalityLevelInReference(UniString& text, std::int64_t& levelIndex,
                                            std::uint32_t lookupId);

  // Compares the postal code of the reference entry `lookupId`, its
  // alternatives and qualifier with the postal-code words of the input; the
  // outcome goes to the postal-code element match.
  void MatchElementAgainstReference(std::uint32_t lookupId);
  // Matches the localities and provinces that the entry `lookupId` names
  // against the input; false when it has no text or its text is corrupt.
  bool MatchSearchTerms(std::uint32_t lookupId, bool firstPassOnly);
  // The alternative names of a locality lookup text; true when one decided
  // the level-1 locality.
  bool MatchAlternativeEntries(StringList& entries, StringList& codes, std::uint32_t lookupId,
                               std::int64_t kind, std::int64_t levelIndex, bool targeted);
  // Repeats the matching of one locality or province level against the kept
  // locality lookup text.
  void RematchAreaTerm(std::int64_t kind, std::int64_t levelIndex);

  // Hooks of the term matching (countries replace them).
  // True when the term's length is to lower its scores (Japan).
  virtual bool WantsLengthPenalty(const SearchTerm& term);
  // Country change of an exact score.
  virtual void AdjustExactScore(SearchTerm& term, std::int64_t row, std::int64_t column,
                                std::int32_t& score);
  // True when the country linked a sub-building term itself.
  virtual bool MatchUnitTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                             std::int32_t deduction);
  virtual bool MatchSubBuildingTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                                    std::int32_t deduction);
  // The similarity of two element texts: the kind-aware pair score of the
  // term kind `kind` against an input text of kind (row) `code`, the input
  // side first; a non-zero `flag` keeps FASTCOMPLETION's blend off.
  virtual std::int32_t ScoreElementTexts(std::int64_t kind, std::int64_t code, const UniString& a,
                                         const UniString& b, std::int32_t flag);
  // True when the country holds the term equal to the input term.
  virtual bool IsTermEquivalent(SearchTerm& term, std::int64_t row, std::int64_t column);
  virtual void NoteQualifierMatch(SearchTerm& term, std::int64_t column, bool equal);
  // True when the country settled the score of a postal-code input term.
  virtual bool ScorePostalCodeTerm(InputTerm& input, std::int32_t& score,
                                   const UniString& qualifier);
  virtual void MatchPostalCodeQualifier(InputTerm& input, const UniString& qualifier,
                                        std::uint32_t lookupId);
  // True when the country set a province term from a reference value itself.
  virtual bool PresetProvinceTerm(SearchTerm& term, const UniString& value);
  // Country step at the end of the area matching; called only when
  // `FinishesAreaMatch` answers true.
  virtual void FinishAreaMatch();
  virtual bool FinishesAreaMatch() const;
  // The first and second descriptor words of a text.
  virtual void SplitStreetDescriptorWords(UniString& first, UniString& second,
                                          const UniString& text, std::int64_t kind);
  // The combined text forms of a term from its text and variant text (the
  // short-form pattern of the term; the variant is normalised in place).
  virtual void ComposeVariantTexts(SearchTerm& term, UniString& variant);

  // ---- Processor hooks: match decisions, scoring, element texts, repairs --------
  // Country questions of the matching and the result building; the base
  // bodies hold the rules of the countries without a processor of their own
  // and do nothing (or answer no) for every other country.
  // Element matching (ElementMatchingHooks.cpp).
  // SAU: the total score of the state loses (1,000,000 - qualifier score) / 50
  // when the qualifier match has quality 7.
  virtual void AdjustQualifierPenalty();
  // Gives a delivery-service term the text `text`, matches it again and
  // refills the delivery-service match of its level.
  virtual void RematchDeliveryServiceTerm(SearchTerm& term, std::int64_t unused,
                                          const UniString& text, std::int32_t referenceId);
  virtual void RunIrishSnapshotStep();
  // IRL: true when the record's three locality levels share reference ids
  // pairwise; false without reference tables or without all three levels.
  virtual bool CheckIrishLocalityChain(const AddressRecord& record);
  bool TryDeliveryServiceWords(SearchTerm& term);

  // Street and house-number finishing of result records
  // (ResultStreetNumberFinishing.cpp).
  virtual void FinishResultStreetNumbers(CandidateRecord& result, MatchState& state,
                                         std::int32_t flag);
  // A stored Taiwanese house number ("12-20", "4\-3-27\-5", "37-999999")
  // written with the Chinese number, range and side words into `out`.
  void ComposeChineseHouseNumber(const UniString& number, UniString& out) const;
  // The open-range form of lane text `text` for pattern `pattern` (a number
  // followed by '+', '-' or '~') written into `copy` ("-998" for even
  // numbers upward, "-999" otherwise); false, `copy` unchanged, when the
  // pattern does not apply or does not occur in the text.
  static bool ExtendOpenLaneNumber(UniString& copy, const UniString& text,
                                   const UniString& pattern);
  void OpenLaneNumberPattern(const UniString& text, UniString& pattern);
  void FinishTaiwaneseStreets(CandidateRecord& result, MatchState& state);
  bool RewriteLaneWord(CandidateRecord& result, std::uint64_t entry, const char* word,
                       const char16_t* chineseWord);
  void RunIrishResultStep(CandidateRecord& result, MatchState& state);

  // Splits of the texts of a new candidate (CandidateTextSplits.cpp): a bare
  // street text into name and street word; AUT a house number "12/3" into
  // house number 12 and a new sub-building number 3 (only when the part
  // before the slash is a plain number); sub-building texts into designator
  // and number (with bit 0x40 of the setting flags).
  virtual void SplitBareStreetText(CandidateRecord& candidate);
  virtual void SplitSlashHouseNumber(CandidateRecord& candidate);
  virtual void SplitSubBuildingNumbers(CandidateRecord& candidate);
  bool SplitSubBuildingDesignator(const UniString& text, bool flag, UniString& designator,
                                  UniString& number);
  bool SplitSubBuildingDesignatorAlt(const UniString& text, bool flag, UniString& designator,
                                     UniString& number);

  // Scoring hooks (ScoringHooks.cpp). SGP: the unit-word code of
  // sub-building entry `index` into codes[index]: 2 a suite word ("SE",
  // "STE", "SUITE", "U", "UNIT"), 1 a level word ("L", "LVL", "LEVEL",
  // "FLOOR", "FL"), 6 any other or an empty text.
  virtual void ClassifyUnitWord(const CandidateRecord& candidate, std::int32_t* codes,
                                std::uint64_t index);
  static std::int32_t UnitWordCode(const UniString& word);
  // Lowers a street score `score` of a reference term against an input
  // term whose texts begin differently: TUR a short number against a long
  // name (-250,000), AUT weak street-name pairs (-100,000 or -120,000), CHN
  // a reference text more than 20 characters longer (-100,000). Not in
  // FASTCOMPLETION; never below 0.
  virtual void PenaliseStreetScore(SearchTerm& reference, InputTerm& input, MatchFlags& detail,
                                   std::int32_t& score);

  // Element-text hooks (ElementTextHooks.cpp).
  // MEX: a locality's leading province keyword moves from `text` to `head`
  // (else `head` is emptied); THA: the locality and province prefixes are
  // removed from `text`.
  virtual void SplitSearchTermPrefix(UniString& head, UniString& text, std::int64_t kind);
  // DEU: leading zeros of the term's text dropped (two characters stay);
  // GBR: the term's texts upper-cased.
  virtual void NormalizeInputTermText(InputTerm& input, MatchState& state);
  // MYS: status digit 4 for the house number when the only street of the
  // first candidate has no number and does not begin with a digit.
  virtual void CheckMalaysianStreetNumber(MatchState& state);
  // True when the record is only a street word (DEU "STR", "STRASSE") or
  // only short building and sub-building names (IRL).
  virtual bool IsBareStreetAddress(const CandidateRecord& record);
  // The number text of a street term: the Thai remainder split off, trimmed
  // and upper-cased, "S/N" for an empty Macanese number, Chinese numbers,
  // Korean lot numbers ("12번지3호" -> "12-3"), and a backslash before every
  // odd-numbered hyphen when the hyphen escape is set.
  virtual void NormalizeHouseNumberTerm(const CandidateRecord& candidate, InputTerm& input);
  // Clears the status positions of the elements whose letter the result
  // lacks (S 0x3C0, D 0xC00, B 0x1000, U 0x4000, O 0x10000), with few
  // elements or in modes 2 and 3; JPN a second street level of kind 2
  // clears 0x280.
  virtual void NarrowStatusPositionMask(const UniString& letters, MatchState& state);

  // Per-candidate element repairs before the candidate rules
  // (CandidateElementRepairs.cpp): a house number equal to the postal code
  // (five characters at least) becomes a residue entry; country fixes of
  // streets (CHE, ITA, LUX; TWN numerals of list 9 in digits; VNM streets
  // from a postal code or building), localities (CZE, SVK: merged
  // input-token pairs), delivery services (ZAF "POSTNET BOX") and buildings
  // and sub-buildings (HKG phases and numbers before a Chinese designator;
  // ESP sub-building levels).
  virtual void RepairCandidateElements(CandidateRecord& candidate);
  // Joins locality entry a into entry b when both came from the same input
  // token (text in input order) and removes a; false otherwise.
  bool MergeLocalityEntryPair(CandidateRecord& candidate, std::uint64_t a, std::uint64_t b);
  // True for "head-tail" where head and tail each hold ASCII letters and
  // digits, both.
  static bool IsDashedLetterDigitPair(UniString text);
  bool MergeCzechLocalities(CandidateRecord& candidate);
  void RepairHongKongEntries(CandidateRecord& candidate);
  // ESP: a lone level-1 sub-building (or a level-1 and level-2 pair) whose
  // level flags mark it as a deeper level moves there, empty entries
  // standing in for the levels above it.
  void RepairSpanishSubBuildingLevels(CandidateRecord& candidate);
  // VNM, without a street: a second postal code marked as a street text,
  // or a lone numbered building written "number name", becomes the street.
  void RepairVietnameseStreet(CandidateRecord& candidate);
  bool IsKnownDeliveryServiceWord(const UniString& text);

  // Match-decision hooks (MatchDecisionHooks.cpp).
  // Country decision codes of the current candidate's matches (7 accepted,
  // 8 rejected, 6 taken from the reference); true ends the decision step.
  // `kindB` is the kind value of the second record of the decision step.
  virtual bool DecideCountryMatchCodes(MatchState& state, const DecisionRecord& a,
                                       std::int32_t kindB);
  bool CheckMatchPreconditionsA(MatchState& state);
  bool CheckMatchPreconditionsB(MatchState& state);
  // A locality result without kind and of a quality other than 7 and 8
  // becomes a rule match of 600,000.
  virtual void MarkLocalityResultByRule(MatchState& state);
  // TUR: postal code and locality of quality 7 or more and a building with
  // a descriptor or second name; TWN: postal code, locality and the second
  // street level above 6.
  virtual bool IsBuildingMatchConfirmed(MatchState& state);
  // IRL: the candidates whose locality chain the reference data does not
  // hold are deactivated, when at least one does.
  virtual void FilterCandidatesForCountry();
  // CHN: result flag 0x8 becomes 0x4 when the source has more than one
  // locality.
  virtual void AdjustChineseResultFlags(std::uint32_t& flags, std::int32_t localities);
  // IND: flag 0x8 from the first reference record's flags; NZL: flags 0x1,
  // 0x2 and 0x8 together lose 0x2.
  void AdjustStateForCountry(std::uint32_t& flags);
  // The status-digit check of a candidate's 18-digit status text against
  // the reference's: 1 or a reference digit that stops it, the position
  // after the digit that marked it (1 to 18), or 18; the check flag is kept
  // between calls (see m_bStatusCheckFlag).
  virtual std::int32_t CheckStatusDigits(const MatchState& state, const CandidateRecord& candidate,
                                         const UniString& status, const UniString& reference);
  // TUR: the rule flag while the rule counter is at most 3 (the second flag
  // is cleared); false elsewhere.
  virtual bool ConsumeTurkishRuleFlag();
  // 2 when the street score is 20,000 short of an acceptance limit (with
  // outcome flag 0x4), else 0; FRA 0.
  virtual std::int32_t GetAcceptanceBonus();
  // True when a first-pass, else a second-pass reference hit was counted
  // more than twice.
  virtual bool HasStrongReferenceHit();
  // IND: input mark 0 is set.
  virtual void MarkIndianInput();

  // Adjustments of result records against the match state
  // (ResultElementAdjustments.cpp). Trailing input words of the level-1
  // organization or locality that lower the similarity to the matched
  // reference text become a residue entry (10,000 and 8,000 less per
  // character short of it).
  virtual void SplitOrganizationRemainder(CandidateRecord& result, MatchState& state);
  virtual void SplitLocalityRemainder(CandidateRecord& result, MatchState& state);
  // CHN: a single sub-building ending in the number word, or one with only
  // a number, or a building of digits only becomes the house number.
  virtual void MoveNumberToHouseNumber(CandidateRecord& result, MatchState& state);
  // Whether the locality names of a reference entry are distributed with the
  // level mark: false only for locality quality 10 or 11 under output code
  // C 2 when the reference text's fifth character is '1' (a text of fewer
  // than five characters has none).
  bool LocalityDistributionFlag(const ElementMatch& locality,
                                const UniString& referenceText) const;
  std::uint64_t AddRemainderResidue(CandidateRecord& result, const UniString& text,
                                    std::int64_t token1);

 protected:
  // The output-settings codes A, B and C that the result finishing and the
  // reference level names compare, the result-changed byte the finishing
  // sets and the house-number remainder that the Thai term preparation
  // keeps.
  std::int32_t m_i32OutputCodeA = 0;
  std::int32_t m_i32OutputCodeB = 0;
  std::int32_t m_i32OutputCodeC = 0;
  std::uint8_t m_bResultChanged = 0;
  UniString m_usHouseNumberRemainder{m_pAllocator};
  // The street-word position byte of the reference-data settings (the
  // street-format byte; 1 or 4: the street word may stand before the name).
  std::uint8_t m_bStreetWordPosition = 0;
  // The hyphen escape of house-number texts (a processor setting).
  std::uint8_t m_bHyphenEscape = 0;
  // The status positions the status-digit check tests (bit i: position i),
  // the element count and the unit flag the narrowing reads.
  std::uint32_t m_ui32StatusPositionMask = 0;
  std::int32_t m_i32ElementCount = 0;
  std::uint8_t m_bUnitFlag = 0;
  // Set by the element repairs: a house number to be found in the building
  // (MEX, KWT); cleared there: the street context (ARE).
  std::uint8_t m_bNumberInBuilding = 0;
  std::uint8_t m_bStreetContext = 0;
  // Set by the Spanish sub-building repair (under m_bSubBuildingOption): a
  // lone sub-building whose first word is none of the listed designators,
  // and sub-building levels that were changed.
  std::uint8_t m_bUnlistedSubBuildingWord = 0;
  std::uint8_t m_bSubBuildingLevelsChanged = 0;
  // Set when the Irish candidate filter deactivated candidates.
  std::uint8_t m_bCandidatesFiltered = 0;
  // The match-decision state: the flags of the first reference record, the status-check flag (0, 1 or a digit value
  // to repeat) and the candidates it concerns, the Turkish rule flags and
  // counter, the acceptance limits, the input marks and the hit counts of
  // the first and second pass of reference hits.
  std::uint32_t m_ui32FirstReferenceFlags = 0;
  std::uint8_t m_bStatusCheckFlag = 0;
  ZBRL::BitSet m_bsStatusCheckCandidates{m_pAllocator, 128, 128, 1};
  std::uint8_t m_bTurkishRuleFlag = 0;
  std::uint8_t m_bTurkishSecondFlag = 0;
  std::int32_t m_i32TurkishRuleCounter = 0;
  std::int32_t m_i32FirstAcceptanceLimit = 0;
  std::int32_t m_i32SecondAcceptanceLimit = 0;
  std::uint8_t m_bSecondLimitFlag = 0;
  ZBRL::BitSet m_bsInputMarks{m_pAllocator, 128, 128, 1};
  ZBRL::GrowableBuffer<std::uint32_t> m_firstPassHitCounts{m_pAllocator, 1};
  ZBRL::GrowableBuffer<std::uint32_t> m_secondPassHitCounts{m_pAllocator, 1};

 public:
  // Term-pattern, candidate-set and delegating hooks (TermPatternHooks.cpp).
  // The variant patterns of an input term of row `row` (of a street term)
  // into its two pattern texts, by country; the street-pattern flag (the
  // Thai flag) records patterns of the street row.
  void BuildTermVariants(InputTerm& term, std::int64_t row);
  void BuildStreetTermVariants(InputTerm& term);
  // Tokenises rows 0 (reference option 0x40), 2, 3 (0x200) and 4 (0x400);
  // rows 0 and 4 again when no token resulted.
  void BuildDefaultSearchTerms();
  // Candidate-set flags for short postal codes; SGP without street-side
  // terms: the candidate sets of the postal-code tokens (true); IND false.
  bool FinishCandidateSets();
  // COL: the Colombian preparation of a street input term.
  virtual void PrepareColombianStreetTerm(InputTerm& term);
  void PrepareResultSlot0(MatchState& state);
  void PrepareItalianStreetLevels(CandidateRecord& result, MatchState& state);
  // IRL: a building number with a '/' after its first character is joined
  // to the building's name, and the joined text registered as a building
  // term of candidate `c`; always false (the caller goes on).
  bool ReplaceBuildingByInputText(CandidateRecord& candidate, std::uint64_t b, InputTerm& term,
                                  std::uint64_t c);
  // AUT: the staircase word "Stiege___" over a lone sub-building "ST" takes
  // the sub-building's text as its name.
  void WriteSubBuildingElement(MatchState& state, const UniString& word, const UniString& value,
                               std::uint64_t candidate);
  // IND: +2 when b has more than 3 rows whose locality match is empty and a
  // has not, +2 more for more than 4; HKG, SGP, CZE, SVK: +2 for a whose
  // street and complete building beat a b without a building.
  void AddComparisonWeight(const MatchState& a, const MatchState& b, std::int32_t& weight);

 protected:
  // The pattern flags of the street row (general and Thai) and the
  // candidate-set flags (bit 0 the full postal-code sets, bit 1 the sets of
  // a postal code too short for them).
  std::uint8_t m_bStreetPatternFlag = 0;
  std::uint8_t m_bThaiPatternFlag = 0;
  std::uint8_t m_ui8CandidateSetFlags = 0;

 public:
  // Ranking, Taiwanese term and Irish snapshot hooks (RankingHooks.cpp,
  // TaiwaneseTermHooks.cpp).
  // 200,000 unless the keep flag is set; then 0 unless the mode is not 2,
  // one of the two ranking scores is exact and (EGY) the country value is
  // 3 or (CHN) the ranking marks are not empty.
  void GetRankingBonus(std::int32_t& bonus, bool keep);
  // The Irish step over the saved snapshots that RunIrishSnapshotStep runs.
  virtual void MarkIrishSnapshots();
  // TWN: the input term takes quality 13 when its section number lies in
  // the reference term's section range.
  void CompareSectionRange(InputTerm& input, const SearchTerm& reference);
  void MatchSectionRange(InputTerm& input, const SearchTerm& reference);
  // TWN: the section numbers of a street text into the term: after "SEC"
  // the last word, "2" (lower only) or "2-3" (lower and upper); without
  // "SEC" a text ending in the section word ("3段") gives the lower one.
  // Other countries, and texts of neither form, leave the term alone.
  void ParseSectionNumber(TermBase& term, const UniString& text);
  // TWN: the texts of the level-1 street search term are kept.
  void CopyTaiwaneseDefaultTerm();
  void CopyStreetTermTexts();
  // TWN: an exact street term whose linked input text is a reference name
  // written otherwise scores 995,000.
  void CheckTaiwaneseReferenceName(SearchTerm& term);
  // One reference name record: the name the input may hold, the reference's
  // own writing and its last field (only records with 0 are read).
  struct ReferenceNameRecord {
    UniString name;
    UniString text;
    std::int64_t last = 0;
  };
  // Whether the current result is final for the merging (true at once
  // outside the first pass); its parts follow the country fetch step below:
  // the general completeness test, an organisation match that leaves
  // nothing open, the matched street against its kept reference text.
  bool IsResultFinal();
  // AUS, NZL: a care-of post-office postal text drops the post-office
  // value; CHE: "POSTFACH" without a locality reference resets the locality
  // result; a post-office value gives the postal match its score, a second
  // street score row 1's street (CountryReferenceFetch.cpp).
  void FetchCountryReferenceRecord(std::uint64_t subEntry);
  virtual bool IsStreetMatchComplete(const MatchState& state);
  bool IsOrganizationOpenEnded(const MatchState& state) const;
  bool StreetDiffersFromReference(const ElementMatch& street) const;

 protected:
  // The two scores and the country value the ranking bonus reads, and the
  // ranking marks of Chinese candidates.
  std::int32_t m_ai32RankingScores[2] = {};
  std::int32_t m_i32RankingCountryValue = 0;
  ZBRL::BitSet m_bsRankingMarks{m_pAllocator, 128, 128, 1};
  // The texts 0 to 3 of the level-1 street search term, kept for Taiwan.
  UniString m_ausDefaultStreetTexts[4] = {UniString{m_pAllocator}, UniString{m_pAllocator},
                                          UniString{m_pAllocator}, UniString{m_pAllocator}};
  // The reference name records of the Taiwanese street names.
  std::vector<ReferenceNameRecord> m_referenceNameRecords;
  // The post-office value, the second street score and the reference-data
  // flag of Swiss post boxes the country fetch step reads.
  std::int32_t m_i32PostOfficeValue = 0;
  std::int32_t m_i32SecondStreetScore = 0;
  std::uint8_t m_bPostBoxReferenceFlag = 0;
  // What the finality test reads: the result merging's pass counter, the
  // state's Spanish flag and the street's kept reference text.
  std::int32_t m_i32PassCounter = 0;
  std::uint8_t m_bStateEspFlag = 0;
  UniString m_usStreetReferenceText{m_pAllocator};

 public:
  // ---- End of the processor hooks ------------------------------------------------

  // ---- Search keys ------------------------------------------------------------
  // Fills the key lists of the reference search from the input terms:
  // postal-code keys (when the search kinds ask for them), locality keys
  // and their parts, the city states' own names, province keys, then the
  // street-side keys.
  void ComposeSearchKeys();
  // The postal-code keys of input-term row 7, with zero-padded and (Japan)
  // extended forms of short codes.
  void ComposePostalKeys(ProcessorTokenList& list);
  // The keys of the terms of `row` at `level`.
  void ComposeRowKeys(ProcessorTokenList& list, std::int64_t row, std::int64_t level);
  void ComposeLocalityKeys();

  // ---- Search-key groups ------------------------------------------------------
  // A lookup key is a scope key (a postal code's leading characters "#123_",
  // a locality id "4711_", a marked locality id "4711_" and U+00A7) and a search
  // word; these choose the words tried under a scope and when to stop.
  // Kind 0 fills the stores' first group list, any other the second.
  void AddTermGroup(ProcessorToken& token, const UniString& scopeKey, std::uint32_t scopeId,
                    std::uint32_t scopeCount, std::int32_t kind, bool& first, bool& found,
                    bool needLong);
  void AddScopeGroups(const UniString& scopeKey, std::uint32_t scopeId, std::uint32_t scopeCount,
                      std::int32_t kind, bool listMode);
  // As AddScopeGroups, but a list-mode scope key equal to the last one is
  // not tried again.
  void AddScopeGroupsOnce(const UniString& scopeKey, std::uint32_t scopeId,
                          std::uint32_t scopeCount, std::int32_t kind, bool listMode);
  void AddPostBoxGroup(const UniString& scopeKey, std::uint32_t scopeId, std::uint32_t scopeCount,
                       std::int32_t kind);
  void AddPostalCodeScope(const UniString& postalText, std::uint32_t scopeId,
                          std::uint32_t scopeCount, bool listMode, bool wholeText, bool postBox);
  void AddInputPostalCodeScope(bool listMode);
  // A locality id is used once per list mode.
  void AddLocalityScope(std::uint32_t id, std::uint32_t count, bool listMode);
  void AddMarkedLocalityScope(std::uint32_t id, std::uint32_t count, bool listMode);
  // The scope keys of a postal code (two in Great Britain's long key form).
  void PostalScopeKeys(const UniString& postalText, bool wholeText, StringList& keys) const;
  // The first 19 characters of a search word followed by "~S".
  UniString SynonymForm(const UniString& text) const;
  // Hooks of the key search: a country's own group for a word nothing was
  // found for (called only when OverridesFallbackGroup answers true), and
  // term keys a country skips under a scope.
  virtual bool AddCountryFallbackGroup(ProcessorToken& token, const UniString& scopeKey,
                                       std::uint32_t scopeId, std::uint32_t scopeCount,
                                       bool alternate);
  virtual bool OverridesFallbackGroup() const;
  virtual bool SkipScopeKey(const ProcessorToken& key, const UniString& scopeKey);
  // Looks the word of `token` up under `scopeKey` and appends the group
  // found to list `listKind` (1 or 2); true when found.
  virtual bool AddKeyGroup(const ProcessorToken& token, const UniString& scopeKey,
                           std::uint32_t scopeId, std::uint32_t scopeCount, std::int32_t listKind,
                           bool japan, bool needLong, bool alternate);

  // ---- Standardised-key scores (StandardizedKeyScores.cpp) ---------------------
  // The search term's key (then its second variant key and its secondary
  // key while the score is not exact) against the other term's key, in the
  // first measure; the alternate keys (RUS without both: the keys) in the
  // second. `kind` chooses the cache of the other term's forms (up to 5 or
  // higher). 0 to 1,000,000; a raw score above 1,000,000 becomes 999,990.
  std::int32_t ScoreStandardizedKeys(SearchTerm& search, const TermBase& other, std::int64_t kind);
  std::int32_t ScoreStandardizedAltKeys(SearchTerm& search, const TermBase& other,
                                        std::int64_t kind);
  // The two standardisations (16- and 32-bit word positions) of a key with
  // the processor's country; the reading's status.
  std::int32_t StandardizeWordA(WordStandardizerOf<std::uint16_t>& words, const UniString& text,
                                const std::int32_t* kinds, std::uint64_t option,
                                bool noStreetTypes, bool referenceSide, std::int64_t kind);
  std::int32_t StandardizeWordB(WordStandardizerOf<std::uint32_t>& words, const UniString& text,
                                const std::int32_t* kinds, std::uint64_t option,
                                bool noStreetTypes, bool referenceSide, std::int64_t kind);
  // True for the countries whose first language is Cyrillic (BLR, KAZ,
  // RUS, UKR): their keys are standardised with the Cyrillic option.
  bool HasCyrillicKeyOption() const;
  // The word kind of an input term's plain key through the first-measure
  // word cache (rows up to 5, else the higher cache); a new entry is read
  // in mode 3 with the row as word type (StandardizedKeyScores.cpp).
  bool StandardizedWordKind(const UniString& key, std::int64_t row, InputTerm& term,
                            std::int32_t& kind) override;
  StandardizedWordCache<std::uint16_t> m_firstMeasureWords{m_pAllocator};
  StandardizedWordCache<std::uint16_t> m_firstMeasureHigherWords{m_pAllocator};
  StandardizedWordCache<std::uint32_t> m_secondMeasureWords{m_pAllocator};
  StandardizedWordCache<std::uint32_t> m_secondMeasureHigherWords{m_pAllocator};

  // ---- Term scoring parts -------------------------------------------------------
  // 1,000,000 for the same text; for equal alternate names 995,000 less
  // 5,000 per character the two normalised keys differ in; else 0.
  std::int32_t ScoreSameTermTexts(const SearchTerm& term, const InputTerm& input) const;
  // The penalty (to be subtracted) for differing digit and letter counts
  // and house numbers of the two terms.
  std::int32_t ComputeTermPenalty(const SearchTerm& term, const InputTerm& input) const;
  // A key-path score less its penalty: 1,000,000 stays, a score not above
  // the penalty gives 0, from 980,000 on (or match class 15) only half the
  // penalty counts.
  static std::int32_t ApplyTermPenalty(std::int32_t score, std::int32_t penalty,
                                       std::int32_t matchClass);
  // Blends a score e with a plain string similarity d of the two terms.
  void BlendTextSimilarity(std::int32_t& score, SearchTerm& term, const InputTerm& input);
  static std::int32_t BlendScores(std::int32_t e, std::int32_t d);
  // Raises `score` when the letters are the initials of the words.
  void ScoreInitials(std::int32_t& score, const UniString& words, const UniString& letters) const;

  // ---- Pair scores and search-term links (StreetNamePairScoring.cpp,
  //      SearchTermScoring.cpp, SearchTermLinking.cpp) -------------------------------
  // The score of `term` against `input`: street terms by ScoreStreetTerm,
  // other kinds by the kind-aware key measures; blended with the string
  // similarity in FASTCOMPLETION. `detail` receives the comparison detail.
  std::int32_t ScoreTermAgainstReference(SearchTerm& term, InputTerm& input, std::int64_t kind,
                                         TermScoreRecord& record) override;
  std::int32_t ScoreStreetTerm(SearchTerm& term, InputTerm& input, MatchFlags& detail);
  // Country correction of a street term's key-path score before its penalty
  // is taken off; `detail` holds the comparison detail. The base leaves the
  // score as it is.
  virtual void AdjustTermScore(SearchTerm& /*term*/, InputTerm& /*input*/, MatchFlags& /*detail*/,
                               std::int32_t& /*score*/) {}
  // Japan: the score of a street term whose native keys were compared,
  // lowered when the input names another chome number than the reference
  // or a single character against a longer name.
  std::int32_t LowerJapaneseStreetScore(std::int32_t score, const SearchTerm& term,
                                        const InputTerm& input) const;
  // Two texts of the given kinds (the first the input side) on the
  // 0..1,000,000 scale; kind 0 scores as ScoreStreetNamePair. Unless
  // `noBlend`, FASTCOMPLETION blends a score below 1,000,000 with the plain
  // string similarity.
  std::int32_t ScoreTextPair(std::int64_t searchKind, std::int64_t inputKind, const UniString& a,
                             const UniString& b, bool noBlend);
  // Token-list similarity of the terms' key texts (composed, extended and
  // split keys) and of their native-script keys.
  std::int32_t ScoreKeyTexts(SearchTerm& search, InputTerm& input);
  std::int32_t ScoreKeyTextsOfKind(SearchTerm& search, InputTerm& input, std::int64_t inputKind);
  std::int32_t ScoreNativeKeys(SearchTerm& search, InputTerm& input);
  std::int32_t ScoreNativeKeysOfKind(SearchTerm& search, InputTerm& input, std::int64_t inputKind);
  // Rewrites the input's name so that an abbreviation at its end that
  // stands for a word of the reference's trailing descriptor is the whole
  // descriptor; false when no word of the descriptor (but its first) ends it.
  bool BuildAbbreviatedKey(UniString& out, const InputTerm& input, const UniString& descriptor);
  // Fills `detail` from the last token-list comparison of the first-form
  // (or with `nativeMatcher` the second-form) matcher; nothing when none ran.
  void FillMatchDetail(MatchFlags& detail, bool nativeMatcher) const;
  // Builds the two terms of a text pair: `first` as an input term of
  // `inputKind`, `second` as a search term of `searchKind`, keys composed.
  void PreparePairTerms(InputTerm& input, SearchTerm& search, const UniString& first,
                        const UniString& second, std::int64_t inputKind, std::int64_t searchKind);
  std::int32_t ScorePreparedPair(SearchTerm& search, InputTerm& input, std::int64_t inputKind,
                                 bool streetRules, bool joinSyllables);
  // True when a Chinese-script country's term lacks the native key that
  // the input has and the input holds Han or kana (the first class-flag
  // word, or with `bothWords` either).
  bool RefusesUnmatchedScript(const SearchTerm& term, const InputTerm& input,
                              bool bothWords) const;
  // The letter-and-digit form tests of the search-term links.
  bool FailsFormTests(const SearchTerm& term, const InputTerm& input) const;
  // Dutch: an input starting with a digit word read as letters may score
  // better against the term's key.
  void ScoreDutchDigitWord(const SearchTerm& term, const InputTerm& input, std::int32_t& score);
  void RewriteDigitsAsLetters(UniString& word);
  // Japanese: a two-thirds score of two three-character names that share
  // their first and last character, and a class name "X組", are raised.
  static void RaiseJapaneseNameScore(const UniString& termName, const UniString& inputName,
                                     std::int32_t& score);
  // China (ChineseSplitCandidate.cpp): once per record, a street-less input
  // term whose text ends in the term's key and whose tail is a line of the
  // input gives a copy of the first candidate with the head as its
  // building and the tail as its street.
  void AddChineseSplitCandidate(const SearchTerm& term, const InputTerm& input,
                                std::int32_t score, std::int64_t row);
  std::uint8_t m_bChineseSplit = 0;
  // The settings the search-term links read: the digit-start setting, the
  // processor's candidate set and the short-name mismatch mark they set;
  // the script option word of the native-key comparison.
  std::uint8_t m_bDigitStartSetting = 0;
  ZBRL::BitSet m_termCandidates{m_pAllocator, 128, 128, 1};
  std::uint8_t m_bShortNameMismatch = 0;
  std::uint32_t m_ui32ScriptOption = 0;

  // ---- Search-term filling from reference words (SearchTermFilling.cpp) ------
  // Fills `term` from a reference word text "descriptor_type_name_type_
  // descriptor_extra" (its kind and sub-kind kept); `languageSlot` (0 none,
  // 1-9) names the word's language in the database's language list.
  // The descriptor (trailing or leading) and type words of a piece, and the
  // name split of a name text.
  void FillTermDescriptor(SearchTerm& term, const UniString& piece, std::int64_t kind,
                          bool trailing);
  void FillTermType(SearchTerm& term, const UniString& piece, bool trailing);
  void SplitTermName(SearchTerm& term, const UniString& name);
  bool IsStreetTypeSuffix(const UniString& suffix);
  // False when the word's language is French, Italian or Spanish in a
  // database of several languages: such words keep their compounds.
  bool AllowsCompoundSplit(std::int64_t languageSlot) const;
  // Splits a street type off the end of a compound street name ("...STR",
  // " LANDSTR", a street-type suffix); true when one was split off.
  bool SplitCompoundStreet(SearchTerm& term);
  // France: the alternation pattern "_" first word (and a keyword after
  // it) "^^_" name pattern of the rest "__" of a street term with no
  // descriptor or type words and a name of several words.
  void BuildFrenchAlternatePattern(SearchTerm& term);
  // Fills `term` from an input-side text "descriptor_name_descriptor_
  // extra" (a text without '_' is a bare name; kind and sub-kind kept).
  void PrepareSearchTermWords(SearchTerm& term, const UniString& text) override;
  // Street and building words of the tagged reference texts fill their
  // terms as reference words without a language.
  void PrepareStreetSearchTermWords(SearchTerm& term, const UniString& word,
                                    std::int32_t mode) override;
  // A space between the name's trailing digits and the letters before them,
  // carried into the key text; the normalised name follows the name when
  // `normalisedToo`.
  void SeparateNameNumber(SearchTerm& term, bool normalisedToo);
  // The processor's street-form setting (1, 2, 4, 8 turn the keyword
  // splits of reference words off).
  std::uint32_t m_ui32StreetForm = 0;
  // The street type the element corrections keep for the current street
  // ("KM" makes a reference street name lose its trailing " KM"); no step
  // sets it yet.
  UniString m_usCurrentStreetType{m_pAllocator};

  // ---- Street-side search keys (StreetSideKeys.cpp) ---------------------------
  // The key hook: ComposeStreetKeys over the rows the search kinds select
  // (street with 0x40, building always, sub-building with 0x200,
  // organisation with 0x400), street and organisation again while K6 is
  // empty.
  virtual void ComposeCountryKeys();
  // Adds the search tokens (K6) and term keys of every term of `row` (0, 2,
  // 3 or 4), in the key scheme of the reference data, and the row of each
  // new token and key to the two row arrays.
  void ComposeStreetKeys(std::uint64_t row);
  void ComposeStreetKeysA(const InputTerm& term, std::uint64_t row);
  void ComposeStreetKeysB(const InputTerm& term, std::uint64_t row);
  // The street tokens of a text, and of its second transliteration in the
  // Cyrillic and Greek countries; mode 4 when `wide`, else 2.
  void AddConvertedTokens(const UniString& text, bool wide, bool flag);
  // The ordinal form ("5TH") of a leading number 1-20 of the term's words.
  void AddOrdinalTokens(const InputTerm& term);
  // Term hook: Malaysia also tokenizes the second key without its trailing
  // number word.
  virtual void AdjustTermKeys(const InputTerm& term);
  void SplitStreetKey(ProcessorTokenList& tokens, const UniString& piece);
  // Hands every key form of the term to SplitStreetKey with K6.
  void SplitVariantKeys(const InputTerm& term);
  void ComposeCompletionKeys();
  void PruneWildcardTokens();
  // A text through the country's conversion passes, upper-cased (Japan:
  // passes 10 and 0, hyphens dropped).
  UniString ProcessorForm(const UniString& text) const;
  // The tokenizer's street tokens (into K6 and the term keys) and edge keys
  // (into the term keys) of a copy of `text`.
  void AddStreetTokens(const UniString& text, bool fewer);
  void AddTermEdgeKeys(const UniString& text, bool fewer);
  // The key word of an input term: its normalised key, else its text.
  static const UniString& StreetKeyWord(const InputTerm& term);
  // The key-composition scheme of the reference data (42-100: the second
  // scheme) and the input-term row of every K6 token.
  std::int16_t m_i16KeyScheme = 0;
  ZBRL::GrowableBuffer<std::uint64_t> m_tokenRows{m_pAllocator, 1};

  // ---- Search follow-ups (SearchFollowUps.cpp) ------------------------------
  // Once per address: the current lookup key with a compass word before the
  // street's alternative text, then after the key, until a variant's group
  // settles the street.
  void TryCompassKeys();
  // Looks a key text up and reads its group; true when that settled the
  // street.
  virtual bool ReadKeyGroup(const UniString& text);
  // Canada with a partial postal code: every scope id of the set whose
  // postal code matches above 799,999 makes its first (id, sub-id) pair
  // current and reads its record when the match is acceptable; a scope id
  // without pairs is passed over.
  void ReadCanadianMainSet(const WordHit& set);
  // Reads main set `set`: in Canada, when the first postal-code term's key
  // word has at most five characters (a partial postal code), the Canadian
  // way; otherwise its entries directly.
  void ReadMainSet(std::uint64_t set);
  std::uint8_t m_bSkipFollowUp = 0;

  // ---- Single-line candidate predicates (SingleLineCandidatePredicates.cpp)
  // Deactivates a candidate without postal code or locality: always in the
  // strict single-line mode, else when its streets, buildings and
  // organisations are all empty.
  void DropPlacelessCandidate(CandidateRecord& candidate) const;
  // Filled entries: a street 0 to 2 (named, with a number part), delivery
  // services, buildings and sub-buildings with elements or parts,
  // organisations with elements, and every postal code, locality and
  // province.
  std::uint64_t CountFilledEntries(const CandidateRecord& candidate) const;
  // True when the candidate's only entry is one numbered street whose full
  // text is the single-line text, of fewer than six words.
  bool IsWholeInputStreet(const CandidateRecord& candidate) const;
  // True when the candidate's one street is named and numbered and, when
  // `needLocality`, its first locality is known to the reference data.
  bool IsNumberedStreetCandidate(const CandidateRecord& candidate, bool needLocality);
  // True when the candidate's postal code and first locality are known to
  // the reference data (with `allowPartial`, also a candidate that names
  // only one of them, or neither); a US locality ending in a state may be
  // split into locality and province on the way.
  bool IsPlaceKnown(CandidateRecord& candidate, bool allowPartial);
  // True when the candidate's hint score lies far enough below the best
  // score, or its number or locality texts make it implausible; may
  // deactivate the candidate whatever it answers.
  bool IsOutscoredCandidate(CandidateRecord& candidate, std::uint32_t bestScore,
                            std::uint64_t position);
  // Narrows the candidates of a one-line input before any search is spent
  // on them: a lone formatted line becomes a street; placeless, unknown,
  // unnumbered, derived and outscored candidates lose their active flag.
  void FilterSingleLineCandidates();
  bool SplitUsState(CandidateRecord& candidate, const UniString& text, IdSet& ids);
  // A postal-code text the reference index does not know; the base knows
  // none.
  virtual bool AcceptPostalCodeText(const UniString& /*text*/) { return false; }
  // The longest house number of the reference settings (setting byte 1).
  std::uint8_t m_bMaxHouseNumberLength = 0;
  // The data variant of the reference data (header byte 2000).
  std::uint8_t m_bDataVariant = 0;
  // The single-line text (trimmed, upper case) that the filter reads; the
  // strict single-line mode is the construction's m_bSingleLineOnly.
  UniString m_usSingleLineText{m_pAllocator};

  // ---- Single-term repairs -----------------------------------------------------
  // Scores the search term (kind, sub-kind) afresh against the input and
  // refills its element match; a term that scores lower than before loses
  // its full text.
  SearchTerm& RematchSearchTerm(std::int64_t kind, std::int64_t subKind);
  // Re-scores the organisation term of a match whose postal code is perfect.
  void RematchOrganizationTerm();
  // True for "POBOX", "PO BOX", "P O BOX", "P.O. BOX" and "P.O.BOX".
  static bool IsPostOfficeBoxText(const UniString& text);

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

 protected:
  // Run steps.
  void ProcessCandidates();
  void CollectAreaLevels();
  void AcceptCandidate(CandidateRecord& candidate, std::uint64_t index, bool relaxed);
  bool IsLocalityKeyFound(std::uint64_t index);
  void WriteFallbackResult();
  void BuildResults();
  void WriteMatchedResults();
  void WriteResultCopies();
  bool IsCandidateCountWithinLimit() const;

  // The single-line step, the FASTCOMPLETION run and the marking of a
  // candidate's elements as terms.
  void TakeSingleInputLine();
  void RunFastCompletion();
  void MarkCandidateElements(CandidateRecord& candidate);
  // Candidate element marking (CandidateElementMarking.cpp): the street
  // entries' terms with their repaired texts written back. `level` is 1-6;
  // `c` the candidate's index over the two candidate lists.
  void MarkStreetEntry(CandidateRecord& candidate, std::uint64_t c, std::uint64_t entry,
                       std::uint32_t level);
  std::uint64_t MarkStreetEntries(CandidateRecord& candidate, std::uint64_t c);
  // Hooks of the street marking. ConsumesAdditionalInfo: true when the
  // country takes the additional information `text` (list 9) of street
  // entry `entry` itself; the base does not, and its words are filed as a
  // leftover term. ReviewStreetTermNumber: the country's review of the
  // street's work term once its house number was taken (the number flag of
  // the candidate follows what it leaves); ReviewStreetTerm: its review of
  // the work term before it is filed. The bases do nothing.
  virtual bool ConsumesAdditionalInfo(CandidateRecord& /*candidate*/, std::uint64_t /*entry*/,
                                      const UniString& /*text*/) {
    return false;
  }
  virtual void ReviewStreetTermNumber(CandidateRecord& /*candidate*/, InputTerm& /*term*/) {}
  virtual void ReviewStreetTerm(InputTerm& /*term*/) {}
  // A level-1 house number longer than the country allows leaves the
  // street: to a new postal code (digits only, redistribution on) or with
  // the whole street to the residue; `number` is then emptied.
  void MoveLongHouseNumber(CandidateRecord& candidate, UniString& number);
  // Result notes of the run (1 to 63).
  void SetResultNote(int note) {
    if (note > 0 && note < 64) m_ui64ResultNotes |= std::uint64_t{1} << note;
  }
  bool HasResultNote(int note) const {
    return note > 0 && note < 64 && (m_ui64ResultNotes >> note & 1u) != 0;
  }
  std::uint64_t m_ui64ResultNotes = 0;
  // Set when a street carried a house number, and when its attribute word
  // types it (bit 0x40).
  std::uint8_t m_bStreetNumberSeen = 0;
  std::uint8_t m_bStreetNumberTyped = 0;
  // Turns an overlong digits-only house number into a postal code.
  std::uint8_t m_bRedistributeText = 0;
  // The sub-building word written with the last street number.
  UniString m_usStreetUnitWord{m_pAllocator};
  void PruneInputTerms();
  void MarkReferenceTerms();
  void AddCityStateSearchTerms();
  void PostProcessResultLists();
  bool CanSkipStatusCodes();
  // Status codes of the best result (BestResultStatusCodes.cpp): the
  // postal-code, locality and province digits of the first result, taken
  // from the matching where it decided them, else from the best match kind
  // the reference ids of the input's postal-code and locality keys reach.
  void SetBestResultStatusCodes();
  // Raises `best` to the level-1 locality match kind the ids of `group`
  // reach (a kind 4 only above 800,000); ids evaluated earlier in the run
  // are skipped, a group of more than 100 ids is not read.
  void EvaluateLocalityGroup(const WordHit& group, int& best);
  // Status digits the matching prepares for the postal code, the locality
  // (3, 5 and 6 decide it) and the province (0: none).
  std::int32_t m_i32PostalCodeStatus = 0;
  std::int32_t m_i32LocalityStatus = 0;
  std::int32_t m_i32ProvinceStatus = 0;
  void AdjustResultStatusCodes();
  bool FindStreetTypeForm(const UniString& text);
  // Level clean-up and level conflicts, run on every candidate before the
  // rules (CandidateLevelCleanUp.cpp, LevelConflictResolution.cpp).
  // The level list of the sub-building entries that ResolveLevelConflicts
  // keeps: one level per entry, 0 past the sixth; entries past the capacity
  // are not listed and keep their levels.
  struct SubBuildingLevelList {
    static constexpr std::uint64_t kCapacity = 32;
    std::uint64_t levels[kCapacity] = {};
    std::uint64_t count = 0;
  };
  // Unlevelled sub-buildings get levels; the lowest street and locality go
  // to level 1 where the reference settings' level modes ask for it.
  void NormaliseCandidateLevels(CandidateRecord& candidate);
  // A level-2 street, delivery service, building, sub-building or
  // organization that repeats its level-1 entry goes to the residue.
  void MoveRepeatedLevel2ToResidue(CandidateRecord& candidate);
  // True when some search candidate has a locality of exactly `text`; every
  // other search candidate is retired.
  bool KeepCandidatesWithLocality(const UniString& text);
  // The lowest locality level 1-5 that no locality of `candidate` holds; 6
  // when all five are held.
  static std::uint32_t FindFreeLocalityLevel(const CandidateRecord& candidate);
  // Separates the entries of one kind that compete for a level: unique
  // sub-building levels without gaps, one postal code per candidate, two
  // localities or two streets of one level resolved or split into copies
  // (appended to the search candidates; streets to the rule candidates).
  void ResolveLevelConflicts(CandidateRecord& candidate);
  // Brazil: a locality "CITY-ST" gives the province ST and keeps CITY; false
  // when either side is empty or the province part holds a blank.
  bool SplitHyphenatedLocality(CandidateRecord& candidate, std::uint64_t locality,
                               UniString text);
  // The steps of ResolveLevelConflicts for two localities of one level.
  void ResolveLocalityLevels(CandidateRecord& candidate);
  void MoveChosenLocality(CandidateRecord& candidate, std::uint64_t locality);
  bool ChooseLocalityByPostalCode(CandidateRecord& candidate, std::uint64_t i, std::uint64_t j,
                                  UniString& ti, UniString& tj);
  bool MoveNumberedLocalityToStreet(CandidateRecord& candidate, std::uint64_t i,
                                    std::uint64_t j);
  // Hooks of the level-conflict step; the bases do nothing, the
  // empty-street one answers true (the street stays).
  virtual void AdjustSubBuildingLevel(CandidateRecord& candidate, SubBuildingLevelList& levels,
                                      std::uint64_t i);
  virtual void ReviewCandidateLocalities(CandidateRecord& candidate);
  virtual bool HandleEmptyRepeatedStreet(CandidateRecord& candidate, std::uint64_t street);
  // Processor helpers beside the rules (RuleTermHelpers.cpp).
  // Singapore and Hong Kong: flag 0x40 in the candidate's flag word.
  void MarkCityStateCandidate(const CandidateRecord& candidate);
  // Czech Republic and Slovakia: true when a state of a later candidate,
  // without a first street number and with the term summary's bit 0x8,
  // matched its level-1 building by a text of digits only.
  bool IsDigitsOnlyBuildingMatch(const MatchState& state) const;
  // Turkey, with both street-type words known: the street terms whose
  // street-type word is the first or the second get their bit in
  // m_bsStreetTypeTermsA or B.
  void MarkStreetTypeTerms();
  // Widens the range numbers of a range term to the whole words of its
  // first key that hold them (12 of "NR 12A BIS 14B" becomes "12A"), and
  // stores their values; both are emptied when the key does not hold them.
  void ExpandTermRangeWords(InputTerm& term);
  // The numbered scopes of the city states: for Hong Kong (1 to 150),
  // Taiwan and Macau (1 to 10), when the first match state's street,
  // building and locality are not yet strong (no state counts as weak),
  // every "k_" is tried with tokens 0 and 1 and the longer tokens (over six
  // characters) among the first ten of `tokens`; after a hit the groups are
  // read again. The answer tells the caller what its end flags need: a
  // token of more than four characters tried once a group was added, and a
  // street or building of the first state above 880,000 after the reading.
  struct NumberedScopeOutcome {
    bool longTokenAfterHit = false;
    bool strongAfterSearch = false;
  };
  NumberedScopeOutcome SearchNumberedScopes(const ProcessorTokenList& tokens);
  // The same search over the term tokens of the rule helpers, once a match
  // state is saved; it marks m_bNumberedVariantFound and m_bResultSettled.
  void SearchNumberedVariants();
  // One numbered variant: the token under the scope key `prefix` ("k_",
  // scope k of n) as a term group of the second list (AddTermGroup of kind
  // `mode`); `found` is set when a group was added, `first` is cleared.
  virtual void MatchNumberedVariant(const ProcessorToken& token, const UniString& prefix,
                                    std::int32_t k, std::int32_t n, std::int32_t mode, bool& first,
                                    bool& found);
  // The groups added are read: ExpandReferenceGroups(limit) with neither
  // pair groups nor listed ids first.
  virtual void SearchResultsAgain(std::int32_t limit);
  std::uint8_t m_bNumberedVariantFound = 0;
  // Puts the text left over from a partly matched street where the country
  // keeps it: the street's additional information (MEX, TUR), a building
  // (CHN), the house number (JPN, digits only) or a residue entry.
  void PlaceStreetRemainder(CandidateRecord& candidate, MatchState& state, const UniString& text);
  ZBRL::BitSet m_bsStreetTypeTermsA{m_pAllocator, 128, 128, 1};
  ZBRL::BitSet m_bsStreetTypeTermsB{m_pAllocator, 128, 128, 1};
  // The fast-completion run's name for the level-conflict step.
  void ApplyCompassWords(CandidateRecord& candidate) { ResolveLevelConflicts(candidate); }
  // The street-level mode (header byte 2001) and the street-with-number
  // switch (the house-number order of setting byte 5).
  std::uint8_t m_ui8StreetLevelMode = 0;
  std::uint8_t m_bStreetWithNumber = 0;
  // Set once a candidate held two localities of one level; 1 while the copy
  // made for two streets of one level is being marked.
  std::uint8_t m_bEqualLevelLocalities = 0;
  std::uint8_t m_bMarkingStreetLevelCopy = 0;
  void MergeTwoStreets(CandidateRecord& candidate);
  // True when the caller must stop.
  bool ApplyCandidateRules(CandidateRecord& candidate);
  // The guard and frame every candidate rule shares (CandidateRuleGuard.cpp).
  // The guard: true (stop) once the two candidate lists hold more than 30
  // candidates; false for a candidate of depth 6 or more; else the
  // dispatcher's answer.
  bool ApplyCandidateRulesGuarded(CandidateRecord& candidate);
  // True when a rule with identity (`set`, `bit`) must not run on
  // `candidate`: it is inactive, or a candidate of the second list already
  // has the history the rule would give its copy. Changes nothing.
  bool IsRuleBlocked(const CandidateRecord& candidate, std::uint32_t bit, std::uint32_t set) const;
  bool IsRuleBlockedInSet0(const CandidateRecord& candidate, std::uint32_t bit) const {
    return IsRuleBlocked(candidate, bit, 0);
  }
  bool IsRuleBlockedInSet1(const CandidateRecord& candidate, std::uint32_t bit) const {
    return IsRuleBlocked(candidate, bit, 1);
  }
  // Appends a copy of `candidate` to the second candidate list, marked with
  // the rule's identity, active and one level deeper; returns the copy.
  CandidateRecord& AppendRuleCopy(const CandidateRecord& candidate, std::uint32_t bit,
                                  std::uint32_t set);
  // The candidate-rule dispatcher's parts (CandidateRuleDispatcher.cpp):
  // the rules of every country, the street branch (-1 when the closing
  // steps follow, else the answer), the building branch and the closing
  // steps; each true when the dispatch must stop.
  bool ApplyCandidateRulesForEveryCountry(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2);
  int ApplyStreetBranch(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2);
  int ApplyStreetNumberSteps(CandidateRecord& c, std::uint64_t s1);
  bool ApplyBuildingBranch(CandidateRecord& c);
  bool BuildingToStreetRule(CandidateRecord& c, std::uint64_t b);
  bool ApplyClosingCandidateRules(CandidateRecord& c);
  // The dispatcher's pre-tests of the building and sub-building swap and of
  // the split of a building at a unit word.
  bool IsBuildingSubBuildingSwapAllowed(const CandidateRecord& c) const;
  bool IsBuildingUnitSplitAllowed(const CandidateRecord& c) const;
  // The street-locality mode (the street-format byte) and the
  // locality-level mode (header byte 2002).
  std::uint8_t m_ui8StreetLocalityMode = 0;
  std::uint8_t m_ui8LocalityLevelMode = 0;
  // Set once the street analysis of a Turkish input has run; then the
  // second-street-first rule keeps the house number with the level-1
  // street. No step records it yet, so it stays 0.
  std::uint8_t m_bStreetAnalysed = 0;
  // Candidate rules (CandidateRules<Topic>.cpp). Each takes the candidate
  // and the entry indexes it works on (255 for none) and answers true when
  // the dispatch must stop. A rule that applies appends a copy marked with
  // its rule identity and dispatches the copy.
  // House numbers out of a text (CandidateRulesHouseNumbers.cpp).
  bool RuleNameTailNumber(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberWordInName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberFromNameWord(CandidateRecord& candidate, std::uint64_t a, bool noPrefix,
                              bool noSuffix);
  bool RuleISRNumberFromName(CandidateRecord& candidate, std::uint64_t a, bool noSuffix);
  bool RuleBRANumberFromAddInfo(CandidateRecord& candidate, std::uint64_t a);
  bool RuleCHNNumberLettersToStreet(CandidateRecord& candidate, std::uint64_t i, std::uint64_t j);
  // House numbers folded into the street, letters moved
  // (CandidateRulesNumberFolding.cpp).
  bool RuleStreetNumberIntoStreetText(CandidateRecord& candidate, std::uint64_t a,
                                      std::uint64_t u, bool sameLine);
  bool RuleNumberIntoName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberLetterSuffix(CandidateRecord& candidate, std::uint64_t a, bool noPrefix,
                              bool noSuffix);
  bool RuleLetterNumberFromName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleLetterWordToNumber(CandidateRecord& candidate, std::uint64_t a);
  // Street texts split or reassigned (CandidateRulesStreetSplits.cpp).
  bool RuleSplitStreetAtType(CandidateRecord& candidate, std::uint64_t a, bool lineKind);
  bool RuleSplitStreetAtSeparator(CandidateRecord& candidate, std::uint64_t a, bool noSuffix,
                                  bool noPrefix, bool ownNumber);
  bool RuleStreetTypeAsName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleMEXEntreToAddInfo(CandidateRecord& candidate, std::uint64_t count);
  bool RuleStreetToDeliveryService(CandidateRecord& candidate, std::uint64_t a);
  bool RuleFRAOrganizationToStreet(CandidateRecord& candidate);
  bool RuleCZEStreetFromResidue(CandidateRecord& candidate);
  bool RuleDeliveryServiceToStreet(CandidateRecord& candidate, std::uint64_t d);
  // Buildings and sub-buildings (CandidateRulesBuildings.cpp).
  bool RuleBuildingTextIntoStreetName(CandidateRecord& candidate, std::uint64_t a,
                                      std::uint64_t b, std::uint64_t inputStreet,
                                      std::uint64_t line, bool noPrefix);
  bool RuleSubBuildingTextIntoStreetName(CandidateRecord& candidate, std::uint64_t a,
                                         std::uint64_t u, std::uint64_t inputStreet,
                                         std::uint64_t line, bool noPrefix, bool noSuffix);
  bool RuleMergeBuildingAndSubBuilding(CandidateRecord& candidate, std::uint64_t b,
                                       std::uint64_t u);
  bool RuleReinterpretBuilding(CandidateRecord& candidate, std::uint64_t b);
  bool RuleSubBuildingTakesNumber(CandidateRecord& candidate, std::uint64_t u);
  bool RuleMergeSubBuildings(CandidateRecord& candidate, std::uint64_t u1, std::uint64_t u2);
  bool RuleBuildingNumberFromName(CandidateRecord& candidate, std::uint64_t b);
  bool RuleTWNBuildingToLocality(CandidateRecord& candidate, std::uint64_t b);
  bool RuleHKGBuildingLevel2(CandidateRecord& candidate, std::uint64_t b);
  // What the street, house-number and building rules read besides the
  // candidate: a joined street text is accepted when the input record's
  // level-1 street (`inputStreet`, 255 none) holds it or its input line
  // `line` does; the texts a country's processor may claim (a postal code
  // written into the street, a text it parses into the street or into a
  // delivery service: the base claims none); the street-merge flag, which
  // the sub-building rule sets for the later steps of the address. The
  // postal-code shape test is slot 39's.
  bool IsJoinedStreetTextAccepted(const UniString& text, std::uint64_t inputStreet,
                                  std::uint64_t line) const;
  bool IsPostalCodeText(const UniString& text) { return IsRuleSuppressed(text); }
  virtual bool TakeTextAsStreet(CandidateRecord& /*candidate*/, const UniString& /*text*/) {
    return false;
  }
  virtual bool TakeDeliveryServiceText(CandidateRecord& /*candidate*/, std::uint64_t /*i*/,
                                       const UniString& /*text*/) {
    return false;
  }
  std::uint8_t m_bStreetMerge = 0;
  // Places the text split off a street name (`source`'s street `a`) into
  // `copy`: a locality the lexicon knows, else a building.
  void PlaceSplitStreetText(CandidateRecord& copy, const CandidateRecord& source, std::uint64_t a,
                            const UniString& text);
  // Entry levels and repeated elements (CandidateRulesLevels.cpp).
  bool RuleSecondStreetNumber(CandidateRecord& candidate);
  bool RuleLocalitiesSameLevel(CandidateRecord& candidate);
  bool RuleStreetsSameLevel(CandidateRecord& candidate);
  bool RuleSeveralPostalCodes(CandidateRecord& candidate);
  bool RuleNumberToSecondStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool RuleSecondStreetFirst(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool RuleFirstLevelledStreet(CandidateRecord& candidate);
  // Letter streets and run-together building words
  // (CandidateRulesLetterStreets.cpp). The first makes a copy that is not
  // dispatched; true only when that copy passed the candidate limit.
  bool JoinLetterNumberStreetName(CandidateRecord& candidate, std::uint64_t s);
  bool MoveBuildingWordsToLocality(CandidateRecord& candidate, std::uint64_t b);
  // Rules the dispatcher reaches that have no reading: they make no copy
  // and answer false.
  bool ClearStreetElement(CandidateRecord& candidate, std::uint64_t a);
  bool MoveStreetTailToResidue(CandidateRecord& candidate, std::uint64_t a);
  bool SplitNumberAbbreviation(CandidateRecord& candidate, std::uint64_t a);
  // Street candidate rules (StreetCandidateRules.cpp): when its condition
  // holds on street entry a, a rule appends a rewritten copy of `candidate`
  // to the first candidate list and hands it to the rule dispatcher; true
  // when the caller must stop (candidate limit or dispatcher).
  bool RuleSplitTrailingNumber(const CandidateRecord& candidate, std::uint64_t a);
  bool RuleDetachTrailingN(const CandidateRecord& candidate, std::uint64_t a);
  bool RuleStripLeadingZeros(const CandidateRecord& candidate, std::uint64_t a);
  bool IsRuleOutcomePresent(const CandidateRecord& candidate, std::uint32_t bit) const;
  // The end of a street rule: true when the candidate limit is exceeded,
  // else the dispatcher's answer on `copy` (not run below depth 5).
  bool RunRuleCopy(CandidateRecord& copy);
  // Complete-address rules (CompleteAddressRules.cpp): when the input's
  // complete address holds the joined text of two entries, a copy with the
  // entries joined is appended (not handed to the dispatcher); true when
  // the candidate limit is exceeded.
  bool ApplyCompleteAddressRules(CandidateRecord& candidate);
  bool RuleJoinLocalityLevels(CandidateRecord& candidate, const UniString& complete,
                              std::uint64_t a, std::uint64_t b);
  bool RuleJoinBuildingLocality(CandidateRecord& candidate, const UniString& complete,
                                std::uint64_t a, std::uint64_t b);
  bool RuleJoinStreetBuilding(CandidateRecord& candidate, const UniString& complete,
                              std::uint64_t a, std::uint64_t b);
  bool RuleBuildingAsLocality(CandidateRecord& candidate, std::uint64_t a);
  // The street and delivery-service readings of the complete address
  // (entry, localities of levels 1 and 2); no reading is defined for
  // either, so both answer false and add nothing.
  bool RuleCompleteAddressStreet(CandidateRecord& candidate, const UniString& complete,
                                 std::uint64_t entry, std::uint64_t l1, std::uint64_t l2);
  bool RuleCompleteAddressDeliveryService(CandidateRecord& candidate, const UniString& complete,
                                          std::uint64_t entry, std::uint64_t l1,
                                          std::uint64_t l2);
  // The complete-street option: the street reading of the complete address
  // is tried. No setting fills it yet; 0 keeps the reading off.
  std::uint8_t m_bCompleteStreetOption = 0;
  // True when the reference data of the United States knows `text` as a
  // locality (kind 1), also after character filter 11.
  bool IsKnownUsLocality(const UniString& text);
  // The same for two element texts joined by a blank (a street and its
  // building), looked up among the compound keys.
  bool IsKnownUsText(const UniString& text);
  // When `complete` holds `joined`: a copy of `candidate` marked with `bit`
  // of rule set `set`, edited by `edit`; in the United States, when `known`
  // (a reference test, or null for none) knows `joined`, `candidate` is
  // taken out of the rules. True when the candidate limit is exceeded
  // afterwards.
  template <typename Edit>
  bool AddJoinedCopy(CandidateRecord& candidate, const UniString& complete,
                     const UniString& joined, int set, std::uint32_t bit,
                     bool (CountryProcessor::*known)(const UniString&), Edit edit);
  // Whether a copy of the input record joins the second candidate list
  // after the rules; `first` is the first search candidate, null when the
  // search found none.
  bool ShouldAddInputCandidate(const CandidateRecord* first);
  void CompleteCandidateElements(CandidateRecord& candidate);
  void CollectStreetWords(CandidateRecord& candidate);
  // The postal-code entry path (GBR, IRL): true when an entry of the
  // input's postal code produced the result.
  bool TryPostalCodeEntries();
  bool TryReferenceEntry(std::uint32_t localityId, std::uint32_t idRecordIndex);
  void MarkPostalCodeTerms(CandidateRecord& candidate);
  // Search terms destroyed, the reference-side record from `candidate`, the
  // working record from the input.
  void PrepareWorkingRecords(const CandidateRecord& candidate);
  // Input terms of the nine rows destroyed (matched ones detached first),
  // the match state reset.
  void ClearInputTerms();
  // The element matches of the saved states take their own copies of the
  // input terms they point at (an equal kept term when there is one).
  void DetachMatchedInputTerms() override;
  // The words of postal-code entry `k` of a candidate into the lookup row.
  void MarkPostalWords(CandidateRecord& candidate, std::uint64_t k);
  // Whether the postal-code path's result stands; the chosen added
  // candidate then becomes the one candidate (TakeChosenEntryCandidate), or
  // the added candidates are cut back to those the saved states name.
  bool ChooseEntryResult(std::int32_t mode);
  void TakeChosenEntryCandidate();
  void TrimAddedCandidatesToStates();
  void ReadReferenceSettings();
  // The type masks, delivery-type table, delivery-service words and mode
  // bytes of the reference header (ReferenceHeaderTables.cpp); runs after
  // the reference settings, whose street-format and house-number-order
  // bytes it reads.
  void ReadReferenceTables(const AddressFileHeader& header);

  // The country's reference tables; none without an address database.
  bool HasReferenceTables() const { return m_referenceFile != nullptr; }
  const DatabaseTables* GetReferenceTables() const override {
    return HasReferenceTables() ? &m_referenceTables : nullptr;
  }
  AddressRecord& GetWorkingCandidate() override { return m_workingCandidate; }
  bool AreCandidateElementsMarked() const override { return m_bCandidateElementsMarked != 0; }
  bool IsSingleLineInput() const override { return m_bSingleLineInput != 0; }
  std::uint8_t GetElementOptionByte() const override { return m_bElementOption; }
  std::int32_t GetLevelValue() const override {
    return static_cast<std::int32_t>(m_aui32RunValues[2]);
  }
  std::int32_t GetOptimizationLevel() const override { return StrictnessOf(m_pProcessParameters); }
  std::uint16_t GetMatchingOptionWord() const override { return m_ui16MatchOptionFlags; }

  DatabaseTables m_referenceTables;
  const AddressDatabaseFile* m_referenceFile = nullptr;
  CandidateRecord m_workingCandidate;
  ProcessorTokenizer m_tokenizer;
  KeyBuilder m_keyBuilder;
  // The settings read from the reference header (the word lists among them).
  ReferenceSettings m_settings;
  ZBRL::BitSet m_referenceKinds;
  UniString m_usWorkTextA;
  UniString m_usWorkTextB;
  std::int64_t m_ai64TermSlotMap[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  CandidateTextRecordList m_streetWords;
  // The tokens of the result-list steps (room for 50).
  ProcessorTokenArray m_tokens;
  ElementMatchEntryList m_elementMatchEntries;
  ReferenceWorkBlock m_referenceWork;
  std::int64_t m_i64ReferencePairA = -1;
  std::int64_t m_i64ReferencePairB = -1;
  ZBRL::BitSet m_resultReferences;
  CandidateReference m_currentReference;
  CandidateReferenceArray m_savedReferences;
  CandidateAttributes m_currentAttributes;
  CandidateAttributesArray m_savedAttributes;
  ReferencePairArray m_referencePairs;
  ReferencePairArrayList m_savedReferencePairs;
  ElementMatch m_currentElementMatch;
  ElementMatch m_spareElementMatch;
  std::uint64_t m_stReferenceGroupSize = 0;
  std::uint32_t m_ui32ReferenceFlagWord = 0;
  std::uint32_t m_ui32ReferenceCompanion = 0;
  MatchState m_resultMatchState;
  CandidateReference m_resultReference;
  UniString m_usResultText;
  TextGroupPair m_textGroups;
  std::uint8_t m_bSplitSearchTermWords = 0;
  std::uint8_t m_bEntryResultBuilt = 0;
  std::uint8_t m_bSearchTermSummary = 0;
  std::uint8_t m_bGbrAreFlag = 0;
  std::uint8_t m_bFastMergeRules = 0;
  std::uint8_t m_bCandidateSetMatching = 0;
  std::int32_t m_i32MergeValue = 4;
  std::int32_t m_i32ProvinceLevelResult = 0;
  std::uint32_t m_ui32StatusCodeMask = 0;
  std::int64_t m_ai64GroupIds[16] = {};
  // The reference evaluation.
  std::uint32_t m_ui32RecordIndex = 0;
  std::uint32_t m_ui32LookupId = 0;
  UniString m_usLookupText;
  UniString m_usSubEntryText;
  RangeBuffer<std::uint8_t> m_subEntryBytes;
  ReferenceRecord m_referenceRecord;
  RangeBuffer<StoredId> m_primaryIds;
  RangeBuffer<StoredId> m_secondaryIds;
  std::uint32_t m_ui32TargetPrimaryId = 0xFFFFFFFFu;
  std::uint32_t m_ui32KeywordExemptions = 0;  // bit 0 slots 0 and 1, bit 1 slots 2 and 3
  std::uint8_t m_bRestrictToCurrent = 0;
  std::uint8_t m_bEvaluationRunning = 0;
  std::uint8_t m_bTakeAllInPass2 = 0;
  std::uint8_t m_bStreetRowsOnly = 0;
  std::uint8_t m_bSetInFallback = 0;
  // The fallback pass of a reference record runs after a find only while the
  // best candidate score stays below this limit (unset: every find).
  std::int32_t m_i32FallbackScoreLimit = 0x7FFFFFFF;
  // The combination position of section s's input term, as the term-slot
  // map gives it (-1: the combination names no term there), and whether
  // that term carries a number.
  std::int64_t SectionTermPosition(std::int64_t s) const;
  bool SectionTermCarriesNumber(std::int64_t s) const;
  // Scores one ';'-ended group of up to three 0xAC-separated sub-parts for
  // slots k, k+1, k+2; returns the position after the group's sub-parts.
  const char* ScoreSubPartGroup(std::int64_t k, const char* group, const char* end,
                                std::int32_t (&scores)[3]);
  // Stores sub-part scores in slots k, k+1, k+2 with the texts of the
  // section [start, end).
  void StoreSubPartScores(const std::int32_t (&scores)[3], std::int64_t k, const char* start,
                          const char* end, const char* text);
  std::uint8_t m_bStopMatching = 0;
  std::uint8_t m_bCandidateElementsMarked = 0;
  std::uint8_t m_bReferenceResult = 0;
  std::int32_t m_i32StreetScoreCeiling = 0;
  // The recording's country options: compare each outcome with the best so
  // far; (TUR) skip the street note; note the street score of an exact
  // postal match (and, with the companion flag, only for exact slot 0);
  // the reference came from the input (the street's candidates choose the
  // current candidate).
  std::uint8_t m_bCompareWithBest = 0;
  std::uint8_t m_bTurkishNoteSkip = 0;
  std::uint8_t m_bStreetNote = 0;
  std::uint8_t m_bStreetNoteCompanion = 0;
  std::int32_t m_i32NotedStreetScore = 0;
  std::uint8_t m_bReferenceFromInput = 0;
  // Walk every combination of a sub-entry taken by the candidate set.
  std::uint8_t m_bAllCombinations = 0;
  // Japan: the group id of the current reference and the preset secondary
  // id (kNoId: none), the ids of the Japanese search and its reference text.
  static constexpr std::uint32_t kNoId = 0xFFFFFFFFu;
  std::uint32_t m_ui32JapaneseGroupId = kNoId;
  std::uint32_t m_ui32PresetSecondaryId = kNoId;
  ZBRL::GrowableBuffer<std::uint32_t> m_japaneseIds{m_pAllocator, 1};
  UniString m_usJapaneseReferenceText{m_pAllocator};
  ZBRL::BitSet m_confirmedSlots;
  MatchSummary m_matchSummary;
  std::uint64_t m_stRecordedMatches = 0;
  std::uint64_t m_stEntriesTried = 0;
  // The delivery-service matches a recording puts back (kept here so that
  // a recording allocates nothing).
  ElementMatch m_keptDeliveryMatches[2];
  // The input numbers of the slots of the combination being scored, in
  // Latin-1 (cut to their buffers) and parsed.
  char m_aacInputNumbers[kNumberSlots][LatinTextRecord::kLatinBytes] = {};
  NumberRange m_aInputRanges[kNumberSlots];
  // The Spanish scoring: the input numbers of the combination and the
  // sections of the sub-entry.
  CandidateTextRecord m_workingTexts;
  ReferenceRecordView m_referenceParts;
  std::uint8_t m_bFixedSubBuilding = 0;
  std::uint8_t m_bKeepAssignment = 0;
  bool m_abSlotHasTerm[kNumberSlots] = {};
  std::int32_t m_ai32ScriptRouting[2] = {};
  // Set for Macanese addresses read in Latin script only.
  std::uint8_t m_bLatinOnly = 0;

  // --- Keyed lookup of a completed search text ---
  // Looks the text (cut to 28 characters in place) up in the word index;
  // a hit becomes the lookup result and its entries are matched. True
  // tells the caller to try no further variant of the text.
  bool TryLookupKey(UniString& text);
  void MatchLookupResultEntries(bool all);
  bool HasExactStreetCandidate() const;
  // The entry found: its record number, its four values (offsets of
  // 0xFFFFFFFC read as 0) and the text looked up.
  struct LookupResult {
    explicit LookupResult(ZBRL::Allocator* allocator) : text(allocator) {}
    std::uint32_t position = 0;
    std::uint32_t values[4] = {};
    UniString text;
  };
  LookupResult m_lookupResult{m_pAllocator};

  // --- Candidate sets and reference id groups ---
  // What the word indexes give for the input, and the lookup object of
  // processing mode 2 and the USA; both live as long as the processor.
  CandidateSetStore m_candidateSets{m_pAllocator, m_referenceTables};
  ReferenceIdSearch m_referenceIdSearch{m_pAllocator, m_referenceTables, m_eCountry};
  // The general reference lookup (every mode but FASTCOMPLETION, every
  // country but the USA).
  GeneralReferenceLookup m_generalLookup{m_pAllocator, m_referenceTables, m_eCountry};

  // ---- Term matching helpers ---------------------------------------------------
  // The element match (kind, level index) of the match state; null when the
  // level has no row yet or the kind is not an element kind.
  ElementMatch* ElementMatchAt(std::int64_t kind, std::int64_t levelIndex);
  // Creates the match rows up to `levelIndex`; its row, or null for a level
  // index outside 0 to 5.
  CandidateMatch* EnsureMatchRows(std::int64_t levelIndex);
  // The element match that holds the input term (row, column) with an
  // accepted score; null when none. `kind` and `levelIndex` receive its place.
  ElementMatch* FindMatchOfInputTerm(std::int64_t row, std::int64_t column, std::int64_t& kind,
                                     std::int64_t& levelIndex);
  // Processor-step services of the term matching.
  // The street score of `term` against `input` (ScoreStreetTerm).
  std::int32_t ScoreTermAgainstInputTerm(SearchTerm& term, InputTerm& input, MatchFlags& detail);
  // The street matcher: links `term` to the input term of `row` whose score
  // reaches `minimum` and beats the term's (ScoreSearchTermAgainstInput).
  void MatchStreetTerm(SearchTerm& term, std::int64_t row, std::int32_t minimum, bool sameLevel);
  // Raises `score` when the qualifier's letters are the initials of the
  // words of `text` (ScoreInitials).
  void AdjustScoreByQualifier(std::int32_t& score, const UniString& text,
                              const UniString& qualifier);
  // Resets the locality and province matches of every row before a
  // locality lookup, keeping their match kinds while m_bKeepAreaMatchKinds
  // asks for it.
  void ResetAreaMatches();
  // China: the level-2 and level-3 locality terms matched again as one
  // (RematchJoinedLocalityTerms).
  void MatchJoinedLocalityLevels(std::int32_t referenceId);
  // True when the level-1 locality match has quality code 13 and neither a
  // deeper locality nor the province is matched on other candidates only.
  bool IsLocalityMatchConclusive() const;
  // After a locality lookup: clears the origin code of each locality and
  // province match whose level's lookup flag is clear or whose quality code
  // is 0.
  void SettleAreaMatchOrigins();
  // True when an input term of row `kind` at level index `levelIndex`
  // covers `candidate`; with `strict` a blank term with a number does not
  // count (ResultStateTests.cpp).
  bool HasCoveringInputTerm(std::int64_t kind, std::int64_t levelIndex, std::uint64_t candidate,
                            bool strict) const;
  // The postal-code and locality lookup texts of a lookup id (empty for id
  // 0 or a slot without text); false without reference tables.
  bool ReadPostalCodeText(std::uint32_t lookupId, UniString& text);
  bool ReadLocalityText(std::uint32_t lookupId, UniString& text);

  // ---- Term and match helpers of the country processor --------------------
  // Set when the area reset keeps the match kinds of the locality and
  // province matches (the only behaviour a run has; no setting clears it).
  std::uint8_t m_bKeepAreaMatchKinds = 1;
  // The result's element words (text; index 1 the element kind, index 2 the
  // level index, index 3 a value), rebuilt per result by the result-list
  // post-processing before the building's locality words are checked.
  IndexedTextList m_resultElementWords{m_pAllocator};
  // True when `text` (upper-cased) is a locality name ('L' code) of the
  // reference entry "names¤codes".
  bool IsReferenceLocalityName(const UniString& text, const UniString& reference);
  // A deeper locality word at the end of a building of quality 4 that names
  // a locality of the reference entry leaves the building match: the
  // locality match of its row becomes kind 5, quality 12
  // (ResultBuildingLocalityWords.cpp).
  void MoveLocalityWordsOutOfBuilding(CandidateRecord& result, MatchState& state,
                                      const UniString& reference);
  // The house numbers of a reference term (its detail text) and an input
  // term (its number text): true when the country settled `score`; `flag`
  // 1 when the input's number is missing or differs (HouseNumberComparison.cpp).
  bool CompareHouseNumbers(std::int32_t& score, SearchTerm& reference, InputTerm& input,
                           std::int32_t& flag);
  // IND: a leading number word of `text` into `number`, the rest into
  // `street`; false when the text does not start with one.
  bool SplitIndianHouseNumber(UniString& number, UniString& street, const UniString& text);
  // SGP: the unit check value (1 to 100 marks the house number as checked
  // elsewhere) and the switch of the number test of a number only the
  // reference holds. Read, never set by a step: 0 keeps them off.
  std::int32_t m_i32UnitCheckValue = 0;
  std::uint8_t m_bNumberTestFlag = 0;
  // The unit mode (2: unit texts link by equality) and the mark that a
  // second unit term held the same text. The mode is read, never set by a
  // step: 0 keeps the unit links to the general test.
  std::int32_t m_i32UnitMode = 0;
  std::uint8_t m_bUnitConfirmed = 0;
  // The street of the candidate trimmed to its reference name (the kept
  // street reference text) when the row-0 street match of quality 7 has no
  // input-term row (StreetReferenceTrimming.cpp); the rewrite puts the text
  // into the candidate's level-1 street as its whole text.
  void TrimStreetToReference(CandidateRecord& candidate, MatchState& state);
  void RewriteCandidateStreet(CandidateRecord& candidate, MatchState& state, const UniString& text);
  // What the trimming reads of the street's reference entry: whether it
  // holds an extra text or a further word (then nothing is trimmed), and
  // whether it is shortened by characters instead of words. Read, never set
  // by a step: 0 for both.
  std::uint8_t m_bStreetReferenceExtras = 0;
  std::uint8_t m_bStreetReferenceByCharacters = 0;
  // The comparable variants of two normalised keys: each without the words
  // both hold (TermScoring.cpp); true when a word went and both keep one.
  bool BuildComparableVariants(const UniString& a, const UniString& b, UniString& key1,
                               UniString& key2);
  // ---- end of the term and match helpers -----------------------------------

  // The street-side search tokens (and the completion keys of
  // FASTCOMPLETION).
  void ComposeStreetSideKeys();
  // Splits one locality key piece into `keys` and `parts`.
  void SplitLocalityKey(const UniString& text, ProcessorTokenList& keys, ProcessorTokenList& parts);

  // Search-key group helpers.
  bool TryTokenText(ProcessorToken& token, const UniString& text, const UniString& scopeKey,
                    std::uint32_t scopeId, std::uint32_t scopeCount, std::int32_t listKind,
                    bool needLong, bool alternate);
  void AddLocalityScopeOf(std::uint32_t id, std::uint32_t count, bool listMode, bool marked);
  std::uint64_t LastGroupIdCount(std::int32_t listKind) const;
  std::uint64_t KindTwoTotal() const;
  bool MarkScopeIdUsed(std::uint32_t id, bool listMode, bool marked);
  void AddCompletionScopeVariants(const UniString& scopeKey, std::uint32_t scopeId,
                                  std::uint32_t scopeCount);
  // `postBox` non-zero: a postal-code scope.
  void AddCompletionScope(const UniString& scopeKey, std::uint32_t scopeId,
                          std::uint32_t scopeCount, std::int32_t postBox);
  bool CanImproveResults() const;
  bool HasConfidentCandidate(std::int32_t level) const;
  bool IsDeliveryServiceOnly() const;

  // ---- Term matching state ----------------------------------------------------
  // (On the processor's allocator, which the base class holds.)
  // Header words of the reference data that the term matching reads: the
  // setting flags (0x4 moves score limits), the second setting flags (0x1
  // keeps a level-2+ locality minimum, 0x1 and 0x2 the reference-code
  // options), the country option word (0x30000 when the header gives
  // none), the database option word (0x2: library scores lose 50,000;
  // 0x4 set by a perfect postal code) and the postal-code length.
  std::uint16_t m_ui16SettingFlags = 0;
  std::uint16_t m_ui16SecondSettingFlags = 0;
  std::uint32_t m_ui32CountryOptions = 0x30000;
  std::uint32_t m_ui32DatabaseOptions = 0;
  std::uint8_t m_bPostalCodeLength = 0;
  // The outcome flags that perfect postal codes accumulate, and their twin.
  std::uint32_t m_ui32OutcomeFlags = 0;
  std::uint32_t m_ui32OutcomeFlagsTwin = 0;
  // The postal-code matching (its element match is the match state's): the
  // qualifier match the qualifier hook fills, the stored perfect match
  // (index -1: none), the flags of the last entry and the bytes they set,
  // the reference postal code, the highest kind seen and the high-quality
  // reference ids.
  ElementMatch m_postalQualifierMatch{m_pAllocator};
  ElementMatch m_perfectPostalCodeMatch{m_pAllocator};
  std::int32_t m_i32PostalCodeFlags = 0;
  std::uint8_t m_bPostalFlag1 = 0;
  std::uint8_t m_bPostalFlag2 = 0;
  std::uint8_t m_bPostalFlag40 = 0;
  UniString m_usReferencePostalCode{m_pAllocator};
  std::int32_t m_i32HighestPostalKind = 0;
  ZBRL::GrowableBuffer<std::uint32_t> m_highQualityIds{m_pAllocator, 1};
  // The area matching: the kept locality lookup text, the two locality
  // keys, the stored best locality match, the highest kinds seen, the
  // province reference switch, the re-matching and completion switches,
  // the Japanese street-number byte and the error byte.
  UniString m_usLocalityLookupText{m_pAllocator};
  UniString m_usFirstLocalityKey{m_pAllocator};
  UniString m_usSecondLocalityKey{m_pAllocator};
  ElementMatch m_bestLocalityMatch{m_pAllocator};
  std::int32_t m_i32HighestLocalityKind = 0;
  std::int32_t m_i32HighestProvinceKind = 0;
  std::uint8_t m_bProvinceReferenceSwitch = 0;
  std::uint8_t m_bRematching = 0;
  std::uint8_t m_bCompletionSwitch = 0;
  std::uint8_t m_bJapaneseStreetNumber = 0;
  std::uint8_t m_bErrorByte = 0;
  std::int32_t m_i32CurrentReferenceId = 0;
  // The search's work counter: +4 per record read and per locality text
  // read.
  std::uint32_t m_ui32SearchEffort = 0;
  // Known qualifier words (records whose first field is the word).
  StringList m_qualifierWords{m_pAllocator};
  // The lookup weights, the preferred group value and the weight unit are
  // the active group store's (m_pGroupStore) and GroupLimitBase(); the
  // extended-archive switch, filter ids and postal-code hits are the
  // candidate-set store's.

  // ---- Search-key lists ----------------------------------------------------------
  // K0 postal-code keys, K1/K3 level-1 locality keys and parts, K2/K4 the
  // lower levels', K5 province keys, K6 street-side search tokens, K7
  // wildcard tokens; the search kinds (0x4 postal-code keys, 0x2 province
  // keys) and the shortest postal-code length of the reference data.
  ProcessorTokenList m_tlPostalKeys{m_pAllocator};
  ProcessorTokenList m_tlLocalityKeys{m_pAllocator};
  ProcessorTokenList m_tlSubLocalityKeys{m_pAllocator};
  ProcessorTokenList m_tlLocalityKeyParts{m_pAllocator};
  ProcessorTokenList m_tlSubLocalityKeyParts{m_pAllocator};
  ProcessorTokenList m_tlProvinceKeys{m_pAllocator};
  ProcessorTokenList m_tlSearchTokens{m_pAllocator};
  ProcessorTokenList m_tlWildcardTokens{m_pAllocator};
  std::uint16_t m_ui16SearchKinds = 0;
  std::uint8_t m_bMinPostalCodeLength = 0;
  // The term keys (looked up without a scope list) and the input-term row
  // each came from (0: switched off).
  ProcessorTokenList m_tlTermKeys{m_pAllocator};
  ZBRL::GrowableBuffer<std::uint64_t> m_termKeyRows{m_pAllocator, 1};
  // The key search's switches: halved limits, synonym forms first, the
  // postal key form, the last list-mode scope key, the used input
  // positions, a strong key found, no early stop, locality complete, left
  // side keys only, keep the early stop, skip the improvement check; the
  // best result score and the reference indexes of the current state's
  // locality and postal-code matches.
  std::uint8_t m_bHalveLimits = 0;
  std::uint8_t m_bRetryStore = 0;
  std::uint16_t m_ui16PostalKeyForm = 0;
  UniString m_usLastScopeKey{m_pAllocator};
  ZBRL::BitSet m_usedTokenMask{m_pAllocator, 128, 128, 1};
  std::uint8_t m_bSearchComplete = 0;
  std::uint8_t m_bNoEarlyStop = 0;
  std::uint8_t m_bLocalityComplete = 0;
  std::uint8_t m_bLeftSideOnly = 0;
  std::uint8_t m_bKeepEarlyStop = 0;
  std::uint8_t m_bSkipImproveCheck = 0;
  std::int32_t m_i32CurrentLocalityIndex = -1;
  std::int32_t m_i32CurrentPostalIndex = -1;
  // The scoring options of the processor: the penalty mode (2 doubles
  // penalties), the missing-number option and the Canadian option.
  std::int32_t m_i32PenaltyMode = 0;
  std::uint8_t m_bMissingNumberOption = 0;
  std::uint8_t m_bCanadianOption = 0;
  // The alternate-keys flag and the used scope ids are the candidate-set
  // store's (its variant-keys flag and seen-id sets).

  // ---- Street-level reference records: interpretation and acceptance --------
  //
  // A street-level reference record is a word list and a parallel code list
  // ("word|word¤code|code"); a code is an element letter (S street, D
  // delivery service, B building, U sub-building, O organisation, A an
  // alternative name of the word before), a level digit 1-3 (match row 0-2)
  // and variant and language characters. The interpretation turns each word
  // into the search term of its element and level, scores it against the
  // input and fills the working match state's rows; the acceptance test
  // reads the record of the current lookup id and decides whether it can
  // stand. Fields of the match records used here: ElementMatch m_i32Index
  // (the reference id), m_i64Value (the term value), m_abTrail[0] (the
  // variant mark), m_i32CountValue (the variant base), m_i32ExtendedCode
  // (the level mark), m_bStrong (the level-keep mark); MatchState
  // m_i32OutcomeFlags (the element flags), m_i32RuleState (the tail code),
  // m_bTail2 (the special flag).
 public:
  // Walks words and codes in step (ReferenceRecordInterpretation.cpp); true
  // when the record can describe the input. `referenceId` goes into every
  // element match filled.
  bool InterpretReferenceRecord(const StringList& words, const StringList& codes,
                                std::uint32_t referenceId);
  // Reads, interprets and judges the record of the current lookup id
  // (ReferenceRecordAcceptance.cpp). Status 206 for a record whose lists
  // differ in length.
  bool IsReferenceRecordAcceptable();
  // Fills only the word-result table from the current record's codes.
  void DeriveWordResults();
  // Tries the alternative names ("A" codes) of each element word whose match
  // is not (nearly) exact (AlternativeNames.cpp).
  void MatchAlternativeNames(const StringList& words, const StringList& codes,
                             std::uint32_t referenceId);
  void AdoptAlternativeStreetName(const UniString& ownWord, const UniString& altCode,
                                  const UniString& altWord, SearchTerm& work, std::int64_t level,
                                  std::int32_t limit, std::uint32_t referenceId);
  // One more chance for the weak element words of the record
  // (WeakElementRepair.cpp).
  void RematchWeakRecordElements(const StringList& words, const StringList& codes,
                                 std::uint32_t referenceId);
  // Moves the leading words of a weakly matched input street to the
  // building or organisation of copies of the candidates concerned; true
  // when it did (the two search terms are then dropped).
  bool ReassignLeadingStreetWords();
  bool TryReassignLeadingStreetWords(SearchTerm& street, SearchTerm& other);
  // The delivery-type code of two-digit number `n` (numbered from 1),
  // masked with the delivery-service type bits the processor supports
  // (kAllowedDeliveryServiceTypeBits); false when the table lacks it.
  bool LookupDeliveryType(std::int64_t n, std::uint32_t& code) const;

  // Match-state resets and the summary test (MatchStateResets.cpp).
  void ResetCandidateMatches(bool alsoReference);
  void ResetLocalityProvinceMatches();
  void RefreshLocalityProvinceMatches();
  void DemoteUncoveredElementMatches(const ZBRL::BitSet& set);
  bool IsSingleSearchFlag() const;

  // The acceptance of a matched reference record (MatchAcceptance.cpp):
  // false drops the match (and may wipe the working state).
  bool IsMatchAcceptable();
  void MergeEquivalentInputTermSets();

  // Keeps in the coded area text only the postal and level-1 words, drops
  // the dependent-locality matches and runs the conflict step again
  // (FirstLevelAreaWords.cpp).
  void KeepFirstLevelAreaWords();
  void DropConflictingElementMatches();
  const UniString& CodedAreaText() const { return m_usCodedAreaText; }

  // Candidate quality tests of the result lists over the saved states
  // (CandidateQualityTests.cpp); a state's context is the saved reference
  // of the same index.
  bool IsLocalityChainExact(const MatchState& state);
  bool IsLocalityChainFinal(const MatchState& state);
  bool HasConvincingCandidate(std::int32_t margin) const;
  bool LacksConvincingCandidate();
  bool ConfirmStrongCandidates();
  // Hook of LacksConvincingCandidate; the base answers false.
  virtual bool ConvincingCandidateHook();
  bool ConfirmCandidate(const MatchState& state, std::int32_t count);
  bool HasStrongDependentLocality(const MatchState& state) const;

  // Quality-code confirmation (QualityCodeConfirmation.cpp): whether a
  // single best candidate is confirmed, element by element (status digits
  // 7 confirmed, 6 with reservations, 3 a differing sub-building text).
  bool ConfirmQualityCodesGuarded(MatchState& state, CandidateReference& context,
                                  CandidateAttributes& extra, std::int32_t pass);
  bool ConfirmQualityCodes(MatchState& state, CandidateReference& context,
                           CandidateAttributes& extra, std::int32_t pass);
  bool ConfirmOrganizationMatch(MatchState& state);
  bool CheckSubBuildingText(MatchState& state, ElementMatch& subBuilding);
  // The ordered rules (QualityCodeRules.cpp) and the country confirmation,
  // whose base applies the status-digit rule set.
  bool ConfirmStatusDigits(MatchState& state);
  virtual bool ConfirmByCountry(MatchState& state, CandidateReference& context);
  bool CheckStreetNumber(MatchState& state, ElementMatch& street);
  // The house-number switch and the further option word (bit 0x8: a
  // referenced dependent locality confirms); set by no country yet.
  std::uint8_t m_bHouseNumberSwitch = 0;
  std::uint16_t m_ui16FurtherOptions = 0;
  // The number of items of the first entry of the processor's list of
  // alternative postal codes (0 without one); a postal code with more than
  // one alternative is only partly confirmed. Set by no step yet.
  std::uint64_t m_ui64AlternativePostalItems = 0;

  // The allotment of result records to the live saved states and the value
  // counts of their reference texts (ResultAllotment.cpp). Counts saturate;
  // the distribution ends once a cycle hands out nothing.
  void AllotResults(const ZBRL::BitSet& live);
  std::uint64_t CountStateValues(std::uint64_t i);
  std::int32_t CountRangeValues(const UniString& text, std::int64_t e) const;
  void ParseNumberRange(const UniString& text, std::uint32_t start, std::uint32_t end,
                        std::uint32_t& low, std::uint32_t& high, std::uint32_t& stop) const;
  std::uint32_t OpenRangeEnd(bool notPlus) const;
  bool ContextEntryHasMarkedGroups(std::uint64_t state, std::int64_t e) const;
  std::int64_t BestLiveCandidate(const ZBRL::BitSet& set) const;

 public:
  // Result building from the saved match states (ResultBuilding.cpp). The
  // pending set holds states with a positive score; the best of them (the
  // highest score, the first of equal ones unless the street-term quality
  // or IsPreferredMatchState says otherwise) is built next. -1 when none.
  void EmitNextBestResults(ZBRL::BitSet& pending);
  std::int64_t FindBestPendingMatchState(const ZBRL::BitSet& pending) const;
  // Fills the eight slot texts of `state` and builds its result records
  // (one per combination of alternatives); in the list modes the new
  // records are ordered by their street texts.
  void BuildResultsForMatchState(MatchState& state, CandidateReference& reference,
                                 CandidateAttributes& snapshot);
  // Reorders result records start..end by CandidateRecord::CompareStreetText.
  void SortResultsByStreetText(std::uint64_t start);
  // The quality code of a saved street-term snapshot (its first value).
  static std::int32_t StreetTermQuality(const CandidateAttributes& snapshot) {
    return snapshot.m_ai32Values[0];
  }

  // Alternative and range expansion (AlternativeExpansion.cpp): every
  // combination of one alternative per slot becomes one result record, as
  // far as MaxResultCount and the state's result budget allow. The depth is
  // nine calls at most.
  // False when a repeated combination ended the expansion in a
  // single-result mode (result level 2).
  bool ExpandElementAlternatives(MatchState& state, CandidateReference& reference,
                                 CandidateAttributes& snapshot, int slot);
  // Splits "a~b" into the texts of two results (true) or joins its two
  // sides with '-' (false); see AlternativeExpansion.cpp.
  bool SplitTildeRange(UniString& first, UniString& second) const;
  // The largest house number of the reference data, or one less.
  std::uint32_t GetMaxHouseNumber(bool full) const { return OpenRangeEnd(full); }

  // Result record assembly (ResultRecordAssembly.cpp): appends one result
  // record for the current combination of `state` and runs the fixed order
  // of value writers, corrections and status steps on it.
  void BuildResultRecord(MatchState& state, CandidateReference& reference,
                         CandidateAttributes& snapshot);
  // The result building pass (ResultBuildingPass.cpp). PrepareResultSlot
  // builds result `index` from candidate `candidate` when the index is at
  // most MaxResultCount (otherwise it sets the overflow byte and answers
  // 0); with `copyOnly` it stops after the copy of the candidate.
  std::uint32_t PrepareResultSlot(std::uint64_t index, std::uint64_t candidate,
                                  MatchState& state, bool copyOnly);
  std::uint32_t BuildResult(std::uint64_t index, std::uint64_t candidate, MatchState& state,
                            bool copyOnly);
  // Hooks and steps of the record assembly, in the order it calls them
  // (ResultAssemblySteps.cpp).
  virtual void FormatLaneAndAlleyNumbers(CandidateRecord& result, MatchState& state, int pass);
  virtual void AdjustResultFlags(CandidateRecord& result, MatchState& state);
  virtual void KeepInputLanguage(CandidateRecord& result, MatchState& state);
  // (AssignReferenceAreaWords is slot 137.)
  virtual void AdjustResultBuildings(CandidateRecord& result, MatchState& state);
  virtual void PrepareResultStreetLevels(CandidateRecord& result, MatchState& state,
                                         CandidateAttributes& snapshot);
  virtual void ReviewResultBuilding(CandidateRecord& result, MatchState& state,
                                    CandidateAttributes& snapshot, CandidateReference& reference);
  void ChooseResultLanguage(std::uint64_t result, MatchState& state, const CandidateReference& reference,
                            bool secondPass);
  void SetResultPostalCode(std::uint64_t result, const UniString& text);
  // The coded reference values of the record written into result `result`;
  // false (status 206) for a malformed coded text.
  bool AssignResultWords(MatchState& state, CandidateReference& reference,
                         CandidateAttributes& snapshot, std::uint64_t result);
  // Hooks of the word assignment; the base versions take nothing.
  virtual bool AssignCodedText(const UniString& /*codes*/, MatchState& /*state*/) { return false; }
  virtual bool AssignDeliveryServiceValue(const UniString& /*value*/, const UniString& /*code*/,
                                          std::uint64_t /*result*/) {
    return false;
  }
  virtual bool AssignStreetValue(const UniString& /*value*/, const UniString& /*code*/,
                                 std::uint64_t /*result*/) {
    return false;
  }
  virtual void AssignReferenceBuilding(MatchState& state, const UniString& value,
                                       const UniString& code, std::uint64_t result);
  virtual void AssignReferenceSubBuilding(MatchState& state, const UniString& value,
                                          const UniString& code, std::uint64_t result);
  virtual void AssignReferenceOrganization(MatchState& state, const UniString& value,
                                           const UniString& code, std::uint64_t result);
  virtual void FinishWordAssignment(const UniString& /*codes*/, MatchState& /*state*/) {}
  // The value writers of the word assignment.
  void AssignStreetWords(MatchState& state, CandidateAttributes& snapshot,
                         const UniString& primaryValue, const UniString& value,
                         const UniString& code, std::uint64_t result, bool writeWords);
  void AssignAbbreviatedStreetWords(CandidateRecord& result, const UniString& value,
                                    const UniString& code);
  // The primary-language parts of a level-1 street written from a language
  // alternative, kept in lists 13 to 18 of entry `entry`; consumes the value.
  void AssignSecondLanguageStreetWords(UniString& primaryValue, std::uint64_t entry,
                                       CandidateRecord& result);
  // Hooks of the street writer: the review of a post-directional written
  // from a language alternative under PRESERVE_INPUT (the base does
  // nothing), and whether a street-type text ends with a compass word that
  // belongs to the post-directional (the base answers false).
  virtual void ReviewAlternativePostDirectional(CandidateRecord& /*result*/, std::uint64_t /*entry*/,
                                                ElementMatch& /*match*/, const UniString& /*part*/) {}
  virtual bool EndsWithDirectionalWord(const UniString& /*text*/) const { return false; }
  // ---- Value writers of areas, delivery services, buildings, sub-buildings
  // and organisations (AreaValueAssignment.cpp, AreaReferenceValues.cpp,
  // DeliveryServiceValueAssignment.cpp, BuildingReferenceValues.cpp,
  // LanguageAlternatives.cpp, DescriptorFormChecks.cpp, InputTermChoice.cpp).
  // A malformed value or code sets status 206 and reads nothing past it.
  // The alternative of value `at` of `values`/`codes` in the chosen result
  // language written instead of it; true when something was written.
  bool ApplyLanguageAlternative(MatchState& state, const UniString& primaryValue,
                                const std::vector<UniString>& values,
                                const std::vector<UniString>& codes, std::size_t at,
                                std::int32_t kind, std::uint64_t result);
  virtual bool ApplyScriptAlternative(MatchState& /*state*/, const UniString& /*primaryValue*/,
                                      const std::vector<UniString>& /*values*/,
                                      const std::vector<UniString>& /*codes*/,
                                      std::size_t /*at*/, std::int32_t /*kind*/,
                                      std::uint64_t /*result*/) {
    return false;
  }
  virtual bool HasScriptAlternative() const { return false; }
  void AssignDeliveryServiceWords(MatchState& state, const UniString& value,
                                  const UniString& code, std::uint64_t result);
  bool FindDeliveryServiceWord(UniString& text) const;
  bool ChooseDeliveryServiceWordTerm(SearchTerm& term);
  void AssignLocalityWords(MatchState& state, UniString& primaryValue, const UniString& value,
                           const UniString& code, std::uint64_t result, bool writeWords);
  void AssignProvinceWords(MatchState& state, const UniString& value, const UniString& code,
                           std::uint64_t result);
  void SetValueLanguage(CandidateRecord& result, const UniString& code);
  void SetLocalityNameFromValue(UniString& primaryValue, std::uint64_t entry,
                                CandidateRecord& result);
  void SetThaiLocalityDescriptor(CandidateRecord& result, std::uint64_t entry);
  void SetThaiProvinceDescriptor(CandidateRecord& result, std::uint64_t entry);
  bool ChooseThaiDescriptorForm(UniString& text, const UniString& longForm,
                                const UniString& shortForm) const;
  void StoreReferenceLocality(CandidateRecord& result, const UniString& value, const UniString& code);
  void StoreReferenceProvinceElement4(CandidateRecord& result, const UniString& value,
                                      const UniString& code);
  void StoreReferenceCountry(const UniString& value, const UniString& code, std::uint64_t result);
  void CarryLocalityElement9(CandidateRecord& result, const CandidateRecord& source,
                             MatchState& state);
  // `cursor` indexes `codes`; it stands on the same code afterwards.
  void MarkAlternativeLanguageOrigin(MatchState& state, const std::vector<UniString>& codes,
                                     std::size_t cursor, std::int64_t kind);
  void StoreReferenceBuilding(MatchState& state, const UniString& value, const UniString& code,
                              std::uint64_t result);
  void StoreReferenceSubBuilding(MatchState& state, const UniString& value, const UniString& code,
                                 std::uint64_t result);
  void StoreReferenceOrganization(MatchState& state, const UniString& value, const UniString& code,
                                  std::uint64_t result);
  void SetBuildingElementChecked(CandidateRecord& record, std::uint64_t entry, int element,
                                 ElementMatch& match, const UniString& value, std::uint32_t& attr3,
                                 bool& checkFlag);
  void SetSubBuildingElementChecked(CandidateRecord& record, std::uint64_t entry, int element,
                                    ElementMatch& match, const UniString& value,
                                    std::uint32_t& attr3, bool& checkFlag);
  bool CheckStreetTypeForm(const UniString& part, UniString& text, ElementMatch& match,
                           std::int64_t kind, bool& formDiffers) const;
  bool CheckDirectionalForm(const UniString& part, UniString& text, ElementMatch& match,
                            std::int64_t kind, bool& formDiffers) const;
  void SetStreetDescriptorPart(CandidateRecord& result, std::uint64_t entry, int list,
                               ElementMatch& match, const UniString& part, std::uint32_t& attr3,
                               bool& formDiffers);
  bool ChooseInputTermForSearchTerm(SearchTerm& term, std::int64_t row, bool slotEqual,
                                    bool allowMatched);
  // Street-name word corrections (StreetNameWordCorrections.cpp).
  void ApplyGermanStreetTypeForm(const UniString& name, UniString& text, ElementMatch& match,
                                 std::uint32_t& formFlags);
  static std::uint32_t GetGermanStreetTypeLength(const UniString& text);
  // Case modes: 0 unchanged, 1 upper, 2 lower, 3 lower with a capital first
  // letter (only 'a' to 'z' is raised).
  static void ApplyWordCase(UniString& text, std::uint32_t mode);
  static void SplitOffSectionWord(UniString& section, UniString& name);
  // Taiwan and Thailand: the name's variant pattern replaced by the linked
  // input term's own pattern text; true when the name changed.
  bool ReplaceStreetPatternWithInput(ElementMatch& match, UniString& name);
  // Street levels 2 to 6 of a result moved into the residue, and the
  // British building that only repeats the locality (StreetLevelReleases.cpp).
  void ReleaseUpperStreetLevels(CandidateRecord& result, MatchState& state, bool flag);
  void DropBuildingNamedLikeLocality(CandidateRecord& result, MatchState& state);
  // Two street texts without the street-type words they both start with,
  // and the alternative values of a reference record's level-1 locality
  // (StreetKeywordHelpers.cpp).
  bool StripLeadingStreetKeywords(UniString& outA, UniString& outB, const UniString& a,
                                  const UniString& b) const;
  bool IsLocalityAlternativeValue(const UniString& text, const CandidateReference& reference) const;
  // Residue words of an Irish or British result moved into its contact,
  // organisation, sub-building or building (ResidueRedistribution.cpp).
  void RedistributeResidueEntries(CandidateRecord& result, MatchState& state);
  // Shared services of the writers (ValueWriterStandIns.cpp and
  // AreaValueAssignment.cpp).
  bool HasHashMarker(const UniString& text) const {
    return !text.IsEmpty() && text.GetUnits()[0] == u'#' &&
           (m_eCountry == Country::kKOR || m_bHashMarker != 0);
  }
  // Takes entry `entry` of `kind` out of `result`: its text goes to the
  // residue (a street's number first with `numberFirst`), an empty entry is
  // dropped.
  bool ReleaseEntry(CandidateRecord& result, std::uint64_t entry, MatchState& state,
                    std::int64_t kind, std::uint32_t level, bool numberFirst = false);
  // The allowed bits of the mask of type `n`; status 206 (and 0) for a
  // number outside the table, 206 for a mask with bits outside `allowed`.
  std::uint32_t AllowedTypeBits(ReferenceTypeMasks::Table table, std::int64_t n,
                                std::uint32_t allowed) {
    std::uint32_t mask = 0;
    if (!m_typeMasks.Find(table, n, mask) || (mask & ~allowed) != 0) SetStatus(206);
    return mask & allowed;
  }
  // The element and run flag words of the value writers (element flag bit
  // 0: an Irish postal code was kept without postal reference data).
  std::uint32_t m_ui32ElementFlags = 0;
  std::uint32_t m_ui32RunFlags = 0;
  std::uint8_t m_bOrganizationElement4Consumed = 0;
  std::uint8_t m_bValueSpellingCheck = 0;
  std::uint8_t m_bGermanSpelling = 0;
  // The type masks of the reference header's element codes and its
  // delivery-service words (ReadReferenceTables).
  ReferenceTypeMasks m_typeMasks;
  std::vector<UniString> m_lstDeliveryServiceWords;
  // The result language state of the value writers (the cursor indexes the
  // reference data's language list, ReferenceSettings::m_lookupWordsB).
  std::uint64_t m_stLanguageCursor = 0;
  std::uint64_t m_stLanguageChoice = 0;
  std::uint64_t m_stAssignedLanguage = 0;
  std::uint64_t m_stEnglishLanguage = 0;
  std::uint64_t m_stLanguageAlternativeCount = 0;
  std::uint8_t m_bLanguageAssigned = 0;
  void ApplySubBuildingTriples(CandidateRecord& result, MatchState& state);
  void CorrectResultElements(CandidateRecord& result, std::uint64_t candidate, MatchState& state);
  // The steps of the element correction pass (ResultCorrection*.cpp), in the
  // order the pass runs them; each one decides for itself whether it applies
  // and leaves the record alone when an entry it needs is missing.
  void CorrectDeliveryServiceLevel1(CandidateRecord& result, MatchState& state);
  void CorrectDeliveryServiceLevel2(CandidateRecord& result, MatchState& state);
  void CorrectSubBuildingLevel1(CandidateRecord& result, MatchState& state);
  void CorrectSubBuildingLevel2(CandidateRecord& result, MatchState& state);
  void CorrectSubBuildingTriple(CandidateRecord& result, MatchState& state);
  void MergeStreetLevels(CandidateRecord& result, MatchState& state);
  void MergeBuildingIntoStreet(CandidateRecord& result, MatchState& state);
  void TrimBuildingDescriptor(CandidateRecord& result, int level);
  void MatchBuildingByOrganization(CandidateRecord& result, MatchState& state);
  void DropOrganizationInBuilding(CandidateRecord& result, MatchState& state);
  void DropFirstBuildingPart(CandidateRecord& result, MatchState& state);
  void SplitLocalityFromBuildingJPN(CandidateRecord& result, MatchState& state);
  void SplitSubBuildingFromBuildingGBR(CandidateRecord& result, MatchState& state);
  void DropSubBuildingNumberInStreet(CandidateRecord& result, MatchState& state);
  void DropSubBuildingInStreet(CandidateRecord& result, MatchState& state);
  void DropSubBuildingBeforeStreet(CandidateRecord& result, MatchState& state);
  void StripOrganizationFromContact(CandidateRecord& result, MatchState& state);
  void StripBuildingFromContact(CandidateRecord& result, MatchState& state);
  void StripStreetFromContact(CandidateRecord& result, MatchState& state);
  void CorrectHouseNumber(CandidateRecord& result, const CandidateRecord* source, MatchState& state);
  void DropHouseNumberInBuilding(CandidateRecord& result, MatchState& state);
  void DropHouseNumberFromLocality(CandidateRecord& result, MatchState& state);
  void ConfirmLocalityPairInLines(CandidateRecord& result, MatchState& state);
  void SplitLocalityResidue(CandidateRecord& result, const CandidateRecord* source, MatchState& state);
  // Kind 6, quality 13, score 1,000,000; at result level 1 the state's total
  // is scored afresh and a perfect total lowers the result level to 0.
  void MakeMatchPerfect(ElementMatch* match, MatchState& state);
  // Country hooks of the correction pass; the base versions do nothing.
  virtual void CorrectCountryElements(CandidateRecord& /*result*/, MatchState& /*state*/) {}
  virtual void CorrectCountryStreet(CandidateRecord& /*result*/, MatchState& /*state*/) {}
  virtual void TrimStreetToMatch(CandidateRecord& /*result*/, MatchState& /*state*/) {}
  virtual void TrimOrganizationToMatch(CandidateRecord& /*result*/, MatchState& /*state*/) {}
  virtual void TrimLocalityToMatch(CandidateRecord& /*result*/, MatchState& /*state*/) {}
  // Brings a unit word into the form of its number (base: false, word
  // unchanged; the British form drops the zeros that follow a non-digit).
  virtual bool NormalizeUnitNumber(UniString& word, const UniString& number);
  // Comparison tests for the country hooks that skip duplicates and rank
  // candidates (MatchStateComparisons.cpp): the free functions of
  // MatchStateComparisons.h with the processor's hook, term summary and
  // reference flags.
  bool IsSameMatchOutcome(const CandidateReference& r1, const MatchState& m1,
                          const CandidateAttributes& t1, const CandidateReference& r2,
                          const MatchState& m2, const CandidateAttributes& t2) const;
  bool IsClearlyWeakerStreet(const CandidateComparison& x, const CandidateComparison& y) const;
  // Whether two street-term snapshots name one street (base: false).
  virtual bool HasSameStreetTerms(const CandidateAttributes& /*t1*/, const CandidateAttributes& /*t2*/,
                                  const MatchState& /*m2*/) const {
    return false;
  }
  void MoveUnmatchedInputToResidue(MatchState& state, std::uint64_t result);
  void ReviewElementOrder(std::uint64_t result, MatchState& state);
  void AbsorbResidueDuplicates(MatchState& state, std::uint64_t result);
  void CheckPostalCodeAgainstMask(std::uint64_t candidate, std::uint64_t result, MatchState& state);
  void SplitSubBuildingDesignator(std::uint64_t result);
  void MoveSubBuildingTypeWord(std::uint64_t result);
  void ReviewSubBuildingStatus(MatchState& state, int position);
  // Services of the assembly (ResultAssemblySteps.cpp).
  void SettleResultLevel(const MatchState& state);
  void ReviewMatchCoverage(MatchState& state, std::uint64_t candidate);
  void ArrangeResultLevels(MatchState& state, std::uint64_t result);
  void CompleteResultElements(CandidateRecord& result, MatchState& state);
  void TransferMatchStatuses(MatchState& state, std::uint64_t candidate);
  void FinishResultElements(CandidateRecord& result, MatchState& state);
  // The final kind and quality of an element: without reference data of its
  // kind (`carried` false) a present element that nothing confirmed ends as
  // kind 2, quality 4.
  static void FinaliseElementStatus(std::int32_t& kind, std::int32_t& quality, bool carried);
  std::int32_t MaxResultCount() const {
    return m_pResultParameters != nullptr ? m_pResultParameters->MaxResultCount : 0;
  }
  void SetCountOverflow() {
    if (m_pYesNoResult != nullptr) *m_pYesNoResult = true;
  }
  // The run's result (outcome) level.
  std::int32_t ResultLevel() const { return static_cast<std::int32_t>(m_aui32RunValues[2]); }
  void SetResultLevel(std::int32_t level) {
    m_aui32RunValues[2] = static_cast<std::uint32_t>(level < 0 ? 0 : level);
  }

  // Country hooks of the result building; the base versions do nothing or
  // answer false.
  virtual void PrepareElementSlots(MatchState& /*state*/) {}
  virtual bool ProvideSlotText(MatchState& /*state*/, const CandidateReference& /*reference*/,
                               int /*slot*/) {
    return false;
  }
  // Result record 0 made from the state's candidate.
  virtual void BuildFallbackResult(MatchState& state);
  // The address-type code of a result from its reference record.
  virtual void SetAddressType(CandidateRecord& result, MatchState& state,
                              const CandidateReference& reference);
  // Address type and element services (AddressTypeServices.cpp).
  // "S" with streets or buildings or without delivery services, else "P".
  void SetAddressTypeByEntries(CandidateRecord& result);
  // The delivery-service type of level 1 from a values-and-codes text (the
  // text between the first two '_' of the value coded "D1"); `out` is left
  // as it is when there is none.
  void GetDeliveryServiceTypeCode(UniString& out, const UniString& valuesCodes);
  // Status 6 on the level-1 locality and the postal-code matches when the
  // area candidate sets could not tell the reference entries apart.
  void MarkAreaMatchStatus(MatchState& state);
  virtual void MarkAreaStatus(MatchState& state) { MarkAreaMatchStatus(state); }
  // A level-1 province match on a province written out in full (more than
  // three characters, no abbreviation) is lowered.
  void LowerLongProvinceMatch(const AddressRecord& record, std::uint64_t province, MatchState& state);
  // The street-type words of a candidate's two streets.
  void CollectStreetTypeWords(const CandidateRecord& candidate);
  UniString m_usStreetTypeWordA{m_pAllocator};
  UniString m_usStreetTypeWordB{m_pAllocator};
  std::uint8_t m_bBothStreetTypeWords = 0;
  // Settles match states that differ only in whether an organization or a
  // building was part of the candidate (OrganizationAlternatives.cpp); the
  // base conflict hook runs it for Ireland.
  void ResolveOrganizationAlternatives();
  virtual void ResolveCandidateConflicts();

  // Outcome level, process status, mailability score and result percentage
  // (ResultStatusWriters.cpp). The status strings are the 20-digit
  // ElementInputStatus (match kinds) and ElementResultStatus (quality codes).
  void ChooseInputLevel(const MatchState& state);
  void SetAddressType(const CandidateRecord& candidate, MatchState& state);
  std::uint32_t ComputeAddressType(const CandidateRecord& candidate) const;
  bool IsLevelAbove1Not5() const;
  bool IsOutcomeLevelOpen();
  void WriteProcessStatus(MatchState& state, CandidateRecord& candidate, const char* inputStatus,
                          char* resultStatus);
  void WriteCompletionStatus(MatchState& state, CandidateRecord& candidate, char* resultStatus);
  void WriteResultPercentage(const MatchState& state, CandidateRecord& candidate,
                             char* resultStatus);
  // The percentage text of a total score (0 to 1,000,000).
  static void FormatResultPercentage(std::int32_t score, UniString& out);

  // Result finishing (ResultFinishing.cpp): the two status strings of a
  // result from the match state, then the status writers.
  void FinishResultWithinLimit(MatchState& state, std::uint64_t index);
  void FinishResult(MatchState& state, std::uint64_t index);
  static void BuildElementStatusStrings(const MatchState& state, std::int32_t country,
                                        char* inputStatus, char* resultStatus);

  // The final, mutually consistent statuses of every result of the run
  // (ResultStatusFinishing.cpp).
  void FinishResultStatuses();

  // The ranking of the current candidate against the saved (ranked) ones
  // (RankingDriver.cpp): kept beside them, absorbed, replacing them, or
  // rejected (m_bCandidateRejected) by a score window around the best total.
  void RankCurrentCandidate();
  // Ranking slots and alternatives (RankingSlots.cpp). A store copies the
  // current match state, reference and street-term snapshot into slot
  // `slot` (reusing the records built there), and its alternatives when
  // `withAlternatives` is set.
  void StoreCurrentCandidate(std::uint64_t slot, bool withAlternatives = true);
  // Takes the record the current state was matched with (its coded text,
  // its sub-entry text, record and lookup ids) into the current reference.
  void NoteCurrentReference();
  // The slot given up when the ranking list is full.
  std::uint64_t FindReplaceableCandidate();
  // The current candidate becomes an alternative of ranked candidate k, or
  // ranked candidate k one of the current candidate (interactive modes).
  void AddCurrentAsAlternative(std::uint64_t k);
  void AddRankedAsAlternative(std::uint64_t k);
  // True when an alternative (its second reference id and level-1 locality
  // index) already stands in the ranking list, or names no candidate (-1).
  bool IsAlternativeRanked(std::int32_t secondId, std::int32_t localityIndex) const;
  static constexpr std::uint64_t kMaxRankedCandidates = 100;
  // Hooks of the ranking; the base versions never reject or decide.
  virtual bool SkipRanking() { return false; }
  virtual bool IsDuplicateByCountryRule(const CandidateComparison& /*current*/,
                                        const CandidateComparison& /*ranked*/,
                                        bool /*sameBuilding*/) {
    return false;
  }
  virtual std::int32_t DecidePairByCountryRule(CandidateComparison& /*a*/,
                                               CandidateComparison& /*b*/) {
    return 0;
  }
  virtual bool RejectAgainstRanked(std::uint64_t /*ranked*/) { return false; }
  virtual bool SkipLateTieTest(std::uint64_t /*ranked*/) { return false; }
  // May change the window; true rejects the current candidate.
  virtual bool AdjustScoreWindow(std::int32_t& window, bool dropped);
  // Hooks of the candidate rating: the rival veto, the rating adjustment
  // (its two values go to the street-difference confirmation) and that
  // confirmation, which the base does not give (false: not confirmed).
  virtual bool VetoRival(CandidateComparison& /*a*/, CandidateComparison& /*b*/) { return false; }
  virtual void AdjustRating(CandidateComparison& /*a*/, CandidateComparison& /*b*/,
                            std::uint32_t& /*result*/, std::int32_t& /*value1*/,
                            std::int32_t& /*value2*/) {}
  virtual bool ConfirmStreetDifference(CandidateComparison& /*a*/, CandidateComparison& /*b*/,
                                       std::int32_t /*value1*/, std::int32_t /*value2*/) {
    return false;
  }
  // The pair rules of the ranking (A the current candidate's comparison, B
  // the ranked one's): 1 A's candidate wins, 2 B's wins, 0 undecided.
  bool IsEarlyTiePair(CandidateComparison& a, CandidateComparison& b);   // RankingTieCascade.cpp
  std::int32_t DecideByDeliveryMode(CandidateComparison& a, CandidateComparison& b);  // DeliveryDecision.cpp
  bool IsLateTiePair(CandidateComparison& a, CandidateComparison& b);
  bool HaveSameSecondStreetWord(const ElementMatch& x, const ElementMatch& y) const;
  static bool MatchesAgree(const ElementMatch* x, const ElementMatch* y);
  std::int32_t DecideFastCompletionPair(CandidateComparison& a, CandidateComparison& b);
  std::uint32_t RateFastCompletionCandidate(CandidateComparison& a, CandidateComparison& b);
  bool IsPerfectRuleApplicable(const CandidateComparison& a, const CandidateComparison& b);
  std::int32_t DecideCandidatePair(CandidateComparison& a, CandidateComparison& b);  // CandidatePairDecision.cpp
  std::uint32_t RateCandidateAgainst(CandidateComparison& a, CandidateComparison& b);  // CandidateRating.cpp
  std::int32_t RankCandidatePair(CandidateComparison& a, CandidateComparison& b, bool late);  // CandidatePreferenceCascade.cpp
  // Ranking text helpers (RankingTextHelpers.cpp).
  std::int32_t ScoreReferenceOrganization(const UniString& text);
  bool IsOrganizationBetter(const UniString& textA, const UniString& textB);
  // Recomputes the dominance sets of the ranked candidates; true when some
  // bit was set.
  bool MarkDominatedCandidates();
  // A comparison record over ranking slot k, or over the current candidate.
  void BuildRankedComparison(CandidateComparison& out, std::uint64_t k, std::int32_t mode);
  void BuildCurrentComparison(CandidateComparison& out, std::int32_t mode);
  // True when candidate `index` belongs to the first candidate set.
  bool IsCandidateInFirstSet(std::uint64_t index) const;
  // True when a locality reference index belongs to a scope set.
  bool IsScopeSetLocality(std::int32_t index) const;
  // The acceptance test of a candidate, and the removal of one of its
  // element matches (dropped; with `keepCredit` the input term's credit
  // stays as a rule match).
  bool IsCandidateAcceptable(const MatchState& state, bool flag);
  void RemoveElementMatch(MatchState& state, int slot, std::uint64_t level, bool keepCredit);
  std::uint8_t m_bCandidateRejected = 0;
  std::uint8_t m_bKeepAsAlternative = 0;
  std::uint8_t m_bDominanceValid = 0;
  std::uint8_t m_bStreetMatchSeen = 0;
  std::uint8_t m_bDeliveryMatchSeen = 0;
  // The alternatives of the current candidate and of each ranking slot,
  // the ranked candidates the current one beats (full FASTCOMPLETION list)
  // and the switches the pair rules read.
  AlternativeList m_currentAlternatives{m_pAllocator};
  AlternativeListArray m_rankedAlternatives{m_pAllocator};
  ZBRL::BitSet m_bsBeatenByCurrent{m_pAllocator, kMaxRankedCandidates, kMaxRankedCandidates, 1};
  RankingSwitches m_rankingSwitches;
  // The most pair comparisons one ranking call made in this run.
  std::uint64_t m_ui64MostPairComparisons = 0;
  std::int32_t m_i32LowestScore = 0;

  // Level lists of the country rules (CandidateLevelHelpers.cpp): levels 1
  // to 6, 6 standing for "repeated". The smallest free level is the
  // smallest of 1..6 that no item holds; it is given only when it is 5 or
  // below.
  using LevelList = ZBRL::GrowableBuffer<std::uint64_t>;
  static void MakeLevelsDistinct(LevelList& levels);
  // Item `index` gets the smallest free level among the first `count`
  // items (1 when count is 0); nothing for an index past the list.
  static void AssignFreeLevel(std::uint64_t index, LevelList& levels, std::uint64_t count);

  // Number and range comparisons of terms (NumberRangeComparisons.cpp).
  // Numbers too long for 32 bits count as the largest 32-bit value.
  // True when `number` lies in `range` ("lo-hi", "lo+hi", "lo~hi", an open
  // upper end allowed); `quality` becomes 15, or 2 for a Taiwanese number
  // of the wrong parity. `number` may be trimmed.
  bool IsHouseNumberInRange(UniString& number, const UniString& range, std::int32_t& quality) const;
  // A term key text and an input text that differ first inside a run of
  // digits, the input's number lying in the key's range there.
  bool MatchRangedTermText(const UniString& keyText, const UniString& inputText,
                           const UniString& word, std::int32_t& rangeQuality) const;
  // The number quality of a term range lo..hi against an input range v..w
  // (0 = no bound): 13 contained, else 7 (list modes) or 4.
  void CompareTermNumberRanges(std::uint64_t lo, std::uint64_t hi, std::uint64_t v, std::uint64_t w,
                               std::int32_t& numberQuality) const;
  // True when exactly one of the code points 2, 3 and 4 differs.
  static bool DiffersInOneOfPositions2To4(const UniString& a, const UniString& b);

  // Element-match conflict resolution of the current match state
  // (ElementConflictResolution.cpp): conflicting and weak matches dropped,
  // penalties applied, the outcome judged, the total recorded and the
  // candidate ranked. To decline sets m_bConflictStepDeclined.
  void DropElementMatch(MatchState& state, std::int64_t kind, std::uint64_t row, bool reset);
  void DropElementMatchChecked(MatchState& state, std::int64_t kind, std::uint64_t row, bool reset);
  void ApplyWeakMatchPenalties();
  bool DiffersInFirstLetter(const ElementMatch& match) const;
  bool IsWeakLocalityOrStreet() const;
  virtual bool DeclinesConflictStep() { return false; }
  virtual void FinishConflictStep() {}
  // Revalidation and realignment of the current state's matches
  // (MatchRevalidation.cpp): matches whose input term does not hold for the
  // current candidate, element results against the term coverage, matches
  // linked to a term of another level. The two hooks settle the results of
  // the delivery-service and second street numbers.
  void RevalidateMatchesForCandidate();
  void RealignLevelMatches();
  virtual void SettleDeliveryNumberResult(MatchState& state);
  virtual void ReviewSecondStreetNumber(MatchState& /*state*/) {}
  // The steps of the two: the reference record evaluated again under the
  // revalidated matches (m_bInRematchEvaluation is set meanwhile, so that a
  // revalidation inside it does not evaluate again); the element results
  // checked against the first coverage record of the candidate; a
  // reference-only match of (row, kind) linked to a free input term of
  // another element with equal keys; the results whose number stands in
  // another term than their match's; the area matches of levels the input
  // lacks.
  void ReevaluateReferenceRecord();
  void CheckResultsAgainstCoverage();
  void LinkMatchByKeys(std::uint64_t row, std::int64_t kind);
  void DropResultsOfOtherTerms();
  void DropAreaMatchesWithoutLevel();
  std::uint8_t m_bInRematchEvaluation = 0;
  // The redistribution of the surplus words of a partly matched street,
  // locality, province or postal code to the elements that found no input
  // (UnmatchedTextRedistribution.cpp): a new candidate that becomes the
  // current one. The split finds the phrase of T that scores best against
  // `term` (raising its score) and gives the words before and after it.
  void RedistributeUnmatchedText();
  void SplitTextAroundMatch(SearchTerm& term, const UniString& T, UniString& before, UniString& best,
                            UniString& after, bool skipSecond, bool skipFirst, bool useLinkedLength);
  void DistributeUnmatchedText(UniString& text, CandidateRecord& candidate);
  void SplitProvinceAgain(SearchTerm& term, const UniString& T, UniString& before, UniString& best,
                          UniString& after);
  bool SplitPostalCodeFromText(UniString& text, UniString& postal, UniString& before, ElementMatch& match,
                               std::int64_t termIndex);
  void StoreResidueText(CandidateRecord& candidate, const UniString& text);
  // The elements of the current candidate that found no input, offered the
  // surplus words: the search term's key text (its text when the key is
  // empty), the element kind (index 1) and the level (index 2).
  IndexedTextList m_unmatchedTexts{m_pAllocator};
  // The level-drop rules (LevelMatchDrops.cpp): weak organization,
  // building and sub-building matches of level row `row` leave the current
  // state, their element results with them (sub-building results stay
  // while the reference keeps them).
  void DropWeakLevelMatch(std::int64_t kind, std::uint64_t row);
  void DropWeakLevelMatches();
  void ResetLevelResult(std::int64_t index);
  // The outcome of the current state (OutcomeDecision.cpp): 0 nothing, 4
  // complete by itself.
  std::int32_t ClassifyCandidateOutcome();
  // A match of kinds 0-4 above its score limit (and 800,000) that is not a
  // rule or reference-only match; with `strict` one scored up to 880,000
  // counts only when its element result does not hold a number already.
  bool HasStrongElementMatch(const MatchState& state, bool strict);
  bool HasStrongElementMatchForCountry(const MatchState& state, bool strict);
  // False when a live ranked state with a reference text has a strong match.
  bool AreResultStatesAcceptable(bool strict);
  void SetResultNotes();
  // The best partial state of the run (OutcomeDecision.cpp): true when the
  // current candidate's evaluation ends here (it became the best state, or
  // it cannot beat it).
  bool RecordBestMatchState();
  // Completeness of a state: every element of level 1 either matched for
  // good or absent, no element result open (sets result notes 12, 13, 2
  // and, in the first pass, 1).
  bool IsStateComplete(const MatchState& state, bool secondPass);
  bool IsStateCompleteForCountry(const MatchState& state, bool secondPass);
  // False while an element result with a kind still holds an unconfirmed
  // number.
  bool AreNumberResultsSettled(const MatchState& state) const;
  bool IsAcceptedResult();
  void ClearResultSettledForRules();
  // The country's own review of m_bResultSettled; false: the base has
  // none, the general test applies.
  virtual bool ReviewResultSettled() { return false; }
  // The element result of element `kind` at level row `row`, or null.
  static const ElementResult* ElementResultAt(const MatchState& state, std::int64_t kind,
                                              std::uint64_t row);
  // Result-state tests (ResultStateTests.cpp).
  bool PassesMatchThreshold(const MatchState& state, std::int32_t threshold,
                            const CandidateAttributes& snapshot, bool needPerfect) const;
  bool IsStateAcceptedAt(const MatchState& state, std::int32_t threshold,
                         const CandidateAttributes& snapshot, bool needPerfect) const;
  bool AreLocalityMatchesStrong(const MatchState& state);
  bool HasStrongDeeperLocality(const MatchState& state) const;
  bool AreAreaMatchesStrong(const MatchState& state) const;
  bool IsPostalCodeAccepted() const;
  // Result and outcome steps (ResultStateTests.cpp, FastCompletionRun.cpp):
  // the id count of the first entry the postal-code look-up found (0 when
  // none), and whether a state's level-1 locality match is final (a code
  // above 9: exact, or settled by a country rule).
  std::uint32_t FirstReferenceEntryCount() const;
  static bool IsLocalityMatchFinal(const MatchState& state);
  // The candidate a result is built from (ResultBuildingPass.cpp): in a
  // settled single-result run a derived candidate gives way to its source,
  // unless the derived-candidate option is off and a rule rewrote its
  // unmatched house number.
  CandidateRecord* ChooseResultCandidate(std::uint64_t candidateIndex, MatchState& state);
  std::uint8_t m_bDerivedCandidateOption = 0;
  // The reset of an uncovered match for any state and candidate (the
  // current ones: ResetUncoveredMatch).
  void ResetUncoveredMatchOf(const MatchState& state, std::uint64_t candidate, ElementMatch& match,
                             std::int64_t row, std::int64_t levelIndex);
  bool HasSettledState() const;
  bool NoStateBeatsCurrent() const;
  bool HasPerfectNumberConflict() const;
  void MarkCompleteResultNote();
  void ResetUncoveredMatch(ElementMatch& match, std::int64_t row, std::int64_t levelIndex);
  // The tests by which the search settles (ResultStateTests.cpp); the
  // candidate-set tests and the search-settled test (IsSearchFinished) set
  // m_bResultSettled when the search effort is spent.
  bool HasLocalityCompleteState();
  bool HasCompleteLocalityResult(bool lenient);
  bool FindCompleteStateResult();
  bool IsCandidateSetSettled();
  bool IsCandidateSetAccepted();
  bool AreOrganizationStatesUnmatched() const;
  // The live ranked states with their records (as many as all three lists
  // hold).
  std::uint64_t RankedStateCount() const;
  // The best partial state and its record; an equal score replaces it
  // unless m_bBestFixed is set.
  MatchState m_bestMatchState{m_pAllocator};
  CandidateReference m_bestReference{m_pAllocator};
  std::uint8_t m_bBestFixed = 0;
  // End flags of the run: the result search may stop; a perfect street and
  // locality was found.
  std::uint8_t m_bResultSettled = 0;
  std::uint8_t m_bExactResult = 0;
  // The reference id of the current match (-1: none).
  std::int32_t m_i32ReferenceIndex = -1;
  void FinishFastCompletionCandidate();
  std::uint8_t m_bInRematch = 0;
  std::uint8_t m_bConflictStepDeclined = 0;
  // The locality score floor of the mode: 700,000, 900,000 in FASTCOMPLETION.
  std::int32_t LocalityThreshold() const {
    return m_eProcessMode == kProcessFastCompletion ? 900000 : 700000;
  }

  // Number-word helpers (NumberWordHelpers.cpp). A number word is made of
  // digits but for its last character (the empty and one-character words
  // qualify); a digit word begins and ends with a digit.
  bool SplitTrailingNumberWord(const UniString& text, UniString& rest, UniString& word,
                               bool allowSingle) const;
  bool SplitLeadingNumberWord(const UniString& text, UniString& rest, UniString& word,
                              bool allowSingle) const;
  // A distance ("12.5", "12 500", "7") in metres; 0 when the text is none;
  // held at the largest 32-bit value.
  std::uint32_t ParseKilometreValue(const UniString& text) const;
  bool FindSecondNumberWord(UniString& prefix, UniString& number, UniString& word,
                            UniString& rest) const;
  // A postal code brought into its compact form (upper case, no blanks;
  // '-' and '/' dropped when asked, other characters always); sets
  // m_bTextReformatted when the text changed.
  void CleanPostalCodeText(UniString& text, bool dropHyphens) override;
  std::uint8_t m_bTextReformatted = 0;
  // Street-type words (StreetTypeWords.cpp): whether the tail of a one-word
  // street name may be split off as its type, and the split of a trailing
  // type word into the trailing descriptor of street entry `street`.
  bool IsCompoundStreetSuffix(const UniString& word) const;
  void SplitTrailingStreetType(CandidateRecord& candidate, std::uint64_t street) const;

  // House-number split (HouseNumberSplit.cpp): a number at the end of a
  // street text (or at its start where m_ucHouseNumberFirst says so, the
  // other side with `otherOrder`) cut off into `number`, which must be
  // empty on entry; both trimmed on success.
  bool SplitHouseNumber(UniString& street, UniString& number, bool otherOrder) const;
  void SplitStreetHouseNumber(CandidateRecord& candidate, std::uint64_t street) const;
  // True when a part of the house number (cut at its first '-' or '/' that
  // is not its first character) holds more digits than the country allows;
  // the text is trimmed.
  bool IsOverlongHouseNumber(UniString& text) const;
  // 1 where house numbers precede the street name.
  std::uint8_t m_ucHouseNumberFirst = 0;

  // Level services of candidates and match states (CandidateLevelSwaps.cpp).
  // The entries of levels a + 1 and b + 1 of kind `kind` (street, delivery
  // service, building, locality) exchange their levels.
  void SwapEntryLevels(CandidateRecord& candidate, std::int64_t kind, std::uint32_t a,
                       std::uint32_t b) const;
  // True when the match of group `group` at level `level` was found through
  // an input term of another element's row.
  bool IsMatchedFromOtherRow(MatchState& state, std::int64_t group, std::uint32_t level) const;

  // ---- Result records from the chosen candidate --------------------------------
  // Copy of the chosen candidate into result `result` (ResultCandidateCopy.cpp):
  // the base elements, one postal code (the others into the residue), the
  // other elements; a provisional result vets its localities and provinces
  // level by level against `state`.
  void CopyCandidateToResult(CandidateRecord& result, const CandidateRecord& candidate,
                             MatchState& state, bool provisional);
  void CopyBaseElements(CandidateRecord& result, const CandidateRecord& candidate);
  // The first locality (province) entry of `level` is removed (`erase`) or
  // moved into the residue; nothing without one.
  void DropLocalityAtLevel(CandidateRecord& result, MatchState& state, std::uint32_t level,
                           bool erase);
  void DropProvinceAtLevel(CandidateRecord& result, MatchState& state, std::uint32_t level,
                           bool erase);
  // The level-by-level vetting of a provisional result's localities and
  // provinces (the option word's bits stop it from a level on).
  void VetAreaLevels(CandidateRecord& result, MatchState& state);
  // Entry `index` of element group `group` (0-7) becomes a residue entry
  // (ResidueEntryMoves.cpp); the state records its origin while fewer than
  // six residue entries exist. False when the entry had no text and was
  // only removed; true when moved, and for a group above 7 (nothing done).
  bool MoveEntryToResidue(CandidateRecord& result, std::uint64_t index, MatchState& state,
                          std::int64_t group, std::int64_t level, bool streetTextFlag);

  // Number writers and unmatched-element records (UnmatchedElements.cpp).
  static void WriteDeliveryServiceNumber(CandidateRecord& candidate, const UniString& text,
                                         std::uint32_t levelFlag);
  void WriteDeliveryServiceNumberIfMatched(CandidateRecord& candidate, const ElementResult& slot,
                                           const UniString& text, std::uint32_t levelFlag);
  void WriteSubBuildingNumber(CandidateRecord& candidate, const ElementResult& slot,
                              const UniString& text, std::uint32_t levelFlag);
  // Fills m_unmatchedElements with the texts of the candidate's entries
  // whose match is unconfirmed (quality 8) or carries the unmatched mark.
  void CollectUnmatchedElements(const CandidateRecord& candidate, MatchState& state);
  void CollectUnmatchedStreets(const CandidateRecord& candidate, MatchState& state);
  void CollectUnmatchedDeliveryServices(const CandidateRecord& candidate, MatchState& state);
  void CollectUnmatchedBuildings(const CandidateRecord& candidate, MatchState& state);
  void CollectUnmatchedSubBuildings(const CandidateRecord& candidate, MatchState& state);
  void CollectUnmatchedOrganizations(const CandidateRecord& candidate, MatchState& state);
  void CollectUnmatchedLocalities(const CandidateRecord& candidate, MatchState& state);
  void CollectUnmatchedProvinces(const CandidateRecord& candidate, MatchState& state);
  // The record's element becomes (6, 13) when `text` equals its text, else
  // (4, 7) with the state's score above 900,000 lowered by 20,000.
  static void SettleUnmatchedRecord(MatchState& state, const IndexedText& record,
                                    const UniString& text);

  // Removal of recurring element texts (RecurringTextRemoval.cpp).
  void CollectAndRemoveRecurringTexts(CandidateRecord& result, MatchState& state);
  void RemoveRecurringTexts(CandidateRecord& result, MatchState& state);

  // Match-quality adjustments (MatchQualityAdjustments.cpp).
  static void LowerElementMatch(ElementMatch& match);
  static void LowerElementResult(ElementResult& slot);
  static void MarkRuleAccepted(ElementMatch& match);
  static bool IsLinkedAcceptedMatch(const ElementMatch& match);
  static void FoldLowerLevel(ElementMatch& target, const ElementMatch& source);
  void SettleMatchCodes(ElementMatch& match, bool flag) const;
  void SettleResultCodes(ElementResult& slot, bool flag) const;
  void DropUncoveredMatches(MatchState& state, std::uint64_t candidate);
  void TakeSubBuildingNumberResult(MatchState& state, const CandidateRecord& candidate,
                                   std::uint64_t row);
  void AdjustMatchForCandidate(MatchState& state, const CandidateRecord& candidate);
  void RecheckEntryMatch(UniString& text, const CandidateRecord& candidate, MatchState& state,
                         ElementMatch& match, std::int64_t kind, std::int64_t levelIndex);
  // Every entry of `result` re-checked against its element match of
  // `state`; provinces by RecheckProvinceEntry (ResultEntryRecheck.cpp).
  void RecheckResultEntries(MatchState& state, const CandidateRecord& candidate,
                            CandidateRecord& result);
  void RecheckProvinceEntry(const CandidateRecord& result, std::uint64_t i,
                            const CandidateRecord& candidate, MatchState& state);

  // Resolution codes and extended element status (ResolutionCodes.cpp).
  void BuildResolutionCodes(MatchState& state);
  void SetExtDigitFromMatch(std::uint32_t position, const ElementMatch& match);
  void SetExtDigitFromResult(std::uint32_t position, const ElementResult& slot);
  void SetResolutionDigitFromResult(std::uint32_t position, ElementResult& slot, int index);
  static void TakeResultExtCodes(MatchState& state);
  void ClearExtDigits();
  static void ApplyPostalExtRule(MatchState& state);
  static void MarkStrongExtCode(ElementMatch& match, std::uint8_t& flag);
  void MergeStoredResolutionCodes(const CandidateRecord& candidate);
  void MarkAdditionalInfoCodes(const CandidateRecord& candidate, MatchState& state);
  void ApplyRuleMarks(const CandidateRecord& candidate, char* inputStatus, char* resultStatus);

  // Matches made at another element or level (MisplacedMatchSettling.cpp):
  // the result's entries follow the input's levels, or the entries the
  // misplaced term stands for are dropped.
  void SettleMisplacedMatches(MatchState& state, std::uint64_t index);
  void DropResultEntriesOfLevel(MatchState& state, std::uint64_t index, std::int64_t group,
                                std::int64_t r);
  void DropResultEntriesOfLevelChecked(MatchState& state, std::uint64_t index, std::int64_t group,
                                       std::int64_t r);
  // The texts of the eight result slots into a result record
  // (ElementResultWriting.cpp); `texts` holds eight texts in slot order.
  void ApplyElementResults(CandidateRecord& result, MatchState& state);
  void WriteElementResults(CandidateRecord& result, MatchState& state, UniString* texts);
  // Slot 0 is taken from the input terms (set at processor set-up).
  std::uint8_t m_bTermNumberOption = 1;
  // Set up for Spain: a marked sub-building text splits into three levels.
  std::uint8_t m_bSplitUnitOption = 1;
  // Shared with the result step: a house number lacks its suffix.
  std::uint8_t m_bSuffixRetry = 0;
  // Candidate element completion (CandidateElementCompletion.cpp): entries
  // without a level go first; a split that fails leaves the texts alone.
  void RemoveLevellessEntries(CandidateRecord& candidate);
  // `keyword` may be `text` itself; true with the delivery-service word in
  // `keyword` and the number in `rest`.
  static bool SplitDeliveryServiceText(const UniString& text, UniString& keyword, UniString& rest,
                                       std::int32_t country);
  // Locality regrouping by origin (LocalityRegrouping.cpp), the body of
  // the British and Brazilian candidate hook.
  void RegroupLocalitiesByOrigin(CandidateRecord& candidate);
  bool FindInputLineWithWord(UniString& line, const UniString& word);
  bool JoinWithInputForm(UniString& text, const UniString& word);
  // Element order review (ElementOrderReview.cpp).
  void ReviewLocalityOrder(const CandidateRecord& result, MatchState& state);
  void ReviewLevelOrder(MatchState& state, std::uint64_t p1, std::uint64_t p2, std::int64_t kind,
                        std::uint32_t o1, std::uint32_t o2);
  void ReviewOtherKindMatch(MatchState& state, std::int64_t kind, ElementMatch& match);
  // The country's two list-marking switches of the reference settings: in
  // a FASTCOMPLETION run cut at the result limit they mark the unconfirmed
  // element matches (first) and element results (second) with origin 12.
  // No step sets them yet.
  std::uint8_t m_bFirstListMarking = 0;
  std::uint8_t m_bSecondListMarking = 0;
  // Result language (ResultLanguageChoice.cpp): language entry `choice`
  // (1-based) of the country's list written into `result`.
  void ApplyResultLanguage(CandidateRecord& result, std::uint64_t choice);
  std::uint64_t ChooseInputLanguage(MatchState& state, const CandidateReference& reference);
  static void SetResultLanguageFlag(CandidateRecord& result, const UniString& code);
  // Narrows `set` (bit n - 1 for language n) by the level-1 code of element
  // letter `letter` in the last section of `codes`.
  static void MarkLanguageCodes(const UniString& codes, std::uint64_t n, char16_t letter,
                                std::uint64_t& set);
  std::uint8_t m_bSecondLanguageInput = 0;

  // The unmatched-element list of the recurring-text removal.
  IndexedTextList m_unmatchedElements{m_pAllocator};
  // Set by the compass-word rule of the country rules.
  std::uint8_t m_bCompassWords = 0;
  // Set by the French and US processors when a house number was rewritten.
  std::uint8_t m_bHouseNumberFlag = 0;

  std::uint64_t m_aResultSource[128] = {};
  UniString m_astrSlotTexts[kNumberSlots] = {UniString(m_pAllocator), UniString(m_pAllocator),
                                             UniString(m_pAllocator), UniString(m_pAllocator),
                                             UniString(m_pAllocator), UniString(m_pAllocator),
                                             UniString(m_pAllocator), UniString(m_pAllocator)};
  std::uint8_t m_bSubBuildingTriples = 0;
  std::uint8_t m_bIgnoreCandidateIndex = 0;
  std::uint8_t m_bRepeatCombination = 0;
  // Set with result level 2 when a state stands for several results.
  std::uint8_t m_bAmbiguousResult = 0;
  std::uint8_t m_bCorrectionApplied = 0;
  std::uint8_t m_bSkipResidueStep = 0;
  std::uint8_t m_bAusDeliveryServiceStatus = 0;
  std::uint8_t m_bPostalCodeWeakStatus = 0;
  std::uint8_t m_bFraBuildingStatus = 0;
  // Bit b: the reference data carries that element kind.
  std::uint16_t m_usElementPresence = 0xFFFF;
  // The switch word of the country's reference data.
  std::uint32_t m_ui32CountrySwitches = 0;
  // Bits 0 and 1: delivery service, street; 2 when neither.
  std::uint32_t m_ui32AddressTypeValue = 0;
  std::uint32_t m_ui32MailabilityReduction = 0;
  // How many distinct candidates matched.
  std::uint64_t m_stDistinctMatchCount = 0;
  // The request's completion flag (cleared when fewer results than asked).
  std::uint8_t m_bCompletionFlag = 0;

  // Sub-steps of the end of a run over the saved states in use
  // (EndOfRunSteps.cpp).
  void DropOutscoredByLocality();
  void MergeDependentLocalityStates();
  // Marks elements whose texts differ between the live states: their status
  // digits become 2 (unmatched) or 5 (matched), and differently written
  // exact localities 4.
  void MarkAmbiguousElements();
  bool MarkAlternativeResults(MatchState& state);
  bool HasCleanResultScores(MatchState& state);
  // The end of a run (EndOfRunSequence.cpp): cleans up and ranks the saved
  // states, decides the outcome level and builds the result records of the
  // accepted states (nothing without a saved state).
  void FinishRun();
  void FinishWithState(std::uint64_t state);
  void SettleStreetStatusDigit(const ElementMatch& street);
  void SettleRejectedOutcome(const MatchState& state);
  void WriteStatusDigits(const MatchState& state);
  void ResetAllCandidateStates();
  bool IsExactEnough(const MatchState& state) const;
  bool NeedsConfirmation(const MatchState& state) const;
  std::uint64_t StatesInUse() const;
  // Result-building steps of the run's end and the element corrections.
  // The British copied-candidate rule of the live set (EndOfRunSequence.cpp).
  void DropBritishSubBuildingCopy(MatchState& state);
  // Two steps of the conflict step (ElementConflictResolution.cpp): an exact
  // sub-building number settles the sub-building match; the state's
  // delivery-service mark and note 34.
  void TakeSubBuildingFromNumber(MatchState& state);
  void MarkDeliveryServiceInPlay(MatchState& state);
  // The conflict step's other rules (ElementConflictResolution.cpp) and its
  // services (ConflictStepServices.cpp): an unconfirmed sub-building match
  // beside an exact number; the level drops by the state's term flags; the
  // British second house number taken over; kept sub-building results
  // released; duplicate input terms' candidate bits united into the
  // matches; empty trailing level rows dropped; the current candidate
  // marked in its linked matches of levels 1-3.
  void SettleUnconfirmedSubBuilding(MatchState& state);
  void DropLevelMatchesByTermFlags(MatchState& state);
  void TakeOverBritishSecondNumber(MatchState& state);
  void ReleaseKeptSubBuildingResults(MatchState& state);
  void UniteDuplicateTermCandidates();
  void CompactLevelMatches(MatchState& state);
  void MarkCandidateTokenCoverage();
  // Read by the conflict step, set by no step yet: the current reference
  // entries were looked up by a number taken from the input; a search term
  // was linked to an input term none of whose keys equals its own; bit k
  // softens the kind-k matches (k = 0, 1) of every level; the reference
  // data's level setting (compared with 5); the run is on the address-code
  // path, and the number of reference entries that path's look-up found
  // (off that path the conflict step counts the entries of the group
  // store's entry list instead).
  std::uint8_t m_bReferenceNumberLookup = 0;
  std::uint8_t m_bTermKeyMismatch = 0;
  std::uint32_t m_ui32DropElementMask = 0;
  std::uint16_t m_usDataLevelSetting = 0;
  std::uint8_t m_bOnAddressCodePath = 0;
  std::uint64_t m_stCodeEntryCount = 0;
  // The delivery-service word of a result without coded values
  // (ReferenceWordAssignment.cpp).
  void AssignFallbackDeliveryServiceWord(CandidateRecord& result);
  // The Canadian sub-building range of the level drops (LevelMatchDrops.cpp).
  void DropCanadianSubBuildingRange(MatchState& state);
  // One bit per element result (0-7) whose number a country rule may settle
  // with code 4 and still hold its level; read by the level drops.
  std::uint32_t m_ui32RuleElementResults = 0;
  // Candidate-state expansion (CandidateStateExpansion.cpp): the states
  // with alternatives become one state per alternative, up to the results
  // limit; the state, its reference, attributes and alternatives entry keep
  // one index. ApplyReferenceRecord gives a state the element values of
  // reference record `index` (the sub-entry of its postal-code reference).
  void ExpandCandidateStates();
  void ApplyReferenceRecord(MatchState& state, CandidateReference& reference,
                            std::int32_t index);
  std::uint64_t AddAlternativeStates(std::uint64_t inUse, std::uint64_t maximum);
  void SettleBuildingLevelKeeps();
  void AlignStateRecords(std::uint64_t n);
  void RemoveStateRecords(std::uint64_t i);
  void CopyStateRecords(std::uint64_t from, std::uint64_t to);
  // Candidate records and their reference texts. CopyCandidateEntries puts
  // the entries of every element and address line of `from` into `to` (the
  // record's status, result and candidate fields are no entries and stay as
  // `to` has them). MatchReferenceTexts is the country step run on copies
  // of a reference's locality text and lookup text before a reference
  // record is applied to a state; the base step has nothing to match.
  static void CopyCandidateEntries(const CandidateRecord& from, CandidateRecord& to);
  virtual void MatchReferenceTexts(UniString localityText, UniString lookupText, bool flag);
  // Results 5 and 6 take reference values even at quality 9.
  std::uint8_t m_bSubBuildingOption = 0;
  // Country hooks of the end of a run; the base versions are neutral.
  struct FinishValue {
    std::int64_t first = 0;
    std::int64_t second = 0;
  };
  virtual FinishValue PrepareFinish();
  virtual FinishValue RankForFinish(FinishValue value);
  virtual void FinishRunForCountry(FinishValue value);
  virtual bool ResolveSingleCandidate(MatchState& best);
  virtual bool AcceptWeakBest();
  virtual void AdjustCandidateState(MatchState& state, CandidateReference& context,
                                    CandidateAttributes& extra);
  std::uint64_t m_ui64LiveStates = 0;
  std::uint64_t m_ui64BestCandidate = 0;
  // The options record's fourth value (1: every best state is exact enough).
  std::int32_t m_i32ExactEnoughOption = 0;

  // The snapshot of the working state's postal, locality and province
  // matches and of the current reference texts (ProcessorSnapshots.cpp).
  void SaveSnapshot(ProcessorSnapshot& snapshot);
  void RestoreSnapshot(const ProcessorSnapshot& snapshot);

  // Outcome test and result-state predicates (OutcomePredicates.cpp).
  bool IsOutcomeAllowed() const;
  void PromoteUncodedResults();
  bool HasNoCompetingExactLocality() const;

  // Hooks of the interpretation; the base does nothing (false: no veto).
  virtual void OnStreetTermScored(SearchTerm& term);
  virtual void OnBuildingMatchFilled(ElementMatch& match, SearchTerm& term);
  virtual void OnAlternativeAdopted(SearchTerm& term, const UniString& code);
  virtual bool VetoReferenceRecord();
  virtual void OnLocalityProvinceReset();
  // Fills and scores a delivery-service term from its reference word and
  // its two delivery-type digits.
  virtual void FillDeliveryServiceTerm(SearchTerm& term, std::int32_t digit1,
                                       std::int32_t digit2, const UniString& word,
                                       std::uint32_t referenceId);

  // Services of the term matching that the interpretation calls
  // (RecordInterpretationStandIns.cpp).
  void FillSearchTermFromReference(SearchTerm& term, const UniString& word,
                                   std::int64_t language);
  // Links `term` to the best input term of `row` that reaches `limit` (see
  // SearchTermLinking.cpp); true when the term's score reaches the
  // effective limit.
  bool ScoreSearchTermAgainstInput(SearchTerm& term, std::int64_t row, std::int64_t latinTerm,
                                   std::int32_t limit, std::int64_t levelOnly, std::int64_t level);
  void MatchUnitWordsFallback(SearchTerm& term);
  bool IsCandidateComplete(const MatchState& state, bool strict);
  void DemoteElementMatch(MatchState& state, std::int64_t slot, std::uint64_t row, bool confirm);
  std::int32_t ScoreStreetNamePair(const UniString& a, const UniString& b);

  // The working state's match of `kind` in row `row`, rows up to `row` made
  // to exist; null past the six rows.
  ElementMatch* EnsureMatchRow(std::uint64_t row, std::int64_t kind);

  const UniString& ReferenceText() const { return m_usReferenceText; }
  std::int64_t WordResult(int i) const { return m_ai64WordResults[i]; }

 protected:
  // What the interpretation writes besides the match state.
  // The word-result table is the number-slot map the sub-entry scoring
  // reads: section s of a sub-entry belongs to the element result of the
  // s-th coded word.
  std::int64_t (&m_ai64WordResults)[8] = m_ai64NumberSlotMap;
  std::uint8_t m_bPassByte = 0;
  std::uint8_t m_bMarkedElement = 0;
  std::uint8_t m_bLevel1Street = 0;
  std::uint8_t m_bStreetTextChanged = 0;
  std::uint8_t m_bCountryRuleByte = 0;
  std::uint32_t m_ui32LastDeliveryType = 0;
  std::uint32_t m_ui32LevelFixBits = 0;
  UniString m_usLevel1AltCode{m_pAllocator};
  // The record of the current lookup id (m_ui32LookupId) and a second text.
  UniString m_usReferenceText{m_pAllocator};
  UniString m_usSecondReferenceText{m_pAllocator};
  std::uint32_t m_ui32LookupSubId = 0xFFFFFFFFu;
  std::uint8_t m_bReferenceFlag = 0;
  UniString m_usCodedAreaText{m_pAllocator};
  // Set while the conflict step runs for the first-level area words.
  std::uint8_t m_bAreaRewrite = 0;
  // The reference-interpretation settings: the alternative-names value
  // (0-3), the interpretation mode (0 every word matched; otherwise
  // buildings, sub-buildings and organisations only marked, 3 also the
  // level-1 delivery word), the level mode (0 or 2) and the level value.
  std::int32_t m_i32AlternativeNames = 0;
  std::int32_t m_i32InterpretationMode = 0;
  std::int32_t m_i32LevelMode = 0;
  std::int32_t m_i32LevelSettingValue = 0;
  // The settings-flag word (bits 0x1, 0x4, 0x10, 0x611f read here) and the
  // two variant option bytes.
  std::uint32_t m_ui32SettingsFlags = 0;
  std::uint8_t m_abVariantOptions[2] = {};
  std::uint8_t m_bHashMarker = 0;
  std::uint8_t m_bWordPreparation = 0;
  std::uint8_t m_bSouthAfricanDelivery = 0;
  std::uint8_t m_bStreetAndBuildingRequired = 0;
  std::uint8_t m_bDeliveryRequired = 0;
  std::uint8_t m_bStreetRequired = 0;
  std::uint8_t m_bRequiredPass = 0;
  std::uint8_t m_bLevelAcceptance = 0;
  std::uint16_t m_ui16RunOptions = 0;
  std::uint16_t m_ui16OutcomeOptions = 0;
  std::uint32_t m_ui32CandidateOptions = 0;
  // The options record's third value (2: every outcome passes).
  std::int32_t m_i32OutcomeOptionValue = 0;
  std::int32_t m_i32MinimumStreetScore = 0;
  std::uint8_t m_bRelaxedMatch = 0;
  // Bit 0x40 stops the sub-building text check.
  std::uint8_t m_bSubBuildingCheckOption = 0;
  // The allotment: the best candidate score, the range setting (0, 2 or
  // other) and range-element mask, the escape switch, the most house-number
  // digits and whether some state had alternatives.
  std::int32_t m_i32BestScore = 0;
  std::int32_t m_i32RangeSetting = 0;
  std::uint16_t m_ui16RangeElementMask = 0;
  std::uint8_t m_bEscapeSwitch = 0;
  std::uint8_t m_bMaxHouseNumberDigits = 0;
  std::uint8_t m_bAlternativesFound = 0;
  std::uint8_t m_bLocalityFinal = 0;
  std::uint8_t m_bJapanesePostal = 0;
  std::uint8_t m_bConfirmCandidates = 0;
  // The tail codes of the reference matches, accumulated.
  std::uint32_t m_aui32AccumulatedTailBits[2] = {};
  // The delivery-type table of the reference data (code n at n - 1; the
  // header's delivery-service type masks); without it "D" words stay
  // unmatched.
  std::uint32_t m_aui32DeliveryTypes[20] = {};
  std::uint32_t m_ui32DeliveryTypeCount = 0;

  // ---- Reference search: group expansion, group reading and dispatch ------
  // (ReferenceGroupExpansion.cpp, ReferenceGroupReading.cpp,
  // ReferenceSearchDispatch.cpp.) Every search key found in the word index
  // leaves a group of reference pairs in the active group store; the
  // expansion reads the cheapest groups whose size fits a record limit and
  // stops once the run's search effort exceeds its budget.
 public:
  // The record budget of a search by effort row (NARROW, STANDARD, WIDE;
  // the same plus 3 in FASTCOMPLETION), and the search's limit table
  // (row 0 the budget; the other rows the drivers' limits and factors).
  static constexpr std::uint64_t kSearchLimitTable[6][6] = {
      {2000, 6000, 20000, 2000, 6000, 30000}, {100, 1000, 2000, 100, 1000, 5000},
      {15, 50, 500, 100, 500, 5000},          {20, 200, 5000, 100, 1000, 5000},
      {15, 50, 1000, 50, 200, 2000},          {100, 500, 2000, 200, 1000, 2000},
  };
  // Reads the groups of the active store cheapest first while they fit
  // `limit` records (scaled by the delivery-service and halving switches);
  // returns when no group is left, the stop flag is set or the budget is
  // spent.
  void ExpandReferenceGroups(std::uint64_t limit, bool withPairGroups, bool preferListed);
  // Reads the post-box groups (keys ending in "POBOX") of at most 200 ids.
  void ExpandPostBoxGroups();
  // The number of records an expansion under `limit` would read from the
  // kind-2 groups.
  std::uint64_t EstimateStreetGroupLoad(std::uint64_t limit);
  // Reads the current group's pairs (loading its id lists unless
  // `listReady`), each pair once per search, from one saved match state.
  void ReadCurrentGroup(bool listReady);
  // Reads pair group `index` (at most maxRecords + 1 pairs; 0: no limit).
  void ExpandPairGroup(std::uint64_t index, std::uint64_t maxRecords, bool unique);
  // Reads a large kind-2 group through the candidate sets that hold its
  // scope id.
  void ExpandGroupThroughCandidateSets(std::int32_t scopeId, std::uint64_t index);
  // The postal-code match cached for a reference index into the match
  // state; its position in the cache, or -1.
  void LoadCachedPostalCodeMatch(std::int32_t referenceIndex);
  std::int64_t FindCachedPostalCodeMatch(std::int32_t referenceIndex) const;
  // Prepares the store weights and runs the search driver the key lists
  // call for.
  void SearchReferenceData();
  void SearchPostalKeys();
  void SearchLocalityKeys();
  // True when the search effort exceeds the budget of the effort row.
  bool IsSearchBudgetSpent() const;
  // The budget row of the run settings and process mode (NARROW 0,
  // STANDARD 1, WIDE 2; plus 3 in FASTCOMPLETION).
  static std::uint64_t SearchEffortRowOf(const ProcessSettings* process, std::int32_t mode);

  // One postal-code match kept for a reference index, with the reference
  // text and the reference flag word it came with.
  struct CachedPostalCodeMatch {
    explicit CachedPostalCodeMatch(ZBRL::Allocator* allocator)
        : match(allocator), referenceText(allocator) {}
    ElementMatch match;
    UniString referenceText;
    std::uint32_t flagWord = 0;
  };

 protected:
  // Country hooks of the group reading; the base does nothing.
  virtual void OnRecordFetched() {}
  virtual void OnGroupReadStopped(const UniString& /*key*/, std::uint64_t /*position*/,
                                  ProcessorSnapshot& /*snapshot*/) {}
  virtual void OnNoAcceptableRecord(bool /*found*/, ProcessorSnapshot& /*snapshot*/) {}
  // A country's own search in place of the generic drivers (true: done).
  virtual bool RunOwnSearch();

  // Rules of the expansion per group kind: true when the group is read.
  bool AcceptsPostalScopeGroup(const ReferenceWordEntry& group, std::uint64_t limit,
                               bool preferListed) const;
  bool AcceptsLocalityScopeGroup(const ReferenceWordEntry& group, std::uint64_t limit,
                                 std::uint64_t groupsRead) const;
  bool AcceptsPairGroup(const CachedIdRecord& group, std::uint64_t limit, bool preferListed) const;
  // Reads kind-2 group `index` (taken; marked, through the candidate sets
  // or directly).
  void ReadLocalityScopeGroup(std::uint64_t index);
  // Makes entry `index` of list `kind` (1 or 2) the current group.
  void SelectCurrentGroup(std::uint32_t kind, std::uint64_t index);
  // Stores a pair as the current reference pair (lookup id, record index).
  void SetCurrentPair(std::uint32_t first, std::uint32_t second);
  // Makes the reference text read for an accepted pair its lookup text.
  void TakeReferenceTextForPair(std::uint32_t first, std::uint32_t second);
  // The early-stop test of a group read at position i.
  bool ShouldStopGroupRead(std::uint64_t i, std::uint64_t count) const;
  // Removes from K7 every token without "%" at index 2 or later.
  void KeepWildcardTokens();
  // The candidate-set count the expansion rules ask about.
  std::uint64_t CandidateSetCount() const;
  // The group store weights W1, W2, W4 from the group-limit base n: 5n, 10
  // and 20n.
  void SetGroupStoreWeights();
  std::uint64_t GroupLimitBase() const;
  // The scope sets of the search (ScopePasses.cpp): a scope pass adds the
  // groups of the set's scopes not yet searched on its side; a pair read
  // matches the entries lying in one scope and reads that scope's group
  // (index in the second list) when one stands. True when some position
  // was handled.
  void PassScopeIdSet(ScopeIdSet& set, bool side, bool japaneseFirst);
  void PassCandidateSet(WordHit& set, bool side, bool japaneseFirst);
  void PassScopes(const ScopeSetView& set, bool side, bool japaneseFirst);
  // The groups of one scope id not yet searched on a side: its post-box
  // group (side 1) and its scope groups under the key "<id>_"; false when
  // the id was searched before.
  bool AddScopeIdGroups(std::uint32_t scopeId, std::uint32_t scopeCount, bool side);
  // Passes over whole sets (CandidateSetPasses.cpp). ExpandCandidateSets:
  // true when it ended on the stop flag or the budget. Restart: true when
  // the current match is discarded and matching starts again (only for an
  // outcome the input forbids, or a long locality input matched weakly).
  // LimitCandidateCount: `out` of p candidates of a class (q of the next,
  // `others` already built) within `limit`, marking a cut.
  bool ExpandCandidateSets();
  // Narrows a side set's scopes to those of its entries that match well:
  // with `strong` an exact province and a locality above 900,000; else,
  // with no province of quality 7, a locality above 900,000 (and exact
  // where some are). FilterSideSet applies the one the input calls for
  // (only while no set holds entries directly, and for more than 10
  // scopes).
  void FilterSetByMatches(WordHit& set, bool strong);
  void FilterSideSet(WordHit& set);
  bool RestartCandidateMatching(std::uint64_t size, std::int32_t threshold);
  void LimitCandidateCount(std::uint64_t& out, std::uint64_t p, std::uint64_t q,
                           std::uint64_t limit, std::uint64_t others);
  // The locality-key search's sets (LocalityKeySearch.cpp): the scope set
  // with the fewest scope ids not yet passed on a side, and the same over
  // the two side lists (the hits of the level-1 and of the other locality
  // keys); null when every set was passed.
  ScopeIdSet* NextScopeSet(bool side);
  WordHit* NextUnreadSet(bool side);
  bool ReadScopePairs(ScopeIdSet& set, std::uint32_t scopeId, std::uint64_t index);
  // The pair read over the lists of a set; `complete`(id count) decides
  // what a kept match of the set becomes.
  template <typename Complete>
  bool ReadPairs(const ScopeSetView& set, std::uint32_t scopeId, std::uint64_t index,
                 Complete complete);
  // Reads the entries of a scope set directly when it holds no more than
  // its limit (row 1 of the limit table; a twentieth with strict reads, less
  // for a reduced read); `touched` is set when it was read.
  void ReadScopeIdSet(ScopeIdSet& set, std::uint8_t& touched, bool reduced);
  void ReadCandidateSet(WordHit& set, std::uint8_t& touched, bool reduced);
  // The entry lists and candidates of a set as the reads see them.
  static ScopeSetView EntryView(const ScopeIdSet& set);
  static ScopeSetView EntryView(const WordHit& set);
  template <typename Complete>
  void ReadSetEntries(const ScopeSetView& set, bool forced,
                      const ZBRL::GrowableBuffer<std::uint32_t>* admitted, std::uint8_t& touched,
                      bool reduced, Complete complete);
  void MarkAreaTermLevels();
  // The postal-entry passes over a main set (PostalEntryPasses.cpp): the
  // entries' postal-code matches (cached), their scope keys and, unless
  // `plain`, their pair groups. D: the entries that differ from the one
  // before them.
  void PassPostalEntries(WordHit& set, bool plain);
  static std::uint64_t DistinctEntryCount(const WordHit& set);
  // A country's step when the first entry of a set matched well.
  virtual void OnStrongPostalEntry(const WordHit& /*set*/) {}
  // True when the first or last scope set (of the list) holds entry ids.
  bool HasUsableScopeSet() const;
  static bool FirstOrLastScopeSetHolds(const OwnedPointerList<ScopeIdSet>& list);
  // The entries of the three scope lists' sets that lie in `scopeId`.
  std::uint64_t CountScopeIdOccurrences(std::uint32_t scopeId) const;
  // The number of groups of the store's two lists.
  std::uint64_t GroupCounter() const;
  // The strength tests of the group reader (SearchCandidateTests.cpp).
  bool AreElementMatchesStrong(const MatchState& state) const;
  bool HasStrongStreetResults() const;
  // Services of the search in files of their own (ReferenceSearchServices.cpp
  // holds the marked keys and the reference id lists, ScoredCandidateTests.cpp
  // the candidate tests).
  void ExpandCompletionGroups(std::uint64_t limit, bool withPairGroups);
  void RecomposeMarkedKeys();
  void ReadSetPairs(std::int32_t scopeId, std::uint64_t index);
  bool IsMatchWorthKeeping();
  bool IsSearchFinished();
  void ClearReferenceIdLists();
  void CompleteScopeMatch(ScopeIdSet& set, std::uint64_t idCount);
  void CompleteSetMatch(CandidateSet& set, std::uint64_t idCount);
  // Candidate states from kept matches (ScopeMatchCompletion.cpp): the
  // working state, with its candidate's term flags, goes through the
  // conflict step, which scores and ranks it.
  void AddCurrentCandidate();
  void AddFinalCandidate();
  void TakeCandidateTermFlags();
  bool IsLocalityNotOutranked() const;
  bool IsMatchNew() const;
  void CompleteKeptMatch(bool forced, std::uint64_t secondIds, std::uint64_t n);
  bool KeepScopeMatch(std::uint64_t secondIds, std::uint64_t n);
  static std::uint64_t DistinctSecondIds(const ScopeIdSet& set);
  void ReadSetDirect(const ScopeSetView& view, std::int32_t threshold);
  // The search tokens of a term text (TermTextTokens.cpp).
  void TokenizeTermText(const UniString& text);
  std::uint8_t m_bDirectReads = 0;
  void SearchAllKeyLists();
  // The full key search's sets (FullKeySearch.cpp): the side lists from the
  // locality keys, the usable-set test (a scope set or a fixed scope set
  // holds entries), the side sets' total weight, the key length and token
  // mark of a main set, and the completeness of a match state's localities
  // (sets or clears m_bLocalityComplete).
  void BuildSideSets();
  bool HasUsableSet() const;
  std::uint64_t SideSetWeightTotal() const;
  std::uint64_t MainSetKeyLength(std::uint64_t set) const;
  bool MainSetTokenMarked(std::uint64_t set) const;
  bool IsLocalityComplete(const MatchState& state);
  // Reads the reference entries of main set `set` (`wide` relaxes the
  // acceptance).
  void ReadMainSetEntries(std::uint64_t set, bool wide);
  // Country hooks of the full key search; the base never stops before a
  // main set or after a scope pass and asks for no rescue, and it goes on
  // searching unless exactly one candidate stands confident.
  virtual bool ShouldStopBeforeMainSet(std::uint64_t /*set*/) { return false; }
  virtual bool ShouldStopAfterScopePass(std::int32_t /*side*/) { return false; }
  virtual bool WantsRescueSearch() { return false; }
  virtual bool ShouldContinueSearch();
  // The candidate tests of the search that the result building answers.
  bool HasFinalLocalityCandidate(bool flag);
  bool HasNoPositiveCandidate();
  bool HasFinalCandidate();
  bool IsResultOpen();
  // The country's answer of IsResultOpen once a confident candidate
  // exists; the base keeps the result closed.
  virtual bool IsResultOpenForCountry() { return false; }
  bool HasCompleteLocalityCandidate();
  bool LeavesElement4Unmatched();
  void MarkStrictReads();
  bool HasAcceptedCandidate();
  bool AreLocalityLevelsSettled(const MatchState& state);
  bool IsSearchSettled();
  bool HasSettledLocalityCandidate();
  bool HasDirectHits() const;
  // Direct reads of a scope set and of a candidate set: every entry matched,
  // the good matches kept.
  void ReadScopeIdSetDirect(ScopeIdSet& set, std::int32_t threshold);
  void ReadCandidateSetDirect(WordHit& set, std::int32_t threshold);
  // The word-index record of a key text (at most the key length) with its
  // entry values; 0 when the tables hold none.
  std::uint32_t FindKeyEntry(const UniString& text, WordEntryValues& entry);
  // The entries main set `set` holds under one postal-code entry.
  void CollectPostalEntries(const WordHit& set, std::uint32_t postalEntry,
                            ZBRL::GrowableBuffer<std::uint32_t>& out) const;
  // The localities that share the current postal code with the matched
  // locality (found as a key, paired with `scopeId`) become scopes of the
  // group store; with `nearExact` also their locality scopes.
  void AddScopesOfLocalityKey(std::uint32_t scopeId, std::uint32_t count, bool nearExact);
  // Matches the entries of a plain id list (each once, in order) from the
  // current candidate's state; a non-empty list ends with the search terms
  // destroyed.
  void MatchIdList(const ZBRL::GrowableBuffer<std::uint32_t>& list);
  // Candidate-set groups (CandidateSetGroups.cpp): a group loaded from the
  // word-entry record `index` (its lists, the distinct ids of list B, at
  // most 10,000), and the element ids of a group (the first passed over)
  // whose postal-code text fits a postal code of the input, appended to
  // m_postalMatchedIds with their codes ORed into the second tail word.
  void LoadCandidateSetGroup(WordHit& group, std::uint32_t index, const UniString& name);
  void CollectIdsMatchingInputPostalCode(const WordHit& group);
  // Reference-id passes over the candidate set of the row-0 locality
  // (LocalityReferenceIds.cpp; the passes run when bit 0x4 of the outcome
  // options is set). The set is the one the locality's reference index
  // keys ("<index>#" in the postal-code index, 1 to 500 ids); without it
  // the store's word hits are walked, and an id record that cannot be read
  // ends the walk with status 206 and the error byte.
  // Every id of the set matched (repeats once, at most 100 ids unless the
  // input has a postal code), the conflict step after each match that
  // counts, stopping at an exact postal code once tail bit 1 was seen.
  void MatchLocalityReferenceIds();
  // True when an id of the set matches the input's postal code above
  // 499,999 (also when the passes are off or the input has no postal code).
  bool FindPostalMatchInLocalitySet();
  // True when the set keyed by `key` holds the current reference match.
  bool IsReferenceInCandidateSet(std::uint32_t key);
  // Group i (ids ends[i-1] to ends[i]) is matched with the search terms of
  // keys[i] and then with its share of `budget` ids, handed out in turns
  // to the first `budget` groups.
  void MatchReferenceIdsByGroup(std::uint64_t budget, const U32List& keys,
                                const ZBRL::GrowableBuffer<std::uint64_t>& ends,
                                const U32List& ids);
  // Whether an id match counts by its tail code `t`, with summary `s` and
  // a set of `ids` ids; `extended` adds the rules of the result pass.
  static bool CountsLocalityIdMatch(std::uint32_t s, std::int32_t t, std::uint64_t ids,
                                    std::int32_t country, bool extended);
  // The keyed set of locality `key` into `ids`; false when there is none.
  bool CollectLocalitySetIds(std::int32_t key, RangeBuffer<StoredId>& ids);
  std::int32_t RowZeroLocalityIndex() const;
  // The word-hit walk of the passes; true when the probe found a postal
  // match (or, not probing, never).
  bool WalkLocalityGroups(std::uint32_t key, bool probe);
  // Hook: true when the conflict step after a counted id match is to be
  // left out; `ids` is the size of the set. The base never skips it.
  virtual bool SkipConflictStep(std::uint64_t ids);
  // Candidate-set matching (CandidateSetMatching.cpp): a group of one
  // distinct id takes the first pass (the preferred entries of each id),
  // and the second pass (all entries) unless a convincing candidate came
  // out of it; any other group only the second pass, which runs at most
  // once per group.
  void MatchCandidateSet(WordHit& group);
  void MatchCandidateSetIds(WordHit& group, bool secondPass);
  // The Canadian first pass of a postal code of at most five characters;
  // the base runs the common first pass.
  void MatchCandidateSetCanadian(WordHit& group);
  // The entries of element id `id` of the group: with `all` every entry
  // (no partners), else the (lookup id, record index) pairs, the preferred
  // ones first when the store has any.
  void CollectGroupEntries(const WordHit& group, std::uint32_t id, bool all, U32List& entries,
                           U32List& partners);
  // Set when a first pass found an id with as many entries as results are
  // wanted; set when a candidate-set pass passed the search's work limit
  // (from then on a fifth of it ends a pass).
  std::uint8_t m_bFirstPassLimit = 0;
  std::uint8_t m_bWorkLimitReached = 0;
  ZBRL::GrowableBuffer<std::uint32_t> m_postalMatchedIds{m_pAllocator, 1};
  // Tries the first locality key with its last and with its first
  // character removed and searches under every locality found.
  void SearchTrimmedLocalityKey();
  // The level pass (LocalityLevelPass.cpp): the fixed scope set, the three
  // scope lists and the two side lists read directly, each step ending the
  // pass once a good enough candidate stands.
  void RunLocalityLevelPass(bool notWide);
  // Candidates straight from the sets for an input of areas only
  // (LocalityCandidates.cpp): true when the search needs nothing more.
  bool BuildLocalityCandidates();
  // The entries of a set matched one by one and sorted into five classes by
  // how well their locality at level v matched; the classes become
  // candidates in order, at most 100 in all.
  void BuildCandidatesFromScopeIds(ScopeIdSet& set, std::uint64_t level);
  void BuildCandidatesFromSet(WordHit& set, std::uint64_t level);
  void BuildCandidatesFromView(const ScopeSetView& set, std::uint64_t level);
  // The collected entries of the first ids (at most 100) with the running
  // totals; the same with the count cut to the room left, then built.
  void CollectSetEntries(const ZBRL::GrowableBuffer<std::uint32_t>& ids,
                         ZBRL::GrowableBuffer<std::uint32_t>& entries,
                         ZBRL::GrowableBuffer<std::uint64_t>& totals, std::uint64_t& total);
  void BuildCandidatesFromIds(const ZBRL::GrowableBuffer<std::uint32_t>& ids, bool flag);
  // The entries of reference id `id` appended to `entries` (at most `room`);
  // their number.
  std::uint64_t CollectEntries(ZBRL::GrowableBuffer<std::uint32_t>& entries, std::uint32_t id,
                               bool firstClass, std::uint64_t room);
  // Candidates from the first `count` collected entries.
  void BuildCandidatesFromEntries(std::uint64_t count, const ZBRL::GrowableBuffer<std::uint32_t>& entries);
  // True when a set made by candidates `bits` serves candidates whose input
  // names no street-side element.
  bool SharesPlaceOnlyCandidate(const ZBRL::BitSet& bits) const;
  // Marks the results as cut (status digits 2, and 3 for search kind 0x1,
  // unless digit 0 already tells it).
  void MarkCandidatesCut();
  void PassPostalEntries(std::uint64_t set, bool plain);
  void ReadCandidateSetIds(bool firstCycle);
  void RequestCompletions(std::int32_t pass);

  // ---- FASTCOMPLETION (FastCompletionRun.cpp, CompletionLookups.cpp,
  // CompletionCandidateRanking.cpp) ------------------------------------------
  // The run's completion lookups after the search, the selection of the
  // ranked states that become results (with the result level 5, 7 or 8)
  // and the run's closing steps.
  void RunCompletionLookups();
  void SelectResultMatchStates();
  void KeepCloseRivals(ZBRL::BitSet& selected, std::uint64_t& count, std::uint64_t best);
  // A strong first state whose postal code matched only weakly narrows the
  // search to that postal code: the main sets are rebuilt from it and their
  // postal-code scopes go to the completion store.
  void PromotePostalCode(const MatchState& state);
  void AddPostalSetScopes(WordHit& set);
  void CloseFastCompletionRun();
  void MarkStreetTypeSpelling();
  static std::int32_t IndexAt(const MatchState& state, std::int64_t slot);
  bool IsWeakMatchState(const MatchState& state) const;
  // The current candidate scored for typed input and offered to the
  // ranking list.
  void RankCompletionCandidate();
  void AdjustCandidateScore();
  // The completion keys: two-character prefixes of the input words (text
  // unique, candidate bits united) and the row terms' search tokens.
  bool IsCompletionRowUsed(std::int64_t row) const;
  void CollectCompletionPrefixes(std::int64_t row);
  ZBRL::BitSet& AddCompletionPrefix(const ProcessorToken& token);
  void TokenizeRowTerms(std::int64_t row);
  bool RowTermsIntersect(const ZBRL::BitSet& bits, std::int64_t row) const;
  bool ReadCompletionGroup(std::uint64_t group);
  bool ReadCompletionRuns();
  bool ReadCompletionTail();
  // Country hooks of the completion search; the base adds no fallback
  // scope and does nothing after a stopped group.
  virtual bool AddCountryFallbackScope(ProcessorToken& prefix, const UniString& scopeKey,
                                       std::uint32_t scopeId, std::uint32_t scopeCount);
  virtual void OnCompletionGroupStopped(std::uint64_t group, std::uint64_t position,
                                        ProcessorSnapshot& snapshot);
  virtual void ReviewRankedMatchStates() {}
  // 0 when the state matched the level-1 street side of the input, else
  // the summary bits of what it left unmatched.
  std::int32_t IsMatchStateIncomplete(const MatchState& state) const;
  // True when a locality or postal-code input term has a strength above 2.
  bool HasStrongPlaceTerm() const;
  // After a ranked candidate: stops the search when the record budget is
  // spent or the candidate matched every element exactly.
  void DecideSearchStop();
  ProcessorTokenList m_tlCompletionPrefixes{m_pAllocator};
  std::uint64_t m_ui64SelectedMatchStates = 0;
  std::uint32_t m_ui32ScoreOptions = 0;
  std::int32_t m_i32CompleteStreetScore = 0;
  std::uint8_t m_bExactCandidateRanked = 0;
  std::uint8_t m_bStrongPlaceTerm = 0;
  bool HasNoConfirmedCandidate(bool strict);
  bool PrepareStoreRetry();
  std::uint64_t MainSetCount() const;
  std::int32_t MainSetKind(std::uint64_t set) const;
  std::uint64_t MainSetWeight(std::uint64_t set) const;
  void BuildMainSets(std::uint32_t relaxation);

  // The active group store: the id search in FASTCOMPLETION and for the USA,
  // the general lookup otherwise (set with each match context).
  ReferenceIdGroups* m_pGroupStore = &m_referenceIdSearch;
  // The current group: its key text and id lists.
  UniString m_usCurrentGroupKey{m_pAllocator};
  SelectedEntryIds m_currentGroupIds{m_pAllocator};
  // The id lists of the pair group being read.
  RangeBuffer<StoredId> m_pairFirstIds{m_pAllocator, 1};
  RangeBuffer<StoredId> m_pairSecondIds{m_pAllocator, 1};
  OwnedPointerList<CachedPostalCodeMatch> m_cachedPostalCodeMatches{m_pAllocator, 1};
  std::uint64_t m_ui64EffortRow = SearchEffortRowOf(m_pProcessParameters, m_eProcessMode);
  std::uint64_t m_ui64PostalPairCount = 0;
  std::uint8_t m_bStopSearch = 0;
  std::uint8_t m_bKeepPlainTokens = 0;
  std::uint8_t m_bWildcardSearch = 0;
  std::uint8_t m_bExpandingViaSets = 0;
  std::uint8_t m_bReadAccepted = 0;
  std::uint8_t m_bEmptyPairSeen = 0;
  std::uint8_t m_bStopAfterFirstRecord = 0;
  std::uint8_t m_bSearchMarked = 0;
  std::uint8_t m_bStrictReads = 0;
  std::uint8_t m_bScopeReadDone = 0;
  // Set by countries whose post-box input ends the search once read.
  std::uint8_t m_bStopOnPostBox = 0;
  // Set when a candidate count was cut to the room left.
  std::uint8_t m_bResultsCut = 0;
  // The direct entry-id lists of the search (matched first when at most
  // ten) and the fixed scope sets A and B (B only while in use).
  OwnedPointerList<ZBRL::GrowableBuffer<std::uint32_t>> m_directIdLists{m_pAllocator, 1};
  ScopeIdSet m_fixedScopeSetA{m_pAllocator};
  ScopeIdSet m_fixedScopeSetB{m_pAllocator};
  std::uint8_t m_bFixedScopeSetBInUse = 0;
  // The full key search's switches: the level pass ran, the side sets are
  // to be searched, a main set holds more than 500 entries, a trimmed-key
  // search runs; the candidate flag word (0x1: the main sets are read
  // directly when a step asks) and the reference options (0x10 read with
  // term bit 0x10).
  std::uint8_t m_bLevelPassDone = 0;
  std::uint8_t m_bSideSearch = 0;
  std::uint8_t m_bManySets = 0;
  std::uint8_t m_bTrimmedSearch = 0;
  std::uint32_t m_ui32CandidateFlagWord = 0;
  std::uint16_t m_ui16ReferenceOptions = 0;
  // The scope sets and the scope id of the current reference; the second
  // and third scope lists hold the sets of the lower locality levels, read
  // by the level pass (the second also gives place-only candidates).
  OwnedPointerList<ScopeIdSet> m_scopeSets{m_pAllocator, 1};
  OwnedPointerList<ScopeIdSet> m_secondScopeSets{m_pAllocator, 1};
  OwnedPointerList<ScopeIdSet> m_thirdScopeSets{m_pAllocator, 1};
  std::uint32_t m_ui32CurrentScopeId = 0;

  // ---- Locality, street-join, building, sub-building, area, postal and
  // contact candidate rules, and their helpers --------------------------------
  // Each rule makes rewritten copies of `candidate` in the second candidate
  // list and hands them to the guarded dispatcher; true means all rule work
  // for the address stops. Indexes are entry indexes, 255 for none.
  bool RuleLocalityProvinceSuffix(CandidateRecord& candidate, std::uint64_t l1);
  bool RuleLocalityWithSubBuilding(CandidateRecord& candidate, std::uint64_t l2, std::uint64_t u1);
  bool RuleSplitLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool RuleISRNumberAsStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleLeadingNumberIntoStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNZLTrailingNumberIntoStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleMYSNumberIntoStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberDescriptorIntoStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberWordStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleOrdinalStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleBuildingIntoStreet(CandidateRecord& candidate);
  bool RuleJoinStreetEntries(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool RuleSGPNumberedStreetName(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool RuleLocalityIntoStreetName(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t l2);
  bool RuleBuildingAfterStreetName(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1,
                                   std::uint64_t inputStreet, std::uint64_t line);
  bool RuleAddInfoIntoStreetName(CandidateRecord& candidate, std::uint64_t s1);
  bool RuleRepairStreetNameDigits(CandidateRecord& candidate, std::uint64_t s1);
  bool RuleAUSStreetToBuilding(CandidateRecord& candidate, std::uint64_t a, std::uint64_t b,
                               std::uint64_t line);
  bool RuleStreetNumberToSubBuilding(CandidateRecord& candidate, std::uint64_t s1);
  bool RuleStreetNumberToBuilding(CandidateRecord& candidate, std::uint64_t s1);
  bool RuleSGPBuildingToStreet(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t s1);
  bool RuleBuildingToStreet(CandidateRecord& candidate, std::uint64_t b);
  bool RuleZAFBuildingToLocality(CandidateRecord& candidate, std::uint64_t i);
  bool RuleMEXSubBuildingToLocality(CandidateRecord& candidate, std::uint64_t u1);
  bool RuleNZLSubBuildingToNumber(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t u);
  bool RuleLoneSubBuildingToStreet(CandidateRecord& candidate, std::uint64_t u);
  bool RuleSubBuildingToBuilding(CandidateRecord& candidate, std::uint64_t u);
  bool RuleCZEJoinLocalities(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2);
  bool RuleMEXDropMexicoLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool RuleZAFAddInfoToLocality(CandidateRecord& candidate, std::uint64_t streetCount);
  bool RuleSplitJoinedLocalityWords(CandidateRecord& candidate, std::uint64_t l2);
  bool RuleLocalityToStreet(CandidateRecord& candidate, std::uint64_t l);
  bool RuleSwapProvinceLevels(CandidateRecord& candidate, std::uint64_t p1, std::uint64_t p2);
  bool RulePostalCodeLocality(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2,
                              std::uint64_t p1);
  bool RuleIRLContactToOrganization(CandidateRecord& candidate, std::uint64_t c1);
  bool RuleFRAContactToOrganization(CandidateRecord& candidate, std::uint64_t contact);
  bool RuleCareOfOrganization(CandidateRecord& candidate, std::uint64_t organization);
  bool RuleDeliveryServiceNumber(CandidateRecord& candidate, std::uint64_t d1);
  // The postal-code check's helpers: `result` -1 stop, 0 go on, 1 a copy's
  // run returned true.
  void MatchLocalityToPostalCode(CandidateRecord& candidate, std::uint64_t locality,
                                 class WordPairMatcher& matcher, std::int32_t mode, int& result);
  bool ApplyPostalCodeLocalityMatch(CandidateRecord& candidate, UniString& accumulated,
                                    std::uint8_t& stop, class WordPairMatcher& matcher,
                                    const UniString& key, const UniString& text, std::int32_t mode);
  // True when `key` is a key of the reference word index (false without
  // reference data).
  bool IsWordIndexKey(const UniString& key) const;
  // True when `text` is a name of the locality name dictionary.
  bool IsKnownLocalityName(const UniString& text) const;
  // Set by the locality split for later steps; cleared with the address.
  std::uint8_t m_bLocalitySplit = 0;
  // The set-up flag: 1 when the set-up found an empty setting text outside
  // FASTCOMPLETION.
  std::uint8_t m_bSetUpIncomplete = 0;

  // ---- Reference look-ups of the country rules; China and Australia matching ----
  // True when `text` (compared upper-cased) is a locality or province value
  // of the coded text of lookup id `id`: `level` receives the value's level
  // (0 to 5) and `kind` 5, or, for a further form of a value ('A' code),
  // the kind of the search term it belongs to. Each value is given to the
  // search term of its kind and level (made when missing), which keeps it
  // as its text; a value that term already holds is not reported again.
  // The outputs are written only on a match. Lists of unequal length set
  // status 206; a too short 'L' or 'P' code also sets m_bResultSettled.
  bool FindTextInLookupValues(const UniString& text, std::uint32_t id, std::uint64_t& level,
                              std::uint64_t& kind);
  // Cuts a postal code off `text`: its last word, else its first, when the
  // postal-code index knows it at the postal-code length (or the country's
  // postal-code shape fits); `text` keeps the rest and `postalCode` gets the
  // word as written (empty when none). `name` gets the rest when it is a
  // locality key, else it is emptied. True when a postal code was cut off
  // and the rest is a locality of it.
  bool SplitPostalCodeFromName(UniString& text, UniString& postalCode, UniString& name);
  // The postal-code check's reference look-ups: whether `text` names a
  // value of lookup id `id` (its level, and type 5 or 6), and the placing
  // of a locality or province text that another lookup id names into
  // `copy` (true when placed; never at `level`/`type`, which the caller
  // has just filled).
  bool MatchLookupEntryName(const UniString& text, std::uint32_t id, std::int32_t& level,
                            std::int32_t& type);
  bool MatchLookupToRecord(CandidateRecord& copy, const UniString& text, std::int32_t level,
                           std::int32_t type);
  // China: the locality terms of levels 2 and 3 joined and matched as one
  // term; when it beats both current locality matches of those levels it
  // fills them (with `value` as their index).
  void RematchJoinedLocalityTerms(std::int32_t value);
  // Australia: when match state `n` beats every other one, the others are
  // reset, n's level-1 sub-building match and result are cleared, and
  // m_stSoleBestCandidate becomes 1.
  void KeepSoleBestCandidate(std::uint64_t n);
  // True when state `a` beats state `b` in the candidate comparison.
  bool IsMatchStateBetter(std::uint64_t a, std::uint64_t b);
  // The comparison option the sole-best test passes on, and its outcome.
  std::uint8_t m_bComparisonOption = 0;
  std::uint64_t m_stSoleBestCandidate = 0;

  // ---- The base hooks of the rule source file ------------------------------
  void NoteDeliveryServiceTerm(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term);
  void GetStreetTypePattern(UniString& out, const UniString& word);
  bool NormalizeStreetTextForSplit(UniString& text);
  bool ExpandStreetTypeWord(UniString& text);
  void PrepareStreetTermTokens(InputTerm& term);
  // The tokens of the Malaysian street terms that end in a number.
  ProcessorTokenList m_lstTermTokens{m_pAllocator};
  // The number results of a match state: a sub-building term placed for
  // its candidate, and the house-number flags that other steps set.
  void AdjustNumberResultStatus(MatchState& state);
  // CAN, AUS, USA, MEX and ITA: a perfect level-1 province match on a
  // province written out in full is lowered.
  void AdjustProvinceMatch(MatchState& state);
  // IRN and SAU: the postal-code extension of the input completes the
  // result's postal code.
  void CompletePostalCodeExtension(CandidateRecord& result, MatchState& state);
  // The Turkish street levels and the Spanish sub-buildings of a result
  // (TurkishStreetResultHook.cpp).
  void FinishCountryResult(CandidateRecord& result, MatchState& state);
  // Turkey, with both street-type words known: keeps the strongest street
  // text matched through a term of each street-type word, with its match
  // kind, for the street reordering of the results.
  void KeepTurkishStreetTypeStreets(const MatchState& state);
  // Set once a placed sub-building term covers the current candidate.
  std::uint8_t m_bSubBuildingTermSeen = 0;
  // A house number read only in part, and one the country's own steps
  // replaced: the house-number result adjustment lowers its result for
  // either. No step sets them yet, so both stay 0; m_bHouseNumberFlag is
  // the corrected flag.
  std::uint8_t m_bHouseNumberPartial = 0;
  std::uint8_t m_bHouseNumberOverridden = 0;
  std::int32_t m_i32StreetTypeStatusA = 0;
  std::int32_t m_i32StreetTypeStatusB = 0;
  UniString m_usStreetTypeStreetA{m_pAllocator};
  UniString m_usStreetTypeStreetB{m_pAllocator};
};

// The derived processors: until their own subsystems land they only set
// their construction values (GBR: score margins 1,300 and 5,000, merge
// value 1, split search-term words; FRA, CAN and USA: split search-term
// words).
class CountryProcessorGBR : public CountryProcessor {
 public:
  explicit CountryProcessorGBR(const CountryProcessorArguments& arguments);
};
class CountryProcessorFRA : public CountryProcessor {
 public:
  explicit CountryProcessorFRA(const CountryProcessorArguments& arguments);
};
class CountryProcessorCAN : public CountryProcessor {
 public:
  explicit CountryProcessorCAN(const CountryProcessorArguments& arguments);
};
class CountryProcessorUSA : public CountryProcessor {
 public:
  explicit CountryProcessorUSA(const CountryProcessorArguments& arguments);
};
class CountryProcessorAUS : public CountryProcessor {
 public:
  explicit CountryProcessorAUS(const CountryProcessorArguments& arguments)
      : CountryProcessor(arguments) {}
};
class CountryProcessorJPN : public CountryProcessor {
 public:
  explicit CountryProcessorJPN(const CountryProcessorArguments& arguments)
      : CountryProcessor(arguments) {}
};
class CountryProcessorBRA : public CountryProcessor {
 public:
  explicit CountryProcessorBRA(const CountryProcessorArguments& arguments)
      : CountryProcessor(arguments) {}
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRYPROCESSOR_H
