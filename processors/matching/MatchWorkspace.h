// MatchWorkspace: the working memory of a country processor for one address
// and the steps that keep it: the input-term rows, the term coverage, the
// current, previous and saved match states, the summary words of the input
// terms, the per-candidate table, the number texts of the result slots, the
// run bit sets and status digits, and the work candidates.
//
// The country processor derives from it and provides, through the pure
// virtual operations below, what the steps need of the processor: its
// country and process mode, its two candidate lists, its input record and
// the processor slots that the steps call. The workspace never reaches the
// processor otherwise.
//
//     class CountryProcessor : public MatchingLibProcessor /* : MatchWorkspace */ {
//       std::int32_t GetCountry() const override { return m_eCountry; }
//       ...
//     };
//     processor.ResetRunState();
//     processor.SummariseSearchTerms();
//     processor.SelectCurrentCandidate(true, false);
//
// Thread-safety: a workspace belongs to one processor and its thread.

#ifndef QV_PROCESSORS_MATCHWORKSPACE_H
#define QV_PROCESSORS_MATCHWORKSPACE_H

#include <cstdint>

#include "base/Allocator.h"
#include "base/BitSet.h"
#include "model/AddressRecord.h"
#include "processors/candidates/CandidateList.h"
#include "processors/terms/InputTermRow.h"
#include "processors/matching/MatchState.h"
#include "processors/base/RecordArray.h"
#include "processors/terms/SearchTermList.h"
#include "refdata/DatabaseTables.h"
#include "processors/terms/TermCoverageRecord.h"
#include "text/ElementStatusCodes.h"
#include "words/ElementNormalizer.h"

namespace QV {

class MatchWorkspace {
 public:
  using Allocator = ZBRL::Allocator;
  static constexpr std::uint64_t kCandidateTableSize = 128;
  static constexpr std::uint32_t kNumberTextBytes = 4096;
  // The run bit sets; the first holds the candidates still in play.
  static constexpr int kRunBitSets = 3;

  // The workspace on `allocator`; the search terms on
  // `searchTermAllocator` (the processor's "Matching lib" region; the
  // workspace's allocator when null).
  explicit MatchWorkspace(Allocator* allocator, Allocator* searchTermAllocator = nullptr);
  virtual ~MatchWorkspace() = default;
  MatchWorkspace(const MatchWorkspace&) = delete;
  MatchWorkspace& operator=(const MatchWorkspace&) = delete;

  // ---- What the processor provides ------------------------------------------

  // The processor's CountryIndex.
  virtual std::int32_t GetCountry() const = 0;
  // The process mode index: 0 CERTIFIED, 1 BATCH, 2 FASTCOMPLETION, ...
  virtual std::int32_t GetProcessMode() const = 0;
  // The processor's two candidate lists; candidate i is the i-th of the
  // first, then of the second.
  virtual CandidateList& FirstCandidates() = 0;
  virtual CandidateList& SecondCandidates() = 0;
  // The input record of the address.
  virtual const AddressRecord& GetInputRecord() const = 0;
  // The processor's second rule-option byte; 0 for a processor without one.
  virtual std::uint8_t GetRuleOptionByte2() const { return 0; }
  // Parses a term's number text [start, end) (Latin-1, zero-terminated at
  // `end`) into its number record with `flag` and `mode`; `second` asks for
  // the second parser (Thailand, the USA), which fills the record's tail.
  // The texts stay in the workspace's number-text buffers while the terms
  // live.
  // The number kind is 0 when the text holds no digit (no number was
  // recognised), else 1; the forms that would give kinds 2, 3 and 6 are not
  // told apart, and the second parser fills nothing.
  virtual void ParseTermNumber(InputTerm& term, const char* start, const char* end,
                               std::int32_t flag, std::int32_t mode, bool second);
  // True when the processor's number-mode mark is set (mode 4 for every
  // number).
  virtual bool IsNumberModeMarked() const { return false; }
  // The processor's element normaliser.
  virtual const ElementNormalizer& GetElementNormalizer() const = 0;
  // Processor slot 37: the name patterns of `text` (pattern, alternative
  // key, comparison key, variant pattern) for term kind `kind`.
  virtual void BuildNamePatterns(UniString& pattern, UniString& altKey, UniString& key,
                                 UniString& variantPattern, const UniString& text,
                                 std::int64_t kind, std::int64_t reservedFlag,
                                 bool referenceText) = 0;
  // Processor slot 3: the variant patterns of the texts of an input term.
  virtual void InputTermVariantPatterns(InputTerm& term, std::int64_t row) = 0;
  // Processor slot 33: the comparable form of a number text.
  virtual void FormatElementText(UniString& text, bool stripZeros) = 0;
  // True when the processor's option bit 0x10 lets building numbers (row
  // 2) through the number normaliser.
  virtual bool NormalisesBuildingNumbers() const { return false; }
  // Looks the key "__W^^__" of a term's text in `row` up in the processor's
  // word cache; true when the entry was standardised now, with `kind` its
  // word kind. A workspace without a processor has no word cache: false.
  virtual bool StandardizedWordKind(const UniString&, std::int64_t, InputTerm&, std::int32_t&) {
    return false;
  }

