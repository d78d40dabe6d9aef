// CountryProcessor, conflicts: level lists, number and range comparisons,
// element-match conflict resolution, number words, house-number split and
// level services. Included once, inside the class body of
// processors/base/CountryProcessor.h, where its members keep their place in
// the order of construction: not a header of its own.

 public:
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
  // (The step asks slot 108, SkipsConflictCheck, first, and calls slot
  // 109, OnConflictCheck, last.)
  // Revalidation and realignment of the current state's matches
  // (MatchRevalidation.cpp): matches whose input term does not hold for the
  // current candidate, element results against the term coverage, matches
  // linked to a term of another level. The delivery-service number's result
  // is settled by slot 101 (MarkRuleMatch), the second street number's by
  // slot 102 (OnReferenceAssigned).
  void RevalidateMatchesForCandidate();
  void RealignLevelMatches();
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
