// CassMatcher::MatchUnitNumber: whether the input's unit numbers fit the
// unit number part of a candidate's unit list, tried in several forms
// (leading zeros, the part after a dash, a number joined with a letter
// unit, letters of the primary number), mapped to the unit match code the
// unit-list check scores, with the input designator slot the match used.
#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/HouseNumberMatch.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"

namespace QV {

namespace {

using namespace MatcherText;

// Tries the input's unit against a candidate's range in several spellings and turns the outcome
// into the code that CheckCandidateUnitList scores. Run goes from the plain first unit to joined,
// dash and second-unit forms and leaves early when one of these matches in full. Otherwise Result
// maps the code that remains, and may still look for the unit in the letters of the primary
// number. Range, candidate and parsed input are shared by reference: steps may rewrite the range,
// move letters into the unit or swap units, and later steps and the caller see the change.
constexpr int kFlagNumberMatched = 17;
constexpr std::int32_t kFullMatch = 13;

bool IsLetterChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool HoldsAny(const ByteString& t, const char* chars) {
  for (const char* c = chars; *c != '\0'; ++c) {
    if (t.FindChar(static_cast<std::uint8_t>(*c)) != ByteString::kNotFound) return true;
  }
  return false;
}

// "A-12" passes and "-12" does not, since nothing stands before its dash.
bool DashAbove0(const ByteString& t) {
  const std::uint32_t at = t.FindChar('-');
  return at != ByteString::kNotFound && at > 0;
}

// The trailing run of letters of the primary number; with `dropDot` a
// final "." is left out first (and reported).
ByteString LetterSuffix(const ByteString& pn, bool dropDot, bool* dot) {
  std::uint32_t end = pn.GetLength();
  *dot = false;
  if (dropDot && end > 0 && pn.GetCharAt(end - 1) == '.') {
    --end;
    *dot = true;
  }
  std::uint32_t start = end;
  while (start > 0 && IsLetterChar(static_cast<char>(pn.GetCharAt(start - 1)))) --start;
  // Without letters at the end, start equals end and the result is empty. "12AB." gives "AB" when
  // the dot is dropped and nothing when it is not.
  return Uppercased(ByteString(pn.GetAllocator(), pn.GetBuffer() + start, end - start));
}

// Parsed and Standard fields move together so that unit 2 stays the same unit in both. The copy is
// needed because the first Assign overwrites the value.
void SwapUnits2And3(CassProcessor& p) {
  ByteString* pairs[][2] = {{&p.Parsed.UnitType2, &p.Parsed.UnitType3},
                            {&p.Parsed.UnitNumber2, &p.Parsed.UnitNumber3},
                            {&p.Standard.UnitType2, &p.Standard.UnitType3},
                            {&p.Standard.UnitTypeAlt2, &p.Standard.UnitTypeAlt3},
                            {&p.Standard.UnitNumber2, &p.Standard.UnitNumber3}};
  for (auto& pair : pairs) {
    const ByteString keep(*pair[0]);
    pair[0]->Assign(*pair[1]);
    pair[1]->Assign(keep);
  }
}

class UnitNumberMatch {
 public:
  UnitNumberMatch(CassMatcher& m, CassProcessor& p, CassCandidate& c, ByteString& range,
                  std::int32_t* slot)
      : m_(m), p_(p), c_(c), r_(range), slot_(slot), a_(m.m_pAllocator) {}

  std::uint32_t Run();

 private:
  // The number goes in as a copy, the range as the caller's own string. The flag passed along here
  // is read by Result before it tries the letter range.
  std::int32_t Match(const ByteString& number) {
    ByteString n(number);
    return MatchHouseNumber(a_, n, r_, &c_.MatchFlags[kFlagNumberMatched]);
  }
  std::uint32_t Result(std::int32_t c);
  std::uint32_t LetterRange(bool dropDot, bool counterMinus4);
  bool LetterAfterUnit();

