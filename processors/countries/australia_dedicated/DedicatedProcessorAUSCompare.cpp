// DedicatedProcessorAUS: street rows of the reference data and their
// comparison with the input: check rows, difference counters and the
// match-level digits of the key types.

#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace QV {

namespace {

// Check-row bytes.
constexpr int kEqual = 0;
constexpr int kDifferent = 2;
constexpr int kNear = 3;
constexpr int kReferenceOnly = 4;
constexpr int kInputOnly = 5;
// In the two type rows this byte is set together with kEqual; in the locality row it marks an
// equal or near match with m_usLocalityAliasFound2, without kEqual.
constexpr int kEqualByCode = 6;
constexpr int kEqualByAlias = 7;

constexpr int kRowFlatType = 0;
constexpr int kRowFloorType = 2;
constexpr int kRowHouse1 = 9;
constexpr int kRowHouse2 = 11;
constexpr int kRowStreetName = 13;
constexpr int kRowLocality = 16;
constexpr int kRowPostcode = 17;
constexpr int kRowState = 18;
constexpr int kRowBuilding = 19;

// An empty text passes, because the loop meets nothing to reject.
bool IsDigits(const UniString& text) {
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    if (cp < '0' || cp > '9') return false;
  }
  return true;
}

}  // namespace

// Level 0 writes '6', any other level '5'; positions outside 0 to 19 are ignored.
void DedicatedProcessorAUS::SetMatchLevelDigit(int position, int level) {
  if (position < 0 || position >= 20) return;
  m_pWork->m_Result.m_acDigits[position] = level == 0 ? '6' : '5';
}

// Looks the key type up in the table and writes one level to its positions. Key type 0 with
// variant 1 writes '6' to 9, 6 and 14: 8 moves by the variant, the others stay. A key type without
// a row, such as 30, leaves the digits untouched.
void DedicatedProcessorAUS::SetMatchLevelDigits(std::uint32_t keyType, int variant) {
  struct Row {
    std::uint32_t types[3];
    int positions[3];  // first: plus the variant for areas and numbers
    int count;
    int level;
  };
  // Key types (up to three, 99 unused) and the positions they write.
  static constexpr Row kRows[] = {
      {{0, 1, 2}, {8, 6, 14}, 3, 0},   {{3, 4, 99}, {10}, 1, 0},     {{5, 6, 99}, {6}, 1, 0},
      {{7, 10, 12}, {2, 0, 4}, 3, 0},  {{8, 99, 99}, {2, 0}, 2, 0},  {{9, 99, 99}, {2, 4}, 2, 0},
      {{11, 99, 99}, {2}, 1, 0},       {{13, 15, 17}, {2, 0, 4}, 3, 1},
      {{20, 99, 99}, {2, 0, 4}, 3, 1}, {{14, 19, 99}, {2, 4}, 2, 1}, {{16, 21, 99}, {2}, 1, 1},
      {{22, 23, 99}, {6}, 1, 1},       {{27, 28, 99}, {0}, 1, 1},    {{29, 99, 99}, {0}, 1, 0},
  };
  for (const Row& row : kRows) {
    if (row.types[0] != keyType && row.types[1] != keyType && row.types[2] != keyType) continue;
    for (int i = 0; i < row.count; ++i) {
      const int p = row.positions[i];
      // The first position of areas (2) and house numbers (8) moves with
      // the variant to the second locality or house number.
      SetMatchLevelDigit(i == 0 && (p == 2 || p == 8) ? p + variant : p, row.level);
    }
    // No key type stands in two rows, so the first hit is the whole answer; a new row must keep it
    // that way.
    return;
  }
}

