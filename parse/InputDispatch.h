// InputDispatch: the first call on a new parser's workspace: prepares the
// Tokenizer for the request and hands the input record to its loader (the
// French loader for FRA under the certified process mode, the generic one
// otherwise).
//
//     InputRequest request{delimiter, effectiveMode, countryLine, countryOrigin};
//     LoadInput(workspace, tokenizer, record, country, request);
//
// Thread-safety: one parse, one thread.
#ifndef QV_PARSE_INPUTDISPATCH_H
#define QV_PARSE_INPUTDISPATCH_H

#include <cstdint>

#include "model/AddressRecord.h"
#include "parse/ParseWorkspace.h"
#include "parse/Tokenizer.h"
#include "text/constants/CountryIndex.h"

namespace QV {

constexpr std::int32_t kCountryFRA = Country::kFRA;
constexpr std::int32_t kProcessModeCertified = 0;
constexpr std::int32_t kFormatDelimiterTab = 4;

// What the process driver knows of the request before loading.
struct InputRequest {
  std::int32_t formatDelimiter = 7;  // the input FormatDelimiter setting
  std::int32_t effectiveMode = 6;    // the process mode used (0 CERTIFIED)
  std::int32_t countryLine = -1;     // formatted line (from 1) naming the country
  std::int64_t countryOrigin = -1;   // origin of the text naming the country
};

// Stores the country's line and origin in the workspace, makes TAB a word
// separator unless it is the delimiter, and runs the loader.
void LoadInput(ParseWorkspace& workspace, Tokenizer& tokenizer, const AddressRecord& record,
               std::int32_t& country, const InputRequest& request);

}  // namespace QV

#endif  // QV_PARSE_INPUTDISPATCH_H
