// CassMatcher::CheckCandidateUnitList and MatchUnitDesignator: the unit
// list of a street-record name ("APT|1+20", "STE|%", "|+") against the
// input's units: the candidate's unit match code, designator match code,
// slot and penalty points, and whether the list asks for no unit at all.
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace MatcherText;

// Scores one candidate's unit list against the input. CheckCandidateUnitList reads the list text,
// splits it at "|" into designator and number, and settles the forms that need no number match.
// Otherwise MatchUnitNumber fits the number and names the input slot, which MatchUnitDesignator
// needs to compare designators, so the order of the two calls is fixed. The codes end in RankLevel
// and RankClass, and penalties are added to StreetPoints along the way.
constexpr int kRunUnitSplitPending = 51;
constexpr int kRunShortUnit = 61;
constexpr int kFlagOfficeUnitDropped = 37;
constexpr int kRecordUnitMatched = 0;
constexpr int kRecordNoUnitNeeded = 1;
// The starting value of the unit code. A candidate without a list keeps it and leaves with
// RankLevel 10, RankClass 4 and no points added.
constexpr std::uint32_t kNoList = 10;
constexpr std::uint32_t kNoNumberNeeded = 9;
constexpr std::uint32_t kDesignatorMismatch = 4;
constexpr std::uint32_t kDesignatorOneSided = 2;

// The scan starts at 1, so "1+20" counts as a range while a bare "+" does not.
bool OperatorAbove0(const ByteString& t) {
  for (std::uint32_t i = 1; i < t.GetLength(); ++i) {
    const char c = static_cast<char>(t.GetCharAt(i));
    if (c == '+' || c == '=' || c == '~') return true;
  }
  return false;
}

bool HoldsOperator(const ByteString& t) {
  return t.FindChar('+') != ByteString::kNotFound || t.FindChar('=') != ByteString::kNotFound ||
         t.FindChar('~') != ByteString::kNotFound;
}

}  // namespace

std::uint32_t CassMatcher::MatchUnitDesignator(const CassProcessor& p, const ByteString& d,
                                               std::int32_t slot) {
  if (slot > 4) return kDesignatorMismatch;
  const bool second = slot == 2;
  const ByteString& input = second ? p.Parsed.UnitType2 : p.Parsed.UnitType1;
  const ByteString& other = second ? p.Parsed.UnitType1 : p.Parsed.UnitType2;
  const ByteString& alternate = second ? p.Standard.UnitType2 : p.Standard.UnitType1;
  // An absent designator on either side gives 2 before the comparisons, so it is not scored as a
  // mismatch.
  if (Empty(d) || Empty(input)) return kDesignatorOneSided;
  if (Uppercased(input).Equals(d)) return 0;
  if (Is(input, "#")) {
    // A "#" passes for the list's designator unless the other slot holds a real one. With "#"
    // first and "STE" second the result is 4; with the second empty or "#" it is 0. For slot 2 an
    // empty first designator counts as real too.
    const bool otherReal = !Is(other, "#") && (second || !Empty(other));
    return otherReal ? kDesignatorMismatch : 0;
  }
  return alternate.Equals(d) ? 0 : kDesignatorMismatch;
}

