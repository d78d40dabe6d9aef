// Canadian rules for street names that swallowed their street type or
// directional, and for street parts left in a second street, a building or
// the additional information. Each rule tests its situation on the
// candidate, then rewrites a copy (see CanadianRuleDispatcher.cpp).

#include "processors/base/EntryErasers.h"
#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"

namespace QV {

using namespace CanadianRules;

namespace {

// The rules below pass upper-cased words to this test and to Directional; a new call should do the
// same.
bool StreetType(const UniString& word) { return IsCanadianStreetType(word); }
bool Directional(const UniString& word) { return IsCanadianDirectional(word); }

}  // namespace

// Reads list 9 of the second street in one of two ways: as "S" plus a unit number, or as the name
// the first street lacks. Either way the copy loses the second street and the original is switched
// off.
bool CountryProcessorCAN::MergeSecondStreetInfo(CandidateRecord& c, std::uint64_t s1,
                                                std::uint64_t s2) {
  // The copy goes through the rules again at the end, so this check comes first. It takes the same
  // rule and kSet pair as AppendRuleCopy below; the two calls must stay in step.
  if (IsRuleBlocked(c, kMergeSecondStreetInfo, kSet)) return false;
  if (s1 >= c.GetStreetCount() || s2 >= c.GetStreetCount()) return false;
  const UniString info = StreetList(c, s2, 9);
  // A single word can be neither a directional with a number nor, for this rule, a street name.
  if (info.FindChar(u' ', 0) < 0) return false;
  UniString rest(info);
  // TakeLast also shortens its argument: "S 12" leaves "S" in `rest` and returns "12".
  const UniString last = TakeLast(rest);
  if (last.IsAllDigits() && rest.EqualsAscii("S")) {
    // "S 12": unit 12 of the street's south part.
    CandidateRecord& n = AppendRuleCopy(c, kMergeSecondStreetInfo, kSet);
    c.m_bActive = 0;
    AddUnitNumber(n, kCreatedLevel1, last);
    // The first street is written before the second is erased, because an erase can shift the
    // indexes behind it.
    PutStreet(n, s1, 6, rest);
    EraseStreetEntry(n, s2);
    n.m_ui32ElementPositionMarks |= kMarkUnitSplit;
    return ApplyCandidateRulesGuarded(n);
  }
  // Only a first street without name and directionals can take the information as its name;
  // otherwise existing parts would be mixed with it.
  if (!c.IsStreetElementListEmpty(s1, 2) || !c.IsStreetElementListEmpty(s1, 5) ||
      !c.IsStreetElementListEmpty(s1, 6)) {
    return false;
  }
  // The second street's information is the first street's name.
  UniString type = StreetList(c, s1, 3);
  if (type.IsEmpty()) type = StreetList(c, s1, 4);
  CandidateRecord& n = AppendRuleCopy(c, kMergeSecondStreetInfo, kSet);
  c.m_bActive = 0;
  // The type ends up before the name whichever list it came from. RUE in list 4 with the
  // information "DES PINS" gives RUE in list 3 and "DES PINS" in list 2, and list 4 is emptied so
  // that RUE does not appear twice.
  PutStreet(n, s1, 3, type);
  PutStreet(n, s1, 2, info);
  PutStreet(n, s1, 4, UniString(m_pAllocator));
  EraseStreetEntry(n, s2);
  return ApplyCandidateRulesGuarded(n);
}

// Handles a street whose whole name is a type word while the sub-building holds the real name:
// name "AVE" and sub-building "PARK" become name PARK with type AVE, and the sub-building entry
// goes.
bool CountryProcessorCAN::SwapStreetTypeAndSubBuilding(CandidateRecord& c, std::uint64_t s1,
                                                       std::uint64_t u1) {
  if (IsRuleBlocked(c, kSwapStreetTypeAndSubBuilding, kSet)) return false;
  if (s1 >= c.GetStreetCount() || u1 >= c.GetSubBuildingCount()) return false;
  const UniString name = Upper(StreetList(c, s1, 2));
  if (!StreetType(name)) return false;
  UniString whole(m_pAllocator);
  c.AddressRecord::GetSubBuildingText(u1, whole, false);
  // Without sub-building text the copy would have a type but no name.
  if (whole.IsEmpty()) return false;
  CandidateRecord& n = AppendRuleCopy(c, kSwapStreetTypeAndSubBuilding, kSet);
  c.m_bActive = 0;
  PutStreet(n, s1, 4, name);
  PutStreet(n, s1, 2, whole);
  EraseSubBuildingEntry(n, u1);
  return ApplyCandidateRulesGuarded(n);
}

// Works on two shapes. A two-word name behind a leading type may be a number with a surplus word;
// a name of three or more words is read from its end as type, optional directional and surplus
// word. The tests finish before a copy is made, so a refusal leaves the candidate untouched.
bool CountryProcessorCAN::SplitTrailingTypeFromStreetName(CandidateRecord& c, std::uint64_t s1,
                                                          std::uint64_t u1) {
  if (IsRuleBlocked(c, kSplitTrailingTypeFromStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount() || u1 >= c.GetSubBuildingCount()) return false;
  UniString name = StreetList(c, s1, 2);
  if (name.IsEmpty()) return false;
  // A final number is not treated as a surplus word.
  if (EndsWithDigit(name)) return false;
  const std::uint32_t blanks = CountBlanks(name);
  if (blanks < 2) {
    // The short shape needs a leading type, no post-directional, an empty sub-building and exactly
    // one blank in the name.
    if (c.IsStreetElementListEmpty(s1, 3) || !c.IsStreetElementListEmpty(s1, 6) ||
        !c.AreSubBuildingElementsEmpty(u1) || blanks != 1) {
      return false;
    }
    const UniString last = TakeLast(name);
    // With RUE in list 3, "5 XYZ" becomes the name "5". A last word that is itself a type is no
    // surplus, so the rule refuses.
    if (!name.IsAllDigits() || StreetType(Upper(last))) return false;
    CandidateRecord& n = AppendRuleCopy(c, kSplitTrailingTypeFromStreetName, kSet);
    c.m_bActive = 0;
    PutStreet(n, s1, 2, name);
    n.m_ui32ElementPositionMarks |= kMarkTypeSplit;
    return ApplyCandidateRulesGuarded(n);
  }
  name = Upper(name);
  // The word after the type goes.
  if (StreetType(TakeLast(name))) return false;
  // In "MAIN ST N FOO", FOO has been taken off, `prev` is N, the next word taken is ST, and MAIN
  // remains as the name.
  const UniString prev = TakeLast(name);
  if (Directional(prev)) {
    const UniString type = TakeLast(name);
    if (!StreetType(type)) return false;
    CandidateRecord& n = AppendRuleCopy(c, kSplitTrailingTypeFromStreetName, kSet);
    c.m_bActive = 0;
    PutStreet(n, s1, 6, prev);
    PutStreet(n, s1, 4, type);
    PutStreet(n, s1, 2, name);
    n.m_ui32ElementPositionMarks |= kMarkTypeSplit;
    return ApplyCandidateRulesGuarded(n);
  }
  // The shape without a directional: "MAIN ST FOO" gives the name MAIN and the type ST.
  if (!StreetType(prev)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kSplitTrailingTypeFromStreetName, kSet);
  // If the sub-building holds elements, the original stays active and both readings go on.
  if (c.AreSubBuildingElementsEmpty(u1)) c.m_bActive = 0;
  PutStreet(n, s1, 4, prev);
  PutStreet(n, s1, 2, name);
  n.m_ui32ElementPositionMarks |= kMarkTypeSplit;
  return ApplyCandidateRulesGuarded(n);
}

// Reads a name as word, street type, directional and optional rest: "MAIN ST NORTH WEST" gives
// MAIN, ST and "NORTH WEST". The first word alone becomes the name, so the type has to be the
// second word.
bool CountryProcessorCAN::SplitFourWordStreetName(CandidateRecord& c, std::uint64_t s1) {
  if (IsRuleBlocked(c, kSplitFourWordStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString name = Upper(StreetList(c, s1, 2));
  const std::uint32_t blanks = CountBlanks(name);
  const std::int32_t hyphen = name.FindChar(u'-', 0);
  bool blankBeforeHyphen = false;
  if (blanks == 2) {
    const std::int32_t blank = name.FindChar(u' ', 0);
    // With two blanks a hyphen is allowed only behind the first one. In "MAIN ST N-W" the blank is
    // at 4 and the hyphen at 9, which passes; in "ST-MARC RUE N" the hyphen at 2 comes first,
    // which fails.
    blankBeforeHyphen = hyphen < 0 || (blank >= 0 && blank < hyphen);
  }
  if (blanks != 3 && !(blanks == 2 && blankBeforeHyphen)) return false;
  const UniString w1 = TakeFirst(name);
  const UniString w2 = TakeFirst(name);
  UniString d(m_pAllocator);
  if (name.FindChar(u'-', 0) >= 0) {
    // The hyphen takes the place of the missing third blank, so the directional ends there.
    d = UniString::TakeHeadAt(u'-', name);
  } else {
    d = TakeFirst(name);
  }
  // The text ahead of the hyphen may still hold a blank: then it is no
  // directional word.
  if (!StreetType(w2) || !Directional(d)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kSplitFourWordStreetName, kSet);
  c.m_bActive = 0;
  PutStreet(n, s1, 2, w1);
  PutStreet(n, s1, 4, w2);
  PutStreet(n, s1, 6, JoinWithBlank(d, name));
  return ApplyCandidateRulesGuarded(n);
}

// Takes a four-word name from its end: "OLD MILL RD W" gives the name "OLD MILL", the type RD and
// W in list 6. Only the third word is tested; the last goes to list 6 whatever it is.
bool CountryProcessorCAN::SplitTypeAndDirectionalFromStreetName(CandidateRecord& c,
                                                                std::uint64_t s1) {
  if (IsRuleBlocked(c, kSplitTypeAndDirectionalFromStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString name = Upper(StreetList(c, s1, 2));
  if (CountBlanks(name) != 3) return false;
  const UniString last = TakeLast(name);
  const UniString prev = TakeLast(name);
  if (!StreetType(prev)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kSplitTypeAndDirectionalFromStreetName, kSet);
  c.m_bActive = 0;
  PutStreet(n, s1, 2, name);
  PutStreet(n, s1, 4, prev);
  PutStreet(n, s1, 6, last);
  return ApplyCandidateRulesGuarded(n);
}

// Moves words from the end of a name of at least three words to where they fit. A sub-building
// with content selects case A, which moves one word; otherwise case B looks for a type before the
// last word. The original is not switched off here, so it stays beside the copy.
bool CountryProcessorCAN::SplitTrailingWordsFromStreetName(CandidateRecord& c, std::uint64_t s1,
                                                           std::uint64_t u1) {
  if (IsRuleBlocked(c, kSplitTrailingWordsFromStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString name = Upper(StreetList(c, s1, 2));
  if (CountBlanks(name) < 2) return false;
  if (!c.IsStreetElementListEmpty(s1, 6) && !c.IsStreetElementListEmpty(s1, 3)) return false;
  if (u1 < c.GetSubBuildingCount() && c.HasSubBuildingContent(u1)) {
    // Case A: the street's last word belongs elsewhere.
    name = StreetList(c, s1, 2);
    // A name that starts with a digit is left whole when the sub-building has elements of its own.
    if (name.FindChar(u' ', 0) >= 0 && !c.AreSubBuildingElementsEmpty(u1) &&
        IsDigitCharacter(name.CodePointAt(0))) {
      return false;
    }
    // Taken from the name as written, so the moved word keeps its letter case; `word` is the
    // upper-cased form for the tests.
    const UniString last = TakeLast(name);
    const UniString word = Upper(last);
    CandidateRecord& n = AppendRuleCopy(c, kSplitTrailingWordsFromStreetName, kSet);
    PutStreet(n, s1, 2, name);
    if (Directional(word)) {
      PutStreet(n, s1, 6, last);
    } else if (StreetType(word)) {
      PutStreet(n, s1, 4, last);
    } else {
      // A word that is neither directional nor type is kept as residue, with the street's token
      // information so that its origin is not lost.
      const std::uint64_t r = n.AddResidueEntry(kResidueLevel, 0);
      n.SetResidueElementListText(r, 0, last);
      n.SetResidueTokenInfo1(r, c.GetStreetTokenInfo1(s1));
      n.m_ui32ElementPositionMarks |= kMarkResidueWord;
      // The copy is the last added candidate, and the bits count both lists in a row: 3 candidates
      // and 2 added ones give bit 4. This must precede the rule run below, which may add more.
      SetBit(m_candidateMarks, m_candidates.Count() + m_addedCandidates.Count() - 1);
    }
    return ApplyCandidateRulesGuarded(n);
  }
  // Case B.
  const UniString pre = StreetList(c, s1, 3);
  if (!pre.IsEmpty()) {
    UniString rest(name);
    const UniString first = TakeFirst(rest);
    if (StreetType(first) && rest.FindChar(u' ', 0) < 0 && !rest.IsAllDigits()) {
      CandidateRecord& n = AppendRuleCopy(c, kSplitTrailingWordsFromStreetName, kSet);
      PutStreet(n, s1, 3, UniString(m_pAllocator));
      PutStreet(n, s1, 2, pre);
      PutStreet(n, s1, 4, first);
      PutStreet(n, s1, 6, JoinWithBlank(rest, StreetList(c, s1, 6)));
      return ApplyCandidateRulesGuarded(n);
    }
    // The first word stays out of the name the second reading builds.
    name = rest;
  }
  // The second reading fills both the post-descriptor and the post-directional, so neither may
  // hold text yet.
  if (!c.IsStreetElementListEmpty(s1, 4) || !c.IsStreetElementListEmpty(s1, 6)) return false;
  const UniString last = TakeLast(name);
  // Two words must remain after the last is taken, one for the type and at least one for the name.
  if (name.FindChar(u' ', 0) < 0) return false;
  const UniString prev = TakeLast(name);
  if (!StreetType(prev)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kSplitTrailingWordsFromStreetName, kSet);
  PutStreet(n, s1, 3, UniString(m_pAllocator));
  PutStreet(n, s1, 2, JoinWithBlank(pre, name));
  PutStreet(n, s1, 4, prev);
  // A last word that is no number goes to list 6. In "OLD MILL RD 12" the 12 becomes a street part
  // if the street has none, else a unit if there is no sub-building entry at u1, else it goes to
  // list 6 so that it is not lost.
  if (!last.IsAllDigits()) {
    PutStreet(n, s1, 6, last);
  } else if (c.GetStreetPartCount(s1) == 0) {
    n.SetStreetPartElementListText(s1, n.AddStreetPart(s1, 0, 0), 0, last);
    n.m_ui32ElementPositionMarks |= kMarkTypeSplit;
  } else if (u1 >= c.GetSubBuildingCount()) {
    AddUnitNumber(n, kCreatedLevel1, last);
    // A certified run and the other modes record the split in different mark fields.
    if (m_eProcessMode == kProcessCertified) {
      n.m_ui32ElementPositionMarks |= kMarkTypeSplit;
    } else {
      n.m_ui32AdjustedPositionMarks |= kMarkTypeSplit;
    }
  } else {
    PutStreet(n, s1, 6, last);
  }
  return ApplyCandidateRulesGuarded(n);
}

// Moves a type at the start of the name into list 3 and joins the old list 4 to what is left: "RUE
// SAINT" with JEAN in list 4 gives RUE and "SAINT JEAN". The original stays active.
bool CountryProcessorCAN::MoveLeadingTypeToDescriptor(CandidateRecord& c, std::uint64_t s1) {
  if (IsRuleBlocked(c, kMoveLeadingTypeToDescriptor, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString name = StreetList(c, s1, 2);
  const UniString first = Upper(TakeFirst(name));
  if (!StreetType(first)) return false;
  const bool hyphen = (c.GetStreetAttr1(s1) & 0x20u) != 0;
  CandidateRecord& n = AppendRuleCopy(c, kMoveLeadingTypeToDescriptor, kSet);
  // Bit 0x20 asks for a hyphen in the join. Once the hyphen is part of the name the bit is cleared
  // in the copy.
  if (hyphen) n.SetStreetAttr1(s1, n.GetStreetAttr1(s1) & ~0x20u);
  UniString joined(name);
  joined.AppendWithSeparator(StreetList(c, s1, 4), hyphen ? u'-' : u' ');
  PutStreet(n, s1, 3, first);
  PutStreet(n, s1, 2, joined);
  // The text of list 4 is now in the name and would otherwise appear twice.
  PutStreet(n, s1, 4, UniString(m_pAllocator));
  return ApplyCandidateRulesGuarded(n);
}

// The counterpart for a type at the end: list 3 joins the front of the name and the last word
// becomes the type. PARK in list 3 with "HILL RD" gives "PARK HILL" and RD. A directional behind
// the type is handled as well.
bool CountryProcessorCAN::MoveTrailingTypeToDescriptor(CandidateRecord& c, std::uint64_t s1) {
  if (IsRuleBlocked(c, kMoveTrailingTypeToDescriptor, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  const UniString pre = StreetList(c, s1, 3);
  const bool hyphen = (c.GetStreetAttr1(s1) & 0x10u) != 0;
  UniString name = StreetList(c, s1, 2);
  const UniString last = Upper(TakeLast(name));
  // Puts the old list 3 before the remaining name, with a hyphen if bit 0x10 asks for one. It is
  // called after the last words have been taken from `name`.
  const auto joined = [&](const UniString& rest) {
    UniString text(pre);
    text.AppendWithSeparator(rest, hyphen ? u'-' : u' ');
    return text;
  };
  if (StreetType(last)) {
    CandidateRecord& n = AppendRuleCopy(c, kMoveTrailingTypeToDescriptor, kSet);
    if (hyphen) n.SetStreetAttr1(s1, n.GetStreetAttr1(s1) & ~0x10u);
    PutStreet(n, s1, 3, UniString(m_pAllocator));
    PutStreet(n, s1, 2, joined(name));
    PutStreet(n, s1, 4, last);
    return ApplyCandidateRulesGuarded(n);
  }
  // A filled list 6 would be overwritten by the directional, so the rule refuses.
  if (!Directional(last) || !c.IsStreetElementListEmpty(s1, 6)) return false;
  const UniString w = TakeLast(name);
  CandidateRecord& n = AppendRuleCopy(c, kMoveTrailingTypeToDescriptor, kSet);
  if (hyphen) n.SetStreetAttr1(s1, n.GetStreetAttr1(s1) & ~0x10u);
  PutStreet(n, s1, 6, last);
  PutStreet(n, s1, 3, UniString(m_pAllocator));
  if (StreetType(Upper(w))) {
    PutStreet(n, s1, 2, joined(name));
    PutStreet(n, s1, 4, w);
    // Only a type and a directional together replace the original. Without a type, "HILL VIEW N"
    // behind PARK becomes "PARK HILL VIEW" with N in list 6, and the original stays active.
    c.m_bActive = 0;
  } else {
    PutStreet(n, s1, 2, JoinWithBlank(joined(name), w));
  }
  return ApplyCandidateRulesGuarded(n);
}

// Makes one street name of the two texts read from the entry, for streets whose name is or
// contains a number: "7" and "AVE" give "7 AVE".
bool CountryProcessorCAN::UseHouseNumberAsStreetName(CandidateRecord& c, std::uint64_t s1) {
  if (IsRuleBlocked(c, kUseHouseNumberAsStreetName, kSet)) return false;
  if (s1 >= c.GetStreetCount()) return false;
  UniString hn(m_pAllocator);
  c.GetStreetText(s1, hn, true);
  UniString st(m_pAllocator);
  c.AddressRecord::GetStreetText(s1, st, false, false);
  const bool numberBehind = (c.GetStreetAttr1(s1) & 0x40u) != 0;
  // Bit 0x40 says that the number stood behind the street text, so the joined name keeps that
  // order.
  const UniString name = numberBehind ? JoinWithBlank(st, hn) : JoinWithBlank(hn, st);
  CandidateRecord& n = AppendRuleCopy(c, kUseHouseNumberAsStreetName, kSet);
  const UniString tail = UniString::ConstructAfterLast(hn, u' ');
  const std::int32_t length = static_cast<std::int32_t>(hn.GetCharLength());
  // An empty text gives 0, which is no compass letter, so the original is then switched off.
  const std::uint32_t end = length > 0 ? hn.CodePointAt(length - 1) : 0;
  // A number ending in a compass letter ("7E") may also be a number of the
  // street as it stands.
  if (end != u'E' && end != u'N' && end != u'S' && end != u'W') c.m_bActive = 0;
  // The name was put together beforehand because this clears the entry it was read from. The
  // street parts are cleared too, so that nothing of them stays beside the new name.
  n.ClearStreetEntry(s1);
  PutStreet(n, s1, 2, name);
  n.ClearStreetParts(s1);
  return ApplyCandidateRulesGuarded(n);
}

// Turns a building whose name ends in a type into the street: "PARK AVE" gives the name PARK and
// the type AVE. The old street name is tried as locality and province.
bool CountryProcessorCAN::SwapBuildingAndStreet(CandidateRecord& c, std::uint64_t s1,
                                                std::uint64_t b) {
  if (IsRuleBlocked(c, kSwapBuildingAndStreet, kSet)) return false;
  if (s1 >= c.GetStreetCount() || b >= c.GetBuildingCount()) return false;
  UniString bname = c.GetBuildingElementList(b, 1).JoinText();
  UniString sname = StreetList(c, s1, 2);
  const UniString last = Upper(UniString::ConstructAfterLast(bname, u' '));
  if (!StreetType(last)) return false;
  CandidateRecord& n = AppendRuleCopy(c, kSwapBuildingAndStreet, kSet);
  if (!SplitTrailingProvinceAndLocality(n, sname)) {
    const std::uint64_t r = n.AddResidueEntry(kResidueLevel, 0);
    // If the split fails, the old street name is kept whole as residue and the original is
    // switched off. It is read again from the candidate because `sname` was handed to the split.
    n.SetResidueElementListText(r, 1, StreetList(c, s1, 2));
    c.m_bActive = 0;
  }
  if (bname.FindChar(u' ', 0) >= 0) {
    TakeLast(bname);
  } else {
    // A building name of one word was the type itself, so the street gets that type and an empty
    // name.
    bname.AssignUnits(nullptr, 0);
  }
  PutStreet(n, s1, 2, bname);
  PutStreet(n, s1, 4, last);
  EraseBuildingEntry(n, b);
  return ApplyCandidateRulesGuarded(n);
}

// Makes the second street the level-one street and turns the first into a building, leaving the
// original active.
bool CountryProcessorCAN::PromoteSecondStreet(CandidateRecord& c, std::uint64_t s1,
                                              std::uint64_t s2) {
  if (IsRuleBlocked(c, kPromoteSecondStreet, kSet)) return false;
  if (s1 >= c.GetStreetCount() || s2 >= c.GetStreetCount()) return false;
  // The second street must follow the first directly: token information 3 and 4 pass, 3 and 5 do
  // not.
  if (c.GetStreetTokenInfo1(s2) != c.GetStreetTokenInfo1(s1) + 1) return false;
  CandidateRecord& n = AppendRuleCopy(c, kPromoteSecondStreet, kSet);
  // The level is set before the move, since moving the first street out could shift the index of
  // the second.
  n.SetStreetLevel(s2, 1);
  n.MoveStreetToBuilding(s1, true);
  return ApplyCandidateRulesGuarded(n);
}

}  // namespace QV
