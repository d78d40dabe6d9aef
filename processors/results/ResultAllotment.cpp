// The allotment of result records: how many distinct values the reference
// texts of each live candidate state stand for (value lists, house-number
// ranges, marked groups), capped at the maximum number of result records
// and handed out to the live states in rank order, one per state and cycle.

#include "processors/base/CountryProcessor.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The ceiling at which both saturating helpers stop, not a mark for a missing count.
constexpr std::uint64_t kNoCount = std::numeric_limits<std::uint64_t>::max();

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
bool IsRangeSign(char16_t unit) { return unit == u'-' || unit == u'+' || unit == u'~'; }

// a * b, saturated at the largest count.
std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
  // Dividing the ceiling tests for overflow without causing it, and the check for zero keeps the
  // division valid.
  if (a != 0 && b > kNoCount / a) return kNoCount;
  return a * b;
}

std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b) {
  return b > kNoCount - a ? kNoCount : a + b;
}

// The first `sign` of the text, skipping ones written after a backslash
// when `escaped`; -1 when none.
std::int32_t FindUnescaped(const UniString& text, char16_t sign, bool escaped) {
  const char16_t* units = text.GetUnits();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (units[i] == sign && !(escaped && i > 0 && units[i - 1] == u'\\')) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

}  // namespace

// Starts at one, so "1;2;3" gives 3 and an empty text gives 1. A semicolon counts only when a
// further unit follows that is not one of the three excluded ones: "A;;B" gives 2 and "A;" gives
// 1. With tildes counted, "1~5" gives 2, its two ends and not the numbers between.
std::int32_t CountReferenceValues(const UniString& text, bool ignoreTildes) {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  std::int32_t count = 1;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (units[i] == u';' && i + 1 < n && units[i + 1] != u'|' && units[i + 1] != u';' &&
        units[i + 1] != 0x00A4) {
      ++count;
    }
    if (units[i] == u'~' && !ignoreTildes) ++count;
  }
  return count;
}

// A group runs through two 0x00AC marks and on to the next semicolon, so a semicolon before the
// second mark does not split it. Writing the mark as ¬, "a¬b¬c;d¬e¬f" gives 2, and a closing
// semicolon adds nothing. A text without the mark gives 0, which sends CountStateValues on to its
// other ways of counting.
std::int32_t CountMarkedGroups(const UniString& text) {
  if (text.FindChar(0x00AC, 0) < 0) return 0;
  const std::int32_t n = static_cast<std::int32_t>(text.GetUnitLength());
  std::int32_t count = 0;
  std::int32_t at = 0;
  while (at < n) {
    for (int mark = 0; mark < 2; ++mark) {
      const std::int32_t next = text.FindChar(0x00AC, at);
      at = next < 0 ? n : next + 1;
    }
    ++count;
    const std::int32_t semicolon = at < n ? text.FindChar(u';', at) : -1;
    at = semicolon < 0 ? n : semicolon;
    if (semicolon >= 0) ++at;
  }
  return count;
}

// The largest house number of the country's digit count (9 to 99999 for 1
// to 5 digits, 999,999 otherwise), one less for a '+' range.
std::uint32_t CountryProcessor::OpenRangeEnd(bool notPlus) const {
  static constexpr std::uint32_t kBounds[] = {9, 99, 999, 9999, 99999};
  const std::uint32_t digits = m_bMaxHouseNumberDigits;
  const std::uint32_t bound = digits >= 1 && digits <= 5 ? kBounds[digits - 1] : 999999;
  return notPlus ? bound : bound - 1;
}

