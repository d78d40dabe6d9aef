// Canadian judgements while a search term found in the reference data is
// linked to the input term it stands for: which input term that is (street
// types and directionals in English and French, unit designators alone,
// delivery types and stations, rural postal codes), how a perfect link is
// lowered, a lone "SUITE" linked to a bare unit number, word similarities
// of terms whose candidates were rewritten by the unit rule, pairs of
// differing number patterns refused, and the street score limit of a short
// street.
//
// Term texts by role: the type word (street type, unit designator) is the
// qualifier text, the qualifier (directional, delivery type) the second
// qualifier text, the original text the full text, the variant pattern
// the first pattern text; a split match is marked in the term's extra flag.

#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {

using namespace CanadianRules;

namespace {

const UniString& TypeWord(const TermBase& t) { return QualifierText(t); }
const UniString& Qualifier(const TermBase& t) { return t.m_usQualifierText2; }
const UniString& OriginalText(const TermBase& t) { return FullText(t); }

bool HasBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

UniString LastWordOf(const UniString& text) {
  UniString copy(text);
  return TakeLast(copy);
}

// The candidate rule that splits a unit from its civic number marks its
// copies with this bit of rule set 2.
constexpr std::uint64_t kUnitSplitRule = std::uint64_t{1} << kSplitUnitAndCivicNumber;

}  // namespace

