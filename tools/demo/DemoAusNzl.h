// The Australian and New Zealand files of the demonstration-file writer,
// shared by DemoCountryAUS.cpp and DemoCountryNZL.cpp: XXX5BI.MD (BATCH and
// INTERACTIVE) and XXX5FC.MD (FASTCOMPLETION) in the form of
// AusNzlReferenceWriter, from a list of localities, a list of authored
// streets and a list of authored postal delivery records.
//
// Inputs (docs/demo-data.md has their columns):
// - Australia: aus_postcodes.tsv (postcode, locality, state, type; a header
//   line first), aus_streets.tsv, aus_postal_delivery.tsv;
// - New Zealand: nzl_places.tsv (place, postcode), nzl_streets.tsv,
//   nzl_postal_delivery.tsv (no state column) and, when given,
//   nzl_suburbs.tsv (postcode, suburb, town: the suburbs of towns, written
//   into the certified file NZL5C1.MD only).
//
// A locality row without its postcode (four digits), its locality or (in
// Australia) one of the eight states is left out and counted; the count is
// printed ("AUS: 17518 localities, 0 locality rows left out"). A street or
// delivery line that cannot be read, names a locality the list does not
// hold or gives a malformed range is refused (DemoInputError), as is a
// suburb line whose suburb or town the list does not hold.
//
// Thread-safety: the functions keep no state.

#ifndef QV_TOOLS_DEMO_DEMOAUSNZL_H
#define QV_TOOLS_DEMO_DEMOAUSNZL_H

#include <cstddef>
#include <string>
#include <vector>

#include "tools/demo/DemoOutput.h"

namespace QV::Demo {

struct AusNzlDemoCounts {
  std::size_t localities = 0;  // distinct localities written
  std::size_t leftOut = 0;     // locality rows left out
};

// The files of Australia (`newZealand` false) or New Zealand from
// `inputs` (localities, streets, delivery records, for New Zealand the
// suburbs of towns when a fourth is given); `counts` gets what was
// read. Throws DemoInputError on a refused row.
std::vector<DemoFile> BuildAusNzlDemoFiles(bool newZealand, const std::vector<std::string>& inputs,
                                           AusNzlDemoCounts& counts);

}  // namespace QV::Demo

#endif  // QV_TOOLS_DEMO_DEMOAUSNZL_H
