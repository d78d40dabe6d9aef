// Rules of one country's layout each: Luxembourg's "PACK UP" post boxes,
// Canadian boxes at their stations, Dutch house numbers with their
// additions, Irish counties written "CO", the French CEDEX after its
// commune.

#include <vector>

#include "hints/correctors/HintCorrector.h"
#include "hints/correctors/RuleValues.h"
#include "text/constants/CountryIndex.h"

namespace QV {

void HintCorrector::correctHints_DS_LUX(std::uint64_t p) {
  static const char* const kRule = "correctHints_DS_LUX";
  const std::uint64_t n = TokenCount();
  if (p + 2 >= n || !m_range.GetToken(p).matchText.EqualsAscii("PACK") ||
      !m_range.GetToken(p + 1).matchText.EqualsAscii("UP")) {
    return;
  }
  for (std::uint64_t d = p + 1; d < n; ++d) {
    if (Holds(d, C_PC)) {
      // The post box stops before the postal code, which is no house number.
      AddCorrection(kRule, D_DS, p, static_cast<std::int64_t>(d - p), kFullPercent);
      HintRecordPointers numbers(m_allocator, 1);
      m_store.CollectMask(numbers, D_NR, static_cast<std::int64_t>(d));
      DeactivateAll(numbers, kRule);
      return;
    }
    if (Holds(d, D_NR) && !m_range.GetToken(d).matchText.EqualsAscii("24")) {
      AddCorrection(kRule, D_DS, p, static_cast<std::int64_t>(d - p + 1), kFullPercent);
    }
  }
}

namespace {

// The most tokens a Canadian station's name has ("B", "ADELAIDE",
// "CENTRE-VILLE", "PLACE D'ARMES").
constexpr std::uint64_t kStationNameWords = 3;

const char* const kCanadianStationWords[] = {"STN", "STATION", "SUCC", "SUCCURSALE"};

}  // namespace

void HintCorrector::correctHints_DS_Station_CAN(std::uint64_t p) {
  static const char* const kRule = "correctHints_DS_Station_CAN";
  const std::uint64_t n = TokenCount();
  if (Country() != Country::kCAN || p >= n) return;
  // A box whose hint ends in its number ("PO BOX 1234", "CP 6010") and is
  // followed, in its line, by its station and the station's name up to the
  // line's end ("STN ADELAIDE", "SUCC CENTRE-VILLE"): the station has no
  // number of its own, so no delivery-service hint reaches it and the line
  // would fall apart into a box and a street. The box and its station are
  // one delivery-service line, as the delivery-service grammar reads it.
  QV_COLLECT_VALUES(boxes, CollectMask(boxesList, D_DS, static_cast<std::int64_t>(p)));
  for (const HintValue& box : boxes) {
    const std::uint64_t station = p + box.count;
    if (box.count == 0 || station + 1 >= n || BreakInside(p, box.count + 1)) continue;
    if (m_range.GetToken(station - 1).hasDigits == 0) continue;
    if (!IsOneOf(m_range.GetToken(station).matchText, kCanadianStationWords)) continue;
    // The name ends the line at a delimiter; without one only a name of
    // one word that ends the text is known to end there.
    const auto breakAfter = [this](std::uint64_t q) { return BreakInside(q, 2); };
    if (breakAfter(station)) continue;
    std::uint64_t last = station + 1;
    while (last + 1 < n && !breakAfter(last) && last - station < kStationNameWords) ++last;
    if (breakAfter(last) || (last + 1 == n && last == station + 1)) {
      AddCorrection(kRule, D_DS, p, static_cast<std::int64_t>(last - p + 1), kFullPercent);
    }
  }
}

std::uint64_t HintCorrector::JoinedMatchLength(std::uint64_t first, std::uint64_t count) const {
  return Window(first, count).CopyMatchText().GetCharLength();
}

void HintCorrector::DropStreetsOverNumber(std::uint64_t p, std::uint64_t end, const char* rule) {
  for (std::uint64_t k = 0; k < end; ++k) {
    if (!Holds(k, D_ST)) continue;
    HintRecordPointers streets(m_allocator, 1);
    m_store.CollectMask(streets, D_ST, static_cast<std::int64_t>(k));
    DeactivateWhere(streets, rule, [p, end](const HintRecord& s) {
      const std::int64_t first = s.GetFirst();
      const std::int64_t last = first + s.GetCount() - 1;
      const std::int64_t lo = static_cast<std::int64_t>(p);
      const std::int64_t hi = static_cast<std::int64_t>(end);
      return (first >= lo && first <= hi) || (last >= lo && last <= hi);
    });
  }
}

void HintCorrector::correctHints_NR_NLD(std::uint64_t p) {
  static const char* const kRule = "correctHints_NR_NLD";
  const std::uint64_t n = TokenCount();
  if (p + 1 >= n || !Holds(p, D_NR)) return;
  for (std::uint64_t i = p + 1; i < n; ++i) {
    if (!Holds(i, C_PC) && !Holds(i, C_LO1)) continue;
    const std::uint64_t b = i - p;
    const std::uint64_t c = JoinedMatchLength(p, b);
    std::int64_t added;
    if (2 * b >= c) {
      added = AddCorrection(kRule, D_NR, p, static_cast<std::int64_t>(b), kFullPercent);
    } else if (i == p + 2 && m_range.GetToken(p + 1).matchText.GetCharLength() <= 4) {
      added = AddCorrection(kRule, D_NR, p, 2, kFullPercent);
    } else if (i == p + 3 && m_range.GetToken(p + 1).matchText.GetCharLength() +
                                     m_range.GetToken(p + 2).matchText.GetCharLength() <=
                                 5) {
      added = AddCorrection(kRule, D_NR, p, 3, kFullPercent);
    } else {
      continue;
    }
    if (added < 0) return;
    DropStreetsOverNumber(p, i, kRule);
    return;
  }
}

void HintCorrector::correctHints_NR_NLD2(std::uint64_t p) {
  static const char* const kRule = "correctHints_NR_NLD2";
  const std::uint64_t n = TokenCount();
  if (p + 1 >= n) return;
  const TokenEntry& letter = m_range.GetToken(p);
  if (letter.matchText.GetCharLength() != 1 || letter.lettersOnly == 0) return;
  for (std::uint64_t i = p + 1; i < n; ++i) {
    if (!Holds(i, C_PC) && !Holds(i, C_LO1)) continue;
    const std::uint64_t b = i - p;
    if (2 * b < JoinedMatchLength(p, b)) continue;
    if (AddCorrection(kRule, D_NR, p, static_cast<std::int64_t>(b), kFullPercent) < 0) return;
    DropStreetsOverNumber(p, i, kRule);
    return;
  }
}

void HintCorrector::correctHints_IRL_set_CO_as_PV(std::uint64_t p) {
  static const char* const kRule = "correctHints_IRL_set_CO_as_PV";
  if (p + 1 >= TokenCount() || !m_range.GetToken(p).matchText.EqualsAscii("CO")) return;
  if (Holds(p, C_PV1)) return;
  AddCorrection(kRule, C_PV1, p, 2, kFullPercent);
}

void HintCorrector::correctHints_CO_plus_LO(std::uint64_t p) {
  static const char* const kRule = "correctHints_CO_plus_LO";
  if (p + 1 >= m_range.GetCount() || p + 1 >= TokenCount()) return;
  if (!m_range.GetToken(p).matchText.EqualsAscii("CO")) return;
  const std::int64_t at = static_cast<std::int64_t>(p);
  QV_COLLECT_VALUES(next, CollectMask(nextList, C_LO1, at + 1));
  for (const HintValue& l : next) {
    AddCorrection(kRule, C_PV1, p, static_cast<std::int64_t>(l.count + 1), l.percent);
  }
  // Collected after the adds, which may move the records of p's list.
  for (const std::int64_t k : {at, at + 1}) {
    HintRecordPointers places(m_allocator, 1);
    m_store.CollectMask(places, C_LO1, k);
    DeactivateAll(places, kRule);
  }
}

namespace {

// The most digits of a CEDEX office number ("CEDEX 02", "CEDEX 9").
constexpr std::uint32_t kCedexOfficeDigits = 3;

}  // namespace

void HintCorrector::ReadFrenchCedexWithItsCommune(std::uint64_t p) {
  static const char* const kRule = "ReadFrenchCedexWithItsCommune";
  const std::uint64_t n = TokenCount();
  if (p == 0 || p >= n || !m_range.GetToken(p).matchText.EqualsAscii("CEDEX")) return;
  std::uint64_t end = p + 1;
  if (end < n && m_range.GetToken(end).digitsOnly != 0 &&
      m_range.GetToken(end).matchText.GetCharLength() <= kCedexOfficeDigits) {
    ++end;
  }
  if (end != n || BreakInside(p - 1, end - p + 1)) return;
  std::vector<HintValue> communes;
  for (std::uint64_t k = 0; k < p; ++k) {
    QV_COLLECT_VALUES(places, CollectMask(placesList, C_LO1, static_cast<std::int64_t>(k)));
    for (const HintValue& v : places)
      if (v.first + v.count == p) communes.push_back(v);
  }
  if (communes.empty()) return;
  for (std::uint64_t k = p; k < end; ++k) {
    HintRecordPointers mark(m_allocator, 1);
    m_store.CollectOverlapping(mark, static_cast<std::int64_t>(k), 1);
    DeactivateWhere(mark, kRule, [k](const HintRecord& r) {
      return r.GetFirst() == static_cast<std::int32_t>(k) && r.GetCount() > 0;
    });
  }
  for (const HintValue& v : communes)
    AddCorrection(kRule, C_LO1, v.first, static_cast<std::int64_t>(end - v.first), v.percent);
}

}  // namespace QV
