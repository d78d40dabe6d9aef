// The processor classes of the process driver's processor step, and the
// choice among them by processing country and mode.
//
//     switch (SelectProcessorClass(country, modeUsed, alternativeEngine)) ...

#ifndef QV_API_PROCESSORFACTORY_H
#define QV_API_PROCESSORFACTORY_H

#include <cstdint>

namespace QV {

enum class ProcessorClass {
  kCountryProcessor,
  // India outside FASTCOMPLETION without the alternative engine: the input is
  // parsed first, then the generic processor runs.
  kParseThenCountryProcessor,
  kFreeformPreparation,
  kAusDedicated,
  kNzlDedicated,
  kAUS,  // Australia, and New Zealand outside CERTIFIED (with country 163)
  kFRA,
  kCAN,
  kUSA,
  kGBR,
  kBRA,
  kJPN,
};

// `alternativeEngine`: the India database's header carries the alternative
// engine's flag (a format version whose high byte is not 0).
ProcessorClass SelectProcessorClass(std::int32_t country, std::int32_t modeUsed,
                                    bool alternativeEngine);

}  // namespace QV

#endif  // QV_API_PROCESSORFACTORY_H
