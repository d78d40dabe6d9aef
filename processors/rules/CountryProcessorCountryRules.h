// CountryProcessor, country rules: the locality, street-join, building, sub-
// building, area and postal rules, the reference look-ups of the rules, the
// China and Australia matching steps and the base hooks of the rule source.
// Included once, inside the class body of processors/base/CountryProcessor.h,
// where its members keep their place in the order of construction: not a
// header of its own.

 protected:
  // ---- Locality, street-join, building, sub-building, area, postal and
  // contact candidate rules, and their helpers --------------------------------
  // Each rule makes rewritten copies of `candidate` in the second candidate
  // list and hands them to the guarded dispatcher; true means all rule work
  // for the address stops. Indexes are entry indexes, 255 for none.
  bool RuleLocalityProvinceSuffix(CandidateRecord& candidate, std::uint64_t l1);
  bool RuleLocalityWithSubBuilding(CandidateRecord& candidate, std::uint64_t l2, std::uint64_t u1);
  bool RuleSplitLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool RuleISRNumberAsStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleLeadingNumberIntoStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNZLTrailingNumberIntoStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleMYSNumberIntoStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberDescriptorIntoStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberWordStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleOrdinalStreetName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleBuildingIntoStreet(CandidateRecord& candidate);
  bool RuleJoinStreetEntries(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool RuleSGPNumberedStreetName(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool RuleLocalityIntoStreetName(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t l2);
  bool RuleBuildingAfterStreetName(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1,
                                   std::uint64_t inputStreet, std::uint64_t line);
  bool RuleAddInfoIntoStreetName(CandidateRecord& candidate, std::uint64_t s1);
  bool RuleRepairStreetNameDigits(CandidateRecord& candidate, std::uint64_t s1);
  bool RuleAUSStreetToBuilding(CandidateRecord& candidate, std::uint64_t a, std::uint64_t b,
                               std::uint64_t line);
  bool RuleStreetNumberToSubBuilding(CandidateRecord& candidate, std::uint64_t s1);
  bool RuleStreetNumberToBuilding(CandidateRecord& candidate, std::uint64_t s1);
  bool RuleSGPBuildingToStreet(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t s1);
  bool RuleBuildingToStreet(CandidateRecord& candidate, std::uint64_t b);
  bool RuleZAFBuildingToLocality(CandidateRecord& candidate, std::uint64_t i);
  bool RuleMEXSubBuildingToLocality(CandidateRecord& candidate, std::uint64_t u1);
  bool RuleNZLSubBuildingToNumber(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t u);
  bool RuleLoneSubBuildingToStreet(CandidateRecord& candidate, std::uint64_t u);
  bool RuleSubBuildingToBuilding(CandidateRecord& candidate, std::uint64_t u);
  bool RuleCZEJoinLocalities(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2);
  bool RuleMEXDropMexicoLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool RuleZAFAddInfoToLocality(CandidateRecord& candidate, std::uint64_t streetCount);
  bool RuleSplitJoinedLocalityWords(CandidateRecord& candidate, std::uint64_t l2);
  bool RuleLocalityToStreet(CandidateRecord& candidate, std::uint64_t l);
  bool RuleSwapProvinceLevels(CandidateRecord& candidate, std::uint64_t p1, std::uint64_t p2);
  bool RulePostalCodeLocality(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2,
                              std::uint64_t p1);
  bool RuleIRLContactToOrganization(CandidateRecord& candidate, std::uint64_t c1);
  bool RuleFRAContactToOrganization(CandidateRecord& candidate, std::uint64_t contact);
  bool RuleCareOfOrganization(CandidateRecord& candidate, std::uint64_t organization);
  bool RuleDeliveryServiceNumber(CandidateRecord& candidate, std::uint64_t d1);
  // The postal-code check's helpers: `result` -1 stop, 0 go on, 1 a copy's
  // run returned true. `readProvince` is the province entry whose own text
  // is tried as the locality: the copy that reads it so no longer holds it.
  void MatchLocalityToPostalCode(CandidateRecord& candidate, std::uint64_t locality,
                                 class WordPairMatcher& matcher, std::int32_t mode, int& result);
  bool ApplyPostalCodeLocalityMatch(CandidateRecord& candidate, UniString& accumulated,
                                    std::uint8_t& stop, class WordPairMatcher& matcher,
                                    const UniString& key, const UniString& text, std::int32_t mode,
                                    std::uint64_t readProvince = ~std::uint64_t{0});
  // True when `key` is a key of the reference word index (false without
  // reference data).
  bool IsWordIndexKey(const UniString& key) const;
  // True when `text` is a name of the locality name dictionary.
  bool IsKnownLocalityName(const UniString& text) const;
  // Set by the locality split for later steps; cleared with the address.
  std::uint8_t m_bLocalitySplit = 0;
  // The set-up flag: 1 when the set-up found an empty setting text outside
  // FASTCOMPLETION.
  std::uint8_t m_bSetUpIncomplete = 0;

  // ---- Reference look-ups of the country rules; China and Australia matching ----
  // True when `text` (compared upper-cased) is a locality or province value
  // of the coded text of lookup id `id`: `level` receives the value's level
  // (0 to 5) and `kind` 5, or, for a further form of a value ('A' code),
  // the kind of the search term it belongs to. Each value is given to the
  // search term of its kind and level (made when missing), which keeps it
  // as its text; a value that term already holds is not reported again.
  // The outputs are written only on a match. Lists of unequal length set
  // status 206; a too short 'L' or 'P' code also sets m_bResultSettled.
  bool FindTextInLookupValues(const UniString& text, std::uint32_t id, std::uint64_t& level,
                              std::uint64_t& kind);
  // Cuts a postal code off `text`: its last word, else its first, when the
  // postal-code index knows it at the postal-code length (or the country's
  // postal-code shape fits); `text` keeps the rest and `postalCode` gets the
  // word as written (empty when none). `name` gets the rest when it is a
  // locality key, else it is emptied. True when a postal code was cut off
  // and the rest is a locality of it.
  bool SplitPostalCodeFromName(UniString& text, UniString& postalCode, UniString& name);
  // The postal-code check's reference look-ups: whether `text` names a
  // value of lookup id `id` (its level, and type 5 or 6), and the placing
  // of a locality or province text that another lookup id names into
  // `copy` (true when placed; never at `level`/`type`, which the caller
  // has just filled).
  bool MatchLookupEntryName(const UniString& text, std::uint32_t id, std::int32_t& level,
                            std::int32_t& type);
  bool MatchLookupToRecord(CandidateRecord& copy, const UniString& text, std::int32_t level,
                           std::int32_t type);
  // China: the locality terms of levels 2 and 3 joined and matched as one
  // term; when it beats both current locality matches of those levels it
  // fills them (with `value` as their index).
  void RematchJoinedLocalityTerms(std::int32_t value);
  // Australia: when match state `n` beats every other one, the others are
  // reset, n's level-1 sub-building match and result are cleared, and
  // m_stSoleBestCandidate becomes 1.
  void KeepSoleBestCandidate(std::uint64_t n);
  // True when state `a` beats state `b` in the candidate comparison.
  bool IsMatchStateBetter(std::uint64_t a, std::uint64_t b);
  // The comparison option the sole-best test passes on, and its outcome.
  std::uint8_t m_bComparisonOption = 0;
  std::uint64_t m_stSoleBestCandidate = 0;

  // ---- The base hooks of the rule source file ------------------------------
  void NoteDeliveryServiceTerm(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term);
  void GetStreetTypePattern(UniString& out, const UniString& word);
  bool NormalizeStreetTextForSplit(UniString& text);
  bool ExpandStreetTypeWord(UniString& text);
  void PrepareStreetTermTokens(InputTerm& term);
  // The tokens of the Malaysian street terms that end in a number.
  ProcessorTokenList m_lstTermTokens{m_pAllocator};
  // The number results of a match state: a sub-building term placed for
  // its candidate, and the house-number flags that other steps set.
  void AdjustNumberResultStatus(MatchState& state);
  // CAN, AUS, USA, MEX and ITA: a perfect level-1 province match on a
  // province written out in full is lowered.
  void AdjustProvinceMatch(MatchState& state);
  // IRN and SAU: the postal-code extension of the input completes the
  // result's postal code.
  void CompletePostalCodeExtension(CandidateRecord& result, MatchState& state);
  // The Turkish street levels and the Spanish sub-buildings of a result
  // (TurkishStreetResultHook.cpp).
  void FinishCountryResult(CandidateRecord& result, MatchState& state);
  // Turkey, with both street-type words known: keeps the strongest street
  // text matched through a term of each street-type word, with its match
  // kind, for the street reordering of the results.
  void KeepTurkishStreetTypeStreets(const MatchState& state);
  // Set once a placed sub-building term covers the current candidate.
  std::uint8_t m_bSubBuildingTermSeen = 0;
  // A house number read only in part, and one the country's own steps
  // replaced: the house-number result adjustment lowers its result for
  // either. No step sets them yet, so both stay 0; m_bHouseNumberFlag is
  // the corrected flag.
  std::uint8_t m_bHouseNumberPartial = 0;
  std::uint8_t m_bHouseNumberOverridden = 0;
  std::int32_t m_i32StreetTypeStatusA = 0;
  std::int32_t m_i32StreetTypeStatusB = 0;
  UniString m_usStreetTypeStreetA{m_pAllocator};
  UniString m_usStreetTypeStreetB{m_pAllocator};
