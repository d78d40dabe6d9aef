// Brazilian kilometre markers: "KM 23", "KM 10-20", "KM 23,5" give the
// position on a highway. The marker stays out of the house-number cut,
// becomes the number range of the terms, adds a token to the street, is
// split out of street and delivery-service texts into the street's
// ADD_INFO, and is tidied in the result.

#include "processors/countries/bra/CountryProcessorBRA.h"

#include "processors/countries/bra/BrazilianRuleTexts.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/SearchTerm.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

using namespace BrazilText;

constexpr std::uint32_t kLevel1Added = 0x41;
constexpr std::uint32_t kResidueFlags = 0x80000000u;
// Codes that CompareTermNumberRanges leaves on a search term. FinishResultStreet turns them into
// match kinds and qualities, and VetoCandidatePreference compares them between two candidates, so
// a changed value has to be followed in both places.
constexpr std::int32_t kRangeInside = 13;
constexpr std::int32_t kRangeNear = 7;
constexpr std::int32_t kRangeOutside = 4;

const Text16 kKm = u"KM";
const Text16 kKmBlank = u"KM ";

// A text shorter than the head compares unequal, so no length check is needed before the call.
bool StartsWith(const Text16& t, const Text16& head) { return t.compare(0, head.size(), head) == 0; }

}  // namespace

bool CountryProcessorBRA::IsAllDigits(const UniString& text) { return AllDigits(Units(text)); }

// Holds for kind 0 when "KM " has at least one character before it: "ROD BR 101 KM 23" gives true,
// while a text that itself begins with "KM 23" gives false.
bool CountryProcessorBRA::SkipHouseNumberExtraction(CandidateRecord& /*candidate*/,
                                                    std::uint64_t /*index*/, std::int64_t kind,
                                                    const UniString& text) const {
  if (kind != 0) return false;
  const std::size_t at = Upper(Units(text)).find(kKmBlank);
  return at != Text16::npos && at >= 1;
}

// The result lies in the term's range fields; the return value is false on every path. "KM
// 430-460" fills start and end, "KM 445" fills the start and leaves the end as it was.
bool CountryProcessorBRA::ParseTermNumberRange(TermBase& term, const UniString& text) const {
  Text16 t = Upper(Units(text));
  if (!StartsWith(t, kKmBlank)) return false;
  t.erase(0, kKmBlank.size());
  const std::size_t dash = t.find(u'-');
  const Text16 low = dash == Text16::npos ? t : t.substr(0, dash);
  const Text16 high = dash == Text16::npos ? Text16() : t.substr(dash + 1);
  ZBRL::Allocator* allocator = text.GetAllocator();
  if (!high.empty()) {
    // A second dash, as in "KM 1-2-3", leaves here before either field is written, so a malformed
    // range never sets just one end.
    if (high.find(u'-') != Text16::npos) return false;
    term.m_ui32RangeEnd = ParseKilometreValue(Make(allocator, high));
  }
  term.m_ui32RangeStart = ParseKilometreValue(Make(allocator, low));
  return false;
}

// Adds the normalised street text to the search tokens, then, for a term with a range start, a
// second text made of the entry text and the whole kilometre.
void CountryProcessorBRA::TokenizeStreetInputTerm(const InputTerm& term) {
  UniString text(m_pAllocator, NormalizedText(term));
  m_tokenizer.TokenizeElement(text, m_tlSearchTokens);
  if (term.m_ui32RangeStart == 0) return;
  UniString marker(m_pAllocator, TermText(term));
  marker.AppendAsciiN(" KM ", -1);
  UniString kilometres(m_pAllocator);
  // The range start counts thousandths of a kilometre and the division drops the fraction: 23500
  // adds "KM 23".
  kilometres.AssignNumber(static_cast<std::int64_t>(term.m_ui32RangeStart / 1000));
  marker.Append(kilometres);
  m_bExtendedStreetTokens = 1;
  m_tokenizer.TokenizeElement(marker, m_tlSearchTokens);
}

