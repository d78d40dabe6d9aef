// The two element status texts of a New Zealand result: ElementResultStatus
// (how each result element relates to the input's, "0"-"9", "D"-"F") and
// ElementInputStatus (a grade "0"-"6" derived from it). Each evaluated
// position compares a working text with its result text and reads the
// element's match-flag record.

#include <cstdint>
#include <cstring>

#include "processors/countries/nzl/NzlProcessor.h"

namespace QV {

namespace {

// Twenty digits and the terminator fill exactly the 21 bytes copied into the status buffers.
constexpr const char* kNoDigits = "00000000000000000000";

// The input status of a result status character (valid results).
char InputStatusOf(char result) {
  // '3' and '6' share a grade: the input text was either kept without a confirming flag or has no
  // counterpart in the result. '8' gives '0' because the input had nothing to grade.
  switch (result) {
    case '3':
    case '6':
      return '3';
    case '7':
    case '9':
      return '4';
    case 'D':
    case 'E':
      return '5';
    case 'F':
      return '6';
    default:
      return '0';  // "0" and "8"
  }
}

// The tests run in order of precedence. Equal texts are settled by the flags before any reason for
// a difference is looked at, so an altered element whose texts agree does not become 'D'.
char CompareForResultStatus(const UniString& working, const UniString& result, bool unitTypeDiffers,
                            bool altered, const std::uint8_t* flags) {
  if (working.IsEmpty()) return result.IsEmpty() ? '0' : '8';
  if (result.IsEmpty()) return '6';
  const bool matched = flags[kNzlMatched] != 0;
  const bool mark = flags[kNzlMark] != 0;
  if (NzlSameText(working, result)) {
    // For a house number, "12" against "12" with the matched byte gives 'F', but '9' once the
    // suffix byte is set.
    if (matched) return flags[kNzlSuffixConfirmed] != 0 ? '9' : 'F';
    return mark ? 'F' : '3';
  }
  // Only the unit at position 14 passes this as true.
  if (unitTypeDiffers) return matched || mark ? 'E' : '3';
  if (altered) return 'D';
  // Upper-cased copies leave the record's texts untouched. A difference in case alone gives 'E';
  // "12" against "14" gives '7'.
  UniString a(working);
  UniString b(result);
  if (!a.IsEmpty()) a.ToUpper();
  if (!b.IsEmpty()) b.ToUpper();
  return NzlSameText(a, b) ? 'E' : '7';
}

// The parts are joined without a separator; both sides of a comparison have to be built in the
// same part order.
UniString Joined(ZBRL::Allocator* allocator, std::initializer_list<const UniString*> parts) {
  UniString text(allocator);
  for (const UniString* part : parts) text.Append(*part);
  return text;
}

}  // namespace

void NzlProcessor::WriteStatusCodes() {
  NzlWorkingData& w = Data();
  AddressRecord* r = Result();
  if (r == nullptr) return;
  ZBRL::Allocator* a = m_pAllocator;
  const bool invalid = w.m_usValidity.EqualsAscii(kNzlInvalid);
  char resultStatus[21];
  char inputStatus[21];
  std::memcpy(resultStatus, kNoDigits, sizeof resultStatus);
  std::memcpy(inputStatus, kNoDigits, sizeof inputStatus);

  auto evaluate = [&](int position, const UniString& working, const UniString& result,
                      bool unitTypeDiffers, bool altered, NzlMatchRecord record) {
    // Must run before the input status, which for valid results is derived from this character.
    resultStatus[position] =
        CompareForResultStatus(working, result, unitTypeDiffers, altered, w.m_aMatch[record]);
    if (!invalid) {
      inputStatus[position] = InputStatusOf(resultStatus[position]);
    } else if (working.IsEmpty()) {
      inputStatus[position] = '0';
    } else if (position == 12 || position == 14 || position == 15 ||
               (position == 8 && inputStatus[6] == '3')) {
      inputStatus[position] = '2';
    } else {
      inputStatus[position] = '3';
    }
  };

  // Positions not evaluated below keep the '0' they were filled with.
  evaluate(0, w.m_usPostcode, w.m_usResultPostcode, false, false, kNzlMatchPostcode);
  evaluate(2, w.m_usLocality, w.m_usResultLocality, false, w.m_bLocalityChanged != 0,
           kNzlMatchLocality);
  // A suburb found only in the result therefore stays '0' instead of becoming '8'.
  if (!w.m_usSuburb.IsEmpty()) {
    evaluate(3, w.m_usSuburb, w.m_usResultSuburb, false, w.m_bSuburbChanged != 0, kNzlMatchSuburb);
  }
  const bool streetAltered = !NzlSameText(w.m_usStreetType, w.m_usInputStreetType) ||
                             !NzlSameText(w.m_usStreetQualifier, w.m_usInputStreetQualifier) ||
                             w.m_bStreetChanged != 0;
  evaluate(
      6, Joined(a, {&w.m_usStreetName, &w.m_usStreetType, &w.m_usStreetQualifier}),
      Joined(a, {&w.m_usResultStreetName, &w.m_usResultStreetType, &w.m_usResultStreetQualifier}),
      false, streetAltered, kNzlMatchStreet);
  // Must precede the evaluation of position 8, where it turns a matched house number from 'F' into
  // '9', and so its input status from '6' into '4'.
  if (w.m_usValidity.EqualsAscii(kNzlValidB) && !w.m_usHouseNumberSuffix.IsEmpty()) {
    w.Flag(kNzlMatchHouseNumber, kNzlSuffixConfirmed) = 1;
  }
  evaluate(8, w.m_usHouseNumber, w.m_usResultHouseNumber, false, false, kNzlMatchHouseNumber);

  // For rural addresses position 10 carries the rural delivery number and 11 stays '0'; otherwise
  // 10 holds delivery type and number, and 11 either the rural delivery number or the office.
  const bool rural = w.m_usDeliveryKind.EqualsAscii("RURAL");
  if (rural) {
    evaluate(10, w.m_usRuralDeliveryNumber, w.m_usResultRuralDeliveryNumber, false, false,
             kNzlMatchRuralDelivery);
  } else {
    evaluate(10, Joined(a, {&w.m_usDeliveryType, &w.m_usDeliveryNumber}),
             Joined(a, {&w.m_usResultDeliveryType, &w.m_usResultDeliveryNumber}), false,
             !NzlSameText(w.m_usDeliveryType, w.m_usInputDeliveryType), kNzlMatchDeliveryType);
    if (w.m_usDeliveryKind.EqualsAscii("CMB RURAL")) {
      evaluate(11, w.m_usRuralDeliveryNumber, w.m_usResultRuralDeliveryNumber, false, false,
               kNzlMatchRuralDelivery);
    } else {
      evaluate(11, w.m_usDeliveryOffice, w.m_usResultDeliveryOffice, false, false,
               kNzlMatchDeliveryOffice);
    }
  }
  evaluate(12, w.m_usBuildingName, w.m_usResultBuildingName, false, false, kNzlMatchBuilding);
  // A unit type the input lacked and the candidate supplied is compared as
  // the result's.
  const UniString& unitType = w.m_usInputUnitType.IsEmpty() && !w.m_usResultUnitType.IsEmpty()
                                  ? w.m_usResultUnitType
                                  : w.m_usUnitType;
  // The difference is measured against the input's unit type, so a type supplied by the candidate
  // counts as differing although the joined texts may be equal.
  evaluate(14, Joined(a, {&unitType, &w.m_usUnitNumber}),
           Joined(a, {&w.m_usResultUnitType, &w.m_usResultUnitNumber}),
           !NzlSameText(w.m_usInputUnitType, w.m_usResultUnitType), false, kNzlMatchUnit);
  evaluate(15, Joined(a, {&w.m_usSubBuilding2Type, &w.m_usSubBuilding2Number}),
           Joined(a, {&w.m_usResultSubBuilding2Type, &w.m_usResultSubBuilding2Number}), false,
           false, kNzlMatchSubBuilding2);

  // An invalid result reports no element relations, while its input grades are still written.
  std::memcpy(r->elementResultStatus, invalid ? kNoDigits : resultStatus, 21);
  std::memcpy(r->elementInputStatus, inputStatus, 21);
}

}  // namespace QV
