// The Japanese candidate filter by known localities: early in the run a
// lone block-area text that the reference reads as a municipality and one
// of its town areas is cut into the two; then the candidates whose municipality, district and block area form a known
// chain in the reference data are kept and the others closed; without any
// such candidate, one whose district is only a number goes; then, among
// candidates with a lone number street, those whose block area is a known
// name are kept.

#include "base/GrowableBuffer.h"
#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/countries/jpn/JapaneseRuleSupport.h"
#include "processors/countries/jpn/JapaneseTexts.h"
#include "refdata/IdSet.h"
#include "text/NumeralHelpers.h"

namespace QV {

using namespace JapaneseRules;
using JapaneseTexts::Ends;
using JapaneseTexts::Has;
using JapaneseTexts::Length;
using JapaneseTexts::Slice;

namespace {

// Ideographs of any group and Hangul.
constexpr std::uint32_t kIdeographClasses = 0xbc0;


bool IsSingleLetter(const UniString& t) {
  if (t.GetCharLength() != 1) return false;
  const std::uint32_t cp = t.CodePointAt(0);
  return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xFF21 && cp <= 0xFF3A) ||
         (cp >= 0xFF41 && cp <= 0xFF5A);
}

void CloseUnmarked(CandidateList& candidates, const ZBRL::GrowableBuffer<std::uint8_t>& kept) {
  for (std::uint64_t i = 0; i < candidates.Count() && i < kept.Count(); ++i) {
    if (kept[i] == 0) candidates[i].m_bActive = 0;
  }
}

}  // namespace

bool CountryProcessorJPN::IsNumberLikeText(const UniString& text) {
  const std::int32_t n = Length(text);
  if (n == 0) return false;
  if (text.IsAllDigits()) return true;
  const std::uint32_t first = text.CodePointAt(0);
  const std::uint32_t last = text.CodePointAt(n - 1);
  return (IsNumeralDigit(first) && IsNumeralDigit(last)) ||
         (IsKanjiNumeral(first) && IsKanjiNumeral(last));
}

bool CountryProcessorJPN::PadFirstNumber(UniString& text) {
  const std::int32_t n = Length(text);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (cp < '0' || cp > '9') continue;
    if (cp == '0') return false;
    text.InsertAsciiN("0", i, 1);
    return true;
  }
  return false;
}

bool CountryProcessorJPN::SplitLeadingMunicipality(CandidateRecord& c) {
  const std::uint64_t l3 = Locality(c, 3);
  if (!Exists(l3) || Exists(Locality(c, 1)) || Exists(Locality(c, 2)) || !HasReferenceTables()) {
    return false;
  }
  const UniString t = LocalityText(c, l3, false);
  const std::int32_t n = Length(t);
  if (n < 3 || !HoldsWide(t)) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  // A cut leaves two characters at least to the municipality and one to
  // the area.
  for (std::int32_t end = 2; end < n; ++end) {
    const std::uint32_t suffix = t.CodePointAt(end - 1);
    if (suffix != u'区' && suffix != u'市' && suffix != u'町' && suffix != u'村') continue;
    const UniString municipality = Slice(t, 0, end);
    const UniString area = Slice(t, end, n);
    if (!KnownWithPrefix(ids, "1_", municipality, 1) || !KnownWithPrefix(ids, "3_", area, 3) ||
        !ids.FindFirstCommon(1, 3)) {
      continue;
    }
    SetLocalityValue(c, l3, municipality);
    c.SetLocalityLevel(l3, 1);
    c.SetLocalityLevel(c.AddLocality(area, 0), 3);
    return true;
  }
  return false;
}

bool CountryProcessorJPN::PlaceCountyTown(CandidateRecord& c) {
  if (!HasReferenceTables() || Exists(Locality(c, 2))) return false;
  const auto townName = [](const UniString& t) {
    const std::int32_t n = Length(t);
    return n >= 2 && HoldsWide(t) && (t.CodePointAt(n - 1) == u'町' || t.CodePointAt(n - 1) == u'村');
  };
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  // The county written, the town read as one of its areas (東津軽郡外ヶ浜町,
  // whose ヶ keeps the town out of the district slot): the town is the
  // county's district where the county holds a district of that name and
  // no area.
  const std::uint64_t county = Locality(c, 1);
  const std::uint64_t area = Locality(c, 3);
  if (Exists(county) && Exists(area)) {
    const UniString town = LocalityText(c, area, false);
    if (c.GetLocalityCount() != 2 || !Ends(LocalityText(c, county, false), u"郡") || !townName(town)) {
      return false;
    }
    if (!KnownWithPrefix(ids, "1_", LocalityText(c, county, false), 1) ||
        !KnownWithPrefix(ids, "2_", town, 2) || !ids.FindFirstCommon(1, 2)) {
      return false;
    }
    if (KnownWithPrefix(ids, "3_", town, 3) && ids.FindFirstCommon(1, 3)) return false;
    c.SetLocalityLevel(area, 2);
    return true;
  }
  const std::uint64_t lone = Exists(county) ? county : area;
  if (!Exists(lone) || c.GetLocalityCount() != 1) return false;
  const UniString t = LocalityText(c, lone, false);
  if (!townName(t)) return false;
  if (KnownWithPrefix(ids, "1_", t, 1) || !KnownWithPrefix(ids, "2_", t, 2)) return false;
  c.SetLocalityLevel(lone, 2);
  return true;
}

