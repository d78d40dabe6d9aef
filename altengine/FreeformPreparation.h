// FreeformPreparation: the alternative candidate engine for Indian
// addresses given as free-form lines.
//
// A run loads the input record's address lines into the working record
// (each line normalised, given its landmark commas and cut at its commas),
// loads the discrete input elements, sorts every line into the element
// blocks by the keyword tests (bottom line first), marks the missing input
// elements, lets the input's words vote for reference records through the
// reference word index, and chooses among the accepted candidates. After a
// hand-over to the parse step, CompleteResult gives each parse result the
// engine's statuses.
//
//     FreeformPreparation engine(allocator, process, result, input, aux,
//                                results, 100);
//     bool overflow = false;
//     if (engine.Run(overflow) == FreeformPreparation::kNoCandidates) {
//       ... the parse step writes the results ...
//       for (i ...) engine.CompleteResult(i, 1);
//     }
//
// The candidate search reads the reference text of every voted record, best
// voted first, and runs it through the rule passes: the text into a
// candidate, its main texts completed, its elements matched against the
// input, cross-checked with the joined input text, scored, given points and
// kept or dropped; a kept candidate takes over the input values that found
// no match. At most kMaxExaminedRecords records are examined in one run.
//
// Thread-safety: an engine object belongs to one request.

#ifndef QV_ALTENGINE_FREEFORMPREPARATION_H
#define QV_ALTENGINE_FREEFORMPREPARATION_H

#include <cstddef>
#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "altengine/FreeformCandidateList.h"
#include "altengine/FreeformKeywordTests.h"
#include "altengine/FreeformWordList.h"
#include "base/Allocator.h"
#include "model/AddressRecord.h"

namespace QV {

class ContextCache;
class DatabaseFileBase;

class FreeformPreparation {
 public:
  // Result 252: no candidate was prepared.
  // Voted records examined at most in one run.
  static constexpr std::uint64_t kMaxExaminedRecords = 10000;
  static constexpr std::int32_t kNoCandidates = 252;
  // Reference records that can receive votes.
  static constexpr std::uint64_t kRecordCount = 1800000;

  FreeformPreparation(ZBRL::Allocator* allocator, const ProcessSettings& process,
                      const ResultSettings& result, const AddressRecord& input,
                      AddressRecordList& parseCandidates, AddressRecordList& results,
                      std::uint32_t countryIndex);
  // The same with the reference data of the request (the word index, the
  // reference texts) and its read cache; a null reference finds no word.
  FreeformPreparation(ZBRL::Allocator* allocator, const ProcessSettings& process,
                      const ResultSettings& result, const AddressRecord& input,
                      AddressRecordList& parseCandidates, AddressRecordList& results,
                      std::uint32_t countryIndex, const DatabaseFileBase* reference,
                      ContextCache* cache);
  ~FreeformPreparation();
  FreeformPreparation(const FreeformPreparation&) = delete;
  FreeformPreparation& operator=(const FreeformPreparation&) = delete;

  // The internal result; sets `overflow` when more candidates existed than
  // were returned.
  std::int32_t Run(bool& overflow);
  // The per-result completions of result `index` (the engine's own status
  // texts of a result the parse step wrote).
  void CompleteResult(std::uint64_t index, std::int32_t pass);

  // --- Input preparation (each runs once per run, in this order) ---------
  // The address lines into the four line lists, and the running input text.
  void LoadInputLines();
  // The discrete input elements into the element blocks.
  void LoadInputElements();
  // Every line into an element block, bottom line first; then the splits and
  // tidying passes of the element texts.
  void ClassifyLines();

  // --- Line operations (change one line in place) ------------------------
  // The line normaliser; `lineNumber` is the line's 1-based position among
  // its kind (1 for every recipient line, 0 outside the line loading).
  void NormalizeLine(UniString& line, std::int32_t lineNumber);
  // Only the word tables of the normaliser, keeping the line's casing style.
  void RewriteBuildingWords(UniString& line);
  // A comma between a street word and a following landmark word.
  void InsertLandmarkCommas(UniString& line);
  void InsertLandmarkCommasUnchecked(UniString& line);
  // A comma after company and institution words.
  void AddCompanyWordCommas(UniString& line);

