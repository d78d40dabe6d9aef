// A fixture of the result-context tests: an input and a result record on a
// test region, the record builder, the settings (every casing NOCHANGE by
// default, so that values come out as the builders write them) and a
// result-format context prepared for a country.

#ifndef QV_TESTS_FORMAT_CONTEXT_RESULTCONTEXTFIXTURE_H
#define QV_TESTS_FORMAT_CONTEXT_RESULTCONTEXTFIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/ResultFormatContext.h"
#include "format/context/ElementCasingSwitches.h"
#include "support/ModelTestSupport.h"
#include "support/ParametersBuilder.h"
#include "support/ResultRecordBuilder.h"
#include "text/constants/CountryIndex.h"

namespace QV::ContextTesting {

class ResultContextFixture : public ::testing::Test {
 protected:
  ResultContextFixture() { settings.AllCasings(kCasingNoChange); }

  // Applies the settings, resets the context for `country` and makes the
  // result current.
  void Prepare(std::int32_t country) {
    context.ApplyParameters(parameters, 0);
    context.ResetForCountry(country, country, "00000000000000000000");
    context.PrepareForOutput(result, input);
  }
  std::u16string FormattedLine(std::uint64_t i) {
    return ModelTesting::Text(context.GetFormattedAddressLineText(i));
  }
  std::vector<std::u16string> FormattedLines() {
    std::vector<std::u16string> lines;
    const std::uint64_t n = context.BuildAddressLines();
    for (std::uint64_t i = 0; i < n; ++i) lines.push_back(FormattedLine(i));
    return lines;
  }
  // Adds a Country entry for `country` with the given level flags.
  std::uint64_t CountryEntry(std::int32_t country, std::uint32_t levels = 1) {
    const std::uint64_t e = result.AddCountryEntry(levels, 0);
    result.SetCountryIndex(e, country);
    return e;
  }

  ModelTesting::TestRegion region;
  Parameters parameters;
  ModelTesting::ParametersBuilder settings{parameters};
  AddressRecord input{region.get()};
  AddressRecord result{region.get()};
  ModelTesting::ResultRecordBuilder b{result};
  ResultFormatContext context{region.get(), input, parameters};
};

}  // namespace QV::ContextTesting

#endif  // QV_TESTS_FORMAT_CONTEXT_RESULTCONTEXTFIXTURE_H
