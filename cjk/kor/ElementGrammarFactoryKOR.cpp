// The element grammars of Korean addresses, by element id.

#include "cjk/framework/ElementGrammarFactory.h"

#include "cjk/kor/CountryGrammarKOR.h"
#include "cjk/kor/PostalCodeGrammarKOR.h"
#include "cjk/kor/ProvinceGrammarKOR.h"
#include "cjk/kor/LocalityGrammarKOR.h"
#include "cjk/kor/DependentLocalityGrammarKOR.h"
#include "cjk/kor/DblDependentLocalityGrammarKOR.h"
#include "cjk/kor/StreetGrammarKOR.h"
#include "cjk/kor/HouseNumberGrammarKOR.h"
#include "cjk/kor/BuildingGrammarKOR.h"
#include "cjk/kor/SubBuildingGrammarKOR.h"
#include "cjk/kor/DeliveryServiceGrammarKOR.h"
#include "cjk/kor/CompanyGrammarKOR.h"
#include "cjk/kor/ContactGrammarKOR.h"
#include "cjk/kor/RestGrammarKOR.h"

namespace QV {

bool ElementGrammarFactory::CreateElementGrammarKOR(ElementGrammarHolder& holder,
                                                     std::int32_t elementId) {
  return Make<CountryGrammarKOR,
              PostalCodeGrammarKOR,
              ProvinceGrammarKOR,
              LocalityGrammarKOR,
              DependentLocalityGrammarKOR,
              DblDependentLocalityGrammarKOR,
              StreetGrammarKOR,
              HouseNumberGrammarKOR,
              BuildingGrammarKOR,
              SubBuildingGrammarKOR,
              DeliveryServiceGrammarKOR,
              CompanyGrammarKOR,
              ContactGrammarKOR,
              RestGrammarKOR>(holder, elementId);
}

}  // namespace QV
