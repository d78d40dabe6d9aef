// The expansion of the active group store: which groups of reference pairs
// a search reads. Groups are taken cheapest first (id count times the
// weight of their kind); a group is read when its size fits the caller's
// record limit under the rules of its kind and country, and the loop ends
// when the run's search effort is spent. Also the post-box groups, read
// before anything else, and the estimate of a street-group expansion.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Decides which id groups of the active store are read, and in what way. The main loop asks the
// store for an entry, marks it excluded, makes it the current group and puts it to the acceptance
// test of its kind; an accepted group is marked used and read, which may raise the stop flag. The
// tests weigh id count times list weight against a limit. Selecting must come before reading,
// since the reader loads whatever group is current. The load estimate at the end applies similar
// tests but reads nothing.
constexpr std::int32_t kLevelNarrow = ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));

constexpr char16_t kWildcard = u'%';
constexpr char16_t kScopeMarker = 0x00A7;  // '§'

bool StartsWithUnit(const UniString& text, char16_t unit) {
  return text.GetUnitLength() != 0 && text.GetUnits()[0] == unit;
}

// Ids of `a` times `b` without wrapping (saturated).
std::uint64_t Times(std::uint64_t a, std::uint64_t b) {
  // Dividing first finds the overflow before it happens, and zero is kept out of the division. A
  // wrapped product could look cheap and pass a limit test.
  if (a != 0 && b > UINT64_MAX / a) return UINT64_MAX;
  return a * b;
}

}  // namespace

// Narrow gives row 0, wide 2 and any other level 1; fast completion adds 3, so wide gives 2 + 3 =
// 5 there.
std::uint64_t CountryProcessor::SearchEffortRowOf(const ProcessSettings* process,
                                                  std::int32_t mode) {
  const std::int32_t level = StrictnessOf(process);
  const std::uint64_t row = level == kLevelNarrow ? 0 : level == kOptimizationLevelWide ? 2 : 1;
  return mode == kProcessFastCompletion ? row + 3 : row;
}

bool CountryProcessor::IsSearchBudgetSpent() const {
  // An effort equal to the limit is not yet spent. Rows above 5 use column 5.
  return m_ui32SearchEffort > kSearchLimitTable[0][m_ui64EffortRow < 6 ? m_ui64EffortRow : 5];
}

void CountryProcessor::KeepWildcardTokens() {
  // Walks backwards so that a removal does not shift tokens still to be visited. A wildcard counts
  // only from the third unit on: "AB%" stays, "A%B" goes.
  for (std::uint64_t i = m_tlWildcardTokens.Count(); i-- > 0;) {
    const UniString& text = m_tlWildcardTokens[i]->m_usText;
    bool wildcard = false;
    for (std::uint32_t k = 2; k < text.GetUnitLength() && !wildcard; ++k) {
      wildcard = text.GetUnits()[k] == kWildcard;
    }
    if (!wildcard) m_tlWildcardTokens.RemoveAt(i);
  }
}

void CountryProcessor::SelectCurrentGroup(std::uint32_t kind, std::uint64_t index) {
  const ReferenceWordEntry& e =
      kind == 1 ? m_pGroupStore->FirstList()[index] : m_pGroupStore->SecondList()[index];
  m_usCurrentGroupKey.AssignOrClear(e.keyText);
  // Only the count and offsets are taken here; ReadCurrentGroup(false) loads the ids themselves.
  m_currentGroupIds.Select(e.idCount, e.idOffset, e.subIdOffset);
}

bool CountryProcessor::AcceptsPostalScopeGroup(const ReferenceWordEntry& group,
                                               std::uint64_t limit, bool preferListed) const {
  const ReferenceIdGroups& store = *m_pGroupStore;
  std::uint64_t w = store.m_ui64FirstListWeight;
  const auto scope = static_cast<std::uint32_t>(group.groupValue);
  if (preferListed && IsIdListed(scope)) {
    w = 1;
  } else {
    if (!preferListed && m_eCountry == Country::kCAN && group.keyText.EndsWithAscii("POBOX") &&
        IsIdListed(scope)) {
      return true;
    }
    // Halved only above 1, so that the weight cannot become 0 and make every group free.
    if (w > 1 && m_bHalveLimits != 0) w /= 2;
  }
  const std::uint64_t count = group.idCount;
  // A small list sum admits the group whatever its own cost. Otherwise, with limit 100 and 30 ids,
  // weight 4 costs 120 and fails, while weight 2 costs 60 and passes.
  if (store.m_ui32FirstListSum <= limit + 12 || limit >= Times(w, count)) return true;
  return m_eCountry == Country::kJPN && group.keyText.FindChar(kWildcard, 0) >= 0 && count <= 99;
}

