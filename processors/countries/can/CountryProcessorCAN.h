// CountryProcessorCAN: the country processor of Canada (CountryIndex 38).
// It runs the base run sequence of CountryProcessor and shapes it through
// the slots it overrides: Canadian postal codes (a rural code has "0" as
// its second character), rural routes, suburban services and general
// delivery in English and French, delivery installations and stations
// ("SUCC", "STN"), bilingual street types and directionals, provinces, unit
// designators, and the built-in results of the CERTIFIED mode.
//
//     CountryProcessorCAN processor(arguments);  // arguments.country == 38
//     std::int32_t internal = processor.Run();
//
// Each hook keeps its own name and is reached from the slot (or the base
// virtual) the base calls at that point; the override only forwards (see
// CanadianProcessor.cpp). A hook that does not apply answers as the base
// and changes nothing.
//
// Thread-safety: one object per QV_Process call, used on the calling
// thread; it keeps nothing between calls. The word tables it reads are
// constant.

#ifndef QV_PROCESSORS_COUNTRIES_CAN_COUNTRYPROCESSORCAN_H
#define QV_PROCESSORS_COUNTRIES_CAN_COUNTRYPROCESSORCAN_H

#include <cstdint>
#include <initializer_list>

#include "processors/base/CountryProcessor.h"

namespace QV {

class CountryProcessorCAN : public CountryProcessor {
 public:
  // The base construction, then the Canadian members: empty carry and rule
  // texts, the reference option flag from byte 536 of the reference file's
  // header (false without a header), every flag false, split search-term
  // words and the group-limit base 1 (limits 5, 10 and 20).
  explicit CountryProcessorCAN(const CountryProcessorArguments& arguments);
  ~CountryProcessorCAN() override;

  // ---- Preset results of the CERTIFIED mode (CanadianPresetResults.cpp) ----

  // True when the input is one of the twenty-two built-in addresses: one
  // result, a copy of the input candidate with fixed statuses, is then in
  // the result list. False, nothing written, otherwise. Only Run asks it,
  // and only in CERTIFIED mode.
  bool TryPresetResult();
  // The five writers: each appends one result built from the input
  // candidate and writes its ElementInputStatus (box "60606000003600000000",
  // route "60606060300000000000", street "60606060600000000000", unit
  // "60606060600000500000", province "60603060600000000000"); the street
  // and province writers also set digit 14 of the run's resolution code to
  // 2 and copy the run's status codes into the result.
  void WritePresetBoxResult();
  void WritePresetRouteResult();
  void WritePresetStreetResult();
  void WritePresetUnitResult();
  void WritePresetProvinceResult();
  // The copy of the input candidate into `result`, LanguageISO3 "ENG" when
  // empty, and the SERP status `serp` in value slot 0 of the kind-8
  // enrichment record (found or appended) when EnrichmentSERP is ON.
  void InitPresetResult(CandidateRecord& result, MatchState& state, const char* serp);

  // ---- Word tests and shared rewrites (CanadianWordRewrites.cpp) ------------

  // False for an empty word; true for a post-office-box form ("CASE
  // POSTALE", "PO BOX", "CP"); with `boxOnly` false otherwise; else true for
  // the rural-route, suburban-service and general-delivery forms while the
  // current reference postal code is rural (second character "0"). (Also
  // known as IsDeliveryInstallationWord.)
  bool IsCanadianDeliveryWordAllowed(const UniString& word, bool boxOnly) const;
  // A trailing province form of `text` (its last word, upper-cased) becomes
  // the candidate's province (a residue entry when it has one), and then a
  // trailing locality of the country lexicon its locality (or residue
  // text); `text` loses the words taken. True when either was taken.
  bool SplitTrailingProvinceAndLocality(CandidateRecord& candidate, UniString& text);
  // Street entries a (type before the name) and b (type after it) with the
  // same name and types of one group name one street: the one without a
  // house number (b when a has one) moves to a residue entry. True then.
  bool ResolveSameNameStreets(CandidateRecord& candidate, std::uint64_t a, std::uint64_t b);

  // ---- Word patterns (CanadianWordPatterns.cpp) ------------------------------

  // The variant pattern and second form of a descriptor word: kind 0 a
  // street type, kind 1 a delivery-service word (station words included)
  // give their table's pattern; other words and kinds a plain pattern
  // ("WORD^^"). A trailing '.' leaves `word`.
  void BuildDescriptorPattern(UniString& pattern, UniString& second, UniString& word,
                              std::int64_t kind);
  // The same for a directional word (kind 0; joined compass words such as
  // "NORTHEAST" are spelt out in `word` first); a table pattern leaves
  // `second` as it was; a plain pattern is "?WORD^^".
  void BuildDirectionalPattern(UniString& pattern, UniString& second, UniString& word,
                               std::int64_t kind);
  // The province pattern of a term (into its name variant): with
  // `lookUpCode` the group whose code is `text` gives its pattern and its
  // French-form pattern (into the second name variant); without, a group
  // one of whose forms is `text` or the term's text gives "CODE^^" and
  // turns `text` into the code, and any other text a plain "?TEXT^^"
  // (false).
  bool BuildProvincePattern(TermBase& term, UniString& text, bool lookUpCode);

  // ---- Street tokens (CanadianStreetTokens.cpp) ------------------------------

  // The street text of a street input term once with each plausible English
  // directional between name and type, as search tokens: none when the
  // term's directional is a compass word; NE, NW, N for one beginning with
  // "N"; SE, SW, S for one beginning with "S"; all eight otherwise.
  void AddStreetTermTokens(const InputTerm& term);

  // ---- Term grading and reference parts (CanadianTermGrading.cpp) ----------

  // Grades the name, street type and directional of street search term
  // `term` against its linked input term (13 agrees, 7 differs, 8 missing in
  // the input) and counts the agreeing parts; a term without a link only
  // loses its type grade.
  void GradeSearchTermParts(SearchTerm& term);
  // A reference street part whose fifth character is "1" and third not "3"
  // makes the street match of `term` perfect (1,000,000, kind 6, quality
  // 13), its type grade 13 and one more agreeing part. A part shorter than
  // five characters changes nothing.
  void CheckStreetPart(SearchTerm& term, const UniString& part);
  // The building class of a reference building part: its third character
  // d (0 when no digit) picks word 49 + d of the header's type masks; bit
  // 0x400 of that word's bits 8 to 15 (within the building-class bits)
  // sets the summary's building type A, else B. Without a read header
  // nothing is set. Neither flag is ever cleared here.
  void ClassifyBuildingPart(const UniString& part);
  // True, `score` 1,000,000 and `reference` the processor's postal code,
  // when the normalised text of postal-code input term `input` equals
  // `reference`; false, nothing changed, otherwise.
  bool MatchPostalCodeTerm(InputTerm& input, std::int32_t& score, const UniString& reference);

  // ---- Result keeping (CanadianResultKeeping.cpp) ----------------------------

