// The German reference file of the demonstration database and the scale
// benchmarks, read back through the library's own file and index readers:
// the header settings it carries, the key forms of its streets and
// localities, and the large index of a national file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatabaseFileTestSupport.h"
#include "support/refdb/GermanReferenceWriter.h"

namespace QV {
namespace {

class GermanReferenceFileTest : public Testing::FileObjectFixture {
 protected:
  static std::uint32_t Find(const AddressDatabaseFile& file, int index, const std::string& key) {
    return file.Index(index).Find(nullptr, reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
  }
};

TEST(GermanKeyForms, FormsOfOrdinarySpellings) {
  struct Case {
    const char* name;
    std::vector<std::string> scoped;
    std::vector<std::string> postalScoped;
    std::vector<std::string> edges;
  };
  // After the compact, spelt, consonant and stem keys: the stem as spelt
  // and the abbreviated name (of a name ending in "stra\xDF" "e"). Under
  // the postal codes only, the edge keys of the significant word as the
  // search forms them (first two letters, last three, middle five; umlauts
  // spelt out and as their base letter).
  const Case cases[] = {
      {"Torstra\xDF" "e", {"TORSTRASE", "TORSTRASSE", "TRSTRS", "TOR", "TORSTR", "TRSTR"},
       {"TO_L", "TOR_R"}, {"TO_L", "ASE_R"}},
      {"Chausseestra\xDF" "e",
       {"CHAUSESTRASE", "CHAUSSEESTRASSE", "CHSTRS", "CHAUSE", "CHAUSSEE", "CHAUSESTR", "CHSTR"},
       {"CH_L", "SEE_R", "HAUSS_M"}, {"CH_L", "ASE_R"}},
      // No fused type: no stem; the consonant key keeps the first letter.
      {"Unter den Linden", {"UNTERDENLINDEN", "UNTRDNLNDN"}, {"UN_L", "TER_R", "UNTER_M"},
       {"UN_L", "DEN_R"}},
      {"Sendlinger Stra\xDF" "e",
       {"SENDLINGERSTRASE", "SENDLINGERSTRASSE", "SNDLNGRSTRS", "SENDLINGER", "SENDLINGERSTR",
        "SNDLNGRSTR"},
       {"SE_L", "GER_R", "NDLIN_M"}, {"SE_L", "ASE_R"}},
      // A fused ALLEE is cut for the edge keys; the umlaut gives two middles.
      {"K\xF6nigsallee", {"KOENIGSALE", "KOENIGSALLEE", "KNGSL"}, {"KO_L", "IGS_R", "OENIG_M", "KONIG_M"},
       {"KO_L", "ALE_R"}},
      // A stem under three letters is left out.
      {"Amstr.", {"AMSTR"}, {"AM_L"}, {"AM_L", "STR_R"}},
  };
  for (const Case& c : cases) {
    const Testing::GermanKeyForms forms = Testing::GermanNameKeyForms(c.name);
    EXPECT_EQ(forms.scoped, c.scoped) << c.name;
    EXPECT_EQ(forms.postalScoped, c.postalScoped) << c.name;
    EXPECT_EQ(forms.edges, c.edges) << c.name;
  }
}

TEST_F(GermanReferenceFileTest, CarriesItsSettingsKeysAndLinks) {
  Testing::GermanReferenceWriter w;
  const std::size_t berlin = w.AddLocality("Berlin", "Berlin");
  const std::size_t munich = w.AddLocality("M\xFCnchen", "Bayern");
  w.AddAlternativeName(munich, "Muenchen Stadt");
  w.AddStreet(berlin, "Torstra\xDF" "e", "10119", "1-230");
  w.AddStreet(berlin, "Friedrichstra\xDF" "e", "10117", "50-199");
  w.AddStreet(berlin, "Friedrichstra\xDF" "e", "10969", "1-49");
  w.AddStreet(munich, "Leopoldstra\xDF" "e", "80802", "1-250");
  auto file = OpenAddress(w.Write(temp, "DEU5BI.MD"), kPartial);
  ASSERT_EQ(file->GetStatus(), 0);
  const AddressFileHeader& h = file->Header();
  EXPECT_EQ(h.shortestPostalCode, 5);
  EXPECT_EQ(h.longestPostalCode, 5);
  EXPECT_EQ(h.tokenScheme, 42);
  EXPECT_EQ(h.candidateRules, 1);
  EXPECT_EQ(h.referenceKindFlags, 0x44);
  // Localities under their spelt-out keys; streets under every form, under
  // each postal code and the locality's scope.
  for (const std::string key :
       {"BERLIN", "MUENCHEN", "MUENCHENSTADT", "#10119_TORSTRASE", "#10119_TOR", "#10119_TRSTRS",
        "1_TORSTRASSE", "#10117_FRIEDRICHSTRASE", "#10969_FRIEDRICHSTRASE", "1_FRIEDRICH",
        "2_LEOPOLD", "TO_L", "ASE_R"}) {
    EXPECT_NE(Find(*file, 0, key), 0u) << key;
  }
  // A street is not keyed under another town's scope or code.
  for (const std::string key : {"MNCHEN", "2_TOR", "#80802_TOR", "#10115_TOR", "1#"}) {
    EXPECT_EQ(Find(*file, 0, key), 0u) << key;
  }
  // Postal codes and the candidate set of each locality ("<lookup id>#")
  // in the postal-code index.
  for (const std::string key : {"10119", "10117", "10969", "80802", "1#", "2#"}) {
    EXPECT_NE(Find(*file, 1, key), 0u) << key;
  }
  for (const std::string key : {"10115", "3#"}) EXPECT_EQ(Find(*file, 1, key), 0u) << key;
}

TEST_F(GermanReferenceFileTest, LargeIndexFindsEveryKeyAndNoOther) {
  // Above the fixture size the index takes the two-level form; every key
  // must still lead to its own record.
  Testing::ReferenceDataWriter w;
  const std::size_t n = Testing::ReferenceDataWriter::kLargeIndexKeys * 3 + 17;
  for (std::size_t i = 0; i < n; ++i) w.AddKey(0, "K" + std::to_string(i * 7919), {1}, {0}, static_cast<std::uint32_t>(i + 100));
  auto file = OpenAddress(w.Write(temp, "DEU5BI.MD"), kPartial);
  ASSERT_EQ(file->GetStatus(), 0);
  const auto records = file->View<RecordBytes<16>>(16);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t r = Find(*file, 0, "K" + std::to_string(i * 7919));
    ASSERT_NE(r, 0u) << i;
    EXPECT_EQ(records.GetElement(nullptr, r).U32(0), i + 100) << i;
  }
  for (const std::string absent : {"K1", "K7920", "X", "K0 "}) EXPECT_EQ(Find(*file, 0, absent), 0u) << absent;
}

}  // namespace
}  // namespace QV
