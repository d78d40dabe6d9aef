// DedicatedProcessorAUS: the street alias lookup and the near-miss street
// check.

#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"
#include "refdata/DatabaseFileBase.h"

namespace QV {

namespace {

constexpr int kAliasIndex = 0;
constexpr int kStreetIndex = 2;
constexpr std::uint32_t kAliasKey = 22;
constexpr std::uint32_t kSignatureKey = 31;
// Zero-based position of the one character that HasNearMissStreet replaces: the five before it are
// kept, and so are the length - 6 after it.
constexpr std::int32_t kLengthDigit = 5;

}  // namespace

// True means that an alias row was found by the postcode in the match fields, not that a reference
// row was accepted. The street name, type and suffix of the work record are overwritten on the
// way, so they no longer hold the earlier street after a true result.
bool DedicatedProcessorAUS::LookupStreetAlias(int attempt, const UniString& postcodeKey) {
  AusWorkRecord& w = *m_pWork;
  AusAddressFields& m = w.m_fldMatch;
  const std::uint32_t hit = FindKeyHit(*m_pMainTables, kAliasIndex,
                                       BuildLookupKey(kAliasKey, m.m_usPostcode, false, 0));
  if (hit == 0) return false;
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  if (!ReadKeyedRowIds(*m_pMainTables, kAliasIndex, hit, ids)) return false;
  const CharsetCode charset = m_pMainTables->database->GetTextEncoding();
  UniString field9(m_pAllocator);
  auto takeStreet = [&](std::uint64_t i) {
    UniString row = ReadRowText(*m_pMainTables, kAliasIndex, IdValue(ids[i]), charset);
    ParseStreetAliasRow(row, field9, m.m_usStreetName, m.m_usStreetType, m.m_usStreetSuffix);
  };
  // The first alias that LookupReferenceRows accepts ends the loop and stays in the match fields.
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    takeStreet(i);
    if (LookupReferenceRows(attempt, 0, postcodeKey, *m_pMainTables, false)) return true;
    if (w.m_bExtraSubBuilding != 0) w.m_bSecondPass = 1;
  }
  // No alias was accepted and the fields now hold the last one, so the first row is parsed again
  // to leave a fixed choice.
  takeStreet(0);
  return true;
}

// Mode 0 searches the given tables with the unchanged key. Without a find the method calls itself
// on the second tables, with the digit lowered by one in mode 1 and raised by one in mode 2.
bool DedicatedProcessorAUS::HasNearMissStreet(int attempt, const UniString& postcodeKey,
                                              const ProcessorRequest& tables, int mode) {
  const AusAddressFields& m = m_pWork->m_fldMatch;
  UniString key = BuildLookupKey(kSignatureKey, postcodeKey, false, 0);
  const std::int32_t length = static_cast<std::int32_t>(key.GetCharLength());
  // At least seven characters leave one or more after the digit. A shorter key is searched
  // unchanged in the retries too.
  if (mode != 0 && length >= 7) {
    const UniString copy(m_pAllocator, key);
    key.Truncate(kLengthDigit);
    const std::int32_t digit =
        StreetSignatureVariants::DecodeBase36Digit(copy.CodePointAt(kLengthDigit));
    // A key of nine characters is put together as 5 + 1 + 3. With '7' at the digit, mode 1 writes
    // '6' and mode 2 writes '8'.
    key.Append(m_StreetVariants.EncodeBase36Digit(mode == 1 ? digit - 1 : digit + 1));
    key.Append(UniString::ConstructRight(copy, length - 6));
  }
  const std::uint32_t hit = FindKeyHit(tables, kStreetIndex, key);
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  if (hit != 0 && ReadKeyedRowIds(tables, kStreetIndex, hit, ids)) {
    const CharsetCode charset = m_pMainTables->database->GetTextEncoding();
    UniString name(m_pAllocator);
    for (std::uint64_t i = 0; i < ids.Count(); ++i) {
      UniString row = ReadRowText(*m_pMainTables, kStreetIndex, IdValue(ids[i]), charset);
      ParseRowStreetName(row, name);
      // An identical name is no near miss, so it must be passed over before the tolerant
      // comparison.
      if (IsSameText(name, m.m_usStreetName)) continue;
      if (IsNearEqual(name, m.m_usStreetName)) return true;
    }
  }
  // At most three searches: the retries run on the second tables.
  if (mode >= 2) return false;
  return HasNearMissStreet(attempt, postcodeKey, *m_pSecondTables, mode + 1);
}