  // True when the current result (`current`) duplicates kept result `kept`:
  // same building classes and unit texts (unless `sameBuilding`), locality
  // index, postal code, street, house-number and delivery-service result
  // qualities, organisations (both of quality 8 unless one was cleared),
  // second-row delivery service, building and delivery-service texts.
  bool IsSameKeptResult(const CandidateComparison& current, const CandidateComparison& kept,
                        bool sameBuilding);
  // With `flag` set: false, nothing changed. Otherwise true (reject) for a
  // current candidate without a street match outside FASTCOMPLETION; else
  // the window becomes 200,000 and the answer is false.
  bool GetResultScoreWindow(std::int32_t& window, bool flag);
  // Never rejects: a kept result with the current street text (or both
  // without one) and the current candidate share their building classes.
  bool RejectAgainstKeptResult(std::uint64_t kept);
  // True when the current and the kept result are the same outcome and
  // both or neither have their directional graded 13.
  bool OrderAgainstKeptResult(std::uint64_t kept);
  // Two points to A when its postal verdict is not "worse", neither
  // sub-building result has a match kind, and only B's has a quality.
  void AddPreferencePoints(const CandidateComparison& a, const CandidateComparison& b,
                           std::uint32_t& points);
  // False (the comparison ends) when A and B are the same outcome.
  bool ContinuePreference(const CandidateComparison& a, const CandidateComparison& b);

  // ---- Reference walks (CanadianReferenceWalk.cpp) ----------------------------

  // The verdict on the match `state` holds: 1 accept (a rural current
  // postal code, second character "0", or a record flagged 0x10), 2 refuse
  // (a FIRE ROUTE street against an input street typed "RD" or untyped; a
  // HWY street against an all-digit input street not typed "HWY"), 0 no
  // verdict.
  std::int32_t DecideMatchAcceptance(const MatchState& state);
  // Ends the search after a recorded match with a lookup text (the street
  // step's limit not read), a unit match of quality 6 at most, an exact
  // urban postal code and street, locality terms without second-level
  // delivery-service terms, and a street search term beginning with a
  // digit.
  void OnReferenceMatchRecorded();

  // ---- Reference reading (CanadianReferenceReading.cpp) -----------------------

  // Makes the listed record `id` the current match of the postal code:
  // nothing when the postal-code match already carries it; the saved
  // postal match restored (its text, cut to six characters, the postal
  // code; the postal records' flags the current record's) when it is the
  // saved match's; otherwise the record's postal code read and scored.
  void LoadReferenceRecordAt(std::int32_t id) override;

  // True (the expansion of reference entries ends) unless the first row's
  // delivery-service match holds "GD".
  bool StopReferenceExpansion();
  // True skips the first pass over the reference ids: only in CERTIFIED
  // mode with a saved postal match; then for postal records flagged 0x10,
  // a rural postal code, or a house number matched (kind not 0 or 3, and
  // not a missing delivery service beside records flagged 0x20) whose unit
  // result has kind 6 or 0.
  bool SkipFirstReferencePass();
  // 95: the text-free evaluation's question when the input has no
  // delivery-service term and the match state none of the flags 0x2107.
  bool AcceptsReferenceRecord() override;
  // 96: the reading's question before its pass over the sub-entries the
  // targeted pass left.
  bool SkipsReferenceField() override;
  // 98: the reading's step before it compares the street numbers.
  void OnReferenceRoute() override;
  // True skips the second pass: never in FASTCOMPLETION; with a saved
  // postal match; else only in CERTIFIED mode, for a street of quality 6
  // or below or a house number matched.
  bool SkipSecondReferencePass();
  // Notes rural-route input: the first row's delivery-service match and the
  // first delivery-service input term both read "RR".
  void OnCandidateSetsIncomplete();
  // Whether a part that reference record states at `stated` is accepted
  // for element result `index`: only parts stated at 250,000 beside a saved
  // postal match, of a record whose id the processor lists, for the house
  // number, the delivery service (or a rewritten unit) of postal records
  // flagged 0x10, or a box's delivery service of postal parts flagged 0x10.
  bool AcceptWeakReferencePart(std::int64_t index, std::int32_t stated);
  // 99: the part scoring's question on element result `slot`, whose score
  // holds the stated one when the slot is asked.
  bool IsReferencePostBox(std::int64_t slot) override;

  // ---- Candidate evaluation (CanadianCandidateEvaluation.cpp) -----------------

  // True skips the evaluation of the current candidate: street and postal
  // code both partial (street below 900,000, 950,000 with a digit) in
  // CERTIFIED mode or with a saved postal match; a partial second-row
  // delivery service beside a weak delivery-service result; a partial
  // postal code (at most 799,999) without street, organisation or exact
  // delivery service. Outside CERTIFIED mode it clears the re-match mark.
  // Beside an exact street, locality and postal code a unit written "12."
  // becomes an empty rule match (quality 4, kind 2); with an exact postal
  // code a partial organisation whose input holds a whole word of its
  // match (two characters or more) scores 900,000.
  bool SkipCandidateEvaluation();
  // In CERTIFIED mode a candidate of total 1,000,000 ends the search when
  // none of its postal code, locality and street is missing (quality 8),
  // its reference flags hold neither 0x100 nor 0x80000 and its unit result
  // is no rule match (quality 4); or when both rows hold an exact delivery
  // service and the flags hold 0x40. Flag 0x40 with an exact delivery
  // service but a result of quality 0 or 4 never ends it.
  void DecideSearchEnd();
  // Whether match state `state` counts as complete: a postal code of
  // quality 10 or more, a province of 7 or more, a locality of 860,000 or
  // more (unless the candidate sets were re-matched) and a saved postal
  // match; then a rural postal code, else bit 0x10 of the postal records'
  // flags.
  bool IsCandidateComplete(const MatchState& state) const;

  // ---- Element corrections (CanadianElementCorrections.cpp) ------------------

  // The corrections of the current candidate's element matches at the end
  // of the conflict step, in this order: an unheld delivery service
  // dropped (CERTIFIED) or settled; a threshold street beside a weak
  // locality scored 0; the house number cleared (only "...999999" under the
  // reference option flag); an entry without a street part loses its
  // street; a perfect rural answer counted, a rural route taking the
  // street's place; a second delivery service repeating the locality
  // emptied; the postal-code floor 600,000; rural entries without a street
  // part lose their delivery services; general delivery or a rural route
  // of the input kept as a rule match; a class-marked locality lowered
  // unless the reference text confirms it; corrected input lowered by 50;
  // an unasked second delivery service cleared.
  void CorrectCandidateElements();
  // Sets m_bCorrectedTermUsed when an input term carrying its corrected flag
  // covers the current candidate, clears it otherwise.
  void NoteCorrectedTermUsed();
  // True when a locality alternative of the reference text ("L1" opening a
  // group of "A" pairs) names a locality input term: untyped with a fifth
  // code character "1", or typed with the postal code starting with the
  // type. Texts and codes pair up to the shorter list.
  bool ConfirmLocalityAlternative();
  // True when an input term of row `row` (level subKind + 1, or none)
  // holds the normalised words of `term`.
  bool HasMatchingInputTerm(const SearchTerm& term, std::int64_t row, std::int64_t subKind) const;
  // True when the codes of the reference text hold a street item.
  bool ReferenceHasStreetPart() const;
  // The summary of the current candidate before the final adjustments of
  // its total: the street term of a street part (texts and grades), the
  // unit text and form, the unit hints beside an exact postal code (a
  // record flagged 0x10 makes the unit result a rule match), 1,050 off a
  // partial unit, and a reference-only street cleared on an entry without a
  // street part.
  void AdjustCandidateTotal();

