// CassElementResultStatus: one status digit per element position of the
// result, grading the candidate's value against the parsed and the
// standardised input.
#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/CassResultWriter.h"
#include "usa/CassStatusPositions.h"
#include "usa/UsTextHelpers.h"

namespace QV {

namespace {

using namespace StatusPositions;

// Grades one candidate's values as twenty hexadecimal digits, telling for each element position
// whether the result agrees with the input, was standardised, changed, added or dropped.
// WriteElementResultStatus walks the positions through VisitStatusPositions and stores what Digit
// returns. Digit settles run depth, scope, empty texts and number or unit states, then passes
// agreeing texts to Equal and the rest to Differing. Along the way it may set second digits in the
// processor's ElementStatus and fill an empty route-box number from the input.
class ResultDigits {
 public:
  ResultDigits(CassProcessor& p, CassCandidate& ci) : p_(p), c0_(*p.Candidates[0]), ci_(ci) {}
  int Digit(const ByteString& a, const ByteString& b, ByteString& c, int pos);

 private:
  bool M(int k) const { return c0_.MatchFlags[k] != 0; }
  bool Mi(int k) const { return ci_.MatchFlags[k] != 0; }
  bool Type(const char* t) const { return UsText::Equals(ci_.RecordType.Get(), t); }
  bool Lacs() const { return UsText::Equals(ci_.LacsLinkReturnCode.Get(), "A"); }
  bool Dpv(const char* t) const { return UsText::Equals(ci_.DpvFootnote2.Get(), t); }
  // `digit` is one less than the position it belongs to: 14 stands for position 15 and 8 for the
  // primary number at 9.
  void Mark(int digit, int value) {
    p_.ElementStatus.SetDigit2(static_cast<std::uint32_t>(digit), value);
  }
  int Equal(const ByteString& c, int pos);
  int Differing(const ByteString& a, const ByteString& b, const ByteString& c, int pos);

