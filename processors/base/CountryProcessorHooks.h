// CountryProcessor, processor hooks: the country variation points that every
// stage calls (match decisions, scoring, element texts, repairs, term
// patterns, ranking and Taiwanese hooks) and the state they read. Included
// once, inside the class body of processors/base/CountryProcessor.h, where its
// members keep their place in the order of construction: not a header of its
// own.

 public:
  // ---- Processor hooks: match decisions, scoring, element texts, repairs --------
  // Country questions of the matching and the result building; the base
  // bodies hold the rules of the countries without a processor of their own
  // and do nothing (or answer no) for every other country.
  // Element matching (ElementMatchingHooks.cpp).
  // SAU: the total score of the state loses (1,000,000 - qualifier score) / 50
  // when the qualifier match has quality 7.
  void AdjustQualifierPenalty();
  // Gives a delivery-service term the text `text`, matches it again and
  // refills the delivery-service match of its level.
  void RematchDeliveryServiceTerm(SearchTerm& term, std::int64_t unused,
                                          const UniString& text, std::int32_t referenceId);
  void RunIrishSnapshotStep();
  // IRL: true when the record's three locality levels share reference ids
  // pairwise; false without reference tables or without all three levels.
  bool CheckIrishLocalityChain(const AddressRecord& record);
  bool TryDeliveryServiceWords(SearchTerm& term);

  // Street and house-number finishing of result records
  // (ResultStreetNumberFinishing.cpp).
  void FinishResultStreetNumbers(CandidateRecord& result, MatchState& state,
                                         std::int32_t flag);
  // A stored Taiwanese house number ("12-20", "4\-3-27\-5", "37-999999")
  // written with the Chinese number, range and side words into `out`.
  void ComposeChineseHouseNumber(const UniString& number, UniString& out) const;
  // The open-range form of lane text `text` for pattern `pattern` (a number
  // followed by '+', '-' or '~') written into `copy` ("-998" for even
  // numbers upward, "-999" otherwise); false, `copy` unchanged, when the
  // pattern does not apply or does not occur in the text.
  static bool ExtendOpenLaneNumber(UniString& copy, const UniString& text,
                                   const UniString& pattern);
  void OpenLaneNumberPattern(const UniString& text, UniString& pattern);
  void FinishTaiwaneseStreets(CandidateRecord& result, MatchState& state);
  bool RewriteLaneWord(CandidateRecord& result, std::uint64_t entry, const char* word,
                       const char16_t* chineseWord);
  void RunIrishResultStep(CandidateRecord& result, MatchState& state);

  // Splits of the texts of a new candidate (CandidateTextSplits.cpp): a bare
  // street text into name and street word; AUT a house number "12/3" into
  // house number 12 and a new sub-building number 3 (only when the part
  // before the slash is a plain number); sub-building texts into designator
  // and number (with bit 0x40 of the setting flags).
  void SplitBareStreetText(CandidateRecord& candidate);
  void SplitSlashHouseNumber(CandidateRecord& candidate);
  void SplitSubBuildingNumbers(CandidateRecord& candidate);
  bool SplitSubBuildingDesignator(const UniString& text, bool flag, UniString& designator,
                                  UniString& number);
  bool SplitSubBuildingDesignatorAlt(const UniString& text, bool flag, UniString& designator,
                                     UniString& number);

  // Scoring hooks (ScoringHooks.cpp). SGP: the unit-word code of
  // sub-building entry `index` into codes[index]: 2 a suite word ("SE",
  // "STE", "SUITE", "U", "UNIT"), 1 a level word ("L", "LVL", "LEVEL",
  // "FLOOR", "FL"), 6 any other or an empty text.
  void ClassifyUnitWord(const CandidateRecord& candidate, std::int32_t* codes,
                        std::uint64_t index);
  static std::int32_t UnitWordCode(const UniString& word);
  // Lowers a street score `score` of a reference term against an input
  // term whose texts begin differently: TUR a short number against a long
  // name (-250,000), AUT weak street-name pairs (-100,000 or -120,000), CHN
  // a reference text more than 20 characters longer (-100,000). Not in
  // FASTCOMPLETION; never below 0.
  void PenaliseStreetScore(SearchTerm& reference, InputTerm& input, MatchFlags& detail,
                                   std::int32_t& score);

  // Element-text hooks (ElementTextHooks.cpp).
  // MEX: a locality's leading province keyword moves from `text` to `head`
  // (else `head` is emptied); THA: the locality and province prefixes are
  // removed from `text`.
  void SplitSearchTermPrefix(UniString& head, UniString& text, std::int64_t kind);
  // DEU: leading zeros of the term's text dropped (two characters stay);
  // GBR: the term's texts upper-cased.
  virtual void NormalizeInputTermText(InputTerm& input, MatchState& state);
  // The same rules on the eight element-result texts a result is written
  // from (DEU: the house number, text 0; GBR: every text).
  void NormalizeElementResultTexts(UniString* texts, MatchState& state);
  void DropGermanLeadingZeros(UniString& text, MatchState& state);
  // MYS: status digit 4 for the house number when the only street of the
  // first candidate has no number and does not begin with a digit.
  void CheckMalaysianStreetNumber(MatchState& state);
  // True when the record is only a street word (DEU "STR", "STRASSE") or
  // only short building and sub-building names (IRL).
  bool IsBareStreetAddress(const CandidateRecord& record);
  // The number text of a street term: the Thai remainder split off, trimmed
  // and upper-cased, "S/N" for an empty Macanese number, Chinese numbers,
  // Korean lot numbers ("12번지3호" -> "12-3"), and a backslash before every
  // odd-numbered hyphen when the hyphen escape is set.
  // The base of slot 160.
  void NormalizeHouseNumberTerm(const CandidateRecord& candidate, InputTerm& input);
  // Clears the status positions of the elements whose letter the result
  // lacks (S 0x3C0, D 0xC00, B 0x1000, U 0x4000, O 0x10000), with few
  // elements or in modes 2 and 3; JPN a second street level of kind 2
  // clears 0x280.
  void NarrowStatusPositionMask(const UniString& letters, MatchState& state);

  // Per-candidate element repairs before the candidate rules
  // (CandidateElementRepairs.cpp): a house number equal to the postal code
  // (five characters at least) becomes a residue entry; country fixes of
  // streets (CHE, ITA, LUX; TWN numerals of list 9 in digits; VNM streets
  // from a postal code or building), localities (CZE, SVK: merged
  // input-token pairs), delivery services (ZAF "POSTNET BOX") and buildings
  // and sub-buildings (HKG phases and numbers before a Chinese designator;
  // ESP sub-building levels).
  void RepairCandidateElements(CandidateRecord& candidate);
  // Joins locality entry a into entry b when both came from the same input
  // token (text in input order) and removes a; false otherwise.
  bool MergeLocalityEntryPair(CandidateRecord& candidate, std::uint64_t a, std::uint64_t b);
  // True for "head-tail" where head and tail each hold ASCII letters and
  // digits, both.
  static bool IsDashedLetterDigitPair(UniString text);
  bool MergeCzechLocalities(CandidateRecord& candidate);
  void RepairHongKongEntries(CandidateRecord& candidate);
  // ESP: a lone level-1 sub-building (or a level-1 and level-2 pair) whose
  // level flags mark it as a deeper level moves there, empty entries
  // standing in for the levels above it.
  void RepairSpanishSubBuildingLevels(CandidateRecord& candidate);
  // VNM, without a street: a second postal code marked as a street text,
  // or a lone numbered building written "number name", becomes the street.
  void RepairVietnameseStreet(CandidateRecord& candidate);
  bool IsKnownDeliveryServiceWord(const UniString& text);

  // Match-decision hooks (MatchDecisionHooks.cpp).
  // Country decision codes of the current candidate's matches (7 accepted,
  // 8 rejected, 6 taken from the reference); true ends the decision step.
  // `kindB` is the kind value of the second record of the decision step.
  // No step asks it: the confirmation's country rule (slot 127) applies the
  // status-digit rule set.
  bool DecideCountryMatchCodes(MatchState& state, const DecisionRecord& a, std::int32_t kindB);
  bool CheckMatchPreconditionsA(MatchState& state);
  bool CheckMatchPreconditionsB(MatchState& state);
  // A locality result without kind and of a quality other than 7 and 8
  // becomes a rule match of 600,000.
  void MarkLocalityResultByRule(MatchState& state);
  // TUR: postal code and locality of quality 7 or more and a building with
  // a descriptor or second name; TWN: postal code, locality and the second
  // street level above 6.
  bool IsBuildingMatchConfirmed(MatchState& state);
  // IRL: the candidates whose locality chain the reference data does not
  // hold are deactivated, when at least one does.
  void FilterCandidatesForCountry();
  // CHN: result flag 0x8 becomes 0x4 when the locality comes from a level
  // above 1; the second form reads the flag word of a result record and the
  // level of the input term its row-0 locality match is linked to.
  void AdjustChineseResultFlags(std::uint32_t& flags, std::int32_t localities);
  void AdjustChineseResultFlags(CandidateRecord& result, const MatchState& state);
  // IND: flag 0x8 from the first reference record's flags; NZL: flags 0x1,
  // 0x2 and 0x8 together lose 0x2.
  void AdjustStateForCountry(std::uint32_t& flags);
  // The status-digit check of a candidate's 18-digit status text against
  // the reference's: 1 or a reference digit that stops it, the position
  // after the digit that marked it (1 to 18), or 18; the check flag is kept
  // between calls (see m_bStatusCheckFlag).
  std::int32_t CheckStatusDigits(const MatchState& state, const CandidateRecord& candidate,
                                         const UniString& status, const UniString& reference);
  // TUR: the rule flag while the rule counter is at most 3 (the second flag
  // is cleared); false elsewhere.
  bool ConsumeTurkishRuleFlag();
  // 2 when the street score is 20,000 short of an acceptance limit (with
  // outcome flag 0x4), else 0; FRA 0.
  std::int32_t GetAcceptanceBonus();
  // True when a first-pass, else a second-pass reference hit was counted
  // more than twice.
  bool HasStrongReferenceHit();
  // IND: input mark 0 is set.
  virtual void MarkIndianInput();

  // Adjustments of result records against the match state
  // (ResultElementAdjustments.cpp). Trailing input words of the level-1
  // organization or locality that lower the similarity to the matched
  // reference text become a residue entry (10,000 and 8,000 less per
  // character short of it).
  void SplitOrganizationRemainder(CandidateRecord& result, MatchState& state);
  void SplitLocalityRemainder(CandidateRecord& result, MatchState& state);
  // CHN: a single sub-building ending in the number word, or one with only
  // a number, or a building of digits only becomes the house number.
  void MoveNumberToHouseNumber(CandidateRecord& result, MatchState& state);
  // Whether the locality names of a reference entry are distributed with the
  // level mark: false only for locality quality 10 or 11 under output code
  // C 2 when the reference text's fifth character is '1' (a text of fewer
  // than five characters has none).
  bool LocalityDistributionFlag(const ElementMatch& locality,
                                const UniString& referenceText) const;
  std::uint64_t AddRemainderResidue(CandidateRecord& result, const UniString& text,
                                    std::int64_t token1);

 protected:
  // The output-settings codes A, B and C that the result finishing and the
  // reference level names compare, the result-changed byte the finishing
  // sets and the house-number remainder that the Thai term preparation
  // keeps.
  std::int32_t m_i32OutputCodeA = 0;
  std::int32_t m_i32OutputCodeB = 0;
  std::int32_t m_i32OutputCodeC = 0;
  std::uint8_t m_bResultChanged = 0;
  UniString m_usHouseNumberRemainder{m_pAllocator};
  // The street-word position byte of the reference-data settings (the
  // street-format byte; 1 or 4: the street word may stand before the name).
  std::uint8_t m_bStreetWordPosition = 0;
  // The hyphen escape of house-number texts (a processor setting).
  std::uint8_t m_bHyphenEscape = 0;
  // The status positions the status-digit check tests (bit i: position i),
  // the element count and the unit flag the narrowing reads.
  std::uint32_t m_ui32StatusPositionMask = 0;
  std::int32_t m_i32ElementCount = 0;
  std::uint8_t m_bUnitFlag = 0;
  // Set by the element repairs: a house number to be found in the building
  // (MEX, KWT); cleared there: the street context (ARE).
  std::uint8_t m_bNumberInBuilding = 0;
  std::uint8_t m_bStreetContext = 0;
  // Set by the Spanish sub-building repair (under m_bSubBuildingOption): a
  // lone sub-building whose first word is none of the listed designators,
  // and sub-building levels that were changed.
  std::uint8_t m_bUnlistedSubBuildingWord = 0;
  std::uint8_t m_bSubBuildingLevelsChanged = 0;
  // Set when the Irish candidate filter deactivated candidates.
  std::uint8_t m_bCandidatesFiltered = 0;
  // The match-decision state: the flags of the first reference record, the status-check flag (0, 1 or a digit value
  // to repeat) and the candidates it concerns, the Turkish rule flags and
  // counter, the acceptance limits, the input marks and the hit counts of
  // the first and second pass of reference hits.
  std::uint32_t m_ui32FirstReferenceFlags = 0;
  std::uint8_t m_bStatusCheckFlag = 0;
  ZBRL::BitSet m_bsStatusCheckCandidates{m_pAllocator, 128, 128, 1};
  std::uint8_t m_bTurkishRuleFlag = 0;
  std::uint8_t m_bTurkishSecondFlag = 0;
  std::int32_t m_i32TurkishRuleCounter = 0;
  std::int32_t m_i32FirstAcceptanceLimit = 0;
  std::int32_t m_i32SecondAcceptanceLimit = 0;
  std::uint8_t m_bSecondLimitFlag = 0;
  ZBRL::BitSet m_bsInputMarks{m_pAllocator, 128, 128, 1};
  ZBRL::GrowableBuffer<std::uint32_t> m_firstPassHitCounts{m_pAllocator, 1};
  ZBRL::GrowableBuffer<std::uint32_t> m_secondPassHitCounts{m_pAllocator, 1};

 public:
  // Term-pattern, candidate-set and delegating hooks (TermPatternHooks.cpp).
  // The variant patterns of an input term of row `row` (of a street term)
  // into its two pattern texts, by country; the street-pattern flag (the
  // Thai flag) records patterns of the street row.
  void BuildTermVariants(InputTerm& term, std::int64_t row);
  void BuildStreetTermVariants(InputTerm& term);
  // Tokenises rows 0 (reference option 0x40), 2, 3 (0x200) and 4 (0x400);
  // rows 0 and 4 again when no token resulted.
  void BuildDefaultSearchTerms();
  // Candidate-set flags for short postal codes; SGP without street-side
  // terms: the candidate sets of the postal-code tokens (true); IND false.
  bool FinishCandidateSets();
  // COL: the Colombian preparation of a street input term.
  virtual void PrepareColombianStreetTerm(InputTerm& term);
  void PrepareResultSlot0(MatchState& state);
  void PrepareItalianStreetLevels(CandidateRecord& result, MatchState& state);
  // IRL: a building number with a '/' after its first character is joined
  // to the building's name, and the joined text registered as a building
  // term of candidate `c`; always false (the caller goes on).
  bool ReplaceBuildingByInputText(CandidateRecord& candidate, std::uint64_t b, InputTerm& term,
                                  std::uint64_t c);
  // AUT: the staircase word "Stiege___" over a lone sub-building "ST" takes
  // the sub-building's text as its name.
  void WriteSubBuildingElement(MatchState& state, const UniString& word, const UniString& value,
                               std::uint64_t candidate);
  // IND: +2 when b has more than 3 rows whose locality match is empty and a
  // has not, +2 more for more than 4; HKG, SGP, CZE, SVK: +2 for a whose
  // street and complete building beat a b without a building.
  void AddComparisonWeight(const MatchState& a, const MatchState& b, std::int32_t& weight);

 protected:
  // The pattern flags of the street row (general and Thai) and the
  // candidate-set flags (bit 0 the full postal-code sets, bit 1 the sets of
  // a postal code too short for them).
  std::uint8_t m_bStreetPatternFlag = 0;
  std::uint8_t m_bThaiPatternFlag = 0;
  std::uint8_t m_ui8CandidateSetFlags = 0;

 public:
  // Taiwanese term and Irish snapshot hooks (RankingHooks.cpp,
  // TaiwaneseTermHooks.cpp).
  // The Irish step over the saved snapshots that RunIrishSnapshotStep runs.
  virtual void MarkIrishSnapshots();
  // TWN: the input term takes quality 13 when its section number lies in
  // the reference term's section range.
  void CompareSectionRange(InputTerm& input, const SearchTerm& reference);
  void MatchSectionRange(InputTerm& input, const SearchTerm& reference);
  // TWN: the section numbers of a street text into the term: after "SEC"
  // the last word, "2" (lower only) or "2-3" (lower and upper); without
  // "SEC" a text ending in the section word ("3段") gives the lower one.
  // Other countries, and texts of neither form, leave the term alone.
  void ParseSectionNumber(TermBase& term, const UniString& text);
  // TWN: the texts of the level-1 street search term are kept.
  void CopyTaiwaneseDefaultTerm();
  void CopyStreetTermTexts();
  // TWN: an exact street term whose linked input text is a reference name
  // written otherwise scores 995,000.
  void CheckTaiwaneseReferenceName(SearchTerm& term);
  // One reference name record: the name the input may hold, the reference's
  // own writing and its last field (only records with 0 are read).
  struct ReferenceNameRecord {
    UniString name;
    UniString text;
    std::int64_t last = 0;
  };
  // The base of slot 57: whether the search and the merging may go on (true
  // at once unless exactly one match state is kept); its parts follow the
  // country fetch step below:
  // the general completeness test, an organisation match that leaves
  // nothing open, the matched street against its kept reference text.
  bool IsResultFinal();
  // AUS, NZL: a care-of post-office postal text drops the post-office
  // value; CHE: "POSTFACH" without a locality reference resets the locality
  // result; a post-office value gives the postal match its score, a second
  // street score row 1's street (CountryReferenceFetch.cpp).
  void FetchCountryReferenceRecord(std::uint64_t subEntry);
  virtual bool IsStreetMatchComplete(const MatchState& state);
  bool IsOrganizationOpenEnded(const MatchState& state) const;
  bool StreetDiffersFromReference(const ElementMatch& street) const;

 protected:
  // The texts 0 to 3 of the level-1 street search term, kept for Taiwan.
  UniString m_ausDefaultStreetTexts[4] = {UniString{m_pAllocator}, UniString{m_pAllocator},
                                          UniString{m_pAllocator}, UniString{m_pAllocator}};
  // The reference name records of the Taiwanese street names.
  std::vector<ReferenceNameRecord> m_referenceNameRecords;
  // The post-office value, the second street score and the reference-data
  // flag of Swiss post boxes the country fetch step reads.
  std::int32_t m_i32PostOfficeValue = 0;
  std::int32_t m_i32SecondStreetScore = 0;
  std::uint8_t m_bPostBoxReferenceFlag = 0;
  // What the finality test reads: the state's Spanish flag and the street's
  // kept reference text.
  std::uint8_t m_bStateEspFlag = 0;
  UniString m_usStreetReferenceText{m_pAllocator};

 public:
  // ---- End of the processor hooks ------------------------------------------------
