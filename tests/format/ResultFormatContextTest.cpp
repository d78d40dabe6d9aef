// The enrichment statuses the result-format context reports: the stored
// status when the switch is set and the country is served, else the default.

#include "format/ResultFormatContext.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "QV_XMLParser/ResultTables.h"
#include "support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Takes the low byte of each unit, which is enough for the ASCII statuses compared here.
std::string Latin(const UniString& s) {
  std::string out;
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) out += static_cast<char>(s.GetUnits()[i]);
  return out;
}

// Holds one result with stored statuses, of which the geocoding one is set but empty. The members
// are built in the order of their declaration: the region must come before the records that take
// its pointer, and the context comes last because it is given the input and the parameters.
class ResultFormatContextTest : public ::testing::Test {
 protected:
  ResultFormatContextTest()
      : input(region.get()), result(region.get()), context(region.get(), input, parameters) {
    result.resultTexts[kSupplementaryDeStatus].AssignLatin1("EDE5", 4);
    result.resultTexts[kCassStatus].AssignLatin1("ECA5", 4);
    result.resultTexts[kGeoCodingStatus].AssignLatin1("", 0);
  }
  // Runs the whole sequence for one query. The parameters are applied on each call, so a switch
  // that a test changes between two calls takes effect. The country must be set and the result
  // handed over before the status is asked for.
  std::string Status(std::uint32_t element, std::int32_t country) {
    context.ApplyParameters(parameters, 0);
    context.ResetForCountry(country, country, "00000000000000000000");
    context.PrepareForOutput(result, input);
    UniString out;
    context.EnrichmentStatus(out, element);
    return Latin(out);
  }

  ModelTesting::TestRegion region;
  Parameters parameters;
  AddressRecord input;
  AddressRecord result;
  ResultFormatContext context;
};

// The same stored EDE5 is used throughout, so a change of the answer comes from the country or the
// switch alone. Austria is not served by this element and gets EDE0, as does Germany once the
// switch is off. CASS accepts Puerto Rico but not Canada.
TEST_F(ResultFormatContextTest, StoredStatusOnlyForTheServedCountryWithItsSwitch) {
  parameters.Process.EnrichmentSupplementaryDE = kSwitchOn;
  EXPECT_EQ(Status(ResultElementOf("SupplementaryDE"), Country::kDEU), "EDE5");
  EXPECT_EQ(Status(ResultElementOf("SupplementaryDE"), Country::kAUT), "EDE0");
  parameters.Process.EnrichmentSupplementaryDE = kSwitchOff;
  EXPECT_EQ(Status(ResultElementOf("SupplementaryDE"), Country::kDEU), "EDE0");
  parameters.Process.EnrichmentCASS = kSwitchOn;
  EXPECT_EQ(Status(ResultElementOf("CASS"), Country::kPRI), "ECA5");
  EXPECT_EQ(Status(ResultElementOf("CASS"), Country::kCAN), "ECA0");
}

// An empty text that was stored is not the same as no status: it is not replaced by a default.
TEST_F(ResultFormatContextTest, StoredEmptyStatusIsReturnedAsItIs) {
  parameters.Process.EnrichmentGeoCoding = kSwitchOn;
  EXPECT_EQ(Status(ResultElementOf("GeoCoding"), Country::kFRA), "");
}