  // --- Element text splits and tidying -----------------------------------
  void SplitStreetText(std::uint64_t k);
  // Building (sub-building) alternative k cut at its commas, each component
  // moved to its block. True when the whole value moved away and the
  // alternative was removed (the later ones moved down a number, so the
  // caller handles number k again).
  bool SplitBuildingComponents(std::uint64_t k);
  bool SplitSubBuildingComponents(std::uint64_t k);
  void ReverseStreets();
  void PackStreets();
  void SeparateLandmarks();
  // Closes the gaps in the organisation texts of candidate k (0-based).
  void PackOrganizations(std::uint64_t k);
  void MoveRepeatedProvinces();
  void MoveRepeatedLocalities();

  // --- Text comparisons ---------------------------------------------------
  // Two texts equal once case and everything but ASCII letters, digits and
  // blanks are ignored (two empty texts are equal).
  bool IsSameText(const UniString& a, const UniString& b) const;
  // The input house number against a candidate's house-number text (single
  // numbers, ";"-lists, odd "-", even "+" and full "~" ranges); both texts
  // are changed. False when it declined to compare; callers accept only an
  // exact or equivalent verdict.
  bool CompareHouseNumbers(UniString& input, UniString& candidate, FreeformMatch& match,
                           std::uint8_t origin) const;
  // Number words removed, "/" and "-" spaced, letters set off: "12a" gives
  // "12 A".
  UniString NormalizeHouseNumber(const UniString& text) const;
  // Upper-cased and trimmed in place: one contains the other / equal.
  bool TextsOverlap(UniString& a, UniString& b) const;
  bool TextsEqualNormalised(UniString& a, UniString& b) const;

  // --- Run steps and the final choice of candidates ----------------------
  // Status digits of the input elements that are missing; false when the
  // input holds neither a formatted line nor a locality nor a postal code.
  bool MarkMissingInputs();
  // Appends a candidate built from a reference text of 26 "|"-separated
  // fields (consumed; text past field 26 stays) and fills candidate `index`
  // with it; `replaceLast` renews the last candidate instead. True when the
  // candidate's postal code is all digits and its first locality is set.
  bool AddCandidateFromReference(std::uint64_t index, UniString& reference, bool replaceLast);
  // Turns voted reference records into checked, scored candidates; false
  // when no record received a vote.
  bool BuildCandidates();
  // Steps after the candidate search: ranks, drops duplicates and uncertain
  // candidates, decides and writes the results. 0 with results (or a head
  // candidate that lost validity), 252 with none.
  std::int32_t ChooseResults(bool& overflow);
  // The ranking order of the candidates (negative: a first).
  int CompareCandidates(const FreeformCandidate& a, const FreeformCandidate& b) const;
  bool AreDuplicates(std::uint64_t i, std::uint64_t j) const;
  std::uint64_t DropUncertainCandidates();
  bool IsWeakCandidate(std::uint64_t i) const;
  bool IsAcceptable(std::uint64_t i);
  // "ResultPercentage" of result i: candidate i's score with two decimals.
  void WriteResultPercentage(std::uint64_t i);
  // Result output and the status steps of result i of k. The status digits
  // of the work record that every result carries (i = 0; also for k = 0
  // when there is no result).
  void SelectOutputCandidate(std::uint64_t i, std::uint64_t k);
  void WriteResult(std::uint64_t i);
  void SetElementStatus(std::uint64_t i, bool handedOver);
  void SetElementRelevance(std::uint64_t i, bool handedOver);
  void SetProcessStatus(std::uint64_t k, bool handedOver);
  void SetMailabilityScore(std::uint64_t i, bool handedOver);
  // The digit of a process status letter from record 0's relevance and
  // input statuses.
  char ProcessStatusDigit(char letter);
  bool IsInconclusive() const;
  bool HasSingleCandidate() const;