// Reads the part from `start` up to but not including `end`. The caller must set `low` and `high`
// to 0 and `stop` to a default, because digits are added to what is there and `stop` changes only
// at a sign. "12-18" gives 12 and 18 with `stop` on the "-"; a plain "12" leaves `high` at 0.
void CountryProcessor::ParseNumberRange(const UniString& text, std::uint32_t start,
                                        std::uint32_t end, std::uint32_t& low,
                                        std::uint32_t& high, std::uint32_t& stop) const {
  const char16_t* units = text.GetUnits();
  end = std::min(end, text.GetUnitLength());
  bool signSeen = false;
  // Numbers stop growing where they would no longer fit.
  auto addDigit = [](std::uint32_t& value, char16_t digit) {
    const std::uint64_t next = static_cast<std::uint64_t>(value) * 10 + (digit - u'0');
    value = next > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(next);
  };
  for (std::uint32_t i = start; i < end; ++i) {
    char16_t unit = units[i];
    if (IsDigit(unit)) {
      addDigit(signSeen ? high : low, unit);
      continue;
    }
    // Anything else, such as a suffix letter, is skipped up to the next sign together with the
    // digits after it: "12a5-18" reads as 12 to 18.
    if (!IsRangeSign(unit)) {
      while (i < end && !IsRangeSign(units[i])) ++i;
      if (i >= end) return;
      unit = units[i];
    }
    // A second sign makes the part no range: "1-5-9" ends with `high` 0, which CountRangeValues
    // counts as one value.
    if (signSeen) {
      high = 0;
      stop = end;
      return;
    }
    signSeen = true;
    stop = i;
    // A sign at the very end opens the range upwards: with three digits "12-" runs to 999 and
    // "12+" to 998.
    if (i + 1 == end) {
      high = OpenRangeEnd(unit != u'+');
      return;
    }
  }
}