bool CountryProcessor::AcceptsLocalityScopeGroup(const ReferenceWordEntry& group,
                                                 std::uint64_t limit,
                                                 std::uint64_t groupsRead) const {
  const ReferenceIdGroups& store = *m_pGroupStore;
  const std::uint64_t c = group.idCount;
  const std::uint64_t n = store.SecondList().Count();
  // A negative value counts as 0; cast directly it would become a huge number.
  const auto s = static_cast<std::uint64_t>(group.secondValue < 0 ? 0 : group.secondValue);
  const std::uint64_t W = store.m_ui64SecondListWeight;
  const std::uint64_t cW = Times(c, W);
  const bool oneSet = CandidateSetCount() == 1;
  if (m_eCountry == Country::kHKG) {
    if (c > 300 && StartsWithUnit(group.tokenText, kWildcard)) return false;
    if (c > 1000 && (group.tokenText.EqualsAscii("FLT") || group.tokenText.EqualsAscii("FLAT") ||
                     group.tokenText.EqualsAscii("FL"))) {
      return false;
    }
    // With a single main set a group may take only half the limit: of 500, 250 ids pass and 251 do
    // not.
    return limit >= c && !(oneSet && c > limit / 2);
  }
  if ((m_eCountry == Country::kGBR || m_eCountry == Country::kIRL) && group.secondFlag != 0) {
    return true;
  }
  if (group.groupValue != store.m_i32PreferredGroup && group.keyText.GetCharLength() <= 14) {
    // The more groups were read, the cheaper the next must be: after 21 reads a cost of 238 passes
    // (4998), 239 does not (5019).
    if (groupsRead > 20 && Times(cW, groupsRead) > 5000) return false;
    const std::uint64_t t2 = store.m_ui32SecondListSum;
    bool pass = (limit >= t2 && t2 <= 500) ||
                (m_eCountry == Country::kIRL && limit >= t2 && (m_ui32TermSummary & 0x20) == 0);
    if (!pass) {
      // The detailed test, in order.
      if (limit < c || (s > 2 && limit < cW)) {
        pass = false;
      } else if (n <= 4) {
        pass = true;
      } else if (c > 10 && s > 4 && cW > limit / 5) {
        // With limit 1000, more than four groups and s = 5, a group of 30 ids at weight 8 costs
        // 240, over the fifth of 200, and is refused.
        pass = false;
      } else if (!(s > 19 && c > 5 && n > 19)) {
        pass = true;
      } else if (cW > limit / 20) {
        pass = false;
      } else {
        // From s = 50 on the cost must fit a fiftieth of the limit: of 1000, 20 passes and 30 does
        // not.
        pass = s <= 49 || cW <= limit / 50;
      }
      if (!pass && m_eCountry == Country::kIRL && group.tokenValue == 0 && cW < limit / 10) {
        const std::int32_t at = group.keyText.FindChar(u'_', 1);
        // At least five characters must follow the underscore: found at position 4, it needs a key
        // of ten or more.
        pass = at > 0 && static_cast<std::uint64_t>(at) + 5 < group.keyText.GetCharLength();
      }
      if (!pass) return false;
    }
  } else {
    if (limit < c) return false;
    const bool exempt = (m_eCountry == Country::kDEU || m_eCountry == Country::kKOR) && s <= 1;
    if (!exempt && oneSet && c > limit / 2) return false;
  }
  // The score rule, then the side test.
  const bool postalKeys = (m_ui16SearchKinds & 0x4) != 0;
  const std::int32_t best = m_i32BestScore;
  const bool read = m_eCountry == Country::kBRA
                        ? best <= 900000 && (postalKeys || best <= 800000)
                        : postalKeys || best <= 800000;
  if (read) return true;
  const bool side = group.tokenText.EndsWithAscii("_L") || group.tokenText.EndsWithAscii("_R");
  // All three conditions must hold to refuse: under limit 1000 a "_L" group of 251 ids is refused,
  // one of 250 is read.
  return !(c > 200 && c > limit / 4 && side);
}

