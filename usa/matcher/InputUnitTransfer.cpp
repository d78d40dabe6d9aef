// CassMatcher::ApplyInputUnit: which of the input's secondary units a
// result candidate carries before it is filled from a matcher candidate.
// Input unit 1 may first be discarded (it belongs to the street or the
// primary number) or the units shifted; then the candidate's three unit
// slots are written from the input in the form its unit match asks for.
//
// The choice is a chain of named steps (the unit match code and the
// designator slot select the path), written as functions returning the
// next step.
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"

namespace QV {

namespace {

using namespace MatcherText;

constexpr int kRunUnitSplitPending = 51;
constexpr int kRunShiftUnits = 52;
constexpr int kRunUnitFromStreet = 59;
constexpr int kRunUnitNumberExtended = 60;
constexpr std::uint32_t kNoList = 10;

// A dash at position 0 does not count: "12-5" passes, "-5" does not.
bool DashAbove0(const ByteString& t) {
  const std::uint32_t at = t.FindChar('-');
  return at != ByteString::kNotFound && at > 0;
}

// W and K treat a candidate text with one of these marks like an empty one, so the input's unit
// may replace it.
bool HoldsRangeMark(const ByteString& t) {
  for (char ch : {'%', '+', '=', '~'}) {
    if (t.FindChar(static_cast<std::uint8_t>(ch)) != ByteString::kNotFound) return true;
  }
  return false;
}

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// kZ, kZ2 and kH only route and are decided inside Run; kTrue and kFalse end the walk with its
// answer.
enum class Step { kX, kZ, kZ2, kV, kY, kW, kI, kH, kJ, kK, kTrue, kFalse };

class UnitTransfer {
 public:
  UnitTransfer(CassProcessor& p, CassCandidate& c) : p_(p), c_(c) {}

  bool Run(const CassMatcher& m);

 private:
  // Input unit k (1 to 3): designator and number as read (D, N), the
  // designator's alternate form, second text and the number's second form
  // (Ds, X, Ns); the candidate's slot k (designator, second text, number).
  template <class T>
  static T& Pick(int k, T& one, T& two, T& three) {
    return k == 1 ? one : k == 2 ? two : three;
  }
  ByteString& D(int k) {
    return Pick(k, p_.Parsed.UnitType1, p_.Parsed.UnitType2, p_.Parsed.UnitType3);
  }
  ByteString& N(int k) {
    return Pick(k, p_.Parsed.UnitNumber1, p_.Parsed.UnitNumber2, p_.Parsed.UnitNumber3);
  }
  ByteString& Ds(int k) {
    return Pick(k, p_.Standard.UnitType1, p_.Standard.UnitType2, p_.Standard.UnitType3);
  }
  ByteString& X(int k) {
    return Pick(k, p_.Standard.UnitTypeAlt1, p_.Standard.UnitTypeAlt2, p_.Standard.UnitTypeAlt3);
  }
  ByteString& Ns(int k) {
    return Pick(k, p_.Standard.UnitNumber1, p_.Standard.UnitNumber2, p_.Standard.UnitNumber3);
  }
  LazyByteString& SlotDesignator(int k) {
    return Pick(k, c_.UnitDesignator1, c_.UnitDesignator2, c_.UnitDesignator3);
  }
  LazyByteString& SlotSecond(int k) {
    return Pick(k, c_.UnitDesignator1Alt, c_.UnitDesignator2Alt, c_.UnitDesignator3Alt);
  }
  LazyByteString& SlotNumber(int k) {
    return Pick(k, c_.UnitNumber1, c_.UnitNumber2, c_.UnitNumber3);
  }
  bool Flag(int k) const { return p_.RunFlags[k] != 0; }
  // The texts of the input that may carry a "#" of their own.
  bool TestedTextsHoldHash(bool firstOnly) const {
    const ByteString* texts[] = {&p_.Input.DeliveryLine, &p_.Input.DeliveryLine2,
                                 &p_.Input.SecondaryNumber};
    for (int i = 0; i < (firstOnly ? 1 : 3); ++i) {
      if (texts[i]->FindChar('#') != ByteString::kNotFound) return true;
    }
    return false;
  }
  // Units 2 and 3 keep their places, unlike in ShiftDown.
  void ClearUnit1() {
    D(1).Clear();
    N(1).Clear();
    Ds(1).Clear();
    Ns(1).Clear();
  }
  void ShiftDown() {
    // Ascending order matters: unit 1 must take unit 2 before unit 2 is overwritten by unit 3, so
    // A, B, C becomes B, C, empty.
    for (int k = 1; k <= 2; ++k) {
      D(k).Assign(D(k + 1));
      N(k).Assign(N(k + 1));
      Ds(k).Assign(Ds(k + 1));
      Ns(k).Assign(Ns(k + 1));
    }
    D(3).Clear();
    N(3).Clear();
    Ds(3).Clear();
    Ns(3).Clear();
  }
  bool DiscardsUnit1(const CassMatcher& m);
  Step Choose();
  Step V();
  Step Y();
  Step W();
  Step I();
  Step J();
  Step K();