// Adds up the parts between semicolons. In the first two slots a "-" or "+" range counts every
// second number, so "1-9" gives 5, while "1~9" gives 9. In later slots each number counts and
// "1-9" gives 9 as well, except that for Austria slots 6 and 7 follow the rule of the first two.
std::int32_t CountryProcessor::CountRangeValues(const UniString& text, std::int64_t e) const {
  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  const bool everyNumber = m_eCountry == Country::kAUT ? e > 1 && e <= 5 : e > 1;
  std::int64_t total = 0;
  std::uint32_t start = 0;
  while (true) {
    std::uint32_t end = start;
    while (end < n && units[end] != u';') ++end;
    if (end == start) {
      // An empty part: judged by the character before its ";".
      if (start == 0) {
        total += 2;
      } else {
        // `start - 1` is the semicolon itself, so `start - 2` is the unit before it. "5;" thus
        // gives 1 for the number and 1 for the empty part after it.
        total += start >= 2 && IsDigit(units[start - 2]) ? 1 : 2;
      }
    } else {
      std::uint32_t low = 0, high = 0, stop = end;
      ParseNumberRange(text, start, end, low, high, stop);
      // Equal ends mean either a range such as "7-7", which counts 1, or a part without any
      // number, where both are still 0: "A" counts 2 by its last unit.
      if (high == low) {
        total += IsDigit(units[end - 1]) ? 1 : 2;
      } else if (high == 0 || high < low) {
        // Covers a single number, a part with a second sign and a descending range such as "9-3".
        total += 1;
      } else if (everyNumber || (stop < n && units[stop] == u'~')) {
        total += static_cast<std::int64_t>(high) - low + 1;
      } else {
        total += (static_cast<std::int64_t>(high) - low) / 2 + 1;
      }
    }
    // The test is on `end`, not on the next start, so a closing semicolon still leads to one more
    // pass for the empty part after it.
    if (end >= n) break;
    start = end + 1;
  }
  // The sum is kept in 64 bits because one range can span nearly the whole 32-bit range; only the
  // result is clamped.
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

// Whether element result `element` of saved state `state` stands on a
// reference text of marked groups; false for a state or element without
// a saved reference entry.
bool CountryProcessor::ContextEntryHasMarkedGroups(std::uint64_t state, std::int64_t element) const {
  if (state >= m_savedReferences.Count() || element < 0 || element >= kNumberSlots) return false;
  return m_savedReferences[state].m_abMarkedGroups[element] != 0;
}

// Multiplies the value counts of the slots, since each value of one can be combined with each of
// the others: 5 house numbers and 3 unit numbers give 15. A slot that is passed over leaves the
// product as it is. This is not a pure query: it sets work marks and status digits, clears rule
// flags and may reset sub-building results, all of which later steps see.
std::uint64_t CountryProcessor::CountStateValues(std::uint64_t i) {
  MatchState& state = m_matchStates[i];
  if (state.m_i32Score <= 0) return 0;
  const std::uint32_t rangeMaskBits[kNumberSlots] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x40, 0x80, 0x100};
  const CandidateReference* context = i < m_savedReferences.Count() ? &m_savedReferences[i] : nullptr;
  std::uint64_t count = 1;
  const bool streetLevel = m_eProcessMode != kProcessFastCompletion && AnswersAtStreetLevel(state);
  for (std::int64_t e = 0; e < kNumberSlots; ++e) {
    ElementResult& result = state.m_aResults[e];
    // A state that answers at street level must not be multiplied by the numbers of its first two
    // slots.
    if (streetLevel && e <= 1) continue;
    const bool marked = ContextEntryHasMarkedGroups(i, e);
    if (e == 5 && marked && m_eProcessMode != kProcessFastCompletion && state.m_rows.Count() != 0) {
      ElementMatch& subBuilding = state.m_rows[0].m_aMatches[kTermSubBuilding];
      const std::int32_t q = subBuilding.m_i32Quality;
      auto uncoded = [](const ElementResult& r) { return r.m_i32Quality == 0 || r.m_i32Quality == 8; };
      // Marked sub-building groups that nothing in slots 5 to 7 confirms are dropped instead of
      // multiplied out. Since these are the last slots, returning here loses no other factor. The
      // extended code is set after the reset so that it stands whether or not the match was reset.
      if ((q == 0 || q == 4 || q == 8) && uncoded(state.m_aResults[5]) &&
          uncoded(state.m_aResults[6]) && uncoded(state.m_aResults[7])) {
        for (int r = 5; r < 8; ++r) state.m_aResults[r].Reset();
        if (q != 4) subBuilding.Reset(false);
        subBuilding.m_i32ExtendedCode = 1;
        return count;
      }
    }
    // The marked text of slot 5 already covers all three sub-building slots, so counting 6 and 7
    // again would multiply the same groups.
    if ((e == 6 || e == 7) && ContextEntryHasMarkedGroups(i, 5) && !marked) continue;
    if (result.m_i64Count <= 0) continue;
    const bool escapedCode9 = m_bEscapeSwitch != 0 && result.m_i32Quality == 9;
    if (result.m_i32Kind != 3 && result.m_i32Kind != 0 && !escapedCode9) continue;
    UniString text(m_pAllocator);
    // The slot's own text wins; otherwise value and count are the offset and length of a piece of
    // the reference text.
    if (!result.m_usText2.IsEmpty()) {
      text.AssignOrClear(result.m_usText2);
    } else if (context != nullptr) {
      const UniString& block = context->m_ausTexts[3];
      const std::int64_t at = result.m_i64Value;
      const std::int64_t length = result.m_i64Count;
      // A piece outside the text block gives no text.
      if (at >= 0 && length > 0 && at <= block.GetUnitLength() &&
          length <= static_cast<std::int64_t>(block.GetUnitLength()) - at) {
        text.AssignUnits(block.GetUnits() + at, static_cast<std::uint32_t>(length));
      }
    }
    if (escapedCode9) {
      // With the rule flag set, only a text holding a backslash is counted. Its flag is then
      // cleared, because BuildResultsForMatchState copies the value of an unflagged slot but,
      // outside one triples case, leaves a flagged slot empty.
      if (result.m_bRuleFlag != 0 && text.FindChar(u'\\', 0) < 0) continue;
      result.m_bRuleFlag = 0;
    }
    std::int32_t m = 0;
    if (marked) {
      m = CountMarkedGroups(text);
      if (e == 5 && m >= 2 && state.m_rows.Count() != 0) {
        if (state.m_rows[0].m_aMatches[kTermSubBuilding].m_i32Kind == 0 && state.m_aResults[5].m_i32Kind == 0) {
          m_elementStatusCodes.SetDigit1(14, 2);
        }
        if (state.m_aResults[6].m_i32Kind == 0 && state.m_aResults[7].m_i32Kind == 0) {
          m_elementStatusCodes.SetDigit1(15, 2);
        }
      }
    }
    // Zero means the slot is not marked or its text holds no mark.
    if (m == 0) {
      // Ranges are opened into single numbers only in the two list-like modes named here, and only
      // if the setting admits the slot. Elsewhere "1-9" goes to CountReferenceValues and stays one
      // value.
      const bool ranges = (m_i32RangeSetting == 0 ||
                           (m_i32RangeSetting == 2 && (m_ui16RangeElementMask & rangeMaskBits[e]) != 0)) &&
                          (m_eProcessMode == kProcessFastCompletion || m_eProcessMode == kProcessInteractive);
      if (ranges) {
        m = CountRangeValues(text, e);
      } else {
        const bool ignoreTildes = m_eCountry == Country::kAUT ? e > 1 && e <= 5 : e > 1;
        m = CountReferenceValues(text, ignoreTildes);
      }
    }
    count = SaturatingProduct(count, static_cast<std::uint64_t>(m < 0 ? 0 : m));
    if (m >= 2) {
      m_bAlternativesFound = 1;
      state.m_bWork = 1;
    } else if (text.FindChar(u'+', 0) >= 0) {
      state.m_bWork = 1;
    } else if (state.m_bWork == 0) {
      // A text that counts as one value can still be a range. The state is marked for work if the
      // first unescaped "-" stands between two digits, as in "12-18"; "A-1-2" is not marked, as
      // only the first sign is judged. The tilde is tried only with the escape switch on.
      std::int32_t sign = FindUnescaped(text, u'-', m_bEscapeSwitch != 0);
      if (sign < 0 && m_bEscapeSwitch != 0) sign = FindUnescaped(text, u'~', true);
      bool organisationLinked = false;
      if (e == 4 && state.m_rows.Count() != 0) {
        const ElementMatch& organisation = state.m_rows[0].m_aMatches[kTermOrganization];
        organisationLinked = IsLinkedAcceptedMatch(organisation) && organisation.m_i32Score > 919999;
      }
      const auto n = static_cast<std::int32_t>(text.GetUnitLength());
      // The bounds on `sign` keep both neighbour reads inside the text.
      if (!organisationLinked && sign > 0 && sign < n - 1 && IsDigit(text.GetUnits()[sign - 1]) &&
          IsDigit(text.GetUnits()[sign + 1])) {
        state.m_bWork = 1;
      }
    }
  }
  return count;
}

