// Match states that describe one reference address and differ only in
// whether an organization (or a building) was part of the candidate: a lone
// state without an organization gives way to its one alternative with an
// organization, states without the element get status 2 on it, and for
// Ireland equivalent states are folded into one.

#include "processors/base/CountryProcessor.h"

#include <vector>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// A null result means the state has no such level-1 match; the readers below turn it into 0 or an
// empty text.
const ElementMatch* Level1(const MatchState& s, std::int64_t kind) { return s.MatchAt(0, kind); }

std::int32_t QualityOf(const MatchState& s, std::int64_t kind) {
  const ElementMatch* m = Level1(s, kind);
  return m != nullptr ? m->m_i32Quality : 0;
}

std::int32_t KindOf(const MatchState& s, std::int64_t kind) {
  const ElementMatch* m = Level1(s, kind);
  return m != nullptr ? m->m_i32Kind : 0;
}

void SetMatchStatus(MatchState& s, std::int64_t kind, std::int32_t status) {
  if (ElementMatch* m = s.MatchAt(0, kind)) m->m_i32Status = status;
}

const UniString& StreetTextOf(const MatchState& s) {
  const ElementMatch* m = Level1(s, kTermStreet);
  return m != nullptr ? m->m_usText : EmptyUniString;
}

// The coded values after the first '|' (empty without one).
UniString ValuesAfterFirstBar(const UniString& values) {
  // For "A|B|C" the bar is at index 1 and the result is "B|C". Texts without a bar all become
  // empty and so count as equal in the Irish comparison below.
  const std::int32_t bar = values.FindChar(u'|', 0);
  return bar < 0 ? UniString() : UniString::ConstructSubstring(values, bar + 1, -1);
}

// One number result of kind 3, or one with its rule flag clear, is enough to block the Irish
// folding.
bool HasUnsettledResult(const MatchState& s) {
  for (const ElementResult& r : s.m_aResults) {
    if (r.m_i32Kind == 3 || r.m_bRuleFlag == 0) return true;
  }
  return false;
}

}  // namespace

// A state is retired by setting its score to 0, not by removing it, so the indices keep matching
// m_savedReferences. With exactly one lone state only the first half runs; the second half handles
// none or several.
void CountryProcessor::ResolveOrganizationAlternatives() {
  const std::uint64_t n = StatesInUse();
  auto live = [this](std::uint64_t i) { return m_matchStates[i].m_i32Score > 0; };
  const UniString noValues;
  auto values = [&](std::uint64_t i) -> const UniString& {
    return i < m_savedReferences.Count() ? m_savedReferences[i].m_ausTexts[kReferenceValuesCodes] : noValues;
  };

  std::uint64_t lone = n;
  std::uint64_t lonely = 0;
  for (std::uint64_t i = 0; i < n; ++i) {
    const MatchState& s = m_matchStates[i];
    if (live(i) && KindOf(s, kTermOrganization) == 0 && QualityOf(s, kTermOrganization) == 0 &&
        QualityOf(s, kTermStreet) > 6) {
      ++lonely;
      lone = i;
    }
  }
  // `lone` holds the last state found, so it is meaningful only when the count is exactly 1.
  if (lonely == 1) {
    MatchState& c = m_matchStates[lone];
    std::vector<bool> marked(n, false);
    std::uint64_t count = 0;
    for (std::uint64_t j = 0; j < n; ++j) {
      const MatchState& s = m_matchStates[j];
      // An alternative needs the same postal-code entry at no lower score and the same street
      // text. The lone state cannot mark itself, since its organization quality is 0 and not 8.
      if (live(j) && s.m_emPostalCode.m_i32Score >= c.m_emPostalCode.m_i32Score &&
          s.m_emPostalCode.m_i32Index == c.m_emPostalCode.m_i32Index &&
          QualityOf(s, kTermOrganization) == 8 && StreetTextOf(s).HasSameUnits(StreetTextOf(c))) {
        marked[j] = true;
        ++count;
      }
    }
    // One alternative replaces the lone state. With two or more the choice stays open, so the
    // unmarked live states, the lone one included, only get status 2. With none nothing changes.
    if (count == 1) {
      c.m_i32Score = 0;
    } else if (count >= 2 && m_eProcessMode != kProcessFastCompletion) {
      for (std::uint64_t j = 0; j < n; ++j) {
        if (live(j) && !marked[j]) SetMatchStatus(m_matchStates[j], kTermOrganization, 2);
      }
    }
    return;
  }

  std::uint64_t organizations = 0;
  std::uint64_t buildings = 0;
  std::uint64_t d = n;
  for (std::uint64_t i = 0; i < n; ++i) {
    if (!live(i)) continue;
    if (QualityOf(m_matchStates[i], kTermOrganization) == 8) {
      if (organizations++ == 0) d = i;
    }
    if (QualityOf(m_matchStates[i], kTermBuilding) == 8) ++buildings;
  }
  // The sum counts matches, not states: one state with both elements at quality 8 already gives 1
  // + 1 = 2.
  if (organizations + buildings >= 2) {
    for (std::uint64_t i = 0; i < n; ++i) {
      if (!live(i)) continue;
      MatchState& s = m_matchStates[i];
      if (organizations >= 1 && KindOf(s, kTermOrganization) == 0) SetMatchStatus(s, kTermOrganization, 2);
      if (buildings >= 1 && KindOf(s, kTermBuilding) == 0) SetMatchStatus(s, kTermBuilding, 2);
    }
  }
  if (m_eCountry != Country::kIRL || organizations < 2) return;

  const MatchState& first = m_matchStates[d];
  const UniString firstValues = ValuesAfterFirstBar(values(d));
  // Folding is all or nothing. Every live state is compared with the first one before anything is
  // written, so a single difference leaves all of them untouched.
  for (std::uint64_t j = 0; j < n; ++j) {
    if (!live(j)) continue;
    const MatchState& s = m_matchStates[j];
    if (HasUnsettledResult(s)) return;
    if (j == d) continue;
    const ElementMatch* la = Level1(s, kTermLocality);
    const ElementMatch* lb = Level1(first, kTermLocality);
    // A missing locality reads as -1, so two states without one agree.
    const std::int32_t ia = la != nullptr ? la->m_i32Index : -1;
    const std::int32_t ib = lb != nullptr ? lb->m_i32Index : -1;
    if (s.m_i32Score != first.m_i32Score || s.m_emPostalCode.m_i32Index != first.m_emPostalCode.m_i32Index ||
        ia != ib || !ValuesAfterFirstBar(values(j)).HasSameUnits(firstValues)) {
      return;
    }
  }
  // The surviving state loses its organization, since the folded states do not agree on one. The
  // changed flag is set after the reset so that the reset cannot undo it.
  if (ElementMatch* organization = m_matchStates[d].MatchAt(0, kTermOrganization)) {
    organization->Reset(false);
    organization->m_bChanged = 1;
  }
  if (d < m_savedReferences.Count()) m_savedReferences[d].m_bMatchDropped = 1;
  for (std::uint64_t j = 0; j < n; ++j) {
    if (j != d && live(j)) m_matchStates[j].m_i32Score = 0;
  }
}

}  // namespace QV
