// The element grammars of Chinese addresses, by element id.

#include "cjk/framework/ElementGrammarFactory.h"

#include "cjk/chn/CountryGrammarCHN.h"
#include "cjk/chn/PostalCodeGrammarCHN.h"
#include "cjk/chn/ProvinceGrammarCHN.h"
#include "cjk/chn/LocalityGrammarCHN.h"
#include "cjk/chn/DependentLocalityGrammarCHN.h"
#include "cjk/chn/DblDependentLocalityGrammarCHN.h"
#include "cjk/chn/StreetGrammarCHN.h"
#include "cjk/chn/HouseNumberGrammarCHN.h"
#include "cjk/chn/BuildingGrammarCHN.h"
#include "cjk/chn/SubBuildingGrammarCHN.h"
#include "cjk/chn/DeliveryServiceGrammarCHN.h"
#include "cjk/chn/CompanyGrammarCHN.h"
#include "cjk/chn/ContactGrammarCHN.h"
#include "cjk/chn/RestGrammarCHN.h"

namespace QV {

// Chooses the grammar for one element of a Chinese address by its element id. There is no mapping
// in the body itself: the holder and the id go unchanged to Make, which receives the candidate
// classes as one type list, and Make's answer is returned as it is. A further Chinese grammar
// therefore needs both its include above and an entry in this list before it can be chosen here.
bool ElementGrammarFactory::CreateElementGrammarCHN(ElementGrammarHolder& holder,
                                                     std::int32_t elementId) {
  return Make<CountryGrammarCHN,
              PostalCodeGrammarCHN,
              ProvinceGrammarCHN,
              LocalityGrammarCHN,
              DependentLocalityGrammarCHN,
              DblDependentLocalityGrammarCHN,
              StreetGrammarCHN,
              HouseNumberGrammarCHN,
              BuildingGrammarCHN,
              SubBuildingGrammarCHN,
              DeliveryServiceGrammarCHN,
              CompanyGrammarCHN,
              ContactGrammarCHN,
              RestGrammarCHN>(holder, elementId);
}

}  // namespace QV