  // ---- Follow-up walks over reference ids (CanadianReferenceIdWalks.cpp) -----

  // After a group read stopped early at `index` of `list`: rural-route or
  // suburban-service input without a matched street walks the rest of the
  // list (the first kept state's summary then notes two or more exact
  // delivery services that dropped their street for the route, when two
  // rural postal codes matched and the reference text has alternatives);
  // input with unit information walks the rest for unit and building
  // entries whose lookup text holds the street's name, type and
  // directional, recording into `snapshot`. Each walk ends the search.
  void OnReferenceIdsScanned(const SelectedEntryIds& list, std::uint64_t index,
                             ProcessorSnapshot& snapshot);
  void WalkRemainingRouteIds(const SelectedEntryIds& list, std::uint64_t start,
                             std::uint64_t count);
  void WalkRemainingUnitIds(const SelectedEntryIds& list, std::uint64_t start,
                            std::uint64_t count, ProcessorSnapshot& snapshot);
  // The summary of the first kept state; null without one.
  CandidateAttributes* KeptSummary();
  // Once per run, for a candidate set none of whose pairs was acceptable
  // beside an exact postal code and a partial street no input term gave:
  // the street search term emptied and the set's pairs walked again
  // (`found` set for each acceptable one, recorded into `snapshot`) until
  // the search budget is spent.
  void RetryCandidateSet(bool& found, ProcessorSnapshot& snapshot);
  // 52 and 68: the two walks.
  void AdjustMergedRoute(const UniString& key, std::uint64_t position,
                         ProcessorSnapshot& snapshot) override;
  void AdjustResultOrder(bool found, ProcessorSnapshot& snapshot) override;

  // ---- Result merging (CanadianResultMerge.cpp) ------------------------------

  // True (the post-processing of the result lists is skipped) for input
  // without postal-code terms whose first delivery-service term is "RR" or
  // "SS" while the delivery-service result matched nothing.
  bool HandleResultPostProcessing();

  // True when the merge may go on to its wider searches: always with other
  // than one kept state outside CERTIFIED mode, and with no kept state at
  // all; otherwise as the first kept state's delivery service, street and
  // outcome flags say (flags 0x22 or bit 0x80 with 0x20: true; 0x20 alone:
  // false).
  bool AllowFurtherSearch();

  // ---- Candidate-set walks (CanadianCandidateSetWalks.cpp) --------------------

  // True (the full key search ends here) for CERTIFIED input of a rural
  // postal code without street-side terms: main set `index` (kind 1) is
  // walked id by id, a run of equal ids once, each id matched and the
  // candidate sets re-matched; after an exact first id the set's later ids
  // are listed. False, nothing done, otherwise.
  bool HandleCandidateSet(std::uint64_t index);
  void WalkCandidateSetIds(const WordHit& set);
  // Beside a saved postal match in CERTIFIED mode (with `flag` only for
  // postal records flagged 0x10): the locality and province of every
  // candidate set matched again over its scope ids (sets of more ids than
  // the effort level's limit left out), weak localities scored 0, the kept
  // states reset before the first re-match of the run; true then. Else
  // true only for delivery-service input no delivery service matched; false
  // without a saved postal match.
  bool RematchCandidateSets(bool flag);
  // 54 and 58: the two hooks of the full key search.
  bool PreferSecondList(std::uint64_t set) override;
  bool KeepsResult(std::int32_t side) override;

  // ---- Preference veto (CanadianPreferenceVeto.cpp) ---------------------------

  // True when result A (`a`) must not be preferred to result B (`b`); false
  // leaves the decision to the base comparison. On two of its paths it
  // writes a code: B's postal-code match gets resolution code 1 just before
  // a veto, A's sub-building result gets form code 1 and the rules go on.
  bool VetoPreference(CandidateComparison& a, CandidateComparison& b);

  // ---- Slot overrides --------------------------------------------------------

  // 30: province patterns (the short form is the text; the padding asks
  // for the code look-up, as the base's callers set it).
  bool ProvinceWordPattern(TermBase& term, UniString& shortForm, bool pad) override;
  // 34: descriptor patterns (on a copy of the word: the slot's word is
  // constant).
  void StreetDescriptorWords(UniString& pattern, UniString& key, const UniString& word,
                             std::int64_t kind, bool padWordCounts, bool noInitialAbbreviation,
                             bool keywordsOnly) override;
  // 36: directional patterns.
  void StreetDirectionalWords(UniString& pattern, UniString& key, UniString& word, std::int64_t kind,
                              bool pad) override;
  // The street tokens (the base's term-key hook, the street row).
  void AdjustTermKeys(const InputTerm& term) override;
  // 121: the preset results.
  bool UseCertifiedPath() override;
  // The term grading of a street term scored below 999,999.
  void OnStreetTermScored(SearchTerm& term) override;
  // 77: the postal-code input term against the reference's second code.
  bool ScoreReferenceElement(InputTerm& input, std::int32_t& score,
                             const UniString& qualifier) override;
  // The result keeping of the ranking.
  bool RankA(const CandidateComparison& current, const CandidateComparison& ranked,
             bool sameBuilding) override;
  bool RankD(std::int32_t& window, bool dropped) override;
  bool RankE(std::uint64_t ranked) override;
  bool RankF(std::uint64_t ranked) override;
  void CompareCandidateDetails(CandidateComparison& a, CandidateComparison& b,
                               std::uint32_t& result, std::int32_t& value1,
                               std::int32_t& value2) override;
  bool PrefersCandidate(CandidateComparison& a, CandidateComparison& b, std::int32_t value1,
                        std::int32_t value2) override;
  // The preference veto of the candidate rating.
  bool CompareCandidates(CandidateComparison& a, CandidateComparison& b) override;
  // The match recording of the group reads.
  void AdjustMergedResult() override;
  // The merge's permission to search on.
  bool CompareMergedTexts() override;
  // 56: the post-processing skip, else the base's answer.
  bool SkipsResultMerging() override;
  // The start of the conflict step: the evaluation skip; its end: the
  // search end.
  bool SkipsConflictCheck() override;
  void OnConflictCheck() override;
  // 114: the summary and total of the current candidate, after the base's
  // own adjustment.
  void AdjustAssignedElement(CandidateRecord& candidate, std::int64_t kind) override;
  // 55: the match verdict (no verdict: the base's answer).
  std::int32_t AcceptsMatch(const MatchState& state) override;
  // 88 and 89: the building class and the perfect street part of a
  // street-level record's building and street words, from their codes.
  void OnStreetKeyword(SearchTerm& term, const UniString& partText) override;
  void OnSuiteKeyword(SearchTerm& term, const UniString& partText) override;

