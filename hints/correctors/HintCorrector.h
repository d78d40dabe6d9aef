// HintCorrector: corrects the hints of one free-form input and assembles
// the combinations that assign every token to an element. The base class
// serves every country; countries with their own correction sequences
// derive from it and replace phase operations.
//
//     HintCorrector* corrector = HintCorrector::Create(country, allocator, store, range,
//                                                      &tokenCount, context, results);
//     corrector->Run();          // tagging, three passes, combinations into `results`
//     HintCorrector::Destroy(corrector, allocator);
//
// Run tags the hints, then for pass 0, 1, 2 runs phases A, B and C and
// builds combinations; it stops after the first pass that yields an
// accepted combination scoring above 100. The depth-first building is
// bounded by a budget of 500 calls shared by the passes; the fall-back
// building (passes 1 and 2 when nothing else was found) by a ceiling of
// 100,000 steps per run, at which it unwinds keeping what it filed.
// Allocation failures raise OutOfMemoryException; copies on the recursion
// frames are destroyed as it passes.
//
// Thread-safety: one run on one thread.
#ifndef QV_HINTS_CORRECTORS_HINTCORRECTOR_H
#define QV_HINTS_CORRECTORS_HINTCORRECTOR_H

#include <cstdint>

#include "hints/CombinationList.h"
#include "hints/HintCombinationScorer.h"
#include "hints/HintStore.h"

namespace QV {

class HintContext;

// What one run of the building spent, for measurements.
struct HintBuildCounters {
  std::uint64_t buildCalls = 0;      // BuildCombinations calls within the budget of 500
  std::uint64_t fallbackSteps = 0;   // BuildFallbackCombinations calls
  bool fallbackCeilingReached = false;
};

class HintCorrector {
 public:
  static constexpr std::uint64_t kBuildBudget = 500;
  // The fallback building has no budget of its own and walks every path of
  // hints; its rejected combinations pile up in the side lists, each prune
  // round of which sorts them for the duplicate removal. A line of numbers with
  // two hints each reached the old ceiling of 100000 steps only after
  // minutes; 2000 steps keep the side lists to two prune rounds.
  static constexpr std::uint64_t kFallbackCeiling = 2000;
  static constexpr std::uint64_t kSideListsOffAbove = 20;

  HintCorrector(ZBRL::Allocator* allocator, HintStore& store, const TokenRange& range,
                const std::uint64_t* tokenCount, HintContext& context, CombinationList& results);
  virtual ~HintCorrector() = default;
  HintCorrector(const HintCorrector&) = delete;
  HintCorrector& operator=(const HintCorrector&) = delete;

  // The corrector of a country, on `allocator`; Destroy gives it back.
  static HintCorrector* Create(std::int32_t country, ZBRL::Allocator* allocator, HintStore& store,
                               const TokenRange& range, const std::uint64_t* tokenCount,
                               HintContext& context, CombinationList& results);
  static void Destroy(HintCorrector* corrector, ZBRL::Allocator* allocator);

  // Tagging, the three passes and the building.
  void Run();

  // ---- Phases (the correction rules of each pass) ----
  virtual void PhaseA();
  virtual void PhaseB(std::int32_t pass);
  virtual void PhaseC(std::int32_t pass);

