// DedicatedProcessorAUS: the element status strings. Position by position,
// each group of input fields is graded against the output fields the
// lookups produced: a result character from "0123456789CDEF" and an input
// digit from '0' to '6'.

#include <cstring>

#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace QV {

namespace {

constexpr std::uint32_t kClassDeliveryType = 0x400;
constexpr std::uint32_t kClassStreetType = 0x800;
constexpr std::uint32_t kClassSubBuildingType = 0x4000;
constexpr std::uint32_t kClassStreetSuffix = 0x200000;

// The letters follow '9' without A or B, so 10 gives 'C', 11 'D', 12 'E' and 13 'F'; value has to
// stay within 0 to 13.
char StatusCodeChar(int value) { return "0123456789CDEF"[value]; }
char DigitCharUpTo6(int value) { return static_cast<char>('0' + (value > 6 ? 6 : value)); }

bool CodeIsOneOf(const UniString& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes) {
    if (code.EqualsAscii(c)) return true;
  }
  return false;
}

}  // namespace

// Grades by which side is empty first, then by whether the texts agree, and only then by the bytes
// of the check row. changed matters only when the texts differ, marked only when changed is also
// false, and dpidValid only when the texts agree. The character goes into r[p], where
// InputStatusDigit picks it up.
char DedicatedProcessorAUS::ResultStatusChar(char* r, int p, UniString in, UniString out,
                                             bool changed, bool marked, const std::uint8_t* row,
                                             bool dpidValid) const {
  int value;
  if (in.IsEmpty()) {
    value = out.IsEmpty() ? 0 : 8;
  } else if (out.IsEmpty()) {
    value = 6;
  } else if (!IsSameText(in, out)) {
    if (!changed) {
      if (marked) {
        value = 11;
      } else {
        // Texts that become equal once upper-cased end as 12, 'E', and the others as 7.
        UpperCaseIfNeeded(in);
        UpperCaseIfNeeded(out);
        value = IsSameText(in, out) ? 12 : 7;
      }
    } else if (row[4] != 0) {
      value = 4;
    } else if (row[2] == 0 || row[0] != 0 || row[7] != 0 || row[6] != 0) {
      value = 12;
    } else {
      value = 3;
    }
  } else if (row[4] != 0) {
    value = 4;
  } else {
    // Equal texts reach 'F' only when both tests pass. With an all-zero row both do, and the
    // result is 13; with byte 2 set and bytes 0, 6 and 7 clear, second fails and the result is
    // '3'. Positions 8 and 9 get no waiver of byte 5 when the dpid is not valid.
    const bool first = row[5] == 0 || (p != 8 && p != 9 && !dpidValid);
    const bool second = row[2] == 0 || row[0] != 0 || row[7] != 0 || row[6] != 0;
    value = first && second ? 13 : 3;
  }
  r[p] = StatusCodeChar(value);
  return r[p];
}

// Turns the character already in r[p] into the input digit, so the position must be graded first.
// In the branch for a dpid of eight zeros the digit also leans on earlier entries of i: 8 reads 6,
// 9 reads 7, and 12 upwards reads 6 and 8. Out of order, it would read their initial '0'.
void DedicatedProcessorAUS::InputStatusDigit(const char* r, char* i, int p,
                                             const UniString& source) const {
  if (source.IsEmpty()) {
    i[p] = '0';
    return;
  }
  const AusResultFields& res = m_pWork->m_Result;
  if (!res.m_usDpid.EqualsAscii("00000000")) {
    int value;
    switch (r[p]) {
      case '0': case '8': value = 0; break;
      case '1': case '2': case '4': value = 2; break;
      case '3': case '5': case '6': value = 3; break;
      case '7': case '9': value = 4; break;
      case 'C': case 'D': case 'E': value = 5; break;
      case 'F': value = 6; break;
      default: return;
    }
    i[p] = DigitCharUpTo6(value);
    return;
  }
  if (p < 12) {
    const char level = res.m_acDigits[p];
    int value = (level == '5' || level == '6' || r[p] == 'F') ? 6 : 3;
    if (p == 8 && i[6] == '3') value = 2;
    if (p == 9 && i[7] == '3') value = 2;
    i[p] = DigitCharUpTo6(value);
  } else {
    // A '0' at position 8, left when there is no house number or lot, is enough to give '2'; with
    // '6' at both 6 and 8 the digit is '3'.
    const bool two = i[6] == '3' || i[8] == '3' || i[8] == '2' || i[8] == '0';
    i[p] = DigitCharUpTo6(two ? 2 : 3);
  }
}

