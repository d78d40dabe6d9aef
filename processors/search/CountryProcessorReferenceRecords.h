// CountryProcessor, reference records: reading a reference record, scoring its
// sub-entries against the input's numbers and recording the matches. Included
// once, inside the class body of processors/base/CountryProcessor.h, where its
// members keep their place in the order of construction: not a header of its
// own.

 public:
  // ---- Reference records: reading, scoring and recording --------------------
  //
  // A reference record lists sub-entries, each with a primary and a
  // secondary id and a Latin-1 text: '|' ends a sub-entry, 0xA4 ends a
  // section (section s belongs to number slot m_ai64NumberSlotMap[s]), ';'
  // separates the alternatives of a section (house-number ranges), 0xAC the
  // sub-parts of a sub-building section; "S/N" stands for no number. The
  // scores of the eight number slots go to the element results of the match
  // state: score, kind, quality; m_bRuleFlag the section flag (1 after the
  // reset and for a slot the sub-entry has no section for; kept 1 where the
  // reference states the number, cleared where the slot's outcome is no
  // statement of the reference), m_i64CoverageIndex the combination, m_i64Value and
  // m_i64Count the text offset and length, m_i32Code2 the extra code (1
  // settled by an exemption or a promotion, 6 a 900,000 result),
  // m_usText1 the matched number text, m_usText2 and m_usText4 the captured
  // range text and letter, m_usText3 the delivery-service range text (AUS).

  // Reads the current reference record and evaluates it: the text when it
  // may and holds a letter or digit, else the entries without text.
  void FetchReferenceRecord(ProcessorSnapshot& snapshot);
  // Walks the sub-entries for every usable term combination.
  void EvaluateReferenceRecord(ProcessorSnapshot& snapshot);
  bool EvaluateEntriesByLookupText(ProcessorSnapshot& snapshot);
  bool EvaluateEntriesWithoutText(ProcessorSnapshot& snapshot);
  bool EvaluateEntryWithoutText(ProcessorSnapshot& snapshot, std::uint64_t i);
  void RecordReferenceMatch(ProcessorSnapshot& snapshot, std::uint64_t i);
  // The recording's tests: the outcome is no better than the summary of
  // the best (discarded under the compare-with-best option); the noted
  // street score and the street score ceiling.
  bool IsNoBetterThanSummary() const;
  void NoteStreetScore();
  // The sub-entry is a delivery record that nothing typed names: its
  // delivery type is the reference's alone (no input term matched it), no
  // street, building, sub-building or organisation matched, and no input
  // number was scored against it. Such a record adds nothing to its
  // locality but its own postal code, which the input never gave: a
  // reading that takes a town's name for a delivery service ("MELBOURNE
  // VIC 3803" as one text) walks the town's box records, whose codes,
  // scored against the code typed (another place's), would outrank the
  // locality the input gives. It is not recorded; the locality's own
  // state stands for it.
  bool IsUnnamedDeliveryEntry() const;
  // Combination j has candidates and, beside a firmly matched street with
  // candidates, shares one with it.
  bool IsCombinationUsable(std::uint64_t j) const;
  // Sub-entry i is recorded with its own postal code: when it belongs to
  // another postal code than the working match's (or none was matched,
  // the input's code being unknown or missing), that code is matched
  // against the input in its place, so that the recorded state carries the
  // street's code and a contradicting or missing input code is corrected or
  // completed. The code stays the working match for what follows, as any
  // matched code does. A sub-entry without a postal code changes nothing.
  void MatchEntryPostalCode(std::uint64_t i);
  // The text-free evaluation of combination j of sub-entry i: an input
  // number scores 600,000 when both its bounds have fewer than 7 digits,
  // else 250,000; then classified and recorded.
  void EvaluateCombinationWithoutText(ProcessorSnapshot& snapshot, std::uint64_t i, std::uint64_t j);
  // The text-free evaluation of the sub-entries of the target or listed
  // primary ids, of one secondary id, and of those the candidate set takes
  // (`pairMode`: by id pair; `sorted`: the sorted lookup). True when
  // anything was recorded.
  bool EvaluateTargetEntriesWithoutText(ProcessorSnapshot& snapshot);
  bool EvaluateEntriesOfSecondaryId(ProcessorSnapshot& snapshot, std::uint32_t id);
  bool EvaluateEntriesByCandidateSet(bool pairMode, bool sorted, ProcessorSnapshot& snapshot);
  // The candidate set of the reference reads: empty, and whether it holds
  // a primary id (first family) or a secondary id; whether pass 2 passes
  // over a sub-entry for it, and whether the fallback pass takes one.
  bool IsCandidateSetEmpty() const;
  bool CandidateSetHolds(std::uint32_t primary, std::uint32_t secondary, bool sorted) const;
  bool CandidateSetHoldsPair(std::uint32_t primary, std::uint32_t secondary) const;
  bool IsOutsideCandidateSet(std::uint32_t primary, std::uint32_t secondary) const;
  bool FallbackTakesEntry(std::uint32_t primary, std::uint32_t secondary) const;
  // The set is the candidate-set store's hits as the search built them
  // (FillReferenceCandidateSet, after each build of the main and side
  // sets): the postal-code hits as the first family (their postal-code
  // ids, which sub-entries carry as primary ids), the first- and
  // second-word hits as the second and third families (locality ids, the
  // secondary ids), their distinct sub-ids as the sorted lists.
  void FillReferenceCandidateSet();
  ReferenceCandidateSet m_referenceCandidateSet;
  // Sub-entry scoring for combination j over the text [text, end): bit 0
  // some slot weak, bit 1 some slot strong.
  std::int32_t ScoreEntry(const char* text, const char* end, const char* entry, std::uint64_t j);
  std::int32_t ScoreEntryWithoutNumbers(const char* text, const char* end, const char* entry,
                                        std::uint64_t j);
  std::int32_t ClassifyElementResults();
  void PrepareCombination(std::uint64_t j);
  // After PrepareCombination (the scoring of the sub-entry leaves both
  // alone): the street matched, and neither a term of the combination nor a
  // street term typed carries a number.
  bool StreetWithoutNumbers() const;
  // Some street term typed carries a house number.
  bool IsStreetNumberTyped() const;
  // The Spanish scoring of sections with sub-building sub-parts (0xAC):
  // true when it took the sub-entry; `asked` when it asks for it to count.
  bool ScoreSectionedEntry(std::uint64_t j, const char* entry, const char* end, const char* text,
                           ProcessorSnapshot& snapshot, std::uint64_t i, bool& asked);
  std::int32_t ScoreNumberAlternatives(const char* start, const char* end, const char*& cursor,
                                       NumberRange& input, NumberRange& scratch, std::int64_t k);
  std::int32_t ScoreSlotSection(std::int64_t k, const char* text);
  void ScoreSubParts(std::uint64_t j, std::int64_t k, const char* start, const char* text);
  void ScoreSubBuildingAssignments(std::uint64_t j, std::int64_t k, const char* start,
                                   const char* text, ProcessorSnapshot& snapshot, std::uint64_t i);
  // Stores a score with the section-flag rule (cleared for 200,000, and for
  // 250,000 and 500,000 in FASTCOMPLETION and INTERACTIVE).
  void StoreSlotScore(std::int32_t score, std::int64_t k);
  bool PromoteConfirmedSlots();
  // True when `input`, read as a number, fits an alternative of the
  // section of `reference` for slot k with at least 900,000.
  bool NumberFitsReference(const UniString& input, const UniString& reference, std::int64_t k);
  // The leftover placement's number tests: the section test above, and two
  // number texts read as ranges (both parities) and compared in mode `mode`.
  bool NumberFitsSection(const UniString& number, const UniString& partText,
                         std::int64_t code) override;
  std::int32_t CompareNumberTexts(const UniString& a, const UniString& b,
                                  std::int32_t mode) override;
  // The range dialect of the processor: 4 with the element-option byte,
  // else 1 CAN, 2 GBR and MEX, 3 IND, FRA and USA, 0 otherwise.
  std::int32_t RangeDialect() const;

  // The reference entry under evaluation (record index 0 or 0xFFFFFFFF:
  // none) and its lookup text.
  void SetCurrentReference(std::uint32_t recordIndex, std::uint32_t lookupId,
                           const UniString& lookupText);
  void SetNumberSlotMap(const std::int64_t (&map)[8]);