  // ---- Building (CombinationBuilding.cpp) ----
  void BuildCombinations(std::uint64_t p, const HintCombination& c, std::uint64_t& budget);
  bool ExtendCombination(std::uint64_t p, const HintCombination& c, std::uint64_t k,
                         ElementHintMask first, ElementHintMask second, std::uint64_t& budget);
  bool ReadLoneDistrictAsLocality(HintCombination& c) const;
  // A Brazilian town followed by the state of its name ("SAO PAULO - SAO
  // PAULO") is the town and its state, as its lines read it, not two
  // localities. Only for Brazil.
  void ReadRepeatedTownAsState(HintCombination& c) const;
  void AddFillerGroup(const HintCombination& c, std::uint64_t p, std::uint64_t length,
                      ElementHintMask kind, std::uint64_t& budget);
  // The words of a German street line opening at `p` (of a New Zealand one
  // opening it or after the house number opening it) up to its line delimiter,
  // two to four and none after the first holding an active hint, with a
  // line after it; else 0.
  std::uint64_t StreetLineWithoutHints(std::uint64_t p) const;
  // Whether `p` lies inside such a New Zealand street line, after its first
  // word.
  bool IsInsideHintlessStreetLine(std::uint64_t p) const;
  // Whether two groups of `c` in a row are an Australian town typed whole:
  // an active locality hint covers both and nothing else.
  bool SplitsATownTyped(const HintCombination& c) const;
  // No line delimiter inside the text.
  bool IsOneLineText() const;
  // Whether `c` reads the first word of a German one-line text, which no
  // grammar or reference reads as a street, as a street before the town.
  bool IsTownWordReadAsStreet(const HintCombination& c) const;
  // Whether `c` reads a town no hint names before the street of a German
  // one-line text.
  bool IsHintlessTownBeforeItsStreet(const HintCombination& c) const;
  // Whether `h` at `p` reads the German town right after its postal code
  // as the state of the same name alone.
  bool IsStateReadingOfTheCodesTown(const HintCombination& c, std::uint64_t p,
                                    const HintRecord& h) const;
  void BuildFallbackCombinations(std::uint64_t p, const HintCombination& c);
  // Whether a hint of some length starts at a token after `p`.
  bool HasHintStartingAfter(std::uint64_t p, bool streetsToo = true) const;

  // ---- Joining rules (JoiningRules.cpp) ----
  void correctHints_Join_LO_LO(std::uint64_t p);
  void correctHints_Join_LO_LO_MEX(std::uint64_t p);
  void correctHints_Join_STnum_STnum(std::uint64_t p);
  void correctHints_Join_STnum_STnum_STnum(std::uint64_t p);
  void correctHints_Join_STnum_Alpha(std::uint64_t p);
  void correctHints_Join_STdesc_STname(std::uint64_t p);
  void correctHints_Join_STname_STdesc(std::uint64_t p);
  void correctHints_Join_SBLDGdesc_SBLDGnum(std::uint64_t p);
  void correctHints_Join_Best_ST(std::uint64_t p);

  // ---- Setting rules (SettingRules.cpp) ----
  void correctHints_Set_LO_wenn_missing_and_no_hints(std::uint64_t p);
  void correctHints_Set_ST_between_NR_and_PC_LO(std::uint64_t p);
  void correctHints_Set_ST_between_NR_and_LO(std::uint64_t p);
  void correctHints_Set_ST_between_NR_and_PC_PV_or_LO(std::uint64_t p);
  void correctHints_Set_ST_wenn_NR_pressent_LEN2(std::int32_t flag);
  void correctHints_Set_ST_wenn_NR_pressent_LEN3(std::int32_t flag);
  void correctHints_Set_PV_wenn_surrounded_by_LO_PC(std::uint64_t p);
  void correctHints_Set_ST_wenn_missing_and_have_NT(std::uint64_t p);
  void correctHints_Set_ST_between_ORIENT_and_ORIENT_DESC(std::uint64_t p);
  void correctHints_Ordinal_Number(std::uint64_t p);
  // A British first line of words alone before a line that opens with a
  // house number and its street ("ROSE COTTAGE, 12 HIGH STREET, ..."): a
  // house name, written as the sub-building of the address.
  void SetHouseNameBeforeNumberedStreet();

  // ---- Postal-code validation and percentage rules (PostalCodeRules.cpp) ----
  // First form: the last validated code is spared; second form: a grammar
  // score of 100 validates and no position is spared.
  void correctHints_Deactivate_bad_PC();
  void correctHints_Deactivate_bad_PC_SecondForm();
  void correctHints_Low_Percentage(std::uint64_t p);
  // Brazil: true for street hint `h` of two words or more that opens with
  // its type word and ends its line ("AVENIDA PAULISTA" of "Avenida
  // Paulista, São Paulo - SP"): the low-percentage rule keeps it as it
  // keeps a street with its number or postal code after it, since a line
  // of the street alone is what a street without a number is written as.
  bool IsBrazilianStreetOfItsOwnLine(const HintRecord& h) const;
  bool IsPostalCodeValidated() const { return m_postalCodeValidated != 0; }

