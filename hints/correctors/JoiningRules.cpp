// Joining rules: neighbouring hints that belong together become one
// correction hint (two localities, house numbers joined by a hyphen or a
// slash, a number and its letter, a street descriptor and a street name, a
// sub-building word and its number, the longest street the grammar takes).
//
// Hints are read into plain values before a rule adds to a list: an add may
// move the list's records.

#include <algorithm>
#include <utility>
#include <vector>

#include "hints/correctors/HintCorrector.h"
#include "hints/correctors/RuleValues.h"

namespace QV {

// Each correctHints_Join rule takes one token position p, checks which hints the store holds there
// and behind it, and records a wider hint over the adjoining tokens with AddCorrection under its
// own name. The percent is either a fixed 1000000 or what TestPercent returns for a Window over
// the joined tokens. Joining three numbers, or a number and its letter, also deactivates competing
// hints after the add; the other rules only add. The two locality rules share JoinLocalities,
// which pairs a hint at p with a later one beginning exactly where it ends: a.count 2 at p = 3
// needs b.first 5.
void HintCorrector::JoinLocalities(std::uint64_t p, bool referenceOnly, const char* rule) {
  const auto collect = [&](HintRecordPointers& list, std::uint64_t q) {
    const auto at = static_cast<std::int64_t>(q);
    if (referenceOnly) {
      m_store.CollectSourceMask(list, HS_REFERENCE, C_LO1, at);
    } else {
      m_store.CollectMask(list, C_LO1, at);
    }
  };
  HintRecordPointers firstList(m_allocator, 1);
  collect(firstList, p);
  HintRecordPointers laterList(m_allocator, 1);
  for (std::uint64_t q = p + 1; q < TokenCount(); ++q) collect(laterList, q);
  const std::vector<HintValue> first = Values(firstList);
  const std::vector<HintValue> later = Values(laterList);
  for (const HintValue& a : first) {
    for (const HintValue& b : later) {
      if (p + a.count == b.first) AddCorrection(rule, C_LO1, p, a.count + b.count, 1000000);
    }
  }
}

void HintCorrector::correctHints_Join_LO_LO(std::uint64_t p) {
  JoinLocalities(p, true, "correctHints_Join_LO_LO");
}

void HintCorrector::correctHints_Join_LO_LO_MEX(std::uint64_t p) {
  JoinLocalities(p, false, "correctHints_Join_LO_LO_MEX");
}

void HintCorrector::correctHints_Join_STnum_STnum(std::uint64_t p) {
  static const char* const kRule = "correctHints_Join_STnum_STnum";
  // The bound on p + 1 is tested first, so the Holds calls behind it ask only about existing
  // tokens.
  if (p + 1 >= TokenCount() || !Holds(p, D_NR) || !Holds(p + 1, D_NR)) return;
  if (!HasAnyOf(SeparatorAfter(p), {"-", "/", "\\"})) return;
  // A D_NR hint of two tokens already held at p makes the join pointless, and a break between the
  // two tokens forbids it.
  if (m_store.HasMaskCount(D_NR, static_cast<std::int64_t>(p), 2) || BreakInside(p, 2)) return;
  TokenRange w = Window(p, 2);
  AddCorrection(kRule, D_NR, p, 2, TestPercent(w, 10));
}

void HintCorrector::correctHints_Join_STnum_STnum_STnum(std::uint64_t p) {
  static const char* const kRule = "correctHints_Join_STnum_STnum_STnum";
  const std::uint64_t n = TokenCount();
  if (p + 2 >= n || !Holds(p, D_NR) || !Holds(p + 1, D_NR) || !Holds(p + 2, D_NR)) return;
  // Only the separator between the second and third number is tested, and a hyphen does not count
  // here: "12 14/16" can be joined, "12/14-16" cannot.
  if (!HasAnyOf(SeparatorAfter(p + 1), {"/", "\\"})) return;
  if (m_store.HasMaskCount(D_NR, static_cast<std::int64_t>(p), 3) || BreakInside(p, 3)) return;
  TokenRange w = Window(p, 3);
  AddCorrection(kRule, D_NR, p, 3, TestPercent(w, 10));
  // The joined tokens now read as one number, so street, building, locality and similar readings
  // held at any of the three positions are switched off. D_NR is left out of the masks, which
  // keeps the joined hint and the single numbers alive.
  for (std::uint64_t q = p; q < std::min(p + 3, n); ++q) {
    for (ElementHintMask mask : {D_SBLDG, D_BLDG, D_ST, D_DS, C_LO1, C_PV1}) {
      HintRecordPointers list(m_allocator, 1);
      m_store.CollectMask(list, mask, static_cast<std::int64_t>(q));
      for (std::uint64_t i = 0; i < list.Count(); ++i) DeactivateHint(*list[i], kRule);
    }
  }
}

void HintCorrector::correctHints_Join_STnum_Alpha(std::uint64_t p) {
  static const char* const kRule = "correctHints_Join_STnum_Alpha";
  const std::uint64_t n = TokenCount();
  QV_COLLECT_VALUES(numbers, CollectMask(numbersList, D_NR, static_cast<std::int64_t>(p)));
  for (const HintValue& h : numbers) {
    const std::uint64_t b = h.count;
    const std::uint64_t l = p + b;
    // l is the token behind the number. With b == 0 it would equal p, and l - 1 below would name a
    // token before the number or wrap around at p = 0. At least one more token must follow the
    // letter.
    if (b == 0 || BreakInside(p, b) || l + 1 >= n) continue;
    // A token with a street keyword hint skips the letter tests. Any other token must touch the
    // number without a separator, consist of letters and have at most two characters: "12ab"
    // passes, "12abc" and "12 a" do not.
    if (!HoldsFrom(l, HS_KEYWORD, D_ST)) {
      const TokenEntry& addition = m_range.GetToken(l);
      if (!SeparatorAfter(l - 1).IsEmpty() || addition.lettersOnly == 0 ||
          addition.matchText.GetCharLength() > 2) {
        continue;
      }
    }
    QV_COLLECT_VALUES(streets, CollectMask(streetsList, D_ST, static_cast<std::int64_t>(l)));
    // A street keyword of full percent at l is taken as the start of a street and blocks the join;
    // one of, say, 800000 does not.
    const bool fullKeyword = std::any_of(streets.begin(), streets.end(), [](const HintValue& s) {
      return s.source == HS_KEYWORD && s.percent == 1000000;
    });
    if (fullKeyword) continue;
    // On a negative result the hints below stay active, since no joined hint would take their
    // place.
    if (AddCorrection(kRule, D_NR, p, b + 1, 1000000) < 0) continue;
    // These are pointers into the store, so they are collected only after the add, which may have
    // moved the records.
    HintRecordPointers starting(m_allocator, 1);
    m_store.CollectStartingIn(starting, static_cast<std::int64_t>(p),
                              static_cast<std::int64_t>(b + 1));
    for (std::uint64_t i = 0; i < starting.Count(); ++i) {
      const HintRecord& s = *starting[i];
      bool keep = (s.GetSource() == HS_REFERENCE || s.GetSource() == HS_KEYWORD) &&
                  s.GetPercent() == 1000000;
      // The joined hint, and any other hint over exactly the same tokens, survives whatever its
      // source or percent.
      keep = keep || (static_cast<std::uint64_t>(s.GetFirst()) == p &&
                      static_cast<std::uint64_t>(s.GetCount()) == b + 1);
      // Hints of equal length protect each other when exactly one of the two comes from the
      // reference data. Mask and start are not compared, so a reference hint of two tokens also
      // keeps a two-token hint of another element.
      for (std::uint64_t j = 0; j < starting.Count() && !keep; ++j) {
        const HintRecord& s2 = *starting[j];
        keep = j != i && s2.GetCount() == s.GetCount() &&
               ((s.GetSource() == HS_REFERENCE) != (s2.GetSource() == HS_REFERENCE));
      }
      if (!keep) DeactivateHint(*starting[i], kRule);
    }
  }
}

void HintCorrector::correctHints_Join_STdesc_STname(std::uint64_t p) {
  static const char* const kRule = "correctHints_Join_STdesc_STname";
  // The descriptor must be known as a keyword only: if the reference data also holds a street at
  // p, nothing is joined.
  if (p + 1 >= TokenCount() || !HoldsFrom(p, HS_KEYWORD, D_ST) ||
      HoldsFrom(p, HS_REFERENCE, D_ST) || !HoldsFrom(p + 1, HS_REFERENCE, D_ST)) {
    return;
  }
  std::vector<std::uint64_t> counts;
  const HintList& next = m_store.GetList(p + 1);
  for (std::uint64_t i = 0; i < next.Count(); ++i) {
    // The sign is checked before the cast, because a negative count would become a huge unsigned
    // length.
    if (next[i].GetSource() == HS_REFERENCE && next[i].GetMask() == D_ST && next[i].GetCount() >= 0) {
      counts.push_back(static_cast<std::uint64_t>(next[i].GetCount()));
    }
  }
  for (std::uint64_t count : counts) {
    // The descriptor counts as one token, so a reference street of two tokens at p + 1 gives a
    // joined street of three tokens from p.
    const std::uint64_t e = count + 1;
    if (m_store.HasMaskCount(D_ST, static_cast<std::int64_t>(p), static_cast<std::int32_t>(e)) ||
        BreakInside(p, e)) {
      continue;
    }
    TokenRange w = Window(p, e);
    AddCorrection(kRule, D_ST, p, e, TestPercent(w, 7));
  }
}

void HintCorrector::correctHints_Join_STname_STdesc(std::uint64_t p) {
  static const char* const kRule = "correctHints_Join_STname_STdesc";
  const std::uint64_t n = TokenCount();
  QV_COLLECT_VALUES(names, CollectSourceMask(namesList, HS_REFERENCE, D_ST, static_cast<std::int64_t>(p)));
  for (const HintValue& name : names) {
    const std::uint64_t d = p + name.count;
    if (d >= n) continue;
    QV_COLLECT_VALUES(descriptors,
               CollectSourceMask(descriptorsList, HS_KEYWORD, D_ST, static_cast<std::int64_t>(d)));
    for (const HintValue& k : descriptors) {
      // A descriptor that reaches the last token is passed over: with n = 5 and d = 3, a count of
      // 1 goes on and a count of 2 does not.
      if (d + k.count >= n) continue;
      const std::uint64_t f = name.count + k.count;
      if (m_store.HasMaskCount(D_ST, static_cast<std::int64_t>(p), static_cast<std::int32_t>(f)) ||
          BreakInside(p, f)) {
        continue;
      }
      TokenRange w = Window(p, f);
      AddCorrection(kRule, D_ST, p, f, TestPercent(w, 7));
    }
  }
}

void HintCorrector::correctHints_Join_SBLDGdesc_SBLDGnum(std::uint64_t p) {
  static const char* const kRule = "correctHints_Join_SBLDGdesc_SBLDGnum";
  QV_COLLECT_VALUES(words, CollectMask(wordsList, D_SBLDG, static_cast<std::int64_t>(p)));
  for (const HintValue& d : words) {
    QV_COLLECT_VALUES(numbers, CollectMask(numbersList, D_NR, static_cast<std::int64_t>(d.first)));
    for (const HintValue& nr : numbers) {
      // The joined span is the union of both hints, not the sum of their counts: a word over token
      // 4 and a number over tokens 4 and 5 give from = 4, to = 6 and o = 2. Unions longer than two
      // tokens are dropped.
      const std::uint64_t from = std::min(d.first, nr.first);
      const std::uint64_t to = std::max(d.first + d.count, nr.first + nr.count);
      const std::uint64_t o = to - from;
      if (o > 2 || p + o > TokenCount()) continue;
      TokenRange w = Window(p, o);
      AddCorrection(kRule, D_SBLDG, p, o, TestPercent(w, 8));
    }
  }
}

void HintCorrector::correctHints_Join_Best_ST(std::uint64_t p) {
  static const char* const kRule = "correctHints_Join_Best_ST";
  const std::uint64_t n = TokenCount();
  const auto other = [this](std::uint64_t q) {
    return Holds(q, C_PC) || Holds(q, C_LO1) || Holds(q, C_PV1);
  };
  // A street keyword at p outweighs a postal code, locality or C_PV1 reading of the same token;
  // without it such a reading ends the rule.
  if (!HoldsFrom(p, HS_KEYWORD, D_ST) && other(p)) return;
  QV_COLLECT_VALUES(streets, CollectMask(streetsList, D_ST, static_cast<std::int64_t>(p)));
  for (const HintValue& s : streets) {
    if (s.count == 0 || p + s.count >= n) continue;
    // e is the exclusive end of the window, which grows one token at a time from the length of the
    // hint and stops short of the last token. With p = 0, s.count = 2 and n = 6 the lengths 2 to 5
    // are tried.
    for (std::uint64_t e = p + s.count; e < n; ++e) {
      const std::uint64_t q = e - 1;
      // The newest token decides whether the street may grow. A number or other element without a
      // street keyword ends the whole rule, so the remaining hints in streets are not tried
      // either.
      if (!HoldsFrom(q, HS_KEYWORD, D_ST) && (Holds(q, D_NR) || other(q))) return;
      // A street is joined within its line: "PARK AVE, NEW YROK" is no
      // street, whatever the grammar makes of it.
      if (m_store.HasBreakInside(static_cast<std::int64_t>(p), static_cast<std::int64_t>(e - p))) {
        break;
      }
      TokenRange w = Window(p, e - p);
      // The returned percent is not used here; the call is made for the score and mask read from w
      // next. A score of 60 is the lowest that passes.
      TestPercent(w, 7);
      if (w.GetScore() > 59 && w.GetHintMask() != 0) {
        TokenRange fresh = Window(p, e - p);
        // The loop goes on after an add, so one start can receive several streets of different
        // lengths.
        AddCorrection(kRule, D_ST, p, e - p, TestPercent(fresh, 7));
      }
    }
  }
}

}  // namespace QV
