// ConversionLookup::RewriteAddress: the address behind a conversion code,
// from the ZIP+4 detail records of record file 0, written into the
// request's first candidate.
//
// Fields, as the rest of the US path names them: the conversion indicator
// is the candidate's LacsIndicator, the conversion return code its
// LacsLinkReturnCode, the unit match kind its MatchKind; the request's
// standardised ZIP code, add-on, primary number, first unit and
// urbanization are its Standard fields, the text beside the primary number
// the standard route-box designator; the entered primary and box numbers
// are the parsed ones; short city names follow the abbreviation setting.

#include <cstring>

#include "usa/ByteStringList.h"
#include "usa/CassProcessor.h"
#include "usa/DeliveryPoint.h"
#include "usa/checks/BuiltInUnitCorrections.h"
#include "usa/checks/CheckDecimal.h"
#include "usa/checks/ConversionLookup.h"
#include "usa/checks/Zip4DetailRecords.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

namespace {

// Replaces the address of the first candidate by the one a conversion code leads to. The code
// gives a ZIP+4, whose detail records are read in turn into one shared probe candidate, and a
// delivery point, which is searched in each record's number range and, where there is one, its
// unit range. Numbers that stay open are settled by delivery point checks through the matcher. The
// loop gathers its findings in a working state, but already writes return codes to the candidate;
// after it the address is either rewritten from the probe and the working state, or put back from
// the input with code 14.
constexpr std::uint8_t kRangeMark = 0xA7;
// The first two index the request's RunFlags, the next three a candidate's MatchFlags.
constexpr int kFlagPoBox = kRunHasPoBox;
constexpr int kFlagStreet = kRunHasStreet;
constexpr int kFlagUnconfirmed = 20;
constexpr int kFlagKeepRecordType = 23;
constexpr int kFlagKeptAddress = 27;
constexpr std::uint32_t kUnitMatched = 13;

bool Is(const ByteString& t, const char* literal) {
  const std::size_t n = std::strlen(literal);
  // The test for n == 0 keeps memcmp away from the buffer of an empty text.
  return t.GetLength() == n && (n == 0 || std::memcmp(t.GetBuffer(), literal, n) == 0);
}

// The first occurrence of `byte` at position 1 or later.
bool HoldsAfterFirst(const ByteString& text, char byte) {
  // A bar at position 0 does not make a list: "|12" counts as one number, "12|14" as several.
  for (std::uint32_t i = 1; i < text.GetLength(); ++i) {
    if (text.GetBuffer()[i] == byte) return true;
  }
  return false;
}

// Gives 0 for an empty text, which callers must rule out before they take two equal results for a
// match.
char LastChar(const ByteString& t) { return t.GetLength() != 0 ? t.GetBuffer()[t.GetLength() - 1] : 0; }

void SetOrClear(LazyByteString& field, const ByteString& value) {
  if (value.GetLength() == 0) {
    ClearLazy(field);
  } else {
    field.Set(value);
  }
}

// The piece of `text` from `start`, at most `count` bytes.
ByteString Piece(const ByteString& text, std::uint32_t start, std::uint32_t count) {
  // A start at or behind the end gives an empty piece, so a code that is too short yields empty
  // parts.
  ByteString piece(text.GetAllocator());
  if (start < text.GetLength()) piece.AssignSubstring(text, start, count);
  return piece;
}

// The delivery point a unit text would have, as a number to compare with the one in the code.
std::int64_t DeliveryPointOf(ZBRL::Allocator* a, const ByteString& text) {
  DeliveryPointScanner scanner;
  scanner.Reset();
  ByteString digits(a);
  ComputeDeliveryPoint(digits, scanner, text);
  return CheckDecimal(digits);
}

// The working state of one rewrite.
struct Rewrite {
  // One instance serves all records of a rewrite and is not reset between them, so its texts and
  // counts carry over from record to record.
  explicit Rewrite(ZBRL::Allocator* a)
      : found(a), result(a), accepted(a), unitDesignator(a), unitNumber(a) {}
  ByteString found;           // the number the current record gave
  ByteString result;          // the current record's search output
  ByteString accepted;        // the number of the last accepted record
  ByteString unitDesignator;  // field 3 of the last record at the unit decision
  ByteString unitNumber;      // the unit the unit decision chose
  std::uint32_t acceptedCount = 0;
  // Counts the records whose search gave exactly one number, even if their unit is refused later.
  std::uint32_t singleCount = 0;
  // Once set, it makes the loop pass over later records, until another list of numbers is checked
  // and resets it.
  bool ambiguous = false;
};

}  // namespace