  // ---- Range deactivation rules (RangeDeactivationRules.cpp) ----
  void correctHints_Deactivate_ALL_wenn_in_PC_range(std::uint64_t p);
  void correctHints_Deactivate_ALL_wenn_in_PC_range_2nd(std::uint64_t p);
  void correctHints_Deactivate_ALL_wenn_in_PV_range(std::uint64_t p);
  void correctHints_Deactivate_ALL_in_the_DS_range(std::int32_t flag);
  void correctHints_Deactivate_sub_hints(std::uint64_t p);
  void correctHints_Deavtivate_ALL_wenn_good_LO(std::uint64_t p);
  void correctHints_Deactivate_ALL_wenn_100_LO(std::uint64_t p);
  void correctHints_Deactivate_ALL_wenn_in_good_ST_range(std::uint64_t p);
  void correctHints_Deactivate_ALL_including_MD_wenn_in_good_ST_range(std::uint64_t p);
  void correctHints_Deactivate_CAL_left_to_NR(std::uint64_t p);
  void correctHints_Deactivate_DAL_right_to_NR(std::uint64_t p);
  // A house number of several words read whole ("S/N", the Brazilian "no
  // number") keeps its words from every other reading: the other hints that
  // start inside it are switched off.
  void DeactivateInsideWholeNumber(std::uint64_t p);
  // A Brazilian highway up to its kilometre ("ROD BR-116 KM 445") keeps its
  // numbers from the postal-code, locality and province readings.
  void DeactivateInsideKilometreHighway(std::uint64_t p);
  void correctHints_Deactivate_left_LO_hints_wenn_STdesc_100(std::uint64_t p);
  void correctHints_Deactivate_Only_one_LO_on_the_right_side(std::uint64_t p);
  void SetPostalCodeValidated(std::uint8_t flag) { m_postalCodeValidated = flag; }

  // A Brazilian date written with its day in digits ("25 DE MARÇO") is a
  // street's name: its words lose every other reading, and where no street
  // holds the date whole it becomes one.
  void ReadBrazilianDateAsStreetName(std::uint64_t p);
  // A German joining particle shortened to its letter inside a town's name
  // ("FRANKFURT A M", "FRANKFURT A. M.": a. for am) is no street type word:
  // the street readings over it are switched off.
  void DeactivateStreetOnShortenedParticle(std::uint64_t p);
  // A Brazilian house number written after its sign ("Nº 1000", "n° 500")
  // is one house number: its digits are no postal code of their own.
  void ReadBrazilianNumberSignWithNumber(std::uint64_t p);
  // The complement behind a dash after a Brazilian house number ("500 -
  // apto 12") is the sub-building of its own words: the number before the
  // dash is no sub-building's.
  void ReadBrazilianComplementAfterDash(std::uint64_t p);
  // A French street named after a date ("5 AVENUE DU 8 MAI 1945, LYON"):
  // the day, the month and the year that end the street's line are words of
  // the street that opens it with its type word, not a house number or a
  // postal code.
  void ReadFrenchDateAsStreetName(std::uint64_t p);
  // A French CEDEX at p ending the text after its commune, with or without
  // its office number ("92160 ANTONY CEDEX", "75002 PARIS CEDEX 02"), is the
  // commune's distribution mark: the commune's locality hints take it, and
  // its own readings (a postal code, a delivery service, a house number) go
  // off.
  void ReadFrenchCedexWithItsCommune(std::uint64_t p);

