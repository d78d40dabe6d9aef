// The option bytes of the CASS processor from the Parameters.

#include "api/CassOptions.h"

#include "api/ProcessModes.h"

namespace QV {
namespace {

std::uint8_t Is(std::int32_t value, std::int32_t code) { return value == code ? 1 : 0; }

}  // namespace

// Two kinds of assignment are mixed here. A byte set through Is is overwritten on each call, with
// 1 or 0, while the alias and priority pairs in the if chains are written only for the values
// named there.
void SetCassOptionBytes(CassProcessor& p, const Parameters& parameters) {
  const ProcessSettings& process = parameters.Process;
  const ResultSettings& result = parameters.Result;
  p.CertifiedMode = Is(result.ModeUsed, kModeCertified);
  p.InteractiveMode = Is(result.ModeUsed, kModeInteractive);
  // The numeric code is looked up by its name in the setting's own list, so no code is spelt out
  // here. A level that is neither NARROW nor WIDE leaves both bytes 0.
  p.NarrowOptimization = Is(process.OptimizationLevel, ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW")));
  p.WideOptimization = Is(process.OptimizationLevel, ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE")));
  p.AbbreviateElements = Is(result.ElementAbbreviation, kSwitchOn);
  // The three scope bytes come from one setting, so a scope matching none of the names clears them
  // all.
  p.LocalityLevelScope = Is(process.MatchingScope, ValueCode(NameValue(kMatchingScopeNamesList, "LOCALITY_LEVEL")));
  p.StreetLevelScope = Is(process.MatchingScope, ValueCode(NameValue(kMatchingScopeNamesList, "STREET_LEVEL")));
  p.DeliveryPointLevelScope =
      Is(process.MatchingScope, ValueCode(NameValue(kMatchingScopeNamesList, "DELIVERYPOINT_LEVEL")));
  p.PreserveStreetAlias = Is(result.AliasStreet, ValueCode(NameValue(kAliasNamesList, "PRESERVE")));
  // Both bytes of the pair are written together, so switching from PRESERVE to OFF also clears the
  // earlier flag. Any other value touches neither, and they keep what the processor held before
  // the call.
  if (result.AliasLocality == ValueCode(NameValue(kAliasNamesList, "PRESERVE"))) {
    p.PreserveLocalityAlias = 1;
    p.LocalityAliasOff = 0;
  } else if (result.AliasLocality == ValueCode(NameValue(kAliasNamesList, "OFF"))) {
    p.PreserveLocalityAlias = 0;
    p.LocalityAliasOff = 1;
  }
  p.StandardizeInvalid = Is(result.StandardizeInvalidAddresses, kSwitchOn);
  if (result.DualAddressPriority == ValueCode(NameValue(kDualAddressPriorityNamesList, "STREET"))) {
    p.StreetPriority = 1;
    p.DeliveryServicePriority = 0;
  } else if (result.DualAddressPriority == ValueCode(NameValue(kDualAddressPriorityNamesList, "DELIVERY_SERVICE"))) {
    p.StreetPriority = 0;
    p.DeliveryServicePriority = 1;
  }
  // Each range byte is compared separately, so a value outside these three names gives 0, 0, 0.
  p.ExpandNoRanges = Is(result.RangesToExpand, ValueCode(NameValue(kRangesToExpandNamesList, "NONE")));
  p.ExpandAllRanges = Is(result.RangesToExpand, ValueCode(NameValue(kRangesToExpandNamesList, "ALL")));
  p.ExpandValidRanges =
      Is(result.RangesToExpand, ValueCode(NameValue(kRangesToExpandNamesList, "ONLY_WITH_VALID_ITEMS")));
  p.FlexibleRanges = Is(result.FlexibleRangeExpansion, kSwitchOn);
  const std::int32_t descriptor = result.GlobalPreferredDescriptor;
  p.LongDescriptors = Is(descriptor, ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "LONG")));
  p.PreserveDescriptors = Is(descriptor, ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "PRESERVE_INPUT")));
  // This must come after the two descriptor bytes, because it is computed from them and not from
  // the setting. Short is the fallback: LONG gives Long 1 and Short 0, while a code that is
  // neither LONG nor PRESERVE_INPUT gives Short 1.
  p.ShortDescriptors = (p.LongDescriptors == 0 && p.PreserveDescriptors == 0) ? 1 : 0;
}

}  // namespace QV
