// The element grammars of Taiwanese addresses, by element id.

#include "cjk/framework/ElementGrammarFactory.h"

#include "cjk/twn/CountryGrammarTWN.h"
#include "cjk/twn/PostalCodeGrammarTWN.h"
#include "cjk/twn/ProvinceGrammarTWN.h"
#include "cjk/twn/LocalityGrammarTWN.h"
#include "cjk/twn/DependentLocalityGrammarTWN.h"
#include "cjk/twn/DblDependentLocalityGrammarTWN.h"
#include "cjk/twn/StreetGrammarTWN.h"
#include "cjk/twn/HouseNumberGrammarTWN.h"
#include "cjk/twn/BuildingGrammarTWN.h"
#include "cjk/twn/SubBuildingGrammarTWN.h"
#include "cjk/twn/DeliveryServiceGrammarTWN.h"
#include "cjk/twn/CompanyGrammarTWN.h"
#include "cjk/twn/ContactGrammarTWN.h"
#include "cjk/twn/RestGrammarTWN.h"

namespace QV {

bool ElementGrammarFactory::CreateElementGrammarTWN(ElementGrammarHolder& holder,
                                                     std::int32_t elementId) {
  return Make<CountryGrammarTWN,
              PostalCodeGrammarTWN,
              ProvinceGrammarTWN,
              LocalityGrammarTWN,
              DependentLocalityGrammarTWN,
              DblDependentLocalityGrammarTWN,
              StreetGrammarTWN,
              HouseNumberGrammarTWN,
              BuildingGrammarTWN,
              SubBuildingGrammarTWN,
              DeliveryServiceGrammarTWN,
              CompanyGrammarTWN,
              ContactGrammarTWN,
              RestGrammarTWN>(holder, elementId);
}

}  // namespace QV
