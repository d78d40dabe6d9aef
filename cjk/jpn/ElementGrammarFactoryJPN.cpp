// The element grammars of Japanese addresses, by element id.

#include "cjk/framework/ElementGrammarFactory.h"

#include "cjk/jpn/CountryGrammarJPN.h"
#include "cjk/jpn/PostalCodeGrammarJPN.h"
#include "cjk/jpn/ProvinceGrammarJPN.h"
#include "cjk/jpn/LocalityGrammarJPN.h"
#include "cjk/jpn/DependentLocalityGrammarJPN.h"
#include "cjk/jpn/DblDependentLocalityGrammarJPN.h"
#include "cjk/jpn/StreetGrammarJPN.h"
#include "cjk/jpn/HouseNumberGrammarJPN.h"
#include "cjk/jpn/BuildingGrammarJPN.h"
#include "cjk/jpn/SubBuildingGrammarJPN.h"
#include "cjk/jpn/DeliveryServiceGrammarJPN.h"
#include "cjk/jpn/CompanyGrammarJPN.h"
#include "cjk/jpn/ContactGrammarJPN.h"
#include "cjk/jpn/RestGrammarJPN.h"

namespace QV {

// Passes the caller's holder and element id to Make, together with the fourteen grammar classes of
// Japanese addresses, and returns Make's result unchanged. A class has to stand in this list, with
// its header included above, to be offered to Make at all. The place in the list is not the
// element id: the house-number grammar stands eighth here, while its header gives it element 24.
bool ElementGrammarFactory::CreateElementGrammarJPN(ElementGrammarHolder& holder,
                                                     std::int32_t elementId) {
  return Make<CountryGrammarJPN,
              PostalCodeGrammarJPN,
              ProvinceGrammarJPN,
              LocalityGrammarJPN,
              DependentLocalityGrammarJPN,
              DblDependentLocalityGrammarJPN,
              StreetGrammarJPN,
              HouseNumberGrammarJPN,
              BuildingGrammarJPN,
              SubBuildingGrammarJPN,
              DeliveryServiceGrammarJPN,
              CompanyGrammarJPN,
              ContactGrammarJPN,
              RestGrammarJPN>(holder, elementId);
}

}  // namespace QV
