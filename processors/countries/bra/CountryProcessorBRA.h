// CountryProcessorBRA: the country processor of Brazil (country index 31).
// The process driver makes one per QV_Process call whose address country is
// Brazil, runs it once and destroys it; everything else it does happens in
// the base run sequence, through the slots its overrides answer.
//
//     CountryProcessorBRA processor(arguments);
//     std::int32_t internal = processor.Run();
//
// Brazilian conventions it applies: cities that bear their state's name
// ("SAO PAULO" -> SP, "RIO DE JANEIRO" -> RJ) read as a second locality
// become the candidate's state; the country rules of set 2 rework
// streets, localities and buildings that the parser cut apart wrongly;
// kilometre markers ("KM 23", "KM 10-20") become number ranges of the terms
// and the street's ADD_INFO; the designators of planned-city addresses
// ("QUADRA 10", "CONJUNTO A") are compared, Roman numerals against digits,
// so that streets differing only by one stay apart.
//
// The Brazilian bodies carry their own names; the slot overrides run them
// from the base's call sites.
//
// Errors: none of its own; allocation failures of the texts travel to the
// API boundary as in the base.
//
// Thread-safety: one object per process call, used on the calling thread;
// the Brazilian tables are constant.

#ifndef QV_PROCESSORS_COUNTRIES_BRA_COUNTRYPROCESSORBRA_H
#define QV_PROCESSORS_COUNTRIES_BRA_COUNTRYPROCESSORBRA_H

#include <cstdint>
#include <string>

#include "processors/base/CountryProcessor.h"
#include "text/UniString.h"

namespace QV {

// The bits of rule set 2 that the Brazilian country rules record in a
// candidate's rule history (one rule, one bit).
namespace BrazilRule {
constexpr std::uint32_t kSplitNumberFromStreetName = 0;
constexpr std::uint32_t kSecondStreetToDependentLocality = 1;
constexpr std::uint32_t kBuildingToLocality = 2;
constexpr std::uint32_t kStreetFromInputLine = 3;
constexpr std::uint32_t kSplitKilometreFromDeliveryService = 4;
constexpr std::uint32_t kMergeHouseNumberIntoStreetName = 5;
constexpr std::uint32_t kFirstStreetToOrganization = 6;
constexpr std::uint32_t kSplitFloorFromStreetName = 7;
constexpr std::uint32_t kSplitKilometreFromStreet = 8;
constexpr std::uint32_t kMergeLotIntoStreetName = 9;
constexpr std::uint32_t kMergeDependentLocalityIntoStreet = 10;
constexpr std::uint32_t kMergeBlockIntoStreetName = 11;
constexpr std::uint32_t kSplitTrailingNumberFromStreetName = 12;
constexpr std::uint32_t kSplitBracketFromStreetName = 13;
constexpr std::uint32_t kSplitSubBuildingWordFromStreetName = 14;
constexpr std::uint32_t kStateNameLocality = 15;
constexpr std::uint32_t kJoinStreetBuildingSubBuilding = 16;
// The rule set the Brazilian rules record in.
constexpr std::uint32_t kSet = 2;
}  // namespace BrazilRule

// The state abbreviation ("SP", "RJ") of a locality text that is, whole and
// exactly, one of the two state names ("SAO PAULO", "RIO DE JANEIRO", upper
// case without accents); nullptr for any other text.
const char* BrazilianStateOfLocality(const UniString& text);

class CountryProcessorBRA : public CountryProcessor {
 public:
  explicit CountryProcessorBRA(const CountryProcessorArguments& arguments);
  ~CountryProcessorBRA() override = default;

  // ---- State-name localities ----------------------------------------------
  // Of the first two level-1 localities, the first that names a state is
  // converted (ConvertStateNameLocality). Replaces the base repairs; what
  // the conversion answers is not the base's concern, it goes on with the
  // candidate in any case.
  void RewriteCandidate(CandidateRecord& candidate) override;
  // Locality i, when its text (upper-cased, accents dropped) is a state
  // name: with a province naming that state the locality becomes a residue;
  // with another province the locality goes, the province becomes a residue
  // and a new province (level flags 0x41) holds the name in list 3; without
  // a province that new province is added and the locality stays. True when
  // the candidate was changed.
  bool ConvertStateNameLocality(CandidateRecord& candidate, std::uint64_t i);

  // ---- Country rules -------------------------------------------------------
  // The Brazilian rules in their fixed order; true stops the rule pass on
  // this candidate.
  bool ApplyCountryRules(CandidateRecord& candidate) override;

