// DeliveryPoint: delivery-point digits, barcode, check digit, high-rise
// default.
#include "usa/DeliveryPoint.h"

#include <cstring>
#include <string_view>

#include "usa/CassProcessor.h"
#include "usa/UsTextHelpers.h"

namespace QV {

namespace {

using UsText::Equals;

constexpr int kSelectRules = 23;   // MatchFlags: the first rule list
constexpr int kParsedNumber = 24;  // MatchFlags: the parsed house number
constexpr int kHighriseExact = 28;
constexpr int kRuralRouteExact = 30;
constexpr int kKeptAcrossReset = 66;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Puts Position on the last character, or at -1 for an empty text. Digits and flags of an earlier
// scan are left as they are, so the scanner must come in freshly reset.
void Copy(DeliveryPointScanner& s, const ByteString& text) {
  const std::uint32_t n = text.GetLength() < 199 ? text.GetLength() : 199;
  if (n > 0) std::memcpy(s.Text, text.GetBuffer(), n);
  s.Text[n] = '\0';
  s.Position = static_cast<std::int32_t>(n) - 1;
}

// The scans run from right to left, so the array fills from slot 3 down and stays in reading
// order. Digits past the fourth are dropped: "12345" leaves 2, 3, 4, 5.
void Store(DeliveryPointScanner& s, char c) {
  if (s.DigitCount < 4) {
    s.Digits[3 - s.DigitCount] = c;
    ++s.DigitCount;
  }
}

void Two(ByteString& out, int value) {
  char text[3] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10),
                  '\0'};
  out.AssignCString(text);
}

// One or two stored digits: "0" and the digit, or the two rightmost.
void Rightmost(ByteString& out, const DeliveryPointScanner& s) {
  if (s.DigitCount == 0) {
    out.AssignCString("99");
  } else if (s.DigitCount == 1) {
    char text[3] = {'0', s.Digits[3], '\0'};
    out.AssignCString(text);
  } else {
    char text[3] = {s.Digits[2], s.Digits[3], '\0'};
    out.AssignCString(text);
  }
}

// Reads an unfilled slot as 0. The count decides, not the slot's content, because a fraction sets
// DigitCount back to 0 and leaves its denominator in the array.
int DigitValue(const DeliveryPointScanner& s, int slot) {
  const int stored = 4 - s.DigitCount;
  return slot >= stored ? s.Digits[slot] - '0' : 0;
}

int LetterValue(char letter) {
  const char c = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  if (c <= 'I') return c - 'A' + 1;
  if (c == 'J') return 0;
  if (c <= 'T') return c - 'K' + 21;
  return c - 'U' + 41;
}

ByteString UpperCopy(const ByteString& text) {
  ByteString copy(text.GetAllocator(), text);
  copy.ToUpper();
  return copy;
}

}  // namespace

void DeliveryPointScanner::Reset() {
  Text[0] = Text[1] = '\0';
  Digits[0] = Digits[1] = '\0';
  Digits[2] = Digits[3] = '\0';
  Terminator = '\0';
  DigitCount = 0;
  Letter = '\0';
  Position = kTextSize;
  EndsWithDigit = InNumber = SawLetter = SawBlank = SawSlash = SawSecondLetter = LastWasDigit =
      0;
}

bool IsUnnumberedUnitDesignator(const ByteString& text) {
  if (text.IsEmpty()) return false;
  const ByteString upper = UpperCopy(text);
  for (const char* word : {"BSMT", "LOWR", "SIDE", "LBBY", "FRNT", "PH", "REAR", "OFC", "UPPR"}) {
    if (Equals(upper, word)) return true;
  }
  return false;
}