  CassProcessor& p_;
  CassCandidate& c0_;
  CassCandidate& ci_;
};

int ResultDigits::Digit(const ByteString& a, const ByteString& b, ByteString& c, int pos) {
  const ByteString upperA = Upper(a);
  const bool standard = c.Equals(b) || Upper(c).Equals(b);
  const bool differs = !c.Equals(a) && !c.Equals(upperA);
  if (p_.RunDepth == 0) {
    // An empty result is graded "0" before the standard-form test: an empty
    // standard form would otherwise make it a standardised value.
    if (c.IsEmpty()) return 0;
    // Input "Main Street" with standard form and result "MAIN ST" gives 2; result "MAIN STREET" is
    // just the uppercased input and gives 1.
    return differs && standard ? 2 : 1;
  }
  if (a.IsEmpty() && c.IsEmpty()) return 0;
  // Here the scope is tested before the input alone is checked for being empty, so a value added
  // outside the scope gets 4 and not 8.
  if (p_.CertifiedMode == 0 &&
      ((p_.LocalityLevelScope != 0 && pos >= 7 && pos <= 18) ||
       (p_.StreetLevelScope != 0 && pos >= 9 && pos <= 18) ||
       (p_.DeliveryPointLevelScope != 0 && pos >= 13 && pos <= 18))) {
    return 4;
  }
  const ByteString& reference = ci_.ReferenceName.Get();
  // This comes before the empty-input test, so a building that was added but equals the reference
  // name gets F and not 8. With an empty reference name the grading goes on below.
  if (pos == 13 || pos == 14) {
    if (c.IsEmpty()) return 4;
    if (reference.Equals(c) || reference.Equals(Upper(c))) return 0xF;
    if (!reference.IsEmpty()) return 4;
  }
  if (a.IsEmpty() || c.IsEmpty()) {
    // Just one of the two texts is empty from here on: a value the input lacked gets 8, a value
    // the result lacks gets 6.
    if (a.IsEmpty()) {
      if (pos == 15 && Mi(21)) Mark(14, 9);
      return 8;
    }
    // The input text is carried over into the visitor's copy. At position 10 VisitStatusPositions
    // then writes it to the candidate, so this digit has a lasting effect.
    if (pos == 8 || pos == 10 || pos == 18 || pos == 20) {
      c.Assign(a);
      return 1;
    }
    return 6;
  }
  const bool changed = differs && !Upper(c).Equals(upperA);
  // A converted number is tested before flag 16, which would otherwise give it 7. `changed`
  // ignores case, so a mere change of case does not count.
  if (pos == 9 && changed && Lacs()) return 0xD;
  if (pos == 9 || pos == 10) {
    if (Mi(16) && changed) {
      if (Mi(21)) Mark(8, 9);
      return 7;
    }
    // True with flag 15 or with NumberState 0, for record types other than "P".
    if (!(!Mi(15) && ci_.NumberState != 0) && !Type("P")) return 3;
  }
  if (pos == 15) {
    if (ci_.UnitState == -1 || ci_.UnitState == 2) return 3;
    if (Type("H") && ci_.RecordFlags[1] != 0) return 3;
  }
  if (pos == 16 && !ci_.UnitNumber2.Get().IsEmpty() &&
      (ci_.UnitState == -1 || ci_.UnitState == 3)) {
    return 3;
  }
  if ((pos == 9 || pos == 10) && ci_.NumberState == 1) {
    Mark(8, 11);
    return 4;
  }
  if (pos >= 7 && pos <= 10 && !ci_.DualBoxNumber.Get().IsEmpty() && Type("P")) return 4;
  if (pos == 11 && !ci_.PrimaryNumber.Get().IsEmpty() && !Type("P")) return 4;
  // At position 15 UnitState 1 gives 4 only if the result is the uppercased input or the standard
  // form; position 16 has no such text condition.
  if (pos == 15 && ci_.UnitState == 1 && (c.Equals(upperA) || standard)) {
    Mark(14, 11);
    return 4;
  }
  if (pos == 16 && !ci_.UnitNumber2.Get().IsEmpty() && ci_.UnitState == 1) {
    Mark(15, 11);
    return 4;
  }
  const bool agrees = c.Equals(a) || c.Equals(upperA) || Upper(c).Equals(upperA);
  return agrees ? Equal(c, pos) : Differing(a, b, c, pos);
}

int ResultDigits::Differing(const ByteString& a, const ByteString& b, const ByteString& c,
                            int pos) {
  const ByteString upperC = Upper(c);
  // The standard form wins over the tests below, so a street equal to it gets E even when flag 11
  // or 12 is set.
  if (c.Equals(b) || upperC.Equals(b)) return 0xE;
  if (p_.RunFlags[kMailStopUnit] != 0 &&
      (UsText::StartsWith(c, "STOP") || UsText::StartsWith(upperC, "STOP"))) {
    return 0xE;
  }
  bool toD5 = false;
  // The street skips the tests meant for other positions and, if none of these cases fits, ends as
  // 7.
  if (pos == 7) {
    if (ci_.Parts.Marks[6] != 0) return 0xE;
    if (Mi(11) || Mi(12) || Lacs()) return 0xD;
    toD5 = true;
  }
  if (!toD5) {
    if ((pos == 15 || pos == 16) && p_.RunFlags[kUnitHash] != 0 && !UsText::Contains(c, "#")) {
      return 0xE;
    }
    if (pos == 3 && (Mi(7) || p_.RunFlags[73] != 0 || p_.RunFlags[74] != 0)) return 0xD;
    // The input named the city by its alternative name, so the replaced text still gets E under
    // flag 8.
    if (pos == 3 && M(8) && c0_.CityAlternative.Get().Equals(Upper(a))) return 0xE;
    if (pos == 9) {
      const ByteString& unit = ci_.UnitNumber1.Get();
      const bool letter = unit.GetLength() == 1 && IsLetterOrBlank(unit.GetCharAt(0));
      if ((p_.RunFlags[kLetterMoved] != 0 && letter) || Mi(18)) return 0xF;
    }
    // Under flag 18 a box result that keeps the input's designator gets F although its number may
    // differ; another designator gets E.
    if (pos == 11 && Mi(18)) {
      const ByteString& d = p_.Parsed.DualBoxDesignator;
      const ByteString upperD = Upper(d);
      return UsText::StartsWith(c, UsText::View(upperD)) ||
                     UsText::StartsWith(c, UsText::View(d)) ||
                     UsText::StartsWith(upperC, UsText::View(d))
                 ? 0xF
                 : 0xE;
    }
  }
  if ((pos == 15 || pos == 16) && M(38)) return 0xE;
  // Flag 21 leaves the digit at 7 and only adds a 9 to the second digit of the street or primary
  // number.
  if (Mi(21)) {
    if (pos == 7) Mark(6, 9);
    if (pos == 9) Mark(8, 9);
  }
  return 7;
}

int ResultDigits::Equal(const ByteString& c, int pos) {
  if (pos == 5) return M(4) ? 0xF : 3;
  // Step code 177 is tested first, so it gives E whatever the flags say. Without it or 192, flag
  // 31 is needed for F.
  if (pos == 1) {
    if (p_.StepCode == 177) return 0xE;
    if (p_.StepCode == 192 ||
        (M(31) && (M(8) || !M(32) || p_.StepsApplied == 0 || M(5)))) {
      return 0xF;
    }
    return 3;
  }
  if (pos == 3) {
    const ByteString& city = ci_.City.Get();
    const ByteString& alternative = ci_.CityAlternative.Get();
    if (city.Equals(p_.Standard.City) && !city.Equals(Upper(p_.Parsed.City))) return 0xE;
    if (M(32) || M(8)) return 0xF;
    // Without flags 32 and 8, the city still gets F if the candidate has an alternative name that
    // differs from it.
    if (!alternative.IsEmpty() && !city.Equals(alternative)) return 0xF;
    return 3;
  }
  if ((pos == 7 || pos == 8 || pos == 11 || pos == 12) && !M(33)) return 3;
  const ByteString& reference = ci_.ReferenceName.Get();
  if (pos == 4) return ci_.UrbanizationState == 6000 ? 4 : 0xF;
  // Positions 13 and 14 arrive here only with an empty reference name, so they get 4; the firm at
  // 17 has its first comparison with that name here.
  if ((pos == 13 || pos == 14 || pos == 17) && !reference.Equals(c) &&
      !reference.Equals(Upper(c))) {
    return 4;
  }
  if ((pos == 11 || pos == 12) && p_.RunFlags[kHasPoBox] != 0 && !Type("P")) return 3;
  // The texts agree, but number state 2 or a DPV footnote lowers F to 9: "M3" for the primary
  // number, "CC" for the unit and "P3" for the box.
  if (pos == 9 && (ci_.NumberState == 2 || Dpv("M3"))) return 9;
  if (pos == 15) {
    if (Type("H") && ci_.RecordFlags[1] != 0) return 3;
    if (Dpv("CC")) return 9;
  }
  if (pos == 11 && Dpv("P3")) return 9;
  return 0xF;
}

}  // namespace

void WriteElementResultStatus(ZBRL::Allocator* allocator, CassProcessor& p,
                              std::uint64_t index, bool validated, char* buffer) {
  // Twenty zeros and the terminator go in first, so an unvalidated run or an index out of range
  // still leaves a complete string. `buffer` must hold 21 bytes.
  std::memcpy(buffer, "00000000000000000000", 21);
  if (!validated || index >= p.Candidates.Count()) return;
  CassCandidate& ci = *p.Candidates[index];
  ResultDigits digits(p, ci);
  // The last byte is never written by the visitor and stays the terminator.
  char built[21] = {};
  VisitStatusPositions(allocator, p, ci, true,
                       [&](const ByteString& a, const ByteString& b, ByteString& c, int position) {
                         // The digits run from 0 to 15, which keeps the index inside the sixteen
                         // characters.
                         built[position - 1] = "0123456789ABCDEF"[digits.Digit(a, b, c, position)];
                       });
  std::memcpy(buffer, built, 21);
}

}  // namespace QV
