// CountryProcessorFRA: the country processor of France (country index 73).
// The process driver makes one per QV_Process call whose address country is
// France, runs it once and destroys it; every other entry into the class is
// one of the base's slots, which the French overrides below answer.
//
//     CountryProcessorFRA processor(arguments);   // margins by process mode
//     std::int32_t internal = processor.Run();
//
// French conventions it applies: the distribution marks "CEDEX" and
// "CIDEX", the delivery words "CIDEX", "CP", "CASE POSTALE", "BOITE", the
// entrance word "ENTREE", the repetition suffixes "BIS", "TER", "QUATER",
// "QUINQUES" (written B, T, Q, C in results), five-digit postal codes whose
// first two digits are the department, and the French line layout (street
// line 4, delivery-service line 5, locality line 6).
//
// The French bodies carry their own names (RepairCandidateElements,
// SplitStreetLine, ...); the slot overrides at the end of the class run
// them from the base's call sites. Where a slot does not yet hand over what
// a body needs, the body stands ready and is called from tests.
//
// Errors: none of its own; allocation failures of the texts travel to the
// API boundary as in the base.
//
// Thread-safety: one object per process call, used on the calling thread;
// the French word tables are constant.

#ifndef QV_PROCESSORS_COUNTRIES_FRA_COUNTRYPROCESSORFRA_H
#define QV_PROCESSORS_COUNTRIES_FRA_COUNTRYPROCESSORFRA_H

#include <cstdint>

#include "processors/base/CountryProcessor.h"
#include "text/UniString.h"

namespace QV {

// The French delivery words, in their order: "CIDEX", "CP", "CASE POSTALE",
// "BOITE". Compared by exact equality of the code units; an empty text
// equals none of them.
bool IsFrenchDeliveryWordText(const UniString& text);

// The bits of rule set 2 that the French country rules record in a
// candidate's rule history (one rule, one bit; bit 19 is not used). Base
// rules read some of them, so the numbers are fixed.
namespace FrenchRule {
constexpr std::uint32_t kNumeroInStreetName = 0;
constexpr std::uint32_t kNumeroResidue = 1;
constexpr std::uint32_t kResidueToStreet = 2;
constexpr std::uint32_t kStreetFromBuildingOrLocality = 3;
constexpr std::uint32_t kSubBuildingToStreet = 4;
constexpr std::uint32_t kLocalityToStreet = 5;
constexpr std::uint32_t kBuildingToStreet = 6;
constexpr std::uint32_t kNumbersInStreetName = 7;
constexpr std::uint32_t kSecondStreetToSubBuilding = 8;
constexpr std::uint32_t kLocalityToSubBuilding = 9;
constexpr std::uint32_t kSecondLocality = 10;
constexpr std::uint32_t kSecondStreet = 11;
constexpr std::uint32_t kWideNumberRange = 12;
constexpr std::uint32_t kPostalCodeInLocality = 13;
constexpr std::uint32_t kZaBuildingToStreet = 14;
constexpr std::uint32_t kResidueBesideStreet = 15;
constexpr std::uint32_t kSwapStreetAndBuilding = 16;
constexpr std::uint32_t kOrganizationIntoStreetName = 17;
constexpr std::uint32_t kRepetitionSuffix = 18;
constexpr std::uint32_t kBracketedLocality = 20;
constexpr std::uint32_t kSplitTwoWordLocality = 21;
constexpr std::uint32_t kResidueLineToLocality = 22;
constexpr std::uint32_t kCedexStreet = 23;
constexpr std::uint32_t kResidueToOrganization = 24;
constexpr std::uint32_t kContactToOrganization = 25;
constexpr std::uint32_t kBuildingLineToLocality = 26;
constexpr std::uint32_t kPostDescriptor = 27;
constexpr std::uint32_t kMergeTwoBuildings = 28;
constexpr std::uint32_t kMergeBuildingAndSubBuilding = 29;
constexpr std::uint32_t kBuildingWordInStreetName = 30;
constexpr std::uint32_t kChambreToSubBuilding = 31;
constexpr std::uint32_t kSlashNumberToBuilding = 32;
constexpr std::uint32_t kBuildingKeywordStreet = 33;
constexpr std::uint32_t kTrailingEntrance = 34;
// The rule set the French rules record in.
constexpr std::uint32_t kSet = 2;
}  // namespace FrenchRule

class CountryProcessorFRA : public CountryProcessor {
 public:
  explicit CountryProcessorFRA(const CountryProcessorArguments& arguments);
  ~CountryProcessorFRA() override = default;

