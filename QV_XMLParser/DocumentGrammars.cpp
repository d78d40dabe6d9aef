// The grammars of SetConfig, Parameters and InputData, built at compile time.

#include "QV_XMLParser/DocumentGrammars.h"

namespace QV {
namespace {

// Builds three constant grammars from ordered child groups. Each builder states how many element
// values exist, names the root and then describes the parents; an element that is not described as
// a parent stays a leaf that may be empty.
constexpr ChildGroup Once(std::uint32_t v) { return {ElementBit(v), false, false}; }

constexpr DocumentGrammar MakeSetConfigGrammar() {
  DocumentGrammar g(3);
  g.SetRoots(ElementBit(kSetConfigRoot));
  // General is the first group and required, so the first-child mask stops at its bit, 0x2; only
  // after its end tag does the mask become 0x4, the DataBase bit.
  g.SetChildren(kSetConfigRoot, false,
                {{ElementBit(kSetConfigGeneral), true, false},
                 {ElementBit(kSetConfigDataBase), false, true}});
  return g;
}

constexpr DocumentGrammar MakeParametersGrammar() {
  DocumentGrammar g(30);
  g.SetRoots(ElementBit(kParamRoot));
  // An optional group can be skipped but not returned to: after Input, only Result or
  // AddressElementStandardize may start, or the root may close.
  g.SetChildren(kParamRoot, true,
                {Once(kParamProcess), Once(kParamInput), Once(kParamResult),
                 Once(kParamAddressElementStandardize)});
  g.SetChildren(kParamAddressElementStandardize, true,
                {Once(kParamRecipientLine), Once(kParamDeliveryAddressLine),
                 Once(kParamCountrySpecificLocalityLine), Once(kParamFormattedAddressLine),
                 Once(kParamAddressComplete), Once(kParamCountry), Once(kParamLocality),
                 Once(kParamPostalCode), Once(kParamProvince), Once(kParamStreet),
                 Once(kParamNumber), Once(kParamBuilding), Once(kParamSubBuilding),
                 Once(kParamDeliveryService), Once(kParamOrganization), Once(kParamDepartment),
                 Once(kParamContact), Once(kParamFirstName), Once(kParamMiddleName),
                 Once(kParamLastName), Once(kParamTitle), Once(kParamFunction),
                 Once(kParamSalutation), Once(kParamGender), Once(kParamResidue)});
  return g;
}

constexpr DocumentGrammar MakeInputDataGrammar() {
  DocumentGrammar g(22);
  g.SetRoots(ElementBit(kInRoot));
  // Each group is optional, yet the false argument refuses an end tag directly after the start
  // tag, so one part must be present. The last group has two alternatives and does not repeat,
  // which makes them exclusive.
  g.SetChildren(kInRoot, false,
                {Once(kInAddressElements), Once(kInAddressLines),
                 {ElementBits({kInAddressComplete, kInAddressCode}), false, false}});
  g.SetChildren(kInAddressElements, false,
                {{ElementBits({kInProvince, kInContact, kInPostalCode, kInNumber, kInStreet,
                               kInBuilding, kInLocality, kInResidue, kInOrganization, kInKey,
                               kInCountry, kInSubBuilding, kInDeliveryService}),
                  false, true}});
  // Separate repeatable groups keep the order: once a DeliveryAddressLine has closed, another may
  // follow, but a RecipientLine may not.
  g.SetChildren(kInAddressLines, true,
                {{ElementBit(kInRecipientLine), false, true},
                 {ElementBit(kInDeliveryAddressLine), false, true},
                 {ElementBit(kInCountrySpecificLocalityLine), false, true},
                 {ElementBit(kInFormattedAddressLine), false, true}});
  return g;
}

}  // namespace

// GrammarState keeps a reference to its grammar, so these objects need static lifetime.
constinit const DocumentGrammar kSetConfigGrammar = MakeSetConfigGrammar();
constinit const DocumentGrammar kParametersGrammar = MakeParametersGrammar();
constinit const DocumentGrammar kInputDataGrammar = MakeInputDataGrammar();

}  // namespace QV
