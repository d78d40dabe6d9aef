// CountryProcessor, FASTCOMPLETION: the FASTCOMPLETION run, its look-ups and
// store, and the active group store. Included once, inside the class body of
// processors/base/CountryProcessor.h, where its members keep their place in
// the order of construction: not a header of its own.

 protected:
  // ---- FASTCOMPLETION (FastCompletionRun.cpp, CompletionLookups.cpp,
  // CompletionCandidateRanking.cpp) ------------------------------------------
  // The run's completion lookups after the search, the selection of the
  // ranked states that become results (with the result level 5, 7 or 8)
  // and the run's closing steps.
  void RunCompletionLookups();
  void SelectResultMatchStates();
  void KeepCloseRivals(ZBRL::BitSet& selected, std::uint64_t& count, std::uint64_t best);
  // True when the input is a place typed alone (no street-side term, no
  // postal code) and the state's locality begins with the letters
  // of the locality typed (STONEHAVEN and FORD END of "Stone" and "Ford"):
  // a name a type-ahead list shows beside the exact one, kept in the
  // ranking and the selection however far below it it scores.
  bool CompletesTypedPlace(const MatchState& state) const;
  // A strong first state whose postal code matched only weakly narrows the
  // search to that postal code: the main sets are rebuilt from it and their
  // postal-code scopes go to the completion store.
  void PromotePostalCode(const MatchState& state);
  void AddPostalSetScopes(WordHit& set);
  void CloseFastCompletionRun();
  void MarkStreetTypeSpelling();
  static std::int32_t IndexAt(const MatchState& state, std::int64_t slot);
  // The number of the first `n` ranked states in `selected` that name
  // different reference entries (the distinct match count of the run).
  std::uint64_t CountDistinctSelections(const ZBRL::BitSet& selected, std::uint64_t n) const;
  bool IsWeakMatchState(const MatchState& state) const;
  // The same test with the street bit of `summary` as the typed street.
  bool IsWeakMatchState(const MatchState& state, std::uint32_t summary) const;
  // The order of two ranked states of like totals by the province the
  // input holds: 1 when `a` matched it and `b` is of another province
  // (a province the typed one contradicts), -1 the other way round, 0
  // otherwise. Like totals: equal ones, or, when the first's province
  // matched through its code, a total below the other's by no more than
  // the area score's counting in hundreds loses.
  std::int32_t CompareTypedProvinces(const MatchState& a, const MatchState& b) const;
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
  // (The completion search asks slot 65 for a country's fallback scope,
  // and slot 53 after a stopped group.)
  virtual void ReviewRankedMatchStates() {}
  // 0 when the state matched the level-1 street side of the input, else
  // the summary bits of what it left unmatched.
  // Each state is judged by the terms of its own reading (the summary of
  // its candidate); the overload judges it by `summary`.
  std::int32_t IsMatchStateIncomplete(const MatchState& state) const;
  std::int32_t IsMatchStateIncomplete(const MatchState& state, std::uint32_t summary) const;
  // The term summary as one reading of the input (candidate `candidate`)
  // holds it: the bits of a street-side group (street and house number,
  // delivery service, building, organisation) drop when terms of the group
  // were read for other candidates and none for this one (a complete text
  // read both as a place and as a street whose name is the place's).
  std::uint32_t TermSummaryOfReading(std::uint64_t candidate) const;
  // True when a locality or postal-code input term has a strength above 2.
  bool HasStrongPlaceTerm() const;
  // The terms and keys of a search over the selected candidates, as the
  // completion run and the US single-line search make them: the input terms
  // pruned and marked, their coverage and summary, the current candidate,
  // the strong-place flag and the search keys.
  void ComposeSelectedSearchKeys();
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