// These two statuses are derived, since the fixture stores no text for them. The final digit is 1
// when the switch is on, the country is served and the result has a short status. SNA serves
// France and SERP serves Canada.
TEST_F(ResultFormatContextTest, SerpAndSnaNeedAProcessStatus) {
  parameters.Process.EnrichmentSNA = kSwitchOn;
  parameters.Process.EnrichmentSERP = kSwitchOn;
  result.shortStatus[0] = '\0';
  EXPECT_EQ(Status(ResultElementOf("SNA"), Country::kFRA), "ESN0");
  // The three bytes include the terminating zero, so nothing of an earlier status is left behind.
  std::memcpy(result.shortStatus, "V4", 3);
  EXPECT_EQ(Status(ResultElementOf("SNA"), Country::kFRA), "ESN1");
  EXPECT_EQ(Status(ResultElementOf("SNA"), Country::kCAN), "ESN0");
  EXPECT_EQ(Status(ResultElementOf("SERP"), Country::kCAN), "ESE1");
  parameters.Process.EnrichmentSERP = kSwitchOff;
  EXPECT_EQ(Status(ResultElementOf("SERP"), Country::kCAN), "ESE0");
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// GoogleTest builds a new fixture for every test, so each context starts without a country. The
// resets inside one test work on the same context, and their order matters.
class ResultFormatResetTest : public ::testing::Test {
 protected:
  ModelTesting::TestRegion region;
  Parameters parameters;
  AddressRecord input{region.get()};
  ResultFormatContext context{region.get(), input, parameters};
};

// Trims the zeros at the end of a list given by pointer. The length n must not exceed the array:
// the tests use 18 for steps and 6 for templates.
std::vector<std::uint32_t> Codes(const std::uint32_t* codes, int n) {
  std::vector<std::uint32_t> out(codes, codes + n);
  while (!out.empty() && out.back() == 0) out.pop_back();
  return out;
}

TEST_F(ResultFormatResetTest, FranceLoadsItsStrategies) {
  context.ResetForCountry(Country::kFRA, Country::kFRA, "00000000000000000000");
  EXPECT_EQ(context.RecipientRuleCount(), 3u);
  EXPECT_EQ(context.DeliveryRuleCount(), 7u);
  ASSERT_EQ(context.StrategyRuleCount(), 2u);
  EXPECT_EQ(Codes(context.StepList(1), 18), (std::vector<std::uint32_t>{11, 24, 28}));
  EXPECT_EQ(context.StrategyRuleAt(1)[10], 1u);  // CERTIFIED only
  // France has two entries, 0 and 1, so the list behind the last one must be blank and not hold
  // remains.
  EXPECT_EQ(Codes(context.StepList(2), 18), std::vector<std::uint32_t>{});
  for (int g = 0; g < kItemRuleGroupCount; ++g) {
    const ItemRuleGroup& group = context.ItemRuleGroupAt(g);
    EXPECT_NE(group.valueMask, 0u) << g;
    // The offered values, ascending, then zeros.
    int n = 0;
    // Bit 0 stands for value 1, so a mask with bits 0 and 2 set needs the values 1, 3 and then 0.
    // As n moves on with each set bit, the values must be ascending and without gaps. The check
    // behind the loop needs room for one closing zero.
    for (int bit = 0; bit < 64; ++bit) {
      if ((group.valueMask >> bit) & 1u) {
        EXPECT_EQ(group.values[n++], bit + 1u) << g;
      }
    }
    EXPECT_EQ(group.values[n], 0u) << g;
  }
}

// Index 251 borrows Germany's recipient, delivery and strategy rules, but not its item rule
// groups, which must be cleared.
TEST_F(ResultFormatResetTest, IndexesAbove250TakeGermanyWithEmptyGroups) {
  context.ResetForCountry(Country::kDEU, 0, "00000000000000000000");
  const std::uint32_t counts[3] = {context.RecipientRuleCount(), context.DeliveryRuleCount(),
                                   context.StrategyRuleCount()};
  EXPECT_EQ(counts[0], 4u);
  EXPECT_EQ(counts[1], 8u);
  EXPECT_EQ(counts[2], 3u);
  // Germany's templates are copied before the second reset, because that reset refills the same
  // context.
  std::vector<std::vector<std::uint32_t>> germany;
  for (int i = 0; i < 8; ++i) germany.push_back(Codes(context.DeliveryTemplate(i), 6));
  context.ResetForCountry(251, 0, "00000000000000000000");
  EXPECT_EQ(context.RecipientRuleCount(), counts[0]);
  EXPECT_EQ(context.DeliveryRuleCount(), counts[1]);
  EXPECT_EQ(context.StrategyRuleCount(), counts[2]);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Codes(context.DeliveryTemplate(i), 6), germany[i]);
  for (int g = 0; g < kItemRuleGroupCount; ++g) {
    EXPECT_EQ(context.ItemRuleGroupAt(g).valueMask, 0u);
    EXPECT_EQ(context.ItemRuleGroupAt(g).values[0], 0u);
  }
}

TEST_F(ResultFormatResetTest, IrelandHasSixteenFormattedEntries) {
  context.ResetForCountry(Country::kIRL, Country::kIRL, "00000000000000000000");
  ASSERT_EQ(context.StrategyRuleCount(), 16u);
  // The first entry equals a default rule and so sets no condition.
  EXPECT_EQ(context.StrategyRuleAt(0), StrategyRule{});
}