  // Replaces, in the character range [from, to) of `text`, the first of
  // the capital letters O, I, Z, S, G, B by 0, 1, 2, 5, 6, 8 and stops
  // there; true when one was replaced. Lower-case letters stay; the range
  // is clamped to the text.
  static bool RepairDigitLookalike(UniString& text, std::int32_t from, std::int32_t to);
  // Number-text helpers of the delivery-service texts. FindNumberEnd: from
  // the first digit, digits and blanks are skipped; the index of the next
  // digit after the first other character, 0 when there is none.
  // CutAfterNumber keeps that many characters when it is above 1.
  // RemoveJoinBeforeNonDigit removes every `join` not followed by a digit.
  static std::int32_t FindNumberEnd(const UniString& text);
  static void CutAfterNumber(UniString& text);
  static void RemoveJoinBeforeNonDigit(UniString& text, char16_t join);

  // ---- Input checks before matching --------------------------------------
  // Accepts the input house number: bit 0 of the accepted-parts set.
  void SetDefaultAcceptedParts();
  // Article-only street names, two postal codes, postal-code shapes in the
  // street line and a comma in the house number; true stops the matching.
  bool IsInputUnmatchable(const CandidateRecord& candidate) override;
  bool IsInputUnmatchable(CandidateRecord& candidate);

  // ---- Candidate repairs and line renumbering -----------------------------
  // The five French repairs of a candidate (replaces the base repairs).
  void RepairCandidateElements(CandidateRecord& candidate);
  // Rewrites the origin lines of the candidate's entries to the French
  // line layout (street 4, delivery service 5, locality 6).
  void RenumberFrenchLines(CandidateRecord& candidate, const AddressRecord& inputRecord);

  // ---- Street-line splitters and number-text helpers ---------------------
  // "number type name" out of a street line; `text` keeps what came before
  // the number. On failure `number` and `type` are emptied.
  bool SplitStreetLine(CandidateRecord& candidate, UniString& text, UniString& number,
                       UniString& type, UniString& name, bool allowRepair);
  bool SplitLocalityStreetLine(CandidateRecord& candidate, UniString& text, UniString& number,
                               UniString& type, UniString& name, bool allowRepair,
                               bool typeRequired);
  // The CIDEX word and its number cut off the end of `text`.
  bool SplitCidex(UniString& text, UniString& word, UniString& number);
  // The two numbers (and a suffix letter B-Z) of a house-number text.
  // Numbers saturate at 4,294,967,295.
  bool ParseHouseNumberPair(const UniString& text, std::uint32_t& first, std::uint32_t& second,
                            char16_t& letter, bool bothNumbers);
  // Tidies the number of a delivery-service text.
  void CleanDeliveryServiceText(UniString& text);

  // ---- Street, building, locality and delivery-service entry hooks -------
  // "CEDEX" and the office code split off a locality term (only when the
  // name ends with the word CEDEX).
  void PrepareLocalityTerm(CandidateRecord& candidate, std::uint64_t i, InputTerm& term);
  // Sets the delivery-service word flag for a term of kind 1 that is one
  // of the French delivery words.
  void InspectDeliveryServiceTerm(CandidateRecord& candidate, std::uint64_t i, InputTerm& term,
                                  std::int64_t kind);
  // House number, repetition suffix and street type out of a bare street.
  void CompleteStreetEntry(CandidateRecord& candidate);
  // "ENTREE" as the name of a numbered building without texts; false.
  bool PrepareBuildingTerm(CandidateRecord& candidate, std::uint64_t i, InputTerm& term,
                           std::uint64_t level);
  // Street i's house number becomes a residue entry; the street is erased.
  bool DemoteStreetToResidue(CandidateRecord& candidate, std::uint64_t i);
  // A text becomes a new street of the candidate and a new candidate.
  bool SplitLineIntoStreet(CandidateRecord& candidate, const UniString& text);
  // House-number pairs, repetition words and national-road numbers of the
  // street term.
  void PrepareStreetEntry(CandidateRecord& candidate, InputTerm& term);
  // The shared house-number routine: pairs into an "ENTREE" building,
  // repetition suffixes shortened.
  bool SplitStreetNumberWords(CandidateRecord& candidate, UniString& numberText);

