// Splitting a house number off the start or the end of a street, building or
// sub-building text.

#include <iterator>

#include "altengine/FreeformCandidateList.h"
#include "altengine/FreeformKeywordTests.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

// Takes a house number off a text by judging its first word, then its last, and moves it into an
// entry of its own. SplitHouseNumber does the judging from the word's shape and its neighbours,
// and hands back the rest and the number without touching the element blocks. The methods after it
// apply it to one street, building or sub-building entry, add their own conditions, and only then
// write the rest back and file the number. Those that file a number require that no house number
// is held yet.
const char* const kOrdinalParts[] = {"TH", "ST", "ND", "RD", "ROAD"};
const char* const kJoinedRefusals[] = {"TH", "RD", "ND", "ST"};

// A letter as the split sees it: ASCII, or any character above U+00BF.
bool IsWideLetter(std::uint32_t cp) { return IsAsciiLetter(cp) || cp > 0xBF; }

bool IsLettersOnly(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    if (!IsAsciiLetter(text.CodePointAt(static_cast<std::int32_t>(i)))) return false;
  }
  return true;
}

// A number that holds a digit or any character other than an ASCII letter.
bool IsNumberLike(const UniString& number) {
  // The emptiness test is needed because IsLettersOnly is true for an empty text.
  return !number.IsEmpty() && !IsLettersOnly(number);
}

// The working text of the split: trimmed, cleaned without upper-casing,
// " - " closed up.
UniString Working(const UniString& text) {
  // Closing up " - " turns "12 - 14" into one word, so that a cut at a blank takes the whole
  // range. The case is kept, since the number and the rest are taken from this text.
  UniString c(text);
  c.TrimIfSpaced();
  if (!c.IsEmpty()) CleanForKeywordTest(c, false);
  ReplaceAscii(c, " - ", "-");
  return c;
}

UniString Upper(const UniString& text) {
  UniString u(text);
  UpperIfLower(u);
  return u;
}

// A new entry holding the number (no duplicate test).
void AddNumber(FreeformElementBlock& block, const UniString& number) {
  block.AddAlternative(number, 1, false, 1, false);
  // Count() is read after the entry was added, so it names the new entry.
  block.PrepareUnsetMatch(block.Count(), 1);
}

}  // namespace

