// CountryProcessor, search keys: the key lists and key groups of the reference
// search, standardised-key and pair scores, search-term filling, street-side
// keys, follow-ups, the single-line predicates and single-term repairs.
// Included once, inside the class body of processors/base/CountryProcessor.h,
// where its members keep their place in the order of construction: not a
// header of its own.

 public:
  // ---- Search keys ------------------------------------------------------------
  // Fills the key lists of the reference search from the input terms:
  // postal-code keys (when the search kinds ask for them), locality keys
  // and their parts, the city states' own names, province keys, then the
  // street-side keys.
  void ComposeSearchKeys();
  // The postal-code keys of input-term row 7, with zero-padded and (Japan)
  // extended forms of short codes.
  void ComposePostalKeys(ProcessorTokenList& list);
  // The keys of the terms of `row` at `level`.
  void ComposeRowKeys(ProcessorTokenList& list, std::int64_t row, std::int64_t level);
  void ComposeLocalityKeys();

  // ---- Search-key groups ------------------------------------------------------
  // A lookup key is a scope key (a postal code's leading characters "#123_",
  // a locality id "4711_", a marked locality id "4711_" and U+00A7) and a search
  // word; these choose the words tried under a scope and when to stop.
  // Kind 0 fills the stores' first group list, any other the second.
  void AddTermGroup(ProcessorToken& token, const UniString& scopeKey, std::uint32_t scopeId,
                    std::uint32_t scopeCount, std::int32_t kind, bool& first, bool& found,
                    bool needLong);
  void AddScopeGroups(const UniString& scopeKey, std::uint32_t scopeId, std::uint32_t scopeCount,
                      std::int32_t kind, bool listMode);
  // As AddScopeGroups, but a list-mode scope key equal to the last one is
  // not tried again.
  void AddScopeGroupsOnce(const UniString& scopeKey, std::uint32_t scopeId,
                          std::uint32_t scopeCount, std::int32_t kind, bool listMode);
  void AddPostBoxGroup(const UniString& scopeKey, std::uint32_t scopeId, std::uint32_t scopeCount,
                       std::int32_t kind);
  void AddPostalCodeScope(const UniString& postalText, std::uint32_t scopeId,
                          std::uint32_t scopeCount, bool listMode, bool wholeText, bool postBox);
  void AddInputPostalCodeScope(bool listMode);
  // A locality id is used once per list mode.
  void AddLocalityScope(std::uint32_t id, std::uint32_t count, bool listMode);
  void AddMarkedLocalityScope(std::uint32_t id, std::uint32_t count, bool listMode);
  // The scope keys of a postal code (two in Great Britain's long key form).
  void PostalScopeKeys(const UniString& postalText, bool wholeText, StringList& keys) const;
  // The first 19 characters of a search word followed by "~S".
  UniString SynonymForm(const UniString& text) const;
  // (The key search asks slot 63 whether a term key is skipped under a
  // scope, and slot 64 for a country's own group for a word nothing was
  // found for.)
  // True when the active group store already holds an entry looked up
  // under the key text `key` (scope key and word joined), in either list.
  bool WasKeyLookedUp(const UniString& key) const;
  // Looks the word of `token` up under `scopeKey` and appends the group
  // found to list `listKind` (1 or 2); true when found.
  virtual bool AddKeyGroup(const ProcessorToken& token, const UniString& scopeKey,
                           std::uint32_t scopeId, std::uint32_t scopeCount, std::int32_t listKind,
                           bool japan, bool needLong, bool alternate);

  // ---- Standardised-key scores (StandardizedKeyScores.cpp) ---------------------
  // The search term's key (then its second variant key and its secondary
  // key while the score is not exact) against the other term's key, in the
  // first measure; the alternate keys (RUS without both: the keys) in the
  // second. `kind` chooses the cache of the other term's forms (up to 5 or
  // higher). 0 to 1,000,000; a raw score above 1,000,000 becomes 999,990.
  std::int32_t ScoreStandardizedKeys(SearchTerm& search, const TermBase& other, std::int64_t kind);
  std::int32_t ScoreStandardizedAltKeys(SearchTerm& search, const TermBase& other,
                                        std::int64_t kind);
  // The two standardisations (16- and 32-bit word positions) of a key with
  // the processor's country; the reading's status.
  std::int32_t StandardizeWordA(WordStandardizerOf<std::uint16_t>& words, const UniString& text,
                                const std::int32_t* kinds, std::uint64_t option,
                                bool noStreetTypes, bool referenceSide, std::int64_t kind);
  std::int32_t StandardizeWordB(WordStandardizerOf<std::uint32_t>& words, const UniString& text,
                                const std::int32_t* kinds, std::uint64_t option,
                                bool noStreetTypes, bool referenceSide, std::int64_t kind);
  // True for the countries whose first language is Cyrillic (BLR, KAZ,
  // RUS, UKR): their keys are standardised with the Cyrillic option.
  bool HasCyrillicKeyOption() const;
  // The word kind of an input term's plain key through the first-measure
  // word cache (rows up to 5, else the higher cache); a new entry is read
  // in mode 3 with the row as word type (StandardizedKeyScores.cpp).
  bool StandardizedWordKind(const UniString& key, std::int64_t row, InputTerm& term,
                            std::int32_t& kind) override;
  StandardizedWordCache<std::uint16_t> m_firstMeasureWords{m_pAllocator};
  StandardizedWordCache<std::uint16_t> m_firstMeasureHigherWords{m_pAllocator};
  StandardizedWordCache<std::uint32_t> m_secondMeasureWords{m_pAllocator};
  StandardizedWordCache<std::uint32_t> m_secondMeasureHigherWords{m_pAllocator};

  // ---- Term scoring parts -------------------------------------------------------
  // 1,000,000 for the same text; for equal alternate names 995,000 less
  // 5,000 per character the two normalised keys differ in; else 0.
  std::int32_t ScoreSameTermTexts(const SearchTerm& term, const InputTerm& input) const;
  // The penalty (to be subtracted) for differing digit and letter counts
  // and house numbers of the two terms.
  std::int32_t ComputeTermPenalty(const SearchTerm& term, const InputTerm& input) const;
  // A key-path score less its penalty: 1,000,000 stays, a score not above
  // the penalty gives 0, from 980,000 on (or match class 15) only half the
  // penalty counts.
  static std::int32_t ApplyTermPenalty(std::int32_t score, std::int32_t penalty,
                                       std::int32_t matchClass);
  // Blends a score e with a plain string similarity d of the two terms.
  void BlendTextSimilarity(std::int32_t& score, SearchTerm& term, const InputTerm& input);
  static std::int32_t BlendScores(std::int32_t e, std::int32_t d);
  // Raises `score` when the letters are the initials of the words.
  void ScoreInitials(std::int32_t& score, const UniString& words, const UniString& letters) const;

  // ---- Pair scores and search-term links (StreetNamePairScoring.cpp,
  //      SearchTermScoring.cpp, SearchTermLinking.cpp) -------------------------------
  // The score of `term` against `input`: street terms by ScoreStreetTerm,
  // other kinds by the kind-aware key measures; blended with the string
  // similarity in FASTCOMPLETION. `detail` receives the comparison detail.
  std::int32_t ScoreTermAgainstReference(SearchTerm& term, InputTerm& input, std::int64_t kind,
                                         TermScoreRecord& record) override;
  // The country correction of a street term's key-path score before its
  // penalty is taken off is slot 92 (ScoreStreetNames).
  std::int32_t ScoreStreetTerm(SearchTerm& term, InputTerm& input, MatchFlags& detail);
  // Japan: the score of a street term whose native keys were compared,
  // lowered when the input names another chome number than the reference
  // or a single character against a longer name.
  std::int32_t LowerJapaneseStreetScore(std::int32_t score, const SearchTerm& term,
                                        const InputTerm& input) const;
  // Two texts of the given kinds (the first the input side) on the
  // 0..1,000,000 scale; kind 0 scores as ScoreStreetNamePair. Unless
  // `noBlend`, FASTCOMPLETION blends a score below 1,000,000 with the plain
  // string similarity.
  std::int32_t ScoreTextPair(std::int64_t searchKind, std::int64_t inputKind, const UniString& a,
                             const UniString& b, bool noBlend);
  // Token-list similarity of the terms' key texts (composed, extended and
  // split keys) and of their native-script keys.
  std::int32_t ScoreKeyTexts(SearchTerm& search, InputTerm& input);
  std::int32_t ScoreKeyTextsOfKind(SearchTerm& search, InputTerm& input, std::int64_t inputKind);
  std::int32_t ScoreNativeKeys(SearchTerm& search, InputTerm& input);
  std::int32_t ScoreNativeKeysOfKind(SearchTerm& search, InputTerm& input, std::int64_t inputKind);
  // Rewrites the input's name so that an abbreviation at its end that
  // stands for a word of the reference's trailing descriptor is the whole
  // descriptor; false when no word of the descriptor (but its first) ends it.
  bool BuildAbbreviatedKey(UniString& out, const InputTerm& input, const UniString& descriptor);
  // Fills `detail` from the last token-list comparison of the first-form
  // (or with `nativeMatcher` the second-form) matcher; nothing when none ran.
  void FillMatchDetail(MatchFlags& detail, bool nativeMatcher) const;
  // Builds the two terms of a text pair: `first` as an input term of
  // `inputKind`, `second` as a search term of `searchKind`, keys composed.
  void PreparePairTerms(InputTerm& input, SearchTerm& search, const UniString& first,
                        const UniString& second, std::int64_t inputKind, std::int64_t searchKind);
  std::int32_t ScorePreparedPair(SearchTerm& search, InputTerm& input, std::int64_t inputKind,
                                 bool streetRules, bool joinSyllables);
  // True when a Chinese-script country's term lacks the native key that
  // the input has and the input holds Han or kana (the first class-flag
  // word, or with `bothWords` either).
  bool RefusesUnmatchedScript(const SearchTerm& term, const InputTerm& input,
                              bool bothWords) const;
  // The letter-and-digit form tests of the search-term links.
  bool FailsFormTests(const SearchTerm& term, const InputTerm& input) const;
  // Dutch: an input starting with a digit word read as letters may score
  // better against the term's key.
  void ScoreDutchDigitWord(const SearchTerm& term, const InputTerm& input, std::int32_t& score);
  void RewriteDigitsAsLetters(UniString& word);
  // Japanese: a two-thirds score of two three-character names that share
  // their first and last character, and a class name "X組", are raised.
  static void RaiseJapaneseNameScore(const UniString& termName, const UniString& inputName,
                                     std::int32_t& score);
  // China (ChineseSplitCandidate.cpp): once per record, a street-less input
  // term whose text ends in the term's key and whose tail is a line of the
  // input gives a copy of the first candidate with the head as its
  // building and the tail as its street.
  void AddChineseSplitCandidate(const SearchTerm& term, const InputTerm& input,
                                std::int32_t score, std::int64_t row);
  std::uint8_t m_bChineseSplit = 0;
  // The settings the search-term links read: the digit-start setting, the
  // processor's candidate set and the short-name mismatch mark they set;
  // the script option word of the native-key comparison.
  std::uint8_t m_bDigitStartSetting = 0;
  ZBRL::BitSet m_termCandidates{m_pAllocator, 128, 128, 1};
  std::uint8_t m_bShortNameMismatch = 0;
  std::uint32_t m_ui32ScriptOption = 0;

  // ---- Search-term filling from reference words (SearchTermFilling.cpp) ------
  // Fills `term` from a reference word text "descriptor_type_name_type_
  // descriptor_extra" (its kind and sub-kind kept); `languageSlot` (0 none,
  // 1-9) names the word's language in the database's language list.
  // The descriptor (trailing or leading) and type words of a piece, and the
  // name split of a name text.
  void FillTermDescriptor(SearchTerm& term, const UniString& piece, std::int64_t kind,
                          bool trailing);
  void FillTermType(SearchTerm& term, const UniString& piece, bool trailing);
  void SplitTermName(SearchTerm& term, const UniString& name);
  bool IsStreetTypeSuffix(const UniString& suffix);
  // False when the word's language is French, Italian or Spanish in a
  // database of several languages: such words keep their compounds.
  bool AllowsCompoundSplit(std::int64_t languageSlot) const;
  // Splits a street type off the end of a compound street name ("...STR",
  // " LANDSTR", a street-type suffix); true when one was split off.
  bool SplitCompoundStreet(SearchTerm& term);
  // France: the alternation pattern "_" first word (and a keyword after
  // it) "^^_" name pattern of the rest "__" of a street term with no
  // descriptor or type words and a name of several words.
  void BuildFrenchAlternatePattern(SearchTerm& term);
  // Fills `term` from an input-side text "descriptor_name_descriptor_
  // extra" (a text without '_' is a bare name; kind and sub-kind kept).
  void PrepareSearchTermWords(SearchTerm& term, const UniString& text) override;
  // Street and building words of the tagged reference texts fill their
  // terms as reference words without a language.
  void PrepareStreetSearchTermWords(SearchTerm& term, const UniString& word,
                                    std::int32_t mode) override;
  // A space between the name's trailing digits and the letters before them,
  // carried into the key text; the normalised name follows the name when
  // `normalisedToo`.
  void SeparateNameNumber(SearchTerm& term, bool normalisedToo);
  // The processor's street-form setting (1, 2, 4, 8 turn the keyword
  // splits of reference words off).
  std::uint32_t m_ui32StreetForm = 0;
  // The street type the element corrections keep for the current street
  // ("KM" makes a reference street name lose its trailing " KM"); no step
  // sets it yet.
  UniString m_usCurrentStreetType{m_pAllocator};

  // ---- Street-side search keys (StreetSideKeys.cpp) ---------------------------
  // The key hook: ComposeStreetKeys over the rows the search kinds select
  // (street with 0x40, building always, sub-building with 0x200,
  // organisation with 0x400), street and organisation again while K6 is
  // empty.
  virtual void ComposeCountryKeys();
  // Adds the search tokens (K6) and term keys of every term of `row` (0, 2,
  // 3 or 4), in the key scheme of the reference data, and the row of each
  // new token and key to the two row arrays.
  void ComposeStreetKeys(std::uint64_t row);
  void ComposeStreetKeysA(const InputTerm& term, std::uint64_t row);
  void ComposeStreetKeysB(const InputTerm& term, std::uint64_t row);
  // The street tokens of a text, and of its second transliteration in the
  // Cyrillic and Greek countries; mode 4 when `wide`, else 2.
  void AddConvertedTokens(const UniString& text, bool wide, bool flag);
  // The ordinal form ("5TH") of a leading number 1-20 of the term's words.
  void AddOrdinalTokens(const InputTerm& term);
  // Term hook: Malaysia also tokenizes the second key without its trailing
  // number word.
  virtual void AdjustTermKeys(const InputTerm& term);
  // Set once a country added tokens of its own form to the street tokens
  // (a kilometre marker of a Brazilian street term).
  std::uint8_t m_bExtendedStreetTokens = 0;
  void SplitStreetKey(ProcessorTokenList& tokens, const UniString& piece);
  // Hands every key form of the term to SplitStreetKey with K6.
  void SplitVariantKeys(const InputTerm& term);
  void ComposeCompletionKeys();
  void PruneWildcardTokens();
  // A text through the country's conversion passes, upper-cased (Japan:
  // passes 10 and 0, hyphens dropped).
  UniString ProcessorForm(const UniString& text) const;
  // The tokenizer's street tokens (into K6 and the term keys) and edge keys
  // (into the term keys) of a copy of `text`.
  void AddStreetTokens(const UniString& text, bool fewer);
  void AddTermEdgeKeys(const UniString& text, bool fewer);
  // The key word of an input term: its normalised key, else its text.
  static const UniString& StreetKeyWord(const InputTerm& term);
  // The key-composition scheme of the reference data (42-100: the second
  // scheme) and the input-term row of every K6 token.
  std::int16_t m_i16KeyScheme = 0;
  ZBRL::GrowableBuffer<std::uint64_t> m_tokenRows{m_pAllocator, 1};

  // ---- Search follow-ups (SearchFollowUps.cpp) ------------------------------
  // Once per address: the current lookup key with a compass word before the
  // street's alternative text, then after the key, until a variant's group
  // settles the street.
  void TryCompassKeys();
  // Looks a key text up and reads its group; true when that settled the
  // street.
  virtual bool ReadKeyGroup(const UniString& text);
  // Canada with a partial postal code: every scope id of the set whose
  // postal code matches above 799,999 makes its first (id, sub-id) pair
  // current and reads its record when the match is acceptable; a scope id
  // without pairs is passed over.
  void ReadCanadianMainSet(const WordHit& set);
  // Reads main set `set`: in Canada, when the first postal-code term's key
  // word has at most five characters (a partial postal code), the Canadian
  // way; otherwise its entries directly.
  void ReadMainSet(std::uint64_t set);
  std::uint8_t m_bSkipFollowUp = 0;

  // ---- Single-line candidate predicates (SingleLineCandidatePredicates.cpp)
  // Deactivates a candidate without postal code or locality: always in the
  // strict single-line mode, else when its streets, buildings and
  // organisations are all empty.
  void DropPlacelessCandidate(CandidateRecord& candidate) const;
  // Filled entries: a street 0 to 2 (named, with a number part), delivery
  // services, buildings and sub-buildings with elements or parts,
  // organisations with elements, and every postal code, locality and
  // province.
  std::uint64_t CountFilledEntries(const CandidateRecord& candidate) const;
  // True when the candidate's only entry is one numbered street whose full
  // text is the single-line text, of fewer than six words.
  bool IsWholeInputStreet(const CandidateRecord& candidate) const;
  // True when the candidate's one street is named and numbered and, when
  // `needLocality`, its first locality is known to the reference data.
  bool IsNumberedStreetCandidate(const CandidateRecord& candidate, bool needLocality);
  // True when the candidate's postal code and first locality are known to
  // the reference data (with `allowPartial`, also a candidate that names
  // only one of them, or neither); a US locality ending in a state may be
  // split into locality and province on the way.
  bool IsPlaceKnown(CandidateRecord& candidate, bool allowPartial);
  // True when the candidate has one postal code, the reference data knows
  // it and its first locality, and the code serves that locality.
  bool IsPlaceOfPostalCode(const CandidateRecord& candidate);
  // True when the candidate's hint score lies far enough below the best
  // score, or its number or locality texts make it implausible; may
  // deactivate the candidate whatever it answers.
  bool IsOutscoredCandidate(CandidateRecord& candidate, std::uint32_t bestScore,
                            std::uint64_t position);
  // Narrows the candidates of a one-line input before any search is spent
  // on them: a lone formatted line becomes a street; placeless, unknown,
  // unnumbered, derived and outscored candidates lose their active flag.
  void FilterSingleLineCandidates();
  bool SplitUsState(CandidateRecord& candidate, const UniString& text, IdSet& ids);
  // A postal-code text the reference index does not know; the base knows
  // none.
  virtual bool AcceptPostalCodeText(const UniString& /*text*/) { return false; }
  // The longest house number of the reference settings (setting byte 1).
  std::uint8_t m_bMaxHouseNumberLength = 0;
  // The data variant of the reference data (header byte 2000).
  std::uint8_t m_bDataVariant = 0;
  // The single-line text (trimmed, upper case) that the filter reads; the
  // strict single-line mode is the construction's m_bSingleLineOnly.
  UniString m_usSingleLineText{m_pAllocator};

  // ---- Single-term repairs -----------------------------------------------------
  // Scores the search term (kind, sub-kind) afresh against the input and
  // refills its element match; a term that scores lower than before loses
  // its full text.
  SearchTerm& RematchSearchTerm(std::int64_t kind, std::int64_t subKind);
  // Re-scores the organisation term of a match whose postal code is perfect.
  void RematchOrganizationTerm();
  // True for "POBOX", "PO BOX", "P O BOX", "P.O. BOX" and "P.O.BOX".
  static bool IsPostOfficeBoxText(const UniString& text);
