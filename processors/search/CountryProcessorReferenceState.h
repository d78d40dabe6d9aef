// CountryProcessor, reference state: the postal-code entry path, the reference
// settings and tables of the country, the working candidate and the reference-
// side state of a run, the keyed lookup, the candidate sets and the two lookup
// objects. Included once, inside the class body of
// processors/base/CountryProcessor.h, where its members keep their place in
// the order of construction: not a header of its own.

 protected:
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
  // The request's DualAddressPriority (0 STREET, 1 POSTAL_ADMIN, 2
  // DELIVERY_SERVICE); STREET without result parameters.
  std::int32_t GetDualAddressPriority() const override {
    return m_pResultParameters != nullptr ? m_pResultParameters->DualAddressPriority : 0;
  }

  DatabaseTables m_referenceTables;
  const AddressDatabaseFile* m_referenceFile = nullptr;
  CandidateRecord m_workingCandidate;
  ProcessorTokenizer m_tokenizer;
  KeyBuilder m_keyBuilder;
  // The settings read from the reference header (the word lists among them).
  ReferenceSettings m_settings;
  // The options of the reference evaluation: bit k set lets element result
  // k stand on an unconfirmed reference value (the reference scoring reads
  // it); filled from the settings and, while empty at the start of a run,
  // by slot 120 (SetDefaultReferenceKinds).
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
  MatchSummary m_matchSummary;
  std::uint64_t m_stRecordedMatches = 0;
  std::uint64_t m_stEntriesTried = 0;
  // The delivery-service matches a recording puts back (kept here so that
  // a recording allocates nothing).
  ElementMatch m_keptDeliveryMatches[2];
  // The input numbers of the slots of the combination being scored, in
  // Latin-1 (cut to their buffers) and parsed. Not zeroed at construction:
  // preparing a combination writes a slot's text before anything reads it,
  // and the scoring reads only slots that preparation marked as having a
  // term (m_abSlotHasTerm).
  char m_aacInputNumbers[kNumberSlots][LatinTextRecord::kLatinBytes];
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
