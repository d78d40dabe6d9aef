// The British processor's construction, its building-reading helper and the
// slot overrides that reach its hooks. Each override only forwards: the
// hook's body carries its own name in the files beside this one.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/terms/TermBase.h"
#include "processors/terms/TermTextRoles.h"
#include "words/KeywordHelpers.h"

namespace QV {

CountryProcessorGBR::CountryProcessorGBR(const CountryProcessorArguments& arguments)
    : CountryProcessor(arguments) {
  m_ui32ScoreOptions |= 0x1;
  // The byte the French and Canadian processors keep for themselves.
  m_bCanadianOption = 0;
  m_ui16ElementOptions = static_cast<std::uint16_t>(m_ui16ElementOptions | 0x200);
  BuildElementOptionMask();
  m_i32ScoreMarginA = 1300;
  m_i32ScoreMarginB = 5000;
  m_bSplitSearchTermWords = 1;
  m_i32MergeValue = 1;
  if (m_ui16ReferenceVersion > 5) {
    m_tokenizer.SetReducedVariants(1);
    m_ui32CountryOptions |= 0x10 | 0x40;
  }
}

bool CountryProcessorGBR::IsStreetReadableAsBuilding(const CandidateRecord& candidate,
                                                     std::uint64_t street,
                                                     const UniString& word) {
  if (!word.IsEmpty()) {
    UniString w(word.GetAllocator(), word);
    return IsElementKeyword(w, m_eCountry, 3, false);
  }
  if (street >= candidate.GetStreetCount()) return false;
  UniString name = candidate.GetStreetElementList(street, 2).JoinText();
  ToUpperIfLower(name);
  if (name.StartsWithAscii("THE ")) return true;
  if (name.FindChar(u' ', 0) < 0) return true;
  return name.CountWords() > 2;
}

// ---- Slot overrides ----------------------------------------------------------

// Sub-building marking: the British '&' ranges.
bool CountryProcessorGBR::IsSpecialMarkedWord(CandidateRecord& candidate, std::uint64_t /*entry*/,
                                              InputTerm& term, std::uint64_t c) {
  return MarkSubBuildingTerm(candidate, term, c);
}

// Building marking: the answer is kept as the step's flag (0 or 1).
std::int32_t CountryProcessorGBR::HandleIrishSlashBuilding(CandidateRecord& candidate,
                                                           std::uint64_t entry, InputTerm& /*term*/,
                                                           std::uint64_t /*c*/) {
  return PrepareBuildingTerm(candidate, entry) ? 1 : 0;
}

bool CountryProcessorGBR::IsRuleSuppressed(const UniString& text) { return IsPostalCodeText(text); }

void CountryProcessorGBR::OnCompassWords(CandidateRecord& candidate) {
  ReviseCandidateLocalities(candidate);
}

void CountryProcessorGBR::AddCityStateTerms() { TokenizeInputTerms(); }

bool CountryProcessorGBR::ChooseTermRow(SearchTerm& term, std::int64_t row, std::int64_t column) {
  return ForcesTermChoice(term, row, column);
}

bool CountryProcessorGBR::MatchSuiteWords(SearchTerm& term, std::int64_t row, std::int64_t column,
                                          std::int32_t deduction) {
  return MatchUnitTerm(term, row, column, deduction);
}

bool CountryProcessorGBR::IsUnitMatchForced(SearchTerm& term, std::int64_t row,
                                               std::int64_t column, std::int32_t deduction) {
  return MatchUnitTermLoose(term, row, column, deduction);
}

void CountryProcessorGBR::OnStreetKeyword(SearchTerm& term, const UniString& /*partText*/) {
  NoteTermCode(TermText(term));
}

bool CountryProcessorGBR::IsUnitWordKept(UniString& word, const UniString& number) {
  return StripLeadingZeros(word, number);
}

}  // namespace QV
