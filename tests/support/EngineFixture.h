// The engine fixture of the interface tests: an engine initialised through
// the C interface with a SetConfig text (no databases: status 900) and torn
// down after each test, and helpers to build UTF-16 texts and to read the
// extended messages.

#ifndef QV_TESTS_SUPPORT_ENGINEFIXTURE_H
#define QV_TESTS_SUPPORT_ENGINEFIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Quorvat5.h"

namespace QV::Testing {

// The SetConfig text of an engine with the given General attributes.
inline std::string SetConfig(const std::string& general = "") {
  return "<SetConfig><General " + general + "/></SetConfig>";
}

// A UTF-16 text (native byte order) from UTF-8-free ASCII or \u escapes.
inline std::vector<QV_WCHAR> Utf16(const std::u16string& text, bool terminate = true) {
  std::vector<QV_WCHAR> units(text.begin(), text.end());
  if (terminate) units.push_back(0);
  return units;
}

inline std::string Extended(QV_HANDLE handle) {
  std::vector<char> buffer(8192);
  QV_GetExtendedErrorMsg(handle, buffer.data(), static_cast<uint32_t>(buffer.size()));
  return buffer.data();
}

class EngineFixture : public ::testing::Test {
 protected:
  // Initialises with `general` and takes one address object.
  void Start(const std::string& general = "", const char* parameters = nullptr) {
    const std::string config = SetConfig(general);
    const QV_STATUS status = QV_Initialize(config.c_str(), nullptr, parameters, nullptr);
    ASSERT_TRUE(status == 900 || status == 500) << status << " " << Extended(0);
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  }
  void TearDown() override {
    QV_ReleaseAllAddressObjects();
    QV_DeInitialize();
  }
  std::string Result(const char* name) {
    char buffer[256] = {};
    QV_GetResultParameter(ao, name, buffer, sizeof buffer);
    return buffer;
  }

  QV_HANDLE ao = 0;
};

// Formatted lines processed (PARSE unless another mode is named), with the
// first result's elements read back (UTF-8 in and out).
class ParseLinesFixture : public EngineFixture {
 protected:
  void SetUp() override { Start(); }
  // `input` holds further attributes of the Input element.
  void ParseInput(const std::string& input, const std::vector<const char*>& lines,
                  const char* mode = "PARSE") {
    ASSERT_EQ(QV_ClearData(ao), 0);
    const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                            "\"/><Input Encoding=\"UTF-8\" " + input +
                            "/><Result Encoding=\"UTF-8\"/></Parameters>";
    ASSERT_EQ(QV_SetParametersXML(ao, xml.c_str(), 0, nullptr), 0) << Extended(ao);
    uint32_t i = 1;
    for (const char* line : lines) {
      ASSERT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0) << Extended(ao);
    }
    ASSERT_EQ(QV_Process(ao), 0) << Extended(ao);
    uint32_t count = 0;
    ASSERT_EQ(QV_GetResultCount(ao, &count), 0);
    ASSERT_GE(count, 1u);
  }
  // PARSE under a forced country.
  void Parse(const char* country, const std::vector<const char*>& lines) {
    ParseInput(std::string("ForceCountryISO3=\"") + country + "\"", lines);
  }
  // The first result's element, of the type named (the default when null).
  std::string Element(const char* name, const char* type = nullptr) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, 1, type, buffer, sizeof buffer);
    return buffer;
  }
  // Item `item` (from 1) of the first result's element, default type.
  std::string Item(const char* name, uint32_t item) {
    char buffer[512] = {};
    QV_GetResultAddressElement(ao, 1, name, item, nullptr, buffer, sizeof buffer);
    return buffer;
  }
  // How many items the first result's element has.
  uint32_t Items(const char* name) {
    uint32_t count = 0;
    QV_GetResultAddressElementItemCount(ao, 1, name, &count);
    return count;
  }
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_ENGINEFIXTURE_H