  // ---- Country rules ------------------------------------------------------
  // The French rules in their fixed order, by the entries the candidate
  // holds; true stops the rule pass on this candidate. Each rule appends an
  // edited copy to the second candidate list and runs the rule pass on it
  // (within 30 candidates and depth 6); entry arguments are 255 for none
  // and are only read through. Virtual so that the order can be watched.
  bool ApplyCountryRules(CandidateRecord& candidate) override;
  // Numbers inside street names.
  virtual bool NumeroInStreetNameRule(CandidateRecord& c, std::uint64_t s1, std::int64_t t1);
  virtual bool NumeroResidueRule(CandidateRecord& c, std::uint64_t s1, std::int64_t t1);
  virtual bool NumbersInStreetNameRule(CandidateRecord& c, std::uint64_t s1, std::int64_t t1,
                                       bool preFree, bool marked);
  // The street entry rebuilt from a residue, its own text, a building or
  // the second locality.
  virtual bool ResidueToStreetRule(CandidateRecord& c, std::uint64_t s1);
  virtual bool StreetFromBuildingOrLocalityRule(CandidateRecord& c, std::uint64_t b,
                                                std::uint64_t l2);
  // Street, building and sub-building exchanged.
  virtual bool SubBuildingToStreetRule(CandidateRecord& c, std::uint64_t s1, std::int64_t t1);
  virtual bool LocalityToStreetRule(CandidateRecord& c, std::uint64_t s1, std::uint64_t l2);
  virtual bool BuildingToStreetRule(CandidateRecord& c, std::uint64_t b2);
  virtual bool SecondStreetToSubBuildingRule(CandidateRecord& c, std::uint64_t s2,
                                             std::int64_t originU1);
  // The second locality.
  virtual bool LocalityToSubBuildingRule(CandidateRecord& c, std::uint64_t l1, std::uint64_t l2);
  virtual bool SecondLocalityRule(CandidateRecord& c, std::uint64_t l2, std::uint64_t d1,
                                  std::uint64_t s1, std::int64_t ln);
  // Street names.
  virtual bool SecondStreetRule(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2,
                                std::uint64_t u1, std::int64_t t1, std::int64_t t2, bool marked,
                                bool preFree);
  virtual bool WideNumberRangeRule(CandidateRecord& c, std::uint64_t s1);
  virtual bool ResidueBesideStreetRule(CandidateRecord& c, std::uint64_t s1, std::int64_t t1);
  virtual bool OrganizationIntoStreetNameRule(CandidateRecord& c, std::uint64_t s1,
                                              std::uint64_t o, std::int64_t t1);
  virtual bool RepetitionSuffixRule(CandidateRecord& c, std::uint64_t s1);
  virtual bool PostDescriptorRule(CandidateRecord& c, std::uint64_t s1, std::uint64_t b1,
                                  std::int64_t t1);
  // Streets and buildings converted.
  virtual bool ZaBuildingToStreetRule(CandidateRecord& c, std::uint64_t b1);
  virtual bool SwapStreetAndBuildingRule(CandidateRecord& c, std::uint64_t s1, std::uint64_t b1);
  virtual bool BuildingWordInStreetNameRule(CandidateRecord& c, std::uint64_t s1);
  virtual bool BuildingKeywordStreetRule(CandidateRecord& c, std::uint64_t s1);
  virtual bool TrailingEntranceRule(CandidateRecord& c, std::uint64_t s1);
  virtual bool SlashNumberToBuildingRule(CandidateRecord& c, std::uint64_t s1, std::uint64_t b1);
  // Buildings merged.
  virtual bool ChambreToSubBuildingRule(CandidateRecord& c, std::uint64_t b1);
  virtual bool MergeTwoBuildingsRule(CandidateRecord& c, std::uint64_t b1, std::uint64_t b2);
  virtual bool MergeBuildingAndSubBuildingRule(CandidateRecord& c, std::uint64_t b1,
                                               std::uint64_t u);
  // Localities, postal codes and CEDEX.
  virtual bool PostalCodeInLocalityRule(CandidateRecord& c, std::uint64_t l1, std::int64_t tl);
  virtual bool BracketedLocalityRule(CandidateRecord& c, std::uint64_t s1);
  virtual bool SplitTwoWordLocalityRule(CandidateRecord& c, std::uint64_t l1);
  virtual bool ResidueLineToLocalityRule(CandidateRecord& c, std::int64_t t1);
  virtual bool BuildingLineToLocalityRule(CandidateRecord& c, std::uint64_t b1, std::int64_t t1);
  virtual bool CedexStreetRule(CandidateRecord& c, std::uint64_t s1, std::uint64_t l1,
                               std::uint64_t b1);
  // Organizations.
  virtual bool ContactToOrganizationRule(CandidateRecord& c, std::uint64_t c1, std::uint64_t o1);
  virtual bool ResidueToOrganizationRule(CandidateRecord& c);
  // The locality key index knows `text` with its blanks removed; with
  // `saint`, a text it does not know is tried once more with its saint
  // words rewritten.
  bool IsKnownFrenchLocality(const UniString& text, bool saint) const;

