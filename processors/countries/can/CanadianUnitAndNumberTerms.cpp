// Canadian adjustments of the terms of units, numbers, streets and
// provinces while the input and the candidates become terms: a unit number
// written letter first ("B12") gives its letters to the designator, a
// leading '#' leaves a number, a trailing "STREET" becomes the street's
// type, house numbers of the completion mode lose their "-B" residue, and
// province terms compare through the Canadian province forms.
//
// Term texts by role: the designator (street type, unit designator) is the
// term's qualifier text; pattern text 0 of a term is its leading-descriptor
// pattern; a province term's code is its trailing qualifier.

#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {

using namespace CanadianRules;

namespace {

bool IsAsciiDigitCode(std::uint32_t cp) { return cp >= '0' && cp <= '9'; }

// `text` with `insert` placed before its last two characters (at its start
// when it is shorter).
void InsertBeforeLastTwo(UniString& text, const UniString& insert) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  const std::int32_t at = n >= 2 ? n - 2 : 0;
  UniString out = UniString::ConstructLeft(text, at);
  out.Append(insert);
  out.Append(UniString::ConstructSubstring(text, at, -1));
  text = out;
}

// The province code of a term (the short form its province pattern gave;
// for a province search term the last two characters of its text).
UniString& ProvinceCode(TermBase& t) { return t.m_usTrailingQualifier; }
const UniString& ProvinceCode(const TermBase& t) { return t.m_usTrailingQualifier; }

// Unit-number status digit 3 at position 14 of the work status codes.
constexpr std::int32_t kUnitStatusPosition = 14;

}  // namespace

void CountryProcessorCAN::BuildTermVariantPatterns(InputTerm& term, std::int64_t pass) {
  if (pass != 0 && pass != 2) return;
  term.m_abFlags[0] = SameUnits(FirstKeyVariant(term), SecondKeyVariant(term)) ? 0 : 1;
}

bool CountryProcessorCAN::AcceptTermWord(SearchTerm& term, const UniString& word) {
  if (!TermText(term).IsEmpty()) return false;
  return !PreDescriptor(term).IsEmpty() || !IsCanadianUnitWord(word);
}

void CountryProcessorCAN::AdjustNumberText(UniString& number) {
  if (number.IsEmpty() || number.GetUnits()[0] != u'#') return;
  number = UniString::ConstructSubstring(number, 1, -1);
  m_bHashPrefixDropped = 1;
}

void CountryProcessorCAN::AdjustStreetInputTerm(InputTerm& term) {
  UniString& text = TermText(term);
  if (text.FindChar(u' ', 0) < 0 || !QualifierText(term).IsEmpty()) return;
  UniString rest(text);
  const UniString last = TakeLast(rest);
  if (!last.EqualsAscii("STREET")) return;
  // "MAIN STREET": the type apart from the name.
  QualifierText(term) = last;
  rest.TrimIfSpaced();
  text = rest;
}

void CountryProcessorCAN::AdjustCandidateForNumber(CandidateRecord& candidate, InputTerm& term) {
  UniString& number = term.m_usNumberText;
  if (number.IsEmpty()) return;
  number.TrimIfSpaced();
  ToUpperIfLower(number);
  if (m_eProcessMode != kProcessFastCompletion) return;
  std::int32_t at = number.FindChar(u'-', 1);
  if (at < 0) at = number.FindChar(u'+', 0);
  if (at < 0) at = number.FindChar(u'~', 0);
  if (at < 0) return;
  // "12-B": the number 12, the rest kept as a residue.
  const UniString rest = UniString::ConstructSubstring(number, at, -1);
  number = UniString::ConstructLeft(number, at);
  if (candidate.ResidueContains(rest)) return;
  const std::uint64_t r = candidate.AddResidueEntry(kResidueLevel, 0);
  candidate.SetResidueElementListText(r, 1, rest);
}

