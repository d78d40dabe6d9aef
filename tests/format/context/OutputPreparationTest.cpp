// Preparing a result for output finishes it once: English place names,
// the record's descriptor forms and the changed-status mark of a verified
// result, each kept with the result it belongs to.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "format/standardise/ElementFormatter.h"
#include "format/standardise/ResultStandardizer.h"
#include "ResultContextFixture.h"

namespace QV {
namespace {

using ModelTesting::Text;

class OutputPreparationTest : public ContextTesting::ResultContextFixture {
 protected:
  OutputPreparationTest() {
    parameters.Process.Mode = kModeBatch;
    std::memcpy(result.shortStatus, "V4", 3);
  }
  void Settings(std::int32_t descriptor, std::int32_t language = kLanguageDatabase) {
    parameters.Result.GlobalPreferredDescriptor = descriptor;
    parameters.Result.PreferredLanguage = language;
  }
  std::u16string StreetList(const AddressRecord& r, std::uint64_t i, int e) {
    return Text(r.GetStreetElementList(i, e).JoinText());
  }
  static constexpr std::int32_t kLanguageDatabase =
      ValueCode(NameValue(kPreferredLanguageNamesList, "DATABASE"));
  static constexpr std::int32_t kLanguageEnglish =
      ValueCode(NameValue(kPreferredLanguageNamesList, "ENGLISH"));
};

TEST_F(OutputPreparationTest, ChangedVerifiedResultDoesNotMarkTheNextOne) {
  Settings(kDescriptorShort);
  const std::uint64_t changed = b.Street(1, {{2, u"Main"}, {4, u"Street"}});
  AddressRecord second{region.get()};
  std::memcpy(second.shortStatus, "V4", 3);
  ModelTesting::ResultRecordBuilder(second).Street(1, {{2, u"King"}, {4, u"St"}});

  Prepare(Country::kCAN);
  EXPECT_EQ(StreetList(result, changed, 4), u"St");
  EXPECT_STREQ(context.ProcessStatusOf("V4"), "xx");

  context.PrepareForOutput(second, input);
  EXPECT_STREQ(context.ProcessStatusOf("V4"), "V4");
  ASSERT_NE(context.WordsOf(second), nullptr);
  EXPECT_STREQ(context.WordsOf(second)->processStatus, "V4");

  // Read again, the changed result keeps its mark; its passes do not run twice.
  context.PrepareForOutput(result, input);
  EXPECT_STREQ(context.ProcessStatusOf("V4"), "xx");
  const std::uint32_t done = kRecordDescriptorsDone | kRecordFinished | kRecordCountriesDone;
  EXPECT_EQ(context.WordsOf(result)->flags & done, done);
  // Another status than "V4" is reported as it is.
  EXPECT_STREQ(context.ProcessStatusOf("C3"), "C3");
}

TEST_F(OutputPreparationTest, FormatterReceivesTheRecordsFlags) {
  Prepare(Country::kDEU);
  const ResultRecordWords* words = context.WordsOf(result);
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(context.Formatter().RecordFlags(), words->flags);
  EXPECT_NE(words->flags & kRecordProcessed, 0u);  // BATCH: written by a processor
  EXPECT_NE(words->flags & kRecordFinished, 0u);
  // The input record read as it is hands over no flags of its own.
  context.PrepareForOutput(input, input);
  EXPECT_EQ(context.Formatter().RecordFlags(), 0u);
}

TEST_F(OutputPreparationTest, ReportedStatusComesFromTheFirstResult) {
  Settings(kDescriptorShort);
  context.ApplyParameters(parameters, 0);
  context.ResetForCountry(Country::kCAN, Country::kCAN, "00000000000000000000");
  AddressRecordList results(region.get());
  EXPECT_STREQ(context.ReportedProcessStatus(results, input, "N1"), "N1");
  AddressRecord& first = results.AppendNew();
  std::memcpy(first.shortStatus, "V4", 3);
  ModelTesting::ResultRecordBuilder(first).Street(1, {{2, u"Main"}, {4, u"Street"}});
  AddressRecord& other = results.AppendNew();
  std::memcpy(other.shortStatus, "V4", 3);
  // Reading another result first changes nothing.
  context.PrepareForOutput(other, input);
  EXPECT_STREQ(context.ReportedProcessStatus(results, input, "V4"), "xx");
  context.PrepareForOutput(other, input);
  EXPECT_STREQ(context.ReportedProcessStatus(results, input, "V4"), "xx");
  context.NotifyClear();
  results.Clear();
}

TEST_F(OutputPreparationTest, ClearingForgetsTheFinishingWords) {
  Settings(kDescriptorShort);
  b.Street(1, {{2, u"Main"}, {4, u"Street"}});
  Prepare(Country::kCAN);
  ASSERT_NE(context.WordsOf(result), nullptr);
  context.NotifyClear();
  EXPECT_EQ(context.WordsOf(result), nullptr);
}

TEST_F(OutputPreparationTest, GermanStreetTypesFollowTheDescriptorSetting) {
  const struct {
    std::int32_t descriptor;
    const char16_t *in, *out;
  } cases[] = {
      {kDescriptorShort, u"HAUPTSTRASSE", u"HAUPTSTR."},
      {kDescriptorLong, u"HAUPTSTR.", u"HAUPTSTRAßE"},
      {kDescriptorDatabase, u"HAUPTSTRASSE", u"HAUPTSTRASSE"},
      {kDescriptorPreserveInput, u"HAUPTSTR.", u"HAUPTSTR."},
  };
  for (const auto& c : cases) {
    // Each case is a new processing: the address object lets go of its
    // results first.
    context.NotifyClear();
    AddressRecord r{region.get()};
    std::memcpy(r.shortStatus, "V4", 3);
    const std::uint64_t i = ModelTesting::ResultRecordBuilder(r).Street(1, {{2, c.in}}, 0, 0x100000);
    Settings(c.descriptor);
    context.ApplyParameters(parameters, 0);
    context.ResetForCountry(Country::kDEU, Country::kDEU, "00000000000000000000");
    context.PrepareForOutput(r, input);
    EXPECT_EQ(StreetList(r, i, 2), c.out) << c.descriptor;
  }
}

TEST_F(OutputPreparationTest, EnglishNamesOnlyWhereTheyApply) {
  const struct {
    std::int32_t country, language;
    const char16_t *locality, *province, *localityOut, *provinceOut;
  } cases[] = {
      {Country::kDEU, kLanguageEnglish, u"MUENCHEN", u"BAYERN", u"MUNICH", u"Bavaria"},
      {Country::kDEU, kLanguageDatabase, u"MUENCHEN", u"BAYERN", u"MUENCHEN", u"BAYERN"},
      {Country::kAUT, kLanguageEnglish, u"WIEN", u"", u"VIENNA", u""},
      // British, US, New Zealand and Australian results keep their names.
      {Country::kGBR, kLanguageEnglish, u"MUENCHEN", u"", u"MUENCHEN", u""},
  };
  for (const auto& c : cases) {
    // Each case is a new processing: the address object lets go of its
    // results first.
    context.NotifyClear();
    AddressRecord r{region.get()};
    ModelTesting::ResultRecordBuilder rb(r);
    const std::uint64_t l = rb.Locality(1, {{1, c.locality}});
    const std::uint64_t p = rb.Province(1, {{0, c.province}});
    Settings(kDescriptorDatabase, c.language);
    context.ApplyParameters(parameters, 0);
    context.ResetForCountry(c.country, c.country, "00000000000000000000");
    context.PrepareForOutput(r, input);
    EXPECT_EQ(Text(r.GetLocalityElementList(l, 1).JoinText()), c.localityOut) << c.country << " " << c.language;
    EXPECT_EQ(Text(r.GetProvinceElementList(p, 0).JoinText()), c.provinceOut) << c.country << " " << c.language;
  }
}

TEST_F(OutputPreparationTest, InputRecordIsReadAsItIs) {
  // The result parameters are read with the input record made current: it
  // is never finished.
  Settings(kDescriptorDatabase, kLanguageEnglish);
  const std::uint64_t l = ModelTesting::ResultRecordBuilder(input).Locality(1, {{1, u"MUENCHEN"}});
  context.ApplyParameters(parameters, 0);
  context.ResetForCountry(Country::kDEU, Country::kDEU, "00000000000000000000");
  context.PrepareForOutput(input, input);
  EXPECT_EQ(Text(input.GetLocalityElementList(l, 1).JoinText()), u"MUENCHEN");
  EXPECT_EQ(context.WordsOf(input), nullptr);
}

}  // namespace
}  // namespace QV