// Walks from the right, skipping letters until a number starts, and stops at the first other
// character before that number: "A12B" gives "12". A trailing fraction is dropped, so "12 1/2"
// gives "12" too. A blank or punctuation mark met before any digit gives "99".
void ComputeDeliveryPointBasic(ByteString& out, DeliveryPointScanner& s, const ByteString& text) {
  Copy(s, text);
  const char* t = s.Text;
  std::int32_t i = s.Position;
  if (i < 0) {
    out.AssignCString("99");
    return;
  }
  while (i >= 0) {
    const char c = t[i];
    if (IsDigit(c)) {
      s.InNumber = s.LastWasDigit = 1;
      Store(s, c);
      --i;
    } else if (c == '/') {
      if (s.DigitCount == 0) return static_cast<void>(out.AssignCString("99"));
      std::int32_t j = i - 1;
      while (j >= 0 && IsDigit(t[j])) --j;
      if (j < 0) return static_cast<void>(out.AssignCString("99"));
      s.InNumber = 0;
      // Forgets the denominator, so that counting starts again with the number left of the
      // fraction.
      s.DigitCount = 0;
      s.LastWasDigit = 0;
      // The fraction must be set off by a blank that is not the first character: "12-1/2" gives
      // "99".
      if (t[j] != ' ' || j == 0) return static_cast<void>(out.AssignCString("99"));
      while (j >= 0 && t[j] == ' ') --j;
      if (j < 0) return static_cast<void>(out.AssignCString("99"));
      i = j;
    } else if (s.InNumber != 0) {
      // The number has ended. A slash further left still makes the text malformed, which the break
      // would otherwise hide: "1/2 34" gives "99".
      if (std::memchr(t, '/', static_cast<std::size_t>(i)) != nullptr) {
        return static_cast<void>(out.AssignCString("99"));
      }
      break;
    } else if (IsLetter(c)) {
      --i;
    } else {
      return static_cast<void>(out.AssignCString("99"));
    }
  }
  Rightmost(out, s);
}

void ComputeDeliveryPointBasicUpper(ByteString& out, const ByteString& text) {
  DeliveryPointScanner scanner;
  ComputeDeliveryPointBasic(out, scanner, UpperCopy(text));
}

// Collects up to four digits and one letter from the right, then codes them at the end, with
// separate formulas for digits alone, a letter alone and both together. Like the basic rule, it
// needs a reset scanner.
void ComputeDeliveryPoint(ByteString& out, DeliveryPointScanner& s, const ByteString& text) {
  Copy(s, text);
  const char* t = s.Text;
  std::int32_t i = s.Position;
  while (i >= 0 && !IsDigit(t[i]) && !IsLetter(t[i])) {
    if (t[i] == '/') return static_cast<void>(out.AssignCString("99"));
    --i;
  }
  if (i < 0) return static_cast<void>(out.AssignCString("99"));
  s.EndsWithDigit = IsDigit(t[i]) && i != 0 ? 1 : 0;
  bool sawOther = false;
  while (i >= 0) {
    const char c = t[i];
    if (IsDigit(c)) {
      s.InNumber = s.LastWasDigit = 1;
      Store(s, c);
      --i;
    } else if (IsLetter(c)) {
      if (s.SawLetter == 0) {
        s.SawLetter = 1;
        s.Letter = c;
      } else {
        s.SawSecondLetter = 1;
        // With a digit at the end the leftmost letter wins, otherwise the rightmost: "AB7" keeps
        // A, "7AB" keeps B.
        if (s.EndsWithDigit != 0) s.Letter = c;
      }
      s.LastWasDigit = 0;
      --i;
    } else if (c == '/') {
      s.SawSlash = 1;
      // A digit must stand directly right of the slash, with at most one letter in the text after
      // it.
      if (s.SawSecondLetter != 0 || s.LastWasDigit == 0) {
        return static_cast<void>(out.AssignCString("99"));
      }
      std::int32_t j = i - 1;
      while (j >= 0 && IsDigit(t[j])) --j;
      // At most a numerator precedes the slash, so "1/2" gives "00", where the basic rule gives
      // "99".
      if (j < 0) return static_cast<void>(out.AssignCString("00"));
      // The scan starts over for the part left of the fraction. SawSlash and SawBlank are not
      // cleared, because the final coding asks whether a blank set the fraction off.
      s.InNumber = s.DigitCount = s.EndsWithDigit = s.LastWasDigit = 0;
      s.SawLetter = s.SawSecondLetter = 0;
      if (j == 0) {
        s.Position = 1;
        i = 0;
      } else if (t[j] == ' ') {
        s.SawBlank = 1;
        while (j >= 0 && t[j] == ' ') --j;
        s.Position = j + 1 > 1 ? j + 1 : 1;
        i = j >= 0 ? j : 0;
      } else {
        s.Position = j + 1;
        i = j;
      }
    } else if (c == ' ') {
      return static_cast<void>(out.AssignCString("99"));
    } else {
      sawOther = true;
      s.LastWasDigit = 0;
      --i;
    }
  }
  const int v = DigitValue(s, 2) * 10 + DigitValue(s, 3);
  const int w = DigitValue(s, 0) * 10 + DigitValue(s, 1);
  const int u = DigitValue(s, 3);
  if (s.SawLetter == 0) {
    if (s.DigitCount <= 2) return Rightmost(out, s);
    const std::int32_t p = s.Position;
    // With two zeros before the last two digits, these are taken as they stand: "10045" gives
    // "45", where the folding below would give "20". The bound on p keeps t[p - 3] inside the
    // text.
    if (p > 2 && !sawOther && t[p - 2] == '0' && t[p - 3] == '0') return Two(out, v);
    // Folds up to four digits into 0 to 99: "12345" gives 45 mod 25 = 20, plus 25 times (23 mod 4)
    // = 75, hence 95.
    return Two(out, v % 25 + 25 * (w % 4));
  }
  // A letter in a number followed by a blank and a fraction is ignored: "12A 1/2" gives "12".
  if (s.SawBlank != 0 && s.SawSlash != 0 && s.DigitCount > 0) return Rightmost(out, s);
  if (s.DigitCount == 0) {
    const char c = s.Letter >= 'a' ? static_cast<char>(s.Letter - 'a' + 'A') : s.Letter;
    return Two(out, 73 + (c - 'A'));
  }
  // The letter supplies the tens when a digit comes last, so "A7" gives 17; otherwise the digit
  // does, so "7A" gives 71 and "7U" gives (41 + 70) mod 100 = 11.
  if (s.EndsWithDigit != 0) return Two(out, (10 * LetterValue(s.Letter) + u) % 100);
  Two(out, (LetterValue(s.Letter) + 10 * u) % 100);
}

