// The US processor: construction and the slot overrides that run the US
// bodies from the base's call sites.

#include "processors/countries/usa/CountryProcessorUSA.h"

namespace QV {

CountryProcessorUSA::CountryProcessorUSA(const CountryProcessorArguments& arguments)
    : CountryProcessor(arguments) {
  // The base already sets it for the USA; the US processor relies on it.
  m_bSplitSearchTermWords = 1;
}

}  // namespace QV