  // ---- Candidates ------------------------------------------------------------

  // The number of candidates in both lists.
  std::uint64_t CandidateCount();
  // Candidate i across the two lists; past both, the first candidate; null
  // when there is none at all.
  CandidateRecord* GetCandidate(std::uint64_t i);

  // ---- Match state and score classes -----------------------------------------

  // Stores a raw score in `match` under the score floors of the process
  // mode for element group `group` (0..10), with the text and index given.
  void SetElementMatchScore(ElementMatch& match, std::int32_t group, std::int32_t rawScore,
                            const UniString& text, std::int32_t index) const;
  // Turns the first-level street match of `state` into a rule match (or, in
  // the delivery-service branch, the first-level delivery-service result),
  // clearing bits 0x4, 0x8 and 0x10 of `flags`.
  static void DemoteToRuleMatch(MatchState& state, std::int32_t& flags);
  // Resets every saved state; none in use.
  void ResetSavedMatchStates();
  // Destroys the work candidates, the last first.
  void ClearWorkCandidates() { m_workCandidates.Clear(); }
  // The run reset of the workspace: run bits, status digits, both match
  // states, the coverage list, the saved states, the summary words, the
  // candidate table, the number texts and the work candidates.
  void ResetRunState();
  // The same reset for a workspace as constructed (the processor's own
  // construction): its match states get MatchState::ResetNew.
  void ResetNewRunState();

  // ---- Current candidate and term summary -------------------------------------

  // Chooses the current candidate of m_matchState (the first active one
  // unless one is chosen) and, with `preset`, marks the element matches the
  // input terms expect (kind 1); sets the result kinds from the coverage.
  void SelectCurrentCandidate(bool preset, bool onlyFirstCandidate);
  // Sets the kinds of the eight results of m_matchState from coverage
  // record `index` (nothing for an index out of range).
  void SetResultKindsFromCoverage(std::uint64_t index);
  // ORs the summary words from the input-term rows and the coverage.
  void SummariseSearchTerms();
  // True when the input record has an entry of `group` (0..7).
  bool HasInputElement(std::int64_t group) const;
  // The bit of the element-option word that allows `group` at `levelClass`
  // (0..2); 0 when not set.
  std::uint32_t IsElementOptionSet(std::int64_t group, std::int64_t levelClass) const;
  // Derives m_ui32ElementOptionMask from m_ui16ElementOptions.
  void BuildElementOptionMask();
  // The bit of group 0..7: 1, 2, 4, 8, 16, 64, 128, 256; 0 otherwise.
  static std::uint32_t ElementGroupBit(std::int64_t group);

  // ---- Term combinations excluded for house numbers (TermCoverage.cpp) ------------

  // True once the candidate elements were marked (the marking step sets it;
  // the match-context reset clears it).
  virtual bool AreCandidateElementsMarked() const { return false; }
  // Processor slot: true when the country keeps reference entry `combination`
  // for `state` although the general rule would skip it; the base answers
  // false.
  virtual bool KeepsReferenceEntry(const MatchState&, std::uint64_t) { return false; }
  // True when term combination `j` is to be skipped for the house-number
  // sections of a sub-entry.
  bool IsCombinationExcluded(std::uint64_t j);

  // ---- Candidate score and element points (CandidatePoints.cpp) -----------------