// Must run before CompareCandidate, which compares the output fields filled here. The row text is
// used up by the call.
bool DedicatedProcessorAUS::ParseStreetRow(UniString& row, const UniString& key) {
  if (row.IsEmpty()) return false;
  AusResultFields& r = m_pWork->m_Result;
  // CompareField just increments these counts, so each candidate row has to start them from zero.
  for (int c = 1; c <= 5; ++c) r.m_ai32LookupCounts[c] = 0;
  for (int c = 7; c <= 11; ++c) r.m_ai32LookupCounts[c] = 0;
  for (int i = 0; i <= kRowState; ++i) {
    for (int b : {0, 1, 2, 3, 4, 5, 8}) r.m_aCheckRows[i][b] = 0;
  }
  // Fields 22 down to 1.
  UniString* fields[] = {&r.m_usLookupText1,          &r.m_usOutBuildingName2,
                         &r.m_usLookupText2,          &r.m_usOutPostalDeliverySuffix,
                         &r.m_usOutPostalDeliveryNumber, &r.m_usOutPostalDeliveryPrefix,
                         &r.m_usOutLotNumber,         &r.m_usOutFloorLevelNumber,
                         &r.m_usOutFloorLevelType,    &r.m_usOutFlatUnitNumber,
                         &r.m_usOutFlatUnitType,      &r.m_usOutPostalDeliveryType,
                         &r.m_usOutHouseNumber2Suffix, &r.m_usOutHouseNumber2,
                         &r.m_usOutHouseNumber1Suffix, &r.m_usOutHouseNumber1,
                         &r.m_usOutStreetSuffix,      &r.m_usOutStreetType,
                         &r.m_usOutStreetName,        &r.m_usOutState,
                         &r.m_usOutLocality,          &r.m_usDpid};
  // Cutting from the end leaves the unread fields intact at the front. The array order is
  // therefore the reverse of the row's, and moving an entry shifts the meaning of the fields
  // around it.
  for (UniString* field : fields) {
    field->AssignOrClear(UniString::TakeTailAt(';', row));
    if (field == &r.m_usOutBuildingName2 && !field->IsEmpty()) {
      // The second name's field first holds the whole building text. With both marks present,
      // "X@Y$Z" gives X as the first name and Y as the second, and the part after '$' is dropped.
      // The order matters, since the second line overwrites the source of the first.
      r.m_usOutBuildingName1.AssignOrClear(UniString::TakeHeadAt('$', r.m_usOutBuildingName2));
      r.m_usOutBuildingName2.AssignOrClear(UniString::TakeTailAt(0x40, r.m_usOutBuildingName1));
    }
  }
  r.m_usOutPostcode.AssignOrClear(key);
  r.m_usOutPostcode.Truncate(4);
  // The output fields stay filled even when this returns false.
  return IsDigits(r.m_usOutPostcode);
}

// A coarse test in which either end is enough, so a name misspelt at one end can still pass. With
// the separator, GEORGE is searched as ";GEOR" or "ORGE;", which ties each piece to a field
// border; KING, being shorter, as ";KI" or "NG;".
bool DedicatedProcessorAUS::ContainsStreetFragment(const UniString& fragment,
                                                   const UniString& row, bool withSeparator) {
  const std::int32_t s = withSeparator ? 1 : 0;
  UniString head(row.GetAllocator());
  if (withSeparator) head.AppendAscii(";");
  head.Append(fragment);
  UniString tail(row.GetAllocator(), fragment);
  if (withSeparator) tail.AppendAscii(";");
  const std::uint32_t n = fragment.GetCharLength();
  // Six characters or more keep four; shorter fragments keep fewer, so that the head and tail do
  // not both cover the whole name.
  std::int32_t keep = 4;
  if (n >= 1 && n <= 3) keep = 1;
  if (n == 4) keep = 2;
  if (n == 5) keep = 3;
  head.Truncate(keep + s);
  tail.KeepRight(keep + s);
  return row.Find(head, 0) >= 0 || row.Find(tail, 0) >= 0;
}