bool DedicatedProcessorAUS::LookupStreetVariants(int attempt, std::uint32_t keyType,
                                                 const UniString& postcodeKey,
                                                 const ProcessorRequest& tables) {
  AusWorkRecord& w = *m_pWork;
  AusResultFields& r = w.m_Result;
  if (keyType != 0 || w.m_fldMatch.m_abPresent[0] == 0) return false;
  const UniString key = BuildLookupKey(0, postcodeKey, false, 0);
  if (key.IsEmpty()) return false;
  m_StreetVariants.SetKey(key);
  // The own signature is variant 1 and is left out. With 15 tuples i runs from 2 to 15, which are
  // tuples 1 to 14.
  for (std::uint32_t i = 2; i - 1 < m_StreetVariants.GetVariantCount(); ++i) {
    const UniString variant = m_StreetVariants.BuildVariantKey(i);
    const std::uint32_t hit = FindKeyHit(tables, kStreetIndex, variant);
    if (hit == 0) continue;
    const CharsetCode charset = m_pMainTables->database->GetTextEncoding();
    const UniString name(m_pAllocator, w.m_fldMatch.m_usStreetName);
    SetMatchLevelDigits(0, 0);
    RangeBuffer<StoredId> ids(m_pAllocator, 1);
    ReadKeyedRowIds(tables, kStreetIndex, hit, ids);
    auto parse = [&](std::uint64_t k) {
      UniString row = ReadRowText(*m_pMainTables, kStreetIndex, IdValue(ids[k]), charset);
      return ParseStreetRow(row, variant);
    };
    std::int64_t near = -1;
    bool nearClosed = false;
    for (std::uint64_t k = 0; k < ids.Count(); ++k) {
      if (!parse(k)) continue;
      if (!IsSameText(r.m_usOutStreetName, name) && !IsNearEqual(name, r.m_usOutStreetName)) {
        r.m_aCheckRows[13][2] = 1;
        MarkNoMatch();
        continue;
      }
      CompareCandidate(r.m_usOutPostalDeliveryType.IsEmpty());
      if (!EvaluateMatch(attempt)) {
        MarkNoMatch();
        continue;
      }
      std::int64_t d = 0;
      for (int c = 0; c <= 5; ++c) d += r.m_ai32LookupCounts[c];
      if (d == 0) break;
      // Remembers a row whose only difference is a single one in count 3. A second such row makes
      // the choice ambiguous: near goes back to -1 and nearClosed keeps a third row from being
      // taken.
      if (d == 1 && CheckUnitAndLevel() && r.m_ai32LookupCounts[3] == 1 && !nearClosed) {
        if (near < 0) {
          near = static_cast<std::int64_t>(k);
        } else {
          near = -1;
          nearClosed = true;
        }
      }
    }
    if (near >= 0) {
      // Rows read after the remembered one have replaced the parsed fields, so it must be parsed
      // again before it is judged.
      parse(static_cast<std::uint64_t>(near));
      if (EvaluateMatch(attempt)) {
        r.m_aCheckRows[13][3] = 1;
      } else {
        MarkNoMatch();
      }
    }
    // False moves the search on to the next neighbour signature.
    if (EvaluateMatch(attempt)) return true;
  }
  return false;
}

}  // namespace QV
