// The decisions of the process driver that depend on the installed reference
// data and on the shape of the input.
//
//     std::int32_t dbState = 0;
//     std::int32_t used = SelectModeUsed(parameters, Country::kDEU, kModeCertified,
//                                        &manager, &dbState);   // BATCH, or PARSE
//
// Thread-safety: pure functions over read-only data.

#ifndef QV_API_MODESELECTION_H
#define QV_API_MODESELECTION_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "model/AddressRecord.h"

namespace QV {

class DatabaseManager;

// The mode used for the wanted `mode` given the data installed for
// `country` (a null manager has none). *dbState is 0, or the state of the
// database that would have served the wanted mode (1 missing, 6 unsupported
// version, 7 damaged, others unusable).
std::int32_t SelectModeUsed(const Parameters& parameters, std::int32_t country,
                            std::int32_t mode, const DatabaseManager* manager,
                            std::int32_t* dbState);

// Whether the general parser reads the input in the parameters' ModeUsed:
// always in CERTIFIED, never outside BATCH and INTERACTIVE, else when the
// complete address is read as formatted lines, or one delivery address line
// or two formatted address lines hold more than blanks.
bool UseGeneralParser(const Parameters& parameters, const AddressRecord& input);

// Whether an AddressComplete came together with other address input.
bool HasCompleteAndOtherInput(const AddressRecord& input);

// Whether FASTCOMPLETION input given as address lines (a written delivery
// or formatted address line, no complete-address text) is parsed by the
// general parser, so that its lines are completed as their elements would
// be; element input and a complete-address text keep their own paths.
bool ParsesFastCompletionLines(const Parameters& parameters, const AddressRecord& input);

}  // namespace QV

#endif  // QV_API_MODESELECTION_H