  // ---- Term matching, match acceptance and ranking --------------------
  // French postal-code score of the reference code `t` against the input
  // code `p`: one differing office digit 990,000, the department alone
  // 950,000, the same department 900,000, another department the text
  // comparison (at least 450,000) less 200,000; true.
  bool ScorePostalCodeMatch(const UniString& t, const UniString& p, std::int32_t& score);
  // Numbered street names: unequal numbers veto the link (score 0, stop,
  // street status digit 3) unless one side is the other's Roman numeral;
  // long near-identical single words score at least 900,000.
  bool VetoTermLink(std::int32_t& score, SearchTerm& searchTerm, InputTerm& inputTerm, bool& stop);
  // The match codes of a linked street term, kept in m_ai32MatchCodes:
  // [0] name code (13 same name, 7 other), [1] street-type word code,
  // [2] marker code, [3] street-type word count, [4] penalty flag. A partial
  // name that is not the input's name behind other words loses 50,000
  // (0 at 349,999 or less). The type word is the pre-descriptor, its
  // standard form the alternative pre-descriptor.
  void ClassifyTermMatch(SearchTerm& searchTerm);
  // The delivery-service term scored again against the reference text:
  // a level-0 term of a French delivery word takes the delivery-service
  // input term (1,000,000; its text) and gives a level-0 delivery-service
  // match of kind 2, quality 4; any other term is rematched by the base.
  void ScoreDeliveryServiceTerm(SearchTerm& term, std::int64_t unused, const UniString& text,
                                std::int32_t referenceId);
  // Correction of a term-pair score (`details` are the pair's match codes:
  // code 4 the comparison kind, 5 the second kind, 0 the result kind):
  // names behind common street-type words compared alone (kind 15); else a
  // partial score loses 20,000 and, from 500,000 to 899,999, differing last
  // words lower it further (the search term's word-difference flag,
  // m_bMatchFlag1, set) or equal ones raise it.
  void AdjustTermScore(SearchTerm& searchTerm, InputTerm& inputTerm, MatchFlags& details,
                       std::int32_t& score);
  // X and Y: A and B without the street-type words they both begin with,
  // pair by pair while both still hold a blank; false when A or B has
  // fewer than 3 words, holds no blank or a character above U+00FF, or
  // when the first pair is not two street-type words.
  static bool CutCommonStreetTypeWords(UniString& x, UniString& y, const UniString& a,
                                       const UniString& b);
  // A CEDEX locality search term (lookup text "CEDEX..."): with `flag` the
  // match is marked as at a CEDEX office; otherwise the term is linked
  // (900,000) to locality input term `column` when their first words agree
  // (and their second after "ST"), which marks it too.
  void LinkSpecialLocalityTerm(SearchTerm& term, std::int64_t column, bool flag);
  bool AreEquivalentReferences(const CandidateAttributes& first, const CandidateAttributes& second);
  void AdjustLocalityMatchAfterSearch();
  bool AdjustRankingMargin(std::int32_t& margin, bool flag);
  bool CaptureStreetTermResult();
  void AdjustMatchBeforeConflictCheck();
  void FinishOutcome();
  // CEDEX offices (bit 0x40 of a reference's flags, the CEDEX-locality byte
  // of a match's reference) in the acceptance of the match records.
  // OnCandidateMatchesReset clears the working byte unless the working
  // match names an office.
  void OnCandidateMatchesReset();
  // The first match record's street partly matched and its second code
  // not 13.
  bool ConfirmQualifiedCandidate();
  // False ends the result-list post-processing: one match record left at
  // a CEDEX office, or with a strong enough street and no organisation
  // input beside it.
  bool NeedsFurtherSearch();
  // True keeps the result set (a partly matched street at a town code);
  // false lets the base widen the search.
  bool AcceptsResultSet();
  // Match record i is kept in the ranking beside the working match: an
  // exact CEDEX office code against the working match's partial one.
  bool KeepsMatchRecord(std::uint64_t i);
  // True skips the element-conflict check; else the working house number
  // is graded (confirmed, set aside or left) for it.
  bool SkipMatchConflictCheck();
  // The base comparison of the working match with match record i (1 the
  // same outcome, 0 not).
  std::int32_t CompareMatchRecords(std::uint64_t i);
  // True when candidate A is not better than B: a CEDEX office against a
  // town of the same code, or a partial building with an unconfirmed house
  // number against a confirmed house number.
  bool VetoCandidatePreference(const CandidateComparison& a, const CandidateComparison& b);

