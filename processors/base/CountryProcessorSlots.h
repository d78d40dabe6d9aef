// The 165 slots of CountryProcessor, in their fixed order: the slot number,
// the base answer and the contract of each, then its declaration. The
// declarations are written by tools/processors/generate_slots.py from
// tools/processors/slots.txt; the other declarations between the markers
// are kept where they stand. Included once, inside the class body of
// processors/base/CountryProcessor.h: not a header of its own.

 public:
  // <slots>
  // 2 [false] true when the country has completed the candidate itself; entry and text are its delivery service (kind 1) or street (kind 0) being completed, and the text may be rewritten.
  bool AdjustCompletedElements(CandidateRecord& candidate, std::uint64_t entry, std::int64_t kind, UniString& text) override;
  // 3 [base body] variant patterns of the texts of an input term (MYS, SGP, KOR, COL, FRA, GBR: rows 0, 2 and 3; TWN, ARM, THA: the street row).
  void InputTermVariantPatterns(InputTerm& term, std::int64_t row) override;
  // 4 [base body] country prefix of a term text of term kind `kind` (MEX: a leading province keyword of a locality moves into the descriptor; THA: locality and province prefixes dropped).
  void AdjustTermText(UniString& descriptor, UniString& text, std::int64_t kind) override;
  // 5 [nothing] country step of the locality term of a candidate entry.
  void AdjustResultEntry(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override;
  // 6 [base body] country handling of the route and station words of a delivery-service term.
  void ScanRouteWords(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override;
  // 7 [false] true when the country handled a sub-building term of candidate c itself.
  bool IsSpecialMarkedWord(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term, std::uint64_t c) override;
  // 8 [base body] country completion of a candidate's street entries (a bare street text split into name and street word).
  void CompleteCandidateStreets(CandidateRecord& candidate) override;
  // 9 [base body] country completion of the street parts and sub-buildings of a candidate (AUT: house number 12/3 into 12 and a sub-building 3).
  void CompleteCandidateStreetParts(CandidateRecord& candidate) override;
  // 10 [nothing] third country step of element completion.
  void CompleteCandidateElementsC(CandidateRecord& candidate) override;
  // 11 [base body] country completion of a candidate's sub-building entries (designator and number split).
  void CompleteCandidateSubBuildings(CandidateRecord& candidate) override;
  // 12 [nothing] country tidying of the number text of a delivery-service term.
  void AdjustMarkedEntry(UniString& number) override;
  // 13 [base body] IRL: a building number written with a '/' joins the building name (0: the term is still registered plainly).
  std::int32_t HandleIrishSlashBuilding(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term, std::uint64_t c) override;
  // 14 [nothing] sub-building word pattern of a word.
  void SubBuildingWordPattern(UniString& pattern, const UniString& word) override;
  // 15 [base body] TUR street-word pattern of a word (empty: none).
  void TurkishStreetWordPattern(UniString& pattern, const UniString& word) override;
  // 16 [base body] country adjustment of the number results of a match state (sub-building terms, house-number flags).
  void ConvertTermTokens(MatchState& state) override;
  // 17 [nothing] country step after the match state was reset for a result.
  void OnMatchStateReset(MatchState& state) override;
  // 18 [base body] country adjustment of the address-type value `flags` of a result from its match state (IND, NZL).
  void AdjustSummaryFlags(std::uint32_t& flags, MatchState& state) override;
  // 19 [nothing] country step of a candidate being copied into result `result`, after its postal codes and before its localities (provisional: a copy the result building completes from the reference data).
  void AdjustCandidateSelection(CandidateRecord& result, const CandidateRecord& candidate, bool provisional) override;
  // 20 [base body] country form of the eight element-result texts before they are written into a result (DEU leading zeros of the house number, GBR upper case).
  void CompareElementValues(UniString* texts, MatchState& state) override;
  // 21 [nothing] country step after the element results were written into result `result` (the last step of the writing).
  void CompareRouteValues(CandidateRecord& result, MatchState& state) override;
  // 22 [nothing] country step of the element-result writing after the house numbers and before the delivery-service numbers are written; `text` is the first delivery-service number text (text 2), which the step may rewrite.
  void CompareDeliveryValues(CandidateRecord& result, MatchState& state, UniString& text) override;
  // 23 [base body] province match against the province entry of level 1 of the input record (CAN, AUS, USA, MEX, ITA; quality 13).
  void ChooseProvinceEntry(MatchState& state) override;
  // 24 [base body] street and house-number finishing of a result record (TWN lanes, alleys and number ranges, IRL, the kept house-number remainder, HKG sub-buildings).
  void ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state, std::int32_t flag) override;
  // 25 [base body] country step before the fallback result; the base clears the status-code mask.
  void BeforeFallbackResult() override;
  // 26 [false] true when the result status codes must be recomputed.
  bool ForceStatusCodes() override;
  // 27 [base body] country comparison form of one word; true when the caller must not convert it itself.
  bool TransliterateWord(UniString& word) override;
  // 28 [base body] country adjustment of result status codes before the resolution codes are filled: status 6 on the level-1 locality and postal-code matches whose area sets could not tell the reference entries apart.
  void AdjustStatusCodes(MatchState& state) override;
  // 29 [base body] MYS: house-number status of a single street without a number.
  void AdjustMalaysianStreet(MatchState& state) override;
  // 30 [base body] variant pattern of a term whose whole text has one short form; returns false.
  bool ProvinceWordPattern(TermBase& term, UniString& shortForm, bool pad) override;
  // 31 [base body] status-digit check of a result's input-status text (match kinds) against its result-status text (quality codes); the country may rewrite both, and what it leaves is written.
  std::int32_t ResidueStatusDigit(const MatchState& state, CandidateRecord& candidate, UniString& status, UniString& reference) override;
  // 32 [base body] whether the 18 element status codes allow the better result codes.
  bool ClassifyStatusCode(const MatchState& match, const UniString& codes) override;
  // 33 [base body] normalisation of the number text of an element.
  void FormatElementText(UniString& text, bool stripZeros) override;
  // 34 [base body] variant pattern and comparison key of a descriptor word.
  void StreetDescriptorWords(UniString& pattern, UniString& key, const UniString& word, std::int64_t kind, bool padWordCounts, bool noInitialAbbreviation, bool keywordsOnly) override;
  // 35 [base body] completion of the key of a non-Latin word; true when completed.
  bool CompleteNonLatinKey(UniString& key) override;
  // 36 [base body] variant pattern and key of a directional word.
  void StreetDirectionalWords(UniString& pattern, UniString& key, UniString& word, std::int64_t kind, bool pad) override;
  // 37 [base body] word-by-word variant pattern of a name text.
  void BuildNamePatterns(UniString& pattern, UniString& altKey, UniString& key, UniString& variantPattern, const UniString& text, std::int64_t kind, std::int64_t reservedFlag, bool referenceText) override;
  // 38 [base body] scores two texts as street names.
  std::int32_t ScoreTextPair(const UniString& a, const UniString& b) override;
  // 39 [false] true when the text has the country's postal-code shape (the rules ask it through IsPostalCodeText).
  virtual bool IsRuleSuppressed(const UniString& text);
  // 40 [nothing] country review of a candidate's locality entries in the level-conflict step of every parse candidate, before they are sorted by level (GBR, BRA: regrouped by their input position); the step also calls it ReviewCandidateLocalities.
  virtual void OnCompassWords(CandidateRecord& candidate);
  // 41 [base body] the level of sub-building `index` in the level list of the level-conflict step (SGP: a unit or suite word level 2, a level word level 1, any other word 6; other countries keep the level; the step also calls it AdjustSubBuildingLevel).
  virtual void CompassSubBuildingText(CandidateRecord& candidate, SubBuildingLevelList& levels, std::uint64_t index);
  // 42 [true] true when the country handled street `street`, a street of a repeated level that holds only its house number (the level-conflict step also calls it HandleEmptyRepeatedStreet); false lets the caller give it a level of its own; a country that erases the street leaves the next one at its index, which the caller tests again.
  virtual bool HandleNumberOnlyStreet(CandidateRecord& candidate, std::uint64_t street);
  // 43 [false] true when the country parsed `text`, split off a street by a candidate rule, into the street of the rule's copy `candidate` itself (FRA); false lets the rule place it (the street-split rule also calls it TakeTextAsStreet).
  virtual bool AllowsRuleMove(CandidateRecord& candidate, const UniString& text);
  // 44 [false] true when the country took text `text` of delivery-service entry `entry` into the rule's copy `candidate` itself (CAN); false lets the rule go on (the delivery-service rule also calls it TakeDeliveryServiceText).
  virtual bool AllowsCandidateRules(CandidateRecord& candidate, std::uint64_t entry, const UniString& text);
  // Country rules of the country-rule dispatcher. Each takes the candidate
  // and the indexes of the entries it works on (255: none), derives a
  // rewritten copy into the second candidate list and dispatches it; true
  // means stop all rule dispatching. The Emirates, Austria, Colombia, Egypt,
  // Mexico and Singapore (CountryRulesMixed.cpp):
  bool SplitVillaBuilding(CandidateRecord& candidate, std::uint64_t b1);
  bool MoveBlockBuildingToSubBuilding(CandidateRecord& candidate, std::uint64_t b1);
  bool MoveNumberWordsToStreetName(CandidateRecord& candidate, std::uint64_t s1);
  bool SwapLeadingStreetNumbers(CandidateRecord& candidate, std::uint64_t s1);
  bool ShiftContactStreetLocality(CandidateRecord& candidate, std::uint64_t street, std::uint64_t contact, std::uint64_t locality);
  bool JoinLetterSlashHouseNumber(CandidateRecord& candidate, std::uint64_t s1);
  bool MakeHouseNumberFromBuildingUnits(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1, std::uint64_t sb1);
  bool MoveLorongToFront(CandidateRecord& candidate, std::uint64_t s1);
  // China (CountryRulesChina.cpp):
  bool MoveBuildingToUnnamedStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1);
  bool MakeStreetFromBuildingAndSubBuilding(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t sb1);
  bool MoveLocalityToBareStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t l3);
  bool PrefixStreetWithLocality(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t l3);
  bool MakeCityFromLatinProvince(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t p1);
  bool MoveStreetLikeLocalityToStreet(CandidateRecord& candidate, std::uint64_t l1);
  bool AddCitySuffixToLocality(CandidateRecord& candidate, std::uint64_t locality, std::uint64_t k);
  bool SplitMixedScriptLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool MoveCjkBuildingToLocality(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1, std::uint64_t sb1);
  bool SplitDistrictPrefixFromStreet(CandidateRecord& candidate, std::uint64_t s1);
  // Spain (CountryRulesSpain.cpp):
  bool SplitPlantaBuilding(CandidateRecord& candidate, std::uint64_t b1);
  bool SplitParenthesisedStreetText(CandidateRecord& candidate, std::uint64_t s1);
  bool SplitStreetNumberAndUnit(CandidateRecord& candidate, std::uint64_t sb1);
  bool RemoveCalleAbbreviation(CandidateRecord& candidate, std::uint64_t s1);
  bool SplitStreetAtNumberWord(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t sb1);
  // Set once a rule added a sub-building that the input did not have.
  std::uint8_t m_bSubBuildingAdded = 0;
  // Hong Kong (CountryRulesHongKong.cpp):
  bool MoveBuildingNumberToStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1);
  bool JoinShortBuildingNames(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t b2);
  bool MovePhaseToSecondBuilding(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t b2, std::uint64_t b3);
  bool JoinNumberedCjkBuildings(CandidateRecord& candidate, std::uint64_t b2, std::uint64_t b3);
  bool TurnStreetIntoBuilding(CandidateRecord& candidate, std::uint64_t s1);
  bool SplitBlockBuilding(CandidateRecord& candidate, std::uint64_t b1);
  bool PushRoomSubBuildingDown(CandidateRecord& candidate, std::uint64_t sb1);
  bool TurnSubBuildingIntoBuilding(CandidateRecord& candidate, std::uint64_t sb1);
  bool SplitBuildingPhase(CandidateRecord& candidate, std::uint64_t building);
  bool MoveTowerBuildingLast(CandidateRecord& candidate, std::uint64_t b1);
  bool DropHongKongLocality(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2);
  bool SplitSubBuildingNumber(CandidateRecord& candidate, std::uint64_t sb1, std::uint64_t k);
  bool MoveCjkBuildingToSubBuilding(CandidateRecord& candidate, std::uint64_t sb1, std::uint64_t lastBuilding);
  bool SplitSecondSubBuildingNumber(CandidateRecord& candidate, std::uint64_t sb2);
  // Ireland (CountryRulesIreland.cpp):
  bool TurnFirstStreetIntoOrganization(CandidateRecord& candidate, std::uint64_t s1);
  bool TurnResidueIntoOrganization(CandidateRecord& candidate, std::uint64_t residue);
  bool TurnBuildingIntoOrganization(CandidateRecord& candidate, std::uint64_t b2);
  bool JoinSubBuildings(CandidateRecord& candidate);
  bool ResolveUnitSubBuilding(CandidateRecord& candidate, std::uint64_t subBuilding);
  bool MoveLocalityToStreetByType(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t locality);
  bool TurnBuildingIntoStreet(CandidateRecord& candidate, std::uint64_t b1);
  bool TurnStreetIntoOrganization(CandidateRecord& candidate, std::uint64_t s1);
  bool MoveTypedLocalityToStreet(CandidateRecord& candidate, std::uint64_t l2, std::uint64_t s1);
  bool TurnFirstStreetIntoSubBuilding(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool TurnStreetsIntoBuildings(CandidateRecord& candidate, std::uint64_t s1);
  bool JoinProvinceAndDistrictNumber(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t p1);
  bool DropLocalityEndingProvince(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t p1);
  bool MoveNumberToBuildingStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1);
  // Russia and South Africa (CountryRulesRussiaSouthAfrica.cpp):
  bool TurnBuildingNumberIntoHouseNumber(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t b1);
  bool JoinStreetAndSubBuilding(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t sb1);
  bool DropGorodWord(CandidateRecord& candidate, std::uint64_t l1);
  bool SplitStreetTailToSubBuilding(CandidateRecord& candidate, std::uint64_t s1);
  bool SplitBuildingPostalCode(CandidateRecord& candidate, std::uint64_t building);
  bool SwapLocalitiesOrDropSecond(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2);
  bool SwapOverlappingLocalities(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2);
  // Netherlands, Portugal, Lithuania and Qatar (CountryRulesNetherlandsPortugal.cpp):
  bool MovePostalCodeLettersToLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool SplitHouseNumberRange(CandidateRecord& candidate, std::uint64_t s1);
  bool MoveNameNumberToHouseNumber(CandidateRecord& candidate, std::uint64_t s1);
  bool JoinSubBuildingIntoBuilding(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t sb1);
  bool RebuildStreetFromNextLine(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t l2, std::uint64_t l3);
  bool TurnPostOfficeIntoStreet(CandidateRecord& candidate, std::uint64_t ds1);
  bool JoinPostOfficeIntoStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t ds1);
  bool JoinThreeLocalities(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2, std::uint64_t l3);
  // Austria, Turkey, Thailand and Kazakhstan (CountryRulesAustriaTurkey.cpp):
  bool SplitHouseNumberToSubBuilding(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t sb);
  bool PushParzelleSubBuildingDown(CandidateRecord& candidate, std::uint64_t sb1);
  bool JoinStreetNameAndType(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool JoinStreetNames(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool MoveNumberPrefixToStreetName(CandidateRecord& candidate, std::uint64_t s1);
  bool DropBareFirstStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool JoinTwoStreets(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool SplitProvinceFromLocality(CandidateRecord& candidate, std::uint64_t l1);
  bool TurnNumberedBuildingIntoStreet(CandidateRecord& candidate, std::uint64_t b1);
  bool JoinSlashedHouseNumber(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t sb1);
  // Malaysia and Korea (CountryRulesMalaysiaKorea.cpp):
  bool SeparateJalanNumber(CandidateRecord& candidate, std::uint64_t s1);
  bool TurnSecondLocalityIntoProvince(CandidateRecord& candidate, std::uint64_t l2);
  bool TurnResidueIntoLocality(CandidateRecord& candidate);
  bool JoinLatinResidueIntoLocality(CandidateRecord& candidate, std::uint64_t l1);
  // Text helpers of the rules and the processor (RuleTermHelpers.cpp).
  // Splits a trailing street word of the street-word table off `text`
  // (blank before it, text longer than the word): name and type; false,
  // outputs unchanged, when no word ends the text.
  bool SplitTrailingStreetWord(UniString& name, UniString& type, const UniString& text);
  // Rewrites a Colombian street text word by word (CLL as CL, SUR and BIS
  // and short letters glued to the number before them, mixed number words
  // dropped); true, with `text` rewritten, when two or more words carry
  // digits and the text changed.
  bool JoinColombianStreetWords(UniString& text);
  // Leftover texts of the rules (RuleTextHelpers.cpp). Puts `text` into the
  // candidate: a street when it ends in a street-type word, a building when
  // it ends in a building word, a sub-building when it is a number, else a
  // locality (placement 5, level 0, reference data with localities) or a
  // residue entry. True when it went to a street or a building.
  bool PlaceLeftoverText(CandidateRecord& candidate, const UniString& text, std::uint64_t level,
                         std::uint64_t placement);
  // When `line` shows street s followed by the street-type word of locality
  // l, a copy takes that word as the street's type and locality m as its
  // first level (the copy is not dispatched). True when the candidate limit
  // is passed.
  bool JoinLocalityIntoStreet(CandidateRecord& candidate, const UniString& line, std::uint64_t s,
                              std::uint64_t l, std::uint64_t m);
  // The same for a delivery service d and any locality word.
  bool JoinLocalityIntoDeliveryService(CandidateRecord& candidate, const UniString& line,
                                       std::uint64_t d, std::uint64_t l, std::uint64_t m);
  // True when an input line holds nothing but street s, its additional
  // information and its house number (a lone sub-building of the line is
  // erased from the candidate); `line` receives the line compared.
  bool IsLineOnlyStreetAndNumber(CandidateRecord& candidate, std::uint64_t s, UniString& line);
  // 45 [base body] the first country-rule dispatcher; true: stop all rule dispatching.
  virtual bool ApplyCountryRules(CandidateRecord& candidate);
  // 46 [nothing] country step after all candidates were prepared.
  virtual void AfterCandidates();
  // 47 [base body] the input-term rows tokenised for the default search terms.
  virtual void AddCityStateTerms();
  // 48 [base body] country adjustment of the default search terms.
  virtual void AdjustDefaultSearchTerms();
  // 49 [nothing] country step at the end of the locality and province match resets (FRA: the CEDEX-locality byte; the resets also call it OnLocalityProvinceReset).
  virtual void OnReferenceFetched();
  // 50 [base body] the answer of the convincing-candidate test at the first qualifying match state (TUR: the rule flag while the rule counter is at most 3; BRA, FRA: the street-quality test; the test also calls it ConvincingCandidateHook).
  virtual bool UsesTextGroups();
  // 51 [nothing] country step right after each reference record fetched while a group of reference pairs is read (the group reading also calls it OnRecordFetched).
  virtual void AdjustMergedResult();
  // 52 [nothing] country follow-up when the reading of the current group (key text `key`) stops early at `position`, with the snapshot taken before the group; not called when the read reaches the group's end (the group reading also calls it OnGroupReadStopped).
  virtual void AdjustMergedRoute(const UniString& key, std::uint64_t position, ProcessorSnapshot& snapshot);
  // 53 [nothing] country follow-up when the reading of completion group `group` stops early at `position` after a fetched record, with the snapshot taken before the group (the completion lookup also calls it OnCompletionGroupStopped).
  virtual void AdjustRankedResult(std::uint64_t group, std::uint64_t position, ProcessorSnapshot& snapshot);
  // 54 [false] true ends the full key search before main set `set` (CAN: its own walk of the set; the search also calls it ShouldStopBeforeMainSet).
  virtual bool PreferSecondList(std::uint64_t set);
  // 55 [base body] country part of the acceptance of a match: 1 accept, 2 reject, 0 decide as usual.
  virtual std::int32_t AcceptsMatch(const MatchState& state);
  // 56 [base body] the country's own search before the generic one, asked once when the reference search starts: true when it has replaced the generic search (SGP without street-side terms reads its postal-code sets), and the result lists are then not merged (the reference search also calls it RunOwnSearch, the Canadian result merging HandleResultPostProcessing).
  virtual bool SkipsResultMerging();
  // 57 [base body] true lets the search and the result merging go on where a final candidate would end them; the base is true unless exactly one match state is kept and its result looks final (the key searches also call it ShouldContinueSearch, the countries AllowFurtherSearch or NeedsFurtherSearch).
  virtual bool CompareMergedTexts();
  // 58 [false] true ends the full key search after the scope pass of side `side` (1) (the search also calls it ShouldStopAfterScopePass).
  virtual bool KeepsResult(std::int32_t side);
  // 59 [false] FRA: resets the candidate matches in CERTIFIED mode (no base step calls it).
  virtual bool ResetCertifiedMatches();
  // 60 [false] FRA: CEDEX handling of a result (no base step calls it).
  virtual bool IsCedexResult(const CandidateRecord& result);
  // 61 [false] true keeps the full key search going in its completion checks (GBR: the kept results do not stand, FRA); also called once for its effect alone when a retry of the group store is pending (the search also calls it WantsRescueSearch).
  virtual bool DropsResult();
  // 62 [base body] true when a reference hit of the first, else of the second pass was counted more than twice.
  virtual bool SummariseTerms();
  // 63 [false] true skips term key `key` under scope key `scopeKey` in the key search (GBR: a key already looked up under that scope; the key search also calls it SkipScopeKey).
  virtual bool ComparesResultsA(const ProcessorToken& key, const UniString& scopeKey);
  // 64 [false] the country's own group for the word of `token` when the key search found none under scope key `scopeKey` (`alternate`: the alternate keys); true counts as found (the key search also calls it AddCountryFallbackGroup).
  virtual bool ComparesResultsB(ProcessorToken& token, const UniString& scopeKey, std::uint32_t scopeId, std::uint32_t scopeCount, bool alternate);
  // 65 [false] the country's fallback when a post-box completion scope finds nothing (the completion lookup also calls it AddCountryFallbackScope).
  virtual bool ComparesResultsC(ProcessorToken& prefix, const UniString& scopeKey, std::uint32_t scopeId, std::uint32_t scopeCount);
  // 66 [false] an answer that no step asks.
  virtual bool UnusedAnswer();
  // 67 [false] true when the country handled the conflict step after a counted id match of a set of `ids` ids itself (GBR: the postal code searched again), so that the base step is left out (the step also calls it SkipConflictStep).
  virtual bool IgnoresSnapshot(std::uint64_t ids);
  // 68 [nothing] country step after a pair group whose records were tried and none was acceptable (`found`: a pair passed the acceptance test), with the snapshot taken before the group (the pair-group reading also calls it OnNoAcceptableRecord).
  virtual void AdjustResultOrder(bool found, ProcessorSnapshot& snapshot);
  // 69 [false] true when the length of search term `term` is to lower its word-match scores (JPN: a short locality term with a look-alike input term of its level; the word matching also calls it WantsLengthPenalty).
  virtual bool MatchesJapaneseUnit(const SearchTerm& term);
  // 70 [false] true when the country handled a province search term itself.
  bool MatchProvinceSearchTerm(SearchTerm& term, const UniString& word) override;
  // 71 [base body] true when the country holds a search term equal to the input term at (row, column).
  virtual bool ChooseTermRow(SearchTerm& term, std::int64_t row, std::int64_t column);
  // 72 [nothing] country step after a search term was linked to an input term.
  virtual void OnTermLinked(SearchTerm& term, InputTerm& input);
  // 73 [nothing] country change of the exact link score `score` of search term `term` to the input term at (row, column), before the link is made (CAN lowers it in steps of 50; the linking also calls it AdjustExactScore).
  virtual void OnUnitWord(SearchTerm& term, std::int64_t row, std::int64_t column, std::int32_t& score);
  // 74 [false] true when the country brought unit word `word` into the form of the reference's unit number `number` (GBR drops the zeros after a non-digit); false compares as written (the unit correction also calls it NormalizeUnitNumber).
  virtual bool IsUnitWordKept(UniString& word, const UniString& number);
  // 75 [base body] matching of suite words: true when the country linked a unit term itself (SGP designators; unit mode 2).
  virtual bool MatchSuiteWords(SearchTerm& term, std::int64_t row, std::int64_t column, std::int32_t deduction);
  // 76 [false] the second test of the unit-word matching, after slot 75: true when the country linked sub-building term `term` to the input term at (row, column) itself (GBR; the matching also calls it MatchSubBuildingTerm).
  virtual bool IsUnitMatchForced(SearchTerm& term, std::int64_t row, std::int64_t column, std::int32_t deduction);
  // 77 [base body] true when the country settled the score of a postal-code input term (TUR, IRL, KOR).
  virtual bool ScoreReferenceElement(InputTerm& input, std::int32_t& score, const UniString& qualifier);
  // 78 [base body] qualifier match of a postal code (SAU, IRN).
  virtual void AdjustReferenceScore(InputTerm& input, const UniString& qualifier, std::uint32_t lookupId);
  // 79 [false] CAN: comparison of the input terms of a row and column (no base step calls it).
  virtual bool CompareRowTerms(std::uint64_t row, std::uint64_t column);
  // 80 [base body] country adjustment of the street score limit (MEX +50,000).
  virtual void AdjustScoreLimit(std::int32_t& limit);
  // 81 [nothing] country step at the end of the area matching of a reference id, after its search terms were matched and classified and the best and highest locality matches noted, before the match origins are settled (BRA, FRA; the area matching also calls it FinishAreaMatch, the Brazilian and French processors AdjustLocalityMatchAfterSearch).
  virtual void OnSearchTermsMatched();
  // 82 [false] true when a word is a post-box word of the country.
  virtual bool IsPostBoxWord(const UniString& word);
  // 83 [base body] house numbers of a reference and an input term (IND scores; MYS, SGP, KOR, COL, ARM, FRA a missing or unequal number); true when the country settled the score.
  virtual bool ScorePostBox(std::int32_t& score, SearchTerm& reference, InputTerm& input, std::int32_t& flag);
  // 84 [base body] TWN: the input term takes quality 13 when its section number lies in the reference term's section range; the term linking calls it for a street pair whose input term has a number range (BRA: its kilometre mark against the reference's stretch).
  virtual void PostBoxKind(InputTerm& input, const SearchTerm& reference);
  // 85 [base body] TWN: an exact street term whose linked input text is a reference name written otherwise scores 995,000.
  virtual void IsNameParticle(SearchTerm& term);
  // 86 [false] true when the word becomes the term's text.
  virtual bool AcceptTermWord(SearchTerm& term, const UniString& word);
  // 87 [base body] a delivery-service term matched again with a new text.
  virtual void MatchRouteTerm(SearchTerm& term, std::int64_t unused, const UniString& text, std::int32_t referenceId);
  // 88 [nothing] country step of a building word of a street-level record, after its building match was filled; partText is the word's code (CAN: the building class).
  virtual void OnStreetKeyword(SearchTerm& term, const UniString& partText);
  // 89 [nothing] country step of a street word of a street-level record, after its street match was filled; partText is the word's code (CAN: a perfect street part).
  virtual void OnSuiteKeyword(SearchTerm& term, const UniString& partText);
  // 90 [false] the country's veto of the current reference record in the record acceptance: asked when the record is the one already matched (true: not accepted), when a complete state would stand and after the alternative names and weak words (true: the record is refused) (AUS, JPN: a delivery-service or chome street match; GBR); the acceptance also calls it VetoReferenceRecord, the Australian and Japanese processors RejectDeliveryServiceMatch, the British VetoesMatchAcceptance.
  virtual bool IsBuildingKeyword();
  // 91 [false] CAN: general-delivery test (no base step calls it).
  virtual bool IsGeneralDelivery(const UniString& word);
  // 92 [base body] country penalty of a street score (TUR, AUT, CHN).
  virtual void ScoreStreetNames(SearchTerm& reference, InputTerm& input, MatchFlags& detail, std::int32_t& score);
  // 93 [false] true when a reference entry stays although the general rule would skip it.
  bool KeepsReferenceEntry(const MatchState& state, std::uint64_t combination) override;
  // 94 [base body] country step before a reference sub-entry is matched (care-of post-office texts, the post-office value, the second street score).
  virtual void ReadCareOfWords(std::uint64_t subEntry);
  // 95 [true] true when a reference record is accepted.
  virtual bool AcceptsReferenceRecord();
  // 96 [false] true when a reference field is skipped.
  virtual bool SkipsReferenceField();
  // 97 [false] true when a reference line is skipped.
  virtual bool SkipsReferenceLine(const ProcessorSnapshot& snapshot);
  // 98 [nothing] country step of a reference route.
  virtual void OnReferenceRoute();
  // 99 [false] true when a reference entry is a post box.
  virtual bool IsReferencePostBox(std::int64_t slot);
  // 100 [false] true when the country settled a reference alternative (it may set best).
  virtual bool IsReferenceSpecial(const char* start, const char* end, std::int64_t slot, std::int32_t& best);
  // 101 [base body] marks element result 2 (the locality or delivery-service number) as a rule match unless it holds a kind or quality code 7 or 8 (AUS); the revalidation asks it for a delivery-service number result (the revalidation also calls it SettleDeliveryNumberResult).
  virtual void MarkRuleMatch(MatchState& state);
  // 102 [nothing] the revalidation's country step at element result 1 (the level-2 house number) of match state `state` when its term carries no number (GBR: an exact level-2 house number makes element result 0 exact); the revalidation also calls it ReviewSecondStreetNumber, the British processor AdjustSecondStreetResult.
  virtual void OnReferenceAssigned(MatchState& state);
  // 103 [false] the country's duplicate test of the ranking: true treats the current candidate and ranked candidate `ranked` as one result when the general duplicate test found them different (CAN: the same kept result; sameBuilding: the Canadian same-building flag the general test used); the ranking also calls it IsDuplicateByCountryRule.
  virtual bool RankA(const CandidateComparison& current, const CandidateComparison& ranked, bool sameBuilding);
  // 104 [0] the country's pair decision of the ranking between the current candidate a and a ranked one b: 0 none, 1 a wins, 2 b wins (GBR); asked again when the general rules left the pair undecided; the ranking also calls it DecidePairByCountryRule.
  virtual std::int32_t RankB(CandidateComparison& a, CandidateComparison& b);
  // 105 [base body] the country's veto at the start of the ranking of the current candidate: true rejects it (TWN: the texts of the level-1 street search term are kept first; the base never vetoes); the ranking also calls it SkipRanking.
  virtual bool RankC();
  // 106 [base body] the country's score window of the ranking step: 200,000 unless a ranked candidate was dropped, 0 when the current or the best total is exact outside FASTCOMPLETION (EGY and CHN may keep it); true rejects the current candidate (the ranking also calls it AdjustScoreWindow).
  virtual bool RankD(std::int32_t& window, bool dropped);
  // 107 [false] true rejects the current candidate against ranked candidate `ranked` after the pair rules (FRA, CAN); the ranking also calls it RejectAgainstRanked.
  virtual bool RankE(std::uint64_t ranked);
  // 108 [false] true when the conflict step of the current match state declines it (asked first; the step also calls it DeclinesConflictStep).
  virtual bool SkipsConflictCheck();
  // 109 [nothing] country step at the end of the conflict step of the current match state (the step also calls it FinishConflictStep).
  virtual void OnConflictCheck();
  // 110 [false] true skips the late tie test of the current candidate against ranked candidate `ranked` (FRA, CAN); the ranking also calls it SkipLateTieTest.
  virtual bool RankF(std::uint64_t ranked);
  // 111 [false] the country's veto of the candidate rating of a against its rival b: true rates a as no better (the base leaves it to the rating); the rating also calls it VetoRival.
  virtual bool CompareCandidates(CandidateComparison& a, CandidateComparison& b);
  // 112 [base body] the country's adjustment of the rating `result` of candidate a against its rival b (the base adds the comparison weight of a complete building: HKG, SGP, CZE, SVK; IND rows); value1 and value2 go on to slot 113; the rating also calls it AdjustRating.
  virtual void CompareCandidateDetails(CandidateComparison& a, CandidateComparison& b, std::uint32_t& result, std::int32_t& value1, std::int32_t& value2);
  // 113 [false] true when the rating of a against b goes on past different streets (CAN), with the two values of slot 112; the rating also calls it ConfirmStreetDifference.
  virtual bool PrefersCandidate(CandidateComparison& a, CandidateComparison& b, std::int32_t value1, std::int32_t value2);
  // 114 [base body] country adjustment of the total score of the match state (SAU qualifier).
  virtual void AdjustAssignedElement(CandidateRecord& candidate, std::int64_t kind);
  // 115 [nothing] country step after an element was assigned.
  virtual void OnElementAssigned(CandidateRecord& candidate, std::int64_t kind);
  // 116 [base body] true when the building match is confirmed (TUR, TWN).
  virtual bool AdjustAssignedBuilding(MatchState& state);
  // 117 [base body] IRL: keeps only the candidates that slot 118 accepts.
  virtual void FilterCandidates();
  // 118 [base body] true when a candidate stays under FilterCandidates (IRL: its locality chain is in the reference data).
  virtual bool IsCandidateKept(CandidateRecord& candidate);
  // 119 [base body] country repair of a candidate's entries before the rules.
  virtual void RewriteCandidate(CandidateRecord& candidate);
  // 120 [base body] sets the options of the reference evaluation at the start of the run (bit 0 for IND).
  virtual void SetDefaultReferenceKinds();
  // 121 [false] true when the CERTIFIED run ends with the plain result copies.
  virtual bool UseCertifiedPath();
  // 122 [base body] true when the first candidate holds nothing to match (DEU a bare street word, IRL short names).
  virtual bool IsInputUnmatchable(const CandidateRecord& candidate);
  // 123 [base body] drops duplicate street states before the results are picked: the first of the country steps at the end of the run, after the street status digit and the locality drop (the end of the run also calls it PrepareFinish).
  virtual void DropDuplicateStreetStates();
  // 124 [base body] the country step over the saved match states at the end of the run, after slot 123 and before slot 125 (IRL: the snapshots marked, then the states that differ only by an organization or a building settled); the end of the run also calls it ResolveCandidateConflicts and RankForFinish.
  virtual void AdjustResultCount();
  // 125 [nothing] the country's finishing of the saved match states at the end of the run, after slot 124 and before the level repair (GBR: equivalent candidates pruned); the end of the run also calls it FinishRunForCountry.
  virtual void OnResultsBuilt();
  // 126 [false] with one live state whose best state `best` holds alternatives, outside FASTCOMPLETION: true clears its alternatives and the results are allotted again (AUS); the end of the run also calls it ResolveSingleCandidate.
  virtual bool SkipsResult(MatchState& best);
  // 127 [base body] the country's rule of the quality-code confirmation of a single best state, with its reference record and street-term snapshot: true ends the confirmation with the state confirmed as the status digits written here say, so that the outcome keeps a result level of at least 2 (the confirmation also calls it ConfirmByCountry, FRA and GBR IsMatchDoubtful).
  virtual bool CompleteResultUnits(MatchState& state, CandidateReference& context, CandidateAttributes& extra);
  // 128 [false] true sends a best state of outcome 2 that needs no confirmation to the country check of the confirmation (FRA); the end of the run also calls it AcceptWeakBest.
  virtual bool KeepsUnmatchedResult();
  // 129 [nothing] country step at the end of a CERTIFIED run.
  virtual void FinishCertified();
  // 130 [nothing] country step at the end of every run.
  virtual void FinishResults();
  // 131 [nothing] country adjustment of a saved match state of positive score, with its reference and street-term snapshot, before the end of the run reads its score again (AUS, CAN); the end of the run also calls it AdjustCandidateState.
  virtual void OnResultRoute(MatchState& state, CandidateReference& context, CandidateAttributes& extra);
  // 132 [base body] country adjustment of a new result record once its entries stand in level order (CHN: flag 0x8 of the record becomes 0x4 when its row-0 locality match comes from an input term of a level above 1); the record assembly also calls it AdjustResultFlags.
  virtual void AdjustResultUnit(CandidateRecord& result, MatchState& state);
  // 133 [false] before slot text `slot` of the result building is filled from its element result: true when the country filled it itself, so that the base's fill and range check of that slot do not run (the result building also calls it ProvideSlotText, FRA PrepareHouseNumberPart).
  virtual bool SkipsResultRecord(MatchState& state, const CandidateReference& reference, std::uint64_t slot);
  // 134 [nothing] country step of a new result record when the result language is PRESERVE_INPUT (the record assembly also calls it KeepInputLanguage).
  virtual void OnResultStreet(CandidateRecord& result, MatchState& state);
  // 135 [false] the country's own script form of reference value `at` of `values`/`codes` (kind `kind`, primary value `primaryValue`) for result `result`, offered before the language alternatives when the result script asks for one (JPN outside DATABASE, POSTAL_ADMIN_PREF and PRESERVE_INPUT; ADMIN_ALT): true when the country wrote it (JPN: katakana readings); the area-word distribution also calls it ApplyScriptAlternative, the Japanese processor AssignAliasReferenceText.
  virtual bool KeepsLocalityWord(MatchState& state, const UniString& primaryValue, const std::vector<UniString>& values, const std::vector<UniString>& codes, std::size_t at, std::int32_t kind, std::uint64_t result);
  // 136 [base body] postal-code element of a result (IRN, SAU: the input's extension).
  virtual void AdjustResultPostalCode(CandidateRecord& result, MatchState& state);
  // 137 [base body] distribution of the reference record's area words into result `result` of candidate `candidate`.
  virtual void AssignReferenceAreaWords(MatchState& state, CandidateReference& reference, std::uint64_t result, std::uint64_t candidate);
  // 138 [false] a delivery-service item (code letter D) of the matched reference record `reference` for result `result`, with the match state and the street-term snapshot: true when the country wrote it itself, so that the base's delivery-service writer does not run (AUS, FRA, CAN); the word assignment also calls it AssignDeliveryServiceValue.
  virtual bool IsResultPostBox(MatchState& state, CandidateReference& reference, CandidateAttributes& details, const UniString& value, const UniString& code, std::uint64_t result);
  // 139 [false] a street item (code letter S) of the matched reference record for result `result`, with the match state and the street-term snapshot: true when the country wrote it itself, so that the base's street writer does not run (CAN); the word assignment also calls it AssignStreetValue.
  virtual bool IsResultRoute(MatchState& state, CandidateAttributes& details, const UniString& value, const UniString& code, std::uint64_t result);
  // 140 [nothing] country step of a result value.
  virtual void OnResultValue(CandidateRecord& result);
  // 141 [false] true when the street-type part `text` of a US street value ends with a compass word, which the street writer then moves to the post-directional (USA); the street writer also calls it EndsWithDirectionalWord, the US processor EndsWithDirectional.
  virtual bool KeepsResultValue(const UniString& text);
  // 142 [base body] write-back of a reference building value and its element code into result `result` (CAN); the word assignment also calls it AssignReferenceBuilding.
  virtual void FormatResultProvince(MatchState& state, const UniString& value, const UniString& code, std::uint64_t result);
  // 143 [base body] write-back of a reference sub-building value and its element code into result `result` (AUT: the staircase word ST; AUS, CAN); the word assignment also calls it AssignReferenceSubBuilding.
  virtual void FormatResultSubBuilding(MatchState& state, const UniString& value, const UniString& code, std::uint64_t result);
  // 144 [base body] write-back of a reference organization value and its element code into result `result` (CAN); the word assignment also calls it AssignReferenceOrganization.
  virtual void FormatResultLocality(MatchState& state, const UniString& value, const UniString& code, std::uint64_t result);
  // 145 [nothing] country correction of a result record's elements in the correction pass, after the street levels and the building were merged (the pass also calls it CorrectCountryElements).
  virtual void OnResultLine(CandidateRecord& result, MatchState& state);
  // 146 [base body] narrows the status positions to the elements of the result's letters.
  virtual void AdjustResultLine(const UniString& letters, MatchState& state);
  // 147 [base body] prepares result slot 0 from the state's current candidate.
  virtual void PrepareResult(MatchState& state);
  // 148 [false] true when a result line stays.
  virtual bool KeepsResultLine(const UniString& line);
  // 149 [nothing] FRA: locality score adjustment (no base step calls it).
  virtual void AdjustLocalityScore(ElementMatch& match);
  // 150 [nothing] country correction of a result record's street in the correction pass, after the building part was dropped (the pass also calls it CorrectCountryStreet).
  virtual void OnResultBuilding(CandidateRecord& result, MatchState& state);
  // 151 [base body] street line of a result: the candidate's street trimmed to the reference name it matched.
  virtual void WriteResultStreetLine(CandidateRecord& candidate, MatchState& state);
  // 152 [base body] trailing input words of the locality become a residue entry.
  virtual void WriteResultLocalities(CandidateRecord& result, MatchState& state);
  // 153 [base body] trailing input words of the organization become a residue entry.
  virtual void WriteResultOrganization(CandidateRecord& result, MatchState& state);
  // 154 [base body] country moves of the elements of every result record after its corrections (CHN: a number-like sub-building or building becomes the house number); the record assembly also calls it AdjustResultBuildings.
  virtual void WriteResultElements(CandidateRecord& result, MatchState& state);
  // 155 [base body] street-level candidate matches of a result record, with the street-term snapshot of its reference record (ITA: upper street levels released); the record assembly also calls it PrepareResultStreetLevels.
  virtual void PrepareStreetLevels(CandidateRecord& result, MatchState& state, CandidateAttributes& snapshot);
  // 156 [base body] building entry of a result record near the end of its assembly, with the street-term snapshot and the reference record: a locality word at its end leaves the building match (the record assembly also calls it ReviewResultBuilding).
  virtual void WriteResultBuilding(CandidateRecord& result, MatchState& state, CandidateAttributes& snapshot, CandidateReference& reference);
  // 157 [base body] TUR street words SOKAK and CADDE of a result, ESP sub-buildings.
  virtual void ApplyTurkishStreetWords(CandidateRecord& result, MatchState& state);
  // 158 [base body] the address-type letter of a result record from its match state and reference record, the last step of the record assembly (the assembly also calls it SetAddressType).
  virtual void ResultCodeLetter(CandidateRecord& result, MatchState& state, const CandidateReference& reference);
  // 159 [nothing] the extra piece of a reference street text (a Taiwanese section, a Brazilian kilometre mark) before the search term `term` stores it, and the ADD_INFO of a street entry when the marking builds its input term `term`; the country may read a number range of its own form into the term or rewrite the piece (the search-term filling also calls it StoreExtraPiece, the Brazilian processor ParseTermNumberRange).
  virtual void GetSectorWords(TermBase& term, UniString& words);
  // 160 [base body] the number text of the street term `input` that the marking built from a street entry of `candidate`, in its country form; the country may rewrite the candidate (the marking also calls it ReviewStreetTermNumber, FRA PrepareStreetEntry).
  virtual void GetRouteWords(CandidateRecord& candidate, InputTerm& input);
  // 161 [nothing] the country's review of the street term `term` that the marking built from a street entry, after slot 160 gave its number text and before it is filed (CAN: a text ending in the word STREET without a designator gives that word to the designator); the marking also calls it ReviewStreetTerm, the Canadian processor AdjustStreetTerm.
  virtual void GetStreetWords(InputTerm& term);
  // 162 [base body] variant patterns of the texts of a street input term for the street keywords.
  virtual void KeywordTermVariantPatterns(InputTerm& term);
  // 163 [false] true when the street-term snapshots of two match states (the second's state `state`) stand for the same street, so that the two states give the same outcome (the match-state comparison also calls it HasSameStreetTerms, FRA AreEquivalentReferences).
  virtual bool IsFrenchDeliveryWord(const CandidateAttributes& first, const CandidateAttributes& second, const MatchState& state);
  // 164 [nothing] country post-processing of the results (USA: result-list steps).
  virtual void PostProcessResults();
  // </slots>