void CountryProcessorJPN::KeepCandidatesWithKnownLocalities() {
  const std::uint64_t count = m_candidates.Count();
  for (std::uint64_t i = 0; i < count; ++i) {
    if (!SplitLeadingMunicipality(m_candidates[i])) PlaceCountyTown(m_candidates[i]);
  }
  // Input elements: the run adds the input as a candidate of its own,
  // which takes the same place.
  if (!m_inputCandidate.HasAddressLines()) PlaceCountyTown(m_inputCandidate);
  ZBRL::GrowableBuffer<std::uint8_t> kept{m_pAllocator, 1};
  bool any = false;
  bool few = false;
  for (std::uint64_t i = 0; i < count; ++i) {
    CandidateRecord& c = m_candidates[i];
    const std::uint8_t yes = IsCandidateKept(c) ? 1 : 0;
    kept.Append(&yes);
    any = any || yes != 0;
    if (c.GetLocalityCount() < 2) few = true;
  }
  if (any) {
    m_bCandidatesFiltered = 1;
    CloseUnmarked(m_candidates, kept);
  } else if (few) {
    // A district or block area that is only a number.
    for (std::uint64_t i = 0; i < count; ++i) {
      CandidateRecord& c = m_candidates[i];
      if (c.GetLocalityCount() <= 1) continue;
      for (std::uint64_t e = 0; e < c.GetLocalityCount(); ++e) {
        if (c.GetLocalityLevel(e) <= 1) continue;
        if (IsNumberLikeText(c.GetLocalityElementList(e, 1).JoinText())) c.m_bActive = 0;
      }
    }
  }

  // A lone number street under a known block area.
  for (std::uint64_t i = 0; i < kept.Count(); ++i) kept[i] = 0;
  any = false;
  for (std::uint64_t j = 0; j < count; ++j) {
    CandidateRecord& c = m_candidates[j];
    const std::uint64_t l = Locality(c, 3);
    if (c.GetStreetCount() != 2 || c.GetStreetPartCount(0) != 1 || c.GetStreetPartCount(1) != 0 ||
        !Exists(l)) {
      continue;
    }
    const UniString t0 = StreetText(c, 0);
    if (!(t0.IsEmpty() || t0.IsAllDigits() || HoldsWide(t0))) continue;
    const UniString t1 = StreetText(c, 1);
    if (!(t1.IsAllDigits() || IsSingleLetter(t1) || Ends(t1, u"番地") || Ends(t1, u"番"))) continue;
    UniString lt = LocalityText(c, l, false);
    IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
    bool known = KnownWithPrefix(ids, "3_", lt, 3);
    if (!known && Has(lt, u"干")) {
      UniString fixed(lt);
      JapaneseTexts::ReplaceEvery(fixed, u"干", u"千");
      known = KnownWithPrefix(ids, "3_", fixed, 3);
    }
    if (!known && (lt.GetClassFlags() & kIdeographClasses) == 0) {
      for (const char* ending : {"MACHI", "CHO"}) {
        UniString form(lt);
        form.AppendAscii(ending);
        form.CollapseRepeatedCharsAll();
        if (KnownWithPrefix(ids, "3_", form, 3)) {
          known = true;
          break;
        }
      }
    }
    if (known) {
      kept[j] = 1;
      any = true;
    }
  }
  if (any) CloseUnmarked(m_candidates, kept);
}