  // ---- Candidate corrections (CanadianCandidateCorrections.cpp) -------------

  // Before the rules (slot 119): a postal code typed in a building goes to
  // the residue; "RANGE" + "ROAD 5" becomes the name "RANGE ROAD 5" (and
  // "RGE RD" + "232" the name "RGE RD 232"); "ST" + "E" around house
  // number 101 becomes street 101 ST E; a trailing "RUE"
  // becomes the type; of two readings of one street the bare one goes; of
  // two delivery services of different classes general delivery, then rural
  // route or suburban service, then the box is kept.
  void CorrectCandidateStreets(CandidateRecord& candidate);
  // Slot 8: a street without types and directionals loses its trailing
  // directional ("NORTH EAST" as a pair) and street type to their lists;
  // after a rewritten entry the later names are upper-cased.
  void CompleteStreetEntries(CandidateRecord& candidate);
  // Slot 9: house number "12-345" of the level-1 street without unit
  // becomes house number 345 and a unit 12.
  void CompleteHouseNumber(CandidateRecord& candidate);
  // Slot 11: "APT12" in the first unit without number becomes designator
  // and number; a unit written only as a whole text is split the same way.
  void CompleteSubBuildingEntries(CandidateRecord& candidate);
  // Slot 122: true for a candidate holding only a unit beside an unnamed
  // street (no postal code, delivery service, building or organisation).
  bool SkipReferenceSearch(const CandidateRecord& candidate) const;
  // Slot 117: with a candidate whose one province is a Canadian province
  // form (or whose one locality of more than five characters is; it then
  // becomes the province), the candidates without one are deactivated.
  void FilterCandidates() override;
  // A text whose part after the last blank is a unit number (ASCII digits
  // with at most one last character, or one character with `allowSingle`,
  // which also lets a one-character text pass alone): true, `head` the text
  // before the blank and `tail` the number.
  static bool SplitTrailingUnitNumber(const UniString& text, UniString& head, UniString& tail,
                                      bool allowSingle);
  void RewriteCandidate(CandidateRecord& candidate) override;
  void CompleteCandidateStreets(CandidateRecord& candidate) override;
  void CompleteCandidateStreetParts(CandidateRecord& candidate) override;
  void CompleteCandidateSubBuildings(CandidateRecord& candidate) override;
  bool IsInputUnmatchable(const CandidateRecord& candidate) override;

  // ---- Delivery-service terms (CanadianDeliveryTerms.cpp) ------------------

  // Slot 87: a delivery-service search term takes the reference text `text`
  // (a trailing '[' set aside and put back): with a code below 64 it is
  // split and matched against the delivery-service input terms (a term of
  // the type alone linked to an input term with a text loses 100,000),
  // with 64 or more it is matched by its delivery type; the element match
  // of its candidate row is filled with `fill` except on the second path.
  void MatchDeliveryServiceTerm(SearchTerm& term, std::int64_t code, const UniString& text,
                                std::int32_t fill);
  // The delivery-service word of a reference record: matched as above,
  // its code byte the low byte of the record's delivery-type code (the
  // code the interpretation has just stored as the last one).
  void FillDeliveryServiceTerm(SearchTerm& term, std::int32_t digit1, std::int32_t digit2,
                               const UniString& word, std::uint32_t referenceId) override;
  // The term reset and rebuilt from its key text "X_TYPE_REST": the type
  // as designator, the rest as text, the delivery type normalised to "CP",
  // "RR", "SS" or "GD" (both key variants then hold it), else empty.
  void SplitDeliveryKey(SearchTerm& term);
  // Links the term to the first delivery-service input term of its
  // delivery type (any typed one with a rural postal code) at 1,000,000;
  // without one the element match reads 999,000, kind 4, quality 7.
  void MatchDeliveryTypeTerm(SearchTerm& term);
  // Slot 6: a box number "12 STN A" of a one-part service keeps 12 and
  // adds the station as a second service; dots and the blank of "R R" leave
  // the text (marked as punctuation removed in CERTIFIED mode); the
  // delivery type is normalised from the designator, else the text.
  void NormalizeDeliveryTerm(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term);
  // "RR5 MAIN ST" of delivery service `d`: a new street MAIN ST and the
  // service "RR" with number 5; true then. False, nothing changed, when the
  // first word is no delivery word with a number glued to it or the entry
  // came from token kind 4096.
  bool SplitDeliveryServiceText(CandidateRecord& candidate, std::uint64_t d,
                                const UniString& text);
  void MatchRouteTerm(SearchTerm& term, std::int64_t code, const UniString& text,
                      std::int32_t referenceId) override;
  void ScanRouteWords(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override;
  bool AllowsCandidateRules(CandidateRecord& candidate, std::uint64_t d,
                               const UniString& text) override;

  // ---- Province, unit and number terms (CanadianUnitAndNumberTerms.cpp) -----

  // Slot 3 (after the base's patterns): in passes 0 and 2 (the street and
  // building rows) an input term is marked (flag 0) when its two key
  // variants differ, unmarked otherwise. (Also known as PrepareInputTerm;
  // the workspace's PrepareInputTerm is another step.)
  void BuildTermVariantPatterns(InputTerm& term, std::int64_t pass);
  void InputTermVariantPatterns(InputTerm& term, std::int64_t row) override;
  // Slot 86: a word becomes the text of a term without text unless it is
  // a unit word and the term has no leading-descriptor pattern.
  bool AcceptTermWord(SearchTerm& term, const UniString& word) override;
  // Slot 12: a leading '#' leaves a delivery-service number (noted).
  void AdjustNumberText(UniString& number);
  void AdjustMarkedEntry(UniString& number) override;
  // After a street input term is built: a text ending in the word "STREET"
  // without a designator gives that word to the designator.
  void AdjustStreetInputTerm(InputTerm& term);
  void GetStreetWords(InputTerm& term) override;
  // Before it: the term's house number trimmed and upper-cased; in
  // FASTCOMPLETION "12-B" (or "+", "~") keeps 12 and "-B" becomes a residue
  // of the candidate (once).
  void AdjustCandidateForNumber(CandidateRecord& candidate, InputTerm& term);
  void GetRouteWords(CandidateRecord& candidate, InputTerm& term) override;
  // Slot 7: a unit term of candidate `c`'s sub-building `i`: a bare number
  // becomes the unit's number; '#' leaves text and number; a number "B12"
  // gives "B" to the designator's text ("APT B", 12). True unless the term
  // has no number. The slot answers false: the base files the rewritten
  // term in its merged form (number and designator), which marks its words.
  bool HandleSubBuildingTerm(CandidateRecord& candidate, std::uint64_t i, InputTerm& term,
                             std::uint64_t c);
  bool IsSpecialMarkedWord(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term,
                           std::uint64_t c) override;
  // Slot 70: a province search term of reference text `text` is linked at
  // 1,000,000 to the first province input term with a province form when
  // their codes (the text's last two characters) agree; true then and when
  // they differ; false (the common matching runs) without such a term.
  bool MatchProvinceCodeTerm(SearchTerm& term, const UniString& text);
  bool MatchProvinceSearchTerm(SearchTerm& term, const UniString& word) override;
  // The score of province input term (row, column) for province search
  // term `term` by their codes, key variant and text (999,950 or 1,000,000,
  // less `flag`); linked when above the term's score. False when they name
  // different provinces. `flag` 1 marks the province of the term's level
  // as found on a locality word. No step asks it yet.
  bool ScoreProvinceTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                         std::int32_t flag);

