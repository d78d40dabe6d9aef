// CountryProcessor, ranking: the ranking of the current candidate against the
// saved ones: slots, tie and preference cascades, pair decision and its state.
// Included once, inside the class body of processors/base/CountryProcessor.h,
// where its members keep their place in the order of construction: not a
// header of its own.

 public:
  // The ranking of the current candidate against the saved (ranked) ones
  // (RankingDriver.cpp): kept beside them, absorbed, replacing them, or
  // rejected (m_bCandidateRejected) by a score window around the best total.
  void RankCurrentCandidate();
  // Ranking slots and alternatives (RankingSlots.cpp). A store copies the
  // current match state, reference and street-term snapshot into slot
  // `slot` (reusing the records built there), and its alternatives when
  // `withAlternatives` is set.
  void StoreCurrentCandidate(std::uint64_t slot, bool withAlternatives = true);
  // Takes the record the current state was matched with (its coded text,
  // its sub-entry text, record and lookup ids) into the current reference.
  void NoteCurrentReference();
  // The slot given up when the ranking list is full.
  std::uint64_t FindReplaceableCandidate();
  // The current candidate becomes an alternative of ranked candidate k, or
  // ranked candidate k one of the current candidate (interactive modes).
  void AddCurrentAsAlternative(std::uint64_t k);
  void AddRankedAsAlternative(std::uint64_t k);
  // True when an alternative (its second reference id and level-1 locality
  // index) already stands in the ranking list, or names no candidate (-1).
  bool IsAlternativeRanked(std::int32_t secondId, std::int32_t localityIndex) const;
  static constexpr std::uint64_t kMaxRankedCandidates = 100;
  // The country's hooks of the ranking are slots: the veto at its start
  // (105, RankC), the duplicate test (103, RankA), the pair decision (104,
  // RankB), the rejection against a ranked candidate (107, RankE), the late
  // tie test's skip (110, RankF) and the score window (106, RankD); those of
  // the candidate rating are the rival veto (111, CompareCandidates), the
  // rating adjustment (112, CompareCandidateDetails) and the confirmation of
  // different streets (113, PrefersCandidate).
  // The base body of the window slot: may change the window and never rejects.
  bool AdjustScoreWindow(std::int32_t& window, bool dropped);
  // The pair rules of the ranking (A the current candidate's comparison, B
  // the ranked one's): 1 A's candidate wins, 2 B's wins, 0 undecided.
  bool IsEarlyTiePair(CandidateComparison& a, CandidateComparison& b);   // RankingTieCascade.cpp
  // The country's exception to the all-weak rule of the candidate rating
  // (CandidateRating.cpp), asked only where that rule would rule `a` out
  // against `b`, whose postal code the input's matches and a's not: true
  // keeps a in the running. The base keeps the rule (false).
  virtual bool KeepsAllWeakCandidate(const CandidateComparison& a, const CandidateComparison& b);
  std::int32_t DecideByDeliveryMode(CandidateComparison& a, CandidateComparison& b);  // DeliveryDecision.cpp
  bool IsLateTiePair(CandidateComparison& a, CandidateComparison& b);
  bool HaveSameSecondStreetWord(const ElementMatch& x, const ElementMatch& y) const;
  static bool MatchesAgree(const ElementMatch* x, const ElementMatch* y);
  std::int32_t DecideFastCompletionPair(CandidateComparison& a, CandidateComparison& b);
  std::uint32_t RateFastCompletionCandidate(CandidateComparison& a, CandidateComparison& b);
  bool IsPerfectRuleApplicable(const CandidateComparison& a, const CandidateComparison& b);
  // True when `s` (the state compared in `x`) is of a reading of a complete
  // text as a place alone: no street-side term of the text is its and no
  // street was matched, while other readings of the text hold its street
  // side.
  bool IsPlaceAloneState(const MatchState& s) const;
  bool IsPlaceAloneState(const CandidateComparison& x) const;
  // True when `a` is a state of a reading of a complete text as a place
  // alone, completed into a street of the place that the reading did not
  // type (the street lookups of the text's street reading read the place's
  // streets: "BOSTON MA" into BOYLSTON ST), and `b` is the same reading's
  // state of that place without a street.
  bool IsPlaceStreetBesidePlace(const CandidateComparison& a, const CandidateComparison& b) const;
  std::int32_t DecideCandidatePair(CandidateComparison& a, CandidateComparison& b);  // CandidatePairDecision.cpp
  std::uint32_t RateCandidateAgainst(CandidateComparison& a, CandidateComparison& b);  // CandidateRating.cpp
  std::int32_t RankCandidatePair(CandidateComparison& a, CandidateComparison& b, bool late);  // CandidatePreferenceCascade.cpp
  // Ranking text helpers (RankingTextHelpers.cpp).
  std::int32_t ScoreReferenceOrganization(const UniString& text);
  bool IsOrganizationBetter(const UniString& textA, const UniString& textB);
  // Recomputes the dominance sets of the ranked candidates; true when some
  // bit was set.
  bool MarkDominatedCandidates();
  // A comparison record over ranking slot k, or over the current candidate.
  void BuildRankedComparison(CandidateComparison& out, std::uint64_t k, std::int32_t mode);
  void BuildCurrentComparison(CandidateComparison& out, std::int32_t mode);
  // True when candidate `index` belongs to the first candidate set.
  bool IsCandidateInFirstSet(std::uint64_t index) const;
  // True when a locality reference index belongs to a scope set.
  bool IsScopeSetLocality(std::int32_t index) const;
  // The acceptance test of a candidate, and the removal of one of its
  // element matches (dropped; with `keepCredit` the input term's credit
  // stays as a rule match).
  bool IsCandidateAcceptable(const MatchState& state, bool flag);
  void RemoveElementMatch(MatchState& state, int slot, std::uint64_t level, bool keepCredit);
  std::uint8_t m_bCandidateRejected = 0;
  std::uint8_t m_bKeepAsAlternative = 0;
  std::uint8_t m_bDominanceValid = 0;
  std::uint8_t m_bStreetMatchSeen = 0;
  std::uint8_t m_bDeliveryMatchSeen = 0;
  // The alternatives of the current candidate and of each ranking slot,
  // the ranked candidates the current one beats (full FASTCOMPLETION list)
  // and the switches the pair rules read.
  AlternativeList m_currentAlternatives{m_pAllocator};
  AlternativeListArray m_rankedAlternatives{m_pAllocator};
  ZBRL::BitSet m_bsBeatenByCurrent{m_pAllocator, kMaxRankedCandidates, kMaxRankedCandidates, 1};
  RankingSwitches m_rankingSwitches;
  // The most pair comparisons one ranking call made in this run.
  std::uint64_t m_ui64MostPairComparisons = 0;
  std::int32_t m_i32LowestScore = 0;
