// Element matches filled from scored search terms or from exact reference
// entries, and the acceptance bounds of the term matching.

#include "processors/base/CountryProcessor.h"
#include "processors/matching/ElementScoreTables.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Turns a scored search term or a reference code into a filled element match, and works out score
// limits per element and level. FillElementMatch chooses the text, settles score and link, then
// gathers candidate bits from the linked input term, and writes the settled score back into the
// term. It sets kind and quality only for a preset quality above 9; otherwise ClassifyScore has to
// follow. FillElementMatchFromCode needs no term and sets kind and quality itself.
constexpr std::int32_t kScoreLimitCap = 950000;

// Empty, or only blanks.
bool IsBlankText(const UniString& text) {
  if (text.IsEmpty()) return true;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

// The element column of a term: its kind, but 10 for a street and 9 for a
// locality below level 1; -1 for a kind outside the tables.
int ElementColumn(std::int64_t kind, std::int64_t levelIndex) {
  // This check guards the table lookups: callers must test for -1 before they use the column as an
  // index.
  if (kind < 0 || kind >= kElementKinds) return -1;
  if (levelIndex != 0 && kind == kTermStreet) return 10;
  if (levelIndex != 0 && kind == kTermLocality) return 9;
  return static_cast<int>(kind);
}

// The text an element match reports for a term of its kind.
void ChooseMatchText(UniString& out, const SearchTerm& term) {
  // A province takes the first non-blank of its variant and normalized texts, then the full text,
  // which may leave the match text empty.
  if (term.m_i64Kind == kTermProvince) {
    if (!IsBlankText(VariantText(term))) {
      out.Assign(VariantText(term));
    } else if (!IsBlankText(NormalizedText(term))) {
      out.Assign(NormalizedText(term));
    } else {
      out.AssignOrClear(FullText(term));
    }
    return;
  }
  if (term.m_i64Kind == kTermDeliveryService) {
    if (!IsBlankText(PostDescriptor(term))) {
      out.Assign(PostDescriptor(term));
    } else if (!IsBlankText(NormalizedText(term))) {
      out.AssignOrClear(PreDescriptor(term));
      // The separator is added even when the pre-descriptor is empty, so the result is trimmed
      // afterwards.
      out.AppendWithSeparator(NormalizedText(term), u' ');
      out.TrimIfSpaced();
    } else {
      out.AssignOrClear(term.m_usKeyText);
    }
    return;
  }
  if (!term.m_usMatchText.IsEmpty()) {
    out.Assign(term.m_usMatchText);
  } else if (!term.m_usKeyText.IsEmpty()) {
    out.Assign(term.m_usKeyText);
  } else {
    // A single blank still counts as text, so ClassifyScore gives an unlinked match quality 8
    // instead of clearing its score.
    out.AssignUnits(u" ", 1);
  }
}

}  // namespace

std::int32_t CountryProcessor::FillElementMatch(ElementMatch& match, SearchTerm& term,
                                                std::int32_t referenceId) {
  match.m_i32Index = referenceId;
  ChooseMatchText(match.m_usText, term);
  const int column = ElementColumn(term.m_i64Kind, term.m_i64SubKind);
  const int row = m_eProcessMode == kProcessFastCompletion ? 1 : 0;
  match.m_i32TakenOver = 0;
  const std::int32_t s = term.m_i32Score;
  // Only a match of kind 0 can be refused here; one that already has a kind keeps its link however
  // low the score.
  if (column >= 0 && match.m_i32Kind == 0 && s < ElementScoreThresholds[row][column]) {
    // Too weak to stand linked: the threshold with no input term.
    match.m_i32Score = ElementScoreThresholds[row][column];
    // The link is dropped on the term as well as on the match. The row is left alone and still
    // copied below, but column -1 keeps the candidate bits from being gathered.
    term.m_pInputTerm = nullptr;
    term.m_i64InputTermColumn = -1;
    match.m_i64InputTermColumn = -1;
    match.m_pInputTerm = nullptr;
  } else {
    std::int32_t score = s;
    // This case comes first so that a preset quality survives: above 9 it is final, and a later
    // ClassifyScore leaves it alone.
    if (s == 999999 && term.m_i32PresetQuality > 9) {
      match.m_i32Quality = term.m_i32PresetQuality;
      match.m_i32Kind = 5;
      match.m_i32TakenOver = 1;
    } else if (column < 0) {
      score = s;
    } else if (s > 0 && m_eProcessMode == kProcessFastCompletion &&
               s < ElementScoreFloors[column]) {
      score = ElementScoreFloors[column];
    } else if (column == 9) {
      // A lower-level locality needs at least 800,000 to keep its score. For example 790,000
      // becomes 350,000, which ClassifyScore then rates kind 3 rather than 4.
      score = s <= 799999 ? kAcceptedScore : s;
    } else if (column == 10) {
      score = s;
    } else if (s > ElementScoreLimits[row][column]) {
      score = s;
    } else if (column >= kTermLocality && column <= kTermPostalCode) {
      // At or below the limit, these columns are set to the accepted score exactly; other columns
      // keep the term's score.
      score = kAcceptedScore;
    }
    match.m_i32Score = score;
    match.m_pInputTerm = term.m_pInputTerm;
    match.m_i64InputTermColumn = term.m_i64InputTermColumn;
  }
  match.m_i64InputTermRow = term.m_i64InputTermRow;
  match.m_mfMatch = term.m_mfMatch;
  match.m_i64Value = term.m_i64MatchValue;
  match.m_abTrail[0] = term.m_bMatchFlag1;
  match.m_abTrail[1] = term.m_bMatchFlag2;
  match.m_i32UnitCode = term.m_i32UnitCode;

  const std::int64_t r = match.m_i64InputTermRow;
  const std::int64_t c = match.m_i64InputTermColumn;
  // Row and column may be -1 or beyond the current input terms; the candidate bits then stay as
  // they were.
  if (r >= 0 && r < kInputTermRowCount && c >= 0 &&
      static_cast<std::uint64_t>(c) < m_inputTermRows[r].Count()) {
    InputTermRow& terms = m_inputTermRows[r];
    const InputTerm& linked = terms[static_cast<std::uint64_t>(c)];
    match.m_bsCandidates.Assign(linked.m_bsCandidates);
    if (m_eCountry != Country::kCAN) {
      // Outside Canada the match also covers the candidates of other terms in the row: those with
      // the same full text and slot, and those marked in the term's column bits.
      for (std::uint64_t i = 0; i < terms.Count(); ++i) {
        if (i == static_cast<std::uint64_t>(c)) continue;
        const InputTerm& other = terms[i];
        const bool sameText = SameUnits(FullText(other), FullText(linked)) &&
                              ElementSlot(other) == ElementSlot(linked);
        if (sameText || TestBit(term.m_bsColumns, i)) {
          match.m_bsCandidates.Unite(other.m_bsCandidates);
        }
      }
    }
  }
  // The term's original score is lost here, so a second fill starts from the settled one.
  term.m_i32Score = match.m_i32Score;
  return match.m_i32Score;
}