  // ---- Input-term linking (CanadianTermLinking.cpp) -------------------------

  // Slot 71: whether input term (row, column) is the one search term `s`
  // stands for: the same original or normalised text; a designator given
  // alone for a unit term ("SUITE", "UPPER"), "A 1" for unit A numbered 1
  // (marked as a split match); equal texts with the same street type and
  // directional; delivery types and "STN"/"SUCC" exchanged; "MAINST" with
  // N for MAIN, ST, NORTH; "MAIN STREET" for MAIN typed STREET.
  bool IsInputTermOfSearchTerm(SearchTerm& s, std::int64_t row, std::int64_t column);
  bool ChooseTermRow(SearchTerm& term, std::int64_t row, std::int64_t column) override;
  // A perfect link lowered by 50 for a street that is not the input's (and
  // 50 more for another street type), a general delivery against another
  // type outside rural postal codes, a locality written with a full stop
  // (else an apostrophe) the reference lacks.
  void AdjustPerfectLinkScore(SearchTerm& s, std::int64_t row, std::int64_t column,
                              std::int32_t& score);
  void OnUnitWord(SearchTerm& term, std::int64_t row, std::int64_t column,
                        std::int32_t& score) override;
  // Slot 75: "SUITE" linked at 1,000,000 less `penalty` to a unit input term
  // holding only a number; else the common unit-word match.
  bool LinkUnitSearchTerm(SearchTerm& s, std::int64_t row, std::int64_t column,
                          std::int32_t penalty);
  bool MatchSuiteWords(SearchTerm& term, std::int64_t row, std::int64_t column,
                       std::int32_t deduction) override;
  // Slot 92: a similarity below 800,000 of differing words loses 20,000
  // (not below 0) per candidate of the input term made by the unit and
  // civic-number rule.
  void AdjustTermSimilarity(SearchTerm& s, InputTerm& in, MatchFlags& detail, std::int32_t& score);
  void ScoreStreetNames(SearchTerm& reference, InputTerm& input, MatchFlags& detail,
                        std::int32_t& score) override;
  // Slot 83: two terms whose variant patterns both exist and differ are
  // refused (score 0, `refuse` 1, status digit 6 set to 3); true then.
  bool ScoreTermPair(std::int32_t& score, const SearchTerm& s, const InputTerm& in,
                     std::int32_t& refuse);
  bool ScorePostBox(std::int32_t& score, SearchTerm& reference, InputTerm& input,
                    std::int32_t& flag) override;
  // Slot 80: a first street input term of four characters or fewer lowers
  // the street score limit by 50,000.
  void AdjustStreetScoreLimit(std::int32_t& limit);
  void AdjustScoreLimit(std::int32_t& limit) override;

  // Read access for the tests.
  bool ReferenceHeaderFlag() const { return m_bReferenceHeaderFlag != 0; }

 protected:
  // Texts that the term placement keeps and the element-result writing puts
  // before the first and the second of two texts of an element result
  // (also known as the unit-designator texts of levels 1 and 2).
  UniString m_usCarryText1{m_pAllocator};
  UniString m_usCarryText2{m_pAllocator};
  // Set with m_usRuleText by a Canadian country rule; the street result
  // writer reads it (also known as the unit word taken and its text).
  std::uint8_t m_bRuleTextSet = 0;
  UniString m_usRuleText{m_pAllocator};
  // The option flag of the Canadian reference data (header byte 536; also
  // known as the database flag).
  std::uint8_t m_bReferenceHeaderFlag = 0;
  // Set before the first re-match of the candidate sets (also known as the
  // postal sweep used).
  std::uint8_t m_bCandidateSetsRematched = 0;
  // Set by the adjustment of a kept match state (also known as the
  // particular-case match and the excluded match).
  std::uint8_t m_bKeptStateAdjusted = 0;
  std::uint8_t m_bKeptStateRowFlag = 0;
  // Set by the candidate evaluation; read by the rural-route walk.
  std::uint8_t m_bReferenceTextWithAlternatives = 0;
  // Unit hints of the candidate evaluation, read by the result codes (also
  // known as match hints 1 to 3).
  std::uint8_t m_bUnitHintBuilding = 0;
  std::uint8_t m_bUnitHintOrganisation = 0;
  std::uint8_t m_bUnitHintExactAddress = 0;
  // Rural postal codes counted by the candidate evaluation.
  std::uint64_t m_stRuralPostalCodeMatches = 0;
  // A Canadian hook rewrote or moved a unit number (also known as the unit
  // number's hash removed); a leading "#" was dropped from a term text (the
  // number's hash removed). The base holds no such flags; they live here.
  std::uint8_t m_bUnitNumberAdjusted = 0;
  std::uint8_t m_bHashPrefixDropped = 0;
  // Rural-route input whose delivery service the reference holds (read by
  // the candidate evaluation). No base field holds it.
  std::uint8_t m_bRuralRouteInput = 0;
  // Turns off the refusal of pairs with differing variant patterns; set by
  // the retry of a candidate set, which it also keeps to once per run.
  std::uint8_t m_bNoPatternScoring = 0;
  // Set when the street step read its limit for the current record; the
  // search end after a recorded match waits for it. No step sets it yet.
  std::uint8_t m_bStreetStepLimitRead = 0;
  // Set when an input term carrying its corrected flag covers the current
  // candidate (the element corrections note it per candidate).
  std::uint8_t m_bCorrectedTermUsed = 0;

  // ---- rules and result items ----

 public:
  // ---- Country rules (CanadianRuleDispatcher.cpp and the rule files) -------
  //
  // Slot 45: tries the Canadian rewrite rules on `candidate` in their fixed
  // order. A rule never edits the candidate it examines: it appends a
  // rewritten copy to the second candidate list (marked with its bit of rule
  // set 2, active, one level deeper) and hands the copy to the guarded
  // dispatcher. True ends all rule work (the candidate limit was passed or a
  // copy's dispatch ended it); false leaves the candidate to the caller.
  bool ApplyCountryRules(CandidateRecord& candidate) override;

