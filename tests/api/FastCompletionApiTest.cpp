// FASTCOMPLETION through the C interface over a German completion file:
// typed elements are completed from the reference streets without parsing;
// address lines are parsed into their elements first and completed alike.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Quorvat5.h"
#include "support/EngineFixture.h"
#include "support/TempFile.h"
#include "support/refdb/CompletionReferenceWriter.h"

namespace QV {
namespace {

using Testing::Extended;

class FastCompletionApiTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    Testing::CompletionReferenceWriter w;
    w.AddStreet("Chausseestra\xDF" "e", "10115");
    w.AddStreet("Chariteplatz", "10117");
    // A street over two postal codes.
    w.AddStreet("Kurf\xFCrstendamm", "10719", "1-99");
    w.AddStreet("Kurf\xFCrstendamm", "10707", "100-240");
    // Two places without a street, each with its postal code.
    w.AddLocalityPostalCode(w.AddLocality("Hamburg"), "20095");
    w.AddLocalityPostalCode(w.AddLocality("Hannover"), "30159");
    const std::string path = w.Write(temp, "DEU");
    const std::string dir = path.substr(0, path.size() - std::string("DEU5FC.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                               "Type=\"FASTCOMPLETION\" Path=\"" + dir + "\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  QV_STATUS Process(const char* street) {
    EXPECT_EQ(QV_ClearData(ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"FASTCOMPLETION\"/><Input Encoding=\"UTF-8\"/>"
        "<Result Encoding=\"UTF-8\" MaxResultCount=\"5\"/></Parameters>";
    EXPECT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
    const char* elements[][2] = {{"Street", street}, {"PostalCode", "10115"},
                                 {"Locality", "Berlin"}, {"Country", "Deutschland"}};
    for (const auto& [name, value] : elements) {
      EXPECT_EQ(QV_SetInputAddressElement(ao, name, 1, nullptr, value), 0) << name;
    }
    return QV_Process(ao);
  }
  // The same request with only the elements given (and the country).
  QV_STATUS ProcessElements(const std::vector<std::pair<const char*, const char*>>& elements) {
    EXPECT_EQ(QV_ClearData(ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"FASTCOMPLETION\"/><Input Encoding=\"UTF-8\" "
        "DefaultCountryISO3=\"DEU\"/><Result Encoding=\"UTF-8\" MaxResultCount=\"5\"/></Parameters>";
    EXPECT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
    for (const auto& [name, value] : elements) {
      EXPECT_EQ(QV_SetInputAddressElement(ao, name, 1, nullptr, value), 0) << name;
    }
    return QV_Process(ao);
  }
  // The same request with the address given as formatted address lines.
  QV_STATUS ProcessLines(const std::vector<const char*>& lines) {
    EXPECT_EQ(QV_ClearData(ao), 0);
    const char* xml =
        "<Parameters><Process Mode=\"FASTCOMPLETION\"/><Input Encoding=\"UTF-8\" "
        "DefaultCountryISO3=\"DEU\"/><Result Encoding=\"UTF-8\" MaxResultCount=\"5\"/></Parameters>";
    EXPECT_EQ(QV_SetParametersXML(ao, xml, 0, nullptr), 0) << Extended(ao);
    std::uint32_t i = 1;
    for (const char* line : lines) {
      EXPECT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << line;
    }
    return QV_Process(ao);
  }
  std::string Element(uint32_t result, const char* name) {
    char buffer[256] = {};
    QV_GetResultAddressElement(ao, result, name, 1, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  std::string Data(uint32_t result, const char* name) {
    char buffer[64] = {};
    QV_GetResultDataParameter(ao, result, name, buffer, sizeof buffer);
    return buffer;
  }
  uint32_t Count() {
    uint32_t n = 0;
    EXPECT_EQ(QV_GetResultCount(ao, &n), 0);
    return n;
  }

  Testing::TempFiles temp;
};

// The elements are taken as they are typed (no parsing) and the run ends
// with status 0 in FASTCOMPLETION, within the result limit, for every
// stage of typing.
TEST_F(FastCompletionApiTest, TypedElementsRunWithoutParsing) {
  for (const char* street : {"Ch", "Chaus", "Chaussee", "Chausseestra\xC3\x9F" "e 1"}) {
    ASSERT_EQ(Process(street), 0) << street << " " << Extended(ao);
    EXPECT_EQ(Result("ModeUsed"), "FASTCOMPLETION") << street;
    const uint32_t n = Count();
    EXPECT_GE(n, 1u) << street;
    EXPECT_LE(n, 5u) << street;
    EXPECT_EQ(Element(1, "PostalCode"), "10115") << street;
  }
}

// A cut-short street is completed from the reference: the reference street
// comes first with the typed postal code and locality, and a state matched
// on the place alone does not stand in its way.
TEST_F(FastCompletionApiTest, CutShortStreetIsCompleted) {
  ASSERT_EQ(Process("Chaussee"), 0) << Extended(ao);
  EXPECT_EQ(Result("ModeUsed"), "FASTCOMPLETION");
  const uint32_t n = Count();
  ASSERT_GE(n, 1u);
  EXPECT_LE(n, 5u);
  EXPECT_EQ(Element(1, "Street"), "Chausseestra\xC3\x9F" "e");
  EXPECT_EQ(Element(1, "PostalCode"), "10115");
  EXPECT_EQ(Element(1, "Locality"), "Berlin");
  // A strong state was selected and no digit of its status shows doubt.
  EXPECT_EQ(Result("ProcessStatus"), "Q3");
}

// Address lines, one or several, complete as the same text typed as
// elements does: the lines are parsed into street, postal code and
// locality before the completion search (a lone line is a street).
TEST_F(FastCompletionApiTest, AddressLinesCompleteAsElementsDo) {
  const std::vector<std::vector<const char*>> inputs = {
      {"Chaussee", "10115 Berlin"},
      {"Chaus", "Berlin"},
      {"Chaus"},
  };
  for (const std::vector<const char*>& lines : inputs) {
    const std::string label = std::string(lines[0]) + (lines.size() > 1 ? std::string(" / ") + lines[1] : "");
    ASSERT_EQ(ProcessLines(lines), 0) << label << " " << Extended(ao);
    EXPECT_EQ(Result("ModeUsed"), "FASTCOMPLETION") << label;
    ASSERT_GE(Count(), 1u) << label;
    EXPECT_EQ(Element(1, "Street"), "Chausseestra\xC3\x9F" "e") << label;
    if (lines.size() > 1) {
      EXPECT_EQ(Element(1, "Locality"), "Berlin") << label;
    }
    EXPECT_EQ(Result("ProcessStatus").substr(0, 1), "Q") << label;
    EXPECT_NE(Result("ProcessStatus"), "Q0") << label;
  }
}

// The first letters of a locality, alone or under a cut-short street, are
// completed to the reference's places: each place they begin, under its
// reference name, and nothing for letters that begin none. A place is
// completed from the postal codes the file lists under it, with streets
// (Berlin) or without (Hamburg, Hannover).
TEST_F(FastCompletionApiTest, FirstLettersOfALocalityAreCompleted) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> elements;
    std::set<std::string> localities;  // empty: nothing completed
    const char* street;
  };
  const std::vector<Case> cases = {
      {{{"Locality", "BERL"}}, {"Berlin"}, ""},
      {{{"Locality", "berl"}}, {"Berlin"}, ""},
      {{{"Locality", "Hamb"}}, {"Hamburg"}, ""},
      {{{"Locality", "HA"}}, {"Hamburg", "Hannover"}, ""},
      {{{"Locality", "Berlin"}}, {"Berlin"}, ""},
      {{{"Street", "Chau"}, {"Locality", "Berl"}}, {"Berlin"}, "Chausseestra\xC3\x9F" "e"},
      {{{"Locality", "XQZ"}}, {}, ""},
  };
  for (const Case& c : cases) {
    const std::string label = c.elements.back().second;
    ASSERT_EQ(ProcessElements(c.elements), 0) << label << " " << Extended(ao);
    if (c.localities.empty()) {
      EXPECT_EQ(Result("ProcessStatus"), "Q0") << label;
      continue;
    }
    EXPECT_EQ(Result("ProcessStatus"), "Q3") << label;
    std::set<std::string> got;
    for (uint32_t i = 1; i <= Count(); ++i) got.insert(Element(i, "Locality"));
    EXPECT_EQ(got, c.localities) << label;
    EXPECT_EQ(Element(1, "Street"), c.street) << label;
  }
}

// A postal code typed alone completes to the place(s) of that code, a code
// of streets and a code of a place without streets alike; a code the file
// does not hold completes nothing.
TEST_F(FastCompletionApiTest, PostalCodeAloneCompletesItsPlace) {
  const struct {
    std::vector<std::pair<const char*, const char*>> elements;
    const char* locality;  // empty: nothing completed
  } cases[] = {
      {{{"PostalCode", "10115"}}, "Berlin"},
      {{{"PostalCode", "20095"}}, "Hamburg"},
      {{{"Locality", ""}, {"PostalCode", "30159"}}, "Hannover"},
      {{{"PostalCode", "99999"}}, ""},
  };
  for (const auto& c : cases) {
    const std::string label = c.elements.back().second;
    ASSERT_EQ(ProcessElements(c.elements), 0) << label << " " << Extended(ao);
    if (*c.locality == 0) {
      EXPECT_EQ(Result("ProcessStatus"), "Q0") << label;
      continue;
    }
    EXPECT_EQ(Result("ProcessStatus"), "Q3") << label;
    ASSERT_GE(Count(), 1u) << label;
    EXPECT_EQ(Element(1, "Locality"), c.locality) << label;
    EXPECT_EQ(Element(1, "PostalCode"), label) << label;
  }
}

// The mailability of a completion says whether it found one reference
// entry or several to choose from: 4 for one street or one place, 2 on
// every result of several places, or of one street under two postal codes.
TEST_F(FastCompletionApiTest, MailabilityTellsOneCompletionFromSeveral) {
  const struct {
    std::vector<std::pair<const char*, const char*>> elements;
    const char* mailability;
  } cases[] = {
      {{{"Street", "Chau"}, {"Locality", "Berlin"}}, "4"},
      {{{"Street", "Chausseestra\xC3\x9F" "e"}, {"PostalCode", "10115"}}, "4"},
      {{{"Locality", "Hamb"}}, "4"},
      {{{"PostalCode", "30159"}}, "4"},
      {{{"Locality", "HA"}}, "2"},
      {{{"Street", "Kurf"}, {"Locality", "Berlin"}}, "2"},
  };
  for (const auto& c : cases) {
    std::string label;
    for (const auto& [name, value] : c.elements) label += std::string(name) + "=" + value + " ";
    ASSERT_EQ(ProcessElements(c.elements), 0) << label << Extended(ao);
    EXPECT_EQ(Result("ProcessStatus"), "Q3") << label;
    const uint32_t n = Count();
    ASSERT_GE(n, 1u) << label;
    if (*c.mailability == '2') {
      EXPECT_GE(n, 2u) << label;
    }
    for (uint32_t r = 1; r <= n; ++r) {
      EXPECT_EQ(Data(r, "MailabilityScore"), c.mailability) << label << "result " << r;
    }
  }
}

}  // namespace
}  // namespace QV
