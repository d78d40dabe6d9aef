// Choosing the element grammar's country.

#include "cjk/framework/ElementGrammarFactory.h"

namespace QV {

// Picks the country's own creation method and returns its answer unchanged; the element id is
// passed on without a check here, so its range is left to that method.
bool ElementGrammarFactory::CreateElementGrammar(ElementGrammarHolder& holder,
                                                 std::int32_t country, std::int32_t elementId) {
  switch (country) {
    case 42: return CreateElementGrammarCHN(holder, elementId);
    case 93: return CreateElementGrammarHKG(holder, elementId);
    case 110: return CreateElementGrammarJPN(holder, elementId);
    case 117: return CreateElementGrammarKOR(holder, elementId);
    case 130: return CreateElementGrammarMAC(holder, elementId);
    case 218: return CreateElementGrammarTWN(holder, elementId);
    // An unlisted country, such as 43, returns before the holder is touched.
    default: return false;
  }
}

}  // namespace QV
