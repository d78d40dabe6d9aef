// DedicatedProcessorAUS: the reference lookup driver. Opening probes settle
// whether postcode, locality and state are known together; then attempts 0
// to 9 try the delivery and street lookups on variants of the input, each
// restoring the input when it ends without acceptance.

#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace QV {

namespace {

// Row numbers of m_aCheckRows; the second index picks a flag column. In this driver column 1 is
// set for a missing part and column 6 for an alias that was accepted.
constexpr int kRowStreetName = 13;
constexpr int kRowLocality = 16;
constexpr int kRowPostcode = 17;
constexpr int kRowState = 18;
constexpr int kLastAttempt = 9;

std::int64_t SumCounts(const AusResultFields& r, int from, int to) {
  std::int64_t sum = 0;
  for (int i = from; i <= to; ++i) sum += r.m_ai32LookupCounts[i];
  return sum;
}

// Cuts the text before its last blank.
void CutBeforeLastBlank(UniString& text) {
  // -1 stands for "no blank", in which case the text stays whole. For "OLD MILL ROAD" the loop
  // ends with last = 8, leaving "OLD MILL".
  std::int32_t last = -1;
  for (std::int32_t at = text.FindChar(' ', 0); at >= 0; at = text.FindChar(' ', at + 1)) {
    last = at;
  }
  if (last >= 0) text.Truncate(last);
}

}  // namespace

// Tries the postcode with the first locality, then with the second one when there is one. The
// second argument of SetMatchLevelDigits, 0 or 1, records which locality hit; on a miss the digits
// stay untouched.
bool DedicatedProcessorAUS::ProbeLocalityKey(std::uint32_t keyType) {
  const AusAddressFields& m = m_pWork->m_fldMatch;
  if (FindKeyHit(*m_pMainTables, 0, BuildLookupKey(keyType, m.m_usPostcode, false, 0)) != 0) {
    SetMatchLevelDigits(keyType, 0);
    return true;
  }
  if (!m.m_usLocality2.IsEmpty() &&
      FindKeyHit(*m_pMainTables, 2, BuildLookupKey(keyType, m.m_usPostcode, true, 0)) != 0) {
    SetMatchLevelDigits(keyType, 1);
    return true;
  }
  return false;
}

// Empty parts are skipped so that no double blank appears: "HIGH", no extra words, "ST" and
// "NORTH" give "HIGH ST NORTH". Attempts 1 and 6 compare this with m_usStreetFull to see whether
// the full text offers another spelling to search.
UniString DedicatedProcessorAUS::JoinStreetText() const {
  const AusAddressFields& m = m_pWork->m_fldMatch;
  UniString text(m_pAllocator, m.m_usStreetName);
  for (const UniString* part : {&m.m_usStreetExtra, &m.m_usStreetType, &m.m_usStreetSuffix}) {
    if (part->IsEmpty()) continue;
    text.AppendAscii(" ");
    text.Append(*part);
  }
  return text;
}

bool DedicatedProcessorAUS::LookupLocalityAlias(int attempt, UniString& postcodeKey) {
  if (!LookupLocality(attempt, 21, postcodeKey, true, false)) return false;
  AusResultFields& r = m_pWork->m_Result;
  if (!r.m_usLocalityAliasFound2.IsEmpty() &&
      IsSameText(r.m_usLocalityAliasFound2, m_pWork->m_fldMatch.m_usLocality)) {
    r.m_aCheckRows[kRowLocality][6] = 1;
    return true;
  }
  return false;
}

