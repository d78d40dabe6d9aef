// A builder of output settings for the result-formatting tests: element
// casings and limits and the Result and Process settings the formatting
// reads, in a few readable calls.
//
//     Parameters p;
//     ParametersBuilder(p).AllCasings(2).MaxItems(kSettingStreet, 1).WithCountry(true);
#ifndef QV_TESTS_SUPPORT_PARAMETERSBUILDER_H
#define QV_TESTS_SUPPORT_PARAMETERSBUILDER_H

#include <cstdint>
#include <string>

#include "QV_XMLParser/Parameters.h"

namespace QV::ModelTesting {

class ParametersBuilder {
 public:
  explicit ParametersBuilder(Parameters& parameters) : p(parameters) {}

  // The Casing of all 25 element entries (0 LOWER ... 5 UPPER).
  ParametersBuilder& AllCasings(std::int32_t casing) {
    for (ElementStandardizeEntry& e : p.Elements) e.Casing = casing;
    return *this;
  }
  ParametersBuilder& Casing(int entry, std::int32_t casing) {
    p.Elements[entry].Casing = casing;
    return *this;
  }
  ParametersBuilder& MaxLength(int entry, std::int32_t length) {
    p.Elements[entry].MaxLength = length;
    return *this;
  }
  ParametersBuilder& MaxItems(int entry, std::int32_t count) {
    p.Elements[entry].MaxItemCount = count;
    return *this;
  }
  // Process Mode: 0 CERTIFIED, 1 BATCH, 2 FASTCOMPLETION ... 6 PARSE.
  ParametersBuilder& Mode(std::int32_t mode) {
    p.Process.Mode = mode;
    return *this;
  }
  // Result FormatType: 0 WITH_CONTACT, 1 ADDRESS_ONLY, 2 WITH_ORGANIZATION,
  // 3 WITH_ORGANIZATION_CONTACT, 4 ALL, 5 WITH_ORGANIZATION_DEPARTMENT.
  ParametersBuilder& FormatType(std::int32_t type) {
    p.Result.FormatType = type;
    return *this;
  }
  ParametersBuilder& WithCountry(bool on) {
    p.Result.FormatWithCountry = on ? kSwitchOn : kSwitchOff;
    return *this;
  }
  ParametersBuilder& Origin(const std::string& iso3) {
    p.Result.CountryOfOriginISO3.AssignLatin1(iso3.data(), static_cast<std::uint32_t>(iso3.size()));
    return *this;
  }
  // Result FormatDelimiter: 0 COMMA, 1 LF, 2 CR, 3 PIPE, 4 TAB, 5 SEMICOLON,
  // 6 SPACE, 7 CRLF.
  ParametersBuilder& Delimiter(std::int32_t delimiter) {
    p.Result.FormatDelimiter = delimiter;
    return *this;
  }
  ParametersBuilder& MaxLines(std::int32_t lines) {
    p.Result.FormatMaxLines = lines;
    return *this;
  }
  ParametersBuilder& CountryType(std::int32_t type) {
    p.Result.CountryType = type;
    return *this;
  }
  ParametersBuilder& Sna(bool on) {
    p.Process.EnrichmentSNA = on ? kSwitchOn : kSwitchOff;
    return *this;
  }

 private:
  Parameters& p;
};

}  // namespace QV::ModelTesting

#endif  // QV_TESTS_SUPPORT_PARAMETERSBUILDER_H