void CountryProcessor::FillElementMatchFromCode(ElementMatch& match, std::int64_t kind,
                                                const UniString& code, const UniString& text,
                                                std::int32_t referenceId) {
  match.m_i32Score = 999999;
  match.m_i32Index = referenceId;
  UniString value(m_pAllocator, text);
  m_elementNormalizer.NormalizeField(match.m_usText, value, static_cast<std::int32_t>(kind));
  match.m_i32TakenOver = 1;
  match.m_i32Kind = 5;
  // A code too short for the character read does not match.
  if (m_eCountry == Country::kCAN && kind == kTermLocality && code.GetCharLength() >= 5 &&
      code.CodePointAt(4) == u'0') {
    // A Canadian locality code with 0 as its fifth character counts as a good match, not a
    // reference mark. ClassifyScore would give 999,949 the same 4/7.
    match.m_i32Score = 999949;
    match.m_i32Kind = 4;
    match.m_i32Quality = 7;
    match.m_i32TakenOver = 0;
    return;
  }
  // Codes under three characters yield 0 and so take the default quality 11.
  const std::uint32_t third = code.GetCharLength() >= 3 ? code.CodePointAt(2) : 0;
  switch (third) {
    case u'2':
      match.m_i32Quality = 10;
      break;
    case u'3':
      match.m_i32Quality = 12;
      break;
    case u'5':
      if (m_pResultParameters != nullptr && m_pResultParameters->ElementAbbreviation == kSwitchOn &&
          (kind == kTermStreet || kind == kTermLocality)) {
        // Kind, quality and score change together to the exact triple; without the abbreviation
        // switch, or for other kinds, the code stays a reference mark.
        match.m_i32Kind = 6;
        match.m_i32Quality = 13;
        match.m_i32Score = kExactScore;
      } else {
        match.m_i32Quality = 11;
      }
      break;
    default:
      match.m_i32Quality = 11;
      break;
  }
}

std::int32_t CountryProcessor::GetScoreLimit(std::int64_t kind, std::int64_t levelIndex) {
  // An unknown kind gets the strictest limit and never reaches the tables.
  if (kind < 0 || kind >= kElementKinds) return kScoreLimitCap;
  std::int32_t v;
  if (m_eProcessMode == kProcessFastCompletion && (m_ui32OutcomeFlags & 0x1) == 0) {
    v = ElementScoreLimits[1][kind];
  } else {
    v = ElementScoreLimits[0][kind];
    const std::int32_t level = GetOptimizationLevel();
    // The adjustments add up: level 2 with setting bit 0x4 clear raises the table value by
    // 100,000, level 1 with it clear lowers it by 100,000.
    if (level == 1) v -= 150000;
    if (level == 2) v += 50000;
    if ((m_ui16SettingFlags & 0x4) == 0) v += 50000;
  }
  if (kind == kTermStreet) {
    AdjustScoreLimit(v);
    if (levelIndex != 0) {
      // Bit 0x2 covers every lower street level, bit 0x4 only index 2 and up; with both set the
      // surcharge is still added once.
      if ((m_ui32CountryOptions & 0x2) != 0) {
        v += 150000;
      } else if (levelIndex >= 2 && (m_ui32CountryOptions & 0x4) != 0) {
        v += 150000;
      }
    }
  }
  if (kind == kTermLocality && levelIndex >= 2) {
    // Localities follow the same pattern one level deeper, from index 2 or index 3.
    if ((m_ui32CountryOptions & 0x4000000) != 0) {
      v += 200000;
    } else if (levelIndex >= 3 && (m_ui32CountryOptions & 0x8000000) != 0) {
      v += 200000;
    }
  }
  // The cap keeps the limit below an exact score: 700,000 plus 100,000 plus 200,000 would be
  // 1,000,000 but returns 950,000.
  return v < kScoreLimitCap ? v : kScoreLimitCap;
}

}  // namespace QV
