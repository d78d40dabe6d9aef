// The element grammars of Hong Kong addresses, by element id.

#include "cjk/framework/ElementGrammarFactory.h"

#include "cjk/hkg/CountryGrammarHKG.h"
#include "cjk/hkg/PostalCodeGrammarHKG.h"
#include "cjk/hkg/ProvinceGrammarHKG.h"
#include "cjk/hkg/LocalityGrammarHKG.h"
#include "cjk/hkg/DependentLocalityGrammarHKG.h"
#include "cjk/hkg/DblDependentLocalityGrammarHKG.h"
#include "cjk/hkg/StreetGrammarHKG.h"
#include "cjk/hkg/HouseNumberGrammarHKG.h"
#include "cjk/hkg/BuildingGrammarHKG.h"
#include "cjk/hkg/SubBuildingGrammarHKG.h"
#include "cjk/hkg/DeliveryServiceGrammarHKG.h"
#include "cjk/hkg/CompanyGrammarHKG.h"
#include "cjk/hkg/ContactGrammarHKG.h"
#include "cjk/hkg/RestGrammarHKG.h"

namespace QV {

bool ElementGrammarFactory::CreateElementGrammarHKG(ElementGrammarHolder& holder,
                                                     std::int32_t elementId) {
  return Make<CountryGrammarHKG,
              PostalCodeGrammarHKG,
              ProvinceGrammarHKG,
              LocalityGrammarHKG,
              DependentLocalityGrammarHKG,
              DblDependentLocalityGrammarHKG,
              StreetGrammarHKG,
              HouseNumberGrammarHKG,
              BuildingGrammarHKG,
              SubBuildingGrammarHKG,
              DeliveryServiceGrammarHKG,
              CompanyGrammarHKG,
              ContactGrammarHKG,
              RestGrammarHKG>(holder, elementId);
}

}  // namespace QV