  // ---- Result texts and house numbers -----------------------------------
  // Before house-number part j is filled: a reference range value taken as
  // one plain number (20,000 off the match score); 0 always.
  std::int32_t PrepareHouseNumberPart(MatchState& state, const CandidateReference& reference,
                                      std::uint64_t j);
  // Around the base's writing of the house-number parts: a part whose text
  // is empty is held back (its quality 0 while the parts are written, so
  // that it adds no empty street, building or delivery-service entry) and
  // gets its quality back once they are written.
  void HoldBackEmptyParts(const UniString* partTexts, MatchState& state);
  void RestoreHeldParts(MatchState& state);
  // The written house number through SplitStreetNumberWords.
  void AdjustWrittenHouseNumber(CandidateRecord& result, MatchState& state);
  // The candidate's localities copied into the result once more.
  void FinishResultCopy(CandidateRecord& result, const CandidateRecord& candidate,
                        bool copyLocalities);
  // Every element text of a result normalised, then the order checks.
  void NormalizeResultElements(CandidateRecord& result, MatchState& state);
  void NormalizeResultTexts(CandidateRecord& result, MatchState& state);
  // The suffix of house-number part 0 in its French short form; lower-case
  // parts upper-cased and their results marked changed.
  void FormatHouseNumberParts(UniString* partTexts, MatchState& state);
  // "B P" and "BOITE POSTALE" become "BP"; true when the text changed.
  bool NormalizePostBoxWord(UniString& text);
  // Organisation text reduced and upper-cased; true when it changed.
  bool CleanOrganizationText(UniString& text);
  // Abbreviated words written out (kind 2 building, 3 sub-building, 4
  // none, other street); true when the text changed.
  bool ExpandElementWords(UniString& text, std::int32_t kind, const UniString& previous,
                          bool wholeText);
  bool ExpandSubBuildingWords(UniString& text, const UniString& previous, bool wholeText);

