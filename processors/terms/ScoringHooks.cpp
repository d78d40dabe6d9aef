// Country adjustments of the scoring and comparison of terms: unit words of
// Singapore, the loose equality of terms written with blanks or hyphens,
// the street-score penalties, the score limit of the street, and the weight
// one candidate gains over another for its building.

#include "processors/base/CountryProcessor.h"
#include "processors/rules/RuleWordTables.h"
#include "processors/terms/TermTextRoles.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

// A word of the rules' unit or level word table (RuleWordTables.h); the
// unit words score as suite words (code 2), the level words code 1.
template <std::size_t N>
bool IsOneOf(const UniString& text, const RuleWordPair (&words)[N]) {
  for (const RuleWordPair& pair : words) {
    if (text.EqualsAscii(pair.word)) return true;
  }
  return false;
}

// The text without blanks and hyphens.
UniString WithoutBlanksAndHyphens(const UniString& text) {
  UniString out(text.GetAllocator(), text);
  out.RemoveWhiteSpace();
  out.RemoveCodePoint(u'-');
  return out;
}

bool HasBlankOrHyphen(const UniString& text) {
  return text.FindChar(u' ', 0) >= 0 || text.FindChar(u'-', 0) >= 0;
}

// The countries whose terms are equal when they differ only in blanks and
// hyphens.
bool ComparesWithoutBlanks(std::int32_t country) {
  switch (country) {
    case Country::kJPN:
    case Country::kCHN:
    case Country::kHKG:
    case Country::kTWN:
    case Country::kRUS:
    case Country::kTUR:
    case Country::kKOR:
    case Country::kIND:
    case Country::kMEX:
      return true;
    default:
      return false;
  }
}

// True when the text holds a digit and no letter (ASCII letters and the
// letters from U+00C0 up).
bool HoldsDigitsWithoutLetters(const UniString& text) {
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(text.GetCharLength()); ++k) {
    const std::uint32_t c = text.CodePointAt(k);
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return false;
    if (c >= 0xC0 && !IsAllDigits(UniString::ConstructSubstring(text, k, 1))) return false;
  }
  return CountDigitCharacters(text) > 0;
}

}  // namespace

std::int32_t CountryProcessor::UnitWordCode(const UniString& word) {
  UniString text(word.GetAllocator(), word);
  text.TrimFull();
  ToUpperIfLower(text);
  if (text.IsEmpty()) return 6;
  if (IsOneOf(text, kUnitWords)) return 2;
  if (IsOneOf(text, kLevelWords)) return 1;
  return 6;
}

void CountryProcessor::ClassifyUnitWord(const CandidateRecord& candidate, std::int32_t* codes,
                                        std::uint64_t index) {
  if (m_eCountry != Country::kSGP || index >= candidate.GetSubBuildingCount()) return;
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetSubBuildingText(index, text, false);
  codes[index] = UnitWordCode(text);
}

