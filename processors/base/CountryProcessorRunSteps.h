// CountryProcessor, run steps: the steps of a run, the single-line step,
// candidate element marking, the run's result notes, the best result's status
// codes, level clean-up and level conflicts. Included once, inside the class
// body of processors/base/CountryProcessor.h, where its members keep their
// place in the order of construction: not a header of its own.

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
  // The single-line hook, run after the single-line step on the USA's
  // strict single-line path: the country searches its candidates there.
  // The base does nothing.
  virtual void RunSingleLineSearch() {}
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
  // leftover term. (The work term's number text is slot 160's, its review
  // before it is filed slot 161's.)
  virtual bool ConsumesAdditionalInfo(CandidateRecord& /*candidate*/, std::uint64_t /*entry*/,
                                      const UniString& /*text*/) {
    return false;
  }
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
  // Set by a country that settled its result itself (zeroed at the start of
  // every run): the result-list post-processing returns at once, its
  // candidate-set reads stop, and the key searches stop where they ask
  // slot 57.
  std::uint8_t m_bSkipResultMerging = 0;
  // What the key searches ask where a final candidate may end them: the
  // byte above is clear and slot 57 (CompareMergedTexts) answers true.
  bool MayMergeFurther() { return m_bSkipResultMerging == 0 && CompareMergedTexts(); }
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
  // (The level list of the sub-building entries, SubBuildingLevelList, is
  // declared with the slots, whose slot 41 reads it.)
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
  // The level-conflict step asks slot 41 (CompassSubBuildingText) for the
  // level of each sub-building, and slot 42 (HandleNumberOnlyStreet) for a
  // street of a repeated level that holds only a number.
  // (The localities of a candidate are reviewed by slot 40, OnCompassWords,
  // before they are sorted by level.)
