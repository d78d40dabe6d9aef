// DedicatedProcessorAUS: the lookups of locality rows (state, delivery
// class and locality; locality alone; "%" and "$" keys) and of postcode
// rows, which find or confirm the postcode of the address.

#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"
#include "refdata/DatabaseFileBase.h"

namespace QV {

namespace {

constexpr int kLocalityIndex = 0;
constexpr int kPostcodeIndex = 1;
constexpr int kRowLocality = 16;
constexpr int kRowPostcode = 17;
constexpr CharsetCode kLatin1 = 9;

void ResetCounters(AusResultFields& r) {
  for (std::int32_t& count : r.m_ai32LookupCounts) count = 0;
}

}  // namespace

bool DedicatedProcessorAUS::LookupLocality(int attempt, std::uint32_t keyType,
                                           UniString& postcodeKey, bool aliasMode,
                                           bool confirmMode) {
  AusWorkRecord& w = *m_pWork;
  AusAddressFields& m = w.m_fldMatch;
  AusResultFields& r = w.m_Result;
  const std::uint32_t hit =
      FindKeyHit(*m_pMainTables, kLocalityIndex, BuildLookupKey(keyType, postcodeKey, false, 0));
  if (hit == 0) return false;
  SetMatchLevelDigits(keyType, 0);
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  if (!ReadKeyedRowIds(*m_pMainTables, kLocalityIndex, hit, ids)) return false;
  const CharsetCode charset = m_pMainTables->database->GetTextEncoding();
  auto text = [&](std::uint64_t i) {
    return ReadRowText(*m_pMainTables, kLocalityIndex, IdValue(ids[i]), charset);
  };
  auto confirm = [&]() {
    return LookupReferenceRows(attempt, 0, r.m_usOutPostcode, *m_pMainTables, false);
  };
  auto askSecondPass = [&w]() {
    if (w.m_bExtraSubBuilding != 0) w.m_bSecondPass = 1;
  };
  if (ids.Count() == 1) {
    UniString row = text(0);
    if (ParseLocalityRow(row)) {
      postcodeKey.AssignOrClear(r.m_usOutPostcode);
      CompareCandidate(r.m_usOutPostalDeliveryType.IsEmpty());
    }
    return true;
  }
  std::int64_t chosen = -1;
  UniString chosenPostcode(m_pAllocator);
  UniString chosenLocality(m_pAllocator);
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    UniString row = text(i);
    if (!ContainsStreetFragment(postcodeKey, row, true) &&
        !ContainsStreetFragment(m.m_usLocality, row, true)) {
      continue;
    }
    if (!ParseLocalityRow(row)) continue;
    if (aliasMode) {
      bool confirmFirst;
      if (IsSameText(m.m_usLocality, r.m_usLocalityAliasFound2)) {
        confirmFirst = !IsSameText(r.m_usOutPostcode, postcodeKey);
      } else if (r.m_usLocalityAliasFound2.IsEmpty() &&
                 IsSameText(postcodeKey, r.m_usLookupText4)) {
        confirmFirst = postcodeKey.IsEmpty() ? !r.m_usOutPostcode.IsEmpty()
                                             : !IsSameText(r.m_usOutPostcode, postcodeKey);
      } else {
        continue;
      }
      if (confirmFirst && confirm()) return true;
      // The extra sub-building probe.
      if (w.m_bExtraSubBuilding != 0 && !confirm()) w.m_bSecondPass = 1;
      continue;
    }
    if (confirmMode) {
      if (!r.m_usLocalityAliasFound.IsEmpty() &&
          !IsSameText(r.m_usLocalityAliasFound, m.m_usLocality)) {
        continue;
      }
      if (IsSameText(m.m_usPostcode, r.m_usOutPostcode)) r.m_aCheckRows[kRowPostcode][7] = 1;
      if (!confirm()) {
        askSecondPass();
        continue;
      }
      if (chosen < 0) {
        chosen = static_cast<std::int64_t>(i);
        chosenPostcode.AssignOrClear(r.m_usOutPostcode);
        chosenLocality.AssignOrClear(r.m_usOutLocality);
        ResetCounters(r);
        continue;
      }
      if (IsSameText(r.m_usOutPostcode, chosenPostcode) &&
          IsSameText(r.m_usOutLocality, chosenLocality)) {
        ResetCounters(r);
        continue;
      }
      MarkNoMatch();
      return false;
    }
    // The postcode search.
    if (postcodeKey.IsEmpty()) {
      postcodeKey.AssignOrClear(r.m_usOutPostcode);
      return true;
    }
    if (IsSameText(r.m_usOutPostcode, postcodeKey)) continue;
    if (IsSameText(m.m_usLocality, r.m_usOutLocality)) {
      postcodeKey.AssignOrClear(r.m_usOutPostcode);
      return true;
    }
  }
  if (confirmMode && chosen >= 0) {
    ResetCounters(r);
    UniString row = text(static_cast<std::uint64_t>(chosen));
    ParseLocalityRow(row);
    if (!confirm()) askSecondPass();
    return true;
  }
  return false;
}