  CassMatcher& m_;
  CassProcessor& p_;
  CassCandidate& c_;
  ByteString& r_;
  std::int32_t* slot_;
  ZBRL::Allocator* a_;
};

// The letter-range test: the primary number's letter suffix within the
// range's letters moves into the unit.
std::uint32_t UnitNumberMatch::LetterRange(bool dropDot, bool counterMinus4) {
  bool dot = false;
  ByteString& pn = c_.PrimaryNumber.Materialise();
  const ByteString l = LetterSuffix(pn, dropDot, &dot);
  ByteString low(a_), high(a_);
  // "A+D" gives low "A" and high "D"; without a "+" the whole range is the upper end.
  if (!r_.SplitAt(ByteString(a_, "+"), low, high, -1)) high.Assign(r_);
  // An empty lower end is open, but a lower end fails a primary number without letters. For "A+D"
  // and "12C" both tests hold, as C lies between A and D.
  auto fitsLow = [&] {
    if (Empty(low)) return true;
    if (Empty(l)) return false;
    return !low.Greater(l);
  };
  // The upper end works the other way round: a number without letters fits, while a letter with no
  // upper end fails.
  auto fitsHigh = [&] {
    if (Empty(l)) return true;
    if (Empty(high)) return false;
    return !high.Less(l);
  };
  if (!fitsLow() || !fitsHigh()) return 10;
  // The candidate changes from here on, so both tests must have passed first: "12C" becomes "12",
  // and "C" becomes its unit.
  pn.Truncate(static_cast<std::int32_t>(pn.GetLength() - l.GetLength() - (dot ? 1 : 0)));
  c_.MatchKind = kFullMatch;
  // The two modes lower a score above 3 differently: 6 becomes 2 in the first and 1 in the second.
  // A score of 3 or less stays.
  if (counterMinus4) {
    if (c_.StreetPoints > 3) c_.StreetPoints -= 4;
  } else if (c_.StreetPoints > 3) {
    c_.StreetPoints = 1;
  }
  c_.UnitNumber1.Set(l);
  *slot_ = 3;
  return 6;
}

// The letter-after-the-input-unit test: the range is the input unit and
// the primary number's letters.
bool UnitNumberMatch::LetterAfterUnit() {
  bool dot = false;
  ByteString& pn = c_.PrimaryNumber.Materialise();
  const ByteString l = LetterSuffix(pn, true, &dot);
  ByteString x(Uppercased(p_.Standard.UnitNumber1));
  x.Append(l);
  // Unit "5" and primary number "12B" give "5B", which must be the range or its beginning. A
  // failure returns before score, kind or numbers are touched.
  if (Empty(l) || !(r_.Equals(x) || StartsWith(r_, x))) return false;
  // The correction depends on the old MatchKind, so it must come before the kind is overwritten.
  // For kind 2, 5 points become 1 and 3 become 2.
  if (c_.MatchKind == 2) {
    if (c_.StreetPoints > 3) {
      c_.StreetPoints -= 4;
    } else if (c_.StreetPoints == 3) {
      c_.StreetPoints -= 1;
    }
  } else if (c_.MatchKind == 7 && c_.StreetPoints > 0) {
    c_.StreetPoints -= 1;
  }
  pn.Truncate(static_cast<std::int32_t>(pn.GetLength() - l.GetLength() - (dot ? 1 : 0)));
  // A dash left at the end that is the number's only dash goes too.
  if (pn.GetLength() > 0 && pn.FindChar('-') == pn.GetLength() - 1) {
    pn.Truncate(static_cast<std::int32_t>(pn.GetLength() - 1));
  }
  c_.MatchKind = kFullMatch;
  c_.UnitNumber1.Set(x);
  *slot_ = 3;
  return true;
}

// Several cases set the slot or move letters besides giving a code, so this belongs at the end of
// Run, after the last form has been tried.
std::uint32_t UnitNumberMatch::Result(std::int32_t c) {
  const ByteString& n1 = p_.Parsed.UnitNumber1;
  const ByteString& n1s = p_.Standard.UnitNumber1;
  switch (c) {
    case 13: return 0;
    case 10: return 2;
    case 9: return 3;
    case 4:
    case 11: return 1;
    case 7: return IsOrdinalNumber(n1) ? 0 : 6;
    case 3:
    case 5:
    case 6:
    case 8: return 6;
    default: break;
  }
  if (c > 13) {
    if (Empty(n1)) {
      *slot_ = 0;
      return 10;
    }
    return 8;
  }
  if (c == 1) {
    *slot_ = 1;
    return Is(p_.Standard.UnitType1, "#") && Is(p_.Standard.UnitType2, "#") ? 8 : 9;
  }
  const bool mixedRange = r_.HasLettersAndDigits() || n1s.HasLettersAndDigits();
  if (c == 0) {
    *slot_ = -1;
    // Slot -1 tells the caller that nothing fitted; LetterRange sets it to 3 when it succeeds.
    if (c_.MatchKind == 2 && c_.MatchFlags[kFlagNumberMatched] == 0) return LetterRange(false, false);
    if (Contains(r_, n1s) && mixedRange && (c_.MatchKind == 2 || c_.MatchKind == 7)) {
      return LetterAfterUnit() ? 6 : 10;
    }
    return 10;
  }
  // Codes 2 and 12.
  const bool isRange = HoldsAny(r_, "=%+~");
  if (Empty(n1) || (DashAbove0(n1) && isRange)) {
    *slot_ = 0;
    if (c_.MatchKind == 2 && c_.MatchFlags[kFlagNumberMatched] == 0) return LetterRange(true, true);
    return 10;
  }
  if (Contains(r_, n1s) && mixedRange) {
    *slot_ = 3;
    // The result is not used, as the code is 6 either way; the call matters for the letters it may
    // move into the candidate's unit.
    if (c_.MatchKind == 2 || c_.MatchKind == 7) LetterAfterUnit();
    return 6;
  }
  // A plain unit gets 8 and keeps the slot already set. A mixed one such as "12B" costs 2 points
  // here, and the caller adds 1 for code 6, which makes 3.
  if (!n1s.HasLettersAndDigits()) return 8;
  *slot_ = 3;
  c_.StreetPoints += 2;
  return 6;
}

std::uint32_t UnitNumberMatch::Run() {
  const ByteString& n1 = p_.Parsed.UnitNumber1;
  const ByteString& n1s = p_.Standard.UnitNumber1;
  if (Empty(n1)) {
    if (Is(r_, "+") && !Empty(p_.Parsed.UnitType1) && !Empty(c_.UnitDesignator1.Get())) {
      *slot_ = 3;
      return 0;
    }
    // An empty unit ends here unless a kind 2 match has a primary number of letters and digits,
    // where Result can still look for the unit.
    if (!(c_.PrimaryNumber.Get().HasLettersAndDigits() && c_.MatchKind == 2)) {
      p_.ElementStatus.SetDigit1(14, 2);
      p_.ElementStatus.SetDigit2(14, 1);
      *slot_ = 1;
      return 9;
    }
  }
  const ByteString u1 = Uppercased(n1);
  const ByteString u2 = Uppercased(p_.Parsed.UnitNumber2);
  std::int32_t c = 0;
  const bool n1Zero = n1.GetCharAt(0) == '0';
  const bool rZero = r_.GetCharAt(0) == '0';
  // When just the input has a leading zero, its standard form is matched instead. On codes 2, 10
  // and 13 that form also replaces the range, for later steps and for the caller.
  if (n1Zero && !rZero) {
    c = Match(n1s);
    if (c == 2 || c == 10 || c == 13) r_.Assign(n1s);
  } else if (rZero && !n1Zero) {
    std::uint32_t z = 0;
    while (z < r_.GetLength() && r_.GetCharAt(z) == '0') ++z;
    ByteString prefixed(a_);
    // The range's zeros are put before the input: range "001+020" and unit "5" give "005". With
    // more than six zeros none are added.
    if (z >= 1 && z <= 6) {
      for (std::uint32_t i = 0; i < z; ++i) prefixed.AppendChar('0');
    }
    prefixed.Append(u1);
    c = Match(prefixed);
    if (c == 2 || c == 10 || c == 13) r_.Assign(prefixed);
  } else {
    c = Match(u1);
    if (c == 5) c = 2;
  }
  // A code other than 0 and 2 settles the first unit, so its joined, dash and kind 6 forms are
  // skipped; the second unit is still tried.
  bool toRule6 = c != 0 && c != 2;
  if (toRule6) *slot_ = 3;
  if (!toRule6) {
    const ByteString& n2 = p_.Parsed.UnitNumber2;
    if (n2.IsLettersOrBlanks() && !n1.IsLettersOrBlanks() && Is(p_.Parsed.UnitType1, "#") &&
        Is(p_.Parsed.UnitType2, "#")) {
      // Units "# 12 # B" are tried as "12B". On code 5 the caller joins the two numbers again to
      // fill the candidate.
      ByteString joined(u1);
      joined.Append(u2);
      if (Match(joined) == kFullMatch) {
        *slot_ = 3;
        return 5;
      }
    }
    if (c == 2) {
      *slot_ = 3;
      toRule6 = true;
    }
  }
  // Of "A-12" just "12" is tried. A full match gives 4; another non-zero code replaces the 0 and
  // ends the forms of the first unit.
  if (!toRule6 && DashAbove0(n1)) {
    const std::uint32_t dash = u1.FindChar('-');
    const ByteString after(a_, u1.GetBuffer() + dash + 1, u1.GetLength() - dash - 1);
    const std::int32_t c2 = Match(after);
    if (c2 == kFullMatch) {
      *slot_ = 3;
      return 4;
    }
    if (c2 != 0) {
      *slot_ = 3;
      c = c2;
      toRule6 = true;
    }
  }
  // The part after the primary number's dash goes before the unit, and is first taken out of the
  // unit so that it does not double: "100-3" with "B2" gives "3B2", and with "3B" gives "3B".
  if (!toRule6 && n1.HasLettersAndDigits() && c_.MatchKind == 6) {
    const ByteString& number = p_.Parsed.PrimaryNumber;
    const std::uint32_t dash = number.FindChar('-');
    const ByteString t = dash == ByteString::kNotFound
                             ? ByteString(a_)
                             : ByteString(a_, number.GetBuffer() + dash + 1,
                                          number.GetLength() - dash - 1);
    ByteString x(t);
    ByteString rest(n1);
    if (!Empty(t)) rest.Replace(t, ByteString(a_, ""));
    x.Append(rest);
    x.ToUpper();
    const std::int32_t c2 = Match(x);
    if (c2 == kFullMatch) {
      c_.UnitNumber1.Set(x);
      *slot_ = 3;
      return 6;
    }
    if (c2 != 0) {
      *slot_ = 3;
      c = c2;
    }
  }
  // The second and third input units.
  const ByteString& n2 = p_.Parsed.UnitNumber2;
  if (!Empty(n2) && !u2.Equals(u1)) {
    std::int32_t c2 = Match(u2);
    // A fitting third unit is swapped into second place because slot 2 makes the caller read the
    // second unit's fields.
    if (!Empty(p_.Parsed.UnitNumber3) && c == 0 && c2 == 0 &&
        Match(p_.Parsed.UnitNumber3) == kFullMatch) {
      SwapUnits2And3(p_);
      c2 = kFullMatch;
    }
    if (c2 == kFullMatch && c != kFullMatch) {
      *slot_ = 2;
      return 0;
    }
  }
  return Result(c);
}

}  // namespace

// The range is input and output at once: the caller goes on with the text left in it.
std::uint32_t CassMatcher::MatchUnitNumber(CassProcessor& p, CassCandidate& c, ByteString& range,
                                           std::int32_t* slot) {
  UnitNumberMatch match(*this, p, c, range, slot);
  return match.Run();
}

}  // namespace QV