  // ---- Result levels, remainders and review -------------------------------
  // The AddressType letter of a result (U, L, F, P, B, S, G).
  void ResultCodeLetter(CandidateRecord& result, MatchState& state,
                        const CandidateReference& reference) override;
  // An entrance given as second building ("ENTREE ", "ENT ") put first.
  void ReviseResultEntries(CandidateRecord& result, MatchState& state, std::int32_t flag);
  // A weakly matched single organisation moved to level 2, or (CERTIFIED,
  // no building match) into the building.
  void ReviseResultOrganization(CandidateRecord& result, MatchState& state);
  // The delivery service of a level-1 pair of the reference's street line;
  // true when handled.
  bool WriteReferenceDeliveryService(MatchState& state, const UniString& name,
                                     const UniString& code, CandidateRecord& result);
  // Words of the street and locality input beyond the matched name become
  // residue entries; "CEDEX" and its number are no residue.
  void SplitStreetRemainder(CandidateRecord& result, MatchState& state);
  void SplitLocalityRemainder(CandidateRecord& result, MatchState& state);
  void SplitOrganizationRemainder(CandidateRecord& result, MatchState& state);
  // A level-2 locality that is only the tail of the street name goes.
  void CheckStreetLocalityOverlap(CandidateRecord& result, MatchState& state);
  // The level-2 locality of a result kept as dependent locality, made a
  // residue entry or removed; ReviseResultLocalities runs it after the
  // element corrections.
  void ReviseDependentLocality(CandidateRecord& result, MatchState& state);
  void ReviseResultLocalities(CandidateRecord& result, MatchState& state);
  // A typed 'ROUTE NATIONALE' street with a confirmed-only house number
  // (quality 4) and no post-descriptor: the number is the road's, not a
  // house's; the result's house-number parts and the house-number match
  // go, a street quality above 9 becomes 7.
  void ClearRouteNationaleNumber(CandidateRecord& result, MatchState& state);
  // The reference's locality line ("names¤codes", '|' lists) written into
  // result `resultIndex`: 'L' codes as localities, 'P' as the province and
  // after it the 'A' values of codes A?4 to A?9 but A?8; a weak dependent
  // locality revised first. Without an 'L' code, at a status level above 1
  // other than 5, the result takes the candidate's localities.
  void WriteReferenceLocalityLine(MatchState& m, CandidateReference& reference,
                                  std::uint64_t resultIndex, std::uint64_t candidateIndex);
  // The other localities of the match's postal code (the ids `firstGroup`
  // links to the postal-code match's reference index, at most 500, the
  // locality match's own id passed over) matched again one by one: a
  // reading under the same level-1 name whose level-2 locality scores above
  // 899,999 and above every earlier one gives `m` its two localities and
  // `reference` its locality line; an exact level-2 locality ends the walk.
  // The processor's working match state and lookup text are as before
  // afterwards, also when `m` is that state. Returns the ids matched.
  std::uint64_t SearchBetterDependentLocality(const WordHit& firstGroup, MatchState& m,
                                              CandidateReference& reference);
  // True when a postal-code group of the candidate sets pairs one of its
  // ids with the current reference id (0 is none).
  bool IsCurrentReferencePaired() const;
  // The matched locality names written into the result's locality
  // entries of their levels (level 1 added when missing).
  void FinishResultLocalities(CandidateRecord& result, const MatchState& m);
  // The text between the first two '_' of `name` into list 4 of the
  // locality entry of the code's level (nothing when either is missing).
  void WriteLocalityLineExtra(CandidateRecord& result, const UniString& name,
                              const UniString& code);
  // The country's rules of the verification check, after the common ones:
  // true when the best match must not count as verified. Writes the first
  // status codes of the elements that decide it and may set the review
  // flag (through ReviewMatchQuality among others).
  bool IsMatchDoubtful(MatchState& m, CandidateReference& reference,
                       const CandidateAttributes& perMatch);
  // The review flag and first status codes of the best match.
  void ReviewMatchQuality(MatchState& state);
  void ReviewMatchQuality(MatchState& state, const CandidateAttributes& perMatch);
  // Result slot 0 of an unverified outcome: from candidate 0 when a
  // reviewed residue-to-street reading left a one-character house number,
  // else from the match's candidate.
  void PrepareUnverifiedResult(MatchState& state);
  bool IsMatchAmbiguous();
  // The candidate the result records are built from: candidate 0 after a
  // split locality or a reviewed rule reading; else, for a weak street,
  // the candidate with the fullest level-1 street (the first of equals).
  void ChooseFrenchResultCandidate(MatchState& state);
  // Last step of a run: with EnrichmentCASS ON the first result holds a
  // kind-16 enrichment record, which takes "AVE" when the review flag is
  // set.
  void FinishFrenchRun();