void ComputeDeliveryPointUpper(ByteString& out, const ByteString& text) {
  DeliveryPointScanner scanner;
  ComputeDeliveryPoint(out, scanner, UpperCopy(text));
}

namespace {

// The assignment's writers and tests over the first candidate.
class PointRules {
 public:
  PointRules(const CassProcessor& p, CassCandidate& c) : p_(p), c_(c) {}

  int Assign();
  bool HighriseDefault();

 private:
  const ByteString& T(const LazyByteString& f) const { return f.Get(); }
  bool Is(const LazyByteString& f, const char* text) const { return Equals(f.Get(), text); }
  bool Empty(const LazyByteString& f) const { return f.Get().IsEmpty(); }
  void Set(const char* text) { c_.DeliveryPoint.Materialise().AssignCString(text); }
  void Digits(const ByteString& text) {
    ByteString out(c_.DeliveryPoint.GetAllocator());
    ComputeDeliveryPointBasicUpper(out, text);
    c_.DeliveryPoint.Materialise().Assign(out);
  }
  void FullDigits(const ByteString& text) {
    ByteString out(c_.DeliveryPoint.GetAllocator());
    ComputeDeliveryPointUpper(out, text);
    c_.DeliveryPoint.Materialise().Assign(out);
  }
  // Callers pass different limits: a unit of exactly six letters counts for HighriseDefault, which
  // passes 5, but not for the assignment, which passes 6.
  bool LettersOnlyUnit(std::uint32_t longerThan) const {
    const ByteString& n = T(c_.UnitNumber1);
    return n.GetLength() > longerThan && n.IsLettersOrBlanks() &&
           IsUnnumberedUnitDesignator(T(c_.UnitDesignator1));
  }
  // An add-on of "0001" stands as a match when the input had none.
  bool SameAddon() const {
    return T(c_.Zip4).Equals(p_.Parsed.Zip4) ||
           (p_.Parsed.Zip4.IsEmpty() && Is(c_.Zip4, "0001"));
  }
  bool DualHighrise() const {
    return Is(c_.RecordType, "H") && !Empty(c_.DualBoxNumber) && c_.Parts.StreetName.Get().IsEmpty() &&
           p_.Parsed.Zip4.IsEmpty() &&
           (c_.MatchFlags[kHighriseExact] != 0 || c_.MatchFlags[kRuralRouteExact] != 0);
  }
  bool BoxOnStreet() const {
    return Equals(p_.Parsed.UnitType1, "BOX") && Is(c_.RecordType, "S") && !Empty(c_.PrimaryNumber);
  }
  bool DualBoxOnStreet() const {
    return p_.Parsed.UnitType1.IsEmpty() && p_.Input.DeliveryLine.FindChar('#') == ByteString::kNotFound &&
           Equals(p_.Parsed.DualBoxDesignator, "BOX") &&
           (Is(c_.RecordType, "S") || Is(c_.RecordType, "F")) && !Empty(c_.PrimaryNumber);
  }
  bool RepeatedHashUnit() const {
    return Is(c_.UnitDesignator2, "#") && T(c_.UnitNumber2).Equals(p_.Parsed.UnitNumber2);
  }
  void UnitRule();
  void SelectedRules();
  void OtherRules();

