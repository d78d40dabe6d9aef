// CassElementInputStatus: one status digit per element position of the
// input, by comparing the parsed, standardised and result values.
#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/CassResultWriter.h"
#include "usa/CassStatusPositions.h"
#include "usa/UsTextHelpers.h"

namespace QV {

namespace {

using namespace StatusPositions;

// Grades the input of a US request as twenty digits, one per element position, by comparing
// parsed, standardised and candidate texts. VisitStatusPositions fixes the order and the texts of
// the positions and hands them to a visitor; WriteElementInputStatus supplies one that appends the
// digit chosen by Digits. Empty input, scope limits and number or unit states are settled first,
// then agreeing texts go to Matched and the others to Changed. The order matters, because a digit
// can depend on those already built. Grading can also set codes in the processor's ElementStatus.
ByteString Joined(ZBRL::Allocator* a, const ByteString& x, const ByteString& y) {
  ByteString j(a, x);
  j.AppendChar(' ');
  j.Append(y);
  j.Trim();
  return j;
}

class Digits {
 public:
  // The first candidate is dereferenced at once, so the list must not be empty. `built` is held by
  // reference, and the caller reads the finished digits from it.
  Digits(CassProcessor& p, std::uint64_t i, bool validated, ByteString& built)
      : p_(p), c0_(*p.Candidates[0]), ci_(*p.Candidates[i]), validated_(validated), s_(built) {}

  void Append(const ByteString& a, const ByteString& b, const ByteString& c, int position) {
    s_.AppendChar(static_cast<std::uint8_t>('0' + Digit(a, b, c, position)));
  }

 private:
  // M reads the first candidate's flags and Mi those of the graded one; they agree when index 0 is
  // graded.
  bool M(int k) const { return c0_.MatchFlags[k] != 0; }
  bool Mi(int k) const { return ci_.MatchFlags[k] != 0; }
  bool Type(const char* t) const { return UsText::Equals(ci_.RecordType.Get(), t); }
  // The codes live in the request's ElementStatus, so they outlast this object and a later grading
  // sees them through Code.
  void MarkCode(int digit) { p_.ElementStatus.SetDigit1(static_cast<std::uint32_t>(digit), 6); }
  int Code(int digit) const { return p_.ElementStatus.GetDigit1(static_cast<std::uint32_t>(digit)); }
  // Both codes must still be 0, so a value set earlier is kept and the two are set together.
  void MarkZeroAndTwo() {
    if (Code(0) == 0 && Code(2) == 0) {
      MarkCode(0);
      MarkCode(2);
    }
  }
  int Digit(const ByteString& a, const ByteString& b, const ByteString& c, int pos);
  int Matched(const ByteString& a, const ByteString& b, const ByteString& c, int pos);
  int Changed(const ByteString& c, int pos);