  // The rules. Entry arguments are indexes of the candidate's entries (255:
  // none); each answers as ApplyCountryRules does. Virtual so that the
  // dispatch order can be observed.
  // Street name, descriptors and directionals (CanadianStreetRules.cpp).
  virtual bool MergeSecondStreetInfo(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2);
  virtual bool SwapStreetTypeAndSubBuilding(CandidateRecord& c, std::uint64_t s1,
                                            std::uint64_t u1);
  virtual bool SplitTrailingTypeFromStreetName(CandidateRecord& c, std::uint64_t s1,
                                               std::uint64_t u1);
  virtual bool SplitFourWordStreetName(CandidateRecord& c, std::uint64_t s1);
  virtual bool SplitTypeAndDirectionalFromStreetName(CandidateRecord& c, std::uint64_t s1);
  virtual bool SplitTrailingWordsFromStreetName(CandidateRecord& c, std::uint64_t s1,
                                                std::uint64_t u1);
  virtual bool MoveLeadingTypeToDescriptor(CandidateRecord& c, std::uint64_t s1);
  virtual bool MoveTrailingTypeToDescriptor(CandidateRecord& c, std::uint64_t s1);
  virtual bool UseHouseNumberAsStreetName(CandidateRecord& c, std::uint64_t s1);
  virtual bool SwapBuildingAndStreet(CandidateRecord& c, std::uint64_t s1, std::uint64_t b);
  virtual bool PromoteSecondStreet(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2);
  // House and unit numbers (CanadianNumberRules.cpp).
  virtual bool SplitSlashNumberFromStreetName(CandidateRecord& c, std::uint64_t s1);
  virtual bool ReinterpretSubBuildingNumber(CandidateRecord& c, std::uint64_t s1,
                                            std::uint64_t u1, bool hadParts);
  virtual bool SplitUnitAndCivicNumber(CandidateRecord& c, std::uint64_t s1, std::uint64_t u1);
  virtual bool MoveTrailingNumberToSubBuilding(CandidateRecord& c, std::uint64_t s1,
                                               std::uint64_t u1);
  virtual bool MergeLeadingSubBuildings(CandidateRecord& c, std::uint64_t s1, std::uint64_t u1,
                                        std::uint64_t u2);
  bool MergeLeadingSubBuildingIntoStreet(CandidateRecord& c, std::uint64_t s1, std::uint64_t u,
                                         std::uint64_t level);
  virtual bool SplitLetteredUnitFromStreetName(CandidateRecord& c, std::uint64_t s1);
  virtual bool MoveTrailingUnitToSubBuilding(CandidateRecord& c, std::uint64_t s1,
                                             std::uint64_t u1);
  // Sub-buildings, buildings and organisations (CanadianBuildingRules.cpp).
  // The first may erase U1: `u1` becomes 255 then.
  virtual bool TakeStreetNameFromSubBuilding(CandidateRecord& c, std::uint64_t s1,
                                             std::uint64_t& u1);
  virtual bool ConvertUnitStreetToSubBuilding(CandidateRecord& c, std::uint64_t s2);
  virtual bool MoveDepartmentStreetToBuilding(CandidateRecord& c, std::uint64_t s1);
  virtual bool MoveDepartmentSubBuildingToBuilding(CandidateRecord& c, std::uint64_t u1);
  virtual bool ConvertNumberWordInSubBuilding(CandidateRecord& c, std::uint64_t u1);
  virtual bool MoveUpperLowerToStreetName(CandidateRecord& c, std::uint64_t s1, std::uint64_t u1);
  virtual bool SplitFloorFromStreet(CandidateRecord& c, std::uint64_t s1, std::uint64_t u1);
  virtual bool MoveBuildingTypedStreetToBuilding(CandidateRecord& c, std::uint64_t s1);
  virtual bool DropUnitsSubBuilding(CandidateRecord& c, std::uint64_t u1);
  virtual bool SplitBuildingFromOrganization(CandidateRecord& c, std::uint64_t o1);
  virtual bool SplitLocalityFromSubBuildingName(CandidateRecord& c, std::uint64_t u1);
  // Post-office boxes and delivery services (CanadianDeliveryRules.cpp).
  virtual bool ExtractPostBoxFromStreetName(CandidateRecord& c, std::uint64_t s1);
  virtual bool SplitGeneralDeliveryText(CandidateRecord& c, std::uint64_t d1);
  virtual bool FlattenSecondDeliveryService(CandidateRecord& c, std::uint64_t d2,
                                            std::uint64_t s1);
  virtual bool ExtractBoxFromStreetInfo(CandidateRecord& c, std::uint64_t s1);
  virtual bool MoveUnlistedDeliveryServiceToBuilding(CandidateRecord& c, std::uint64_t d1);
  virtual bool SplitTrailingDeliveryWordFromStreet(CandidateRecord& c, std::uint64_t s1);
  virtual bool ConvertRoadDeliveryServiceToStreet(CandidateRecord& c, std::uint64_t d1);
  virtual bool ConvertBoxDeliveryServiceToSubBuilding(CandidateRecord& c, std::uint64_t d1);
  virtual bool ConvertBoxStreetToSubBuilding(CandidateRecord& c, std::uint64_t s2);
  // Delivery-service and street parts exchanged (CanadianExchangeRules.cpp).
  virtual bool TakeHouseNumberFromDeliveryService(CandidateRecord& c, std::uint64_t s1,
                                                  std::uint64_t d2);
  virtual bool MergeThirdDeliveryService(CandidateRecord& c, std::uint64_t d2, std::uint64_t d4,
                                         std::uint64_t s1);
  virtual bool SwapStationAndStreet(CandidateRecord& c, std::uint64_t d1, std::uint64_t s1);
  virtual bool MoveStreetWordsToDeliveryService(CandidateRecord& c, std::uint64_t s1);
  virtual bool TakeHouseNumberForDeliveryStreet(CandidateRecord& c, std::uint64_t s1,
                                                std::uint64_t d2, std::int64_t origin);
  virtual bool UseDeliveryServiceAsStreetName(CandidateRecord& c, std::uint64_t s1,
                                              std::uint64_t d1);
  virtual bool MergeBareStreetIntoDeliveryService(CandidateRecord& c, std::uint64_t s1,
                                                  std::uint64_t d2);

  // ---- SERP status (CanadianSerp.cpp) --------------------------------------

  // Slot 129 (the end of a CERTIFIED run): with EnrichmentSERP ON, the first
  // result's kind-8 enrichment record (found, else added) gets the SERP
  // category in value slot 0 ("N" from result level 2 on; "C", "C1A",
  // "C2A" at level 1; "V", "VQ", "V1A", "V2A" at level 0) and "EXCLUDED"
  // in value slot 1 when the match was marked excluded. Nothing without a
  // result.
  void WriteEnrichments();
  void FinishCertified() override;

  // ---- Address type (CanadianAddressType.cpp) ------------------------------