  // --- Candidate pass --------------------------------------------------
  // Records examined in this run (at most kMaxExaminedRecords).
  std::uint64_t ExaminedRecords() const { return m_ulExaminedRecords; }
  // Whether the search stops at ranked entry e (0-based) with `votes`, the
  // entry before it having `previous` and the first `best`, once `kept`
  // candidates are retained.
  static bool VotesFellOff(std::uint32_t best, std::uint32_t votes, std::uint32_t previous,
                           std::uint64_t e, std::uint64_t kept, bool wide);
  // The reference text of a lookup id (empty without a reference file).
  UniString ReadReferenceText(std::uint32_t id);
  // Adds the element points of candidate i to its points.
  void AddElementPoints(std::uint64_t i);
  // False: candidate i is to be dropped; true: kept, valid or not.
  bool AcceptCandidate(std::uint64_t i);
  // Slot 1 of the first alternatives from the detail slots of the reference.
  void CompleteMainTexts(std::uint64_t i);
  // Clears the match records of the input blocks before the next candidate.
  void ResetInputMatches();
  // Counts candidate i's unpaired alternatives and confirms its verdicts by
  // the joined input text.
  void CrossCheckWithInput(std::uint64_t i);
  // 0 not in the input text, 1 found, 3 found only inside a longer word.
  std::int32_t FindInInputText(const UniString& text) const;
  // Pairs candidate i's alternatives with the input's, element by element.
  void MatchCandidateElements(std::uint64_t i);
  // The input finders: plain (equal or equivalent), strong (also contained
  // or scored 9000 and more), similar (any unvetoed match). True when the
  // probe was paired with an input alternative, whose record then holds the
  // verdict.
  bool FindInputMatch(const UniString& probe, FreeformMatch& match, std::int32_t code,
                      UniString& lastTried);
  bool FindStrongInputMatch(const UniString& probe, FreeformMatch& match, std::int32_t code,
                            UniString& lastTried);
  bool FindSimilarInputMatch(const UniString& probe, FreeformMatch& match, std::int32_t code,
                             UniString& lastTried);
  // Carries the input values that found no match into candidate i.
  void CarryInputIntoCandidate(std::uint64_t i);
  void ClearUnmatchedOrganizations(std::uint64_t i);
  void ReconcileOrganizations(std::uint64_t i);
  void PlaceUnmatchedLocality(std::uint64_t i, const UniString& text);

  // --- Element comparisons (a: element text, b: probe; both changed) -----
  // The central comparison; may repair the input set and the candidate under
  // examination (street and house number joined or split, a surplus text
  // filed as residue). True with a verdict in `match`.
  bool CompareElementText(UniString& a, UniString& b, FreeformMatch& match, std::int32_t code,
                          std::uint8_t origin);
  // Whether a street of candidate i matches the text (code 54).
  bool CandidateHasStreetMatching(std::uint64_t i, const UniString& text);
  void StripElementKeywords(UniString& a, UniString& b, std::int32_t code) const;
  void CanonicalizePlaceWords(UniString& text, std::int32_t code) const;
  bool CompareIgnoringSpaces(UniString& a, UniString& b, FreeformMatch& match,
                             std::uint8_t origin) const;
  bool CompareWithRewrites(UniString& a, UniString& b, FreeformMatch& match, std::int32_t code,
                           std::uint8_t origin) const;
  bool CompareInitials(UniString& a, UniString& b, FreeformMatch& match, std::int32_t code,
                       std::uint8_t origin) const;

  // --- Rule operations on a candidate that no pass runs -----------------
  // The input's sub-buildings and delivery services that candidate i does
  // not hold settled, carried into it (their records vetoed).
  void CarrySubBuildingsToCandidate(std::uint64_t i);
  void CarryDeliveryServicesToCandidate(std::uint64_t i);
  // The input's buildings that candidate i does not hold settled: split of
  // their house number and sub-building, then confirmed by a street or
  // locality of the candidate (the rest kept as residue), or added to it.
  void CarryBuildingsToCandidate(std::uint64_t i);
  // When candidate i's localities and the input's use each other up, all
  // of them count as exact.
  void DeduplicateCandidateLocalities(std::uint64_t i);
  // The rest of a split locality into candidate i's street or building,
  // unless one of its localities already covers it.
  void PlaceLocalityRest(std::uint64_t i);
  // A second street of candidate i that is a landmark becomes the first
  // street's landmark slot.
  void MoveLandmarkStreetToSlot4(std::uint64_t i);
  // The input's streets that no street of candidate i matches, appended to
  // it (vetoed).
  void MergeStreetAlternatives(std::uint64_t i);
  // Texts of nearly the same length that share most characters.
  bool IsNearlySameText(UniString& x, UniString& y) const;
  // y the initials of x's two words, or the two equal without blanks.
  bool IsSameOrTwoLetterInitials(UniString& x, UniString& y) const;
  // CompareIgnoringSpaces for texts of more than 3 characters only.
  bool CompareIgnoringSpacesLong(UniString& a, UniString& b, FreeformMatch& match,
                                 std::uint8_t origin) const;

