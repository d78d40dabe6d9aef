#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/GrammarDrivers.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseValue.h"
#include "parse/grammars/postalcode/SpecialShapeCode.h"
#include "support/KeywordRecogniserSupport.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using keywordtest::Narrow;
using parsetesting::RangeTexts;
using U = std::vector<std::u16string>;

// A British town followed by its postcode district alone: the district is
// the postcode (partial), the town the locality. "LONDON N1" stayed one
// locality "LONDON N1", and "LONDON SW1A" was read as a street "LONDON SW"
// with the house number "1A".
TEST(BritishLocalityLinesTest, TownAndOutwardCodeAreLocalityAndPostcode) {
  const struct {
    std::u16string text;
    std::int32_t rule;
    U postalCodes, localities;
  } cases[] = {
      {u"LONDON N1", 19, {u"N1"}, {u"LONDON"}},
      {u"LONDON SW1A", 19, {u"SW1A"}, {u"LONDON"}},
      {u"MANCHESTER M1", 19, {u"M1"}, {u"MANCHESTER"}},
      {u"London ec1v", 19, {u"ec1v"}, {u"London"}},
      {u"LONDON N1 8XX", 19, {u"N1 8XX"}, {u"LONDON"}},  // the whole postcode, as before
      {u"LONDON", 7, {}, {u"LONDON"}},
  };
  for (const auto& c : cases) {
    parsetesting::ParserOnRegion p(Country::kGBR);
    p.parser->LoadCountryRuleLists(Country::kGBR);
    TextSegment s = p.AddText(c.text);
    LocalityLineValue value(p.parser->GetAllocator(), s);
    GrammarResultSet results(p.parser->GetAllocator(), s);
    ASSERT_TRUE(StartSubGrammar3(*p.parser, s, value, nullptr, &results)) << Narrow(c.text);
    EXPECT_EQ(value.GetRuleId(C_CSLL), c.rule) << Narrow(c.text);
    EXPECT_EQ(RangeTexts(results.PostalCodeList), c.postalCodes) << Narrow(c.text);
    EXPECT_EQ(RangeTexts(results.LocalityList), c.localities) << Narrow(c.text);
  }
}

// The district's shapes: one or two letters, a digit, at most one more
// digit or letter, typed as one word.
TEST(BritishLocalityLinesTest, OutwardCodeShapes) {
  const struct {
    std::u16string text;
    bool district;
  } cases[] = {
      {u"N1", true},    {u"M1", true},     {u"NW1", true},   {u"SW1A", true},
      {u"EC1V", true},  {u"B33", true},    {u"DN55", true},  {u"W1A", true},
      {u"12", false},   {u"N", false},     {u"1N", false},   {u"ABC1", false},
      {u"N1 1", false}, {u"N 1", false},   {u"SW1AA", false}, {u"N1 8XX", false},
      {u"HIGH", false},
  };
  for (const auto& c : cases) {
    parsetesting::ParserOnRegion p(Country::kGBR);
    TextSegment s = p.AddText(c.text);
    EXPECT_EQ(IsBritishOutwardCode(s), c.district) << Narrow(c.text);
  }
}

}  // namespace
}  // namespace QV
