// Alternative and range expansion of a match state's slot texts. A slot
// text holds alternatives separated by ';'; a house number or a similar
// value may be a range ("12-16", "12~16", "12+", "12-"). Every combination
// of one alternative per slot becomes one result record; ranges become one
// result per number (list modes, when RangesToExpand asks), one result that
// keeps the range, or two ranges of opposite parity ("a~b").

#include "processors/base/CountryProcessor.h"

#include <string>

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Expands the slot texts of a match state into result records by recursion, one slot per depth.
// ExpandElementAlternatives stores one alternative in its slot and calls itself for the next slot;
// past the last slot it builds a record, so two alternatives in one slot and three in another give
// six. The work counter in the state and the maximum result count bound the recursion. A return of
// false unwinds the whole expansion and comes from a repeated combination in a single-result mode.
constexpr std::int32_t kRangesAll = ValueCode(NameValue(kRangesToExpandNamesList, "ALL"));
constexpr std::int32_t kRangesNone = ValueCode(NameValue(kRangesToExpandNamesList, "NONE"));
constexpr std::int32_t kRangesValidItems =
    ValueCode(NameValue(kRangesToExpandNamesList, "ONLY_WITH_VALID_ITEMS"));
constexpr std::int32_t kScriptDatabase = ValueCode(NameValue(kPreferredScriptNamesList, "DATABASE"));
constexpr std::int32_t kLanguageDatabase =
    ValueCode(NameValue(kPreferredLanguageNamesList, "DATABASE"));
// Slot bits of the valid-item mask.
constexpr std::uint16_t kSlotBits[kNumberSlots] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x40, 0x80, 0x100};
// The origin code of a number made from a range.
constexpr std::int32_t kRangeOrigin = 13;

using Text = std::u16string;

Text ToText(const UniString& s) { return Text(s.GetUnits(), s.GetUnitLength()); }
void Store(UniString& target, const Text& t) {
  // An empty text is passed as null with length 0.
  target.AssignUnits(t.empty() ? nullptr : t.data(), static_cast<std::uint32_t>(t.size()));
}
Text Digits(std::uint64_t n) {
  const std::string s = std::to_string(n);
  return Text(s.begin(), s.end());
}
bool IsAsciiDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
void ReplaceAll(Text& t, char16_t from, char16_t to) {
  for (char16_t& u : t) {
    if (u == from) u = to;
  }
}
// The empty text counts as all digits, which lets SplitTildeRange accept an open range such as
// "12~".
bool AllAsciiDigits(const Text& t) {
  for (char16_t u : t) {
    if (!IsAsciiDigit(u)) return false;
  }
  return true;
}
// The decimal value of an all-digit text, saturating.
std::uint64_t NumberOf(const Text& t) {
  std::uint64_t n = 0;
  for (char16_t u : t) {
    // Growth stops above 10^17, so the value stays near 10^18 at most and fits 64 bits. The empty
    // text gives 0.
    n = n > 100000000000000000ULL ? n : n * 10 + static_cast<std::uint64_t>(u - u'0');
  }
  return n;
}

}  // namespace

// Turns "a~b" into two ranges of opposite parity and returns true, or leaves a single text in
// `first` and returns false without touching `second`. "11~16" becomes "11-15" and "12-16";
// "12~16" becomes "12-16" and "13-15".
bool CountryProcessor::SplitTildeRange(UniString& first, UniString& second) const {
  const Text whole = ToText(first);
  const std::size_t tilde = whole.find(u'~');
  Text a = tilde == Text::npos ? whole : whole.substr(0, tilde);
  const Text b = tilde == Text::npos ? Text() : whole.substr(tilde + 1);
  if (!AllAsciiDigits(a) || !AllAsciiDigits(b)) {
    // A bound with letters cannot be split by parity, so the text is only rejoined: "12A~16"
    // becomes "12A-16". A dash already at the end of the left part is not doubled.
    if (a.empty() || a.back() != u'-') a.push_back(u'-');
    Store(first, a + b);
    return false;
  }
  const std::uint64_t low = NumberOf(a);
  std::uint64_t high = NumberOf(b);
  // A missing end, or an end of 0, stands for the largest house number.
  if (high == 0) high = GetMaxHouseNumber(true);
  // Equal or descending bounds keep one range in their order: "16~12" becomes "16-12".
  if (low >= high) {
    Store(first, Digits(low) + u'-' + Digits(high));
    return false;
  }
  // Neighbouring numbers become two single numbers. The first keeps its spelling, so "07~8" gives
  // "07" and "8".
  if (low + 1 == high) {
    Store(first, a);
    Store(second, Digits(high));
  } else if ((high - low) % 2 == 1) {
    Store(first, Digits(low) + u'-' + Digits(high - 1));
    Store(second, Digits(low + 1) + u'-' + Digits(high));
  } else {
    Store(first, Digits(low) + u'-' + Digits(high));
    Store(second, Digits(low + 1) + u'-' + Digits(high - 1));
  }
  return true;
}