  CassProcessor& p_;
  CassCandidate& c0_;
  CassCandidate& ci_;
  bool validated_;
  ByteString& s_;
};

int Digits::Digit(const ByteString& a, const ByteString& b, const ByteString& c, int pos) {
  if (!validated_) return a.IsEmpty() ? 0 : 3;
  if (a.IsEmpty()) return 0;
  // Outside certified mode a set scope gives 2 to given input from position 7, 9 or 13 up to 18.
  // With StreetLevelScope alone, position 7 is still graded but position 9 gets 2.
  if (p_.CertifiedMode == 0 &&
      ((p_.LocalityLevelScope != 0 && pos >= 7 && pos <= 18) ||
       (p_.StreetLevelScope != 0 && pos >= 9 && pos <= 18) ||
       (p_.DeliveryPointLevelScope != 0 && pos >= 13 && pos <= 18))) {
    return 2;
  }
  if (!M(4) && !M(31) && !M(32)) return 2;
  // Without a carrier route on the first candidate, an earlier 3 turns later given positions up to
  // 18 into 2. The scan starts at index 2, so a 3 at position 1 or 2 does not count. A city graded
  // 3 thus gives 2 at position 9, while the state at 5 is still graded on its own.
  if (c0_.CarrierRoute.Get().IsEmpty() && pos != 5 && pos != 6 && pos <= 18) {
    for (std::uint32_t k = 2; k < s_.GetLength(); ++k) {
      if (s_.GetCharAt(k) == '3') return 2;
    }
  }
  if (c.IsEmpty()) return pos == 13 || pos == 14 ? 2 : 1;
  // Flag 16 is tested before flag 15, so a candidate with both gets 4. Records of type "P" skip
  // both tests.
  if (pos == 9 || pos == 10) {
    if (Mi(16) && !Type("P")) return 4;
    if ((Mi(15) || ci_.NumberState == 0) && !Type("P")) return 3;
  }
  // UnitState 2 gives 3 here but not at position 16, where the value 3 does so if there is a
  // second unit number.
  if (pos == 15) {
    if (ci_.UnitState == -1 || ci_.UnitState == 2) return 3;
    if (ci_.UnitState == 1) return 2;
  }
  if (pos == 16 && !ci_.UnitNumber2.Get().IsEmpty()) {
    if (ci_.UnitState == -1 || ci_.UnitState == 3) return 3;
    if (ci_.UnitState == 1) return 2;
  }
  if ((pos == 9 || pos == 10) && ci_.NumberState == 1) return 2;
  if (pos >= 7 && pos <= 10 && !ci_.DualBoxNumber.Get().IsEmpty() && Type("P")) return 2;
  if (pos == 11 && !ci_.PrimaryNumber.Get().IsEmpty() && !Type("P")) return 2;
  // The standardised text is compared without uppercasing it, so a lower-case letter in it matches
  // only a result spelled the same way.
  const bool agrees = c.Equals(a) || c.Equals(Upper(a)) || Upper(c).Equals(Upper(a));
  const bool standard = c.Equals(b) || Upper(c).Equals(b);
  return agrees || standard ? Matched(a, b, c, pos) : Changed(c, pos);
}

int Digits::Matched(const ByteString& a, const ByteString& b, const ByteString& c, int pos) {
  // Agreeing text is not enough: the ZIP code still gets 3 when the step code is not 192 and flags
  // 4, 8 and 33 are all unset. Codes are set only if there is a city and both 0 and 2 are free;
  // code 4 also needs a state.
  if (pos == 1 && p_.StepCode != 192 && !M(4) && !M(8) && !M(33)) {
    if (!c0_.City.Get().IsEmpty() && Code(0) == 0 && Code(2) == 0) {
      MarkCode(0);
      MarkCode(2);
      if (!c0_.State.Get().IsEmpty()) MarkCode(4);
    }
    return 3;
  }
  // A state gets 3 without flag 4, and also with it when steps were applied and flags 5 and 32 are
  // set but 31 is not. Code 0 needs flag 31, so only the case without flag 4 can set it.
  if (pos == 5 && (!M(4) || (p_.StepsApplied != 0 && M(5) && !M(31) && M(32)))) {
    if (!c0_.City.Get().IsEmpty() && M(32) && Code(2) == 0) {
      MarkCode(4);
      MarkCode(2);
      if (M(31) && Code(0) == 0) MarkCode(0);
    }
    return 3;
  }
  bool toM7 = false, toM8 = false;
  // Apart from state 6000, the urbanization depends only on the closing text comparison.
  if (pos == 4) {
    if (ci_.UrbanizationState == 6000) return 2;
    toM7 = true;
  }
  if (!toM7) {
    // The reference name must equal the result exactly, case included; ResultDigits also accepts
    // the uppercased result.
    if ((pos == 13 || pos == 14 || pos == 17) && !ci_.ReferenceName.Get().Equals(c)) return 2;
    if ((pos == 11 || pos == 12) && p_.RunFlags[kHasPoBox] != 0 && !Type("P")) return 3;
    if (pos == 1 && !(p_.StepCode == 192 ||
                      (M(31) && (M(8) || !M(32) || p_.StepsApplied == 0 || M(5))))) {
      MarkZeroAndTwo();
      return 3;
    }
    if (pos == 2 && c0_.Zip.Get().Equals(p_.Parsed.Zip) && !M(31)) return 4;
    // With flag 8 an agreeing city gets 6 at once, before a missing flag 32 could make it 3.
    if (pos == 3) {
      const bool agrees = c.Equals(a) || c.Equals(Upper(a)) || Upper(c).Equals(Upper(a));
      if (M(8) && agrees) return 6;
      if (!M(32) || (!M(8) && M(31) && p_.StepsApplied != 0 && M(5))) {
        MarkZeroAndTwo();
        return 3;
      }
      toM8 = true;
    }
  }
  if (!toM8) {
    if ((pos == 7 || pos == 8 || pos == 11 || pos == 12) && !M(33)) return 3;
    if (pos == 15 && Type("H") && ci_.RecordFlags[1] != 0) return 3;
  }
  const bool same = c.Equals(a) || Upper(c).Equals(Upper(a));
  const bool standard = c.Equals(b) || Upper(c).Equals(b);
  // Input "Main St" with result "MAIN ST" gets 6, as only the case differs. Input "Main Street"
  // with standard form and result "MAIN ST" gets 5.
  return same || !standard ? 6 : 5;
}

int Digits::Changed(const ByteString& c, int pos) {
  if (pos == 15 && Type("H") && ci_.RecordFlags[1] != 0) return 3;
  // The two run flags keep a changed unit from the closing 4, and the "STOP" test comes first, so
  // such a unit gets 6 even when it has no "#".
  if (pos == 15 || pos == 16) {
    if (p_.RunFlags[kMailStopUnit] != 0 &&
        (UsText::StartsWith(c, "STOP") || UsText::StartsWith(Upper(c), "STOP"))) {
      return 6;
    }
    if (p_.RunFlags[kUnitHash] != 0 && !UsText::Contains(c, "#")) return 5;
  }
  if (pos == 5 && !M(4)) return 3;
  // Run flags 73 and 74 come first, so they give 5 even where missing flags 32 and 6 would give 3.
  if (pos == 3) {
    if (p_.RunFlags[73] != 0 || p_.RunFlags[74] != 0) return 5;
    if (!M(32) && !M(6)) return 3;
  }
  if (pos == 7 && (c0_.Parts.Marks[0] != 0 || c0_.Parts.Marks[6] != 0)) return 5;
  if (pos == 9) {
    // With kLetterMoved, input "12A" against number "12" and unit "A" gets 6, since the letter is
    // now the unit number.
    const ByteString& unit = ci_.UnitNumber1.Get();
    if ((p_.RunFlags[kLetterMoved] != 0 && unit.GetLength() == 1 &&
         IsLetterOrBlank(unit.GetCharAt(0))) ||
        Mi(18)) {
      return 6;
    }
  }
  // Only the designator has to survive: with input designator "Box", result "BOX 12" gets 6 even
  // if the number changed.
  if (pos == 11 && Mi(18)) {
    const ByteString& d = p_.Parsed.DualBoxDesignator;
    const ByteString upperD = Upper(d);
    if (UsText::StartsWith(c, UsText::View(d)) || UsText::StartsWith(c, UsText::View(upperD)) ||
        UsText::StartsWith(Upper(c), UsText::View(upperD))) {
      return 6;
    }
    return 5;
  }
  return (pos == 15 || pos == 16) && M(38) ? 5 : 4;
}

}  // namespace

// Calls `visit` once for each position from 1 to 20 in rising order; the input writer appends its
// digits and relies on this.
void VisitStatusPositions(ZBRL::Allocator* allocator, CassProcessor& p, CassCandidate& ci,
                          bool resultSide, const StatusPositionVisitor& visit) {
  ByteString empty(allocator);
  const CassParsedFields& a = p.Parsed;
  const CassStandardFields& b = p.Standard;
  auto g = [](const LazyByteString& f) -> const ByteString& { return f.Get(); };
  auto copy = [allocator](const ByteString& t) { return ByteString(allocator, t); };
  // Each position sees its own copy of the result text: the result status
  // may write it (the route-box number goes back to the candidate).
  auto at = [&](const ByteString& x, const ByteString& y, const ByteString& z, int position) {
    ByteString c = copy(z);
    visit(x, y, c, position);
    return c;
  };
  // Joined trims its result, so a missing designator leaves the bare number and two empty parts
  // stay empty for the IsEmpty tests.
  ByteString a11 = Joined(allocator, a.DualBoxDesignator, a.DualBoxNumber);
  ByteString b11 = Joined(allocator, b.DualBoxDesignator, b.DualBoxNumber);
  ByteString c11 = Joined(allocator, g(ci.DualBoxDesignator), g(ci.DualBoxNumber));
  ByteString a12(allocator, a.GeneralDelivery), b12(allocator, b.GeneralDelivery),
      c12(allocator, g(ci.GeneralDelivery));
  // With no box in the result, a general delivery input is graded at position 11 in place of any
  // box input, and position 12 becomes empty so that it is not graded twice.
  if (c11.IsEmpty() && !a.GeneralDelivery.IsEmpty()) {
    a11.Assign(a12);
    b11.Assign(b12);
    c11.Assign(c12);
    a12.Clear();
    b12.Clear();
    c12.Clear();
  }
  at(a.Zip, b.Zip, g(ci.Zip), 1);
  at(a.Zip4, b.Zip4, g(ci.Zip4), 2);
  at(a.City, b.City, g(ci.City), 3);
  at(a.Urbanization, b.Urbanization, g(ci.Urbanization), 4);
  at(a.State, b.State, g(ci.State), 5);
  at(empty, empty, resultSide ? g(ci.SecondProvince) : empty, 6);
  at(g(a.Parts.WholeStreet), g(b.Parts.WholeStreet), g(ci.Parts.WholeStreet), 7);
  // Positions 8, 14 and 20 carry no text and get 0 from both writers, but must be visited to keep
  // later digits in place.
  at(empty, empty, empty, 8);
  at(a.PrimaryNumber, b.PrimaryNumber, g(ci.PrimaryNumber), 9);
  const ByteString routeBox = at(a.RouteBoxNumber, b.RouteBoxNumber, g(ci.RouteBoxNumber), 10);
  // After this, an input status for the same candidate finds the input's route-box number here
  // instead of an empty text.
  if (resultSide && !routeBox.Equals(g(ci.RouteBoxNumber))) ci.RouteBoxNumber.Set(routeBox);
  at(a11, b11, c11, 11);
  at(a12, b12, c12, 12);
  at(a.Building, b.Building, g(ci.Building), 13);
  at(empty, empty, empty, 14);
  at(Joined(allocator, a.UnitType1, a.UnitNumber1), Joined(allocator, b.UnitType1, b.UnitNumber1),
     Joined(allocator, g(ci.UnitDesignator1), g(ci.UnitNumber1)), 15);
  at(Joined(allocator, a.UnitType2, a.UnitNumber2), Joined(allocator, b.UnitType2, b.UnitNumber2),
     Joined(allocator, g(ci.UnitDesignator2), g(ci.UnitNumber2)), 16);
  at(a.Firm, b.Firm, g(ci.Firm), 17);
  // The candidate has no counterpart, so the input text is compared with itself and agrees.
  at(p.Input.Organization2, p.Input.Organization2, p.Input.Organization2, 18);
  at(a.Country, b.Country, g(ci.Country), 19);
  at(empty, empty, empty, 20);
}

void WriteElementInputStatus(ZBRL::Allocator* allocator, CassProcessor& p,
                             std::uint64_t index, bool validated, char* buffer) {
  // `buffer` is left untouched for an index out of range. Otherwise it must hold 21 bytes.
  if (index >= p.Candidates.Count()) return;
  ByteString built(allocator);
  Digits digits(p, index, validated, built);
  VisitStatusPositions(allocator, p, *p.Candidates[index], false,
                       [&](const ByteString& a, const ByteString& b, ByteString& c, int position) {
                         digits.Append(a, b, c, position);
                       });
  std::memcpy(buffer, built.GetBuffer(), 20);
  buffer[20] = '\0';
}

}  // namespace QV
