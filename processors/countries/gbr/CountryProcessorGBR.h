// CountryProcessorGBR: the country processor of Great Britain (CountryIndex
// 77). It runs the base run sequence of CountryProcessor and shapes it
// through the slots it overrides: British candidate repairs (a short second
// street before a number, a one-letter building, a sub-building without a
// name, a street whose type word stands in front), the tokenising of the
// street, building and organisation rows, the British postcode shape, the
// unit-number comparisons (FLAT 03 against FLAT 3), the pairing of street
// names with their type words and of names beginning with "THE ".
//
//     CountryProcessorGBR processor(arguments);  // arguments.country == 77
//     std::int32_t internal = processor.Run();
//
// Each hook keeps its own name and is reached from the slot the base calls
// at that point (the slot's override only forwards; see GbrProcessor.cpp).
// A hook that does not apply answers false and changes nothing.
//
// Thread-safety: one object per QV_Process call, used on the calling
// thread; it keeps nothing between calls.

#ifndef QV_PROCESSORS_COUNTRIES_GBR_COUNTRYPROCESSORGBR_H
#define QV_PROCESSORS_COUNTRIES_GBR_COUNTRYPROCESSORGBR_H

#include <cstdint>

#include "processors/base/CountryProcessor.h"

namespace QV {

class CountryProcessorGBR : public CountryProcessor {
 public:
  // The base construction, then the British settings: score option 0x1,
  // element option 0x200, tie margins 1,300 and 5,000, split search-term
  // words, merge value 1 and, above reference level 5, the tokenizer's
  // reduced variants and country options 0x10 and 0x40.
  explicit CountryProcessorGBR(const CountryProcessorArguments& arguments);
  ~CountryProcessorGBR() override = default;

  // ---- Construction helpers (GbrProcessor.cpp) -------------------------------

  // With a word: whether it is a building word of the country (secondary
  // bit counting). Without one: whether the candidate's street name (list 2
  // of street `street`) reads as a building: it begins with "THE ", has more
  // than two words, or is one word.
  bool IsStreetReadableAsBuilding(const CandidateRecord& candidate, std::uint64_t street,
                                  const UniString& word);

  // ---- Candidate repair (GbrCandidateRepair.cpp) -----------------------------

  // Five repairs of a parsed candidate before its words are marked.
  void RepairCandidateElements(CandidateRecord& candidate) override;
  // The base's regrouping of the candidate's localities by origin.
  void ReviseCandidateLocalities(CandidateRecord& candidate);
  // True when building `building` has part sub-entries and the candidate
  // has no sub-building.
  bool PrepareBuildingTerm(const CandidateRecord& candidate, std::uint64_t building);
  // A sub-building term whose number text holds '&' after its first
  // character: '&' becomes '-', blanks go, and the term is registered as a
  // sub-building term of candidate `c`. Only with country option 0x40.
  bool MarkSubBuildingTerm(CandidateRecord& candidate, InputTerm& term, std::uint64_t c);

  // ---- Terms and term matching (GbrTermMatching.cpp) -------------------------

  // Rows 0, 2 and 4 tokenised as the reference-key word asks (0x40, 0x100,
  // 0x400).
  void TokenizeInputTerms();
  void TokenizeInputTermRow(std::int64_t row);
  // The British postcode shapes A99AA, A999AA, AA99AA and AA999AA, after
  // dots became blanks and every blank was removed.
  bool IsPostalCodeText(const UniString& text);
  // A building or sub-building input term without a number whose row is the
  // search term's kind: its text equal to the search term's with "UNIT ".
  bool ForcesTermChoice(SearchTerm& term, std::int64_t row, std::int64_t column);
  // Removes the leading zeros of A's number groups while B holds no zero;
  // false when a zero ends A or follows a digit (A keeps what was removed).
  static bool StripLeadingZeros(UniString& a, const UniString& b);
  // The unit-word tests of a sub-building input term (row 3) against a
  // search term; true when they linked it.
  bool MatchUnitTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                     std::int32_t deduction) override;
  bool MatchUnitTermLoose(SearchTerm& term, std::int64_t row, std::int64_t column,
                          std::int32_t deduction);
  // A street search term whose name is a type word and the input's name.
  bool MatchTermTypeWord(SearchTerm& reference, const InputTerm& input);
  // Two names beginning with "THE " whose rests score at most 699,999: the
  // score becomes 0 and the pair is decided.
  bool VetoTermLink(std::int32_t& score, const SearchTerm& a, const InputTerm& b,
                    bool& decided);
  // A short term text whose second and third characters are "12": the
  // per-match code becomes 4.
  void NoteTermCode(const UniString& text);

  // ---- Slot overrides: each forwards to the hook above ----------------------

  bool IsSpecialMarkedWord(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term,
                           std::uint64_t c) override;
  std::int32_t HandleIrishSlashBuilding(CandidateRecord& candidate, std::uint64_t entry,
                                        InputTerm& term, std::uint64_t c) override;
  bool IsRuleSuppressed(const UniString& text) override;
  void OnCompassWords(CandidateRecord& candidate) override;
  void AddCityStateTerms() override;
  bool ChooseTermRow(SearchTerm& term, std::int64_t row, std::int64_t column) override;
  bool MatchSuiteWords(SearchTerm& term, std::int64_t row, std::int64_t column,
                       std::int32_t deduction) override;
  bool MatchSubBuildingTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                            std::int32_t deduction) override;
  void OnStreetKeyword(SearchTerm& term, const UniString& partText) override;
  bool NormalizeUnitNumber(UniString& word, const UniString& number) override;

  // The per-match code of the current match summary (NoteTermCode).
  std::uint64_t MatchCode() const { return m_currentAttributes.m_ui64MatchCode; }
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_GBR_COUNTRYPROCESSORGBR_H
