// Setting rules: a hint where the text's layout says an element must be
// although no scanner found it (the locality after a postal code, the street
// between a house number and the last line, a street in two- and three-token
// texts, a province between locality and postal code, a street up to the
// first number, between orientation words, or after an ordinal number).

#include <algorithm>
#include <string_view>
#include <vector>

#include "hints/correctors/HintCorrector.h"
#include "hints/correctors/RuleValues.h"
#include "text/constants/CountryIndex.h"
#include "words/OneLineAddresses.h"

namespace QV {

void HintCorrector::correctHints_Set_LO_wenn_missing_and_no_hints(std::uint64_t p) {
  static const char* const kRule = "correctHints_Set_LO_wenn_missing_and_no_hints";
  const std::uint64_t n = TokenCount();
  QV_COLLECT_VALUES(codes, CollectMask(codesList, C_PC, static_cast<std::int64_t>(p)));
  if (codes.empty()) return;
  const std::uint64_t s = p + codes.back().count;
  if (s >= n) return;
  HintRecordPointers overlapping(m_allocator, 1);
  m_store.CollectOverlapping(overlapping, static_cast<std::int64_t>(s),
                             static_cast<std::int64_t>(n));
  for (std::uint64_t i = 0; i < overlapping.Count(); ++i) {
    if (overlapping[i]->GetMask() != C_LO1) return;
  }
  AddCorrection(kRule, C_LO1, s, static_cast<std::int64_t>(n - s), 1000000);
}

void HintCorrector::correctHints_Set_ST_between_NR_and_PC_LO(std::uint64_t p) {
  static const char* const kRule = "correctHints_Set_ST_between_NR_and_PC_LO";
  if (!Holds(p, D_NR)) return;
  for (std::uint64_t c = p + 1; c < TokenCount(); ++c) {
    if (Holds(c, C_LO1) || Holds(c, C_PV1) || Holds(c, C_PC)) {
      AddCorrection(kRule, D_ST, p, static_cast<std::int64_t>(c - p), 1000000);
      return;
    }
  }
}

void HintCorrector::correctHints_Set_ST_between_NR_and_LO(std::uint64_t p) {
  static const char* const kRule = "correctHints_Set_ST_between_NR_and_LO";
  QV_COLLECT_VALUES(numbers, CollectMask(numbersList, D_NR, static_cast<std::int64_t>(p)));
  for (const HintValue& h : numbers) {
    const std::uint64_t c = p + h.count;
    for (std::uint64_t i = c; i < TokenCount(); ++i) {
      HintRecordPointers same(m_allocator, 1);
      m_store.CollectMaskCount(same, D_NR, static_cast<std::int64_t>(c),
                               static_cast<std::int32_t>(i - c));
      if (same.Count() == 0 && Holds(i, C_LO1)) {
        AddCorrection(kRule, D_ST, c, static_cast<std::int64_t>(i - c), 500000);
      }
    }
  }
}

void HintCorrector::correctHints_Set_ST_between_NR_and_PC_PV_or_LO(std::uint64_t p) {
  static const char* const kRule = "correctHints_Set_ST_between_NR_and_PC_PV_or_LO";
  const std::uint64_t n = TokenCount();
  if (!Holds(p, D_NR)) return;
  QV_COLLECT_VALUES(numbers, CollectMask(numbersList, D_NR, static_cast<std::int64_t>(p)));
  std::uint64_t f = 0;
  for (const HintValue& h : numbers) f = std::max(f, h.count);
  std::uint64_t g = p + 1;
  while (g < n && !Holds(g, C_PC) && !Holds(g, C_LO1) && !Holds(g, C_PV1)) ++g;
  if (g >= n) return;
  const std::int64_t t = static_cast<std::int64_t>(p + f);
  const std::int64_t count = g + 2 >= n ? static_cast<std::int64_t>(n) - t
                                        : static_cast<std::int64_t>(g) - t + 2;
  if (t < 0 || static_cast<std::uint64_t>(t) >= n) return;
  AddCorrection(kRule, D_ST, static_cast<std::uint64_t>(t), count, 1000000);
}

void HintCorrector::correctHints_Set_ST_wenn_NR_pressent_LEN2(std::int32_t flag) {
  static const char* const kRule = "correctHints_Set_ST_wenn_NR_pressent_LEN2";
  if (flag != 0 || m_store.GetPositionCount() != 2) return;
  if (!m_store.HasMaskCount(D_NR, 0, 1) || m_store.HasMaskCount(D_ST, 0, 1)) return;
  TokenRange w = Window(0, 1);
  AddCorrection(kRule, D_ST, 1, 1, TestPercent(w, 7));
}

void HintCorrector::correctHints_Set_ST_wenn_NR_pressent_LEN3(std::int32_t flag) {
  static const char* const kRule = "correctHints_Set_ST_wenn_NR_pressent_LEN3";
  if (flag != 0 || m_store.GetPositionCount() != 3) return;
  if (!m_store.HasMaskCount(D_NR, 0, 1) || !m_store.HasMaskCount(D_NR, 1, 1) ||
      m_store.HasMaskCount(D_ST, 2, 1)) {
    return;
  }
  TokenRange w = Window(2, 1);
  AddCorrection(kRule, D_ST, 2, 1, TestPercent(w, 7));
}

void HintCorrector::correctHints_Set_PV_wenn_surrounded_by_LO_PC(std::uint64_t p) {
  static const char* const kRule = "correctHints_Set_PV_wenn_surrounded_by_LO_PC";
  QV_COLLECT_VALUES(places,
                    CollectSourceMask(placesList, HS_REFERENCE, C_LO1, static_cast<std::int64_t>(p)));
  for (const HintValue& l : places) {
    const std::uint64_t b = p + l.count;
    if (b + 1 >= TokenCount()) continue;
    if (HoldsFrom(b, HS_REFERENCE, C_PV1) || HoldsFrom(b, HS_REFERENCE, C_LO1) ||
        HoldsFrom(b, HS_KEYWORD, C_PC)) {
      continue;
    }
    if (!Holds(b + 1, C_PC)) continue;
    TokenRange w = Window(b, 1);
    const std::int32_t percent = TestPercent(w, 13);
    if (w.GetScore() != 0 && w.GetHintMask() == C_PV1) AddCorrection(kRule, C_PV1, b, 1, percent);
  }
}

void HintCorrector::correctHints_Set_ST_wenn_missing_and_have_NT(std::uint64_t p) {
  static const char* const kRule = "correctHints_Set_ST_wenn_missing_and_have_NT";
  QV_COLLECT_VALUES(streets, CollectMask(streetsList, D_ST, static_cast<std::int64_t>(p)));
  std::uint64_t i = 1;
  while (p + i < TokenCount() && !Holds(p + i, D_NR)) ++i;
  if (p + i >= TokenCount()) return;
  for (const HintValue& s : streets) {
    if (s.count == i) return;
  }
  TokenRange w = Window(p, i);
  AddCorrection(kRule, D_ST, p, static_cast<std::int64_t>(i), TestPercent(w, 7));
}

void HintCorrector::correctHints_Set_ST_between_ORIENT_and_ORIENT_DESC(std::uint64_t p) {
  static const char* const kRule = "correctHints_Set_ST_between_ORIENT_and_ORIENT_DESC";
  constexpr std::uint32_t kOrientation = 0x200000;
  const auto orientation = [this](std::uint64_t q) {
    return Window(q, 1).FindLexiconClass(kOrientation, 0, false, 0, TokenRange::kWholeRange);
  };
  if (!orientation(p)) return;
  for (std::uint64_t q = p + 1; q < TokenCount(); ++q) {
    if (orientation(q)) {
      AddCorrection(kRule, D_ST, p, static_cast<std::int64_t>(q - p + 1), 1000000);
      return;
    }
  }
}

void HintCorrector::correctHints_Ordinal_Number(std::uint64_t p) {
  static const char* const kRule = "correctHints_Ordinal_Number";
  const std::uint64_t n = TokenCount();
  if (p + 1 >= n) return;
  if (!m_store.HasMaskCount(D_NR, static_cast<std::int64_t>(p), 2) && !Holds(p, D_NR) &&
      !Holds(p + 1, D_NR)) {
    return;
  }
  const TokenEntry& number = m_range.GetToken(p);
  const TokenEntry& suffix = m_range.GetToken(p + 1);
  if (number.hasDigits == 0 || !SeparatorAfter(p).IsEmpty() || suffix.hasLetters == 0 ||
      suffix.matchText.GetCharLength() != 2) {
    return;
  }
  const UniString& x = suffix.matchText;
  const UniString& m = number.matchText;
  const char16_t d = m.GetUnitLength() != 0 ? m.GetUnits()[m.GetUnitLength() - 1] : 0;
  const bool ordinal = x.EqualsAscii("TH") || (x.EqualsAscii("ST") && d == u'1') ||
                       (x.EqualsAscii("ND") && d == u'2') || (x.EqualsAscii("RD") && d == u'3');
  if (!ordinal) return;
  const auto off = [this](std::uint64_t q, std::int32_t count) {
    HintRecordPointers list(m_allocator, 1);
    m_store.CollectSourceMaskCount(list, HS_KEYWORD, D_NR, static_cast<std::int64_t>(q), count);
    for (std::uint64_t i = 0; i < list.Count(); ++i) DeactivateHint(*list[i], kRule);
  };
  off(p, 2);
  off(p, 1);
  off(p + 1, 1);
  // In Canada no house number ends in the ordinal either ("52 2ND" of
  // 52 2ND AVE): the number and its ending are the street's name.
  if (Country() == Country::kCAN) {
    for (std::uint64_t q = 0; q < p; ++q) {
      HintRecordPointers list(m_allocator, 1);
      m_store.CollectMask(list, D_NR, static_cast<std::int64_t>(q));
      for (std::uint64_t i = 0; i < list.Count(); ++i) {
        if (q + static_cast<std::uint64_t>(list[i]->GetCount()) == p + 2) {
          DeactivateHint(*list[i], kRule);
        }
      }
    }
  }
  if (p + 2 >= n) return;
  QV_COLLECT_VALUES(streets, CollectMask(streetsList, D_ST, static_cast<std::int64_t>(p + 2)));
  for (const HintValue& s : streets) {
    if (s.count + 2 >= n) continue;
    TokenRange w = Window(p, s.count + 2);
    AddCorrection(kRule, D_ST, p, static_cast<std::int64_t>(s.count + 2), TestPercent(w, 7));
  }
}

void HintCorrector::SetHouseNameBeforeNumberedStreet() {
  static const char* const kRule = "SetHouseNameBeforeNumberedStreet";
  const std::uint64_t n = TokenCount();
  std::uint64_t b = 0;  // the first line's last position
  while (b < n && !BreakInside(b, 2)) {
    if (m_range.GetToken(b).hasDigits != 0) return;
    ++b;
  }
  if (b + 2 >= n || m_range.GetToken(b).hasDigits != 0) return;
  if (!Holds(b + 1, D_NR) || !Holds(b + 2, D_ST)) return;
  // A line that is a place of the file is the town written first.
  const auto line = static_cast<std::int32_t>(b + 1);
  for (const ElementHintMask place : {C_LO1, C_PV1}) {
    if (m_store.Has(HS_REFERENCE, place, 0, line)) return;
  }
  AddCorrection(kRule, D_SBLDG, 0, static_cast<std::int64_t>(b + 1), kFullPercent);
}

namespace {

// A day of the month in digits: one or two digits from 1 to 31.
bool IsDayOfMonth(const TokenEntry& token) {
  const UniString& text = token.matchText;
  return token.digitsOnly != 0 &&
         IsDayOfMonthDigits(std::u16string_view(text.GetUnits(), text.GetUnitLength()));
}

// A year in digits: four of them.
bool IsYear(const TokenEntry& token) {
  return token.digitsOnly != 0 && token.matchText.GetUnitLength() == 4;
}

}  // namespace

void HintCorrector::ReadFrenchDateAsStreetName(std::uint64_t p) {
  static const char* const kRule = "ReadFrenchDateAsStreetName";
  const std::uint64_t n = TokenCount();
  if (Country() != Country::kFRA || p + 2 >= n || !IsDayOfMonth(m_range.GetToken(p))) return;
  // The first of the month is written 1ER, read as 1 and ER.
  std::uint64_t month = p + 1;
  if (m_range.GetToken(p).matchText.EqualsAscii("1") &&
      m_range.GetToken(month).matchText.EqualsAscii("ER")) {
    ++month;
  }
  if (month + 1 >= n || BreakInside(p, month - p + 1)) return;
  const UniString& name = m_range.GetToken(month).matchText;
  if (!IsFrenchMonthName(std::u16string_view(name.GetUnits(), name.GetUnitLength()))) return;
  std::uint64_t end = month + 1;
  if (!BreakInside(month, 2) && IsYear(m_range.GetToken(end))) ++end;
  // The date ends its street's line, before the commune's.
  if (end >= n || !BreakInside(end - 1, 2)) return;
  // The line opens with the street's type word, after its house number
  // where there is one ("5 AVENUE DU 8 MAI 1945").
  std::uint64_t type = p;
  while (type > 0 && !BreakInside(type - 1, 2)) --type;
  if (type < p && m_range.GetToken(type).digitsOnly != 0) ++type;
  if (type >= p || !HoldsFrom(type, HS_KEYWORD, D_ST)) return;
  // The day, the month and the year are words of the street's name: the
  // day is no house number, the year no postal code or house number.
  HintRecordPointers inside(m_allocator, 1);
  m_store.CollectStartingIn(inside, static_cast<std::int64_t>(p), static_cast<std::int64_t>(end - p));
  DeactivateWhere(inside, kRule, [](const HintRecord& r) { return r.GetMask() != D_ST; });
  AddCorrection(kRule, D_ST, type, static_cast<std::int64_t>(end - type), kFullPercent);
}

void HintCorrector::ReadBrazilianDateAsStreetName(std::uint64_t p) {
  static const char* const kRule = "ReadBrazilianDateAsStreetName";
  if (Country() != Country::kBRA || p + 2 >= TokenCount() || BreakInside(p, 3)) return;
  if (!IsDayOfMonth(m_range.GetToken(p)) || !m_range.GetToken(p + 1).matchText.EqualsAscii("DE") ||
      !IsBrazilianMonth(std::u16string_view(m_range.GetToken(p + 2).matchText.GetUnits(),
                                            m_range.GetToken(p + 2).matchText.GetUnitLength()))) {
    return;
  }
  // The day, DE and the month are words of a street's name ("RUA 25 DE
  // MARÇO 100", "16 DE NOVEMBRO 700"): the day is no house number, postal
  // code or the like, the month no town.
  HintRecordPointers inside(m_allocator, 1);
  m_store.CollectStartingIn(inside, static_cast<std::int64_t>(p), 3);
  DeactivateWhere(inside, kRule, [](const HintRecord& r) { return r.GetMask() != D_ST; });
  HintRecordPointers before(m_allocator, 1);
  m_store.CollectStartingIn(before, 0, static_cast<std::int64_t>(p) + 1);
  for (std::uint64_t i = 0; i < before.Count(); ++i) {
    const HintRecord& r = *before[i];
    if (r.GetMask() == D_ST && static_cast<std::uint64_t>(r.GetFirst() + r.GetCount()) >= p + 3) return;
  }
  // No reading holds the date whole: it is a street of its own, which a
  // street type word before it joins.
  AddCorrection(kRule, D_ST, p, 3, 600000);
}

void HintCorrector::ReadBrazilianNumberSignWithNumber(std::uint64_t p) {
  static const char* const kRule = "ReadBrazilianNumberSignWithNumber";
  if (Country() != Country::kBRA || p + 2 >= TokenCount() || BreakInside(p, 3)) return;
  // The tokenizer cuts the sign into its letter and the ordinal or degree
  // sign, written together ("Nº"); the digits follow after a blank or not.
  const TokenEntry& letter = m_range.GetToken(p);
  const TokenEntry& sign = m_range.GetToken(p + 1);
  if (!letter.matchText.EqualsAscii("N") || !letter.normalizedTrailingSeparators.IsEmpty() ||
      sign.text.GetUnitLength() != 1 ||
      (sign.text.GetUnits()[0] != u'\u00BA' && sign.text.GetUnits()[0] != u'\u00B0') ||
      m_range.GetToken(p + 2).digitsOnly == 0) {
    return;
  }
  // The sign alone read as the number, and the digits read as anything
  // else, give way to the whole.
  HintRecordPointers inside(m_allocator, 1);
  m_store.CollectStartingIn(inside, static_cast<std::int64_t>(p), 3);
  DeactivateWhere(inside, kRule, [p](const HintRecord& r) {
    return r.GetMask() != D_NR || static_cast<std::uint64_t>(r.GetFirst()) != p || r.GetCount() != 3;
  });
  AddCorrection(kRule, D_NR, p, 3, kFullPercent);
}

void HintCorrector::ReadBrazilianComplementAfterDash(std::uint64_t p) {
  static const char* const kRule = "ReadBrazilianComplementAfterDash";
  if (Country() != Country::kBRA || p + 1 >= TokenCount()) return;
  const TokenEntry& number = m_range.GetToken(p);
  // The dash may mark a break of its own; a comma or semicolon beside it
  // ends the number's part.
  const UniString& dash = number.normalizedTrailingSeparators;
  const std::u16string_view complement(m_range.GetToken(p + 1).matchText.GetUnits(),
                                       m_range.GetToken(p + 1).matchText.GetUnitLength());
  if (number.digitsOnly == 0 || dash.FindChar(u'-', 0) < 0 || dash.FindChar(u',', 0) >= 0 ||
      dash.FindChar(u';', 0) >= 0 || !IsBrazilianComplementWord(complement)) {
    return;
  }
  // The complement's word and the number or letter after it.
  const std::int64_t count = p + 2 < TokenCount() && !BreakInside(p + 1, 2) ? 2 : 1;
  HintRecordPointers across(m_allocator, 1);
  m_store.CollectStartingIn(across, static_cast<std::int64_t>(p), 1);
  DeactivateWhere(across, kRule, [](const HintRecord& r) {
    return r.GetMask() == D_SBLDG && r.GetCount() > 1;
  });
  AddCorrection(kRule, D_SBLDG, p + 1, count, kFullPercent);
}

}  // namespace QV