// A reset to the country already loaded updates the reference country but ignores the new switch
// text, so 1000... stays although 2000... was passed. Country 0 ends this state while France's two
// entries remain. The next reset to France therefore counts as a change and takes over its switch
// text.
TEST_F(ResultFormatResetTest, RepeatedResets) {
  context.ResetForCountry(Country::kFRA, 1, "10000000000000000000");
  context.ResetForCountry(Country::kFRA, 2, "20000000000000000000");
  EXPECT_EQ(context.ReferenceCountry(), 2);
  EXPECT_STREQ(context.SwitchText(), "10000000000000000000");  // the same country keeps it
  // No country: the tables keep France's, the next reset runs in full.
  context.ResetForCountry(0, 3, "30000000000000000000");
  EXPECT_EQ(context.Country(), 0);
  EXPECT_EQ(context.StrategyRuleCount(), 2u);
  context.ResetForCountry(Country::kFRA, 4, "01000000000000000000");
  EXPECT_EQ(context.Country(), Country::kFRA);
  EXPECT_STREQ(context.SwitchText(), "01000000000000000000");
  EXPECT_EQ(context.StrategyRuleCount(), 2u);
}

// The zeros between 47 and 20 belong to the template, as 20 must stay in the sixth place. Closing
// the gaps would give a different list. The template is searched for, so its index may change.
TEST_F(ResultFormatResetTest, AustrianTemplatesKeepInteriorZeros) {
  context.ResetForCountry(Country::kAUT, Country::kAUT, "00000000000000000000");
  bool found = false;
  for (std::uint32_t i = 0; i < context.DeliveryRuleCount(); ++i) {
    if (Codes(context.DeliveryTemplate(static_cast<int>(i)), 6) ==
        std::vector<std::uint32_t>{48, 47, 0, 0, 0, 20}) {
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

class ResultFormatSettingsTest : public ::testing::Test {
 protected:
  ModelTesting::TestRegion region;
  Parameters parameters;
  AddressRecord input{region.get()};
};

// Casing 1 means that the global setting decides, and the global value is translated: 1 becomes 5,
// 0 and the unknown 9 become 2, and 2 becomes 0. Any other casing of the element wins over the
// global one. Length 0 likewise takes the global 200, while the element's own 40 stays.
TEST_F(ResultFormatSettingsTest, ElementSettingsAreResolved) {
  struct Case {
    std::int32_t casing, globalCasing, resolved;
  };
  const Case cases[] = {{1, 1, 5}, {1, 0, 2}, {1, 2, 0}, {1, 3, 3}, {1, 4, 4}, {1, 9, 2},
                        {0, 1, 0}, {5, 2, 5}};
  for (const Case& c : cases) {
    Parameters p;
    p.Elements[0].Casing = c.casing;
    p.Result.GlobalCasing = c.globalCasing;
    ResultFormatContext::ResolveElementSettings(p);
    EXPECT_EQ(p.Elements[0].Casing, c.resolved) << c.casing << " " << c.globalCasing;
  }
  Parameters p;
  p.Result.GlobalMaxLength = 200;
  p.Elements[1].MaxLength = 0;
  p.Elements[2].MaxLength = 40;
  ResultFormatContext::ResolveElementSettings(p);
  EXPECT_EQ(p.Elements[1].MaxLength, 200);
  EXPECT_EQ(p.Elements[2].MaxLength, 40);
}

TEST_F(ResultFormatSettingsTest, CertifiedFranceLimitsFormattedLines) {
  parameters.Elements[3].MaxLength = 200;
  parameters.Process.Mode = kModeCertified;
  ResultFormatContext context(region.get(), input, parameters);
  // The country must be known before the parameters are applied, as the limit of 38 depends on
  // both France and the certified mode.
  context.ResetForCountry(Country::kFRA, Country::kFRA, "00000000000000000000");
  context.ApplyParameters(parameters, 0);
  EXPECT_EQ(context.Settings().Elements[3].MaxLength, 38);
  parameters.Process.Mode = kModeBatch;
  context.ApplyParameters(parameters, 0);
  // The full 200 returns when the mode changes, so the limit was put on the context's settings and
  // not on the caller's parameters.
  EXPECT_EQ(context.Settings().Elements[3].MaxLength, 200);
  context.PrepareForOutput(input, input);
  EXPECT_EQ(context.Settings().Elements[3].MaxLength, 200);
}

TEST_F(ResultFormatSettingsTest, DelimiterText) {
  ResultFormatContext context(region.get(), input, parameters);
  EXPECT_STREQ(context.FormatDelimiterText(), "\r\n");
  parameters.Result.FormatDelimiter = ValueCode(NameValue(kFormatDelimiterNamesList, "PIPE"));
  context.ApplyParameters(parameters, 0);
  EXPECT_STREQ(context.FormatDelimiterText(), "|");
  parameters.Result.FormatDelimiter = 8;
  context.ApplyParameters(parameters, 0);
  EXPECT_STREQ(context.FormatDelimiterText(), "|");
  UniString code;
  // This context was never reset for a country, so its country code is empty.
  context.CountryCode(code);
  EXPECT_EQ(code.GetUnitLength(), 0u);
}

}  // namespace
}  // namespace QV