  // The candidate score of `state` (0 to 1,000,000) from the input's summary
  // word and the state's weights; with `useRows` the locality and province
  // bits no row matched are left out.
  std::int32_t ComputeCandidateScore(MatchState& state, bool useRows, std::uint32_t options);
  // How many matches, single matches and result slots of the current state
  // support candidate `candidate`.
  std::uint64_t CountElementPoints(std::uint64_t candidate, bool lenient);
  // The current candidate of m_matchState: the candidate in play with the
  // most points; in Britain, of candidates with as many, one whose street
  // carries the exactly matched house number before one whose street has
  // none.
  void ChooseCandidateByPoints();
  // The house number matched exactly and candidate `candidate`'s street of
  // the first level carries a house number.
  bool NumbersMatchedStreet(std::uint64_t candidate);

  // ---- Match-state ranking (MatchRanking.cpp) ------------------------------------

  // Removes the trailing digits of `text` and returns their value (0 when
  // the text does not end in a digit).
  static std::uint32_t ParseTrailingNumber(UniString& text);
  // Code-point order, except that texts with the same prefix before their
  // trailing numbers order by the numbers.
  static bool IsTextBeforeNumberAware(const UniString& a, const UniString& b);
  bool IsPreferredByTexts(const MatchState& a, const MatchState& b) const;
  // True when `a` is preferred to `b` at equal scores.
  bool IsPreferredMatchState(const MatchState& a, const MatchState& b) const;
  bool IsBetterScoredMatchState(const MatchState& a, const MatchState& b) const;
  // The saved state in use with the lowest score.
  std::uint64_t ChooseWorstSavedState() const;
  // The flagged saved state in use with the highest score; -1 when none.
  std::int64_t ChooseBestFlaggedSavedState(const ZBRL::BitSet& flagged) const;
  static bool IsLocalityLevelPreferred(const MatchState& a, const MatchState& b,
                                       std::uint64_t row);
  static bool IsSameOutcome(const MatchState& a, const MatchState& b);

  // ---- Match-state checks (MatchChecks.cpp) ----------------------------------------

  void ClearAreaCountValues(MatchState& state) const;
  void NormaliseCountValues(MatchState& state) const;
  bool IsStateWeak(const MatchState& state) const;
  // True when the first saved state is conclusive; may set resolution codes
  // of its matches. False when no state is saved.
  bool IsBestStateConclusive();

  // ---- Input-term links and result slots (TermLinks.cpp) ------------------------

  // The term row and level of result slot s (0..7); row -1, level 0 for any
  // other slot.
  static void GetResultSlot(std::int64_t slot, std::int64_t& row, std::int64_t& level);
  // The slot of (term row, level); -1 for a row above 3 or a level above 2
  // (but (3, 3) is 7). Level 0 counts as level 1.
  static std::int64_t GetResultSlotIndex(std::int64_t row, std::int64_t level);
  // The slot of the term that the slot's match is linked to, when that term
  // has a number at a level of its own; else `slot`; -1 stays -1.
  std::int64_t ResolveMatchIndex(const MatchState& state, std::int64_t slot);
  // True when a match of `state` accepts the input term (row, column).
  bool IsInputTermMatched(const MatchState& state, std::int64_t row, std::int64_t column,
                          bool exactOnly) const;
  // The first exact match of the input term (row, column): its row index and
  // group.
  bool FindExactInputTermMatch(const MatchState& state, std::int64_t row, std::int64_t column,
                               std::uint64_t& rowIndex, std::int64_t& group) const;
  // The first match linked to (row, column); on success `row` becomes its
  // group and `column` its row index.
  static bool FindElementMatchOfTerm(const MatchState& state, std::int64_t& row,
                                     std::int64_t& column);
  // True when a match is linked to term row `row` and points at a term of
  // `level`.
  static bool HasMatchInRowWithSlot(const MatchState& state, std::int64_t row,
                                    std::int64_t level);
  // Ties the current candidate into the candidate sets of the first rows'
  // matches and drops matches no term of the candidates supports.
  void MarkCandidateInTermMatches(MatchState& state);
  // The state step that the matching-lib processor leaves empty: changes
  // nothing.
  static void EmptyStateStep(MatchState&) {}