bool CountryProcessor::AcceptsPairGroup(const CachedIdRecord& group, std::uint64_t limit,
                                        bool preferListed) const {
  const ReferenceIdGroups& store = *m_pGroupStore;
  const std::uint64_t w = preferListed && IsIdListed(group.value) ? 1 : store.m_ui64IdRecordWeight;
  const std::uint64_t cost = Times(group.record.count, w);
  const ElementMatch& postal = m_matchState.m_emPostalCode;
  if (limit < cost) {
    const UniString& t = postal.m_usText;
    const bool canadianZero =
        m_eCountry == Country::kCAN && t.GetUnitLength() >= 3 && t.GetUnits()[1] == u'0';
    // A Canadian text whose second unit is 0, such as "K0A", is accepted even over the limit.
    if (!canadianZero) return false;
  } else if (postal.m_i32Index == -1 && store.IdRecords().Count() > 5 && limit < Times(5, cost)) {
    return false;
  }
  return true;
}

std::uint64_t CountryProcessor::CandidateSetCount() const { return MainSetCount(); }

void CountryProcessor::ReadLocalityScopeGroup(std::uint64_t index) {
  ReferenceIdGroups& store = *m_pGroupStore;
  ReferenceWordEntry& group = store.SecondList()[index];
  group.used = 1;
  if (StartsWithUnit(group.keyText, kScopeMarker)) {
    store.m_i32ExpandedGroup = group.groupValue;
    ReadCurrentGroup(false);
    store.m_i32ExpandedGroup = -1;
  } else if (store.m_ui64SecondListWeight != 1 && m_eCountry == Country::kJPN &&
             group.idCount > 30) {
    // ExpandGroupThroughCandidateSets takes a used group as done and would return early, so the
    // mark is lifted for the call and set again afterwards.
    group.used = 0;
    m_bExpandingViaSets = 1;
    ExpandGroupThroughCandidateSets(group.groupValue, index);
    m_bExpandingViaSets = 0;
    group.used = 1;
  } else {
    ReadCurrentGroup(false);
  }
}

void CountryProcessor::ExpandReferenceGroups(std::uint64_t limit, bool withPairGroups,
                                             bool preferListed) {
  // An outcome the input forbids leaves nothing to read. (Read literally,
  // the guard would return whenever the outcome is allowed, and a search
  // would never read a group.)
  if (!IsOutcomeAllowed()) return;
  ReferenceIdGroups& store = *m_pGroupStore;
  if (m_bKeepPlainTokens == 0 && store.PrunePercentEntries()) {
    m_bWildcardSearch = 1;
    KeepWildcardTokens();
  }
  if (m_eProcessMode == kProcessFastCompletion) {
    ExpandCompletionGroups(limit, withPairGroups);
    return;
  }
  store.ResetExcluded();
  std::uint64_t L = limit;
  if (IsDeliveryServiceOnly()) {
    L = Times(4, limit);
  } else if (m_bHalveLimits != 0) {
    L = limit / 5;
  }
  std::uint64_t groupsRead = 0;
  for (;;) {
    std::uint32_t kind = 0;
    const std::int64_t chosen = store.SelectEntry(kind, withPairGroups);
    if (chosen < 0 || kind == 0) return;
    const auto i = static_cast<std::uint64_t>(chosen);
    bool read = false;
    if (kind == 1) {
      ReferenceWordEntry& group = store.FirstList()[i];
      // Marked before the test, so a refused group carries the mark too.
      group.excluded = 1;
      SelectCurrentGroup(1, i);
      if (AcceptsPostalScopeGroup(group, L, preferListed)) {
        group.used = 1;
        ReadCurrentGroup(false);
        read = true;
      }
    } else if (kind == 2) {
      ReferenceWordEntry& group = store.SecondList()[i];
      group.excluded = 1;
      SelectCurrentGroup(2, i);
      if (AcceptsLocalityScopeGroup(group, L, groupsRead)) {
        ReadLocalityScopeGroup(i);
        ++groupsRead;
        read = true;
      }
    } else if (kind == 4) {
      CachedIdRecord& group = store.IdRecords()[i];
      group.excluded = 1;
      const std::int32_t scope =
          m_pProcessParameters != nullptr ? m_pProcessParameters->MatchingScope : 0;
      // Pair groups are measured against the caller's limit, not the raised or lowered L.
      if (scope != kScopeLocalityLevel && AcceptsPairGroup(group, limit, preferListed)) {
        bool unique = true;
        const OwnedPointerList<CachedIdRecord>& pairs = store.IdRecords();
        for (std::uint64_t k = 0; k < pairs.Count() && unique; ++k) {
          // Another record with the same value but a different id ends the uniqueness, which
          // ExpandPairGroup needs for its single-pair mark.
          unique = !(pairs[k].value == group.value && pairs[k].id != group.id);
        }
        ExpandPairGroup(i, 0, unique);
        read = true;
      }
    } else {
      // A list this loop does not read (the id search's third list).
      if (m_pGroupStore != &m_referenceIdSearch) return;
      m_referenceIdSearch.ThirdList()[i].excluded = 1;
    }
    // Tested only after a read, so refused groups do not end the loop.
    if (read && (m_bStopSearch != 0 || IsSearchBudgetSpent())) return;
  }
}

