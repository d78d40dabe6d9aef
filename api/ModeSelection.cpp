// The three decisions of the driver that depend on the installed reference
// data and on the shape of the input: the mode actually used, whether the
// general parser reads the input, and whether a complete-address text came
// with other input.

#include "api/ModeSelection.h"

#include "api/ProcessModes.h"
#include "refdata/DatabaseManager.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The data tests of the manager; no manager means no data (state 1).
bool Certified(const DatabaseManager* m, std::int32_t country, std::int32_t* state) {
  if (m != nullptr) return m->GetCertifiedStatus(country, state);
  *state = kOpenNoObject;
  return false;
}
bool Batch(const DatabaseManager* m, std::int32_t country, std::int32_t* state) {
  if (m != nullptr) return m->GetBatchInteractiveStatus(country, state);
  *state = kOpenNoObject;
  return false;
}
bool Fast(const DatabaseManager* m, std::int32_t country, std::int32_t* state) {
  if (m != nullptr) return m->GetFastCompletionStatus(country, state);
  *state = kOpenNoObject;
  return false;
}

// A line that counts as written: non-empty after normalising and not only
// blanks.
bool IsWrittenLine(const UniString& text) {
  // Normalising changes the string, so it is done on a copy and the caller's text stays as it was.
  UniString normal(text);
  normal.NormalizeForCompare(false);
  // The flags are compared for equality, so a line holding blanks and letters still counts as
  // written.
  return normal.GetUnitLength() != 0 && normal.GetClassFlags() != CC_SPACE;
}

}  // namespace

// A wanted CERTIFIED may end as itself, as BATCH or as PARSE. For a country that has no certified
// database but has batch data, with the complete address read as lines, the result is BATCH and
// *dbState stays 0.
std::int32_t SelectModeUsed(const Parameters& parameters, std::int32_t country,
                            std::int32_t mode, const DatabaseManager* manager,
                            std::int32_t* dbState) {
  *dbState = 0;
  std::int32_t state = 0;
  std::int32_t asMode = mode;
  if (mode == kModeCertified) {
    // The range test guards the array index; a country outside it counts as not disabled.
    const bool disabled = country >= 0 && country < kCountryFlagCount &&
                          parameters.Process.DisableCertifiedModeISO3[country] != 0;
    if (!disabled) {
      if (Certified(manager, country, &state)) return kModeCertified;
      // Where a certified database exists for the country but cannot be used, the result is PARSE
      // with its state, and BATCH is not tried.
      if (DatabaseManager::HasCertifiedDatabase(country)) {
        *dbState = state;
        return kModeParse;
      }
    }
    // Reached when the mode is disabled or the country has no certified database. The state of the
    // certified test is dropped.
    asMode = kModeBatch;
  }
  if (asMode == kModeBatch || asMode == kModeInteractive) {
    if (!Batch(manager, country, &state)) {
      *dbState = state;
      return kModeParse;
    }
    const std::int32_t format = parameters.Input.FormatAddressComplete;
    if (format == kFormatAddressCompleteLines) return asMode;
    // A single line needs the fast completion data on top of the batch data already found.
    if (format == kFormatAddressCompleteSingleLine) {
      if (Fast(manager, country, &state)) return asMode;
      *dbState = state;
      return kModeParse;
    }
    // Any other format gives PARSE with *dbState 0, as no database is the cause.
    return kModeParse;
  }
  if (mode == kModeFastCompletion) {
    if (Fast(manager, country, &state)) return kModeFastCompletion;
    *dbState = state;
    return kModeParse;
  }
  // The remaining modes depend on none of the three data tests.
  return mode;
}

// Reads Result.ModeUsed, so the selected mode must be stored there before the call.
bool UseGeneralParser(const Parameters& parameters, const AddressRecord& in) {
  const std::int32_t used = parameters.Result.ModeUsed;
  if (used == kModeCertified) return true;
  if (used != kModeBatch && used != kModeInteractive) return false;
  if (parameters.Input.FormatAddressComplete == kFormatAddressCompleteLines) return true;
  for (std::uint64_t i = 0; i < in.GetDeliveryAddressLineCount() && i < 6; ++i) {
    if (IsWrittenLine(in.GetDeliveryAddressLineElementList(i, 0).JoinText())) return true;
  }
  // The count goes up only for written lines and is not reset by blank ones: a street, a blank
  // line and a town give true at the third line.
  int written = 0;
  for (std::uint64_t i = 0; i < in.GetFormattedAddressLineCount() && i < 19; ++i) {
    if (IsWrittenLine(in.GetFormattedAddressLineElementList(i, 0).JoinText()) &&
        ++written == 2) {
      return true;
    }
  }
  return false;
}

bool ParsesFastCompletionLines(const Parameters& parameters, const AddressRecord& in) {
  if (parameters.Result.ModeUsed != kModeFastCompletion || in.GetAddressCompleteCount() != 0) return false;
  for (std::uint64_t i = 0; i < in.GetDeliveryAddressLineCount() && i < 6; ++i) {
    if (IsWrittenLine(in.GetDeliveryAddressLineElementList(i, 0).JoinText())) return true;
  }
  // One written formatted line is enough here, where UseGeneralParser wants two.
  for (std::uint64_t i = 0; i < in.GetFormattedAddressLineCount() && i < 19; ++i) {
    if (IsWrittenLine(in.GetFormattedAddressLineElementList(i, 0).JoinText())) return true;
  }
  return false;
}

// Counts entries without looking at their text, so an entry of blanks alone counts as other input.
bool HasCompleteAndOtherInput(const AddressRecord& in) {
  if (in.GetAddressCompleteCount() == 0) return false;
  return in.GetRecipientLineCount() != 0 || in.GetDeliveryAddressLineCount() != 0 ||
         in.GetCountrySpecificLocalityLineCount() != 0 || in.GetBuildingCount() != 0 ||
         in.GetStreetCount() != 0 || in.GetLocalityCount() != 0 ||
         in.GetPostalCodeCount() != 0 || in.GetProvinceCount() != 0 ||
         in.GetFormattedAddressLineCount() != 0;
}

}  // namespace QV