  // Read access for the tests.
  bool ReviewFlag() const { return m_bReviewFlag != 0; }
  bool DeliveryWordFlag() const { return m_bDeliveryWordFlag != 0; }
  bool HouseNumberCorrected() const { return m_bHouseNumberFlag != 0; }
  bool HouseNumberReformatted() const { return m_bHouseNumberOverridden != 0; }
  bool EntranceNamed() const { return m_bEntranceName != 0; }
  const ZBRL::BitSet& AcceptedParts() const { return m_referenceKinds; }
  std::uint64_t LineLayoutSlot(int k) const { return m_aui64LineLayout[k]; }

  // ---- Slot overrides ----------------------------------------------------
  void AdjustResultEntry(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override;
  void ScanRouteWords(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term) override;
  void CompleteCandidateStreets(CandidateRecord& candidate) override;
  void AdjustMarkedEntry(UniString& number) override;
  std::int32_t HandleIrishSlashBuilding(CandidateRecord& candidate, std::uint64_t entry,
                                        InputTerm& term, std::uint64_t c) override;
  bool HandleNumberOnlyStreet(CandidateRecord& candidate, std::uint64_t street) override;
  void RewriteCandidate(CandidateRecord& candidate) override;
  void SetDefaultReferenceKinds() override;
  void PrepareStreetLevels(CandidateRecord& result, MatchState& state,
                           CandidateAttributes& snapshot) override;
  bool ScoreReferenceElement(InputTerm& input, std::int32_t& score,
                             const UniString& qualifier) override;
  bool ScorePostBox(std::int32_t& score, SearchTerm& reference, InputTerm& input,
                    std::int32_t& flag) override;
  void OnSearchTermsMatched() override;
  void NoteQualifierMatch(SearchTerm& term, std::int64_t column, bool equal) override;
  bool RankC() override;
  void IsNameParticle(SearchTerm& term) override;
  void MatchRouteTerm(SearchTerm& term, std::int64_t unused, const UniString& text,
                      std::int32_t referenceId) override;
  bool RankD(std::int32_t& window, bool dropped) override;
  void OnConflictCheck() override;
  void AdjustResultCount() override;
  void ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state,
                              std::int32_t flag) override;
  void WriteResultStreetLine(CandidateRecord& candidate, MatchState& state) override;
  void WriteResultLocalities(CandidateRecord& result, MatchState& state) override;
  void WriteResultOrganization(CandidateRecord& result, MatchState& state) override;
  void FinishCertified() override;
  // The new result record in level order: ReviseResultOrganization.
  void AdjustResultUnit(CandidateRecord& result, MatchState& state) override;
  // The correction pass after the street levels and the building were
  // merged: CheckStreetLocalityOverlap.
  void OnResultLine(CandidateRecord& result, MatchState& state) override;
  void OnMatchStateReset(MatchState& state) override;
  void WriteResultElements(CandidateRecord& result, MatchState& state) override;
  void AdjustCandidateSelection(CandidateRecord& result, const CandidateRecord& candidate,
                                bool provisional) override;
  void CompareElementValues(UniString* texts, MatchState& state) override;
  void CompareRouteValues(CandidateRecord& result, MatchState& state) override;
  void OnReferenceFetched() override;
  void PrepareResult(MatchState& state) override;
  void AssignReferenceAreaWords(MatchState& state, CandidateReference& reference,
                                std::uint64_t result, std::uint64_t candidate) override;
  bool UsesTextGroups() override;
  bool SkipsConflictCheck() override;
  void ScoreStreetNames(SearchTerm& reference, InputTerm& input, MatchFlags& detail,
                        std::int32_t& score) override;
  // The candidate rating's rival veto.
  bool CompareCandidates(CandidateComparison& a, CandidateComparison& b) override;
  // The street-split rule's right-hand text parsed into the copy's street:
  // SplitLineIntoStreet.
  bool AllowsRuleMove(CandidateRecord& candidate, const UniString& text) override;
  // The full key search goes on while the result set does not stand.
  bool DropsResult() override;
  // The current candidate gives way to a ranked exact CEDEX office.
  bool RankE(std::uint64_t ranked) override;
  // No late tie test against a ranked candidate of the same outcome.
  bool RankF(std::uint64_t ranked) override;
  // A weak best match among several goes to the country check.
  bool KeepsUnmatchedResult() override;
  // The reference's level-1 delivery service written into result `result`.
  bool IsResultPostBox(MatchState& state, CandidateReference& reference, CandidateAttributes& details,
                       const UniString& value, const UniString& code, std::uint64_t result) override;
  // With one match record left, the search and the merging go on only
  // while the organisation and residue tests ask for it: NeedsFurtherSearch.
  bool CompareMergedTexts() override;
  // The French rules of the quality-code confirmation: IsMatchDoubtful.
  bool CompleteResultUnits(MatchState& state, CandidateReference& context,
                           CandidateAttributes& extra) override;
  // Before a slot text is filled: PrepareHouseNumberPart (the base's fill
  // always follows).
  bool SkipsResultRecord(MatchState& state, const CandidateReference& reference,
                         std::uint64_t slot) override;
  // The street term of a marked street entry: PrepareStreetEntry.
  void GetRouteWords(CandidateRecord& candidate, InputTerm& input) override;
  // Two street-term snapshots of one street: AreEquivalentReferences.
  bool IsFrenchDeliveryWord(const CandidateAttributes& first, const CandidateAttributes& second,
                            const MatchState& state) override;