void CountryProcessor::ExpandPostBoxGroups() {
  ReferenceIdGroups& store = *m_pGroupStore;
  if (m_eProcessMode != kProcessFastCompletion) store.ResetExcluded();
  for (;;) {
    std::uint32_t kind = 0;
    const std::int64_t chosen = store.FindPostBoxEntry(kind);
    if (chosen < 0 || kind == 0) return;
    const auto i = static_cast<std::uint64_t>(chosen);
    ReferenceWordEntry& group = kind == 1 ? store.FirstList()[i] : store.SecondList()[i];
    group.excluded = 1;
    // Oversized groups are passed over, but stay excluded.
    if (group.idCount > 200) continue;
    SelectCurrentGroup(kind, i);
    // The used mark is still unset here, so the expansion through the sets can start without
    // lifting it.
    if (kind == 2 && group.idCount > 30 && store.m_ui64SecondListWeight != 1) {
      if (StartsWithUnit(group.keyText, kScopeMarker)) continue;
      m_bExpandingViaSets = 1;
      ExpandGroupThroughCandidateSets(group.groupValue, i);
      m_bExpandingViaSets = 0;
      continue;
    }
    group.used = 1;
    ReadCurrentGroup(false);
  }
}

std::uint64_t CountryProcessor::EstimateStreetGroupLoad(std::uint64_t limit) {
  const ReferenceIdGroups& store = *m_pGroupStore;
  const ReferenceWordEntryList& groups = store.SecondList();
  if (!IsOutcomeAllowed() || groups.Count() == 0) return 0;
  const std::uint64_t L = IsDeliveryServiceOnly() ? Times(4, limit) : limit;
  const std::uint64_t n = groups.Count();
  const std::uint64_t W = store.m_ui64SecondListWeight;
  const bool oneSet = CandidateSetCount() == 1;
  std::uint64_t sum = 0;
  for (std::uint64_t i = 0; i < n; ++i) {
    const ReferenceWordEntry& g = groups[i];
    const std::uint64_t c = g.idCount;
    const auto s = static_cast<std::uint64_t>(g.secondValue < 0 ? 0 : g.secondValue);
    const std::uint64_t cW = Times(c, W);
    bool pass;
    if (g.groupValue == store.m_i32PreferredGroup) {
      // The preferred group is measured by its id count alone, without the list weight.
      pass = L >= c && !(oneSet && c > L / 2);
    } else if (n > 4) {
      pass = L >= cW && !(s > 4 && c > 10 && cW > L / 5);
      if (pass && c > 5 && n > 19) {
        pass = s <= 19 || (cW <= L / 20 && (s <= 49 || cW <= L / 50));
      } else if (pass) {
        pass = s <= 49 || cW <= L / 50;
      }
    } else {
      pass = L >= cW && (s <= 49 || cW <= L / 50);
    }
    // Adds ids, not costs: with limit 1000, weight 2 and two ordinary groups of 100 and 600 ids
    // with small s, only the first fits (200 against 1200) and the sum is 100.
    if (pass) sum += c;
  }
  return sum;
}

}  // namespace QV
