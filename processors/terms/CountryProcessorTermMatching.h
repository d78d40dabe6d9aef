// CountryProcessor, term matching: element matches filled from search terms,
// links to input terms, equality, re-matching and the term-matching hooks.
// Included once, inside the class body of processors/base/CountryProcessor.h,
// where its members keep their place in the order of construction: not a
// header of its own.

 public:
  // ---- Term matching: element matches, links and term scoring ---------------
  //
  // How the element values of the current candidate (search terms) are
  // matched against the word groups of the input (input terms) and the
  // outcome kept in element matches. Term texts are read by their roles
  // (processors/terms/TermTextRoles.h); scores are 0 to 1,000,000.

  // Fills `match` from `term` under the thresholds, floors and limits of the
  // term's element column (ElementScoreTables.h) and writes the final score
  // back into the term; returns it. Callers classify the match afterwards.
  std::int32_t FillElementMatch(ElementMatch& match, SearchTerm& term, std::int32_t referenceId);
  // Fills `match` for an exact match on a reference entry: 999,999 (or the
  // Canadian locality form), the text normalised for `kind`, the quality
  // code from the third character of `code`. A code too short for the
  // character read counts as not matching: quality 11.
  void FillElementMatchFromCode(ElementMatch& match, std::int64_t kind, const UniString& code,
                                const UniString& text, std::int32_t referenceId);
  // The minimum score that matching a term of `kind` at `levelIndex` must
  // reach; at most 950,000.
  std::int32_t GetScoreLimit(std::int64_t kind, std::int64_t levelIndex);

  // Appends a new search term of (kind, level index); returns 0.
  std::uint64_t AddSearchTerm(std::int64_t kind, std::int64_t levelIndex);
  // Links `term` to the input term (row, column) with `score`; row -1
  // drops the link (the row field stays) and sets the score.
  void LinkSearchTermToInputTerm(SearchTerm& term, std::int32_t score, std::int64_t row,
                                 std::int64_t column);
  // As above for an element match, which also takes the input term's
  // candidate set; row -1 leaves row and candidate set as they were.
  void LinkElementMatchToInputTerm(ElementMatch& match, std::int32_t score, std::int64_t row,
                                   std::int64_t column);
  void LinkElementMatchToInput(ElementMatch& match, std::int64_t row, std::int64_t column);
  // Links the element match (row, levelIndex) to the first input term of
  // `row` at the term's level whose text equals the term's in one of its
  // written forms; `descriptorFlag` becomes 1 when the plain text matched an
  // input term that carries a pre-descriptor. False when none.
  bool LinkEqualInputTerm(SearchTerm& term, std::int64_t row, std::int64_t levelIndex,
                          std::uint8_t& descriptorFlag);
  // Lowers a linked term's score once by 20,000 (not below 0) when a derived
  // input word overlapping its link disagrees with the term's qualifier.
  void PenalizeQualifierMismatch(SearchTerm& term);
  bool IsIdListed(std::uint32_t id) const;
  // True when the term is linked into its own row at its own level.
  bool IsLinkedAtOwnLevel(const SearchTerm& term) const;

  // Links `term` to the best input term of `row` that reaches `minimum` and
  // beats the term's score; `sameLevel` restricts to input terms of the
  // term's level, its absence to the others.
  void MatchTermWords(SearchTerm& term, std::int64_t row, std::int32_t minimum, bool sameLevel);

  // Equality tests of a term against one input term.
  bool IsExactInputTerm(SearchTerm& term, std::int64_t row, std::int64_t column);
  bool IsSameTermText(const SearchTerm& term, const InputTerm& input) const;
  bool IsSameBuildingText(const SearchTerm& term, const InputTerm& input) const;
  // Equal after NormalizeForCompare (dots dropped) and removing all white
  // space; both copies are changed.
  static bool AreTextsEqualLoosely(UniString a, UniString b);

  // Re-matching of a weak term on other levels and rows, and the province
  // matcher of one row.
  void RematchTermWithLimit(SearchTerm& term);
  void MatchTermAgainstRow(SearchTerm& term, std::int64_t row, std::int64_t levelIndex,
                           bool sameLevel);

  // Sets a province term from a composed reference value
  // "descriptor_name_descriptor_tail"; fewer than four parts: status 206.
  void SetTermFromReferenceValue(SearchTerm& term, const UniString& value);
  // The level index of the last locality of the lookup text of `lookupId`
  // that resembles `text` (upper-cased in place); returns 0.
  std::int32_t FindLocalityLevelInReference(UniString& text, std::int64_t& levelIndex,
                                            std::uint32_t lookupId);

  // Compares the postal code of the reference entry `lookupId`, its
  // alternatives and qualifier with the postal-code words of the input; the
  // outcome goes to the postal-code element match.
  void MatchElementAgainstReference(std::uint32_t lookupId);
  // Matches the localities and provinces that the entry `lookupId` names
  // against the input; false when it has no text or its text is corrupt.
  bool MatchSearchTerms(std::uint32_t lookupId, bool firstPassOnly);
  // The alternative names of a locality lookup text; true when one decided
  // the level-1 locality.
  bool MatchAlternativeEntries(StringList& entries, StringList& codes, std::uint32_t lookupId,
                               std::int64_t kind, std::int64_t levelIndex, bool targeted);
  // Repeats the matching of one locality or province level against the kept
  // locality lookup text.
  void RematchAreaTerm(std::int64_t kind, std::int64_t levelIndex);

  // Hooks of the term matching (countries replace them). The length
  // penalty of a short term is slot 69's answer, an exact link score goes
  // through slot 73, and a sub-building term the suite words (slot 75) did
  // not link is tried by slot 76.
  // The base body of slot 75 (MatchSuiteWords): true when a sub-building
  // term was linked by its unit word.
  bool MatchUnitTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                     std::int32_t deduction);
  // The similarity of two element texts: the kind-aware pair score of the
  // term kind `kind` against an input text of kind (row) `code`, the input
  // side first; a non-zero `flag` keeps FASTCOMPLETION's blend off.
  virtual std::int32_t ScoreElementTexts(std::int64_t kind, std::int64_t code, const UniString& a,
                                         const UniString& b, std::int32_t flag);
  // True when the country holds the term equal to the input term.
  bool IsTermEquivalent(SearchTerm& term, std::int64_t row, std::int64_t column);
  virtual void NoteQualifierMatch(SearchTerm& term, std::int64_t column, bool equal);
  // True when the country settled the score of a postal-code input term.
  bool ScorePostalCodeTerm(InputTerm& input, std::int32_t& score,
                                   const UniString& qualifier);
  void MatchPostalCodeQualifier(InputTerm& input, const UniString& qualifier,
                                        std::uint32_t lookupId);
  // True when the country set a province term from a reference value itself.
  virtual bool PresetProvinceTerm(SearchTerm& term, const UniString& value);
  // The first and second descriptor words of a text.
  virtual void SplitStreetDescriptorWords(UniString& first, UniString& second,
                                          const UniString& text, std::int64_t kind);
  // The combined text forms of a term from its text and variant text (the
  // short-form pattern of the term; the variant is normalised in place).
  virtual void ComposeVariantTexts(SearchTerm& term, UniString& variant);