// Returns true also when a limit is reached; false means that the callers must stop too. The slots
// of `state` are overwritten on the way and keep the last text visited.
bool CountryProcessor::ExpandElementAlternatives(MatchState& state, CandidateReference& reference,
                                                 CandidateAttributes& snapshot, int slot) {
  const std::int32_t maxResults = MaxResultCount();
  // A negative maximum counts as 0, so it builds nothing.
  if (m_results.Count() >= static_cast<std::uint64_t>(maxResults < 0 ? 0 : maxResults) ||
      state.m_stWork == 0) {
    return true;
  }
  const bool single = m_eProcessMode == kProcessCertified || m_eProcessMode == kProcessBatch;
  // One result record for the current combination.
  auto leaf = [&]() -> bool {
    ElementResult& first = state.m_aResults[0];
    ElementMatch* locality = state.MatchAt(0, kTermLocality);
    // Kept because building a record may change these values; without restoring them the next
    // combination would start from altered ones.
    const std::int32_t firstKind = first.m_i32Kind, firstQuality = first.m_i32Quality;
    const std::int32_t localityKind = locality != nullptr ? locality->m_i32Kind : 0;
    const std::int32_t localityQuality = locality != nullptr ? locality->m_i32Quality : 0;
    BuildResultRecord(state, reference, snapshot);
    // One unit is spent per combination; the second build of a repeated one below costs no further
    // unit.
    --state.m_stWork;
    if (m_bRepeatCombination != 0) {
      // In the certified and batch modes a repeat means that the input is ambiguous: a fallback
      // result is built and the expansion stops. Other modes build the record again and go on.
      if (single) {
        SetResultLevel(2);
        m_bAmbiguousResult = 1;
        BuildFallbackResult(state);
        if (m_results.Count() != 0) ResultCodeLetter(m_results[0], state, reference);
        return false;
      }
      BuildResultRecord(state, reference, snapshot);
      m_bRepeatCombination = 0;
    }
    if (first.m_i32Quality != firstQuality) {
      first.m_i32Kind = firstKind;
      first.m_i32Quality = firstQuality;
    }
    if (locality != nullptr && locality->m_i32Quality != localityQuality) {
      locality->m_i32Kind = localityKind;
      locality->m_i32Quality = localityQuality;
    }
    return true;
  };
  if (slot >= kNumberSlots) return leaf();

  ElementResult& result = state.m_aResults[slot];
  const Text source = ToText(m_astrSlotTexts[slot]);
  auto visit = [&](const Text& t) {
    Store(result.m_usText1, t);
    return ExpandElementAlternatives(state, reference, snapshot, slot + 1);
  };

  // Sub-building triples: each group A¬B¬C fills slots 5 to 7 at once.
  if (slot == 5 && reference.m_bSubBuildingTriples != 0 && source.find(u'\u00AC') != Text::npos) {
    // "A¬B¬C;D¬¬E" gives A, B, C and then D, an empty text, E in slots 5 to 7. The record is built
    // directly, as the three slots are filled together.
    std::size_t at = 0;
    while (at <= source.size()) {
      std::size_t end = source.find(u';', at);
      if (end == Text::npos) end = source.size();
      const Text group = source.substr(at, end - at);
      Text parts[3];
      std::size_t p = 0;
      for (int i = 0; i < 3; ++i) {
        // The third part takes the rest of the group, further separators included.
        const std::size_t sign = i < 2 ? group.find(u'\u00AC', p) : Text::npos;
        if (p > group.size()) break;
        parts[i] = group.substr(p, sign == Text::npos ? Text::npos : sign - p);
        if (sign == Text::npos) break;
        p = sign + 1;
      }
      // Missing parts are stored as empty texts, so nothing of the previous group remains.
      for (int i = 0; i < 3; ++i) Store(state.m_aResults[5 + i].m_usText1, parts[i]);
      // A repeat in a single-result mode goes on with the next group.
      if (m_results.Count() < static_cast<std::uint64_t>(maxResults < 0 ? 0 : maxResults) &&
          state.m_stWork != 0) {
        leaf();
      }
      at = end + 1;
    }
    // After the groups, slot 5 is emptied and the later slots are expanded from their own texts,
    // as far as the limits still allow records.
    state.m_aResults[5].m_usText1.AssignUnits(nullptr, 0);
    return ExpandElementAlternatives(state, reference, snapshot, 6);
  }

  const ResultSettings* settings = m_pResultParameters;
  // Without result settings, ranges are not expanded and flexible expansion is off.
  const std::int32_t ranges = settings != nullptr ? settings->RangesToExpand : kRangesNone;
  const bool flexible = settings != nullptr && settings->FlexibleRangeExpansion == kSwitchOn;
  const bool validBit = (m_ui16RangeElementMask & kSlotBits[slot]) != 0;
  const bool listMode = m_eProcessMode == kProcessFastCompletion || m_eProcessMode == kProcessInteractive;
  // Numbers are listed singly only in the fast-completion and interactive modes;
  // "ONLY_WITH_VALID_ITEMS" also needs this slot's bit in the mask.
  const bool expand = listMode && (ranges == kRangesAll || (ranges == kRangesValidItems && validBit));
  // Open ranges ending in '-' or '~' run to the full end, those ending in '+' to the short end.
  const std::uint32_t fullEnd = GetMaxHouseNumber(true);
  const std::uint32_t shortEnd = GetMaxHouseNumber(false);

  bool any = false;
  std::size_t at = 0;
  while (at <= source.size()) {
    std::size_t end = source.find(u';', at);
    if (end == Text::npos) end = source.size();
    Text t = source.substr(at, end - at);
    at = end + 1;
    // Empty alternatives build nothing by themselves; a slot with no others is visited once after
    // the loop.
    if (t.empty()) continue;
    any = true;
    const Text alternative = t;
    bool handled = false;
    // Case 1: escaped alternatives lose their backslashes.
    if (m_bEscapeSwitch != 0 && result.m_bRuleFlag == 0 && t.find(u'\\') != Text::npos) {
      const bool taiwanDatabase = m_eCountry == Country::kTWN && settings != nullptr &&
                                  settings->PreferredScript == kScriptDatabase &&
                                  settings->PreferredLanguage == kLanguageDatabase;
      // With database script and language in Taiwan and no range expansion, the backslashes stay
      // and the cases below apply. Otherwise "12\-16" is visited as "12-16" without being treated
      // as a range.
      if (!(taiwanDatabase && ranges == kRangesNone)) {
        Text kept;
        for (char16_t u : t) {
          if (u != u'\\') kept.push_back(u);
        }
        if (!visit(kept)) return false;
        handled = true;
      }
    }
    if (handled) continue;
    // Case 2: one result that keeps the whole range.
    if (state.m_stWork == 1 && flexible) {
      // Only one record is left, so the range stays whole. The signs are replaced one for one,
      // which keeps `op` valid for the open-end check, and `sign` remembers a '+' to choose the
      // short end.
      std::size_t op = t.find(u'-');
      char16_t sign = u'-';
      if (op == Text::npos && (op = t.find(u'~')) != Text::npos) {
        ReplaceAll(t, u'~', u'-');
      } else if (op == Text::npos && (op = t.find(u'+')) != Text::npos) {
        sign = u'+';
        ReplaceAll(t, u'+', u'-');
      }
      if (op != Text::npos && op + 1 == t.size()) t += Digits(sign == u'+' ? shortEnd : fullEnd);
      if (!visit(t)) return false;
      continue;
    }
    // Case 3: one result per number of the range.
    if (expand) {
      std::uint32_t low = 0, high = 0;
      const auto n = static_cast<std::uint32_t>(t.size());
      std::uint32_t op = n;
      UniString whole(m_pAllocator);
      Store(whole, t);
      ParseNumberRange(whole, 0, n, low, high, op);
      // No range operator was found, so the alternative is visited as written.
      if (op >= n) {
        if (!visit(t)) return false;
        continue;
      }
      const char16_t sign = t[op];
      const Text after = t.substr(op + 1);
      // The left bound is visited as written, ahead of the numbers made from the range.
      if (!visit(t.substr(0, op))) return false;
      if (high > low) {
        // In the first two slots a range stays on one side of the street unless written with '~':
        // "12-16" gives 12, 14, 16, while "12~16" gives all five numbers. Austria applies this to
        // slots 6 and 7 too.
        std::uint32_t step = 1;
        if (sign != u'~' &&
            (slot <= 1 || (m_eCountry == Country::kAUT && (slot == 6 || slot == 7)))) {
          step = 2;
        }
        const std::int32_t savedOrigin = result.m_i32Code2;
        bool ended = false;
        // The counter has 64 bits, so adding the step near the 32-bit limit cannot wrap round. The
        // upper bound is left to the code after the loop, so "12-17" gives 12, 14, 16 and then 17.
        for (std::uint64_t number = static_cast<std::uint64_t>(low) + step; number < high;
             number += step) {
          // Once a limit is reached no further number builds anything.
          if (m_results.Count() >= static_cast<std::uint64_t>(maxResults < 0 ? 0 : maxResults) ||
              state.m_stWork == 0) {
            break;
          }
          // The last record takes the rest of the range: with two records left and one combination
          // per number, "12-18" gives "12" and "14-18".
          if (state.m_stWork <= 1 && flexible) {
            result.m_i32Code2 = kRangeOrigin;
            if (!visit(Digits(number) + u'-' + after)) return false;
            ended = true;
            break;
          }
          if (!validBit) result.m_i32Code2 = kRangeOrigin;
          if (!visit(Digits(number))) return false;
        }
        if (ended) continue;
        // An open range has no written end, so the parsed upper bound is visited and marked as
        // made from a range. A written end keeps its spelling and the slot's earlier origin code.
        if (op + 1 == n) {
          result.m_i32Code2 = kRangeOrigin;
          if (!visit(Digits(high))) return false;
        } else {
          result.m_i32Code2 = savedOrigin;
          if (!visit(after)) return false;
        }
      } else if (high == low && !IsAsciiDigit(alternative.back())) {
        // With equal bounds the right side counts only if the alternative does not end in a digit,
        // so "12-12" gives one result. A descending range gives just its left bound.
        if (!visit(after)) return false;
      }
      continue;
    }
    // Case 4: house-number slots keep one range, or two for "a~b".
    if (slot <= 1) {
      const bool hadTilde = t.find(u'~') != Text::npos;
      if (hadTilde) {
        UniString first(m_pAllocator);
        UniString second(m_pAllocator);
        Store(first, t);
        if (SplitTildeRange(first, second)) {
          if (!visit(ToText(first))) return false;
          if (!visit(ToText(second))) return false;
          continue;
        }
        // The range could not be split, so the single text that SplitTildeRange left in `first` is
        // used.
        t = ToText(first);
      }
      // The end is added before the signs are replaced, because '+' and '-' lead to different
      // ends.
      if (!t.empty() && t.back() == u'+') {
        t += Digits(shortEnd);
      } else if (!t.empty() && t.back() == u'-') {
        t += Digits(fullEnd);
      }
      if (!hadTilde) {
        ReplaceAll(t, u'~', u'-');
        ReplaceAll(t, u'+', u'-');
      }
      if (!visit(t)) return false;
      continue;
    }
    // Case 5: other slots keep their range with '-'.
    ReplaceAll(t, u'~', u'-');
    // No end is added in these slots, so an open "3+" becomes "3-".
    ReplaceAll(t, u'+', u'-');
    if (!visit(t)) return false;
  }
  // A slot without alternatives is visited once with an empty text; otherwise one empty slot would
  // suppress the records of the other slots.
  if (!any) return visit(Text());
  return true;
}

}  // namespace QV