bool CassMatcher::CheckCandidateUnitList(CassProcessor& p, CassCandidate& c, std::uint32_t id) {
  ByteString text(m_pAllocator);
  // Id 0 or an id past the table means no list: the text stays empty and the scoring block is
  // skipped.
  if (id != 0 && id <= m_usTables.SlotCount(UsTableRoles::kUnitListTexts)) {
    text = m_usTables.ReadText(UsTableRoles::kUnitListTexts, id);
  }
  c.UnitListText.Set(text);
  text.Trim();
  UsAddressParts& a = p.Parsed.Parts;
  UsAddressParts& b = p.Standard.Parts;
  const ByteString& post = a.PostDirectional.Get();
  // The candidate has no postdirectional, so the input's short one is read as the end of its unit:
  // "12" and "N" become "12N". This must happen before MatchUnitNumber reads the unit, and it
  // changes the input for later candidates too.
  if (p.RunFlags[kRunShortUnit] != 0 && Empty(c.Parts.PostDirectional.Get()) && !Empty(post) &&
      post.GetLength() <= 2) {
    const ByteString moved(post);
    p.Parsed.UnitNumber1.Append(moved);
    p.Standard.UnitNumber1.Append(moved);
    p.Standard.UnitNumber1.ToUpper();
    ClearLazy(a.PostDirectional);
    ClearLazy(b.PostDirectional);
    a.JoinStreet();
    b.JoinStreet();
  }
  std::uint32_t unitCode = kNoList;
  std::uint32_t designatorCode = kDesignatorMismatch;
  // Neither flag is reset here, so one set earlier stays, and noUnitNeeded is what the method
  // returns.
  std::uint8_t& noUnitNeeded = c.RecordFlags[kRecordNoUnitNeeded];
  std::uint8_t& fullyMatched = c.RecordFlags[kRecordUnitMatched];
  if (!Empty(text)) {
    ByteString designator(m_pAllocator), number(m_pAllocator);
    text.SplitAt(ByteString(m_pAllocator, "|"), designator, number, -1);
    const bool splitPending = p.RunFlags[kRunUnitSplitPending] != 0;
    bool decided = false;
    if (StartsWith(number, "+") && !splitPending && Empty(designator)) {
      unitCode = kNoNumberNeeded;
      noUnitNeeded = 1;
      designatorCode = kDesignatorOneSided;
      c.StreetPoints += 2;
      decided = true;
    } else if (StartsWith(number, "+") && !splitPending &&
               designator.Equals(p.Standard.UnitType1)) {
      // This 9 is provisional: decided stays false, so MatchUnitNumber runs below and its code
      // replaces it.
      unitCode = kNoNumberNeeded;
      if (!Empty(p.Parsed.UnitNumber1)) c.StreetPoints += 1;
    } else if (StartsWith(number, "%")) {
      number.RemoveChar('%');
      designatorCode = kDesignatorOneSided;
      unitCode = kNoNumberNeeded;
      c.StreetPoints += 2;
      decided = true;
    }
    if (!Empty(number)) {
      ByteString marks(m_pAllocator);
      ByteString head(m_pAllocator);
      // The marks after "!" must come off before matching: "1+20!L" leaves "1+20" and sets the
      // range mark.
      if (number.SplitAt(ByteString(m_pAllocator, "!"), head, marks, -1)) {
        number.Assign(head);
        if (marks.FindChar('L') != ByteString::kNotFound) {
          c.UnitRangeMark.SetCString("L");
          c.UnitRangeValue.SetCString("00");
        }
      }
    }
    // Stored ahead of the match because MatchUnitNumber reads the candidate's designator and may
    // replace its unit number.
    c.UnitDesignator1.Set(designator);
    c.UnitNumber1.Set(number);
    if (!decided) {
      // A bare "+" arrives here when the split-pending flag kept the first branch from deciding;
      // it is scored the same way.
      if (unitCode == kNoList && !Is(c.UnitRangeMark.Get(), "L") &&
          (Is(number, "+") || Is(number, "%")) && Empty(designator)) {
        c.StreetPoints += 2;
        noUnitNeeded = 1;
        designatorCode = kDesignatorOneSided;
        unitCode = kNoNumberNeeded;
      } else {
        std::int32_t slot = -1;
        const std::uint32_t code = MatchUnitNumber(p, c, number, &slot);
        c.DesignatorSlot = static_cast<std::uint32_t>(slot);
        unitCode = code;
        switch (code) {
          case 0: break;
          case 4: c.StreetPoints += 3; break;
          case 1:
          case 3:
          case 6: c.StreetPoints += 1; break;
          case 5: {
            ByteString joined(p.Parsed.UnitNumber1);
            joined.Append(p.Parsed.UnitNumber2);
            joined.ToUpper();
            number.Assign(joined);
            break;
          }
          case 2:
            if (StartsWith(number, "-")) {
              number.RemoveChar('-');
            } else {
              c.StreetPoints += 2;
            }
            break;
          default: c.StreetPoints += 2; break;
        }
        // For these codes a range gives way to the unit the input gave: "1+20" with "12" in slot 3
        // leaves "12" in the candidate.
        if (OperatorAbove0(number) && (unitCode <= 4 || unitCode == 6 || unitCode == 8)) {
          if (slot == 3 || slot == 4) {
            number.Assign(IsOrdinalNumber(p.Standard.UnitNumber1) && code == 0
                              ? p.Standard.UnitNumber1
                              : Uppercased(p.Parsed.UnitNumber1));
          } else if (slot == 2) {
            number.Assign(Uppercased(p.Parsed.UnitNumber2));
          }
          c.MatchValue3 = 3;
        }
        // No slot fitted. With unit code 10 the points add up to 7: 2 from the switch, 2 here and
        // 3 for the designator mismatch below.
        if (slot == -1) {
          designatorCode = kDesignatorMismatch;
          c.StreetPoints += 2;
        } else {
          designatorCode = MatchUnitDesignator(p, designator, slot);
        }
        // The number match may have put the unit into the candidate itself.
        if (code != 6) c.UnitNumber1.Set(number);
        const bool hashInput = Is(p.Parsed.UnitType1, "#");
        const bool hashSecond = Is(p.Parsed.UnitType2, "#");
        // A "#" accepted as the designator adds no points in this branch, but unit codes 8 and 9
        // raise its code from 0 to 3.
        if (hashInput && designatorCode == 0) {
          if (unitCode == 8 || unitCode == 9) {
            designatorCode = 3;
          } else if (unitCode == 0) {
            fullyMatched = 1;
          }
        } else if (unitCode == 0 && designatorCode == kDesignatorMismatch) {
          // The number fits and the designator differs: 1 point, or 2 when the second input
          // designator is "#" or the list number is a bare "+".
          if (Is(number, "+") && !hashSecond) {
            c.StreetPoints += 2;
          } else {
            c.StreetPoints += 1 + (hashSecond ? 1 : 0);
          }
        } else if (designatorCode == kDesignatorMismatch) {
          c.StreetPoints += 3;
        } else if (designatorCode == 0) {
          if (unitCode == 0 || unitCode == 8) fullyMatched = 1;
        } else if (designatorCode >= 1 && designatorCode <= 3) {
          c.StreetPoints += 1;
        }
      }
    }
  }
  c.RankLevel = static_cast<std::int32_t>(unitCode);
  c.RankClass = static_cast<std::int32_t>(designatorCode);
  // A range that is still unresolved must not stand as the candidate's unit, so number and
  // designator are cleared together.
  if (HoldsOperator(c.UnitNumber1.Get())) {
    ClearLazy(c.UnitNumber1);
    ClearLazy(c.UnitDesignator1);
  } else if (!Empty(c.UnitNumber1.Get()) && !Empty(c.UnitDesignator1.Get()) &&
             unitCode == kNoNumberNeeded && Is(p.Parsed.UnitType1, "OFC") &&
             Empty(p.Parsed.UnitNumber1)) {
    // An "OFC" input without a number leaves the candidate its designator but not its number, and
    // the flag records this.
    ClearLazy(c.UnitNumber1);
    c.MatchFlags[kFlagOfficeUnitDropped] = 1;
  }
  return noUnitNeeded != 0;
}

}  // namespace QV