// Leaves each state's share in its m_stWork. With counts 3, 1 and 2 in rank order and a maximum of
// 5, the first cycle gives one record to each and the second one each to the first and third, so
// the shares are 2, 1 and 2.
void CountryProcessor::AllotResults(const ZBRL::BitSet& live) {
  const std::uint64_t inUse = std::min<std::uint64_t>(m_stSavedStatesInUse, m_matchStates.Count());
  std::vector<std::uint64_t> counts(inUse, 0);
  std::uint64_t total = 0;
  for (std::uint64_t i = 0; i < inUse; ++i) {
    m_matchStates[i].m_stWork = 0;
    // Called once per state, as the count also changes the state. `live` is not consulted here, so
    // the total may include states that can receive nothing.
    counts[i] = CountStateValues(i);
    total = SaturatingSum(total, counts[i]);
  }
  const std::int32_t maximum = m_pResultParameters != nullptr ? m_pResultParameters->MaxResultCount : 0;
  // Without parameters, or with a maximum of zero or less, the limit is 0 and no record is handed
  // out.
  const std::uint64_t limit = maximum > 0 ? static_cast<std::uint64_t>(maximum) : 0;
  if (limit < total) {
    std::uint64_t best = 0;
    for (std::uint64_t i = 0; i < inUse; ++i) {
      if (m_matchStates[i].m_i32Score >= m_i32BestScore) best = SaturatingSum(best, counts[i]);
    }
    // If the states at the best score fill the limit alone, lower ones get nothing. With a limit
    // of 10, best counts of 7 and 6 shut the others out; with 7 and 2 they still share.
    if (best >= limit) {
      for (std::uint64_t i = 0; i < inUse; ++i) {
        if (m_matchStates[i].m_i32Score < m_i32BestScore) counts[i] = 0;
      }
    }
    if (m_pYesNoResult != nullptr) *m_pYesNoResult = true;
    total = limit;
  }
  // Cycles in rank order, one record per state and cycle. A cycle that
  // hands out nothing ends the distribution: no live state can take more.
  ZBRL::BitSet work(m_pAllocator, 128, 128, 1);
  std::uint64_t remaining = total;
  while (remaining != 0) {
    work.Assign(live);
    bool given = false;
    while (remaining != 0) {
      const std::int64_t best = BestLiveCandidate(work);
      if (best < 0) break;
      const auto b = static_cast<std::uint64_t>(best);
      // `b` is a valid index into `counts` because the search stops at the same bound as `inUse`.
      if (m_matchStates[b].m_stWork < counts[b]) {
        ++m_matchStates[b].m_stWork;
        --remaining;
        given = true;
      }
      // The bit is cleared even when the state had no count left; otherwise the search would
      // return the same state again and the cycle would not end.
      work.Words()[b / 32] &= ~(1u << (b % 32));
    }
    if (!given) break;
  }
}

}  // namespace QV