  CassProcessor& p_;
  CassCandidate& c_;
  std::uint32_t code_ = 0;
  std::int32_t slot_ = 0;
};

// Steps 2 to 5: true when the transfer ends there (answer true).
bool UnitTransfer::DiscardsUnit1(const CassMatcher& m) {
  // Without this mark the walk never starts and the candidate's slots stay as they are; match
  // kinds 9 and 6 also clear the input's unit 1.
  if (c_.Parts.Marks[3] == 0) {
    if (c_.MatchKind == 9 || c_.MatchKind == 6) ClearUnit1();
    return true;
  }
  // The "#" exists only in the second form, not as read. If its number is also the last word of
  // the street text, it is taken as part of the street and the transfer ends.
  if (c_.Parts.Marks[0] != 0 && Is(Ds(1), "#") && !Empty(Ns(1)) && Empty(D(1))) {
    ByteString line(m.m_pAllocator);
    BuildStreetMatchText(line, p_);
    line.ToUpper();
    if (LastWordOf(line).Equals(Ns(1))) {
      Ds(1).Clear();
      Ns(1).Clear();
      N(1).Clear();
      return true;
    }
  }
  const ByteString& pn = c_.PrimaryNumber.Get();
  if (Is(D(1), "#") && DashAbove0(pn) && !TestedTextsHoldHash(false)) ClearUnit1();
  if (Flag(kRunShiftUnits)) {
    const ByteString& input = p_.Parsed.PrimaryNumber;
    // The lengths differ by exactly the dash: input "12-5" has four characters, candidate "125"
    // three. Only the first delivery line is searched for a "#" here.
    if (Is(D(1), "#") && pn.FindChar('-') == ByteString::kNotFound && DashAbove0(input) &&
        input.GetLength() == pn.GetLength() + 1 && !TestedTextsHoldHash(true)) {
      ClearUnit1();
    }
    // An empty primary number yields '\0', which fails the letter test below and avoids reading
    // before the start.
    const char last = pn.GetLength() == 0 ? '\0' : static_cast<char>(pn.GetCharAt(pn.GetLength() - 1));
    const bool letter = (last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z') || last == ' ';
    const ByteString n1 = Uppercased(N(1));
    if (Flag(kRunShiftUnits) && Is(c_.RecordType.Get(), "S") && letter && n1.GetLength() != 0 &&
        static_cast<char>(n1.GetCharAt(n1.GetLength() - 1)) == last) {
      // With primary number "12B", unit number "4B" loses the repeated letter and becomes "4"; a
      // unit number of just "B" has nothing left, so the later units move up.
      if (N(1).GetLength() > 1) {
        N(1).Truncate(static_cast<std::int32_t>(N(1).GetLength() - 1));
        Ns(1).Assign(N(1));
      } else {
        ShiftDown();
      }
      p_.RunFlags[kRunShiftUnits] = 0;
    }
    if (Flag(kRunShiftUnits) && (c_.MatchKind == 8 || c_.MatchKind == 12) && Is(D(1), "#") &&
        pn.FindChar('-') == ByteString::kNotFound && !TestedTextsHoldHash(true)) {
      ClearUnit1();
    }
  }
  // The unit number already stands as the last word of the candidate's street name, so keeping it
  // would carry it twice.
  if (Flag(kRunUnitFromStreet) && LastWordOf(c_.Parts.StreetName.Get()).Equals(Uppercased(N(1)))) {
    ClearUnit1();
  }
  return false;
}

Step UnitTransfer::Choose() {
  const bool f51 = Flag(kRunUnitSplitPending);
  // False only when the input has a unit 1 number, the slot is at most 1, the firm score is below
  // or above 10000, and the candidate holds a unit or a reference firm.
  const bool toX = slot_ > 1 || Empty(Ns(1)) || c_.FirmScore == 10000 ||
                   (Empty(c_.UnitDesignator1.Get()) && Empty(c_.UnitNumber1.Get()) &&
                    Empty(c_.ReferenceFirm.Get()));
  if (!toX) {
    if (!f51) {
      slot_ = -1;
      return Step::kY;
    }
    if (code_ == 4 || code_ == 8) {
      slot_ = -1;
      return Step::kZ;
    }
    if (code_ != 0) return Step::kZ;
    return slot_ == 2 ? Step::kV : Step::kW;
  }
  if (code_ == 4 || code_ == 8) {
    // Later steps only ask whether slot_ is 2, so -1 keeps codes 4 and 8 out of V and out of the
    // swapped order in W.
    slot_ = -1;
    return f51 ? Step::kZ : Step::kY;
  }
  if (!f51) return slot_ == 2 ? Step::kV : Step::kY;
  if (code_ != 0) return Step::kZ;
  return slot_ == 2 ? Step::kV : Step::kW;
}

Step UnitTransfer::V() {
  // A unit read with a bare "#" is not copied whole; it goes through the designator steps instead.
  if (Is(D(1), "#")) return Step::kY;
  if (!Empty(c_.ReferenceFirm.Get())) c_.Firm.SetFromLazy(c_.ReferenceFirm);
  c_.UnitFirmScore = c_.FirmScore;
  for (int k = 1; k <= 3; ++k) {
    SlotDesignator(k).Set(Ds(k));
    SlotSecond(k).Set(X(k));
    SlotNumber(k).Set(Ns(k));
  }
  return Step::kTrue;
}

Step UnitTransfer::Y() {
  // Code 10 takes the designators as read, and J then takes the numbers as read too; other codes
  // use the second forms.
  if (code_ != kNoList) return Step::kW;
  SlotDesignator(1).Set(D(1));
  SlotDesignator(2).Set(D(2));
  return Step::kH;
}

Step UnitTransfer::W() {
  const ByteString& designator = c_.UnitDesignator1.Get();
  // A plain designator of the candidate stays in slot 1, and only slot 2 is filled. With slot_ 2
  // it comes from input unit 1, the same swap K makes for the numbers.
  if (Empty(designator) || HoldsRangeMark(designator)) return Step::kI;
  const int from = slot_ == 2 ? 1 : 2;
  SlotDesignator(2).Set(Ds(from));
  SlotSecond(2).Set(X(from));
  return Step::kH;
}

Step UnitTransfer::I() {
  if (Flag(kRunUnitSplitPending) && !Flag(kRunShiftUnits)) return Step::kZ2;
  for (int k = 1; k <= 3; ++k) {
    SlotDesignator(k).Set(Ds(k));
    SlotSecond(k).Set(X(k));
  }
  return Step::kH;
}

Step UnitTransfer::J() {
  // Must be read before the switch overwrites the number; code 1 compares the new length with it.
  const std::uint32_t former = c_.UnitNumber1.Get().GetLength();
  switch (code_) {
    case kNoList:
      for (int k = 1; k <= 3; ++k) SlotNumber(k).Set(N(k));
      return Step::kFalse;
    case 4:
    case 8:
      // A number read with a leading zero, such as "012", is carried as read.
      for (int k = 1; k <= 3; ++k) SlotNumber(k).Set(N(k).GetCharAt(0) == '0' ? N(k) : Ns(k));
      return Step::kFalse;
    case 5: {
      // Units 1 and 2 merge into slot 1, "4" and "b" giving "4B", so unit 3 moves into the freed
      // slot 2.
      ByteString joined(N(1));
      if (!Empty(N(2))) joined.Append(N(2));
      joined.ToUpper();
      c_.UnitNumber1.Set(joined);
      ClearLazy(c_.UnitNumber2);
      ClearLazy(c_.UnitDesignator2);
      c_.UnitNumber2.Set(Ns(3));
      c_.UnitDesignator2.Set(Ds(3));
      return Step::kFalse;
    }
    case 3:
      for (int k = 1; k <= 3; ++k) SlotNumber(k).Set(Ns(k));
      if (c_.UnitNumber1.IsSet()) c_.UnitNumber1.Materialise().RemoveChar('-');
      return Step::kFalse;
    case 1: {
      for (int k = 1; k <= 3; ++k) {
        SlotNumber(k).Set(Flag(kRunUnitNumberExtended) ? Uppercased(N(k)) : Ns(k));
      }
      const std::uint32_t n = c_.UnitNumber1.Get().GetLength();
      // Only a number as long as the one it replaces is rotated, so that letters and digits can
      // trade places.
      if (n != 0 && n == former) {
        ByteString& number = c_.UnitNumber1.Materialise();
        // Taken once before the loop, because rotation changes the ends. "B4" ends in a digit and
        // turns until a digit leads, giving "4B"; "4B" turns until a non-digit leads, giving "B4";
        // "12" stops at once.
        const bool endsDigit = IsDigitChar(static_cast<char>(number.GetCharAt(n - 1)));
        const bool startsDigit = IsDigitChar(static_cast<char>(number.GetCharAt(0)));
        if (endsDigit || startsDigit) {
          // Rotating by one character at a time ends within its length.
          for (std::uint32_t turn = 0; turn < n; ++turn) {
            const bool digitFirst = IsDigitChar(static_cast<char>(number.GetCharAt(0)));
            if (endsDigit ? digitFirst : !digitFirst) break;
            ByteString rotated(number.GetAllocator(),
                               reinterpret_cast<const char*>(number.GetBuffer()) + 1, n - 1);
            rotated.AppendChar(number.GetCharAt(0));
            number.Assign(rotated);
          }
        }
      }
      return Step::kFalse;
    }
    default:
      return Step::kK;
  }
}

Step UnitTransfer::K() {
  const ByteString& n1 = c_.UnitNumber1.Get();
  // The candidate's own plain number stays in slot 1; the input only supplies the other slots.
  if (!Empty(n1) && !HoldsRangeMark(n1)) {
    c_.UnitNumber2.Set(slot_ == 2 ? Ns(1) : Ns(2));
    c_.UnitNumber3.Set(Ns(3));
    return Step::kFalse;
  }
  if (Flag(kRunUnitSplitPending) && Empty(c_.UnitDesignator1.Get()) && !Flag(kRunShiftUnits)) {
    return Step::kFalse;
  }
  const bool second = slot_ == 2;
  // With slot_ 2 the first two input units trade places: numbers "A" and "B" are stored as "B" and
  // "A".
  c_.UnitNumber1.Set(second ? Ns(2) : Ns(1));
  c_.UnitNumber2.Set(second ? Ns(1) : Ns(2));
  c_.UnitNumber3.Set(Ns(3));
  return Step::kFalse;
}

bool UnitTransfer::Run(const CassMatcher& m) {
  // Has to come first, since Choose and the steps test the units as this call leaves them.
  if (DiscardsUnit1(m)) return true;
  code_ = static_cast<std::uint32_t>(c_.RankLevel);
  slot_ = static_cast<std::int32_t>(c_.DesignatorSlot);
  const bool f51 = Flag(kRunUnitSplitPending);
  Step s = Choose();
  // Each step moves on along the chain; the walk ends within its length.
  for (int guard = 0; guard < 16; ++guard) {
    switch (s) {
      case Step::kX: s = Choose(); break;
      case Step::kZ:
        s = c_.MatchKind == 13 ? (slot_ == 2 ? Step::kV : Step::kY) : Step::kZ2;
        break;
      case Step::kZ2:
        // A nonzero code gets its numbers from J only for match kind 13; otherwise the walk ends
        // with the numbers untouched.
        s = code_ == 0 ? Step::kK : c_.MatchKind == 13 ? Step::kJ : Step::kFalse;
        break;
      case Step::kV: s = V(); break;
      case Step::kY: s = Y(); break;
      case Step::kW: s = W(); break;
      case Step::kI: s = I(); break;
      case Step::kH: s = f51 ? Step::kZ2 : Step::kJ; break;
      case Step::kJ: s = J(); break;
      case Step::kK: s = K(); break;
      case Step::kTrue: return true;
      case Step::kFalse: return false;
    }
  }
  return false;
}

}  // namespace

bool CassMatcher::ApplyInputUnit(CassProcessor& p, CassCandidate& c) {
  // Equal, nonzero counts answer true before the input units or the candidate are touched.
  if (m_stCountAtFinalStage != 0 && m_stCountAtFinalStage == m_stCandidatesAdded) return true;
  UnitTransfer transfer(p, c);
  return transfer.Run(*this);
}

}  // namespace QV
