// DedicatedProcessorAUS: the lookup of the reference row of a street or
// postal-delivery address. Every row filed under the key is parsed into the
// output fields, compared with the input and evaluated; at most one row is
// chosen by a fixed order of categories (exact, one difference, two or four
// input-only fields, three differences).

#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"
#include "refdata/DatabaseFileBase.h"

namespace QV {

namespace {

constexpr int kStreetIndex = 2;  // the third key index
constexpr std::uint32_t kClassSubBuildingType = 0x4000;
// For this key type the hit alone is the answer, and no row is read.
constexpr std::uint32_t kExistenceKey = 30;

// A category of rows: the index of its first row, or closed by a second.
struct Category {
  std::int64_t row = -1;
  bool closed = false;
  bool Holds() const { return row >= 0; }
  // A row of this category: the first is held, a second closes it (the
  // caller resets the match).
  bool Offer(std::int64_t i) {
    // Returns true only for the second row. For rows 3, 7 and 9, row 3 is held, row 7 empties the
    // category and closes it, and row 9 is ignored, so an ambiguous category can never supply a
    // row.
    if (closed) return false;
    if (row < 0) {
      row = i;
      return false;
    }
    row = -1;
    closed = true;
    return true;
  }
};

}  // namespace

// Finds the key in `tables` but reads the row texts from the main tables. The loop only sorts rows
// into categories; the chosen row is then read again, adjusted to the input and evaluated. On
// success its data stand in the output fields. After a false return those fields may hold a
// rejected row.
bool DedicatedProcessorAUS::LookupReferenceRows(int attempt, std::uint32_t keyType,
                                                const UniString& postcodeKey,
                                                const ProcessorRequest& tables, bool rangeVariant) {
  AusWorkRecord& w = *m_pWork;
  AusAddressFields& m = w.m_fldMatch;
  AusResultFields& r = w.m_Result;
  auto& rows = r.m_aCheckRows;
  std::int32_t* counts = r.m_ai32LookupCounts;

  // A range key needs a second house number to be built from.
  if (rangeVariant && m.m_usHouseNumber2.IsEmpty()) return false;
  const UniString key = BuildLookupKey(keyType, postcodeKey, rangeVariant, 0);
  const std::uint32_t hit = FindKeyHit(tables, kStreetIndex, key);
  if (hit == 0) return false;
  if (keyType == kExistenceKey) return true;
  // Element 0 is left out: it counts lookups that ended without a unique row.
  for (int c = 1; c <= 5; ++c) counts[c] = 0;
  // A row text without this fragment is skipped before it is parsed. Key types 3 and 4 look for a
  // semicolon if there is a delivery service; otherwise the street name is used.
  UniString fragment(m_pAllocator);
  if ((keyType == 3 || keyType == 4) && m.m_abPresent[1] != 0) {
    fragment.AppendAscii(";");
  } else if (m.m_abPresent[0] != 0) {
    fragment.Assign(m.m_usStreetName);
  }
  SetMatchLevelDigits(keyType, 0);
  const CharsetCode charset = m_pMainTables->database->GetTextEncoding();
  // A row of the main tables' third slot table, parsed under `rowKey` when
  // it holds the street fragment.
  auto readRow = [&](std::uint32_t id, const UniString& rowKey) {
    // Each successful parse overwrites the shared output fields, so only the row read last is
    // available in them.
    UniString text = ReadRowText(*m_pMainTables, kStreetIndex, id, charset);
    return ContainsStreetFragment(fragment, text, true) && ParseStreetRow(text, rowKey);
  };

  // The identifiers of the second house number's rows restrict the choice.
  UniString rangeIds(m_pAllocator);
  // Has to precede the main loop, since it uses the same output fields. The identifiers are joined
  // into one text, which the final check searches.
  if (!m.m_usHouseNumber2.IsEmpty() || !m.m_usHouseNumber2Suffix.IsEmpty()) {
    const UniString rangeKey = BuildLookupKey(keyType, postcodeKey, true, 0);
    const std::uint32_t rangeHit = FindKeyHit(tables, kStreetIndex, rangeKey);
    RangeBuffer<StoredId> ids(m_pAllocator, 1);
    if (rangeHit != 0) {
      SetMatchLevelDigits(keyType, 1);
      if (ReadKeyedRowIds(tables, kStreetIndex, rangeHit, ids)) {
        for (std::uint64_t i = 0; i < ids.Count(); ++i) {
          if (readRow(IdValue(ids[i]), rangeKey)) rangeIds.Append(r.m_usDpid);
        }
      }
    }
  }

  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  ReadKeyedRowIds(tables, kStreetIndex, hit, ids);
  const std::int64_t n = static_cast<std::int64_t>(ids.Count());
  Category a, b, c, e;
  UniString lastId(m_pAllocator);
  enum class Take { kNone, kExact, kOne, kInputOnly, kThree, kStop, kDone };
  Take take = Take::kNone;
  for (std::int64_t i = 0; i < n; ++i) {
    if (!readRow(IdValue(ids[static_cast<std::uint64_t>(i)]), key)) continue;
    // Follows the last row parsed, whether or not it matches.
    lastId.AssignOrClear(r.m_usDpid);
    CompareCandidate(r.m_usOutPostalDeliveryType.IsEmpty());
    if (!EvaluateMatch(attempt)) {
      MarkNoMatch();
      // A failed row normally just passes to the next one; a non-zero counts[5] ends the search.
      if (counts[5] == 0) continue;
      break;
    }
    std::int64_t d = 0;
    // d is the number of differences outside the locality counts. One difference goes to a, two or
    // four that all lie in counts[2] go to b, and three with at least two in counts[2] go to c.
    // With counts[2] at 2 and the others at 0, d is 2 and the row is offered to b.
    for (int k = 0; k <= 5; ++k) d += counts[k];
    const std::int32_t c2 = counts[2];
    if (d == 1 && CheckUnitAndLevel() &&
        (c2 == 1 || rows[8][4] != 0 || rows[11][4] != 0 || counts[4] == 1)) {
      if (a.Offer(i)) MarkNoMatch();
    } else if (((d == 2 && c2 == 2) || (d == 4 && c2 == 4)) && CheckUnitAndLevel()) {
      if (b.Offer(i)) MarkNoMatch();
    } else if (d == 3 && CheckUnitAndLevel() && c2 > 1) {
      if (c.Offer(i)) MarkNoMatch();
    } else if (d == 0) {
      std::int64_t locality = 0;
      for (int k = 6; k <= 11; ++k) locality += counts[k];
      // No difference in the locality counts either, so the search ends. kStop reads nothing again
      // and thus keeps the fields of the row just parsed.
      if (locality == 0 && m.m_usLocality2.IsEmpty()) {
        take = c.Holds() ? Take::kThree : Take::kStop;
        break;
      }
      if (locality >= 2 && a.row == 0) {
        take = e.Holds() ? Take::kExact : Take::kOne;
        break;
      }
      // Two rows that differ only in locality cannot be told apart, so the lookup fails and is
      // counted.
      if (e.Holds()) {
        MarkNoMatch();
        ++counts[0];
        return false;
      }
      // The last row is still in the output fields and needs no second reading.
      if (i == n - 1) return true;
      e.row = i;
    }
  }
  // The loop ended without a decision. An exact row comes before one difference, that before
  // input-only fields, and three differences come last.
  if (take == Take::kNone) {
    if (a.Holds() || b.Holds()) {
      take = e.Holds() ? Take::kExact : (a.Holds() ? Take::kOne : Take::kInputOnly);
    } else if (e.Holds()) {
      take = Take::kExact;
    } else if (c.Holds()) {
      take = Take::kThree;
    } else {
      take = Take::kStop;
    }
  }
  // The rule of the three-difference category (and of B taken under it).
  if ((take == Take::kThree || take == Take::kInputOnly) &&
      !(m.m_usHouseNumber2.IsEmpty() || !rangeIds.IsEmpty() || keyType == 2)) {
    // For a range such as 10-12, such a row is refused if no identifier was found for the second
    // number, unless the key type is 2.
    MarkNoMatch();
    take = Take::kStop;
  }

  // Standardises a copy, so the input's type stays as it is.
  auto standardised = [this](const UniString& type) {
    UniString word(m_pAllocator, type);
    StandardiseWordUnflagged(word, kClassSubBuildingType, true);
    return word;
  };
  if (take != Take::kStop) {
    const std::int64_t index = take == Take::kExact ? e.row
                               : take == Take::kOne ? a.row
                               : take == Take::kThree ? c.row
                                                      : b.row;
    // Later rows have overwritten the output fields since the chosen one was seen.
    readRow(IdValue(ids[static_cast<std::uint64_t>(index)]), key);
    if (take == Take::kExact || take == Take::kOne) lastId.AssignOrClear(r.m_usDpid);
    if (take == Take::kExact) {
      // The counts also belong to the last row compared and must be formed again for this one.
      CompareCandidate(r.m_usOutPostalDeliveryType.IsEmpty());
    } else if (take == Take::kOne) {
      const bool unitsOk = CheckUnitAndLevel();
      if (unitsOk && !m.m_usFlatUnitType.IsEmpty()) {
        if (!IsSameText(SubBuildingTypeCode(m.m_usFlatUnitType),
                        SubBuildingTypeCode(r.m_usOutFlatUnitType))) {
          // Column 4 records that the output has taken the input's text. Rows 0 and 1 are unit
          // type and number, rows 2 and 3 level type and number.
          rows[0][4] = 1;
          r.m_usOutFlatUnitType.AssignOrClear(standardised(m.m_usFlatUnitType));
        }
      } else if (unitsOk && !m.m_usFloorLevelType.IsEmpty()) {
        if (!IsSameText(SubBuildingTypeCode(m.m_usFloorLevelType),
                        SubBuildingTypeCode(r.m_usOutFloorLevelType))) {
          rows[2][4] = 1;
          r.m_usOutFloorLevelType.AssignOrClear(standardised(m.m_usFloorLevelType));
        }
      } else if (!unitsOk || m.m_usFlatUnitNumber.IsEmpty()) {
        if (!EvaluateMatch(attempt)) MarkNoMatch();
      } else if (IsSameText(SubBuildingTypeCode(m.m_usFlatUnitType),
                            SubBuildingTypeCode(r.m_usOutFlatUnitType))) {
        // Reached only if the input has a unit number but neither a unit type nor a level type, so
        // just the number is carried over.
        rows[1][4] = 1;
        r.m_usOutFlatUnitNumber.Assign(m.m_usFlatUnitNumber);
      } else {
        MarkNoMatch();
      }
    } else {
      const bool unitsOk = CheckUnitAndLevel();
      // Filled in only if the input has both type and number and the row has neither; a unit the
      // row does carry is not overwritten.
      if (unitsOk && !m.m_usFlatUnitType.IsEmpty() && !m.m_usFlatUnitNumber.IsEmpty() &&
          r.m_usOutFlatUnitType.IsEmpty() && r.m_usOutFlatUnitNumber.IsEmpty()) {
        rows[0][4] = 1;
        rows[1][4] = 1;
        r.m_usOutFlatUnitType.AssignOrClear(standardised(m.m_usFlatUnitType));
        r.m_usOutFlatUnitNumber.Assign(m.m_usFlatUnitNumber);
      }
      if (unitsOk && !m.m_usFloorLevelType.IsEmpty() && !m.m_usFloorLevelNumber.IsEmpty() &&
          r.m_usOutFloorLevelType.IsEmpty() && r.m_usOutFloorLevelNumber.IsEmpty()) {
        rows[2][4] = 1;
        rows[3][4] = 1;
        r.m_usOutFloorLevelType.AssignOrClear(standardised(m.m_usFloorLevelType));
        r.m_usOutFloorLevelNumber.Assign(m.m_usFloorLevelNumber);
      }
      // Runs after the fields and marks above are set, so that the evaluation covers them.
      if (!EvaluateMatch(attempt)) MarkNoMatch();
    }
  } else {
    // The stop rule: a "U" that stood for the input's own unit word takes
    // that word back.
    if (rows[0][6] != 0 && r.m_usOutFlatUnitType.EqualsAscii("U") &&
        !m.m_usFlatUnitType.EqualsAscii("F") && !m.m_usFlatUnitType.EqualsAscii("APT")) {
      rows[0][4] = 1;
      r.m_usOutFlatUnitType.AssignOrClear(standardised(m.m_usFlatUnitType));
    }
    // Several equally good rows were seen and none may be preferred, so the lookup fails and is
    // counted.
    if (a.closed || b.closed) {
      ++counts[0];
      return false;
    }
  }

  // The final check.
  if (!rangeIds.IsEmpty() && !lastId.IsEmpty() && rangeIds.Find(lastId, 0) < 0) {
    ++counts[0];
    return false;
  }
  if (!EvaluateMatch(attempt)) return false;
  // Key types 0 and 2 require a street name in the row, even if the evaluation passed.
  if ((keyType == 0 || keyType == 2) && r.m_usOutStreetName.IsEmpty()) return false;
  // If neither flag is set yet, the row decides: with a delivery type it is a postal match,
  // otherwise a street match. SetElementRelevance relies on one of them being set.
  if (r.m_bStreetMatched == 0 && r.m_bPostalMatched == 0) {
    if (r.m_usOutPostalDeliveryType.IsEmpty()) {
      r.m_bStreetMatched = 1;
    } else {
      r.m_bPostalMatched = 1;
    }
  }
  return true;
}

}  // namespace QV
