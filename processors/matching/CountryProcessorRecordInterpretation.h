// CountryProcessor, record interpretation: street-level reference records
// interpreted and accepted, match-state resets, the candidate quality tests,
// quality-code confirmation, result allotment and alternative expansion.
// Included once, inside the class body of processors/base/CountryProcessor.h,
// where its members keep their place in the order of construction: not a
// header of its own.

 protected:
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
  // (LacksConvincingCandidate ends with the answer of slot 50.)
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
  // The ordered rules (QualityCodeRules.cpp); the country confirmation is
  // slot 127, whose base applies the status-digit rule set.
  bool ConfirmStatusDigits(MatchState& state);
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
  // or IsPreferredMatchState says otherwise; in FASTCOMPLETION a state of
  // the typed province before one it contradicts, CompareTypedProvinces)
  // is built next. -1 when none.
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