bool CountryProcessorCAN::HandleSubBuildingTerm(CandidateRecord& candidate, std::uint64_t i,
                                                InputTerm& term, std::uint64_t /*c*/) {
  if (i >= candidate.GetSubBuildingCount()) return false;
  UniString& text = TermText(term);
  UniString& number = term.m_usNumberText;
  UniString& designator = QualifierText(term);
  const bool unitOnly = candidate.GetSubBuildingPartCount(i) == 0 && designator.IsEmpty() &&
                        number.IsEmpty() && !text.IsEmpty() && text.IsAllDigits();
  if (unitOnly) {
    // A bare unit number: the entry's number.
    candidate.SetSubBuildingPartElementListText(i, candidate.AddSubBuildingPart(i), 0, text);
    number = text;
    candidate.GetSubBuildingElementList(i, 1).Clear();
    EmptyText(text);
    EmptyText(term.m_usKey);
    EmptyText(FirstKeyVariant(term));
    EmptyText(SecondKeyVariant(term));
  } else {
    if (text.IsEmpty() && designator.IsEmpty() && !number.IsEmpty() &&
        (candidate.GetSubBuildingAttr1(i) & 0x1000) != 0) {
      candidate.m_ui32ElementPositionMarks |= kMarkUnitSplit;
      m_elementStatusCodes.SetDigit2(kUnitStatusPosition, 3);
    }
    if (text.FindChar(u'#', 0) >= 0) {
      text.RemoveCodePoint(u'#');
      if (term.m_usKey.FindChar(u'#', 0) >= 0) term.m_usKey.RemoveCodePoint(u'#');
      PutUnit(candidate, i, 1, text);
      candidate.m_ui32ElementPositionMarks |= kMarkUnitSplit;
      candidate.m_ui32AdjustedPositionMarks |= kMarkTypeSplit;
      m_elementStatusCodes.SetDigit2(kUnitStatusPosition, 3);
    }
    if (IsSubBuildingMarked()) term.m_abFlags[2] = 1;
    if (number.IsEmpty()) return false;
    bool numberLeft = true;
    if (number.GetUnits()[0] == u'#') {
      number = UniString::ConstructSubstring(number, 1, -1);
      m_bUnitNumberAdjusted = 1;
      number.TrimIfSpaced();
      numberLeft = !number.IsEmpty();
    }
    const std::int32_t n = static_cast<std::int32_t>(number.GetCharLength());
    if (numberLeft && IsAsciiLetter(number.CodePointAt(0)) &&
        (IsAsciiDigitCode(number.CodePointAt(n - 1)) ||
         (n > 2 && IsAsciiDigitCode(number.CodePointAt(n - 2))))) {
      // "B12": the letters join the designator's text.
      std::int32_t end = IsAsciiDigitCode(number.CodePointAt(n - 1)) ? n : n - 1;
      while (end > 0 && IsAsciiDigitCode(number.CodePointAt(end - 1))) --end;
      const UniString prefix = UniString::ConstructLeft(number, end);
      if (!text.IsEmpty()) {
        text = JoinWithBlank(text, prefix);
        FirstKeyVariant(term) = JoinWithBlank(FirstKeyVariant(term), prefix);
      } else {
        text = prefix;
        FirstKeyVariant(term) = prefix;
      }
      // A key not composed yet is composed from these texts when the term
      // is filed.
      UniString& key = term.m_usKey;
      if (!key.IsEmpty()) {
        if (key.ContainsAsciiDigit()) {
          if (key.GetCharLength() > 1) {
            InsertBeforeLastTwo(key, prefix);
            InsertBeforeLastTwo(SecondKeyVariant(term), prefix);
          } else if (SecondKeyVariant(term).IsEmpty()) {
            key = prefix;
            SecondKeyVariant(term) = prefix;
          }
        } else {
          key = JoinWithBlank(key, prefix);
        }
      }
      number = UniString::ConstructSubstring(number, end, -1);
      const std::uint32_t level = candidate.GetSubBuildingLevel(i);
      if (level == 1) m_usCarryText1 = text;
      if (level == 2) m_usCarryText2 = text;
    }
  }
  return true;
}

bool CountryProcessorCAN::MatchProvinceCodeTerm(SearchTerm& term, const UniString& text) {
  term.Reset();
  FullText(term) = text;
  term.m_usKeyText = text;
  ProvinceCode(term) = UniString::ConstructRight(text, 2);
  InputTermRow& provinces = m_inputTermRows[kTermProvince];
  for (std::uint64_t k = 0; k < provinces.Count(); ++k) {
    InputTerm& input = provinces[k];
    if (input.m_abFlags[0] == 0) continue;
    if (SameUnits(ProvinceCode(input), ProvinceCode(term))) {
      LinkSearchTermToInputTerm(term, 1000000, kTermProvince, static_cast<std::int64_t>(k));
    }
    return true;
  }
  return false;
}

bool CountryProcessorCAN::ScoreProvinceTerm(SearchTerm& term, std::int64_t row,
                                            std::int64_t column, std::int32_t flag) {
  if (row < 0 || row >= kInputTermRowCount || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  const InputTerm& input = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  const UniString& p = ProvinceCode(term);
  const UniString& t = ProvinceCode(input);
  std::int32_t score = 0;
  if (!t.IsEmpty()) {
    if (!IsSameCanadianProvince(t, p)) return false;
    score = 999950 - flag;
  } else {
    // No code of its own: the input's key variant, then its text decide.
    if (!IsSameCanadianProvince(t, p) && !IsSameCanadianProvince(FirstKeyVariant(input), p)) {
      return false;
    }
    score = IsSameCanadianProvince(TermText(input), p) ? 1000000 - flag : 999950 - flag;
  }
  // The flag marks the province of the term's level as found (on a
  // locality word).
  if (flag == 1) {
    if (CandidateMatch* own = EnsureMatchRows(term.m_i64SubKind)) own->m_bProvinceFromLocality = 1;
  }
  if (score > term.m_i32Score) LinkSearchTermToInputTerm(term, score, row, column);
  return true;
}

}  // namespace QV