  // The result's AddressType, the last step of its assembly (slot 158):
  // "U" for a weak result level; "F" for a strong organisation match; "L"
  // for the state's flag 0x10; for a delivery-service result the type of
  // the reference's level-1 delivery item ("R" routes and suburban
  // services, "G" general delivery, "P" otherwise); with reference item
  // texts "B", "S" or "G" by the building, street and delivery type; "L"
  // for a strong postal-code match with the twin outcome flag 0x10;
  // otherwise "S" or "P" by the result's entries.
  void WriteAddressType(CandidateRecord& result, MatchState& state,
                        const CandidateReference& reference);
  void ResultCodeLetter(CandidateRecord& result, MatchState& state,
                        const CandidateReference& reference) override;

  // ---- Language marks (CanadianLanguageMarks.cpp) ---------------------------

  // With PreferredLanguage PRESERVE_INPUT: whether the input wrote the
  // province name and the street type the English (1) or the French (2)
  // way, or neither (0), in the language marks of the row-1 province match
  // (only when it has quality 13) and street match. Reached from slot 134
  // (result and match state) once the base calls it there.
  void MarkInputLanguage(CandidateRecord& result, MatchState& state);
  // 134: the record assembly keeping the input language.
  void OnResultStreet(CandidateRecord& result, MatchState& state) override {
    MarkInputLanguage(result, state);
  }

  // ---- Run state beside the postal-code sweep (CanadianRunState.cpp) -------

  // At the start of result building (slots 17 and PrepareElementSlots): a
  // result level of 4 after the sweep becomes 0, and the first candidate
  // loses its correctable mark 0x00200000.
  void BeginResultBuilding(MatchState& state);
  // The address-kind flags of a result (slot 18, replacing the base's):
  // 2 for a street match of quality 7 or more, or a lower one with a street
  // in the first result; then bit 1 for a delivery-service match of quality
  // 7 or more or a delivery service in the first result; 2 when neither.
  void ClassifyAddressKind(std::uint32_t& flags, const MatchState& state);
  // Before the no-match result (slot 25): the state flags are cleared
  // unless the sweep was used.
  void ClearStateFlagsForNoMatch();
  // Slot 26: the result is unverified after the sweep or a special case.
  bool IsResultUnverified() const;
  // Area items of a result (CanadianAreaItems.cpp): slot 137 writes the
  // locality, province and alias items of `reference` into result `result`.
  void AssignReferenceAreaWords(MatchState& state, CandidateReference& reference,
                                std::uint64_t result, std::uint64_t candidate) override;
  void WriteAreaItems(MatchState& state, CandidateReference& reference, std::uint64_t result,
                      std::uint64_t candidate);
  // The text between the first two "_" of a province alias value into
  // list 4 of the province entry of the code's level (nothing without
  // that entry or those separators).
  void WriteAliasProvincePart(CandidateRecord& result, const UniString& value, const UniString& code);
  // Delivery-service item `value`/`code` of a reference written into result
  // `index` (CanadianDeliveryServiceItems.cpp); always true (handled).
  // `details` are the matched reference record's (its property flags and
  // station byte decide the certified-mode gates).
  bool WriteDeliveryServiceItem(MatchState& state, const CandidateAttributes& details,
                                const UniString& value, const UniString& code, std::uint64_t index);
  // The certified-mode gates of a delivery-service item: false when the
  // item is not written (a sure street in a rural area, post-office and
  // station areas whose service the input lacks, rural routes and general
  // delivery the input already names).
  bool IsDeliveryItemWanted(const MatchState& state, const CandidateAttributes& details,
                            bool levelOne) const;
  bool HasDeliveryTermText(std::initializer_list<const char*> words) const;
  // Removes the input's services below the second level whose text is the
  // first or last words of the station entry `station` written from the
  // reference.
  void DropServicesCoveredByStation(CandidateRecord& result, std::uint64_t station) const;
  void OnMatchStateReset(MatchState& state) override;
  void PrepareElementSlots(MatchState& state) override;
  void AdjustSummaryFlags(std::uint32_t& flags, MatchState& state) override;
  void BeforeFallbackResult() override;
  bool ForceStatusCodes() override;

  // ---- Match review (CanadianMatchReview.cpp) --------------------------------

  // Every match state with a score, before the best ones are chosen (the
  // base's review of a saved state): in CERTIFIED mode it marks an excluded
  // match (a sixth result of kind 3 with the state's flag 0x40), resets the
  // non-street matches of a street state among post-box records (a special
  // case when locality and province are sure), takes the rural-route
  // results and a rural route without street as a special case, clears
  // the delivery-service state flags of a sure street, and drops a second
  // delivery service the record's station answers; in every mode an exact
  // delivery service that no delivery word of the input supports becomes
  // kind 4, quality 7.
  void ReviewMatchState(MatchState& m, CandidateReference& reference,
                        const CandidateAttributes& details);
  // INTERACTIVE only: a state with the organisation flag, an exact house
  // number and a unit result of quality 8 loses its score to an unflagged
  // twin (same score, postal-code and locality indexes, street text, unit
  // length and unit text); the unit's second text is read from the
  // reference's element values where empty, clamped to that text.
  void PostFilterMatchStates();
  // Not in FASTCOMPLETION: a flagged state without building text or unit
  // result loses its score to an unflagged twin of the same kind.
  void FinalFilterMatchStates();
  // True accepts the match by its codes without the base's further checks
  // (weak results, partial postal codes, the unit hints, the unit and
  // house-number results, post-office boxes, weak organisations, and the
  // three fixed reference addresses); the codes it sets go with it.
  bool ReviewMatchCodes(MatchState& m, CandidateReference& reference,
                        const CandidateAttributes& details);
  // The area input codes first; then in CERTIFIED and BATCH modes an
  // unlinked sub-building of quality 7 or 8 gets input code 2.
  void AdjustElementInputCodes(MatchState& m);
  // CERTIFIED mode with the state's flag 0x10: postal code result code 10,
  // weaker matches and results result code 9.
  void AdjustElementResultCodes(MatchState& m);
  // The result level from the input and result status strings being built
  // (positions 0-17; characters past their end read as '0' and are never
  // written); the special case or the sweep with one accepted match also
  // writes the AddressType and marks the corrected positions.
  void UpdateResultLevel(const MatchState& m, CandidateRecord& result, UniString& input,
                         UniString& status);
  // False when positions 6-17 hold a "7", "8" or a character above "B",
  // except an "8" at position 10 beside general delivery.
  bool IsStatusFreeOfCorrections(const MatchState& m, const UniString& status);
  // The slots and base virtuals that reach them.
  void OnResultRoute(MatchState& state, CandidateReference& context,
                            CandidateAttributes& extra) override;
  // 124 and 125: the two filters, in this order, once the saved states
  // are cleaned up.
  void AdjustResultCount() override;
  void OnResultsBuilt() override;
  bool CompleteResultUnits(MatchState& state, CandidateReference& context, CandidateAttributes& extra) override;
  void AdjustStatusCodes(MatchState& state) override;
  void AdjustMalaysianStreet(MatchState& state) override;
  std::int32_t ResidueStatusDigit(const MatchState& state, CandidateRecord& candidate,
                                  UniString& status, UniString& reference) override;
  bool ClassifyStatusCode(const MatchState& match, const UniString& codes) override;

