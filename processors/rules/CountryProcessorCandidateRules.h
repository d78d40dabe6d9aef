// CountryProcessor, candidate rules: the rule helpers, the guard and
// dispatcher of the candidate rules, the rules by topic, the street and
// complete-address rules and the input-record candidate. Included once, inside
// the class body of processors/base/CountryProcessor.h, where its members keep
// their place in the order of construction: not a header of its own.

 protected:
  // Processor helpers beside the rules (RuleTermHelpers.cpp).
  // Singapore and Hong Kong: flag 0x40 in the candidate's flag word.
  void MarkCityStateCandidate(const CandidateRecord& candidate);
  // Czech Republic and Slovakia: true when a state of a later candidate,
  // without a first street number and with the term summary's bit 0x8,
  // matched its level-1 building by a text of digits only.
  bool IsDigitsOnlyBuildingMatch(const MatchState& state) const;
  // Turkey, with both street-type words known: the street terms whose
  // street-type word is the first or the second get their bit in
  // m_bsStreetTypeTermsA or B.
  void MarkStreetTypeTerms();
  // Widens the range numbers of a range term to the whole words of its
  // first key that hold them (12 of "NR 12A BIS 14B" becomes "12A"), and
  // stores their values; both are emptied when the key does not hold them.
  void ExpandTermRangeWords(InputTerm& term);
  // The numbered scopes of the city states: for Hong Kong (1 to 150),
  // Taiwan and Macau (1 to 10), when the first match state's street,
  // building and locality are not yet strong (no state counts as weak),
  // every "k_" is tried with tokens 0 and 1 and the longer tokens (over six
  // characters) among the first ten of `tokens`; after a hit the groups are
  // read again. The answer tells the caller what its end flags need: a
  // token of more than four characters tried once a group was added, and a
  // street or building of the first state above 880,000 after the reading.
  struct NumberedScopeOutcome {
    bool longTokenAfterHit = false;
    bool strongAfterSearch = false;
  };
  NumberedScopeOutcome SearchNumberedScopes(const ProcessorTokenList& tokens);
  // The same search over the term tokens of the rule helpers, once a match
  // state is saved; it marks m_bNumberedVariantFound and m_bResultSettled.
  void SearchNumberedVariants();
  // One numbered variant: the token under the scope key `prefix` ("k_",
  // scope k of n) as a term group of the second list (AddTermGroup of kind
  // `mode`); `found` is set when a group was added, `first` is cleared.
  virtual void MatchNumberedVariant(const ProcessorToken& token, const UniString& prefix,
                                    std::int32_t k, std::int32_t n, std::int32_t mode, bool& first,
                                    bool& found);
  // The groups added are read: ExpandReferenceGroups(limit) with neither
  // pair groups nor listed ids first.
  virtual void SearchResultsAgain(std::int32_t limit);
  std::uint8_t m_bNumberedVariantFound = 0;
  // Puts the text left over from a partly matched street where the country
  // keeps it: the street's additional information (MEX, TUR), a building
  // (CHN), the house number (JPN, digits only) or a residue entry.
  void PlaceStreetRemainder(CandidateRecord& candidate, MatchState& state, const UniString& text);
  ZBRL::BitSet m_bsStreetTypeTermsA{m_pAllocator, 128, 128, 1};
  ZBRL::BitSet m_bsStreetTypeTermsB{m_pAllocator, 128, 128, 1};
  // The fast-completion run's name for the level-conflict step.
  void ApplyCompassWords(CandidateRecord& candidate) { ResolveLevelConflicts(candidate); }
  // The street-level mode (header byte 2001) and the street-with-number
  // switch (the house-number order of setting byte 5).
  std::uint8_t m_ui8StreetLevelMode = 0;
  std::uint8_t m_bStreetWithNumber = 0;
  // Set once a candidate held two localities of one level; 1 while the copy
  // made for two streets of one level is being marked.
  std::uint8_t m_bEqualLevelLocalities = 0;
  std::uint8_t m_bMarkingStreetLevelCopy = 0;
  void MergeTwoStreets(CandidateRecord& candidate);
  // True when the caller must stop.
  bool ApplyCandidateRules(CandidateRecord& candidate);
  // The guard and frame every candidate rule shares (CandidateRuleGuard.cpp).
  // The guard: true (stop) once the two candidate lists hold more than 30
  // candidates; false for a candidate of depth 6 or more; else the
  // dispatcher's answer.
  bool ApplyCandidateRulesGuarded(CandidateRecord& candidate);
  // True when a rule with identity (`set`, `bit`) must not run on
  // `candidate`: it is inactive, or a candidate of the second list already
  // has the history the rule would give its copy. Changes nothing.
  bool IsRuleBlocked(const CandidateRecord& candidate, std::uint32_t bit, std::uint32_t set) const;
  bool IsRuleBlockedInSet0(const CandidateRecord& candidate, std::uint32_t bit) const {
    return IsRuleBlocked(candidate, bit, 0);
  }
  bool IsRuleBlockedInSet1(const CandidateRecord& candidate, std::uint32_t bit) const {
    return IsRuleBlocked(candidate, bit, 1);
  }
  // True when a rule copy of `candidate` stays within the depth bound: the
  // copy is at most at depth 6, where it stays in the list without a rule
  // pass. A step that derives a copy from a rule's copy without the guard
  // asks this first.
  bool IsRuleCopyWithinDepth(const CandidateRecord& candidate) const;
  // Appends a copy of `candidate` to the second candidate list, marked with
  // the rule's identity, active and one level deeper; returns the copy.
  CandidateRecord& AppendRuleCopy(const CandidateRecord& candidate, std::uint32_t bit,
                                  std::uint32_t set);
  // The candidate-rule dispatcher's parts (CandidateRuleDispatcher.cpp):
  // the rules of every country, the street branch (-1 when the closing
  // steps follow, else the answer), the building branch and the closing
  // steps; each true when the dispatch must stop.
  bool ApplyCandidateRulesForEveryCountry(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2);
  int ApplyStreetBranch(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2);
  int ApplyStreetNumberSteps(CandidateRecord& c, std::uint64_t s1);
  bool ApplyBuildingBranch(CandidateRecord& c);
  bool BuildingToStreetRule(CandidateRecord& c, std::uint64_t b);
  bool ApplyClosingCandidateRules(CandidateRecord& c);
  // The dispatcher's pre-tests of the building and sub-building swap and of
  // the split of a building at a unit word.
  bool IsBuildingSubBuildingSwapAllowed(const CandidateRecord& c) const;
  bool IsBuildingUnitSplitAllowed(const CandidateRecord& c) const;
  // The street-locality mode (the street-format byte) and the
  // locality-level mode (header byte 2002).
  std::uint8_t m_ui8StreetLocalityMode = 0;
  std::uint8_t m_ui8LocalityLevelMode = 0;
  // Set once the street analysis of a Turkish input has run; then the
  // second-street-first rule keeps the house number with the level-1
  // street. No step records it yet, so it stays 0.
  std::uint8_t m_bStreetAnalysed = 0;
  // Candidate rules (CandidateRules<Topic>.cpp). Each takes the candidate
  // and the entry indexes it works on (255 for none) and answers true when
  // the dispatch must stop. A rule that applies appends a copy marked with
  // its rule identity and dispatches the copy.
  // House numbers out of a text (CandidateRulesHouseNumbers.cpp).
  bool RuleNameTailNumber(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberWordInName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberFromNameWord(CandidateRecord& candidate, std::uint64_t a, bool noPrefix,
                              bool noSuffix);
  bool RuleISRNumberFromName(CandidateRecord& candidate, std::uint64_t a, bool noSuffix);
  bool RuleBRANumberFromAddInfo(CandidateRecord& candidate, std::uint64_t a);
  // The delivery-address or formatted line of the candidate that is street
  // entry `street` whole (its house number and its text, either first),
  // possibly followed by the candidate's only sub-building, which is then
  // erased from the candidate; `line` receives the line as written. Upper
  // case, commas and blank runs do not count. False when no line is
  // (WholeStreetLine.cpp).
  bool FindWholeInputStreetLine(CandidateRecord& candidate, std::uint64_t street,
                                UniString& line);
  bool RuleCHNNumberLettersToStreet(CandidateRecord& candidate, std::uint64_t i, std::uint64_t j);
  // House numbers folded into the street, letters moved
  // (CandidateRulesNumberFolding.cpp).
  bool RuleStreetNumberIntoStreetText(CandidateRecord& candidate, std::uint64_t a,
                                      std::uint64_t u, bool sameLine);
  bool RuleNumberIntoName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleNumberLetterSuffix(CandidateRecord& candidate, std::uint64_t a, bool noPrefix,
                              bool noSuffix);
  bool RuleLetterNumberFromName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleLetterWordToNumber(CandidateRecord& candidate, std::uint64_t a);
  // Street texts split or reassigned (CandidateRulesStreetSplits.cpp).
  bool RuleSplitStreetAtType(CandidateRecord& candidate, std::uint64_t a, bool lineKind);
  bool RuleSplitStreetAtSeparator(CandidateRecord& candidate, std::uint64_t a, bool noSuffix,
                                  bool noPrefix, bool ownNumber);
  bool RuleStreetTypeAsName(CandidateRecord& candidate, std::uint64_t a);
  bool RuleMEXEntreToAddInfo(CandidateRecord& candidate, std::uint64_t count);
  bool RuleStreetToDeliveryService(CandidateRecord& candidate, std::uint64_t a);
  bool RuleFRAOrganizationToStreet(CandidateRecord& candidate);
  bool RuleCZEStreetFromResidue(CandidateRecord& candidate);
  bool RuleDeliveryServiceToStreet(CandidateRecord& candidate, std::uint64_t d);
  // Buildings and sub-buildings (CandidateRulesBuildings.cpp).
  bool RuleBuildingTextIntoStreetName(CandidateRecord& candidate, std::uint64_t a,
                                      std::uint64_t b, std::uint64_t inputStreet,
                                      std::uint64_t line, bool noPrefix);
  bool RuleSubBuildingTextIntoStreetName(CandidateRecord& candidate, std::uint64_t a,
                                         std::uint64_t u, std::uint64_t inputStreet,
                                         std::uint64_t line, bool noPrefix, bool noSuffix);
  bool RuleMergeBuildingAndSubBuilding(CandidateRecord& candidate, std::uint64_t b,
                                       std::uint64_t u);
  bool RuleReinterpretBuilding(CandidateRecord& candidate, std::uint64_t b);
  bool RuleSubBuildingTakesNumber(CandidateRecord& candidate, std::uint64_t u);
  bool RuleMergeSubBuildings(CandidateRecord& candidate, std::uint64_t u1, std::uint64_t u2);
  bool RuleBuildingNumberFromName(CandidateRecord& candidate, std::uint64_t b);
  bool RuleTWNBuildingToLocality(CandidateRecord& candidate, std::uint64_t b);
  bool RuleHKGBuildingLevel2(CandidateRecord& candidate, std::uint64_t b);
  // What the street, house-number and building rules read besides the
  // candidate: a joined street text is accepted when the input record's
  // level-1 street (`inputStreet`, 255 none) holds it or its input line
  // `line` does; the texts a country's processor may claim (a postal code
  // written into the street, a text it parses into the street or into a
  // delivery service: the base claims none); the street-merge flag, which
  // the sub-building rule sets for the later steps of the address. The
  // postal-code shape test is slot 39's; the texts claimed into a street
  // and into a delivery service are slots 43 and 44.
  bool IsJoinedStreetTextAccepted(const UniString& text, std::uint64_t inputStreet,
                                  std::uint64_t line) const;
  bool IsPostalCodeText(const UniString& text) { return IsRuleSuppressed(text); }
  std::uint8_t m_bStreetMerge = 0;
  // Places the text split off a street name (`source`'s street `a`) into
  // `copy`: a locality the lexicon knows, else a building.
  void PlaceSplitStreetText(CandidateRecord& copy, const CandidateRecord& source, std::uint64_t a,
                            const UniString& text);
  // Entry levels and repeated elements (CandidateRulesLevels.cpp).
  bool RuleSecondStreetNumber(CandidateRecord& candidate);
  bool RuleLocalitiesSameLevel(CandidateRecord& candidate);
  bool RuleStreetsSameLevel(CandidateRecord& candidate);
  bool RuleSeveralPostalCodes(CandidateRecord& candidate);
  bool RuleNumberToSecondStreet(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool RuleSecondStreetFirst(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  bool RuleFirstLevelledStreet(CandidateRecord& candidate);
  // Letter streets and run-together building words
  // (CandidateRulesLetterStreets.cpp). The first makes a copy that is not
  // dispatched; true only when that copy passed the candidate limit.
  bool JoinLetterNumberStreetName(CandidateRecord& candidate, std::uint64_t s);
  bool MoveBuildingWordsToLocality(CandidateRecord& candidate, std::uint64_t b);
  // Rules the dispatcher reaches that have no reading: they make no copy
  // and answer false.
  bool ClearStreetElement(CandidateRecord& candidate, std::uint64_t a);
  bool MoveStreetTailToResidue(CandidateRecord& candidate, std::uint64_t a);
  bool SplitNumberAbbreviation(CandidateRecord& candidate, std::uint64_t a);
  // Street candidate rules (StreetCandidateRules.cpp): when its condition
  // holds on street entry a, a rule appends a rewritten copy of `candidate`
  // to the first candidate list and hands it to the rule dispatcher; true
  // when the caller must stop (candidate limit or dispatcher).
  bool RuleSplitTrailingNumber(const CandidateRecord& candidate, std::uint64_t a);
  bool RuleDetachTrailingN(const CandidateRecord& candidate, std::uint64_t a);
  bool RuleStripLeadingZeros(const CandidateRecord& candidate, std::uint64_t a);
  bool IsRuleOutcomePresent(const CandidateRecord& candidate, std::uint32_t bit) const;
  // The end of a street rule: true when the candidate limit is exceeded,
  // else the dispatcher's answer on `copy` (not run below depth 5).
  bool RunRuleCopy(CandidateRecord& copy);
  // Complete-address rules (CompleteAddressRules.cpp): when the input's
  // complete address holds the joined text of two entries, a copy with the
  // entries joined is appended (not handed to the dispatcher); true when
  // the candidate limit is exceeded.
  bool ApplyCompleteAddressRules(CandidateRecord& candidate);
  bool RuleJoinLocalityLevels(CandidateRecord& candidate, const UniString& complete,
                              std::uint64_t a, std::uint64_t b);
  bool RuleJoinBuildingLocality(CandidateRecord& candidate, const UniString& complete,
                                std::uint64_t a, std::uint64_t b);
  bool RuleJoinStreetBuilding(CandidateRecord& candidate, const UniString& complete,
                              std::uint64_t a, std::uint64_t b);
  bool RuleBuildingAsLocality(CandidateRecord& candidate, std::uint64_t a);
  // The street and delivery-service readings of the complete address
  // (entry, localities of levels 1 and 2); no reading is defined for
  // either, so both answer false and add nothing.
  bool RuleCompleteAddressStreet(CandidateRecord& candidate, const UniString& complete,
                                 std::uint64_t entry, std::uint64_t l1, std::uint64_t l2);
  bool RuleCompleteAddressDeliveryService(CandidateRecord& candidate, const UniString& complete,
                                          std::uint64_t entry, std::uint64_t l1,
                                          std::uint64_t l2);
  // The complete-street option: the street reading of the complete address
  // is tried. No setting fills it yet; 0 keeps the reading off.
  std::uint8_t m_bCompleteStreetOption = 0;
  // True when the reference data of the United States knows `text` as a
  // locality (kind 1), also after character filter 11.
  bool IsKnownUsLocality(const UniString& text);
  // The same for two element texts joined by a blank (a street and its
  // building), looked up among the compound keys.
  bool IsKnownUsText(const UniString& text);
  // When `complete` holds `joined`: a copy of `candidate` marked with `bit`
  // of rule set `set`, edited by `edit`; in the United States, when `known`
  // (a reference test, or null for none) knows `joined`, `candidate` is
  // taken out of the rules. True when the candidate limit is exceeded
  // afterwards.
  template <typename Edit>
  bool AddJoinedCopy(CandidateRecord& candidate, const UniString& complete,
                     const UniString& joined, int set, std::uint32_t bit,
                     bool (CountryProcessor::*known)(const UniString&), Edit edit);
  // Whether a copy of the input record joins the second candidate list
  // after the rules; `first` is the first search candidate, null when the
  // search found none.
  bool ShouldAddInputCandidate(const CandidateRecord* first);
  void CompleteCandidateElements(CandidateRecord& candidate);
  void CollectStreetWords(CandidateRecord& candidate);
