// CountryProcessor, term state: term-matching helpers, the term and match
// helpers of the processor, the term-matching state and the search-key lists.
// Included once, inside the class body of processors/base/CountryProcessor.h,
// where its members keep their place in the order of construction: not a
// header of its own.

 protected:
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
  // True when a postal-code input term of any level covers `candidate`.
  bool HasCoveringPostalCodeTerm(std::uint64_t candidate) const;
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
  // each came from. A row is also the key's switch: the reader of the term
  // keys passes over a key whose entry is kTermKeyOff. Row 0 is the street
  // row, so "off" needs a value of its own.
  static constexpr std::uint64_t kTermKeyOff = ~std::uint64_t{0};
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