  // Processor slot 34: the variant pattern and comparison key of a street
  // descriptor word of term kind `kind`.
  virtual void StreetDescriptorWords(UniString& pattern, UniString& key, const UniString& word,
                                     std::int64_t kind, bool flag1, bool flag2, bool flag3) = 0;
  // Processor slot: a country's own filling of a province search term; true
  // when it handled the term.
  virtual bool MatchProvinceSearchTerm(SearchTerm&, const UniString&) { return false; }
  // The filling routines of the search terms from one tagged word (fields
  // separated by '_'): streets and buildings (mode 0 here), sub-buildings,
  // organisations and localities, provinces.
  // The country processor fills street and other terms itself; the base
  // bodies (a workspace without a processor) reset the term, keep the
  // upper-cased word as working text and take its first non-empty field as
  // entry text; then BuildKeyText.
  // A province word of fewer than three fields sets the status 206 and
  // leaves the term reset with its upper-cased word; otherwise its fields
  // are the leading descriptor, the name, the trailing descriptor and an
  // optional province code (the short form of ProvinceWordPattern, padded),
  // and the keys are composed again with that pattern.
  virtual void PrepareStreetSearchTermWords(SearchTerm& term, const UniString& word,
                                            std::int32_t mode);
  virtual void PrepareSearchTermWords(SearchTerm& term, const UniString& word);
  virtual void PrepareProvinceSearchTermWords(SearchTerm& term, const UniString& word);
  // The score record of a term scoring: a flag and a match code.
  struct TermScoreRecord {
    std::uint8_t m_bFlag = 0;
    std::int32_t m_i32MatchCode = 0;
  };
  // The similarity of the input term's words to the search term, 0 to
  // 1,000,000.
  // The base body serves a workspace without a country processor (the
  // country processor scores by its key measures): 1,000,000 for equal
  // normalised texts, else 0.
  virtual std::int32_t ScoreTermAgainstReference(SearchTerm& term, InputTerm& input,
                                                 std::int64_t kind, TermScoreRecord& record);
  // The processor's reference tables; null when it has none.
  virtual const DatabaseTables* GetReferenceTables() const { return nullptr; }
  // Sets the processor's internal status (206: a capacity or consistency
  // failure).
  virtual void SetStatus(std::int32_t status) { m_i32WorkStatus = status; }

  // ---- Search terms from tagged reference texts (SearchTerms.cpp) ------------

  // Builds the search terms of a reference entry from its tagged area text
  // (localities, provinces) and delivery text (streets, delivery services,
  // buildings, sub-buildings, organisations): "W1|W2¤S1|D1". Grows the
  // match state's rows to the levels the tags name and fills the
  // number-slot map from the first eight coded delivery words. With
  // `alternatives` the words tagged A..3 after a word replace it.
  void BuildSearchTerms(const UniString& areaText, const UniString& deliveryText,
                        bool alternatives);
  // The index of search term (kind, sub-kind), appended when missing.
  std::uint64_t FindOrAddSearchTerm(std::int64_t kind, std::int64_t subKind);
  // The index of search term (kind, sub-kind); -1 when none.
  std::int64_t FindSearchTerm(std::int64_t kind, std::int64_t subKind) const;

  // The reference-side candidate that receives the writes of the input-term
  // assignment (the entry candidate).
  virtual CandidateRecord& GetReferenceCandidate() = 0;
  // The working copy of the input record (the rest record).
  virtual AddressRecord& GetWorkingCandidate() = 0;
  // The first parse candidate the processor was given; null when none.
  virtual const AddressRecord* GetFirstParseCandidate() const = 0;
  // The processor's input candidate; null when none.
  virtual const AddressRecord* GetInputCandidate() const { return GetFirstParseCandidate(); }
  // Gives the element matches their own copies of the matched input terms
  // (the processor's step, run before the rows are emptied).
  virtual void DetachMatchedInputTerms() {}
  // Resets the processor's match-state block.
  virtual void ResetMatchState() { m_matchState.Reset(); }

  // True when a number text fits the section of slot `code` of the
  // reference sub-entry `partText` (the section comparison of the reference
  // scoring). The country processor compares ranges; the workspace alone
  // asks for equal texts.
  virtual bool NumberFitsSection(const UniString& number, const UniString& partText,
                                 std::int64_t code);
  // The similarity of the input number `b` to the reference text `a` in
  // comparison mode `mode`, 0 to 1,000,000 (the preparation and similarity
  // of the reference scoring). The workspace alone gives 1,000,000 for
  // equal texts, else 0.
  virtual std::int32_t CompareNumberTexts(const UniString& a, const UniString& b,
                                          std::int32_t mode);
  // The element-option byte of the reference settings.
  virtual std::uint8_t GetElementOptionByte() const { return 0; }