// SGP: a unit term whose text is the input's unit number takes the input's
// text and a unit code (15 when the designator's table code is the input's,
// else 2). The countries that compare without blanks, and SGP when its rule
// did not apply, link a term equal to a flagged unit text in unit mode 2.
// Every link scores 1,000,000 less the deduction.
bool CountryProcessor::MatchUnitTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                                     std::int32_t deduction) {
  if (row != kTermSubBuilding || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  InputTerm& input = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  const UniString& unit = AttachedText(input);
  const std::int32_t score = kExactScore - deduction;
  if (m_eCountry == Country::kSGP && !unit.IsEmpty() &&
      (term.m_usTrailingText.IsEmpty() || term.m_usTrailingText.FirstCodePoint() != u'#') &&
      SameUnits(TermText(term), unit)) {
    const std::int32_t code = UnitWordCode(TermText(input));
    if (code != 6) {
      term.m_i32UnitCode = code == input.m_i32UnitCode ? 15 : 2;
      TermText(term).AssignOrClear(unit);
      LinkSearchTermToInputTerm(term, score, row, column);
      return true;
    }
  }
  if (!ComparesWithoutBlanks(m_eCountry) && m_eCountry != Country::kSGP) return false;
  if (m_i32UnitMode != 2 || input.m_bUnitFlag == 0 || unit.IsEmpty() ||
      !SameUnits(unit, TermText(term))) {
    return false;
  }
  const std::int64_t other = FindSearchTerm(kTermSubBuilding, 0);
  if (other >= 0 && &m_searchTerms[static_cast<std::uint64_t>(other)] != &term &&
      SameUnits(TermText(m_searchTerms[static_cast<std::uint64_t>(other)]), unit)) {
    m_bUnitConfirmed = 1;
  }
  LinkSearchTermToInputTerm(term, score, row, column);
  return true;
}

bool CountryProcessor::IsTermEquivalent(SearchTerm& term, std::int64_t row, std::int64_t column) {
  if (row < 0 || row >= kInputTermRowCount || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  const InputTerm& input = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  const UniString& own = NormalizedKey(term);
  const UniString& other = NormalizedKey(input);
  if (m_eCountry == Country::kTWN) {
    if (row == kTermStreet && term.m_i64SubKind == 0) {
      UniString lane(m_pAllocator);
      lane.AppendAscii("LANE ");
      lane.Append(other);
      if (SameUnits(lane, own)) return true;
    } else if (row == kTermLocality && term.m_i64SubKind == 5 && !other.IsEmpty() &&
               own.GetCharLength() > other.GetCharLength() && own.StartsWith(other)) {
      const UniString rest = UniString::ConstructSubstring(
          own, static_cast<std::int32_t>(other.GetCharLength()), -1);
      if (IsChineseAreaWord(rest)) return true;
    }
  }
  if (!ComparesWithoutBlanks(m_eCountry) || (!HasBlankOrHyphen(own) && !HasBlankOrHyphen(other))) {
    return false;
  }
  return SameUnits(WithoutBlanksAndHyphens(own), WithoutBlanksAndHyphens(other));
}

void CountryProcessor::PenaliseStreetScore(SearchTerm& reference, InputTerm& input,
                                           MatchFlags& detail, std::int32_t& score) {
  const UniString& r = TermText(reference);
  const UniString& i = TermText(input);
  // Spain and Thailand compare the house numbers (the reference's in its
  // detail text) whatever the names.
  const UniString& number = reference.m_usDetailText;
  if (m_eCountry == Country::kESP) {
    if (score >= 750000 && score <= 979999 && !number.IsEmpty() &&
        CompareNumberTexts(number, input.m_usNumberText, RangeDialect()) <= 600000) {
      SubtractClampedAtZero(score, 100000);
    }
    return;
  }
  if (m_eCountry == Country::kTHA) {
    if (!number.IsEmpty() && !input.m_usNumberText.IsEmpty() &&
        CompareNumberTexts(number, input.m_usNumberText, RangeDialect()) < kExactScore) {
      SubtractClampedAtZero(score, 50000);
    }
    return;
  }
  if (score <= 0 || r.IsEmpty() || i.IsEmpty() || r.FirstCodePoint() == i.FirstCodePoint() ||
      m_eProcessMode == kProcessFastCompletion) {
    return;
  }
  switch (m_eCountry) {
    case Country::kTUR: {
      // A short number read as a street with a long name.
      if (score >= 800001 && score <= 989999 && HoldsDigitsWithoutLetters(i) &&
          i.GetCharLength() <= 4 &&
          UniString::ConstructFirstWord(r).GetCharLength() > 5) {
        SubtractClampedAtZero(score, 250000);
      }
      break;
    }
    case Country::kAUT: {
      if (score > 879999) break;
      if (score <= 800000) {
        SubtractClampedAtZero(score, 100000);
        break;
      }
      const std::int32_t pair = ScoreStreetNamePair(r, i);
      if (r.FindChar(u' ', 0) >= 0 && i.FindChar(u' ', 0) < 0) {
        if (pair <= 619999) SubtractClampedAtZero(score, 120000);
      } else if (pair <= 599999) {
        SubtractClampedAtZero(score, 100000);
      }
      break;
    }
    case Country::kCHN:
      if (score <= 879999 && detail.m_ai32Counters[2] != 15 &&
          static_cast<std::int64_t>(r.GetCharLength()) > i.GetCharLength() + 20ll) {
        SubtractClampedAtZero(score, 100000);
      }
      break;
    default:
      break;
  }
}

void CountryProcessor::AdjustScoreLimit(std::int32_t& limit) {
  if (m_eCountry == Country::kMEX) limit += 50000;
}

void CountryProcessor::AddComparisonWeight(const MatchState& a, const MatchState& b,
                                            std::int32_t& weight) {
  if (m_eCountry == Country::kIND) {
    // A row without an extra locality entry is one whose locality match
    // holds nothing (no kind, no text): the row stands for another
    // element's level, not for a further locality level.
    const auto plainRows = [](const MatchState& state) {
      std::uint64_t n = 0;
      for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
        const ElementMatch& l = state.m_rows[r].m_aMatches[kTermLocality];
        if (l.m_i32Kind == 0 && l.m_usText.IsEmpty()) ++n;
      }
      return n;
    };
    const std::uint64_t na = plainRows(a);
    const std::uint64_t nb = plainRows(b);
    if (nb > 3 && na <= 3) weight += 2;
    if (nb > 4 && na <= 4) weight += 2;
    return;
  }
  if (m_eCountry != Country::kHKG && m_eCountry != Country::kSGP && m_eCountry != Country::kCZE &&
      m_eCountry != Country::kSVK) {
    return;
  }
  const ElementMatch* street = a.MatchAt(0, kTermStreet);
  const ElementMatch* building = a.MatchAt(0, kTermBuilding);
  const ElementMatch* locality = a.MatchAt(0, kTermLocality);
  if (street == nullptr || building == nullptr || locality == nullptr) return;
  // Complete: quality 13, or 7 and 8 while the state has its first row only.
  const bool singleRow = a.m_rows.Count() == 1;
  const auto complete = [singleRow](const ElementMatch& m) {
    return m.m_i32Quality == 13 || (singleRow && (m.m_i32Quality == 7 || m.m_i32Quality == 8));
  };
  if (street->m_i32Quality < 7 || !(complete(*building) || complete(a.m_emPostalCode)) ||
      building->m_i32Quality <= 6) {
    return;
  }
  const ElementMatch* otherBuilding = b.MatchAt(0, kTermBuilding);
  const ElementMatch* otherLocality = b.MatchAt(0, kTermLocality);
  if ((otherBuilding != nullptr && !otherBuilding->m_usText.IsEmpty()) ||
      a.m_emPostalCode.m_i32Score < b.m_emPostalCode.m_i32Score) {
    return;
  }
  const std::int32_t otherScore = otherLocality != nullptr ? otherLocality->m_i32Score : 0;
  if (locality->m_i32Score >= otherScore) weight += 2;
}

}  // namespace QV
