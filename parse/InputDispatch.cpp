#include "parse/InputDispatch.h"

#include "parse/FrenchInput.h"
#include "parse/InputLoader.h"

namespace QV {

void LoadInput(ParseWorkspace& workspace, Tokenizer& tokenizer, const AddressRecord& record,
               std::int32_t& country, const InputRequest& request) {
  workspace.CountryOrigin = request.countryOrigin;
  workspace.CountryLinePosition = request.countryLine;
  tokenizer.ApplyDelimiterKind(request.formatDelimiter);
  if (request.effectiveMode == kProcessModeCertified && country == kCountryFRA) {
    LoadInputFrance(workspace, record, country);
  } else {
    LoadInputGeneric(workspace, record, country);
  }
}

}  // namespace QV