// On success the text is emptied, except for a numbered road, where text and number stay as they
// came and only rest is set. On false, text, rest and number are unchanged, though a status digit
// may have been set.
bool FreeformKeywordTests::SplitHouseNumber(UniString& text, UniString& rest, UniString& number,
                                            FreeformCandidateList& work) const {
  if (text.IsEmpty() || text.CountWords() < 2) return false;
  UniString probe = Copy(text);
  if (HasPremiseKeyword(probe)) return false;

  // The first word (after a number sign such as "NO").
  UniString c = Working(Copy(text));
  // u is the upper-case twin of c. Words must be taken off both in step, because tests read u
  // while the results come from c.
  UniString u = Upper(c);
  UniString::TakeHeadAt(0x20, u);
  UniString n = UniString::TakeHeadAt(0x20, c);
  UniString nu = Upper(n);
  // "NO-" goes first, so that "NO-12" is judged as "12" and not as "-12".
  nu.RemoveAll(LiteralLike(nu, "NO-"));
  nu.RemoveAll(LiteralLike(nu, "NO"));
  if (!n.IsEmpty() && nu.IsEmpty()) work.m_StatusCodes.SetDigit2(8, 4);
  bool tryFirst = true;
  // The first word was only a number sign, so the next word becomes the candidate.
  if (nu.IsEmpty()) {
    UniString::TakeHeadAt(0x20, u);
    n = UniString::TakeHeadAt(0x20, c);
    nu = Upper(n);
    if (u.EqualsAscii("ROAD") || u.EqualsAscii("RD")) {
      // A numbered road: the number belongs to the road's name.
      rest.Assign(n);
      rest.AppendAscii(" ");
      rest.Append(c);
      return true;
    }
    tryFirst = !nu.IsEmpty();
  }
  if (tryFirst) {
    // Ordinals and road widths are no house numbers: "5TH CROSS", "5 TH CROSS" and "40 FEET ROAD"
    // are refused. "ST " after the number is let through only with "XAVIER" further on, where it
    // is part of a name.
    bool fits = !BeginsWith(nu, "AP") && LooksLikeHouseNumber(nu) &&
                !ContainsAny(nu, kOrdinalParts, std::size(kOrdinalParts)) &&
                !BeginsWith(u, "TH ") && (!BeginsWith(u, "ST ") || OccursAfterStart(u, "XAVIER")) &&
                !BeginsWith(u, "ND ") && !BeginsWith(u, "FEET");
    // Guards initials: in "M G ROAD" the second character of "G ROAD" is a blank, so "M" is not
    // taken as a number.
    if (fits && n.GetCharLength() == 1 && IsAsciiLetter(n.FirstCodePoint()) &&
        u.GetCharLength() >= 2 && IsWideLetter(u.FirstCodePoint())) {
      const std::uint32_t second = u.CodePointAt(1);
      fits = second != ' ' && second != '.' && !Contains(u, "ROAD NO ") && !Contains(u, "RD NO ");
    }
    if (fits) {
      const UniString h = UniString::ConstructBeforeFirst(u, 0x20);
      const std::int32_t blank = u.FindChar(0x20, 0);
      const UniString t = blank < 0 ? UniString(m_pAllocator)
                                    : UniString::ConstructSubstring(u, blank + 1, -1);
      const bool singleLetterH = h.GetCharLength() == 1 && IsWideLetter(h.FirstCodePoint());
      // The second word joins the number when one is a letter part and the other starts with a
      // digit, as in "A 12 MAIN ROAD" or "12 B MAIN ROAD". Something must follow it, and in "A 40
      // FEET ROAD" the 40 stays with the road.
      const bool joined =
          !h.IsEmpty() && !BeginsWith(h, "AP") && LooksLikeHouseNumber(h) && !t.IsEmpty() &&
          !ContainsAny(h, kJoinedRefusals, std::size(kJoinedRefusals)) &&
          !Contains(t, "FEET") && !Contains(t, "FOOT") &&
          ((!n.IsEmpty() && IsWideLetter(n.FirstCodePoint()) && IsAsciiDigit(h.FirstCodePoint())) ||
           (!n.IsEmpty() && IsAsciiDigit(n.FirstCodePoint()) && singleLetterH));
      number.Assign(n);
      if (joined) {
        number.AppendAscii(" ");
        number.Append(h);
        UniString::TakeHeadAt(0x20, c);
      }
      // If the word is not found in the source text, it was probably closed up by Working, so its
      // separators get their blanks back: "12-14" becomes "12 - 14". This has to come before the
      // text is emptied.
      if (text.Find(n, 0) < 0) {
        ReplaceAscii(number, "-", " - ");
        ReplaceAscii(number, "/", " / ");
      }
      text.TruncateTo(0);
      rest.AssignOrClear(c);
      return true;
    }
  }

  // The last word.
  c = Working(Copy(text));
  u = Upper(c);
  UniString::TakeTailAt(0x20, u);
  n = UniString::TakeTailAt(0x20, c);
  // The last word is judged more strictly than the first: one of letters only is refused.
  if (n.IsEmpty() || BeginsWith(n, "AP") || !LooksLikeHouseNumber(n) || IsLettersOnly(n)) {
    return false;
  }
  // After such words the number belongs to the road, as in "NATIONAL HIGHWAY 8".
  if (Contains(u, "GALI ") || Contains(u, "HIGHWAY") || Contains(u, " HWY")) return false;
  const std::int64_t length = u.GetCharLength();
  // The length test keeps length - 4 and length - 3 from going negative, where they could equal
  // the result of a failed search. "ROHINI SEC 9" leaves "ROHINI SEC", where " SEC" is at 6 = 10 -
  // 4, so the 9 stays with the sector.
  if (length > 3 && (u.FindAscii(" SEC", 0) == length - 4 || Contains(u, "SECTOR") ||
                     u.FindAscii(" RD", 0) == length - 3)) {
    return false;
  }
  rest.AssignOrClear(c);
  number.Assign(n);
  if (text.Find(n, 0) < 0) {
    ReplaceAscii(number, "-", " - ");
    ReplaceAscii(number, "/", " / ");
  }
  text.TruncateTo(0);
  return true;
}