  // ---- Widening and completing rules (WideningRules.cpp) ----
  void correctHints_Expand_LO_to_the_right(std::uint64_t p);
  void correctHints_Expand_LO_to_the_left(std::uint64_t p);
  void correctHints_Expand_ST_to_PC_or_LO(std::uint64_t p);
  void correctHints_Expand_ST_to_NR(std::uint64_t p);
  void correctHints_Expand_STnum_to_STdesc(std::uint64_t p);
  void correctHints_Expand_if_empty(std::uint64_t p);
  void correctHints_add_missing_hints_over_truncation(std::uint64_t p);
  void correctHints_add_PV_between_LO_PC(std::uint64_t p);
  void correctHints_add_ST_if_NR_is_on_the_right(std::uint64_t p);
  void correctHints_NR_plus_ST();

  // ---- Deactivation rules by element (ElementDeactivationRules.cpp) ----
  // First form: the first certain reference postal code at p clears the
  // numbers of its span; second form: only when no certain one follows.
  void correctHints_Deactivate_all_PV_wenn_PViso_found(std::uint64_t p);
  void correctHints_Deactivate_ST_BLDG_wenn_PV_found(std::uint64_t p);
  void correctHints_Deactivate_NR_wenn_in_good_PC_range(std::uint64_t p);
  void correctHints_Deactivate_NR_wenn_in_good_PC_range_SecondForm(std::uint64_t p);
  void correctHints_Deactivate_NR_wenn_PC_and_NR_exists(std::uint64_t p);
  void correctHints_Deactivate_NR_with_SBLDGdesc(std::uint64_t p);
  void correctHints_Deactivate_ST_with_SBLDGdesc(std::uint64_t p);
  void correctHints_Deactivate_Only_one_PC100_perc(std::uint64_t p);
  void correctHints_Deactivate_LO_before_PC(std::uint64_t p);
  void correctHints_Deactivate_PV_before_PC(std::uint64_t p);
  void correctHints_Deactivate_NR_wenn_better_NR(std::uint64_t p);
  void correctHints_Seperate_STnum_PCnum(std::uint64_t p);
  void correctHints_Deactivate_NR_plus_Letter_wenn_Orientation(std::uint64_t p);
  void correctHints_Deactivate_wrong_DS_hint(std::uint64_t p);

  // ---- Country rules (CountryRules.cpp) ----
  void correctHints_DS_LUX(std::uint64_t p);
  void correctHints_DS_Station_CAN(std::uint64_t p);
  void correctHints_NR_NLD(std::uint64_t p);
  void correctHints_NR_NLD2(std::uint64_t p);
  void correctHints_IRL_set_CO_as_PV(std::uint64_t p);
  void correctHints_CO_plus_LO(std::uint64_t p);

  const HintBuildCounters& GetCounters() const { return m_counters; }
  HintCombinationScorer& GetScorer() { return m_scorer; }
  CombinationList& GetSideList(int k) { return k == 1 ? m_side1 : k == 2 ? m_side2 : m_side3; }
  bool SideListsInUse() const { return m_sideListsInUse != 0; }
  std::uint64_t GetExtensionLimit() const { return m_extensionLimit; }

 protected:
  std::uint64_t TokenCount() const { return *m_tokenCount; }
  std::int32_t Country() const;
  // A new combination over the groups and values of `c`, unrated.
  void CopyUnrated(const HintCombination& c, HintCombination& out) const;
  // Files a complete, rated combination (accepted in order to the results,
  // else to a side list while they are in use).
  void File(const HintCombination& c);
  void ClearSideLists();
  // The good-street rules: both forms.
  void DeactivateInGoodStreet(std::uint64_t p, bool includingReference, const char* rule);
  // Everything but `mask` inside the 100 % hints of `mask` at p.
  void DeactivateInCertainRange(std::uint64_t p, ElementHintMask mask, const char* rule);
  // Pairs of adjacent locality hints (reference ones only, or any).
  void JoinLocalities(std::uint64_t p, bool referenceOnly, const char* rule);
  // Joins, rates and files a complete combination; the fall-back building
  // only switches the side lists off where the building empties them.
  void RateAndFile(const HintCombination& c, bool fallback);
  // Both forms of the postal-code validation.
  void DeactivateBadPostalCodes(bool secondForm);