  // True when the address was given as one text without line breaks.
  virtual bool IsSingleLineInput() const { return false; }
  // The processor's first rule-option byte.
  virtual std::uint8_t GetRuleOptionByte1() const { return 0; }
  // The processor's level value.
  virtual std::int32_t GetLevelValue() const { return 0; }
  // The OptimizationLevel of the request: 0 STANDARD, 1 WIDE, 2 NARROW.
  virtual std::int32_t GetOptimizationLevel() const { return 0; }
  // The DualAddressPriority of the request: 0 STREET, 1 POSTAL_ADMIN, 2
  // DELIVERY_SERVICE.
  virtual std::int32_t GetDualAddressPriority() const { return 0; }
  // The 16-bit option word of the matching settings (the match-option
  // flags of the reference data): the elements the candidate score checks.
  virtual std::uint16_t GetMatchingOptionWord() const { return 0; }

  // ---- Input-term preparation (InputTermPreparation.cpp) --------------------------

  // Brings `text` into the canonical form of input terms (upper case, single
  // blanks, "A - B" as "A-B", trimmed) and fills the term's texts, kind,
  // normalised text, name patterns and keys.
  void PrepareInputTerm(InputTerm& term, UniString& text, std::int64_t kind);
  // Adds a leftover text as a new term of `list`, or a care-of text ("C/O"
  // first word) as a recipient of the entry candidate; nothing for an empty
  // text.
  void AddLeftoverTerm(InputTermRow& list, const UniString& text, std::int64_t kind);
  void AddLeftoverLineTerm(InputTermRow& list, const UniString& text) {
    AddLeftoverTerm(list, text, kTermBuilding);
  }

  // ---- Input text for a search term (LeftoverMatching.cpp) -------------------------

  // Offers the leftover input terms to one open search term: finds the run
  // of words that scores best against it and, unless `trial`, carves it out
  // of the leftovers (moving neighbouring number words where they belong)
  // and links the term to a new term of row 8; with `trial` the term is
  // linked to a new term of the auxiliary list and the leftovers stay. With
  // `strict` only perfect scores count. `open` holds the number slots the
  // reference entry still expects. True when a text was assigned.
  bool AssignInputTextToSearchTerm(InputTermRow& leftovers, SearchTerm& term, ZBRL::BitSet& open,
                                   bool strict, bool trial);
  // The number slot of a term kind and 1-based level (level 0 as 1): street
  // 0/1, delivery service 2/3, building 4, sub-building 5/6/7; -1 otherwise.
  static std::int64_t FlatMatchIndex(std::int64_t kind, std::int64_t level);

  // ---- Input-term assignment and leftover placement --------------------------------

  // The working data of one input-term assignment.
  struct AssignmentWork {
    explicit AssignmentWork(Allocator* allocator)
        : leftovers(allocator, 1), partText(allocator), partBits(allocator, 8, 8, 1) {}
    InputTermRow leftovers;
    UniString partText;
    ZBRL::BitSet partBits;
    bool accept = false;
    bool openProvince = false;
  };
  // Decides which words of the input belong to which element of one
  // reference entry (sub-entry `lookupId` of record `recordIndex`), writes
  // them into the entry candidate and returns whether the entry is accepted.
  // Rows 0-6 and 8 are emptied; row 7 keeps its terms.
  bool AssignInputTerms(std::uint32_t lookupId, std::uint32_t recordIndex);
  // The placements of the assignment: number-like leftovers of an
  // accepted entry into the expected number positions; the leftovers of a
  // rejected entry as numbers, organisation, county or residue; unmatched
  // input terms as province, organisation or residue.
  void PlaceAcceptedLeftovers(AssignmentWork& work);
  void PlaceRejectedLeftovers(AssignmentWork& work);
  void PlaceUnmatchedInputTerms(AssignmentWork& work);

  // ---- Search-term choice and word tests (TermChoice.cpp) --------------------------

  // The search term the input term belongs to: the term of its kind and
  // sub-kind when it scores 900,000 or more, else the best-scoring open
  // term of the kind, then of other kinds; -1 when none.
  std::int64_t FindBestSearchTerm(InputTerm& input, std::int64_t kind, std::int64_t subKind);
  // The open search term the leftover passes try next; null when none.
  SearchTerm* NextOpenSearchTerm(bool singleWord);
  // True when a leftover word counts as a number for term kind `kind`.
  static bool IsNumberLikeWord(const UniString& text, std::int64_t kind);
  // Removes trailing ',', '/', ':', ';' and '|' (trimming as it goes).
  static void TrimTrailingSeparators(UniString& text);
  // Removes `phrase` from the start or, failing that, the end of `text`,
  // blanks not counting; true when removed (or `text` ran out first).
  static bool StripPhraseIgnoringBlanks(UniString& text, const UniString& phrase);

