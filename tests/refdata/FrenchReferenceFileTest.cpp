// The French reference file of the tests and the demonstration database,
// read back through the library's own file and index readers: the edge keys
// of its street names, under the postal code and the commune's scope.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatabaseFileTestSupport.h"
#include "support/refdb/FrenchReference.h"

namespace QV {
namespace {

class FrenchReferenceFileTest : public Testing::FileObjectFixture {
 protected:
  static std::uint32_t Find(const AddressDatabaseFile& file, int index, const std::string& key) {
    return file.Index(index).Find(nullptr, reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
  }
};

// The edges of the name's last word that carries it: first two letters,
// last three and, from five letters on, the middle five; accents dropped,
// letters doubled kept, the joining words and an elided article left out.
TEST(FrenchEdgeKeys, EdgesOfTheLastWordOfTheName) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"DES CHAMPS ELYSEES", {"EL_L", "EES_R", "LYSEE_M"}},
      {"DE LA PAIX", {"PA_L", "AIX_R"}},
      {"DE LA CROISETTE", {"CR_L", "TTE_R", "OISET_M"}},
      {"DE RIVOLI", {"RI_L", "OLI_R", "RIVOL_M"}},
      {"Sainte-Th\xE9r\xE8se", {"TH_L", "ESE_R", "HERES_M"}},
      {"DE L'\xC9GLISE", {"EG_L", "ISE_R", "EGLIS_M"}},
      {"DU GROS HORLOGE DES", {"HO_L", "OGE_R", "ORLOG_M"}},
      // A last word of one letter gives nothing; a name of joining words
      // alone carries no edge.
      {"JEAN X", {}},
      {"DE LA", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Testing::FrenchEdgeKeys(c.name), c.keys) << c.name;
}

TEST_F(FrenchReferenceFileTest, StreetsAreKeyedUnderTheEdgesOfTheirName) {
  Testing::ReferenceDataWriter w = Testing::FrenchReference(
      {{"PARIS", "75008", "001", ""}, {"PARIS", "75002", "001", ""}},
      {{"AVENUE", "DES CHAMPS ELYSEES", "75008", "PARIS"}, {"RUE", "DE LA PAIX", "75002", "PARIS"}});
  auto file = OpenAddress(w.Write(temp, "FRA5BI.MD"), kPartial);
  ASSERT_EQ(file->GetStatus(), 0);
  // PARIS is the first commune: its scope is 101.
  for (const std::string key : {"#75008_EL_L", "#75008_EES_R", "#75008_LYSEE_M", "101_EL_L",
                                "101_LYSEE_M", "#75002_PA_L", "101_AIX_R", "#75008_DESCHAMPSELYSES"}) {
    EXPECT_NE(Find(*file, 0, key), 0u) << key;
  }
  // Only the last word's edges, and a street only under its own code.
  for (const std::string key : {"#75008_CH_L", "#75008_MPS_R", "#75008_DE_L", "#75002_EL_L",
                                "#75008_PA_L", "EL_L"}) {
    EXPECT_EQ(Find(*file, 0, key), 0u) << key;
  }
}

}  // namespace
}  // namespace QV
