// The table of the writer's countries: one declaration and one row per
// country, whose build function lives in its DemoCountryXXX.cpp.

#include "tools/demo/DemoCountry.h"

namespace QV::Demo {

// Connects each country code to the function that builds its files. The builders are declared here
// and defined elsewhere, so a new country needs both a declaration and a table row, and a missing
// definition shows up at link time. A lookup walks the table and hands out a pointer into it.
std::vector<DemoFile> BuildGermanDemoFiles(const std::vector<std::string>& inputs);
std::vector<DemoFile> BuildFrenchDemoFiles(const std::vector<std::string>& inputs);
std::vector<DemoFile> BuildAustralianDemoFiles(const std::vector<std::string>& inputs);
std::vector<DemoFile> BuildNewZealandDemoFiles(const std::vector<std::string>& inputs);
std::vector<DemoFile> BuildUsaDemoFiles(const std::vector<std::string>& inputs);
std::vector<DemoFile> BuildCanadianDemoFiles(const std::vector<std::string>& inputs);
std::vector<DemoFile> BuildJapaneseDemoFiles(const std::vector<std::string>& inputs);
std::vector<DemoFile> BuildBritishDemoFiles(const std::vector<std::string>& inputs);
std::vector<DemoFile> BuildBrazilianDemoFiles(const std::vector<std::string>& inputs);

const std::vector<DemoCountry>& DemoCountries() {
  // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
  // In each row the number equals the count of names in the text before it, as with 3 for AUS;
  // keep both in step.
  static const std::vector<DemoCountry> kCountries = {
      {"DEU", "german_localities.tsv german_streets.tsv", 2, &BuildGermanDemoFiles},
      {"FRA", "fra_postal_codes.tsv french_streets.tsv", 2, &BuildFrenchDemoFiles},
      {"AUS", "aus_postcodes.tsv aus_streets.tsv aus_postal_delivery.tsv", 3,
       &BuildAustralianDemoFiles},
      {"NZL", "nzl_places.tsv nzl_streets.tsv nzl_postal_delivery.tsv nzl_suburbs.tsv", 4,
       &BuildNewZealandDemoFiles},
      {"USA", "usa_zip_codes.tsv usa_streets.tsv", 2, &BuildUsaDemoFiles},
      {"CAN", "can_fsa.tsv can_streets.tsv can_places.tsv", 3, &BuildCanadianDemoFiles},
      {"JPN", "jpn_postal_codes.tsv jpn_blocks.tsv", 2, &BuildJapaneseDemoFiles},
      {"GBR", "gbr_places.tsv gbr_streets.tsv", 2, &BuildBritishDemoFiles},
      {"BRA", "bra_states.tsv bra_places.tsv bra_streets.tsv", 3, &BuildBrazilianDemoFiles},
  };
  return kCountries;
}

const DemoCountry* FindDemoCountry(const std::string& iso3) {
  for (const DemoCountry& country : DemoCountries()) {
    // Compares contents, with case: "AUS" is found, "aus" gives nullptr.
    if (iso3 == country.iso3) return &country;
  }
  return nullptr;
}

}  // namespace QV::Demo