  // ---- Candidate writes by term kind and part slot (CandidateWrites.cpp) ----

  // Reads the sub-entry of `lookupId` of reference record `recordIndex`
  // into `text` (Latin-1) and the number slots it fills into `bits`.
  void ReadReferencePartBits(std::uint32_t lookupId, std::uint32_t recordIndex,
                             UniString& text, ZBRL::BitSet& bits);
  // Puts `text` into part 0 of the entry of flat match index `index` (0..7),
  // adding the entry and the part when missing.
  static void SetCandidatePartText(CandidateRecord& candidate, const UniString& text,
                                   std::int64_t index);
  // Removes the candidate's entry of `kind` (0..6) at level index `level`.
  static void RemoveEntryByKindAndLevel(AddressRecord& record, std::int64_t kind,
                                        std::int64_t level);
  // Writes a linked search term's input term into the entry of its kind and
  // level.
  void WriteLinkedTermToCandidate(CandidateRecord& candidate, const SearchTerm& term);

  // ---- Candidate term rows (TermRows.cpp) -----------------------------------------

  // Finishes a term prepared by a builder and files it in `row` for
  // candidate `candidate`: adds the candidate to an equal term of the row,
  // or stores a copy. A term without text and number is not filed. Returns
  // the column of the term that holds the candidate, -1 when not filed.
  std::int64_t RegisterCandidateTerm(InputTerm& term, std::int64_t row, std::uint64_t candidate);
  // Working and entry texts = `text`; for a Latin-1 text also the clean and
  // normalised texts and the plain key "__TEXT^^__".
  static void SetTermTextAndKey(InputTerm& term, const UniString& text);
  // The representative index of the term at `column` of `row`: the first
  // earlier term of its level and candidates with its clean text, else
  // itself.
  void LinkRepresentativeTerm(const InputTerm& term, std::int64_t row, std::uint64_t column);
  // Folds the standardiser's word kind of the term's text into `kind` (3
  // when kinds differ or the term has no text).
  void FoldRussianWordKind(std::int32_t& kind, InputTerm& term, std::int64_t row);
  // Keeps in rows 0 to 6 only the selected candidates; terms left without a
  // candidate are removed (the order of the others is not kept).
  void RestrictTermRowsToSelection();

  // ---- Candidate element terms (CandidateElementTerms.cpp) -------------------------

  // Processor slot 4: a country's prefix of a term text; may fill
  // `descriptor` and shorten the text.
  virtual void AdjustTermText(UniString&, UniString&, std::int64_t) {}
  // Processor slots 5 and 6: the country steps of a locality and a
  // delivery-service term of candidate entry `entry`.
  virtual void AdjustResultEntry(CandidateRecord&, std::uint64_t, InputTerm&) {}
  virtual void ScanRouteWords(CandidateRecord&, std::uint64_t, InputTerm&) {}
  // Processor slot 12: the country tidying of a term's number text.
  virtual void AdjustMarkedEntry(UniString&) {}
  // Processor slot 30: the pattern of a term whose whole text has one short
  // form; the base answers false.
  virtual bool ProvinceWordPattern(TermBase&, UniString&, bool) { return false; }
  // Cleans a postal code for its term (hyphens and slashes dropped when
  // asked).
  // The base body serves a workspace without a country processor (the
  // country processor cleans by its own rules): the blanks go and, when
  // asked, the hyphens and slashes.
  virtual void CleanPostalCodeText(UniString& text, bool dropHyphens);

