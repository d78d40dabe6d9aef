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
  void RepairCandidateElements(CandidateRecord& candidate) override;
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
  bool AreEquivalentReferences(const CandidateAttributes& first, const CandidateAttributes& second);
  void AdjustLocalityMatchAfterSearch();
  bool AdjustRankingMargin(std::int32_t& margin, bool flag);
  bool CaptureStreetTermResult();
  void AdjustMatchBeforeConflictCheck();
  void FinishOutcome();

  // ---- Result texts and house numbers -----------------------------------
  // Before house-number part j is filled: a reference range value taken as
  // one plain number (20,000 off the match score); 0 always.
  std::int32_t PrepareHouseNumberPart(MatchState& state, const CandidateReference& reference,
                                      std::uint64_t j);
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
  void SplitLocalityRemainder(CandidateRecord& result, MatchState& state) override;
  void SplitOrganizationRemainder(CandidateRecord& result, MatchState& state) override;
  // A level-2 locality that is only the tail of the street name goes.
  void CheckStreetLocalityOverlap(CandidateRecord& result, MatchState& state);
  // The level-2 locality of a result kept as dependent locality, made a
  // residue entry or removed; ReviseResultLocalities runs it after the
  // element corrections.
  void ReviseDependentLocality(CandidateRecord& result, MatchState& state);
  void ReviseResultLocalities(CandidateRecord& result, MatchState& state);
  // The review flag and first status codes of the best match.
  void ReviewMatchQuality(MatchState& state);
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
  void RankC() override;
  void RankD(std::int32_t& bonus, bool keep) override;
  void OnConflictCheck() override;
  void AdjustResultCount() override;
  void ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state,
                              std::int32_t flag) override;
  void WriteResultStreetLine(CandidateRecord& candidate, MatchState& state) override;
  void WriteResultLocalities(CandidateRecord& result, MatchState& state) override;
  void WriteResultOrganization(CandidateRecord& result, MatchState& state) override;
  void FinishCertified() override;
  void OnMatchStateReset(MatchState& state) override;
  void WriteResultElements(CandidateRecord& result, MatchState& state) override;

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
  // The prefix search of the remainders: how many characters of `input`
  // the matched `reference` keeps.
  std::int64_t KeptPrefixLength(UniString input, const UniString& reference, std::int32_t penalty,
                                bool localitySearch, bool cedexStops, bool& exact,
                                bool& cedexRemoved, bool organization = false);
  // A changed element: quality 1 or 4 becomes 2, 13 becomes kind 5 with
  // quality 12. MarkLevel marks element `kind` of level 2 to 6, making
  // the levels up to it.
  static void MarkResultChanged(ElementResult& result);
  static void MarkMatchChanged(ElementMatch& match);
  void MarkLevel(MatchState& state, std::uint32_t level, std::int64_t kind);
  void StreetToResidue(CandidateRecord& candidate, std::uint64_t i);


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
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_FRA_COUNTRYPROCESSORFRA_H
