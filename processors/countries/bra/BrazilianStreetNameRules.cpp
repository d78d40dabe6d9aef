// The Brazilian rules that move house numbers, floors, lots, blocks,
// bracketed notes, unit words and planned-city designators between a
// street's name, its additional information and its house number. Each
// rule derives edited copies of the candidate; the reference search then
// decides which reading matches.

#include "processors/countries/bra/CountryProcessorBRA.h"

#include <string>

#include "processors/base/EntryErasers.h"
#include "processors/countries/bra/BrazilianRuleTexts.h"

namespace QV {
namespace {

constexpr std::uint32_t kResidueLevel = 0x80000000u;
// Contains the 0x1 that the dispatcher searches sub-buildings with.
constexpr std::uint32_t kAddedAtLevel1 = 0x41;
// This mark goes into m_ui32ElementPositionMarks, the next one into m_ui32AdjustedPositionMarks;
// they are not bits of one field.
constexpr std::uint32_t kStreetChangedMark = 0x40;
constexpr std::uint32_t kHouseNumberRewrittenMark = 0x100;
using namespace BrazilText;

}  // namespace

bool CountryProcessorBRA::IsBarretosAddress(const CandidateRecord& candidate) const {
  if (candidate.GetPostalCodeCount() != 0) {
    UniString code(candidate.GetAllocator());
    candidate.GetPostalCodeText(0, code);
    // A matching code settles it, but another code does not rule the city out: the locality is
    // still tested.
    if (code.EqualsAscii("14780972")) return true;
  }
  if (candidate.GetLocalityCount() == 0) return false;
  UniString locality(candidate.GetAllocator());
  candidate.GetLocalityText(0, locality, false);
  // The whole text must match, so "Barretos" passes and "BARRETOS SP" does not.
  return Upper(Units(locality)) == u"BARRETOS";
}

bool CountryProcessorBRA::IsNumberedStreetName(const CandidateRecord& candidate,
                                               const UniString& name) const {
  // A street-type word alone ("AVENIDA") names no street of its own: the
  // number after it is the house number, except in Barretos.
  const Text16 units = Trim(Units(name));
  // Only a single word is tested, so "AVENIDA" is refused here while "AVENIDA BRASIL" goes on to
  // the pattern builder.
  if (!HasBlank(units) && IsKeyword(candidate.GetAllocator(), units, 1)) return false;
  VariantPatternBuilder builder;
  builder.Construct(candidate.GetAllocator(), Country::kBRA);
  return builder.CheckStreetText(candidate, name);
}

// Cuts the name at the last block word that still has two words before it, then tries up to five
// readings. Each is a fresh copy of c, run through the candidate rules at once, and the first that
// answers true ends the rule. With QUADRA as the block word, "RUA BRASIL 5 QUADRA 10" gives the
// tail "QUADRA 10" and the rest "RUA BRASIL 5". c itself is not retired here.
bool CountryProcessorBRA::SplitNumberFromStreetName(CandidateRecord& c, std::uint64_t a) {
  using namespace BrazilRule;
  ZBRL::Allocator* al = c.GetAllocator();
  const Text16 name = StreetList(c, a, 2);
  Text16 work;
  // Hyphens become blanks and runs of blanks shrink to one, so "QD-10" is read as "QD 10". The
  // copies take their texts from this upper-case form, not from the name as written.
  for (char16_t u : Upper(name)) {
    const char16_t v = u == u'-' ? u' ' : u;
    if (v == u' ' && (work.empty() || work.back() == u' ')) continue;
    work += v;
  }
  work = Trim(work);
  // The tail: the trailing words up to the first block word.
  Text16 cur = name;
  Text16 tail;
  bool found = false;
  // The word cut last is tested only while the remaining text has a blank. "RUA QUADRA 10"
  // therefore finds nothing: once QUADRA is cut, only "RUA" is left.
  while (HasBlank(work)) {
    if (IsDesignator(al, cur, true)) {
      found = true;
      break;
    }
    cur = WithoutDots(CutLastWord(work));
    tail = u" " + cur + tail;
  }
  tail = Trim(tail);
  // A block word at the very end, with nothing after it, is no tail to move.
  if (!found || !HasBlank(tail)) return false;
  // Asked once for all variants, before the first copy, since they share one rule number.
  if (IsRuleBlocked(c, kSplitNumberFromStreetName, kSet)) return false;
  const bool endsDigit = EndsWithDigit(tail);
  Text16 rest = work;
  // Variants 2 and 3 cut words off rest; variants 4 and 5 need it whole again.
  const Text16 restAfterTail = rest;

  // Variant 1: the tail is the additional information.
  CandidateRecord& first = AppendRuleCopy(c, kSplitNumberFromStreetName, kSet);
  const Text16 number = FirstNumber(c, a);
  Text16 info = tail;
  // A tail without a final digit takes the house number with it: "QUADRA 10 LOTE" and number 5
  // give "QUADRA 10 LOTE 5", and the parts are cleared below so that 5 is not held twice. A tail
  // ending in a digit leaves the house number with the street.
  if (!number.empty() && !endsDigit) info += u" " + number;
  SetList(first, a, 9, info);
  SetList(first, a, 2, rest);
  if (!endsDigit) first.ClearStreetParts(a);
  const bool r = ApplyCandidateRulesGuarded(first);
  if (r) return true;

  if (HasBlank(rest)) {
    const Text16 n = CutLastWord(rest);
    if (!n.empty() && EndsWithDigit(n)) {
      // For "AVENIDA CENTRAL CONJUNTO 5" n is "5", v is "CONJUNTO" and rest is "AVENIDA CENTRAL";
      // variant 2 then puts "CONJUNTO 5" in front of the tail.
      const Text16 v = WithoutDots(CutLastWord(rest));
      if (IsDesignator(al, v, false)) {
        if (HasBlank(rest)) {
          // Variant 2: the designator and its number join the information.
          CandidateRecord& copy = AppendRuleCopy(c, kSplitNumberFromStreetName, kSet);
          copy.ClearStreetParts(a);
          SetList(copy, a, 9, v + u" " + n + u" " + tail);
          SetList(copy, a, 2, rest);
          if (ApplyCandidateRulesGuarded(copy)) return true;
        }
      } else if (!(v.empty() && StreetList(c, a, 3).empty()) && !IsKeyword(al, v, 1)) {
        // Variant 3: the number is the house number.
        CandidateRecord& copy = AppendRuleCopy(c, kSplitNumberFromStreetName, kSet);
        copy.ClearStreetParts(a);
        SetList(copy, a, 9, tail);
        SetList(copy, a, 2, Trim(Joined(rest, v)));
        Text16 number = n;
        bool letters = false;
        for (char16_t u : n) letters = letters || !IsDigitUnit(u);
        if (letters && HasDigit(n)) {
          std::size_t i = 0;
          while (i < n.size() && (IsDigitUnit(n[i]) || n[i] == u'/' || n[i] == u'-')) ++i;
          const Text16 suffix = n.substr(i);
          if (!HasDigit(suffix) && suffix.size() > 2) {
            const std::uint64_t residue = copy.AddResidueEntry(kResidueLevel, 0);
            copy.SetResidueElementListText(residue, 2, Make(al, suffix));
            copy.SetResidueTokenInfo1(residue, c.GetStreetTokenInfo1(a));
            copy.m_ui32AdjustedPositionMarks |= kHouseNumberRewrittenMark;
            number = n.substr(0, i);
          }
        }
        AddNumberPart(copy, a, number);
        if (ApplyCandidateRulesGuarded(copy)) return true;
      }
    }
  }

  Text16 tailWords = tail;
  if (HasBlank(tailWords)) {
    rest = restAfterTail;
    Text16 w = CutLastWord(tailWords);
    Text16 v;
    // A longer last word without a final digit is taken as the designator itself. Otherwise it is
    // the designator's value, and the word before it is the designator.
    if (w.size() != 1 && !EndsWithDigit(w)) {
      v = WithoutDots(w);
      w.clear();
    } else {
      v = WithoutDots(CutLastWord(tailWords));
    }
    // Needs a second designator behind the block word. "QUADRA 10 CONJUNTO A" splits into "QUADRA
    // 10" and "CONJUNTO A", and variants 4 and 5 swap which half joins the name. A tail of just
    // "QUADRA 10" leaves no words over and gets neither.
    if (IsDesignator(al, v, false) && HasBlank(tailWords)) {
      {
        // Variant 4: the last designator stays in the name.
        CandidateRecord& copy = AppendRuleCopy(c, kSplitNumberFromStreetName, kSet);
        copy.ClearStreetParts(a);
        SetList(copy, a, 2, Trim(rest + u" " + v + u" " + w));
        SetList(copy, a, 9, tailWords);
        if (ApplyCandidateRulesGuarded(copy)) return true;
      }
      // Variant 5: only the last designator is the information.
      CandidateRecord& copy = AppendRuleCopy(c, kSplitNumberFromStreetName, kSet);
      copy.ClearStreetParts(a);
      SetList(copy, a, 2, Trim(rest + u" " + tailWords));
      SetList(copy, a, 9, Trim(v + u" " + w));
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
  }
  // r can only be false here, so the dispatcher goes on to its next rule.
  return r;
}

// Walks back from the end to the last word that ends in a digit and makes it the house number; the
// words behind it become a sub-building or the additional information. The dispatcher calls it
// only for a street without parts, so the number added is its first.
bool CountryProcessorBRA::SplitTrailingNumberFromStreetName(CandidateRecord& c, std::uint64_t a) {
  using namespace BrazilRule;
  ZBRL::Allocator* al = c.GetAllocator();
  Text16 name = Trim(StreetList(c, a, 2));
  if (WordCount(name) < 3) return false;
  Text16 tail;
  // The first word is never cut, so a number standing there stays in the name.
  while (HasBlank(name)) {
    Text16 w = CutLastWord(name);
    if (!EndsWithDigit(w)) {
      tail = Joined(w, tail);
      continue;
    }
    if (IsRuleBlocked(c, kSplitTrailingNumberFromStreetName, kSet)) return false;
    CandidateRecord& copy = AppendRuleCopy(c, kSplitTrailingNumberFromStreetName, kSet);
    UniString split = Make(al, w);
    split.SeparateTrailingNumber();
    w = Units(split);
    // A blank in the separated word means that text stood before the digits. "FLORES25" read as
    // "FLORES 25" gives FLORES back to the name and keeps 25 as the number.
    if (HasBlank(w)) {
      name = Joined(name, CutFirstWord(w));
      copy.m_ui32ElementPositionMarks |= kStreetChangedMark;
    }
    SetList(copy, a, 2, name);
    AddNumberPart(copy, a, w);
    Text16 rest = tail;
    const Text16 word = CutFirstWord(rest);
    // "RUA DAS FLORES 25 CASA B" has the tail "CASA B". If CASA is a sub-building word and the
    // copy has no sub-building yet, CASA goes to list 2 and B to list 1 of a new entry. Only this
    // reading retires c; otherwise the whole tail goes to list 9.
    if (copy.GetSubBuildingCount() == 0 && HasBlank(tail) && IsKeyword(al, word, 4)) {
      c.m_bActive = 0;
      const std::uint64_t u = copy.AddSubBuildingEntry(kAddedAtLevel1, 0, 0);
      copy.SetSubBuildingElementListText(u, 2, Make(al, word));
      copy.SetSubBuildingElementListText(u, 1, Make(al, rest));
      return ApplyCandidateRulesGuarded(copy);
    }
    if (!tail.empty()) SetList(copy, a, 9, tail);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessorBRA::SplitBracketFromStreetName(CandidateRecord& c, std::uint64_t a) {
  using namespace BrazilRule;
  const Text16 name = Trim(StreetList(c, a, 2));
  const std::size_t open = name.find(u'(');
  // The first bracket must stand at index 2 or later, so that some name is left before it, and the
  // text must end with a closing one. "RUA A (FUNDOS)" opens at 6 and gives the name "RUA A".
  if (name.empty() || name.back() != u')' || open == Text16::npos || open < 2) return false;
  if (IsRuleBlocked(c, kSplitBracketFromStreetName, kSet)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kSplitBracketFromStreetName, kSet);
  SetList(copy, a, 2, Trim(name.substr(0, open)));
  // The brackets stay in the text, and everything from the first one on moves, further bracketed
  // notes included.
  SetList(copy, a, 9, Trim(name.substr(open)));
  return ApplyCandidateRulesGuarded(copy);
}

// Handles a name that swallowed the real house number. "RUA BRASIL 25 APTO" with number 12 becomes
// the street "RUA BRASIL" with number 25 and the sub-building APTO with number 12.
bool CountryProcessorBRA::SplitSubBuildingWordFromStreetName(CandidateRecord& c,
                                                            std::uint64_t a) {
  using namespace BrazilRule;
  ZBRL::Allocator* al = c.GetAllocator();
  Text16 name = Trim(StreetList(c, a, 2));
  if (WordCount(name) < 2) return false;
  Text16 probe = name;
  const Text16 k = CutLastWord(probe);
  if (!IsKeyword(al, k, 4)) return false;
  name = probe;
  const Text16 n = CutLastWord(name);
  const bool digits = !n.empty() && AllDigits(n);
  // Accepts one trailing unit of any kind after a digit, as in "25A" or "5A"; the last unit itself
  // is not tested.
  const bool numberWithLetter = n.size() >= 2 && IsDigitUnit(n[0]) && IsDigitUnit(n[n.size() - 2]);
  if (!digits && !numberWithLetter) return false;
  if (IsRuleBlocked(c, kSplitSubBuildingWordFromStreetName, kSet)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kSplitSubBuildingWordFromStreetName, kSet);
  const std::uint64_t u = copy.AddSubBuildingEntry(kAddedAtLevel1, 0, 0);
  copy.SetSubBuildingElementListText(u, 2, Make(al, k));
  // Must come before the new number is added, or 25 would move to the sub-building together with
  // 12.
  copy.MovePartsFromStreetToSubBuilding(a, u);
  if (!name.empty()) {
    SetList(copy, a, 2, name);
    AddNumberPart(copy, a, n);
    c.m_bActive = 0;
  } else {
    // For "25 APTO" no other word is left, so the number itself stays as the name and c remains
    // active beside the copy.
    SetList(copy, a, 2, n);
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Builds a copy whose name takes in list 4 and the first number, so "RUA Q" with number 5 reads
// "RUA Q 5". Kilometre numbers are left alone, as is a number made only of digits after a name
// that already ends in one.
bool CountryProcessorBRA::MergeHouseNumberIntoStreetName(CandidateRecord& c, std::uint64_t a,
                                                         std::uint64_t g, bool sameOrigin) {
  using namespace BrazilRule;
  ZBRL::Allocator* al = c.GetAllocator();
  const Text16 name = Trim(Joined(StreetList(c, a, 2), StreetList(c, a, 4)));
  const Text16 number = FirstNumber(c, a);
  if (name.empty()) return false;
  if (EndsWithDigit(name) && !number.empty() && AllDigits(number)) return false;
  if (c.GetStreetPartCount(a) != 0 &&
      Upper(Units(c.GetStreetPartElementList(a, 0, 2))) == u"KM") {
    return false;
  }
  if (IsRuleBlocked(c, kMergeHouseNumberIntoStreetName, kSet)) return false;
  if (name.size() > 1) {
    if (IsNumberedStreetName(c, Make(al, name))) {
      const AddressRecord& input = m_inputCandidate;
      // The index is checked against the input because c may hold streets the input does not. If
      // the input already had a number on this street, it is kept as a house number and nothing is
      // merged.
      if (a < input.GetStreetCount() && input.GetStreetPartCount(a) != 0) return false;
    } else if (name != u"AVENIDA" || !IsBarretosAddress(c)) {
      c.m_bActive = 0;
    }
  }
  CandidateRecord& copy = AppendRuleCopy(c, kMergeHouseNumberIntoStreetName, kSet);
  // c may have been retired just above, before the copy was taken, so the copy is switched on
  // explicitly.
  copy.m_bActive = 1;
  SetList(copy, a, 4, Text16());
  copy.ClearStreetParts(a);
  SetList(copy, a, 2, Joined(name, number));
  // An empty sub-building of the same origin gives its parts to the street, which has just lost
  // its own. They must move before the entry is erased.
  if (sameOrigin && g < copy.GetSubBuildingCount() && copy.AreSubBuildingElementsEmpty(g)) {
    copy.MovePartsFromSubBuildingToStreet(g, a);
    EraseSubBuildingEntry(copy, g);
  }
  return ApplyCandidateRulesGuarded(copy);
}

// Works on a street text ending in "AND" that runs on into the second street. "RUA BRASIL 100 5
// AND" gives the name "RUA BRASIL", the number 100 and a residue of "5 AND" plus the text of
// street b.
bool CountryProcessorBRA::SplitFloorFromStreetName(CandidateRecord& c, std::uint64_t a,
                                                   std::uint64_t b) {
  using namespace BrazilRule;
  ZBRL::Allocator* al = c.GetAllocator();
  const Text16 whole = StreetList(c, a, 2);
  const Text16 upper = Upper(whole);
  if (upper.size() < 3 || upper.compare(upper.size() - 3, 3, u"AND") != 0) return false;
  Text16 rest = whole;
  Text16 newName = CutFirstWord(rest);
  Text16 s;
  bool found = false;
  // Stops at the first all-digit word. A name word that merely contains a digit ends the search
  // without a find, so "RUA 7B 100 AND" is left alone.
  while (!HasDigit(newName) && HasBlank(rest)) {
    s = CutFirstWord(rest);
    if (!s.empty() && AllDigits(s)) {
      found = true;
      break;
    }
    newName = Joined(newName, s);
  }
  if (!found) return false;
  if (IsRuleBlocked(c, kSplitFloorFromStreetName, kSet)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kSplitFloorFromStreetName, kSet);
  UniString second(al);
  copy.GetFullStreetText(b, second);
  rest = Trim(Joined(rest, Units(second)));
  SetList(copy, a, 2, newName);
  AddNumberPart(copy, a, s);
  // The residue holds exactly the floor and the second street's text.
  const std::uint64_t residue = copy.AddResidueEntry(kResidueLevel, 0);
  copy.SetResidueElementListText(residue, 1, Make(al, rest));
  // The residue takes its token info from street b, so these reads must come before b is erased.
  copy.SetResidueTokenInfo1(residue, copy.GetStreetTokenInfo1(b));
  copy.SetResidueTokenInfo2(residue, copy.GetStreetTokenInfo2(b));
  copy.SetResidueTokenInfo3(residue, copy.GetStreetTokenInfo3(b));
  EraseStreetEntry(copy, b);
  // Unlike the other rules here, it does not run the candidate rules on the copy; it stops the
  // pass only when the candidate limit is exceeded.
  return !IsCandidateCountWithinLimit();
}

bool CountryProcessorBRA::MergeLotIntoStreetName(CandidateRecord& c, std::uint64_t a,
                                                 std::uint64_t g) {
  using namespace BrazilRule;
  if (g >= c.GetSubBuildingCount()) return false;
  const Text16 name = Trim(StreetList(c, a, 2));
  UniString sub(c.GetAllocator());
  static_cast<const AddressRecord&>(c).GetSubBuildingText(g, sub, true);
  const Text16 lot = Units(sub);
  // Both sides must fit: "QUADRA 5" and the sub-building text "LT 12" give "QUADRA 5 LT 12". A
  // name without a final digit or a text not starting with "LT " is refused.
  if (!EndsWithDigit(name) || Upper(lot).compare(0, 3, u"LT ") != 0) return false;
  if (IsRuleBlocked(c, kMergeLotIntoStreetName, kSet)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kMergeLotIntoStreetName, kSet);
  SetList(copy, a, 2, name + u" " + lot);
  EraseSubBuildingEntry(copy, g);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorBRA::MergeBlockIntoStreetName(CandidateRecord& c, std::uint64_t a) {
  using namespace BrazilRule;
  UniString text(c.GetAllocator());
  c.GetStreetText(a, text, true);
  const Text16 hn = Units(text);
  // The size test comes first so that index 2 exists. "BL 5" passes, while "BLOCO 5" fails because
  // its third unit is no blank.
  if (hn.size() <= 2 || hn[2] != u' ' || Upper(hn.substr(0, 2)) != u"BL") return false;
  if (IsRuleBlocked(c, kMergeBlockIntoStreetName, kSet)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kMergeBlockIntoStreetName, kSet);
  SetList(copy, a, 2, Joined(Trim(StreetList(c, a, 2)), hn));
  copy.ClearStreetParts(a);
  // Set after the copy was taken, so the copy does not inherit the retired state. The merged
  // reading replaces c, and the dispatcher ends when this rule answers false.
  c.m_bActive = 0;
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
