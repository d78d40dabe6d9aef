// The validation quality of the engine on ordinary German input, measured
// through the C interface over the demonstration database: every case of
// validation_cases.tsv is processed in its mode, and its first result must
// have the expected class of ProcessStatus and the expected street, house
// number, postal code and locality. The test holds the number of cases
// that pass: it fails when fewer pass than recorded (a regression) and
// says so when more pass, so that the record is raised with each mend.
// Each failing case is listed with what the engine gave.
//
// Run: test_quality_validation [--gtest_filter=...]; the share and the
// failing cases are printed on every run.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Quorvat5.h"

namespace {

// The number of cases that passed when the record was last taken. Raise it
// when a mend makes more cases pass; never lower it to let a regression in.
constexpr int kRecordedPassingCases = 297;

struct ValidationCase {
  int line = 0;
  std::string mode, statusClass, street, number, postalCode, locality, input, note;
};

std::vector<ValidationCase> ReadCases(const std::string& path) {
  std::vector<ValidationCase> cases;
  std::ifstream in(path);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream split(text);
    for (std::string field; std::getline(split, field, '\t');) f.push_back(field);
    while (f.size() < 8) f.emplace_back();
    cases.push_back({line, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
  }
  return cases;
}

std::string Extended(QV_HANDLE handle) {
  char buffer[4096] = {};
  QV_GetExtendedErrorMsg(handle, buffer, sizeof buffer);
  return buffer;
}

class ValidationQuality : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string config = std::string("<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                                           "Type=\"BATCH_INTERACTIVE\" Path=\"") +
                               QV_DEMO_DATABASE_DIR + "/\"/></SetConfig>";
    ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 0) << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&m_ao), 0);
  }
  void TearDown() override {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
  }

  // Processes one case; what the engine gave, as a text for the report.
  bool Run(const ValidationCase& c, std::string& got) {
    const std::string xml = "<Parameters><Process Mode=\"" + c.mode +
                            "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"DEU\"/>"
                            "<Result Encoding=\"UTF-8\"/></Parameters>";
    if (QV_SetParametersXML(m_ao, xml.c_str(), 0, nullptr) > 899) {
      got = "parameters refused: " + Extended(m_ao);
      return false;
    }
    std::uint32_t line = 1;
    std::stringstream pieces(c.input);
    for (std::string piece; std::getline(pieces, piece, ',');) {
      while (!piece.empty() && piece[0] == ' ') piece.erase(0, 1);
      if (piece.empty()) continue;
      const std::size_t eq = piece.find('=');
      if (eq != std::string::npos && eq > 0 &&
          piece.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == eq) {
        QV_SetInputAddressElement(m_ao, piece.substr(0, eq).c_str(), 1, nullptr,
                                  piece.c_str() + eq + 1);
      } else {
        QV_SetInputAddressLine(m_ao, "FormattedAddressLine", line++, piece.c_str());
      }
    }
    const QV_STATUS status = QV_Process(m_ao);
    const std::string ps = Parameter("ProcessStatus");
    const std::string street = Element("Street"), number = Element("Number"),
                      postal = Element("PostalCode"), locality = Element("Locality");
    QV_ClearData(m_ao);
    got = "status " + std::to_string(status) + " " + (ps.empty() ? "(empty)" : ps) + " | " + street +
          " | " + number + " | " + postal + " | " + locality;
    const bool classOk = !ps.empty() && c.statusClass.find(ps[0]) != std::string::npos;
    auto fits = [](const std::string& expected, const std::string& value) {
      return expected.empty() || expected == value;
    };
    return classOk && fits(c.street, street) && fits(c.number, number) &&
           fits(c.postalCode, postal) && fits(c.locality, locality);
  }

  std::string Parameter(const char* name) {
    char value[256] = {};
    QV_GetResultParameter(m_ao, name, value, sizeof value);
    return value;
  }
  std::string Element(const char* name) {
    std::uint32_t count = 0;
    if (QV_GetResultCount(m_ao, &count) != 0 || count == 0) return "";
    char value[512] = {};
    QV_GetResultAddressElement(m_ao, 1, name, 1, nullptr, value, sizeof value);
    return value;
  }

  QV_HANDLE m_ao = 0;
};

TEST_F(ValidationQuality, PassingShareHoldsItsRecord) {
  const std::vector<ValidationCase> cases = ReadCases(QV_VALIDATION_CASES);
  ASSERT_GE(cases.size(), 150u) << "cannot read " << QV_VALIDATION_CASES;
  int passed = 0;
  std::string failures;
  for (const ValidationCase& c : cases) {
    std::string got;
    if (Run(c, got)) {
      ++passed;
    } else {
      failures += "  line " + std::to_string(c.line) + " " + c.mode + " \"" + c.input + "\": want " +
                  c.statusClass + " | " + c.street + " | " + c.number + " | " + c.postalCode + " | " +
                  c.locality + "; got " + got + "\n";
    }
  }
  std::printf("validation quality: %d of %zu cases pass (%.1f%%)\n%s", passed, cases.size(),
              100.0 * passed / static_cast<double>(cases.size()), failures.c_str());
  EXPECT_GE(passed, kRecordedPassingCases) << "fewer cases pass than recorded";
  if (passed > kRecordedPassingCases) {
    std::printf("more cases pass than recorded: raise kRecordedPassingCases to %d\n", passed);
  }
}

// Rows of the table a misprint would silently drop from the measure: every
// case names a mode the runner knows and a status class.
TEST(ValidationCases, EveryCaseIsWellFormed) {
  const std::vector<ValidationCase> cases = ReadCases(QV_VALIDATION_CASES);
  ASSERT_GE(cases.size(), 150u);
  for (const ValidationCase& c : cases) {
    EXPECT_TRUE(c.mode == "BATCH" || c.mode == "INTERACTIVE") << "line " << c.line;
    EXPECT_FALSE(c.statusClass.empty()) << "line " << c.line;
    EXPECT_EQ(c.statusClass.find_first_not_of("VCIN"), std::string::npos) << "line " << c.line;
    EXPECT_FALSE(c.input.empty()) << "line " << c.line;
  }
}

}  // namespace