// The first characters must agree before any punctuation is removed. Texts that differ in the
// removed punctuation alone become equal and give false, so CompareField files them as different,
// not near.
bool DedicatedProcessorAUS::IsNearEqual(const UniString& a, const UniString& b) {
  if (a.IsEmpty() || b.IsEmpty() || a.CodePointAt(0) != b.CodePointAt(0)) return false;
  auto strip = [](const UniString& text) {
    UniString copy(text.GetAllocator(), text);
    for (std::uint32_t cp : {0x2Du, 0x26u, 0x91u, 0x2Eu, 0x2Fu, 0x5Cu}) {
      if (copy.FindChar(cp, 0) >= 0) copy.RemoveCodePoint(cp);
    }
    return copy;
  };
  const UniString x = strip(a);
  const UniString y = strip(b);
  if (IsSameText(x, y)) return false;
  const std::int32_t la = static_cast<std::int32_t>(x.GetCharLength());
  const std::int32_t lb = static_cast<std::int32_t>(y.GetCharLength());
  if (la - lb < -1 || la - lb > 1) return false;
  // Starts at 1 because the first characters were compared above.
  for (std::int32_t i = 1; i <= la - 1 && i < lb; ++i) {
    if (x.CodePointAt(i) == y.CodePointAt(i)) continue;
    // The first difference: the rests after it must agree.
    const std::int32_t n = la - i - 1;
    if (n <= 0) return true;
    // Counting the rest from the right end serves all three cases. SMITH and SMYTH differ at index
    // 2, leaving n = 2 and TH on both sides; SMITH and SMTH also differ at 2 and again leave TH.
    return IsSameText(UniString::ConstructRight(x, n), UniString::ConstructRight(y, n));
  }
  // No difference from index 1 on within the shared length: PARK and PARKS end here.
  return true;
}

// Files the pair under one case, setting one check byte and, unless equal, raising one counter.
// Two empty texts return true but set no byte, so a caller that needs a real match must also test
// kEqual. With the street set, a near text raises count 3 and a different one count 4.
bool DedicatedProcessorAUS::CompareField(const UniString& input, const UniString& reference,
                                         int counters, int row) {
  AusResultFields& r = m_pWork->m_Result;
  std::uint8_t* flags = r.m_aCheckRows[row];
  std::int32_t* count = r.m_ai32LookupCounts + counters;  // +0 reference only ... +3 different
  if (input.IsEmpty() && reference.IsEmpty()) return true;
  if (IsSameText(input, reference)) {
    flags[kEqual] = 1;
    return true;
  }
  if (input.IsEmpty()) {
    ++count[0];
    flags[kReferenceOnly] = 1;
  } else if (reference.IsEmpty()) {
    ++count[1];
    flags[kInputOnly] = 1;
  } else if (IsNearEqual(input, reference)) {
    ++count[2];
    flags[kNear] = 1;
  } else {
    ++count[3];
    flags[kDifferent] = 1;
  }
  return false;
}

