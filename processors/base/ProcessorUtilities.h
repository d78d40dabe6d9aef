// Small operations on the processor's shared types that the candidate-set
// store, the entry lookups and the country rules call.

#ifndef QV_PROCESSORS_PROCESSORUTILITIES_H
#define QV_PROCESSORS_PROCESSORUTILITIES_H

#include <cstdint>

#include "model/AddressRecord.h"
#include "processors/results/StringProbes.h"
#include "text/UniString.h"
#include "words/ProcessorToken.h"

namespace QV {

// True when every character has the digit class (ASCII, full-width and the
// Thai digits); true for an empty text; false for a character above U+FFFF.
bool HasOnlyDigitClass(const UniString& text);


// Removes PostalCode entry i of the record; the later entries move down
// with their element lists, level flags, attributes and token values. An
// index at or past the count changes nothing.
void ErasePostalCodeEntry(AddressRecord& record, std::uint64_t i);

// Copies text, source index, both flags and the candidate bits; the
// token's group stays.
void AssignTokenCore(ProcessorToken& destination, const ProcessorToken& source);

}  // namespace QV

#endif  // QV_PROCESSORS_PROCESSORUTILITIES_H