 private:
  bool SplitStreetLineSteps(CandidateRecord& candidate, UniString& text, UniString& number,
                            UniString& type, UniString& name, bool allowRepair,
                            bool localityLine, bool typeRequired);
  void RepairOneLetterHouseNumber(CandidateRecord& candidate);
  void RepairTwoStreets(CandidateRecord& candidate);
  void RepairHouseNumberRepeatingPostalCode(CandidateRecord& candidate);
  void MarkHouseNumberCorrected(CandidateRecord& candidate);
  std::int32_t CompareTexts(const UniString& a, const UniString& b);
  static bool IsSpecialEntry(const CandidateReference& reference);
  // The match records in use; whether the current reference record is not
  // the one the postal-code match came from.
  std::uint64_t MatchRecordCount() const;
  bool IsPostalCodeMismatch() const;
  // The span of a house-number result inside the reference's range text
  // (empty when it does not lie inside); whether a text holds one of the
  // range marks ';', '-', '+', '~'.
  static UniString RangeSpanText(const UniString& block, const ElementResult& result);
  static bool HoldsRangeMarks(const UniString& text);
  // The prefix search of the remainders: how many characters of `input`
  // the matched `reference` keeps.
  std::int64_t KeptPrefixLength(UniString input, const UniString& reference, std::int32_t penalty,
                                bool localitySearch, bool cedexStops, bool& exact,
                                bool& cedexRemoved, bool organization = false);
  // MarkLevel marks element `kind` of level 2 to 6, making the levels up
  // to it.
  void MarkLevel(MatchState& state, std::uint32_t level, std::int64_t kind);
  void StreetToResidue(CandidateRecord& candidate, std::uint64_t i);
  // The dependent-locality search when the match has no second locality,
  // or a missing or partial one, the candidate sets hold a postal-code
  // group and the candidate more than one locality, or one not matched
  // exactly.
  void SearchDependentLocalityWhenWeak(MatchState& m, CandidateReference& reference,
                                       const CandidateRecord* candidate);


 protected:
  // Set when the input or the match gives cause to treat the result as
  // doubtful; read by the result hooks.
  std::uint8_t m_bReviewFlag = 0;
  // Set when a delivery-service entry is exactly one French delivery word.
  std::uint8_t m_bDeliveryWordFlag = 0;
  // Set when "ENTREE" was given to a building as its name.
  std::uint8_t m_bEntranceName = 0;
  // The line layout of the renumbering: 0, 1 lines 1 and 2 kept; 3 street,
  // 4 delivery-service, 5 locality line; 6, 7 trailing lines. Kept for the
  // whole call: what one candidate records is seen by the next.
  std::uint64_t m_aui64LineLayout[8] = {};
  // The qualities of the parts held back while the house-number parts are
  // written; 0 for a part not held (only a part of some quality is held).
  std::int32_t m_aiHeldPartQualities[kNumberSlots] = {};
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_FRA_COUNTRYPROCESSORFRA_H
