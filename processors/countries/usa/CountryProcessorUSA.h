// CountryProcessorUSA: the country processor of the USA (country index 224)
// for the US input that the process driver does not hand to the CASS path
// alone: discrete elements and single-line complete addresses. In
// FASTCOMPLETION it is the whole processing; in BATCH and INTERACTIVE the
// base run takes its shortened US sequence, which leaves one record that the
// CASS path then takes as its input.
//
//     CountryProcessorUSA processor(arguments);   // country 224
//     std::int32_t internal = processor.Run();
//
// US conventions it brings: rural-route and highway-contract streets and
// their box numbers ("RFD 3" is "RR 3", "STAR ROUTE 5" is "HC 5"), the route
// and box designators RR, HC, PSC, CMR and UNIT, post-box words ("LOCKBOX"
// is a "PO BOX"), directionals and street types written around the street
// name ("N MAIN ST"), the general-delivery address, the one-letter address
// type of a result and the narrowing of single-line candidates to one.
// Every word list comes from the North-American word tables; words are
// compared whole and exactly, tables walked in their row order.
//
// The bodies carry their own names; the slot overrides at the end of the
// class run them from the base's call sites.
//
// Errors: none of its own; allocation failures travel as the base's.
//
// Thread-safety: one object per process call, used on the calling thread;
// the word tables are constant.

#ifndef QV_PROCESSORS_COUNTRIES_USA_COUNTRYPROCESSORUSA_H
#define QV_PROCESSORS_COUNTRIES_USA_COUNTRYPROCESSORUSA_H

#include <cstdint>

#include "processors/base/CountryProcessor.h"
#include "text/UniString.h"

namespace QV {

class CountryProcessorUSA : public CountryProcessor {
 public:
  // The base construction; street search terms are built from their words.
  explicit CountryProcessorUSA(const CountryProcessorArguments& arguments);
  ~CountryProcessorUSA() override = default;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_USA_COUNTRYPROCESSORUSA_H