bool CountryProcessorJPN::AreLocalitiesKnown(CandidateRecord& c) {
  const std::uint64_t l1 = Locality(c, 1);
  const std::uint64_t l2 = Locality(c, 2);
  const std::uint64_t l3 = Locality(c, 3);
  if (!Exists(l1) || (!Exists(l2) && !Exists(l3))) return false;
  if (!HasReferenceTables()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  const UniString t1 = LocalityText(c, l1, false);
  const UniString t2 = LocalityText(c, l2, false);
  const UniString t3 = LocalityText(c, l3, false);
  const auto lookUp = [&](const char* prefix, const UniString& normalised, int kind) {
    UniString key(m_pAllocator);
    key.AppendAscii(prefix);
    key.Append(normalised);
    return ids.LoadKind(key, kind);
  };
  // The value list of entry e with a zero in front of its first number,
  // unless it is written in Japanese script.
  const auto padValue = [&c](std::uint64_t e) {
    UniString v = c.GetLocalityElementList(e, 1).JoinText();
    if (HoldsWide(v)) return;
    PadFirstNumber(v);
    c.SetLocalityElementListText(e, 1, v);
    c.m_ui32ElementPositionMarks |= 8;
  };

  bool known = KnownWithPrefix(ids, "1_", t1, 1);
  while (known) {
    bool k2 = false;
    bool padded2 = false;
    if (Exists(l2)) {
      const UniString n2 = NormalizeForLookup(t2);
      k2 = lookUp("2_", n2, 2);
      UniString padded(n2);
      if (!k2 && PadFirstNumber(padded)) {
        k2 = lookUp("2_", padded, 2);
        padded2 = true;
      }
    }
    bool padded3 = false;
    bool g = false;
    if (!Exists(l3)) {
      if (!k2) break;
    } else {
      UniString b(t3);
      g = (b.GetClassFlags() & kIdeographClasses) == 0 && !b.IsEmpty() &&
          !IsNumeralDigit(b.CodePointAt(0)) && JapaneseTexts::Ends(b, u"JO");
      b.CollapseRepeatedCharsAll();
      bool found = KnownWithPrefix(ids, "3_", b, 3);
      if (!found && Has(b, u"干")) {
        JapaneseTexts::ReplaceEvery(b, u"干", u"千");
        found = KnownWithPrefix(ids, "3_", b, 3);
      }
      if (!found) {
        UniString padded = NormalizeForLookup(b);
        if (PadFirstNumber(padded)) {
          padded3 = true;
          found = lookUp("3_", padded, 3);
        }
      }
      if (!found) {
        bool flag = false;
        if (HoldsWide(b)) {
          flag = g;
        } else {
          UniString machi(b);
          if (Ends(b, u"CHO")) JapaneseTexts::ReplaceEvery(machi, u"CHO", u"MACHI");
          if (Ends(b, u"CHO") && KnownWithPrefix(ids, "3_", machi, 3)) {
            found = true;
          } else {
            UniString withMachi = NormalizeForLookup(b);
            withMachi.AppendAscii("MACHI");
            const bool machiKnown = lookUp("3_", withMachi, 3);
            flag = g || machiKnown;
          }
        }
        if (!found && !k2 && !flag) break;
      }
    }
    // The chain: common ids of the kinds.
    const bool c12 = ids.FindFirstCommon(1, 2);
    const bool c13 = ids.FindFirstCommon(1, 3);
    const bool c23 = ids.FindFirstCommon(2, 3);
    if (c12 && padded2) padValue(l2);
    if (!padded3) {
      if (c12 && (c13 || c23)) return true;
    } else if (c13 || c23) {
      padValue(l3);
      if (c12) return true;
    }
    if (g) return true;
    break;
  }

  // The variant keys.
  if (m_candidateSets.m_bVariantKeys == 0) return false;
  const bool x1 = KnownWithPrefix(ids, "1_~", t1, 1);
  if (Exists(l2)) {
    return x1 && KnownWithPrefix(ids, "2_~", t2, 2) && Exists(l3) &&
           KnownWithPrefix(ids, "3_~", t3, 3) && ids.FindFirstCommon(1, 2) &&
           ids.FindFirstCommon(1, 3) && ids.FindFirstCommon(2, 3);
  }
  if (!Exists(l3) || !x1) return false;
  if (KnownWithPrefix(ids, "3_~", t3, 3) && ids.FindFirstCommon(1, 3)) return true;
  if (HoldsWide(t3) && Ends(t3, u"町")) {
    UniString shorter(t3);
    shorter.Truncate(Length(t3) - 1);
    return KnownWithPrefix(ids, "3_~", shorter, 3) && ids.FindFirstCommon(1, 3);
  }
  return false;
}

void CountryProcessorJPN::FilterCandidates() { KeepCandidatesWithKnownLocalities(); }

bool CountryProcessorJPN::IsCandidateKept(CandidateRecord& candidate) {
  return AreLocalitiesKnown(candidate);
}

}  // namespace QV