// Compares the input's s..e with the reference's a..b, where 0 means an absent bound. An input
// without a start leaves the reference's code untouched.
void CountryProcessorBRA::CompareTermNumberRanges(SearchTerm& searchTerm,
                                                  const InputTerm& inputTerm) const {
  const std::uint32_t s = inputTerm.m_ui32RangeStart;
  if (s == 0) return;
  const std::uint32_t e = inputTerm.m_ui32RangeEnd;
  const std::uint32_t a = searchTerm.m_ui32RangeStart;
  const std::uint32_t b = searchTerm.m_ui32RangeEnd;
  const bool endInside = e == 0 || e <= b;
  bool inside = false;
  // With 430000..460000 as reference, an input of 445000 without an end is inside, and one ending
  // at 470000 is not. A reference with only a start accepts just the equal position without an
  // end; one with only an end accepts positions up to it.
  if (a > 0 && s >= a) {
    inside = (b > 0 && s <= b && endInside) || (b == 0 && e == 0 && s == a);
  } else {
    inside = b > 0 && a <= s && s <= b && endInside;
  }
  if (inside) {
    searchTerm.m_i32RangeCode = kRangeInside;
    return;
  }
  // A reference term can be compared with several input terms. Once one of them fell inside, a
  // later miss must not lower the code.
  if (searchTerm.m_i32RangeCode == kRangeInside) return;
  const bool interactive =
      m_eProcessMode == kProcessFastCompletion || m_eProcessMode == kProcessInteractive;
  const bool hasRange = a != 0 || b != 0;
  // The near code needs both a completion or interactive mode and a reference that has a range;
  // other misses count as outside.
  searchTerm.m_i32RangeCode = interactive && hasRange ? kRangeNear : kRangeOutside;
}

bool CountryProcessorBRA::CaptureStreetTermResult() {
  CopyStreetTermTexts();
  // The range code is the street-term code of the match's snapshot that
  // the result steps read: 13 keeps the input's kilometre mark, 4 and 7
  // show the reference's stretch in the list modes.
  m_currentAttributes.m_ai32Values[0] = m_currentAttributes.m_i32RangeCode;
  return false;
}