bool FreeformKeywordTests::SplitStreetHouseNumber(UniString& street, std::uint64_t k,
                                                  FreeformCandidateList& work) const {
  FreeformElementSet& set = work.m_Input;
  UniString rest(m_pAllocator);
  UniString number(m_pAllocator);
  if (street.IsEmpty() || !SplitHouseNumber(street, rest, number, work)) return false;
  // A number of letters only is accepted just for the sole street entry.
  const bool accepted = IsNumberLike(number) || (k == 1 && set.m_Street.Count() == 1);
  if (!accepted || set.m_HouseNumber.Count() != 0 || number.FindChar('\'', 0) >= 0) return false;
  set.m_Street.PutMainText(k, rest);
  AddNumber(set.m_HouseNumber, number);
  return true;
}

// The number of building k into a new entry of `target` (house numbers or
// sub-buildings), the rest back into the building; the test block must have
// an empty slot 1 at k.
bool FreeformKeywordTests::SplitBuildingNumber(std::uint64_t k, FreeformCandidateList& work,
                                               bool toSubBuilding) const {
  FreeformElementSet& set = work.m_Input;
  const FreeformElementBlock& guard = toSubBuilding ? set.m_SubBuilding : set.m_HouseNumber;
  if (!guard.Text(k, 1).IsEmpty() || set.m_Building.Text(k, 1).IsEmpty()) return false;
  // Splitting a copy leaves the building entry intact until all tests have passed.
  UniString text = Copy(set.m_Building.Text(k, 1));
  UniString rest(m_pAllocator);
  UniString number(m_pAllocator);
  if (!SplitHouseNumber(text, rest, number, work) || !IsNumberLike(number)) return false;
  // A house number already held stops the split for the sub-building target as well.
  if (set.m_HouseNumber.Count() != 0) return false;
  set.m_Building.PutMainText(k, rest);
  AddNumber(toSubBuilding ? set.m_SubBuilding : set.m_HouseNumber, number);
  work.m_StatusCodes.SetDigit2(toSubBuilding ? 14 : 8, 8);
  return true;
}

bool FreeformKeywordTests::SplitBuildingHouseNumber(std::uint64_t k,
                                                    FreeformCandidateList& work) const {
  return SplitBuildingNumber(k, work, false);
}

bool FreeformKeywordTests::SplitBuildingSubBuilding(std::uint64_t k,
                                                    FreeformCandidateList& work) const {
  return SplitBuildingNumber(k, work, true);
}

bool FreeformKeywordTests::SplitSubBuildingHouseNumber(std::uint64_t k,
                                                       FreeformCandidateList& work) const {
  FreeformElementSet& set = work.m_Input;
  FreeformElementBlock& subBuildings = set.m_SubBuilding;
  if (!set.m_HouseNumber.Text(k, 1).IsEmpty() || subBuildings.Text(k, 1).IsEmpty()) return false;
  UniString text = Copy(subBuildings.Text(k, 1));
  UniString rest(m_pAllocator);
  UniString number(m_pAllocator);
  if (!SplitHouseNumber(text, rest, number, work)) return false;
  // Both halves must look like numbers: "12 B2" gives the house number "12" and the sub-building
  // "B2".
  if (IsNumberLike(number) && IsAsciiAlnum(rest, true)) {
    subBuildings.PutMainText(k, rest);
    AddNumber(set.m_HouseNumber, number);
    work.m_StatusCodes.SetDigit2(8, 8);
    return true;
  }
  // Otherwise the two halves are only noted in slots 2 and 3, if both are free, and the main text
  // stays whole. The result is false because no house number was filed.
  if (k <= subBuildings.Max() && subBuildings.Text(k, 2).IsEmpty() &&
      subBuildings.Text(k, 3).IsEmpty()) {
    subBuildings.PutText(k, 2, rest);
    subBuildings.PutText(k, 3, number);
  }
  return false;
}

}  // namespace QV
