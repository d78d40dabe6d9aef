// British rules that read locality lines as streets: two or three locality
// lines read as a street (and a building) or joined into the name of a
// street that holds only a house number; a locality whose last word is a
// street type read as the street; two localities on the street's input line
// joined to its name; a locality the postal code does not confirm read as
// the street. Where two entries are removed, the higher index goes first.

#include "processors/countries/gbr/CountryProcessorGBR.h"

#include "processors/base/EntryErasers.h"
#include "processors/terms/TermBase.h"
#include "refdata/IdSet.h"
#include "words/KeywordHelpers.h"

namespace QV {

namespace {

// Turns locality entries into streets, buildings or parts of a street name on derived copies. Each
// rule first checks that it is not blocked and that its indexes exist, then reads texts and token
// figures from the source candidate while editing the copy, so that removals do not disturb what
// is still to be read. A true result from the rule pass is handed straight up. After a failed
// pass, some rules switch the source off because the new reading replaces it, while others leave
// it active for the next rule. This constant is the rule set in which all of them are marked.
constexpr std::uint32_t kSet = 2;
constexpr std::uint64_t kNone = 255;

bool HoldsBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

UniString Upper(const UniString& text) {
  UniString u(text.GetAllocator(), text);
  ToUpperIfLower(u);
  return u;
}

// "MILL LANE" has its last blank at 4, so the word is "LANE" and the rest "MILL". A text without a
// blank is all word, with an empty rest. The outputs must be other strings than the input, which
// is read again after the word is assigned.
void SplitLastWord(const UniString& text, UniString& word, UniString& rest) {
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  // The length test keeps the search from starting at -1 on an empty text.
  const std::int32_t blank = n == 0 ? -1 : text.FindUnitBackward(u' ', n - 1);
  if (blank < 0) {
    word.Assign(text);
    rest.Assign(UniString(text.GetAllocator()));
    return;
  }
  word.Assign(UniString::ConstructSubstring(text, blank + 1, -1));
  rest.Assign(UniString::ConstructLeft(text, blank));
}

UniString LocalityText(const CandidateRecord& c, std::uint64_t l) {
  UniString t(c.GetAllocator());
  // An index out of range gives an empty text, so callers may pass 255 for a locality that does
  // not exist.
  if (l < c.GetLocalityCount()) c.GetLocalityText(l, t, true);
  return t;
}

bool IsBlankOnly(const UniString& text) {
  // An empty text counts as blank too.
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

UniString Joined(const UniString& a, const UniString& b) {
  UniString out(a.GetAllocator(), a);
  out.AppendAscii(" ");
  out.Append(b);
  return out;
}

// Removes two locality entries, the higher index first.
void RemoveTwoLocalities(CandidateRecord& c, std::uint64_t a, std::uint64_t b) {
  const std::uint64_t high = a > b ? a : b;
  const std::uint64_t low = a > b ? b : a;
  // Removal shifts the later entries down. For 1 and 2, taking out 1 first would move the old 2 to
  // index 1, and the second removal would miss it. Equal indexes are removed once.
  if (high < c.localityEntries.Count()) c.localityEntries.RemoveAt(high);
  if (low != high && low < c.localityEntries.Count()) c.localityEntries.RemoveAt(low);
}

}  // namespace

bool CountryProcessorGBR::IsKeywordTableWord(const UniString& text) {
  return IsCountrySecondaryLexiconWord(m_pAllocator, text, m_eCountry, 1) ||
         IsCountrySecondaryLexiconWord(m_pAllocator, text, m_eCountry, 2);
}

// Builds the copy but does not run the rule pass; that is left to the caller. A null result means
// that locality a does not end in a street type word, and then neither a copy was made nor the
// source changed.
CandidateRecord* CountryProcessorGBR::ReadLocalityAsStreet(CandidateRecord& c, std::uint64_t a,
                                                           std::uint64_t o) {
  UniString t = LocalityText(c, a);
  if (t.IsEmpty() || IsBlankOnly(t) || !HoldsBlank(t)) return nullptr;
  UniString w(m_pAllocator), rest(m_pAllocator);
  SplitLastWord(t, w, rest);
  if (!IsBritishStreetTypeWord(w, true)) return nullptr;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrReadLocalitiesAsStreet, kSet);
  // Switched off after the copy was taken, so the copy needs no reset.
  c.m_bActive = 0;
  const std::uint64_t s = copy.AddStreetEntry(0x41, 0, 0);
  // List 2 takes the name and list 4 the type word: "MILL LANE" is stored as "MILL" and "LANE".
  copy.SetStreetElementListText(s, 2, rest);
  copy.SetStreetElementListText(s, 4, w);
  if (o != kNone && o < c.GetLocalityCount() && IsKeywordTableWord(LocalityText(c, o))) {
    // The other locality becomes a building only if it is a keyword word from an earlier input
    // line than the street; otherwise it stays a locality.
    if (c.GetLocalityTokenInfo1(o) < c.GetLocalityTokenInfo1(a)) {
      // The building takes o out of the localities: a moves down when it
      // stood above o.
      copy.MoveLocalityToBuilding(o);
      // With a at 1 and o at 0, moving o out leaves a at 0; with a below o, its index still holds.
      const std::uint64_t at = a > o ? a - 1 : a;
      if (at < copy.localityEntries.Count()) copy.localityEntries.RemoveAt(at);
      return &copy;
    }
  }
  if (a < copy.localityEntries.Count()) copy.localityEntries.RemoveAt(a);
  return &copy;
}

bool CountryProcessorGBR::ReadLocalitiesAsStreet(CandidateRecord& c, std::uint64_t l1,
                                                std::uint64_t l2, std::uint64_t l3) {
  // This test also catches 255 for l3, while l1 and l2 may be missing and are handled below.
  if (IsRuleBlocked(c, kGbrReadLocalitiesAsStreet, kSet) || l3 >= c.GetLocalityCount()) {
    return false;
  }
  const UniString t2 = LocalityText(c, l2);
  const UniString t3 = LocalityText(c, l3);
  const UniString t1 = l1 == kNone ? UniString(m_pAllocator) : LocalityText(c, l1);
  // Repeated names are no evidence for a street. When l1 is missing its text is empty, so an empty
  // second or third locality ends the rule here as well.
  if (SameUnits(t1, t2) || SameUnits(t1, t3)) return false;
  const std::uint64_t level1 = c.FindStreetEntryByLevel(0x1, false);
  const bool l2Exists = l2 != kNone && l2 < c.GetLocalityCount();
  // True also when there is no level-1 street, because the selector is then 255. Only a level-1
  // street at index 0 goes on to the second half.
  if (level1 != 0) {
    // The third locality is tried first, with the second as its possible building, and then the
    // other way round.
    CandidateRecord* derived = ReadLocalityAsStreet(c, l3, l2);
    if (derived == nullptr && l2Exists) derived = ReadLocalityAsStreet(c, l2, l3);
    if (derived != nullptr) {
      c.m_bActive = 0;
      return ApplyCandidateRulesGuarded(*derived);
    }
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadLocalitiesAsStreet, kSet);
    // The level flags are kept because moving l3 out can shift l2; the copy is then searched by
    // level instead of by the old index.
    const std::uint32_t level2Flags = l2Exists ? c.GetLocalityLevelFlags(l2) : 0;
    copy.MoveLocalityToStreet(l3);
    if (!l2Exists) return ApplyCandidateRulesGuarded(copy);
    if (c.GetLocalityTokenInfo1(l2) < c.GetLocalityTokenInfo1(l3)) {
      const std::uint64_t again = copy.FindLocalityEntryByLevel(level2Flags, false);
      if (again != kNone) copy.MoveLocalityToBuilding(again);
    }
    if (ApplyCandidateRulesGuarded(copy)) return true;
    // The mirrored reading: l3 is a keyword word on an earlier line than l2, so it becomes the
    // building and l2 the street.
    if (IsKeywordTableWord(t3) && c.GetLocalityTokenInfo1(l3) < c.GetLocalityTokenInfo1(l2)) {
      CandidateRecord& second = AppendRuleCopy(c, kGbrReadLocalitiesAsStreet, kSet);
      // The higher index is moved first, so that the lower one still points at its entry.
      if (l3 > l2) {
        second.MoveLocalityToBuilding(l3);
        second.MoveLocalityToStreet(l2);
      } else {
        second.MoveLocalityToStreet(l2);
        second.MoveLocalityToBuilding(l3);
      }
      return ApplyCandidateRulesGuarded(second);
    }
    return false;
  }
  if (!l2Exists) return false;
  const UniString h = HouseNumberText(c, 0);
  // A street with nothing but a number looks for its name in the two localities. Flags and line of
  // the first number part must match those of both localities.
  if (c.GetStreetPartCount(0) != 0 && c.IsStreetEntryBare(0, false)) {
    const std::uint32_t flags = c.GetStreetPartTokenInfo3(0, 0);
    const std::int64_t origin = c.GetStreetPartTokenInfo1(0, 0);
    if ((flags == 1 || flags == 4) && flags == c.GetLocalityTokenInfo3(l3) &&
        flags == c.GetLocalityTokenInfo3(l2) && origin == c.GetLocalityTokenInfo1(l3) &&
        origin == c.GetLocalityTokenInfo1(l2)) {
      // The source is switched off before the copies are taken, so each copy has to be switched on
      // again explicitly.
      c.m_bActive = 0;
      // The order of the two words is unknown, so both are tried, the third locality in front
      // first.
      for (const bool thirdFirst : {true, false}) {
        CandidateRecord& copy = AppendRuleCopy(c, kGbrReadLocalitiesAsStreet, kSet);
        copy.m_bActive = 1;
        copy.SetStreetElementListText(0, 2, thirdFirst ? Joined(t3, t2) : Joined(t2, t3));
        RemoveTwoLocalities(copy, l2, l3);
        if (ApplyCandidateRulesGuarded(copy)) return true;
      }
    }
    // A bare street whose localities do not match ends here and does not reach the two readings
    // below.
    return false;
  }
  {
    // First reading: the old street is really a building, the third locality is the street, and
    // the house number follows to the new street.
    CandidateRecord& copy = AppendRuleCopy(c, kGbrReadLocalitiesAsStreet, kSet);
    copy.MoveStreetToBuilding(0, false);
    const std::uint64_t s = copy.MoveLocalityToStreet(l3);
    if (s < copy.GetStreetCount()) {
      const std::uint64_t part = copy.AddStreetPart(s, 0, 0);
      copy.SetStreetPartElementListText(s, part, 0, h);
    }
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kGbrReadLocalitiesAsStreet, kSet);
  copy.MoveLocalityToStreet(l3);
  if (copy.GetStreetCount() >= 2) {
    // Second reading: both streets stay, and the one made from the locality takes level 1 from the
    // old one. Sorting then restores the order by level.
    copy.SetStreetLevel(0, 2);
    copy.SetStreetLevel(1, 1);
    copy.SortStreetEntriesByLevel();
  }
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorGBR::ReadTypedLocalityAsStreet(CandidateRecord& c, std::uint64_t l) {
  if (IsRuleBlocked(c, kGbrReadTypedLocalityAsStreet, kSet) || l >= c.GetLocalityCount()) {
    return false;
  }
  UniString t = c.GetLocalityElementList(l, 1).JoinText();
  t.NormalizeForCompare(true);
  if (!HoldsBlank(t)) return false;
  // Looked up on the whole text before it is split, because the answer decides at the end whether
  // the source stays active.
  const bool lexicon = IsCountryLexiconWord(m_pAllocator, t, m_eCountry, 0);
  UniString w(m_pAllocator), rest(m_pAllocator);
  SplitLastWord(t, w, rest);
  if (!IsBritishStreetTypeWord(Upper(w), true)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrReadTypedLocalityAsStreet, kSet);
  if (c.GetStreetCount() == 1) {
    // The street's type word is tested; if it has none, the last word of its name takes its place.
    UniString x = Upper(c.GetStreetElementList(0, 4).JoinText());
    if (x.IsEmpty()) {
      UniString last(m_pAllocator), unused(m_pAllocator);
      SplitLastWord(c.GetStreetElementList(0, 2).JoinText(), last, unused);
      x = Upper(last);
    }
    if (c.GetBuildingCount() == 0 && IsBritishBuildingWord(x)) {
      copy.MoveStreetToBuilding(0, true);
      copy.MoveLocalityToStreet(l);
    } else {
      UniString s(m_pAllocator);
      // The cast selects the four-argument GetStreetText of the base record.
      static_cast<const AddressRecord&>(c).GetStreetText(0, s, false, false);
      s = Upper(s);
      // If the old street text is itself a lexicon entry, the two change places: the locality
      // becomes the street and the street text a locality. The house number is read from the
      // source before the street is erased in the copy, and is then attached to the new street at
      // index 0.
      if (IsCountryLexiconWord(m_pAllocator, s, m_eCountry, 0)) {
        const UniString h = HouseNumberText(c, 0);
        EraseStreetEntry(copy, 0);
        copy.MoveLocalityToStreet(l);
        copy.AddLocality(s, 0);
        if (copy.GetStreetCount() != 0) {
          const std::uint64_t part = copy.AddStreetPart(0, 0, 0);
          copy.SetStreetPartElementListText(0, part, 0, h);
        }
      } else {
        copy.MoveLocalityToStreet(l);
      }
    }
  } else {
    copy.MoveLocalityToStreet(l);
  }
  if (ApplyCandidateRulesGuarded(copy)) return true;
  // The locality reading survives only if the lexicon holds the whole text; otherwise the street
  // reading replaces it and the dispatcher stops with this candidate.
  if (!lexicon) c.m_bActive = 0;
  return false;
}

bool CountryProcessorGBR::JoinLocalitiesIntoStreet(CandidateRecord& c, std::uint64_t l2,
                                                  std::uint64_t l3, std::uint64_t s1,
                                                  std::int64_t line) {
  if (IsRuleBlocked(c, kGbrJoinLocalitiesIntoStreet, kSet) || l2 >= c.GetLocalityCount() ||
      l3 >= c.GetLocalityCount() || s1 >= c.GetStreetCount() || line < 1) {
    return false;
  }
  const UniString t2 = LocalityText(c, l2);
  const UniString t3 = LocalityText(c, l3);
  UniString joined = Joined(t2, t3);
  const std::uint64_t n = static_cast<std::uint64_t>(line);
  // The two localities must stand side by side on the given input line, in one order or the other;
  // the order found there is used for the new name.
  if (!m_inputCandidate.AddressLineContains(joined, n)) {
    joined = Joined(t3, t2);
    if (!m_inputCandidate.AddressLineContains(joined, n)) return false;
  }
  UniString name = c.GetStreetElementList(s1, 2).JoinText();
  // Three words are needed so that a name is left over. From "HIGH STREET UPPER", the last word is
  // "UPPER", the type "STREET" and the head "HIGH". With localities joined as "MILL LANE", the new
  // level-1 street is "UPPER MILL LANE", and "HIGH STREET" drops to level 2.
  if (name.CountWords() <= 2) return false;
  UniString w1(m_pAllocator), rest(m_pAllocator), w2(m_pAllocator), head(m_pAllocator);
  SplitLastWord(name, w1, rest);
  SplitLastWord(rest, w2, head);
  if (!IsBritishStreetTypeWord(w2, true)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kGbrJoinLocalitiesIntoStreet, kSet);
  RemoveTwoLocalities(copy, l2, l3);
  copy.SetStreetElementListText(s1, 2, head);
  copy.SetStreetElementListText(s1, 4, w2);
  const std::uint64_t added = copy.AddStreet(Joined(w1, joined));
  if (added < copy.GetStreetCount()) {
    copy.SetStreetLevel(added, 1);
    copy.SetStreetLevel(s1, 2);
  }
  copy.SortStreetEntriesByLevel();
  if (ApplyCandidateRulesGuarded(copy)) return true;
  c.m_bActive = 0;
  return false;
}

bool CountryProcessorGBR::MoveUnconfirmedLocalityToStreet(CandidateRecord& c, IdSet& ids) {
  if (IsRuleBlocked(c, kGbrMoveUnconfirmedLocalityToStreet, kSet)) return false;
  // Runs from the last index down to 1 and leaves the first locality alone: with three entries, 2
  // and 1 are tried. With none, the loop body is not entered.
  for (std::uint64_t i = c.GetLocalityCount(); i-- > 1;) {
    const std::uint32_t flags = c.GetLocalityTokenInfo3(i);
    const std::uint32_t level = c.GetLocalityLevel(i);
    if ((flags != 4 && flags != 1) || level < 1 || level > 3) continue;
    // Only kinds 1 and 2 are loaded: a level-3 locality is never confirmed.
    if (level != 3 && ids.FindFirstInKind(static_cast<int>(level))) continue;
    // Each unconfirmed locality gets its own copy of the unchanged source, so index i still fits.
    // The source stays active when all of them fail.
    CandidateRecord& copy = AppendRuleCopy(c, kGbrMoveUnconfirmedLocalityToStreet, kSet);
    copy.MoveLocalityToStreet(i);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  return false;
}

}  // namespace QV