// True means that the search is over, not that it succeeded: the near-miss exit below returns true
// after MarkNoMatch. False comes from a missing postcode that the locality cannot supply, or from
// the final evaluation.
bool DedicatedProcessorAUS::RunReferenceLookups() {
  AusWorkRecord& w = *m_pWork;
  AusAddressFields& m = w.m_fldMatch;
  AusResultFields& r = w.m_Result;
  auto& rows = r.m_aCheckRows;
  std::int32_t* counts = r.m_ai32LookupCounts;
  r.m_usResultCode.AssignLatin1("E0", 2);

  // Opening.
  UniString key(m_pAllocator);
  // Remembers that house number and street name are borrowed from the delivery fields; attempts 1,
  // 3, 5 and 9, which need a real street, are then skipped.
  bool fromDelivery = false;
  // Delivery addresses are filed as streets named by their delivery type.
  if (m.m_abPresent[1] != 0 && m.m_abPresent[0] == 0) {
    m.m_abPresent[0] = 1;
    m.m_usHouseNumber1.AssignOrClear(m.m_usPostalDeliveryNumber);
    m.m_usStreetName.AssignOrClear(m.m_usPostalDeliveryType);
    fromDelivery = true;
  }
  if (m.m_usLocality.IsEmpty()) rows[kRowLocality][1] = 1;
  if (m.m_usState.IsEmpty()) rows[kRowState][1] = 1;
  key.AssignOrClear(m.m_usPostcode);
  if (key.IsEmpty()) {
    rows[kRowPostcode][1] = 1;
    if (!LookupLocality(0, 10, key, false, false)) {
      w.m_StatusCodes.SetDigit1(2, 5);
      return false;
    }
  } else if (!m.m_usState.IsEmpty() && !m.m_usLocality.IsEmpty()) {
    auto areaEqual = [&rows]() {
      rows[kRowLocality][0] = 1;
      rows[kRowPostcode][0] = 1;
      rows[kRowState][0] = 1;
    };
    if (ProbeLocalityKey(13)) {
      areaEqual();
      r.m_bPostcodeInSecondTables = LookupReferenceRows(0, 30, key, *m_pSecondTables, false);
      r.m_bLocalityVerified = 1;
    } else if (ProbeLocalityKey(7)) {
      areaEqual();
      r.m_bLocalityVerified = 1;
    } else if (LookupPostcodeLocality(0, 29, key, false)) {
      rows[kRowPostcode][0] = 1;
    } else {
      rows[kRowPostcode][2] = 1;
      // The written postcode was not confirmed, so the key is emptied and sought from the
      // locality, with the alias as fallback. The return values are ignored because the loop below
      // tests the key itself.
      key.Truncate(0);
      LookupLocality(0, 10, key, false, false);
      if (key.IsEmpty()) LookupLocalityAlias(0, key);
    }
  }
  const UniString snapName(m_pAllocator, m.m_usStreetName);
  const UniString snapSuffix(m_pAllocator, m.m_usStreetSuffix);
  const UniString snapType(m_pAllocator, m.m_usStreetType);
  const UniString snapExtra(m_pAllocator, m.m_usStreetExtra);
  const UniString snapPostcode(m_pAllocator, m.m_usPostcode);
  auto restore = [&]() {
    m.m_usStreetName.AssignOrClear(snapName);
    m.m_usStreetSuffix.AssignOrClear(snapSuffix);
    m.m_usStreetType.AssignOrClear(snapType);
    m.m_usStreetExtra.AssignOrClear(snapExtra);
    m.m_usPostcode.AssignOrClear(snapPostcode);
    // The key only goes back to the written postcode when a house number exists too; otherwise it
    // keeps what the last lookup left in it.
    if (!snapPostcode.IsEmpty() && !m.m_usHouseNumber1.IsEmpty()) key.Assign(snapPostcode);
  };
  auto askSecondPass = [&w]() {
    if (w.m_bExtraSubBuilding != 0) w.m_bSecondPass = 1;
  };

  bool held = false;
  // Stays true once a result has been held, even after held is dropped, so that a second result of
  // the same kind is rejected instead of being held again.
  bool retrying = false;
  bool firstPass = false;
  // Attempt 6 can send the loop back to 0. These flags let attempts 4 and 6 do their work just
  // once, which also guarantees that the loop ends.
  bool attempt4Done = false;
  bool attempt6Done = false;
  // The steps are tested in order below: delivery leads to street or postal, and those lead to
  // evaluation, restore or final. kSkip leaves held and the lookup state alone, whereas kRestore
  // records the attempt and drops held.
  enum class Step { kDelivery, kStreet, kPostal, kEvaluate, kRestore, kSkip, kFinal, kRestart };
  for (int attempt = 0; attempt <= kLastAttempt;) {
    // An empty key uses up the attempt, yet restore may refill it for the next one. Without a
    // written postcode and a house number it stays empty and the loop just runs out.
    if (key.IsEmpty()) {
      restore();
      ++attempt;
      continue;
    }
    const bool street = m.m_abPresent[0] != 0;
    const bool streetSide = !fromDelivery && street;
    firstPass = attempt == 0;
    Step step = Step::kStreet;
    switch (attempt) {
      case 0:
        step = Step::kDelivery;
        break;
      case 1:
        if (!streetSide) {
          step = Step::kSkip;
        } else if (!IsSameText(JoinStreetText(), m.m_usStreetFull)) {
          // If the joined parts are "HIGH ST" and the full text is "HIGH STREET", the full text
          // becomes the name and the other parts are emptied.
          m.m_usStreetName.AssignOrClear(m.m_usStreetFull);
          m.m_usStreetSuffix.Truncate(0);
          m.m_usStreetType.Truncate(0);
          m.m_usStreetExtra.Truncate(0);
        } else if (!m.m_usStreetNameVariant.IsEmpty()) {
          m.m_usStreetName.Assign(m.m_usStreetNameVariant);
        } else {
          step = Step::kSkip;
        }
        break;
      case 2:
        if (!r.m_usDpid.IsEmpty()) {
          step = Step::kSkip;
        } else if (LookupLocality(2, 21, key, true, false) && !m.m_usLocality.IsEmpty() &&
                   IsSameText(r.m_usLocalityAliasFound2, m.m_usLocality)) {
          rows[kRowLocality][6] = 1;
          step = Step::kDelivery;
        } else {
          step = Step::kSkip;
        }
        break;
      case 3:
        if (!streetSide) {
          // The first branch that applies wins: alias, joining the extra words to the name,
          // splitting or replacing the name, dropping its last word. Whatever the branch, the
          // street step follows, even when the name did not change.
          step = Step::kSkip;
        } else if (LookupStreetAlias(3, key)) {
          rows[kRowStreetName][6] = 1;
          m.m_usStreetExtra.Truncate(0);
        } else if (!m.m_usStreetExtra.IsEmpty()) {
          m.m_usStreetName.AppendAscii(" ");
          m.m_usStreetName.Append(m.m_usStreetExtra);
          m.m_usStreetExtra.Truncate(0);
        } else if (!m.m_usStreetType.IsEmpty()) {
          // The street split: a short last word becomes the extra words.
          const std::int32_t blank = m.m_usStreetName.FindChar(' ', 0);
          const std::int32_t length = static_cast<std::int32_t>(m.m_usStreetName.GetCharLength());
          // length - blank counts the blank itself, so at most four characters may follow the
          // first blank: "GLEN EAST" has 9 - 4 = 5 and splits into "GLEN" and "EAST", while "GLEN
          // NORTH" has 6 and does not.
          if (blank >= 1 && m.m_usStreetSuffix.IsEmpty() && length > 3 && length - blank <= 5) {
            m.m_usStreetExtra.AssignSubstring(m.m_usStreetName, blank + 1, -1);
            CutBeforeLastBlank(m.m_usStreetName);
          } else if (!m.m_usStreetNameVariant.IsEmpty()) {
            m.m_usStreetName.Assign(m.m_usStreetNameVariant);
          } else {
            m.m_usStreetName.AssignOrClear(m.m_usStreetFull);
            m.m_usStreetSuffix.Truncate(0);
            m.m_usStreetType.Truncate(0);
            m.m_usStreetExtra.Truncate(0);
          }
        } else if (m.m_usStreetName.FindChar(' ', 1) >= 1) {
          CutBeforeLastBlank(m.m_usStreetName);
        }
        break;
      case 4:
        if (attempt4Done || m.m_usLocality.IsEmpty() || m.m_usStreetName.IsEmpty()) {
          step = Step::kSkip;
        } else {
          attempt4Done = true;
          if (!VerifyLocalityKeys(4, key)) step = Step::kSkip;
        }
        break;
      case 5:
        if (!streetSide) step = Step::kSkip;
        break;
      case 6:
        if (attempt6Done) {
          step = Step::kSkip;
          break;
        }
        attempt6Done = true;
        m.m_usPostcode.Truncate(0);
        key.Truncate(0);
        for (int b : {0, 1, 2, 3, 4, 5, 8}) rows[kRowPostcode][b] = 0;
        if (!IsSameText(r.m_usOutPostcode, w.m_fldInput.m_usPostcode)) rows[kRowPostcode][2] = 1;
        if (street && !IsSameText(JoinStreetText(), m.m_usStreetFull)) {
          m.m_usStreetName.AssignOrClear(m.m_usStreetFull);
          if (!m.m_usStreetExtra.IsEmpty()) {
            if (m.m_usStreetSuffix.IsEmpty()) CutBeforeLastBlank(m.m_usStreetName);
            m.m_usStreetExtra.Truncate(0);
          }
          m.m_usStreetSuffix.Truncate(0);
        }
        // A restart skips restore, so attempt 0 runs with the new key, the emptied postcode and
        // the street text set above; the snapshots come back with the next restore.
        step = LookupLocality(6, 10, key, false, false) ? Step::kRestart : Step::kSkip;
        break;
      case 7:
        if (!street) {
          step = Step::kSkip;
        } else if (held) {
          step = Step::kEvaluate;
        } else if (counts[0] == 0) {
          step = LookupReferenceRows(7, 5, key, *m_pSecondTables, false) ? Step::kEvaluate
                                                                          : Step::kRestore;
        } else {
          step = Step::kRestore;
        }
        break;
      case 8:
        if (!street) {
          step = Step::kSkip;
          break;
        }
        if (!m.m_usStreetType.IsEmpty() || !ProbeLocalityKey(13)) {
          LookupLocality(8, 10, key, false, false);
        }
        step = held ? Step::kEvaluate : Step::kRestore;
        break;
      default:  // 9
        if (fromDelivery || rows[kRowStreetName][6] == 0 || m.m_usLocality.IsEmpty() ||
            !(LookupStreetAlias(9, key) && VerifyLocalityKeys(9, key))) {
          step = Step::kSkip;
        }
        break;
    }
    if (step == Step::kRestart) {
      attempt = 0;
      continue;
    }
    if (step == Step::kSkip) {
      restore();
      ++attempt;
      continue;
    }

    if (step == Step::kDelivery) {
      step = Step::kStreet;
      if (!m.m_usPostalDeliveryType.IsEmpty()) {
        // A prefix or suffix selects lookup 3, otherwise lookup 4 is used. Once counts[0] is set
        // no new delivery lookup is made, and just a held result goes on as postal.
        const bool numberParts =
            !m.m_usPostalDeliveryPrefix.IsEmpty() || !m.m_usPostalDeliverySuffix.IsEmpty();
        if (counts[0] != 0) {
          if (held) step = Step::kPostal;
        } else if (!numberParts && held) {
          step = Step::kPostal;
        } else if (LookupReferenceRows(attempt, numberParts ? 3 : 4, key, *m_pSecondTables,
                                       false)) {
          step = Step::kPostal;
        }
      }
    }
    if (step == Step::kPostal) {
      r.m_bPostalMatched = 1;
      step = Step::kEvaluate;
    }
    if (step == Step::kStreet) {
      const bool named = !m.m_usStreetName.IsEmpty();
      if (attempt != 5 && !held && named) {
        bool found = LookupReferenceRows(attempt, 0, key, *m_pMainTables, false);
        if (found && firstPass && SumCounts(r, 0, 5) == 0 &&
            !(counts[10] != 1 && IsSameText(r.m_usOutLocality, m.m_usLocality)) &&
            IsSameText(r.m_usOutPostcode, m.m_usPostcode) && r.m_bLocalityVerified != 0 &&
            HasNearMissStreet(0, key, *m_pSecondTables, 0)) {
          // Another street of the area bears nearly the same name.
          MarkNoMatch();
          return true;
        }
        if (!found) askSecondPass();
        // With either counter set, a hit is returned without EvaluateMatch and a miss ends all
        // attempts.
        if (counts[0] != 0 || counts[5] != 0) {
          if (found) return true;
          step = Step::kFinal;
        } else {
          step = Step::kEvaluate;
          if (!found && !LookupReferenceRows(attempt, 0, key, *m_pMainTables, true)) {
            askSecondPass();
            if (counts[0] != 0 ||
                !LookupReferenceRows(attempt, 2, key, *m_pSecondTables, false)) {
              step = Step::kRestore;
            }
          }
          if (step == Step::kEvaluate) r.m_bStreetMatched = 1;
        }
      } else if (attempt == 5 && named) {
        if (held) {
          r.m_bStreetMatched = 1;
          step = Step::kEvaluate;
        } else {
          bool found = false;
          if (counts[0] == 0) {
            found = LookupReferenceRows(5, 0, key, *m_pMainTables, false);
            if (!found && counts[0] == 0) found = LookupStreetVariants(5, 0, key, *m_pMainTables);
          }
          if (found) {
            r.m_bStreetMatched = 1;
            step = Step::kEvaluate;
          } else {
            askSecondPass();
            step = Step::kRestore;
          }
        }
      } else {
        step = held ? Step::kEvaluate : Step::kRestore;
      }
    }
    if (step == Step::kFinal) break;
    if (step == Step::kEvaluate) {
      if (!EvaluateMatch(attempt)) {
        MarkNoMatch();
        r.m_i32LookupState = attempt;
        held = false;
        ++attempt;
        continue;
      }
      const bool noNumbers = r.m_usOutHouseNumber2.IsEmpty() && m.m_usHouseNumber2.IsEmpty() &&
                             m.m_usFlatUnitNumber.IsEmpty() && m.m_usFloorLevelNumber.IsEmpty();
      // A result was held earlier and this one still has no second house, flat or floor number to
      // tell it apart, so it is withdrawn and the final evaluation decides.
      if (retrying && SumCounts(r, 0, 5) == 0 && noNumbers && r.m_bStreetMatched != 0 &&
          attempt != 5) {
        MarkNoMatch();
        held = false;
        break;
      }
      // Any one of these is enough for acceptance; holding needs all of them to fail. Attempt 5
      // therefore never holds.
      if (r.m_bPostcodeInSecondTables == 0 || rows[kRowLocality][2] == 0 ||
          SumCounts(r, 0, 5) != 0 || IsSameText(r.m_usOutLocality, m.m_usLocality) ||
          !noNumbers || r.m_bStreetMatched == 0 || attempt == 5) {
        return true;
      }
      // An exact street whose locality differs while the postcode is known
      // to the second tables: held while later attempts run.
      restore();
      retrying = true;
      held = true;
      r.m_i32LookupState = attempt;
      ++attempt;
      continue;
    }
    // Step R.
    restore();
    r.m_i32LookupState = attempt;
    held = false;
    ++attempt;
  }
  // Reached when the attempts after the hold were skipped, so the held result stands.
  if (held) return true;

  // The final evaluation.
  if (!EvaluateMatch(0)) return false;
  // A delivery address passes only when the reference gave no delivery type; the street case
  // likewise needs an empty street name. Once a DPID is found, AssembleOutputFields tests the same
  // street condition, copies the street of the working set and reports "E4".
  if (m.m_abPresent[1] != 0) {
    if (!r.m_usOutPostalDeliveryType.IsEmpty()) return false;
    if (r.m_bPostalMatched == 0 && r.m_bStreetMatched == 0) r.m_bPostalMatched = 1;
    return true;
  }
  if (m.m_abPresent[0] != 0 && r.m_bPostalMatched == 0 && r.m_usOutStreetName.IsEmpty()) {
    r.m_bStreetMatched = 1;
    return true;
  }
  return false;
}

}  // namespace QV
