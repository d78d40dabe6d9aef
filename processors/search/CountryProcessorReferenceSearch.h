// CountryProcessor, reference search: group expansion, group reading and
// dispatch of the reference search, postal-code matches and the passes over
// whole candidate sets. Included once, inside the class body of
// processors/base/CountryProcessor.h, where its members keep their place in
// the order of construction: not a header of its own.

 protected:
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
  // Makes the listed reference record `referenceIndex` the current match
  // of its postal code: the base restores the postal-code match cached for
  // that index into the match state (nothing for -1, an index the match
  // state already carries or one the cache lacks); a country may read the
  // record instead. FindCachedPostalCodeMatch gives the position in the
  // cache, or -1.
  virtual void LoadReferenceRecordAt(std::int32_t referenceIndex);
  std::int64_t FindCachedPostalCodeMatch(std::int32_t referenceIndex) const;
  // Caches the postal-code match the match state now holds for the
  // reference record `referenceIndex` (also when its text gave no match),
  // with the flag word and reference text that go with it.
  void CachePostalCodeMatch(std::int32_t referenceIndex);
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
  // The area entry `lookupId` just matched (its lookup text read by the
  // area matching) becomes the current reference, without a record.
  void TakeAreaAsReference(std::uint32_t lookupId);
  void DropCurrentReference();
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
  // The candidate tests of the search that the result building answers.
  bool HasFinalLocalityCandidate(bool flag);
  bool HasNoPositiveCandidate();
  // The keyed postal-code search run again from the match step on the
  // processor's postal-code key (ReferenceResearch.cpp), and the test that
  // follows it: true when no ranked record with a positive score passes the
  // acceptance test (`flag` is that test's flag).
  void SearchPostalCodeKeys(std::uint64_t value, std::int32_t a, std::int32_t b, std::int32_t c);
  bool HasNoAcceptableCandidate(bool flag);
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
  // The entries main set `set` holds under one postal-code entry: the
  // areas (lookup ids) the first list of the entry's id record names.
  // True when a postal-code hit of the search lists `locality` among the
  // areas that postal code `postalEntry` serves.
  bool IsAreaOfPostalCode(std::uint32_t postalEntry, std::uint32_t locality) const;
  // True as well for an area record below such an area (a district whose
  // record names the locality at level 1): its level-1 locality and its
  // province are those of an area the postal code serves.
  bool LiesInAreaOfPostalCode(std::uint32_t postalEntry, std::uint32_t record) const;
  // The level-1 locality and province entries of area `area`'s lookup
  // text; false (both empty) when it names no level-1 locality.
  bool ReadAreaPlace(std::uint32_t area, UniString& locality, UniString& province) const;
  void CollectPostalEntries(const WordHit& set, std::uint32_t postalEntry,
                            ZBRL::GrowableBuffer<std::uint32_t>& out) const;
  // The areas of every postal-code entry of main set `set`, read directly
  // (ReadSetDirect) under the postal-code match the set's pass left; a set
  // without a pass reads each entry's areas under that entry's own match.
  void ReadMainSetAreas(std::uint64_t set, std::int32_t threshold);
  // Makes the input's match against postal-code entry `postalEntry` the
  // match state's: the cached match when there is one, else the match is
  // made and cached as the postal-entry passes cache it.
  void MatchPostalEntry(std::uint32_t postalEntry);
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
  // (The conflict step after a counted id match asks slot 67 first.)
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
  // The merge of the kept states with the candidate sets of their
  // localities: a kept state without a postal code whose street reference
  // the set of its locality lists (one group per postal code of the
  // locality) is read again under
  // each of those postal codes by MatchCandidateSet, the readings taking
  // its place; it stays as it was when they record nothing.
  void MatchLocalityCandidateSets();
  // A kept state that holds a locality but no street and no postal code
  // takes the postal code of its locality when the locality's candidate
  // set holds exactly one, where the input gives no code or one the file
  // does not hold.
  void CompleteLocalityPostalCodes();
  // The same for the one kept state `k` (a state of a street, delivery
  // service, building or organisation, or of a locality of several codes,
  // keeps none); its score is left as it stands. `areaDecides`: the input
  // gives a code the file knows, which the locality's own code replaces.
  void CompleteLocalityPostalCode(std::uint64_t k, bool areaDecides);
  // Whether the input gives a locality that the state's row-0 locality
  // matched as written, and, where the input gives a province too, the
  // state's row-0 province matched it as written as well.
  bool NamesAreaAsWritten(const MatchState& state) const;
  // The postal-code entry of the locality's candidate set when the set
  // holds exactly one (repeats aside); 0 when it holds none or several.
  // `several`, when given, tells whether it holds two or more distinct
  // entries (false for one, none, or without reference tables).
  std::uint32_t SingleLocalityPostalCode(std::uint32_t locality, bool* several = nullptr) const;
  // True when the (lookup id, record index) pairs of the group's id record
  // hold this pair.
  bool GroupListsReference(const WordHit& group, std::uint32_t lookupId, std::uint32_t recordIndex);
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
  // Both classes of CollectEntries in turn (the second only when the first
  // gave none).
  std::uint64_t CollectIdEntries(ZBRL::GrowableBuffer<std::uint32_t>& entries, std::uint32_t id,
                                 std::uint64_t room);
  // Candidates from the ids whose collected entries (running totals
  // `totals`) begin within the first `count`.
  void BuildCandidatesFromEntries(std::uint64_t count, const ZBRL::GrowableBuffer<std::uint32_t>& ids,
                                  const ZBRL::GrowableBuffer<std::uint64_t>& totals,
                                  const ZBRL::GrowableBuffer<std::uint32_t>& entries);
  // True when a set made by candidates `bits` serves candidates whose input
  // names no street-side element.
  bool SharesPlaceOnlyCandidate(const ZBRL::BitSet& bits) const;
  // Marks the results as cut (status digits 2, and 3 for search kind 0x1,
  // unless digit 0 already tells it).
  void MarkCandidatesCut();
  void PassPostalEntries(std::uint64_t set, bool plain);
  void ReadCandidateSetIds(bool firstCycle);
  void RequestCompletions(std::int32_t pass);