bool CountryProcessorCAN::IsInputTermOfSearchTerm(SearchTerm& s, std::int64_t row,
                                                  std::int64_t column) {
  if (row < 0 || row >= kInputTermRowCount || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  const InputTerm& in = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  if (SameUnits(OriginalText(in), s.m_usKeyText)) return true;
  if (SameUnits(NormalizedKey(in), NormalizedKey(s))) return true;
  const UniString& sText = TermText(s);
  const UniString& sType = TypeWord(s);
  if (row == kTermSubBuilding) {
    if (SameUnits(OriginalText(in), TypeWord(in)) && IsCanadianUnitWord(TypeWord(in))) {
      // The input gave only a designator.
      const UniString& key = NormalizedKey(s);
      const bool designator = key.EqualsAscii("SUITE") || key.EqualsAscii("Suite") ||
                              (!sText.IsEmpty() && sType.IsEmpty() && IsCanadianUnitWord(sText)) ||
                              (sText.IsEmpty() && IsCanadianUnitWord(sType));
      if (designator) {
        if (key.EqualsAscii("UPPER") || key.EqualsAscii("LOWER")) return TypeWord(in).EndsWith(key);
        if (!HasBlank(sType)) return true;
        return SameUnits(LastWordOf(sType), in.m_usNumberText);
      }
      if (!sText.IsEmpty()) {
        if (SameUnits(NormalizedText(s), in.m_usNumberText)) return true;
        if (SameUnits(sText, in.m_usNumberText)) return true;
        if (sType.IsEmpty() && !IsCanadianUnitWord(sText) && HasBlank(TypeWord(in)) &&
            SameUnits(LastWordOf(TypeWord(in)), sText)) {
          return true;
        }
      }
    }
    if (sText.IsEmpty() && !sType.IsEmpty() && SameUnits(sType, TermText(in))) return true;
    // "A 1" against the unit A numbered 1.
    const UniString& norm = NormalizedText(s);
    if (sText.GetCharLength() == 3 && norm.GetCharLength() > 2 && norm.CodePointAt(1) == ' ' &&
        TermText(in).GetCharLength() == 1 && in.m_usNumberText.GetCharLength() == 1 &&
        in.m_usNumberText.CodePointAt(0) == norm.CodePointAt(2) &&
        TermText(in).CodePointAt(0) == norm.CodePointAt(0)) {
      s.m_bExtraFlag = 1;
      return true;
    }
  }
  const bool sameText =
      SameUnits(TermText(in), sText) || SameUnits(NormalizedText(in), NormalizedText(s));
  if (sameText) {
    if (row == kTermSubBuilding) return AreCanadianUnitWords(TypeWord(in), sType);
    if (row == kTermStreet) {
      if (IsSameCanadianStreetType(TypeWord(in), sType) &&
          IsSameCanadianDirectional(Qualifier(in), Qualifier(s))) {
        return true;
      }
    } else if (row != kTermDeliveryService) {
      return false;
    }
  }
  if (row == kTermDeliveryService) {
    if (s.m_i64SubKind > 0 && SameUnits(NormalizedText(in), NormalizedText(s)) &&
        SameUnits(TypeWord(in), sType)) {
      return true;
    }
    if (sText.IsEmpty() || SameUnits(sText, TermText(in))) {
      const UniString& iq = Qualifier(in);
      const UniString& sq = Qualifier(s);
      if (!iq.IsEmpty()) {
        if (SameUnits(sq, iq) || sq.EqualsAscii("GD")) return true;
        if (IsRuralPostalCode(m_usReferencePostalCode)) return true;
        if ((sq.EqualsAscii("RR") && iq.EqualsAscii("SS")) ||
            (sq.EqualsAscii("SS") && iq.EqualsAscii("RR"))) {
          return true;
        }
      }
      if (IsSameCanadianStation(TypeWord(in), sType)) return true;
    }
    return IsSameCanadianStation(OriginalText(in), OriginalText(s));
  }
  if (row != kTermStreet) return false;
  if (!sType.IsEmpty() && !Qualifier(s).IsEmpty()) {
    // "MAINST" with N against MAIN, ST, NORTH.
    UniString joined(sText);
    joined.Append(sType);
    return SameUnits(TermText(in), joined) && IsSameCanadianDirectional(Qualifier(in), Qualifier(s));
  }
  if (!Qualifier(s).IsEmpty()) return false;
  UniString stripped(m_pAllocator);
  if (StripCanadianStreetType(stripped, sText, TypeWord(in)) == 0) return false;
  if (stripped.IsEmpty()) return false;
  return SameUnits(stripped, TermText(in)) || SameUnits(stripped, NormalizedText(in));
}

void CountryProcessorCAN::AdjustPerfectLinkScore(SearchTerm& s, std::int64_t row,
                                                 std::int64_t column, std::int32_t& score) {
  if (row < 0 || row >= kInputTermRowCount || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return;
  }
  const InputTerm& in = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  switch (s.m_i64Kind) {
    case kTermStreet:
      if (SameUnits(OriginalText(in), s.m_usKeyText)) return;
      if (!IsInputTermOfSearchTerm(s, row, column)) score -= 50;
      if (row == kTermStreet && !TypeWord(in).IsEmpty() && !TypeWord(s).IsEmpty() &&
          !IsSameCanadianStreetType(TypeWord(in), TypeWord(s))) {
        score -= 50;
      }
      return;
    case kTermDeliveryService: {
      const bool rural = IsRuralPostalCode(m_usReferencePostalCode);
      if (Qualifier(s).EqualsAscii("GD") && !Qualifier(in).EqualsAscii("GD") && !rural) score -= 50;
      return;
    }
    case kTermLocality: {
      const UniString& original = OriginalText(in);
      // "ST. JOHN'S" against "ST JOHNS": lowered once.
      if (original.FindChar(u'.', 0) >= 0 && s.m_usKeyText.FindChar(u'.', 0) < 0) {
        score -= 50;
      } else if (original.FindChar(u'\'', 0) >= 0 && s.m_usKeyText.FindChar(u'\'', 0) < 0) {
        score -= 50;
      }
      return;
    }
    default:
      return;
  }
}

bool CountryProcessorCAN::LinkUnitSearchTerm(SearchTerm& s, std::int64_t row, std::int64_t column,
                                             std::int32_t penalty) {
  const UniString& key = NormalizedKey(s);
  if (!key.EqualsAscii("Suite") && !key.EqualsAscii("SUITE")) return false;
  if (row != kTermSubBuilding || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  const InputTerm& in = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  if (!NormalizedKey(in).IsEmpty() || in.m_usNumberText.IsEmpty()) return false;
  LinkSearchTermToInputTerm(s, 1000000 - penalty, row, column);
  return true;
}

void CountryProcessorCAN::AdjustTermSimilarity(SearchTerm& /*s*/, InputTerm& in,
                                               MatchFlags& detail, std::int32_t& score) {
  if (score >= 800000 || detail.m_ai32Counters[2] != 2) return;
  const std::uint64_t first = m_candidates.Count();
  const std::uint64_t all = first + m_addedCandidates.Count();
  for (std::uint64_t k = 0; k < all && score > 0; ++k) {
    if (!TestBit(in.m_bsCandidates, k)) continue;
    const CandidateRecord& c = k < first ? m_candidates[k] : m_addedCandidates[k - first];
    if ((c.m_aui64RuleSets[kSet] & kUnitSplitRule) == 0) continue;
    score = score > 20000 ? score - 20000 : 0;
  }
}

bool CountryProcessorCAN::ScoreTermPair(std::int32_t& score, const SearchTerm& s,
                                        const InputTerm& in, std::int32_t& refuse) {
  refuse = 0;
  if (m_bNoPatternScoring != 0 || s.m_usPattern1.IsEmpty() || in.m_usPattern1.IsEmpty() ||
      SameUnits(s.m_usPattern1, in.m_usPattern1)) {
    return false;
  }
  score = 0;
  refuse = 1;
  m_elementStatusCodes.SetDigit2(6, 3);
  return true;
}

void CountryProcessorCAN::AdjustStreetScoreLimit(std::int32_t& limit) {
  const InputTermRow& streets = m_inputTermRows[kTermStreet];
  if (streets.Count() != 0 && TermText(streets[0]).GetCharLength() <= 4) limit -= 50000;
}

}  // namespace QV