  // The marking walks of one candidate (index `c`): its postal codes and
  // localities, its provinces, its delivery services; each entry with a
  // level becomes a term filed in its row, and the candidate's element
  // flags (m_aCandidateTable[c].m_ui32Flags) record what was filed.
  void MarkPostalCodesAndLocalities(CandidateRecord& candidate, std::uint64_t c);
  void MarkProvinces(CandidateRecord& candidate, std::uint64_t c);
  void MarkDeliveryServices(CandidateRecord& candidate, std::uint64_t c);
  void BuildPostalCodeTerm(CandidateRecord& candidate, std::uint64_t c, std::uint64_t i);
  void BuildLocalityTerm(CandidateRecord& candidate, std::uint64_t c, std::uint64_t i,
                         std::int64_t level);
  void BuildProvinceTerm(CandidateRecord& candidate, std::uint64_t c, std::uint64_t i,
                         std::int64_t level);
  void BuildDeliveryServiceTerm(CandidateRecord& candidate, std::uint64_t c, std::uint64_t i,
                                std::int64_t level);
  void BuildOrganizationTerm(CandidateRecord& candidate, std::uint64_t c, std::uint64_t i,
                             std::int64_t level);
  // Set when an organisation term came from the department list.
  bool m_bOrganizationFromDepartment = false;

  // ---- Building and sub-building terms (BuildingTerms.cpp) --------------------------

  // Processor slot 36: the variant pattern and key of a qualifier
  // (directional) word.
  virtual void StreetDirectionalWords(UniString& pattern, UniString& key, UniString& word,
                                      std::int64_t kind, bool pad) = 0;
  // Processor slots 13 and 7: the country steps of a building number (not 0:
  // handled) and of a sub-building term (true: handled); a handled term is
  // not registered plainly.
  virtual std::int32_t HandleIrishSlashBuilding(CandidateRecord&, std::uint64_t, InputTerm&,
                                                std::uint64_t) {
    return 0;
  }
  virtual bool IsSpecialMarkedWord(CandidateRecord&, std::uint64_t, InputTerm&, std::uint64_t) {
    return false;
  }
  // The processor's term option byte: 0x10 and 0x20 keep building numbers
  // of levels 1 and 2 apart, 0x40 and 0x80 those of sub-buildings.
  virtual std::uint8_t GetTermOptionByte() const { return 0; }
  // The processor's sub-building mark.
  virtual bool IsSubBuildingMarked() const { return false; }
  // Cleans a house or building number (accents folded, blanks gone, other
  // signs blanked unless they join numbers); true when it changed.
  virtual bool CompactNumberText(UniString& text, bool allowDots);

  // The last marking walk of a candidate: its buildings, sub-buildings and
  // organisations.
  void MarkBuildingsSubBuildingsOrganizations(CandidateRecord& candidate, std::uint64_t c);
  void BuildBuildingTerms(CandidateRecord& candidate, std::uint64_t c, std::uint64_t i,
                          std::int64_t level);
  void BuildSubBuildingTerms(CandidateRecord& candidate, std::uint64_t c, std::uint64_t i,
                             std::int64_t level);

  // ---- Word list and whole-line streets (CandidateWords.cpp) ------------------------

  // Adds candidate `candidate` to the word record of `name` (upper-cased and
  // trimmed in place), creating the record with value `kind` when needed.
  void AddCandidateWord(UniString& name, std::uint64_t candidate, std::int64_t kind);
  // The same, only for a non-empty name.
  void AddCandidateWordIfAny(UniString& name, std::uint64_t candidate, std::int64_t kind) {
    if (!name.IsEmpty()) AddCandidateWord(name, candidate, kind);
  }
  // Sets flag 3 of a street term whose working text (four words or more)
  // is, but for up to two characters, input line `line` (a delivery address
  // line, else a formatted address line).
  static void MarkWholeLineStreet(InputTerm& term, const AddressRecord& input,
                                  std::uint64_t line);

  // ---- Number merging and alternative patterns (NumberMerging.cpp) -------------------

  // `result` := a copy of `source` with `number` put before or after the name
  // in its texts and in every alternative of its key's name groups; an
  // ordinal word ("FIRST" to "TWENTIETH") alone becomes the name pair
  // "FIRST|1ST^^" instead. Nothing when the number holds '_', '^' or '|' or
  // nothing but blanks.
  void MergeNumberIntoTerm(InputTerm& result, const InputTerm& source, const UniString& number,
                           bool before) const;
  // Inserts `word` into every alternative of the group of `key` from
  // `start` to `end` (moved by what was inserted).
  static void InsertWordIntoGroup(std::int32_t start, std::int32_t& end, UniString& key,
                                  const UniString& word, bool before);
  // `a` := the group-wise combination of the '^'-grouped patterns a and b.
  static void CombineAlternativePatterns(UniString& a, const UniString& b, bool aFirst);
  // Appends every combination of an alternative of a[aStart, aEnd) with one
  // of b[bStart, bEnd), '|' between them.
  static void CrossAlternatives(UniString& out, const UniString& a, const UniString& b,
                                bool aFirst, std::int32_t aStart, std::int32_t aEnd,
                                std::int32_t bStart, std::int32_t bEnd);