// Compares in groups: delivery fields in both modes, premises and street in street mode, then
// locality on its own counters, and last postcode, state and building names, which leave check
// bytes but no counts. It also changes the working set: flags 7 and 8, and possibly the order of
// the building names.
void DedicatedProcessorAUS::CompareCandidate(bool streetMode) {
  AusWorkRecord& w = *m_pWork;
  AusAddressFields& m = w.m_fldMatch;
  AusResultFields& r = w.m_Result;
  auto& rows = r.m_aCheckRows;
  const int c = kStreetCounters;

  CompareField(m.m_usPostalDeliveryType, r.m_usOutPostalDeliveryType, c, 5);
  CompareField(m.m_usPostalDeliveryNumber, r.m_usOutPostalDeliveryNumber, c, 6);
  CompareField(m.m_usPostalDeliveryPrefix, r.m_usOutPostalDeliveryPrefix, c, 7);
  CompareField(m.m_usPostalDeliverySuffix, r.m_usOutPostalDeliverySuffix, c, 8);

  if (streetMode) {
    auto typeField = [&](const UniString& in, const UniString& ref, int row) {
      // Two different words with the same type code count as equal and raise no counter. A type
      // missing on one side goes on to CompareField and is counted there.
      if (!in.IsEmpty() && !ref.IsEmpty() && !IsSameText(in, ref) &&
          IsSameText(SubBuildingTypeCode(in), SubBuildingTypeCode(ref))) {
        rows[row][kEqual] = 1;
        rows[row][kEqualByCode] = 1;
        return;
      }
      CompareField(in, ref, c, row);
    };
    typeField(m.m_usFlatUnitType, r.m_usOutFlatUnitType, kRowFlatType);
    typeField(m.m_usFloorLevelType, r.m_usOutFloorLevelType, kRowFloorType);
    CompareField(m.m_usFlatUnitNumber, r.m_usOutFlatUnitNumber, c, 1);
    CompareField(m.m_usFloorLevelNumber, r.m_usOutFloorLevelNumber, c, 3);
    CompareField(m.m_usLotNumber, r.m_usOutLotNumber, c, 4);
    CompareField(m.m_usHouseNumber1, r.m_usOutHouseNumber1, c, kRowHouse1);
    CompareField(m.m_usHouseNumber1Suffix, r.m_usOutHouseNumber1Suffix, c, 10);
    CompareField(m.m_usHouseNumber2, r.m_usOutHouseNumber2, c, kRowHouse2);
    CompareField(m.m_usHouseNumber2Suffix, r.m_usOutHouseNumber2Suffix, c, 12);
    // A house number at the end of the reference's range.
    if (rows[kRowHouse1][kDifferent] != 0 && rows[kRowHouse2][kReferenceOnly] != 0 &&
        m.m_usHouseNumber2.IsEmpty() && IsSameText(m.m_usHouseNumber1, r.m_usOutHouseNumber2)) {
      // Input 10 against the range 8 to 10: 10 and 8 raised count 4, and the missing second number
      // raised count 1. The difference is withdrawn here and row 11 marked equal, while count 1
      // stays.
      if (r.m_ai32LookupCounts[4] > 0) --r.m_ai32LookupCounts[4];
      rows[kRowHouse1][kDifferent] = 0;
      rows[kRowHouse2][kEqual] = 1;
    }
    UniString joined(m_pAllocator, m.m_usStreetName);
    if (!m.m_usStreetExtra.IsEmpty()) {
      joined.AppendAscii(" ");
      joined.Append(m.m_usStreetExtra);
    }
    // The extra words join the name just when the joined text equals the reference exactly;
    // otherwise the name alone is compared and may still be near.
    const bool useJoined = !m.m_usStreetExtra.IsEmpty() && IsSameText(joined, r.m_usOutStreetName);
    CompareField(useJoined ? joined : m.m_usStreetName, r.m_usOutStreetName, c, kRowStreetName);
    CompareField(m.m_usStreetType, r.m_usOutStreetType, c, 14);
    CompareField(m.m_usStreetSuffix, r.m_usOutStreetSuffix, c, 15);
  }

  // Locality, on the locality counters.
  const int lc = kLocalityCounters;
  std::uint8_t* loc = rows[kRowLocality];
  // Zero means that no locality difference stands so far; the branches below depend on this.
  auto localitySum = [&r]() {
    std::int64_t sum = 0;
    for (int i = 6; i <= 11; ++i) sum += r.m_ai32LookupCounts[i];
    return sum;
  };
  // Flag 7 records an equal alias, flag 8 a confirmed key that is not the locality of the input
  // set; both are decided anew for each candidate.
  m.m_abFlags[7] = 0;
  m.m_abFlags[8] = 0;
  bool done = false;
  const bool hasKey = !m.m_usLocalityKey.IsEmpty();
  if (hasKey) CompareField(m.m_usLocalityKey, r.m_usOutLocality, lc, kRowLocality);
  const bool differing = loc[kDifferent] != 0 && r.m_ai32LookupCounts[10] > 0;
  if (hasKey || differing) {
    // Reached with a differing key (or none), so byte [0] is still clear.
    if ((!hasKey || differing) && !m.m_usLocality2.IsEmpty() &&
        CompareField(m.m_usLocality2, r.m_usOutLocality, lc, kRowLocality) && loc[kEqual] != 0) {
      // The key had raised count 10 to 1. An equal second locality takes it back to 0, so the sum
      // test below can accept the locality.
      --r.m_ai32LookupCounts[10];
      loc[kDifferent] = 0;
    }
    if (hasKey && localitySum() == 0) {
      if (!IsSameText(m.m_usLocalityKey, w.m_fldInput.m_usLocality)) m.m_abFlags[8] = 1;
      done = true;
    }
  }
  if (!done) {
    // Equal and near aliases both set the byte, but flag 7 needs equality. No counter is touched.
    auto viaAlias = [&](const UniString& alias, int byte) {
      const bool equal = IsSameText(m.m_usLocality, alias);
      if (equal) {
        loc[byte] = 1;
        m.m_abFlags[7] = 1;
      } else if (IsNearEqual(m.m_usLocality, alias)) {
        loc[byte] = 1;
      }
    };
    bool checkAlias = true;
    if (!r.m_usLocalityAliasFound.IsEmpty()) {
      viaAlias(r.m_usLocalityAliasFound, kEqualByAlias);
    } else if (!r.m_usLocalityAliasFound2.IsEmpty()) {
      const bool equal = IsSameText(m.m_usLocality, r.m_usLocalityAliasFound2);
      const bool near = !equal && IsNearEqual(m.m_usLocality, r.m_usLocalityAliasFound2);
      viaAlias(r.m_usLocalityAliasFound2, kEqualByCode);
      if ((equal || near) && localitySum() != 0) {
        CompareField(m.m_usLocality, r.m_usOutLocality, lc, kRowLocality);
        // The comparison has just been counted; the check after this chain would count the same
        // pair again.
        checkAlias = false;
      }
    } else {
      CompareField(m.m_usLocality, r.m_usOutLocality, lc, kRowLocality);
    }
    // An alias match spares the locality its own comparison while no locality count stands. Once
    // the key has left a count, the locality is compared as well.
    if (checkAlias && localitySum() != 0 && (loc[kEqualByCode] != 0 || loc[kEqualByAlias] != 0)) {
      CompareField(m.m_usLocality, r.m_usOutLocality, lc, kRowLocality);
    }
  }

  // Postcode and state, not counted: their counts go to a scratch set.
  std::int32_t saved[12];
  for (int i = 0; i < 12; ++i) saved[i] = r.m_ai32LookupCounts[i];
  // A text in m_usLookupText3 or m_usLookupText5 takes the place of the row's own postcode or
  // state. The postcode comes from the input set, the state from the working set.
  CompareField(w.m_fldInput.m_usPostcode,
               r.m_usLookupText3.IsEmpty() ? r.m_usOutPostcode : r.m_usLookupText3, c, kRowPostcode);
  CompareField(m.m_usState, r.m_usLookupText5.IsEmpty() ? r.m_usOutState : r.m_usLookupText5, c,
               kRowState);

  // Building names, not counted.
  if (!r.m_usOutBuildingName1.IsEmpty()) {
    if (!r.m_usOutBuildingName2.IsEmpty()) {
      CompareField(m.m_usBuildingName1, r.m_usOutBuildingName1, c, kRowBuilding);
    } else if (IsSameText(m.m_usBuildingName2, r.m_usOutBuildingName1)) {
      CompareField(m.m_usBuildingName2, r.m_usOutBuildingName1, c, kRowBuilding);
      // The input's second name is the reference's single name, so the names trade places: input
      // A, B against reference B ends as B, A in both the working and the output fields. This line
      // must read the first name before the swap overwrites it.
      if (!m.m_usBuildingName1.IsEmpty()) r.m_usOutBuildingName2.Assign(m.m_usBuildingName1);
      UniString first(m_pAllocator, m.m_usBuildingName1);
      m.m_usBuildingName1.AssignOrClear(m.m_usBuildingName2);
      m.m_usBuildingName2.AssignOrClear(first);
    } else if (m.m_usBuildingName2.IsEmpty() ||
               !IsSameText(m.m_usBuildingName1, r.m_usOutBuildingName1)) {
      CompareField(m.m_usBuildingName1, r.m_usOutBuildingName1, c, kRowBuilding);
    } else {
      CompareField(m.m_usBuildingName1, r.m_usOutBuildingName1, c, kRowBuilding);
      // The reference confirms the first name and has no second, so the input's second name is
      // carried into the output.
      r.m_usOutBuildingName2.AssignOrClear(m.m_usBuildingName2);
    }
  }
  // Takes back what the postcode, state and building comparisons added to the street counters;
  // their check bytes remain. A comparison that should count must stand before the save.
  for (int i = 0; i < 12; ++i) r.m_ai32LookupCounts[i] = saved[i];
}

}  // namespace QV
