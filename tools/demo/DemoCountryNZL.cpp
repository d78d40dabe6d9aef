// New Zealand: "NZL5BI.MD" (BATCH, INTERACTIVE) and "NZL5FC.MD"
// (FASTCOMPLETION) through DemoAusNzl.h: every place of nzl_places.tsv (the
// New Zealand places of the GeoNames extract with authored postcodes), the
// authored streets of nzl_streets.tsv, the authored postal delivery
// records of nzl_postal_delivery.tsv and the authored suburbs of towns of
// nzl_suburbs.tsv (demonstration data); "NZL5C1.MD" (CERTIFIED) from the
// same lists. Prints how many
// localities it wrote and how many rows it left out.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/demo/DemoAusNzl.h"
#include "tools/demo/DemoCountry.h"

namespace QV::Demo {

std::vector<DemoFile> BuildNewZealandDemoFiles(const std::vector<std::string>& inputs) {
  AusNzlDemoCounts counts;
  std::vector<DemoFile> files = BuildAusNzlDemoFiles(true, inputs, counts);
  std::printf("NZL: %zu localities, %zu locality rows left out\n", counts.localities, counts.leftOut);
  return files;
}

}  // namespace QV::Demo