// Picks the one number of a '|' list that the delivery point check confirms, footnote "BB" being
// the confirmation. The caller must have filled the probe's ZIP code, add-on and unit first. Text
// already in `number` counts as one confirmation.
bool ConversionLookup::ConfirmNumberCandidates(const ByteString& numbers, ByteString& number,
                                               CassCandidate& probe, CassMatcher& matcher,
                                               bool& ambiguous) {
  CassProcessor& p = *m_pProcessor;
  ambiguous = false;
  const ByteString bar(m_pAllocator, "|");
  ByteStringList pieces(m_pAllocator);
  pieces.Split(numbers, bar, nullptr);
  if (pieces.First() == nullptr) return false;
  ByteString entered(m_pAllocator, p.Parsed.PrimaryNumber);
  entered.ToUpper();
  if (entered.GetLength() != 0) {
    const std::uint32_t at = numbers.Find(entered, 0);
    // The entered number must begin a piece of the list. Only its start is tested, so 12 also
    // passes against "120|124"; the check below then decides on 12 itself.
    if (at != ByteString::kNotFound && (at == 0 || numbers.GetBuffer()[at - 1] == '|')) {
      probe.PrimaryNumber.Set(entered);
      matcher.CheckDeliveryPoint(p, probe, 1);
      if (Is(probe.DpvFootnote2.Get(), "BB")) {
        number.Assign(probe.PrimaryNumber.Get());
        return true;
      }
    }
  }
  bool confirmed = false;
  LazyByteString& target = p.RunFlags[kFlagPoBox] != 0 ? probe.DualBoxNumber : probe.PrimaryNumber;
  // The pieces are tried from last to first, and all of them unless two are confirmed. The probe
  // is left with the piece tried last, so the caller has to take the result from `number`.
  for (const ByteStringList::Node* n = pieces.Last(); n != nullptr; n = n->previous) {
    SetOrClear(target, n->text);
    matcher.CheckDeliveryPoint(p, probe, 1);
    if (!Is(probe.DpvFootnote2.Get(), "BB")) continue;
    // A second confirmed number leaves no choice between the two: the first is dropped and the
    // list counts as ambiguous.
    if (number.GetLength() != 0) {
      number.Clear();
      ambiguous = true;
      return false;
    }
    number.Assign(n->text);
    confirmed = true;
  }
  return confirmed;
}