  const CassProcessor& p_;
  CassCandidate& c_;
};

// The unit number is coded by the full rule, except that an S record uses the house number. A
// number with leading zeros yields to the shorter standardised one before UnitState is tested, so
// such a unit gets digits even when the state is 1.
void PointRules::UnitRule() {
  if (Is(c_.RecordType, "S")) return Digits(T(c_.PrimaryNumber));
  const ByteString& number = T(c_.UnitNumber1);
  if (UsText::StartsWith(number, "0") && p_.Standard.UnitNumber1.GetLength() < number.GetLength()) {
    return FullDigits(p_.Standard.UnitNumber1);
  }
  if (c_.UnitState == 1 && Is(c_.RecordType, "H")) return Set("99");
  FullDigits(number);
}

// The first rule that applies writes the digits and ends the method, so moving a line can change
// results. An empty number passed to either digit rule still gives "99".
void PointRules::SelectedRules() {
  if (Is(c_.RecordType, "H") && c_.RecordFlags[1] != 0) return Set("99");
  if (DualHighrise()) return Set("99");
  if (!Empty(c_.DualBoxNumber) && (p_.Parsed.PrimaryNumber.IsEmpty() || Is(c_.RecordType, "P"))) {
    return Digits(T(c_.DualBoxNumber));
  }
  if (Is(c_.CarrierRoute, "C000") && Empty(c_.PrimaryNumber)) return Set("99");
  if (Is(c_.CarrierRoute, "C000") && SameAddon()) {
    if (Is(c_.RecordType, "F") && !Empty(c_.PrimaryNumber)) return Digits(T(c_.PrimaryNumber));
    if (!Empty(c_.UnitNumber1) && Is(c_.RecordType, "H") && c_.RankLevel == 0) {
      // The flag picks the source: the parsed house number under the basic rule, or else the unit
      // under the full rule.
      if (c_.MatchFlags[kParsedNumber] != 0) return Digits(p_.Parsed.PrimaryNumber);
      return FullDigits(T(c_.UnitNumber1));
    }
    if (!p_.Parsed.PrimaryNumber.IsEmpty()) return Digits(p_.Parsed.PrimaryNumber);
    return Digits(p_.Parsed.DualBoxNumber);
  }
  if (Is(c_.RecordType, "H") && Empty(c_.UnitNumber1)) return Set("99");
  if (Is(c_.RecordType, "F") && !Empty(c_.PrimaryNumber)) return Digits(T(c_.PrimaryNumber));
  if (c_.UnitState == -1) return Set("99");
  // Must precede UnitRule, whose full rule could code the word by its last letter: "BASEMENT"
  // would give 73 + 19 = 92.
  if (LettersOnlyUnit(6)) return Set("99");
  if (!Is(c_.RecordType, "F") && !Empty(c_.UnitNumber1)) return UnitRule();
  // The house number serves only when there is no unit number; a designator such as "BSMT" without
  // a number falls to "99".
  if (!Empty(c_.PrimaryNumber) && Empty(c_.UnitNumber1) &&
      !IsUnnumberedUnitDesignator(T(c_.UnitDesignator1))) {
    return Digits(T(c_.PrimaryNumber));
  }
  Set("99");
}

void PointRules::OtherRules() {
  if (Is(c_.RecordType, "H") && c_.RecordFlags[1] != 0) return Set("99");
  // State 2 gives the second unit precedence over the first. When there is neither a second number
  // nor a PMB designator, control goes on to the rules below, where UnitRule is barred for this
  // state.
  if (c_.UnitState == 2) {
    if (RepeatedHashUnit()) return Set("99");
    const ByteString& number2 = T(c_.UnitNumber2);
    if (!number2.IsEmpty()) {
      if (Is(c_.UnitDesignator2, "#") &&
          (!Is(c_.UnitDesignator1, "#") || c_.DpvCmra == 1 || c_.DpvPbsa == 1) &&
          Equals(p_.Parsed.UnitType2, "#") && Equals(p_.Parsed.UnitType1, "#")) {
        return FullDigits(T(c_.UnitNumber1));
      }
      if (UsText::StartsWith(number2, "0") &&
          p_.Standard.UnitNumber2.GetLength() < number2.GetLength()) {
        return FullDigits(p_.Standard.UnitNumber2);
      }
      return FullDigits(number2);
    }
    if (!Empty(c_.PmbDesignator)) return FullDigits(T(c_.UnitNumber1));
  }
  if (BoxOnStreet() || DualBoxOnStreet()) return Digits(T(c_.PrimaryNumber));
  if (Is(c_.RecordType, "P") && !Empty(c_.DualBoxNumber)) return Digits(T(c_.DualBoxNumber));
  // A non-zero run flag suspends this test, letting a candidate in state -1 reach the rules below.
  if (p_.RunFlags[kKeptAcrossReset] == 0 && c_.UnitState == -1 && !Is(c_.RecordType, "F")) {
    return Set("99");
  }
  if (Is(c_.RecordType, "F") && !Empty(c_.PrimaryNumber)) return Digits(T(c_.PrimaryNumber));
  if (LettersOnlyUnit(6)) return Set("99");
  if (!Is(c_.RecordType, "F") && c_.UnitState != 2 && !Empty(c_.UnitNumber1)) return UnitRule();
  if (Is(c_.RecordType, "H") && Empty(c_.UnitNumber1)) return Set("99");
  if (!Empty(c_.PrimaryNumber) && Empty(c_.UnitNumber1) &&
      !IsUnnumberedUnitDesignator(T(c_.UnitDesignator1))) {
    return Digits(T(c_.PrimaryNumber));
  }
  Set("99");
}

int PointRules::Assign() {
  // Digits already present on a candidate with a LACS indicator are kept.
  if (!Empty(c_.DeliveryPoint) && !Empty(c_.LacsIndicator)) return 0;
  if (Empty(c_.CarrierRoute) || Empty(c_.Zip4)) {
    if (c_.DeliveryPoint.IsSet()) c_.DeliveryPoint.Materialise().Clear();
    return 0;
  }
  if (c_.MatchFlags[kSelectRules] != 0) {
    SelectedRules();
  } else {
    OtherRules();
  }
  return 0;
}

// Answers from much the same fields as the assignment but writes nothing. The two branches are
// separate rule lists, and a case that no test settles ends as true.
bool PointRules::HighriseDefault() {
  const bool unnumbered = IsUnnumberedUnitDesignator(T(c_.UnitDesignator1));
  if (Is(c_.RecordType, "H") && c_.RecordFlags[1] != 0) return true;
  if (c_.MatchFlags[kSelectRules] != 0) {
    if (DualHighrise()) return false;
    if (!p_.Parsed.DualBoxNumber.IsEmpty()) return false;
    if (!Is(c_.CarrierRoute, "C000") && c_.UnitState == -1) return true;
    if (Is(c_.CarrierRoute, "C000")) return false;
    if (SameAddon()) return false;
    if (Is(c_.RecordType, "H") && Empty(c_.UnitNumber1)) return true;
    if (c_.UnitState == 2 && RepeatedHashUnit()) return true;
    if (Is(c_.RecordType, "F") && !Empty(c_.PrimaryNumber)) return false;
    if (c_.UnitState != -1) {
      if (LettersOnlyUnit(5)) return true;
      // A unit number makes the candidate a default only in state 1, the state in which UnitRule
      // can give an H record "99".
      if (!Is(c_.RecordType, "F") && !Empty(c_.UnitNumber1)) return c_.UnitState == 1;
      if (!Empty(c_.PrimaryNumber)) {
        if (!Empty(c_.UnitNumber1)) return true;
        if (!unnumbered) return false;
      }
    }
    return true;
  }
  // The second unit is judged first: a repeated "#" unit is a default, any other second number is
  // not.
  if (c_.UnitState == 2) {
    if (RepeatedHashUnit()) return true;
    if (!Empty(c_.UnitNumber2)) return false;
  }
  if (BoxOnStreet() || DualBoxOnStreet()) return false;
  if (Is(c_.RecordType, "P") && !Empty(c_.DualBoxNumber)) return false;
  // State -1 skips these tests and ends as true.
  if (c_.UnitState != -1) {
    if (Is(c_.RecordType, "F") && !Empty(c_.PrimaryNumber)) return false;
    if (LettersOnlyUnit(5)) return false;
    if (!Is(c_.RecordType, "F") && c_.UnitState != 2 && !Empty(c_.UnitNumber1)) {
      return c_.UnitState == 1;
    }
    if (Is(c_.RecordType, "H") && Empty(c_.UnitNumber1) && Empty(c_.UnitDesignator1)) return true;
    if (!Empty(c_.PrimaryNumber)) {
      if (!Empty(c_.UnitNumber1)) return true;
      if (unnumbered) return false;
    }
  }
  return true;
}

}  // namespace