  // ---- Street items (CanadianStreetItems.cpp) --------------------------------

  // Street item `value`/`code` ("S", level digit, two-digit type number) of
  // the matched reference written into result `index`: false (the base
  // writes it) outside CERTIFIED mode under a descriptor preference other
  // than DATABASE; otherwise true, written unless the input's exact
  // level-1 street stays (CERTIFIED) or a special-case street yields to an
  // exact delivery service; a level-1 street then gets its reference forms.
  bool WriteStreetItem(MatchState& state, const CandidateAttributes& details, const UniString& value,
                       const UniString& code, std::uint64_t index);
  // One street item into the entry of its level ("1"-"4"; other digits are
  // ignored): type bits from the street-type masks (a type number that is
  // not two digits from 1 to 15, a short code, or a mask with unsupported
  // bits: status 206), later entries of the same level erased, and the
  // five parts written with the type word placed as the input wrote it
  // (fewer than five parts: status 206, the entry stays as written).
  void WriteStreetItemParts(MatchState& state, const CandidateAttributes& details,
                            const UniString& value, const UniString& code, std::uint64_t index);
  // The post-directional of street entry `entry` in the address language:
  // the input's directional (its whole text, else the last word of its
  // key) as the English (language 1) or French (2) word or abbreviation of
  // its group; empty for another language or no group. Written only when
  // it differs from `current`.
  void NormalizePostDirectional(CandidateRecord& result, std::uint64_t entry,
                                const UniString& current, const ElementMatch& street);
  // The base street writer's review of a post-directional.
  void ReviewAlternativePostDirectional(CandidateRecord& result, std::uint64_t entry,
                                        ElementMatch& match, const UniString& part) override;

  // ---- Result entries (CanadianResultEntries.cpp) ---------------------------

  // True skips the reference's street-level items (codes `codes`): a
  // perfect state in CERTIFIED mode under DATABASE language forms, without
  // a partial delivery service or an exact street from another term row,
  // when no further outcome is allowed; the unmatched element matches and
  // results are cleared first, the result level becomes 0 and the state
  // flags follow the codes.
  bool HandleStreetLevelItems(MatchState& state, const UniString& codes);
  // Every row's unlinked matches (quality other than 9) reset with their
  // codes kept, the unlinked results likewise, result level 0.
  void ClearUnmatchedElementMatches(MatchState& state);
  // The state-flag bits of the element kinds `codes` holds no item of
  // cleared (nothing for empty codes, or above result level 1 outside
  // FASTCOMPLETION and INTERACTIVE); the first details' flag bytes set
  // 0x4000.
  void AdjustStateFlagsForItems(const UniString& codes, MatchState& state);
  // The building, sub-building and organisation items: written through the
  // common writers unless the match says the input's element stands (see
  // CanadianResultEntries.cpp); the sub-building item always sets the
  // state flags 0xC000.
  void WriteBuildingItem(MatchState& state, const UniString& value, const UniString& code,
                         std::uint64_t index);
  void WriteSubBuildingItem(MatchState& state, const UniString& value, const UniString& code,
                            std::uint64_t index);
  void WriteOrganizationItem(MatchState& state, const UniString& value, const UniString& code,
                             std::uint64_t index);
  // After the street-level items: a rule's unit word leaves the level-1
  // sub-building's first part, a bare street's route text moves into the
  // delivery service (result code 6), and a correctable result marks its
  // uncoded unit 4.
  void FinishResultStreetEntries(CandidateRecord& result, MatchState& state, std::int32_t flag);
  // The street-level matches, a level-2 province copied into a delivery
  // service when the state has none, and the level-1 street's first part
  // word moved into a residue entry.
  void FinishResultEntries(CandidateRecord& result, MatchState& state, CandidateAttributes& details);
  // With `flag`: the target's locality and province sections become copies
  // of the source's.
  void CopyAreaEntries(CandidateRecord& target, const CandidateRecord& source, bool flag);
  // The slots and base virtuals that reach them.
  bool AssignCodedText(const UniString& codes, MatchState& state) override;
  void FinishWordAssignment(const UniString& codes, MatchState& state) override;
  bool IsResultPostBox(MatchState& state, CandidateReference& reference, CandidateAttributes& details,
                       const UniString& value, const UniString& code, std::uint64_t result) override;
  bool IsResultRoute(MatchState& state, CandidateAttributes& details, const UniString& value,
                     const UniString& code, std::uint64_t result) override;
  void FormatResultProvince(MatchState& state, const UniString& value, const UniString& code,
                               std::uint64_t result) override;
  void FormatResultSubBuilding(MatchState& state, const UniString& value, const UniString& code,
                                  std::uint64_t result) override;
  void FormatResultLocality(MatchState& state, const UniString& value, const UniString& code,
                                   std::uint64_t result) override;
  void ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state, std::int32_t flag) override;
  void PrepareStreetLevels(CandidateRecord& result, MatchState& state,
                           CandidateAttributes& snapshot) override;
  void AdjustCandidateSelection(CandidateRecord& result, const CandidateRecord& candidate,
                                bool provisional) override;

  // ---- Unmatched result and sweep statuses (CanadianResultStatus.cpp) ------

  // Result 0 of an address no match was accepted for (CERTIFIED and BATCH):
  // prepared from the state's candidate (a rule copy with a unit from the
  // candidate at its place in the first list; after the sweep a street of
  // kind 1 from candidate 1); after the sweep "V2" at result level 0, or
  // "C3" at level 1 for a level-1 delivery text that is no delivery word
  // ("RURAL..." becomes "RR" with AddressType "R"). The correctable mark
  // of the result is cleared.
  void BuildUnmatchedResult(MatchState& state);
  // CERTIFIED mode after the sweep: the statuses of result 0 ("I1" without,
  // "I2" with an accepted match; zero result status, relevance,
  // percentage and mailability) and its resolution and extended digits;
  // one accepted match without a corrected locality (input status digit 2
  // not "3") keeps every code.
  void FinishResults() override;
  // 147: result slot 0 of the no-match result.
  void PrepareResult(MatchState& state) override;

  // ---- Element-result texts (CanadianLanguageMarks.cpp) ---------------------

  // The eight element-result texts before they are written into a result:
  // the unit designators before the unit texts, the blanks of a house
  // number the input wrote with blanks removed (an exact one is then
  // corrected), and lower-case texts upper-cased (their results marked).
  void AdjustElementResultTexts(UniString* texts, MatchState& state);
  // The input term of the first element result: through the coverage
  // record that covers the state's candidate; null when none.
  const InputTerm* FirstResultTerm(const MatchState& state);
  // 20: the element-result texts.
  void CompareElementValues(UniString* texts, MatchState& state) override;

 private:
  // The SERP category of the first result (the branches above).
  const char* SerpCategory(const CandidateRecord& result) const;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_CAN_COUNTRYPROCESSORCAN_H