bool DedicatedProcessorAUS::VerifyLocalityKeys(int attempt, UniString& postcodeKey) {
  AusAddressFields& m = m_pWork->m_fldMatch;
  AusResultFields& r = m_pWork->m_Result;
  auto confirmed = [&]() {
    if (!IsSameText(r.m_usOutLocality, r.m_usLocalityAliasFound)) {
      r.m_aCheckRows[kRowLocality][7] = 1;
    }
    postcodeKey.AssignOrClear(r.m_usOutPostcode);
    return true;
  };
  if (LookupLocality(attempt, 16, postcodeKey, false, true)) {
    return r.m_usLookupText3.IsEmpty() ? false : confirmed();
  }
  if (LookupLocality(attempt, 11, postcodeKey, false, false)) return false;
  if (!LookupPostcodeLocality(attempt, 27, postcodeKey, true)) return false;
  UniString kept(m_pAllocator, m.m_usLocality);
  m.m_usLocality.AssignOrClear(r.m_usLocalityAliasFound);
  m.m_abFlags[10] = 1;
  if (LookupLocality(attempt, 16, postcodeKey, false, true) && !r.m_usLookupText3.IsEmpty()) {
    return confirmed();
  }
  m.m_usLocality.AssignOrClear(kept);
  return false;
}

bool DedicatedProcessorAUS::LookupPostcodeLocality(int attempt, std::uint32_t keyType,
                                                   UniString& postcodeKey, bool resolve) {
  AusWorkRecord& w = *m_pWork;
  const AusAddressFields& m = w.m_fldMatch;
  AusResultFields& r = w.m_Result;
  const std::uint32_t hit =
      FindKeyHit(*m_pMainTables, kPostcodeIndex, BuildLookupKey(keyType, postcodeKey, false, 0));
  if (hit == 0) return false;
  SetMatchLevelDigits(keyType, 0);
  if (!resolve) return true;
  RangeBuffer<StoredId> ids(m_pAllocator, 1);
  if (!ReadKeyedRowIds(*m_pMainTables, kPostcodeIndex, hit, ids)) return false;
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    UniString row = ReadRowText(*m_pMainTables, kPostcodeIndex, IdValue(ids[i]), kLatin1);
    if (!ContainsStreetFragment(postcodeKey, row, true) || !ParsePostcodeRow(row)) continue;
    if (!IsSameText(postcodeKey, r.m_usLookupText3)) continue;
    const bool locality = IsSameText(m.m_usLocality, r.m_usLocalityAliasFound) ||
                          (IsSameText(m.m_usLocality, r.m_usLocalityAliasFound2) &&
                           !postcodeKey.IsEmpty()) ||
                          IsNearEqual(r.m_usLocalityAliasFound, m.m_usLocality);
    if (!locality) continue;
    if (LookupReferenceRows(attempt, 0, r.m_usOutPostcode, *m_pMainTables, false)) {
      postcodeKey.AssignOrClear(r.m_usOutPostcode);
      return true;
    }
    // Like the other lookups, a failed confirmation with an extra
    // sub-building asks for the second parse pass.
    if (w.m_bExtraSubBuilding != 0) w.m_bSecondPass = 1;
  }
  return false;
}

}  // namespace QV