  // Runs `rule` for every position, reading the token count at each step.
  template <typename Rule>
  void ForEachPosition(Rule rule) {
    for (std::uint64_t p = 0; p < TokenCount(); ++p) rule(p);
  }
  // The base phases of the pass, for the country sequences.
  void BasePhaseA() { HintCorrector::PhaseA(); }
  void BasePhaseB(std::int32_t pass) { HintCorrector::PhaseB(pass); }
  void BasePhaseC(std::int32_t pass) { HintCorrector::PhaseC(pass); }
  // The reference words' strict value of the window's match text (0 when
  // unknown or when the window leaves the text).
  std::int32_t StrictWordValue(std::uint64_t first, std::uint64_t count, std::int32_t kind) const;
  void DeactivateNumbersInCertainPostalCode(std::uint64_t p, const char* rule);
  void DeactivateOnSubBuildingWord(std::uint64_t p, ElementHintMask mask, const char* rule);
  bool PostalCodeStartsBefore(std::uint64_t p);
  // Characters of the joined match text of a window, separators included.
  std::uint64_t JoinedMatchLength(std::uint64_t first, std::uint64_t count) const;
  // Streets before `end` whose first or last position lies in [p, end].
  void DropStreetsOverNumber(std::uint64_t p, std::uint64_t end, const char* rule);

  // ---- The frame of the correction rules (CorrectionRuleFrame.cpp) ----
  // A correction hint named by the rule; -1 when an active twin is there,
  // and for a hint of no token (a count below 1 is never added).
  std::int64_t AddCorrection(const char* rule, ElementHintMask mask, std::uint64_t first,
                             std::int64_t count, std::int32_t percent);
  // Switches a hint off and names the rule in its note.
  void DeactivateHint(HintRecord& hint, const char* rule);
  // A fresh window of the whole range.
  TokenRange Window(std::uint64_t first, std::uint64_t count) const;
  // Runs sub-grammar `kind` on the window; its score as a percent.
  std::int32_t TestPercent(TokenRange& window, std::int32_t kind, std::uint32_t passFlags = 3);
  // Switches off every collected record the predicate picks.
  template <typename Pick>
  void DeactivateWhere(HintRecordPointers& list, const char* rule, Pick pick) {
    for (std::uint64_t i = 0; i < list.Count(); ++i) {
      if (!list[i]->IsDeactivated() && pick(*list[i])) DeactivateHint(*list[i], rule);
    }
  }
  void DeactivateAll(HintRecordPointers& list, const char* rule) {
    DeactivateWhere(list, rule, [](const HintRecord&) { return true; });
  }
  // The separator text after token p as written.
  const UniString& SeparatorAfter(std::uint64_t p) const;
  // Position p holds an active hint of exactly this mask.
  bool Holds(std::uint64_t p, ElementHintMask mask) const {
    return m_store.HasMask(mask, static_cast<std::int64_t>(p));
  }
  bool HoldsFrom(std::uint64_t p, std::int32_t source, ElementHintMask mask) const {
    return m_store.HasSourceMask(source, mask, static_cast<std::int64_t>(p));
  }
  bool BreakInside(std::uint64_t p, std::uint64_t count) const {
    return m_store.HasBreakInside(static_cast<std::int64_t>(p), static_cast<std::int64_t>(count));
  }

  HintCombinationScorer m_scorer;
  ZBRL::Allocator* m_allocator;
  HintStore& m_store;
  const TokenRange& m_range;
  const std::uint64_t* m_tokenCount;
  CombinationList& m_results;
  HintContext& m_context;
  CombinationList m_side1;  // accepted, order broken
  CombinationList m_side2;  // rejected, order kept
  CombinationList m_side3;  // rejected, order broken
  std::uint8_t m_sideListsInUse = 1;
  std::uint8_t m_postalCodeValidated = 0;
  std::uint64_t m_extensionLimit = 1;
  HintBuildCounters m_counters;
};

}  // namespace QV

#endif  // QV_HINTS_CORRECTORS_HINTCORRECTOR_H