  // The rules. Each takes the candidate and the entries it works on and
  // answers true when the rule pass must stop on the candidate. Virtual so
  // that the order of the dispatcher can be watched.
  virtual bool SplitKilometreFromDeliveryService(CandidateRecord& c, std::uint64_t f,
                                                 std::uint64_t a);
  virtual bool SplitKilometreFromStreet(CandidateRecord& c, std::uint64_t a);
  virtual bool StreetFromInputLine(CandidateRecord& c, std::uint64_t a);
  virtual bool MergeHouseNumberIntoStreetName(CandidateRecord& c, std::uint64_t a,
                                              std::uint64_t g, bool sameOrigin);
  virtual bool MergeBlockIntoStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool JoinStreetBuildingSubBuilding(CandidateRecord& c, std::uint64_t a,
                                             std::uint64_t e, std::uint64_t g);
  virtual bool SplitSubBuildingWordFromStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool SplitTrailingNumberFromStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool SplitNumberFromStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool SplitBracketFromStreetName(CandidateRecord& c, std::uint64_t a);
  virtual bool MergeLotIntoStreetName(CandidateRecord& c, std::uint64_t a, std::uint64_t g);
  virtual bool MergeDependentLocalityIntoStreet(CandidateRecord& c, std::uint64_t a,
                                                std::uint64_t d);
  // The base rule that moves a trailing number out of the street's ADD_INFO.
  virtual bool MoveTrailingNumberFromAddInfo(CandidateRecord& c, std::uint64_t a);
  virtual bool FirstStreetToOrganization(CandidateRecord& c, std::uint64_t b);
  virtual bool SplitFloorFromStreetName(CandidateRecord& c, std::uint64_t a, std::uint64_t b);
  virtual bool StateNameLocalityRule(CandidateRecord& c, std::uint64_t locality);
  virtual bool SecondStreetToDependentLocality(CandidateRecord& c, std::uint64_t a,
                                               std::uint64_t b);
  virtual bool BuildingToLocality(CandidateRecord& c, std::uint64_t e, std::uint64_t locality);

  // ---- Kilometre markers ---------------------------------------------------
  // True for a street text (kind 0) that holds "KM " after its first
  // character: the house-number cut leaves it alone.
  bool SkipHouseNumberExtraction(CandidateRecord& candidate, std::uint64_t index,
                                 std::int64_t kind, const UniString& text) const;
  // A text "KM low[-high]" gives the term its range in metres (start from
  // low; end from high when given; a second '-' changes nothing). Always
  // false.
  bool ParseTermNumberRange(TermBase& term, const UniString& text) const;
  // The street term's normalised text into the street tokens, and with a
  // kilometre range also "<text> KM <start in km>".
  void TokenizeStreetInputTerm(const InputTerm& term);
  // Sets the search term's range code from the input term's range: 13
  // inside; else, unless already 13, 7 in the interactive modes when the
  // search term has a range, 4 otherwise. Nothing for an input without one.
  void CompareTermNumberRanges(SearchTerm& searchTerm, const InputTerm& inputTerm) const;
  // Keeps the street search term's texts and range code for the ranking;
  // always false.
  bool CaptureStreetTermResult();
  // The result's kilometre ADD_INFO against its house number and the
  // range code of `perMatch`; the street levels' matches from that code; a
  // house number left in the residue returns to the street.
  void FinishResultStreet(CandidateRecord& result, MatchState& state,
                          CandidateAttributes& perMatch);
  // ADD_INFO of the result's street emptied when it repeats a kilometre
  // marker of the name, or cut before a designator word the name holds.
  void CleanResultHouseNumber(CandidateRecord& result, MatchState& state);
  // Every character a digit (true for the empty text).
  static bool IsAllDigits(const UniString& text);

  // ---- Designator patterns and street-line localities ----------------------
  // The designators of a street, building or sub-building input term whose
  // word text holds a blank.
  void AddInputTermPatterns(InputTerm& term, std::int64_t row);
  // The designators of a search term whose main text holds a blank.
  void AddSearchTermPatterns(SearchTerm& term) override;
  // The localities regrouped by origin; then, with more than two
  // localities, one copy whose plain streets without house number take the
  // plain level-2 localities of their own input line at the end of their
  // name. A district whose ids share none with the known city's retires the
  // source candidate.
  void ReviseCandidateLocalities(CandidateRecord& candidate);