int AssignDeliveryPoint(CassProcessor& processor) {
  if (processor.Candidates.Count() == 0) return 0;
  return PointRules(processor, *processor.Candidates[0]).Assign();
}

void BuildDeliveryPointBarcode(CassProcessor& processor, ByteString& out) {
  out.Clear();
  if (processor.Candidates.Count() == 0) return;
  CassCandidate& c = *processor.Candidates[0];
  if (c.CarrierRoute.Get().IsEmpty() || c.Zip4.Get().IsEmpty()) {
    if (c.DeliveryPoint.IsSet()) c.DeliveryPoint.Materialise().Clear();
    return;
  }
  // Runs before the appends, since it may rewrite the delivery point read below.
  AssignDeliveryPoint(processor);
  out.Assign(c.Zip.Get());
  out.Append(c.Zip4.Get());
  out.Append(c.DeliveryPoint.Get());
}

void BuildDeliveryPointCheckDigit(CassProcessor& processor, ByteString& out) {
  ByteString barcode(out.GetAllocator());
  BuildDeliveryPointBarcode(processor, barcode);
  // Cleared before the early returns, so a barcode with a letter among the tested characters
  // leaves `out` empty.
  out.Clear();
  if (barcode.IsEmpty()) return;
  // Only a barcode of digits has a check digit.
  const std::uint32_t n = barcode.GetLength() < 12 ? barcode.GetLength() : 12;
  std::uint32_t sum = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const char c = static_cast<char>(barcode.GetCharAt(i));
    if (!IsDigit(c)) return;
    sum += static_cast<std::uint32_t>(c - '0');
  }
  // Brings the digit sum up to a multiple of ten: 12345678995 sums to 59 and gives 1. A remainder
  // of 0 needs its own case, as 10 - 0 is no single digit.
  out.AppendChar(static_cast<std::uint8_t>(sum % 10 == 0 ? '0' : '0' + (10 - sum % 10)));
}

bool IsHighriseDefault(CassCandidate& candidate, const CassProcessor& processor) {
  return PointRules(processor, candidate).HighriseDefault();
}

}  // namespace QV
