// The element grammars of Macanese addresses, by element id.

#include "cjk/framework/ElementGrammarFactory.h"

#include "cjk/mac/CountryGrammarMAC.h"
#include "cjk/mac/PostalCodeGrammarMAC.h"
#include "cjk/mac/ProvinceGrammarMAC.h"
#include "cjk/mac/LocalityGrammarMAC.h"
#include "cjk/mac/DependentLocalityGrammarMAC.h"
#include "cjk/mac/DblDependentLocalityGrammarMAC.h"
#include "cjk/mac/StreetGrammarMAC.h"
#include "cjk/mac/HouseNumberGrammarMAC.h"
#include "cjk/mac/BuildingGrammarMAC.h"
#include "cjk/mac/SubBuildingGrammarMAC.h"
#include "cjk/mac/DeliveryServiceGrammarMAC.h"
#include "cjk/mac/CompanyGrammarMAC.h"
#include "cjk/mac/ContactGrammarMAC.h"
#include "cjk/mac/RestGrammarMAC.h"

namespace QV {

// Offers the fourteen element grammars for Macanese addresses to Make, which gets the holder and
// the element id and whose result is returned unchanged. No grammar is built or chosen in this
// function itself.
bool ElementGrammarFactory::CreateElementGrammarMAC(ElementGrammarHolder& holder,
                                                     std::int32_t elementId) {
  // No id is written beside a type, so the link between the two rests on Make and this list. Check
  // it against the ids before moving, adding or dropping an entry.
  return Make<CountryGrammarMAC,
              PostalCodeGrammarMAC,
              ProvinceGrammarMAC,
              LocalityGrammarMAC,
              DependentLocalityGrammarMAC,
              DblDependentLocalityGrammarMAC,
              StreetGrammarMAC,
              HouseNumberGrammarMAC,
              BuildingGrammarMAC,
              SubBuildingGrammarMAC,
              DeliveryServiceGrammarMAC,
              CompanyGrammarMAC,
              ContactGrammarMAC,
              RestGrammarMAC>(holder, elementId);
}

}  // namespace QV