// Works on delivery-service texts that begin with a digit and carry a marker later: "12 KM 5"
// becomes "12" and "KM 5". The search is case-sensitive, and a marker at index 0 or 1, as in "5KM
// 3", is refused.
bool CountryProcessorBRA::SplitKilometreFromDeliveryService(CandidateRecord& c, std::uint64_t f,
                                                            std::uint64_t a) {
  using namespace BrazilRule;
  if (f >= c.GetDeliveryServiceCount() || c.GetDeliveryServicePartCount(f) == 0) return false;
  if (IsRuleBlocked(c, kSplitKilometreFromDeliveryService, kSet)) return false;
  const Text16 t = Units(c.GetDeliveryServicePartElementList(f, 0, 0));
  const std::size_t km = t.find(kKm);
  if (t.size() < 3 || !IsDigitUnit(t[0]) || km == Text16::npos || km <= 1) return false;
  const Text16 left = Trim(t.substr(0, km));
  const Text16 right = t.substr(km);
  CandidateRecord& copy = AppendRuleCopy(c, kSplitKilometreFromDeliveryService, kSet);
  // The original is switched off before the rules run on the copy, so it stays off whatever they
  // return.
  c.m_bActive = 0;
  ZBRL::Allocator* allocator = copy.GetAllocator();
  copy.SetDeliveryServicePartElementListText(f, 0, 0, Make(allocator, left));
  // The marker goes into a new sub-building entry only when street a exists and the candidate has
  // no sub-building yet; otherwise it stays with the delivery service, in list 7.
  if (a >= c.GetStreetCount() || c.GetSubBuildingCount() != 0) {
    copy.SetDeliveryServiceElementListText(f, 7, Make(allocator, right));
  } else {
    const std::uint64_t g = copy.AddSubBuildingEntry(kLevel1Added, 0, 0);
    copy.SetSubBuildingElementListText(g, 1, Make(allocator, right));
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Looks for the marker first at the head of the house number, then in the street text. From there
// on s holds the marker text and st the street name without it; an empty st means the name is left
// as stored.
bool CountryProcessorBRA::SplitKilometreFromStreet(CandidateRecord& c, std::uint64_t a) {
  using namespace BrazilRule;
  if (a >= c.GetStreetCount()) return false;
  if (IsRuleBlocked(c, kSplitKilometreFromStreet, kSet)) return false;
  ZBRL::Allocator* allocator = c.GetAllocator();
  Text16 s;
  Text16 st;
  bool fromNumber = false;
  bool found = false;
  if (c.GetStreetPartCount(a) != 0) {
    UniString number(allocator);
    c.GetStreetText(a, number, true);
    s = Upper(Units(number));
    if (StartsWith(s, kKmBlank)) {
      // The upper-cased text served only the test; the stored spelling is what gets split.
      s = Units(number);
      fromNumber = true;
      found = true;
    }
  }
  if (!found) {
    UniString street(allocator);
    c.GetFullStreetText(a, street);
    st = Upper(Units(street));
    // The marker word ends the street and its value sits in the house number: "RODOVIA BR 101, KM"
    // with number "23" gives st "RODOVIA BR 101" and s "KM 23".
    if (st.size() >= kKm.size() && st.compare(st.size() - kKm.size(), kKm.size(), kKm) == 0) {
      st = Trim(st.substr(0, st.size() - kKm.size()));
      if (!st.empty() && st.back() == u',') st = Trim(st.substr(0, st.size() - 1));
      if (!s.empty()) {
        s = kKmBlank + s;
        fromNumber = true;
      }
    } else {
      const std::size_t l = st.find(kKmBlank);
      // A marker at the very start leaves no street name in front of it, so there is nothing to
      // split.
      if (l == Text16::npos || l < 1) return false;
      const Text16 stored = Units(street);
      // The position was found in the upper-cased text but cuts the stored one, which works only
      // while Upper keeps the length.
      st = stored.substr(0, l);
      s = stored.substr(l);
    }
  }
  // A street that ended in "KM" with no number to carry on: nothing to
  // split.
  if (s.empty()) return false;

  CandidateRecord& copy = AppendRuleCopy(c, kSplitKilometreFromStreet, kSet);
  const Text16 w = CutFirstWord(s);
  const std::size_t again = s.find(w);
  // A repeated marker word sends one side of it to a residue entry: "KM 23 KM" keeps 23 and moves
  // the second "KM" out.
  if (!w.empty() && again != Text16::npos && again > 0) {
    const Text16 before = s.substr(0, again);
    Text16 r = s.substr(again);
    s = before;
    Text16 residue;
    if (r.empty() || !EndsWithDigit(r) || EndsWithDigit(s)) {
      residue = r;
    } else {
      residue = s;
      s = r;
    }
    const std::uint64_t x = copy.AddResidueEntry(kResidueFlags, 0);
    copy.SetResidueElementListText(x, 1, Make(allocator, Trim(residue)));
  }
  s = Trim(s);
  Text16 number;
  // Two words after the marker that end in a digit are read as position and house number: "KM 23
  // 150" keeps "KM 23" and gives number 150. A lone "23" has no blank and stays the position.
  if (HasBlank(s) && EndsWithDigit(s)) number = CutLastWord(s);
  // The old number parts already went into s, so they are cleared before the new number is added;
  // the other order would wipe the new one.
  if (fromNumber) copy.ClearStreetParts(a);
  if (!number.empty()) AddNumberPart(copy, a, number);
  if (!st.empty()) {
    copy.ClearStreetEntry(a);
    SetList(copy, a, 2, Trim(st));
  }
  SetList(copy, a, 9, Joined(w, Trim(s)));
  const bool r = ApplyCandidateRulesGuarded(copy);
  // Here the original is switched off only if the rules return false for the copy and the marker
  // text still ends in a digit.
  if (!r && EndsWithDigit(s)) c.m_bActive = 0;
  return r;
}

// Settles the marker in the finished result, then translates the range code into match values. The
// code is read after the marker step because that step may change it, and street may be null
// throughout.
void CountryProcessorBRA::FinishResultStreet(CandidateRecord& result, MatchState& state,
                                             CandidateAttributes& perMatch) {
  ZBRL::Allocator* allocator = result.GetAllocator();
  ElementResult& number = state.m_aResults[0];
  ElementMatch* street = state.MatchAt(0, kTermStreet);
  bool kmSeen = false;
  if (result.GetStreetCount() == 1) {
    const Text16 stored = Units(result.GetStreetElementList(0, 9));
    const Text16 upper = Upper(stored);
    if (stored.size() > 2 && StartsWith(upper, kKmBlank)) {
      kmSeen = true;
      const Text16 n = Upper(Units(result.GetStreetElementList(0, 2)));
      const Text16 addInfo = Trim(upper);
      // The street name already ends with the marker, so the separate copy goes and the range code
      // no longer counts.
      if (n.size() >= addInfo.size() &&
          n.compare(n.size() - addInfo.size(), addInfo.size(), addInfo) == 0) {
        SetList(result, 0, 9, Text16());
        perMatch.m_i32RangeCode = 0;
      } else if (perMatch.m_i32RangeCode == 0 && number.m_i32Quality == 4 &&
                 result.GetStreetPartCount(0) != 0) {
        const Text16 d = addInfo.substr(kKmBlank.size());
        const std::size_t dash = d.find(u'-');
        const Text16 low = dash == Text16::npos ? d : d.substr(0, dash);
        const Text16 high = dash == Text16::npos ? Text16() : d.substr(dash + 1);
        UniString h(allocator);
        result.GetStreetText(0, h, true);
        const Text16 house = Units(h);
        // The house number may really be the kilometre. With "KM 10-20" and house number 15 the
        // street gets "KM 15", loses its number parts, and the code becomes inside. Without an
        // upper end only an equal value qualifies.
        if (!house.empty() && AllDigits(house) && !low.empty() && AllDigits(low)) {
          const std::uint32_t v = ParseKilometreValue(h);
          const std::uint32_t lo = ParseKilometreValue(Make(allocator, low));
          const std::uint32_t hi = high.empty() ? 0 : ParseKilometreValue(Make(allocator, high));
          if (v == lo || (lo <= v && v <= hi)) {
            perMatch.m_i32RangeCode = kRangeInside;
            Text16 first = addInfo;
            SetList(result, 0, 9, Joined(CutFirstWord(first), house));
            result.ClearStreetParts(0);
            number.Reset();
            // Extended code 6 is the mark for a position outside the stretch, which no longer
            // holds once the number was found inside.
            if (street != nullptr && street->m_i32ExtendedCode == 6) street->m_i32ExtendedCode = 0;
          }
        }
      }
    }
  }
  const std::int32_t code = perMatch.m_i32RangeCode;
  if (street != nullptr) {
    if (code == kRangeOutside) street->m_i32ExtendedCode = 6;
    if (code == kRangeNear) {
      street->m_i32Kind = 4;
      street->m_i32Quality = 7;
    }
  }
  if (result.GetStreetCount() > 1) {
    while (state.m_rows.Count() < 2) state.m_rows.AppendNew();
    if (ElementMatch* second = state.MatchAt(1, kTermStreet)) {
      // These defaults also serve the outside code, which has no branch of its own below.
      std::int32_t kind = 2, quality = 4;
      if (code == kRangeInside) {
        kind = 6;
        quality = 13;
      } else if (code == kRangeNear) {
        kind = 4;
        quality = 7;
      } else if (code == 0 && kmSeen) {
        kind = 0;
        quality = 8;
      }
      second->m_i32Kind = kind;
      second->m_i32Quality = quality;
    }
  }
  // Recovers a house number that ended up in the residue: with input number "120" and residue
  // "FUNDOS 120", the residue keeps "FUNDOS" and the street gets 120. The last residue word must
  // equal the input number exactly.
  if (m_inputCandidate.GetStreetCount() == 1 && result.GetStreetCount() == 1 &&
      result.GetStreetPartCount(0) == 0 && result.GetResidueCount() != 0 &&
      result.GetStreetTokenInfo3(0) != 256) {
    Text16 r = Units(result.GetResidueElementList(0, 1));
    const Text16 l = CutLastWord(r);
    UniString input(allocator);
    m_inputCandidate.GetStreetText(0, input, true);
    if (!l.empty() && AllDigits(l) && l == Units(input)) {
      result.SetResidueElementListText(0, 1, Make(allocator, r));
      AddNumberPart(result, 0, l);
      number.m_i32Kind = 2;
      number.m_i32Quality = 4;
    }
  }
}

// Removes additional street information that the matched name already contains. It needs word-set
// hits and a street quality of at least 7; otherwise the result stays as it is.
void CountryProcessorBRA::CleanResultHouseNumber(CandidateRecord& result, MatchState& state) {
  if (!HasWordSetRecords()) return;
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  if (street == nullptr || street->m_i32Quality < 7) return;
  const std::uint64_t s = result.FindStreetEntryByLevel(0x1, false);
  if (s >= result.GetStreetCount()) return;
  const Text16 a = Upper(Units(result.GetStreetElementList(s, 9)));
  if (a.empty()) return;
  const Text16 n = Upper(Units(result.GetStreetElementList(s, 2)));
  if (a == kKm || StartsWith(a, kKmBlank)) {
    const std::size_t at = n.find(a);
    // The marker is dropped only when the name has text before it; a name that itself begins with
    // the marker keeps the separate copy.
    if (at != Text16::npos && at >= 1) SetList(result, s, 9, Text16());
    return;
  }
  // The blanks at both ends make the search below match whole words, including the first and last
  // word of the name.
  std::u16string nameWords = u" " + n + u" ";
  Text16 rest = a;
  Text16 collected;
  while (!rest.empty()) {
    const Text16 w = CutFirstWord(rest);
    if (w.empty()) continue;
    if (IsDesignator(m_pAllocator, w, false) && nameWords.find(u" " + w + u" ") != Text16::npos) {
      // Keeps just the words before the first designator that the name repeats; that designator
      // and everything after it are dropped. If none repeats, nothing is written.
      SetList(result, s, 9, collected);
      return;
    }
    collected = Joined(collected, w);
  }
}

}  // namespace QV
