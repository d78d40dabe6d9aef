// CountryProcessor, result records: result records from the chosen candidate:
// number writers, unmatched elements, recurring texts, match-quality
// adjustments, resolution codes, misplaced matches, the end-of-run steps and
// the interpretation hooks. Included once, inside the class body of
// processors/base/CountryProcessor.h, where its members keep their place in
// the order of construction: not a header of its own.

 public:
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
  // Set by the element-result writing when a house number lacks its
  // suffix (MEX, ITA in FASTCOMPLETION): the expansion builds the
  // combination once more in the list modes, else ends with result level 2.
  std::uint8_t m_bRepeatCombination = 0;
  // Set with result level 2 when a state stands for several results.
  std::uint8_t m_bAmbiguousResult = 0;
  // Set by the end of a run that leaves several places of one name
  // unresolved outside INTERACTIVE: the results built from the input
  // stand at result level 2 (one of several distinct candidates), not 4.
  // Cleared when they are built.
  std::uint8_t m_bUnresolvedNamesakes = 0;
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
  // States whose street side matched nothing and that name another place
  // than the input's are no candidates of the address (their score
  // becomes 0): where the input names a province and a state found its
  // locality in that province, a namesake locality in another province;
  // where a state names the input's locality (and province) as written,
  // one whose locality matched nothing of the input (reached through the
  // postal code of another place alone) and scored no higher.
  void DropStatesOfOtherPlaces();
  // A postal code matched as written whose states are all of one place
  // decides a locality that matched nothing of that place well (a
  // misspelling under its own code): the state's locality becomes the
  // code's place, marked corrected, and the state is scored again. Not
  // where the typed locality is another place of the file or a lower level
  // of the code.
  void DecideLocalityFromPostalCode(MatchState& state);
  void MergeDependentLocalityStates();
  // Marks elements whose texts differ between the live states: their status
  // digits become 2 (unmatched) or 5 (matched), and differently written
  // exact localities 4.
  void MarkAmbiguousElements();
  bool MarkAlternativeResults(MatchState& state);
  bool HasCleanResultScores(MatchState& state);
  // The state's postal code was given and stands corrected: linked to an
  // input postal code that the reference writes otherwise (match kind 3 or
  // 4 with quality code 7). Such a state is never verified as given.
  static bool HasCorrectedPostalCode(const MatchState& state);
  // The same for the state's first-level province: the reference writes
  // it otherwise (kind 3 or 4, quality 7) and no input province names it,
  // neither as written nor by the code of the name written (a state
  // written for another one, not a state's name for its code).
  bool HasCorrectedProvince(const MatchState& state) const;
  // The state's street comes from the reference alone (matched text, no
  // link to an input term, quality code 8) while the input names a street:
  // the input's street was not found, another was put in its place. Such a
  // state is neither verified nor corrected.
  bool ReplacesInputStreet(const MatchState& state) const;
  // Takes such a street out of the state and of its reference: the street
  // match, the result slots its entry filled (the house number checked in
  // its range), and the street items of the reference record text (its area items
  // stay). The result is then built from the area values with the input's
  // street as written.
  void DropReferenceStreet(MatchState& state, CandidateReference& reference) const;
  // A postal code such a street's house-number range moved to another of
  // the street's codes was the street's: the state gets back the input's
  // own code as the search matched it (the run's cached exact match of a
  // postal-code entry). False, and the state unchanged, when its code was
  // not corrected or no such match was kept.
  bool RestoreInputPostalCode(MatchState& state) const;
  // The end of a run (EndOfRunSequence.cpp): cleans up and ranks the saved
  // states, decides the outcome level and builds the result records of the
  // accepted states (nothing without a saved state).
  void FinishRun();
  void FinishWithState(std::uint64_t state);
  // FinishWithState for a state of a locality the file lists under
  // several postal codes, where the state holds none of them: one result
  // per code, each with its code matched as a completed one, so that every
  // result is mailable. A state with a code, or of a locality of one code,
  // gets its result as FinishWithState gives it.
  void FinishWithEachPostalCode(std::uint64_t state);
  // A state whose street-side elements found nothing in the reference while
  // its locality and postal code did (the postal code exact, or the
  // locality a good match): the address is verified at the locality level.
  bool IsLocalityLevelState(const MatchState& state) const;
  // Whether a row-0 street, delivery-service, building or organization
  // match found something of the reference (a match kind above 2).
  bool MatchesStreetSide(const MatchState& state) const;
  // Such a state's locality and postal code were both given and both exact.
  bool IsAreaAsWritten(const MatchState& state) const;
  // A state whose street-side elements found nothing, of the locality the
  // input names as written, under an input postal code the file knows of
  // another place, where the locality has several codes: the state holds
  // none of them, and the other place's code is no part of the address.
  bool IsNamedAreaOfSeveralCodes(const MatchState& state) const;
  // Whether the locality term the state's row-0 locality took (the input's
  // first locality term when it took none of them), which it did not match
  // exactly, names more than that place: more words of four characters or
  // more, or more words with a short first or last word the place's name
  // neither holds nor abbreviates.
  bool HasWordsBeyondLocality(const MatchState& state) const;
  void SettleStreetStatusDigit(const ElementMatch& street);
  void SettleRejectedOutcome(const MatchState& state);
  void WriteStatusDigits(const MatchState& state);
  void ResetAllCandidateStates();
  bool IsExactEnough(const MatchState& state) const;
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
  // The country hooks of the end of a run are slots: 123 to 125 in its
  // third step, 131 per saved state, 126 for a single live state, 128 in the
  // confirmation.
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

  // Hooks of the interpretation; the base does nothing. (The record
  // acceptance's veto is slot 90.)
  virtual void OnStreetTermScored(SearchTerm& term);
  virtual void OnBuildingMatchFilled(ElementMatch& match, SearchTerm& term);
  virtual void OnAlternativeAdopted(SearchTerm& term, const UniString& code);
  // (The locality and province resets end with slot 49.)
  // Fills and scores a delivery-service term from its reference word and
  // its two delivery-type digits.
  virtual void FillDeliveryServiceTerm(SearchTerm& term, std::int32_t digit1,
                                       std::int32_t digit2, const UniString& word,
                                       std::uint32_t referenceId);

  // Services of the term matching that the interpretation calls
  // (RecordInterpretationStandIns.cpp).
  void FillSearchTermFromReference(SearchTerm& term, const UniString& word,
                                   std::int64_t language);
  // The two variant-pattern texts (designators) of a search term filled
  // from its reference word; the base builds none.
  virtual void AddSearchTermPatterns(SearchTerm& /*term*/) {}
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