  // ---- Term coverage (TermCoverage.cpp) ------------------------------------------

  // The most steps (enumeration calls and record comparisons) one coverage
  // build may take; the build stops there, keeping what it built.
  static constexpr std::uint64_t kCoverageStepBudget = 100000;
  // Rebuilds the coverage list from the selected candidates' numbered terms
  // and parses the number texts of the result slots.
  void BuildTermCoverage();
  // The candidates still under consideration (bit i for candidate i).
  ZBRL::BitSet& SelectedCandidates() { return m_abRunBits[0]; }
  // Steps the last coverage build took.
  std::uint64_t m_u64CoverageSteps = 0;

  // ---- State ---------------------------------------------------------------------

  Allocator* m_pWorkAllocator;
  SearchTermList m_searchTerms;
  // The number slot of each of the first eight coded delivery words of the
  // reference entry; -1 for none.
  std::int64_t m_ai64NumberSlotMap[kNumberSlots] = {-1, -1, -1, -1, -1, -1, -1, -1};
  // The status the stand-in filling routines report (SetStatus).
  std::int32_t m_i32WorkStatus = 0;
  InputTermRow m_inputTermRows[kInputTermRowCount];
  InputTermRow m_extraInputTerms;
  InputTermRow m_keptInputTerms;
  TermCoverageList m_termCoverage;
  WordRecordList m_wordRecords;
  MatchState m_matchState;
  MatchState m_savedMatchState;
  RecordArray<MatchState> m_matchStates;
  std::uint64_t m_stSavedStatesInUse = 0;
  std::uint32_t m_ui32TermSummary = 0;
  std::uint32_t m_ui32TermDescriptorSummary = 0;
  struct CandidateSlot {
    std::int64_t m_i64Index = -1;
    std::uint32_t m_ui32Flags = 0;
  };
  CandidateSlot m_aCandidateTable[kCandidateTableSize];
  // Zero-terminated texts; the run-state reset empties them (only their
  // first bytes are written) and the number parsing reads only what it
  // wrote.
  char m_aacNumberTexts[kNumberSlots][kNumberTextBytes];
  ZBRL::BitSet m_abRunBits[kRunBitSets];
  ElementStatusCodes m_elementStatusCodes;
  CandidateList m_workCandidates;
  // 0, or 1 in FASTCOMPLETION: the row of the score tables.
  std::int32_t m_i32ScoreTableRow = 0;
  std::uint16_t m_ui16ElementOptions = 0;
  std::uint32_t m_ui32ElementOptionMask = 0;
  // The word kinds of Russian street terms and of rows 1 to 5.
  std::int32_t m_i32RussianStreetKind = 0;
  std::int32_t m_i32RussianOtherKind = 0;
  // The processor flag word the assignment steps write (0x10 an unmatched
  // province beside an open province term, 0x100 a number word turned into
  // digits).
  std::uint32_t m_ui32ProcessorFlagWord = 0;

 private:
  // The run reset with `resetState` for each match state.
  void ResetRunStateWith(void (MatchState::*resetState)());
  // ResetSavedMatchStates with `resetState` for each saved state.
  void ResetSavedMatchStatesWith(void (MatchState::*resetState)());
  void EnumerateCoverage(int slot, std::uint64_t candidate, TermCoverageRecord& work);
  // Tries the distinct numbers of `slot` for `candidate`, calling `next`
  // with each (and once with none when there is none).
  template <typename Next>
  void TrySlotTerms(int slot, std::uint64_t candidate, TermCoverageRecord& work, Next next);
  // A trailing descriptor of a building or sub-building term: attached to
  // the name, or kept as the term's trailing descriptor pattern.
  void AddTrailingDescriptor(InputTerm& term, UniString descriptor, bool attached,
                             std::int64_t kind);
  bool CoverageMatches(const TermCoverageRecord& record, const TermCoverageRecord& work) const;
  void ParseSlotNumberTexts();
  bool CoverageBudgetLeft() { return ++m_u64CoverageSteps <= kCoverageStepBudget; }
};

}  // namespace QV

#endif  // QV_PROCESSORS_MATCHWORKSPACE_H