// Returns 0, with the candidate untouched, when the file or processor is missing or the ZIP+4 has
// no entry; returns 1 otherwise, also when the rewrite ends in code 14. The request must already
// have a candidate, since the first is taken without a count check.
std::uint8_t ConversionLookup::RewriteAddress(const ByteString& code, CassMatcher& matcher) {
  if (m_pRecordFile == nullptr || !FileObjectUsable(m_pRecordFile) || m_pProcessor == nullptr) {
    return 0;
  }
  CassProcessor& p = *m_pProcessor;
  ZBRL::Allocator* a = m_pAllocator;
  CassCandidate& first = *p.Candidates[0];
  // For the code 12345678901 the ZIP code is 12345, the add-on 6789 and the delivery point 01,
  // taken from the end.
  const ByteString zip4 = Piece(code, 0, 9);
  const ByteString zip = Piece(code, 0, 5);
  const ByteString addOn = Piece(zip4, 5, 4);
  const ByteString point =
      Piece(code, code.GetLength() >= 2 ? code.GetLength() - 2 : 0, 2);
  const std::uint32_t entry = FindZip4Entry(*m_pRecordFile, m_pCache, zip4);
  if (entry == 0) return 0;
  const RecordIds ids = ReadZip4Ids(*m_pRecordFile, m_pCache, entry);
  // Shared by all records: after the loop it holds the data of the last one read, which the final
  // step copies.
  CassCandidate probe(a);
  Rewrite w(a);
  const bool poBox = p.RunFlags[kFlagPoBox] != 0;
  const ByteString& addressUnit = p.Standard.UnitNumber1;
  const char* returnCode = m_bRetried != 0 ? "92" : "A";

  // Each record whose range holds the code's delivery point; the search
  // stops once two are accepted.
  for (std::uint64_t i = 0; i < ids.count && w.acceptedCount <= 1; ++i) {
    const ByteString text =
        ReadZip4DetailText(a, *m_pRecordFile, m_pCache, RecordIdAt(*m_pRecordFile, m_pCache, ids, i));
    Zip4Detail detail(a);
    ParseZip4DetailRecord(text, probe, poBox, detail);
    ByteString route(a), type(a);
    const bool found =
        poBox ? SearchBoxRange(detail.rangeText, point, p.Parsed.DualBoxNumber, addOn, route,
                               type, w.result) == 1
              : SearchRange(detail.rangeText, point, route, type, w.result, !detail.bothParities,
                            false) == 1;
    SetOrClear(probe.CarrierRoute, route);
    SetOrClear(probe.RecordType, type);
    if (w.result.GetLength() == 0) {
      if (HoldsAfterFirst(detail.rangeText, '|')) {
        first.LacsLinkReturnCode.SetCString("00");
        continue;
      }
      // A single range without the delivery point: its own text is the
      // number, with the route and type behind the mark.
      const std::uint32_t mark = detail.rangeText.FindChar(kRangeMark);
      w.found.Assign(mark == ByteString::kNotFound ? detail.rangeText
                                                   : Piece(detail.rangeText, 0, mark));
      const ByteString tail =
          mark == ByteString::kNotFound ? ByteString(a) : Piece(detail.rangeText, mark + 1, 0xFFFFFFFFu);
      // With "12", the mark and "C001S" as range text, the number is 12, the route C001 and the
      // type S.
      SetOrClear(probe.CarrierRoute, Piece(tail, 0, 4));
      SetOrClear(probe.RecordType,
                 tail.GetLength() != 0 ? Piece(tail, tail.GetLength() - 1, 1) : ByteString(a));
    } else {
      // The number found ends in the same character as the standardised unit, as 101B does for
      // unit B. This counts only for a candidate that has a carrier route; without one the record
      // is skipped with code 00.
      const bool unitMatch = LastChar(w.result) != 0 && LastChar(w.result) == LastChar(addressUnit);
      if (unitMatch && first.CarrierRoute.Get().GetLength() == 0) {
        first.LacsLinkReturnCode.SetCString("00");
        continue;
      }
      if (unitMatch) {
        first.LacsLinkReturnCode.SetCString(returnCode);
        first.MatchFlags[kFlagUnconfirmed] = 0;
        first.LacsIndicator.SetCString("L");
        w.found.Assign(w.result);
      } else if (HoldsAfterFirst(w.result, '|')) {
        // The delivery point check works on the probe, so it needs the new ZIP code, add-on and
        // unit before the numbers are tried.
        SetOrClear(probe.Zip, zip);
        SetOrClear(probe.Zip4, addOn);
        SetOrClear(probe.UnitDesignator1, detail.unitDesignator);
        SetOrClear(probe.UnitNumber1, detail.unitRange);
        if (!ConfirmNumberCandidates(w.result, w.found, probe, matcher, w.ambiguous)) continue;
      } else {
        w.found.Assign(w.result);
        ++w.singleCount;
      }
    }
    if (w.ambiguous) continue;
    ApplyBuiltInUnitCorrections(p);
    // Without units the number alone decides. A street record whose text was only taken over from
    // its range, with nothing found by the search, is not accepted.
    if (detail.unitDesignator.GetLength() == 0) {
      if (found || poBox) {
        w.accepted.Assign(w.found);
        ++w.acceptedCount;
      }
      continue;
    }
    // The unit decision of a record with units.
    w.unitDesignator.Assign(detail.unitDesignator);
    // The unit range reads low_high_parity: "1_20_O" gives 1, 20 and O.
    ByteString rest(a, detail.unitRange), low(a), high(a), parity(a);
    const ByteString underscore(a, "_");
    ByteString tmp(a);
    rest.SplitAt(underscore, low, tmp, -1);
    tmp.SplitAt(underscore, high, parity, -1);
    const std::int64_t d = CheckDecimal(point);
    const std::int64_t lo = CheckDecimal(low), hi = CheckDecimal(high);
    const char lastDigit = LastChar(point);
    const bool odd = lastDigit >= '0' && lastDigit <= '9' && ((lastDigit - '0') & 1) != 0;
    const bool even = lastDigit >= '0' && lastDigit <= '9' && !odd;
    bool accept = false;
    // For "1_20_O" and point 05, 5 lies within 1 to 20 and its last digit is odd, so the unit is
    // accepted and written as 5, without the leading zero.
    if (lo <= d && d <= hi &&
        (Is(parity, "B") || (Is(parity, "O") && odd) || (Is(parity, "E") && even))) {
      w.unitNumber.Assign(point);
      if (point.GetLength() != 0 && point.GetBuffer()[0] == '0') {
        w.unitNumber.Assign(Piece(point, point.GetLength() - 1, 1));
      }
      accept = true;
    } else if (d > 72 && !Is(point, "99") && low.IsLettersOrBlanks() && high.IsLettersOrBlanks()) {
      // Letter units: 73 is A, 98 is Z.
      w.unitNumber.Clear();
      // 73 - 8 is 65, the ASCII code of A. With 99 ruled out above, a two-digit point ends at 98,
      // which gives 90, the code of Z.
      w.unitNumber.AppendChar(static_cast<std::uint8_t>(d - 8));
      accept = true;
    } else if (DeliveryPointOf(a, low) == d) {
      w.unitNumber.Assign(low);
      accept = true;
    } else if (DeliveryPointOf(a, high) == d) {
      w.unitNumber.Assign(high);
      accept = true;
    }
    if (accept) {
      first.LacsLinkReturnCode.SetCString(returnCode);
      w.accepted.Assign(w.found);
      ++w.acceptedCount;
    }
  }

  // The city of the last record read.
  if (p.AbbreviateElements != 0 && probe.LocalityVariant.Get().GetLength() != 0) {
    first.City.Set(probe.LocalityVariant.Get());
  } else {
    SetOrClear(first.City, Is(probe.NameUsage.Get(), "Y") ? probe.City.Get()
                                                          : probe.LocalityLastLine.Get());
  }

  // One accepted record is enough, and so is one record with a single number whose unit was
  // refused; in that case `accepted` may be empty.
  if (!w.ambiguous && (w.acceptedCount == 1 || w.singleCount == 1)) {
    first.DeliveryPoint.Set(point);
    SetOrClear(first.State, probe.State.Get());
    SetOrClear(first.CountyName, probe.CountyName.Get());
    if (Is(probe.State.Get(), "PR")) SetOrClear(first.Urbanization, p.Standard.Urbanization);
    // Digits of the element status are set to 9 where the new value differs from the standardised
    // input, here for the unit.
    if (!p.Standard.UnitType1.Equals(w.unitDesignator) ||
        !p.Standard.UnitNumber1.Equals(w.unitNumber)) {
      p.ElementStatus.SetDigit2(14, 9);
    }
    SetOrClear(first.UnitDesignator1, w.unitDesignator);
    SetOrClear(first.UnitNumber1, w.unitNumber);
    p.RunFlags[kFlagStreet] = 1;
    SetOrClear(first.CarrierRoute, probe.CarrierRoute.Get());
    if (!p.Standard.Zip.Equals(zip)) p.ElementStatus.SetDigit2(0, 9);
    // An add-on the input did not have is filled in without being marked as changed.
    if (p.Standard.Zip4.GetLength() != 0 && !p.Standard.Zip4.Equals(addOn)) {
      p.ElementStatus.SetDigit2(1, 9);
    }
    SetOrClear(first.Zip, zip);
    SetOrClear(first.Zip4, addOn);
    if (probe.RecordType.Get().GetLength() != 0) first.RecordType.Set(probe.RecordType.Get());
    // Settles the code for the whole rewrite: a 00 left by a skipped record is replaced here,
    // while a 14 already on the candidate stays.
    if (first.MatchFlags[kFlagKeptAddress] != 0) {
      first.LacsLinkReturnCode.SetCString("09");
    } else if (!Is(first.LacsLinkReturnCode.Get(), "14")) {
      first.MatchFlags[kFlagUnconfirmed] = 0;
      first.LacsLinkReturnCode.SetCString(returnCode);
    }
    if (!poBox) {
      first.MatchKind = kUnitMatched;
      // Without an accepted number the candidate keeps its primary number, and only the street and
      // the other parts are replaced.
      if (w.accepted.GetLength() != 0) {
        if (!p.Standard.PrimaryNumber.Equals(w.accepted)) p.ElementStatus.SetDigit2(8, 9);
        first.PrimaryNumber.Set(w.accepted);
      }
      const UsAddressParts& standard = p.Standard.Parts;
      if (!probe.Parts.StreetName.Get().Equals(standard.StreetName.Get()) ||
          !probe.Parts.StreetSuffix.Get().Equals(standard.StreetSuffix.Get())) {
        p.ElementStatus.SetDigit2(6, 9);
      }
      first.Parts.CopyFrom(probe.Parts);
      // Must follow the copy, as it works on the parts just taken over.
      first.Parts.JoinStreet();
    } else {
      if (w.accepted.GetLength() != 0) {
        // Refers to the candidate's own box number where there is one, so the comparison has to
        // come before that field is overwritten.
        const ByteString& keyBox = first.DualBoxNumber.Get().GetLength() != 0
                                       ? first.DualBoxNumber.Get()
                                       : p.Standard.DualBoxNumber;
        if (!keyBox.Equals(w.accepted)) p.ElementStatus.SetDigit2(10, 9);
        first.DualBoxNumber.Set(w.accepted);
      }
      // The flag protects only a type that is present; an empty one becomes P in any case.
      if (first.MatchFlags[kFlagKeepRecordType] == 0 || first.RecordType.Get().GetLength() == 0) {
        first.RecordType.SetCString("P");
      }
    }
  } else {
    // No single address came out: the code replaces whatever the loop wrote, and the street is put
    // back as it was entered. A designator BOX and number 12 give the primary number "BOX 12";
    // without a designator it is 12 alone.
    first.LacsLinkReturnCode.SetCString("14");
    ByteString number(a, p.Standard.RouteBoxDesignator);
    if (number.GetLength() != 0) number.AppendChar(' ');
    number.Append(p.Standard.PrimaryNumber);
    SetOrClear(first.PrimaryNumber, number);
    const UsAddressParts& input = p.Parsed.Parts;
    SetOrClear(first.Parts.PreDirectional, input.PreDirectional.Get());
    SetOrClear(first.Parts.StreetName, input.StreetName.Get());
    SetOrClear(first.Parts.StreetSuffix, input.StreetSuffix.Get());
    SetOrClear(first.Parts.PostDirectional, input.PostDirectional.Get());
    // The point belongs to the address that was not adopted, so none may remain beside the entered
    // street.
    ClearLazy(first.DeliveryPoint);
  }
  return 1;
}

}  // namespace QV