  // ---- Match evaluation ------------------------------------------------------
  // x a Roman numeral 1-20 and y its digits; x one character and y that
  // character, a blank and more; x with blanks equal to y without.
  static bool DesignatorsEquivalent(const UniString& x, const UniString& y);
  static bool DesignatorsEquivalentEitherWay(const UniString& x, const UniString& y);
  // True (score 0, stop set) when search term s may not be linked to input
  // term i: their second designators differ (the street status digit
  // becomes 3), a word of the word-set list speaks against it, or only the
  // input ends with a number.
  bool VetoTermLink(std::int32_t& score, const SearchTerm& s, const InputTerm& i, bool& stop);
  // Raises a score of two streets equal in their first word and numbered
  // second word (to at most 850,000); zeroes a weak score of two long
  // names, and a number-only reference against a long numbered input.
  void AdjustTermScore(SearchTerm& s, InputTerm& i, MatchFlags& details,
                       std::int32_t& score);
  void ScoreStreetNames(SearchTerm& reference, InputTerm& input, MatchFlags& detail,
                        std::int32_t& score) override;
  // True when candidate f is not to be preferred to g: an equal shorter
  // street whose rival only adds a kilometre marker does not win, nor a
  // kilometre outside the range against one inside.
  bool VetoCandidatePreference(CandidateComparison& f, CandidateComparison& g);
  // Whether two comparisons name the same street reference record.
  static bool SharesStreetReference(const CandidateComparison& f, const CandidateComparison& g);
  // False only for one ranked record whose street and house number leave
  // nothing to search for.
  bool NeedsFurtherSearch();
  // True when the first ranked record, of a derived candidate with a good
  // street and no postal-code match, is held by a word of the word-set list.
  bool ConfirmQualifiedCandidate();
  // A weak level-1 locality match under a strong level-2 one is set back
  // when a state-name copy stands behind the level-2 match.
  void AdjustLocalityMatchAfterSearch();
  // True when the conflict step may keep the matches: a good street and
  // postal code, the street search term with a designator its linked street
  // input lacks.
  bool SkipMatchConflictCheck();
  // Whether the word-set list holds any record.
  bool HasWordSetRecords() const;
  // The last correction of the current match state's rating: an exact
  // postal code, a level-1 locality that is exact or held by the input and
  // a weak street whose input carries a designator (or whose reference
  // look-up gave one record) make at least 650,000 and a status level of
  // at most 2.
  void AdjustBestMatchRating();

  // ---- Slot overrides (the base's call sites) -------------------------------
  bool AdjustCompletedElements(CandidateRecord& candidate, std::uint64_t entry, std::int64_t kind,
                               UniString& text) override;
  void InputTermVariantPatterns(InputTerm& term, std::int64_t row) override;
  void OnCompassWords(CandidateRecord& candidate) override;
  void AdjustTermKeys(const InputTerm& term) override;
  void GetSectorWords(TermBase& term, UniString& words) override;
  bool UsesTextGroups() override;
  bool CompareMergedTexts() override;
  void OnSearchTermsMatched() override;
  bool ScorePostBox(std::int32_t& score, SearchTerm& reference, InputTerm& input,
                    std::int32_t& flag) override;
  void PostBoxKind(InputTerm& input, const SearchTerm& reference) override;
  bool RankC() override;
  bool SkipsConflictCheck() override;
  bool CompareCandidates(CandidateComparison& a, CandidateComparison& b) override;
  void AdjustAssignedElement(CandidateRecord& candidate, std::int64_t kind) override;
  void OnResultBuilding(CandidateRecord& result, MatchState& state) override;
  void WriteResultBuilding(CandidateRecord& result, MatchState& state,
                           CandidateAttributes& snapshot, CandidateReference& reference) override;

  // The first postal code is "14780972" or the first locality is
  // "BARRETOS" (any case): numbered avenues are written "AVENIDA 15" there.
  bool IsBarretosAddress(const CandidateRecord& candidate) const;
  // True when a number after the Brazilian street name `name` belongs to
  // the name ("RUA Q", a block or lot word at its end); false for a
  // street-type word alone ("AVENIDA").
  bool IsNumberedStreetName(const CandidateRecord& candidate, const UniString& name) const;

 private:
  // The locality key of a text: normalised as a locality name.
  UniString LocalityLookupKey(const UniString& text) const;
  // True when `test` holds for a record of the word-set list.
  template <typename Test>
  bool AnyWordSetRecord(Test test) const;
  // True when a record shares a candidate with `candidates` and its text
  // passes `textTest`.
  bool AnyWordSetRecordShares(const ZBRL::BitSet& candidates,
                              bool (*textTest)(const std::u16string&)) const;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_BRA_COUNTRYPROCESSORBRA_H