// Fills the positions in ascending order, each through a grade or a fixed character and then
// digit, and copies both strings and the status codes into the first result record. The order
// matters because later digits read those of positions 6, 7 and 8. The work record changes too:
// m_abFlags[7] and some second-string code digits may be rewritten.
void DedicatedProcessorAUS::BuildElementStatus() {
  if (m_pResults->Count() == 0) return;
  AusWorkRecord& w = *m_pWork;
  AusAddressFields& m = w.m_fldMatch;
  const AusAddressFields& fi = w.m_fldInput;
  const AusResultFields& res = w.m_Result;
  const auto& rows = res.m_aCheckRows;
  // Twenty positions and the terminator. Positions 1, 5, 16 and 17 are never graded and keep their
  // '0', as do 3, 7, 9 and 11 when their conditions fail.
  char R[21] = "00000000000000000000";
  char I[21] = "00000000000000000000";
  const bool dpidValid = IsDpidFound();
  const UniString empty(m_pAllocator);
  std::uint8_t scratch = 0;
  auto grade = [&](int p, const UniString& in, const UniString& out, bool changed, bool marked,
                   int row) {
    ResultStatusChar(R, p, in, out, changed, marked, rows[row], dpidValid);
  };
  auto digit = [&](int p, const UniString& source) { InputStatusDigit(R, I, p, source); };
  // A code of the groups graded by the result code when the output is set.
  auto byCode = [&](int p, const UniString& in, const UniString& out) {
    R[p] = res.m_bPostalMatched == 0 ? '3' : (IsSameText(in, out) ? '1' : '2');
  };

  // Postcode.
  const UniString& postcode =
      m.m_usPostcode.IsEmpty() && !fi.m_usPostcode.IsEmpty() ? fi.m_usPostcode : m.m_usPostcode;
  grade(0, postcode, res.m_usOutPostcode, false, false, 17);
  digit(0, postcode);

  // Localities.
  if (res.m_bPostcodeInSecondTables != 0) m.m_abFlags[7] = 1;
  const bool locChanged = m.m_abFlags[8] != 0;
  // Read after flag 7 is updated, so m_bPostcodeInSecondTables can turn the 'E' or '7' of a
  // differing name into 'D' when locChanged is false.
  const bool locMarked = m.m_abFlags[7] != 0;
  if (IsSameText(m.m_usLocality2, res.m_usOutLocality)) {
    // Here the second locality is the one that equals the output, so it takes position 2, and the
    // first is graded against an empty output, giving '6' when it is set.
    grade(2, m.m_usLocality2, res.m_usOutLocality, locChanged, locMarked, 16);
    digit(2, m.m_usLocality2);
    grade(3, m.m_usLocality, empty, locChanged, locMarked, 16);
    digit(3, m.m_usLocality);
  } else {
    grade(2, m.m_usLocality, res.m_usOutLocality, locChanged, locMarked, 16);
    digit(2, m.m_usLocality);
    if (!m.m_usLocality2.IsEmpty()) {
      grade(3, m.m_usLocality2, empty, locChanged, locMarked, 16);
      digit(3, m.m_usLocality2);
    }
    if (!res.m_usOutLocalityAlias.IsEmpty() &&
        !IsSameText(res.m_usOutLocalityAlias, res.m_usOutLocality) &&
        w.m_StatusCodes.GetDigit2(2) == 0) {
      w.m_StatusCodes.SetDigit2(2, 5);
    }
  }

  // State.
  const bool stateChanged = !m.m_usState.IsEmpty() && !IsSameText(m.m_usState, fi.m_usState) &&
                            IsSameText(m.m_usState, res.m_usOutState);
  // Typed VIC with match and output both NSW makes stateChanged true, so row 18 decides between
  // '3', '4' and 'E'.
  grade(4, fi.m_usState, res.m_usOutState, stateChanged, m.m_abFlags[6] != 0, 18);
  digit(4, fi.m_usState);

  // Street.
  auto streetText = [this](const UniString& name, const UniString& type, const UniString& suffix) {
    UniString text(m_pAllocator, name);
    // Spaces go only between parts that exist, so a lone type gives "ST" and not " ST".
    if (!text.IsEmpty() && !type.IsEmpty()) text.AppendAscii(" ");
    text.Append(type);
    if (!text.IsEmpty() && !suffix.IsEmpty()) text.AppendAscii(" ");
    text.Append(suffix);
    return text;
  };
  const UniString streetIn = streetText(fi.m_usStreetName, fi.m_usStreetType, fi.m_usStreetSuffix);
  const UniString streetOut =
      streetText(res.m_usOutStreetName, res.m_usOutStreetType, res.m_usOutStreetSuffix);
  {
    UniString t(m_pAllocator, fi.m_usStreetType);
    bool c1 = StandardiseWord(t, kClassStreetType, scratch, true);
    // A standardised type counts as a change only if it now equals the output type and row 13 has
    // no near byte.
    if (!IsSameText(t, res.m_usOutStreetType) || rows[13][3] != 0) c1 = false;
    UniString s(m_pAllocator, fi.m_usStreetSuffix);
    const bool c2 = StandardiseWord(s, kClassStreetSuffix, scratch, true);
    bool changed = c1 || c2;
    if (!IsSameText(s, res.m_usOutStreetSuffix)) changed = false;
    const std::int32_t state = res.m_i32LookupState;
    const bool marked = rows[13][3] == 0 && (state == 1 || state == 3 || state == 9);
    if (!streetOut.IsEmpty() && CodeIsOneOf(res.m_usResultCode, {"E1", "E2", "E4"})) {
      byCode(6, streetIn, streetOut);
    } else {
      grade(6, streetIn, streetOut, changed, marked, 13);
    }
    digit(6, streetIn);
  }
  if (m.m_abFlags[12] != 0) {
    R[7] = '6';
    digit(7, streetIn);
  }

  // House number, or a lot in its place.
  {
    auto numberText = [this](const UniString& n1, const UniString& s1, const UniString& n2,
                             const UniString& s2) {
      UniString text(m_pAllocator, n1);
      text.Append(s1);
      // The hyphen follows any first number, so 12 alone gives "12-" on both sides and still
      // compares equal; 12, A and 14 give "12A-14".
      if (!text.IsEmpty()) text.AppendAscii("-");
      text.Append(n2);
      text.Append(s2);
      return text;
    };
    UniString in = numberText(fi.m_usHouseNumber1, fi.m_usHouseNumber1Suffix, fi.m_usHouseNumber2,
                              fi.m_usHouseNumber2Suffix);
    UniString out = numberText(res.m_usOutHouseNumber1, res.m_usOutHouseNumber1Suffix,
                               res.m_usOutHouseNumber2, res.m_usOutHouseNumber2Suffix);
    bool changed = false;
    // The lot takes over position 8 only when neither side has any house number; a lot word other
    // than LOT then counts as a change.
    if (out.IsEmpty() && in.IsEmpty() && !m.m_usLotNumber.IsEmpty()) {
      in.Assign(m.m_usLotNumber);
      out.AssignOrClear(res.m_usOutLotNumber);
      changed = !m.m_usLotWord.EqualsAscii("LOT");
    }
    if (!out.IsEmpty() && CodeIsOneOf(res.m_usResultCode, {"E2", "E5"})) {
      byCode(8, in, out);
    } else if (res.m_usOutHouseNumber1.GetCharLength() > 5 ||
               res.m_usOutHouseNumber1Suffix.GetCharLength() > 1) {
      R[8] = '3';
    } else {
      grade(8, in, out, changed, false, 9);
    }
    digit(8, in);
  }
  if (!m.m_usLotNumber.IsEmpty() && !m.m_usHouseNumber1.IsEmpty()) {
    grade(9, m.m_usLotNumber, res.m_usOutLotNumber, false, false, 11);
    digit(9, m.m_usLotNumber);
  }

  // Typed groups: a type, "|" when the type is set, then the number parts.
  auto typedText = [this](const UniString& type, std::initializer_list<const UniString*> parts) {
    UniString text(m_pAllocator, type);
    // UNIT and 5 give "UNIT|5", whereas an untyped 5 stays "5", so a number with a type differs
    // from one without.
    if (!type.IsEmpty()) text.AppendAscii("|");
    for (const UniString* part : parts) text.Append(*part);
    return text;
  };

  // Postal delivery.
  const UniString deliveryIn =
      typedText(fi.m_usPostalDeliveryType,
                {&m.m_usPostalDeliveryPrefix, &m.m_usPostalDeliveryNumber, &m.m_usPostalDeliverySuffix});
  {
    const UniString out = typedText(res.m_usOutPostalDeliveryType,
                                    {&res.m_usOutPostalDeliveryPrefix, &res.m_usOutPostalDeliveryNumber,
                                     &res.m_usOutPostalDeliverySuffix});
    UniString t(m_pAllocator, fi.m_usPostalDeliveryType);
    const bool changed = StandardiseWord(t, kClassDeliveryType, scratch, true);
    if (!out.IsEmpty() && CodeIsOneOf(res.m_usResultCode, {"E3", "E6"})) {
      R[10] = '3';
    } else if (res.m_usOutPostalDeliveryPrefix.GetCharLength() > 3 ||
               res.m_usOutPostalDeliveryNumber.GetCharLength() > 5 ||
               res.m_usOutPostalDeliverySuffix.GetCharLength() > 3) {
      R[10] = '3';
    } else {
      grade(10, deliveryIn, out, changed, m.m_abFlags[5] != 0, 5);
    }
    // This covers every route to '3' above, by code, by length or by grade. It has to precede
    // digit, whose main table maps '4' to '2' but '3' to '3'.
    if (IsSameText(deliveryIn, out) && R[10] == '3') R[10] = '4';
    digit(10, deliveryIn);
  }
  if (m.m_abFlags[11] != 0) {
    R[11] = '6';
    digit(11, deliveryIn);
  }

  // Building names (graded with the lot-number row).
  const UniString* names[2][3] = {
      {&m.m_usBuildingName1, &res.m_usOutBuildingName1, &res.m_usInputBuildingName1},
      {&m.m_usBuildingName2, &res.m_usOutBuildingName2, &res.m_usInputBuildingName2}};
  for (int b = 0; b < 2; ++b) {
    const int p = 12 + b;
    if (names[b][1]->IsEmpty() && !names[b][2]->IsEmpty()) {
      R[p] = '4';
    } else {
      grade(p, *names[b][0], *names[b][1], false, false, 4);
    }
    digit(p, *names[b][0]);
  }

  // Flat/unit and floor/level.
  struct SubBuilding {
    int p;
    const UniString* type;
    const UniString* number;
    const UniString* outType;
    const UniString* outNumber;
    std::uint32_t limit;
    bool marked;
    int numberRow;
    int typeRow;
  };
  const SubBuilding subs[] = {
      {14, &fi.m_usFlatUnitType, &m.m_usFlatUnitNumber, &res.m_usOutFlatUnitType,
       &res.m_usOutFlatUnitNumber, 7, m.m_abFlags[3] != 0, 1, 0},
      {15, &fi.m_usFloorLevelType, &m.m_usFloorLevelNumber, &res.m_usOutFloorLevelType,
       &res.m_usOutFloorLevelNumber, 5, false, 3, 2},
  };
  for (const SubBuilding& s : subs) {
    const UniString in = typedText(*s.type, {s.number});
    const UniString out = typedText(*s.outType, {s.outNumber});
    UniString t(m_pAllocator, *s.type);
    const bool changed = StandardiseWord(t, kClassSubBuildingType, scratch, true);
    const std::uint8_t* nr = rows[s.numberRow];
    if (!out.IsEmpty() && CodeIsOneOf(res.m_usResultCode, {"E2", "E4", "E5"})) {
      R[s.p] = '3';
    } else if (s.outNumber->GetCharLength() > s.limit) {
      R[s.p] = '3';
    } else {
      // The number row is used when its reference-only, different or near byte is set, otherwise
      // the type row; CheckUnitAndLevel sets the different byte when numbers clash.
      const int row = (nr[4] != 0 || nr[2] != 0 || nr[3] != 0) ? s.numberRow : s.typeRow;
      grade(s.p, in, out, changed, s.marked, row);
    }
    // Drops the 11 that CheckUnitAndLevel sets for a level carried over from the input, when the
    // level type row says equal.
    if (s.p == 15 && rows[2][0] != 0 && w.m_StatusCodes.GetDigit2(15) == 11) {
      w.m_StatusCodes.SetDigit2(15, 0);
    }
    digit(s.p, in);
  }

  // Positions 18 and 19 compare empty with empty.
  grade(18, empty, empty, false, false, 4);
  digit(18, empty);
  grade(19, empty, empty, false, false, 4);
  digit(19, empty);

  AddressRecord& record = (*m_pResults)[0];
  // Without a valid dpid the result string goes out as all zeros, while the input digits, already
  // worked out from R, are kept. The 21 bytes include the terminator.
  std::memcpy(record.elementResultStatus, dpidValid ? R : "00000000000000000000", 21);
  std::memcpy(record.elementInputStatus, I, 21);
  record.statusCodes.Assign(w.m_StatusCodes);
}

}  // namespace QV
