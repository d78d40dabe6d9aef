// The element values and grammars of the three documents that are read:
// SetConfig, Parameters and InputData. An element's value is its position
// in the document's element-name table (XmlNameTables.h) plus 1, as the
// name lookup returns it; the InputData kinds (value - 1) are the input
// element numbers of the interface.
//
// Thread-safety: constant data.

#ifndef QV_XMLPARSER_DOCUMENTGRAMMARS_H
#define QV_XMLPARSER_DOCUMENTGRAMMARS_H

#include <cstdint>

#include "QV_XMLParser/DocumentGrammar.h"

namespace QV {

enum SetConfigElement : std::uint32_t {
  kSetConfigGeneral = 1,
  kSetConfigDataBase = 2,
  kSetConfigRoot = 3,
};

enum ParametersElement : std::uint32_t {
  kParamCountry = 1,
  kParamCountrySpecificLocalityLine = 2,
  kParamDepartment = 3,
  kParamStreet = 4,
  kParamNumber = 5,
  kParamResult = 6,
  kParamFirstName = 7,
  kParamGender = 8,
  kParamFormattedAddressLine = 9,
  kParamDeliveryService = 10,
  kParamPostalCode = 11,
  kParamProcess = 12,
  kParamAddressComplete = 13,
  kParamSubBuilding = 14,
  kParamBuilding = 15,
  kParamDeliveryAddressLine = 16,
  kParamSalutation = 17,
  kParamFunction = 18,
  kParamRoot = 19,  // Parameters
  kParamAddressElementStandardize = 20,
  kParamContact = 21,
  kParamLastName = 22,
  kParamProvince = 23,
  kParamRecipientLine = 24,
  kParamOrganization = 25,
  kParamTitle = 26,
  kParamResidue = 27,
  kParamLocality = 28,
  kParamInput = 29,
  kParamMiddleName = 30,
};

enum InputDataElement : std::uint32_t {
  kInProvince = 1,
  kInContact = 2,
  kInAddressComplete = 3,
  kInPostalCode = 4,
  kInNumber = 5,
  kInStreet = 6,
  kInDeliveryAddressLine = 7,
  kInBuilding = 8,
  kInRoot = 9,  // InputData
  kInLocality = 10,
  kInResidue = 11,
  kInCountrySpecificLocalityLine = 12,
  kInAddressLines = 13,
  kInOrganization = 14,
  kInFormattedAddressLine = 15,
  kInKey = 16,
  kInAddressElements = 17,
  kInRecipientLine = 18,
  kInCountry = 19,
  kInSubBuilding = 20,
  kInAddressCode = 21,
  kInDeliveryService = 22,
};

// SetConfig: the root holds General (required) and then any number of
// DataBase; General and DataBase have no children.
extern const DocumentGrammar kSetConfigGrammar;
// Parameters (may be empty): Process, Input, Result, AddressElementStandardize
// in this order, each optional and once; AddressElementStandardize holds its
// 25 elements in a fixed order, each optional and once.
extern const DocumentGrammar kParametersGrammar;
// InputData (not empty): AddressElements (not empty; its 13 element kinds in
// any order and number), AddressLines (its four line kinds, each repeatable,
// in order), then AddressComplete or AddressCode; each part optional.
extern const DocumentGrammar kInputDataGrammar;

}  // namespace QV

#endif  // QV_XMLPARSER_DOCUMENTGRAMMARS_H