  // --- Element match summaries and the candidate score ------------------
  FreeformMatch GetPostalCodeMatch(std::uint64_t i, std::uint64_t a) const;
  FreeformMatch GetLocalityMatch(std::uint64_t i, std::uint64_t a) const;
  FreeformMatch GetProvinceMatch(std::uint64_t i, std::uint64_t a) const;
  // Also turns a similar street that is the input's other street into an
  // exact one (written back into the candidate).
  FreeformMatch GetStreetMatch(std::uint64_t i, std::uint64_t a);
  FreeformMatch GetHouseNumberMatch(std::uint64_t i, std::uint64_t a) const;
  FreeformMatch GetDeliveryServiceMatch(std::uint64_t i, std::uint64_t a) const;
  FreeformMatch GetBuildingMatch(std::uint64_t i, std::uint64_t a) const;
  FreeformMatch GetSubBuildingMatch(std::uint64_t i, std::uint64_t a) const;
  FreeformMatch GetOrganizationMatch(std::uint64_t i, std::uint64_t a) const;
  // One flag for several summaries: the first of vetoed, no match, similar,
  // element empty, probe empty, equivalent, exact that any of them has.
  static FreeformMatch CombineMatches(const FreeformMatch* summaries, std::size_t n);
  // Candidate i's score from its 45 summaries.
  void ScoreCandidate(std::uint64_t i);

  // --- Word dictionary --------------------------------------------------
  // Replaces the word by its dictionary short form (or variant) when its
  // class meets the mask; `changed` tells whether the dictionary regards it
  // as changed. True when the word was replaced or emptied.
  bool ReplaceWithDictionaryForm(UniString& word, std::uint32_t mask, bool& changed,
                                 bool useShortForm, std::int32_t country);

  // --- Reference word scoring -------------------------------------------
  // The words of the input elements into the word list; always true.
  bool BuildWordList();
  // Looks every word (or group of words of one element) up in the word index
  // and adds its weight to the vote counter of every record it lists.
  void ScoreWordList();
  // One key: false when it is not in the word index (or, for the first three
  // streets, names a city or state). Unless `lookupOnly`, votes are cast.
  bool ScoreWord(const UniString& key, std::int32_t& wordNumber, std::int32_t wordCount,
                 std::uint8_t& hasRecords, std::int32_t code, bool lookupOnly);
  // The rewrite of a word text by element code (kept as it is).
  void RewriteForElementCode(UniString& text, std::int32_t code) const;
  // The vote counter of a record (0 outside the valid range).
  std::uint8_t RecordHits(std::uint64_t record) const;
  std::uint64_t HitRangeFirst() const { return m_stHitRangeFirst; }
  std::uint64_t HitRangeLast() const { return m_stHitRangeLast; }
  // Postings whose record number lies past the counters (damaged data).
  std::uint64_t SkippedPostings() const { return m_ulSkippedPostings; }
  FreeformWordList& Words() { return m_Words; }

  FreeformCandidateList& Work() { return *m_pCandidates; }
  const FreeformKeywordTests& Keywords() const { return m_Keywords; }

 private:
  // Whether a keyword test holds for a copy of the text.
  bool Holds(bool (FreeformKeywordTests::*rule)(UniString&) const, const UniString& text) const;
  // The line's text on the run's allocator, trimmed.
  UniString LoadLineText(const ElementItemList& items) const;

  ZBRL::Allocator* m_pAllocator;
  const ProcessSettings* m_pProcess;
  const ResultSettings* m_pResult;
  const AddressRecord* m_pInputAddress;
  AddressRecordList* m_pAuxRecords;
  AddressRecordList* m_pResults;
  std::int32_t m_i32CountryIndex;
  const DatabaseFileBase* m_pReference;
  ContextCache* m_pCache;
  FreeformCandidateList* m_pCandidates;
  FreeformWordList m_Words;
  // The vote counters, allocated on the first vote.
  std::uint8_t* m_aui8RecordHits = nullptr;
  std::uint64_t m_stHitRangeFirst = 1;
  std::uint64_t m_stHitRangeLast = 0;
  std::uint64_t m_ulSkippedPostings = 0;
  std::uint8_t m_bLocalityLevelOnly = 0;
  std::uint64_t m_ulExaminedRecords = 0;
  // The voted records ranked by votes: (votes << 24) | record.
  std::uint32_t* m_aulRankedIds = nullptr;
  std::uint64_t m_ulRankedCount = 0;
  FreeformKeywordTests m_Keywords;
};

}  // namespace QV

#endif  // QV_ALTENGINE_FREEFORMPREPARATION_H
