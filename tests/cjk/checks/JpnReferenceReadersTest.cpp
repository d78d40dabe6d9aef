// The Japanese evaluation pre-step over a small reference file: the
// readers of the postal code, the municipality (from the LO token or,
// failing that, the DLO token) and the district, each confirmed only when
// the reference holds the whole token; the lookup budget of the
// combination checks; and the whole pre-step through the evaluation
// command's reference data.

#include <gtest/gtest.h>

#include <string>

#include "cjk/checks/CheckHandlerJPN.h"
#include "cjk/checks/JpnReferenceChecker.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "support/cjk/TokenListBuilder.h"
#include "tests/cjk/checks/JpnReferenceCheckerFixture.h"

namespace QV {
namespace {

using Testing::Utf8Text;

class JpnReferenceReadersTest : public Testing::JpnReferenceCheckerFixture {
 protected:
  void TearDown() override {
    tokens.Clear();
    record.Destroy();
  }
  // One token on line 0 covering its text.
  void Add(std::int32_t tokenClass, const std::string& utf8) {
    const std::int32_t n = static_cast<std::int32_t>(Utf8(utf8).GetCharLength());
    MatchInfo info = Testing::Span(at, n);
    info.group = 0;
    Testing::AddToken(tokens, tokenClass, utf8.c_str(), info);
    at += n;
  }

  ParseItemList tokens{&tables, &tables};
  MachineRecord record{&tables, &tokens, &tables};
  std::int32_t at = 0;
};

TEST_F(JpnReferenceReadersTest, PostalCodeIsShortUpToSixCharacters) {
  writer.AddPostalCode("1000001", {5});
  writer.AddPostalCode("100001", {6});
  Make();
  struct Case {
    const char* code;
    bool found;
    bool shortCode;
  };
  for (const Case& c : {Case{"1000001", true, false}, Case{"100001", true, true},
                        Case{"2000002", false, false}}) {
    tokens.Clear();
    at = 0;
    Add(TOKEN_CLASS_PC, c.code);
    JpnReferenceChecker& checker = Renew();
    EXPECT_EQ(checker.ReadPostalCode(record, TOKEN_CLASS_PC), c.found) << c.code;
    EXPECT_EQ(checker.PostalCodeConfirmed, c.found) << c.code;
    EXPECT_EQ(checker.ShortPostalCode, c.shortCode) << c.code;
  }
}

TEST_F(JpnReferenceReadersTest, DloMatchingAsAMunicipalityIsTheLocalityAndTheDistrict) {
  const std::uint32_t id = AddArea("府中市", "府中市", "宮町");
  writer.AddName(1, AreaKey(u"府中市"), {id});
  writer.AddName(2, AreaKey(u"府中市"), {id});
  Make();
  Add(TOKEN_CLASS_DLO, "府中市");
  JpnReferenceChecker& c = Renew();
  // No LO token: the LO reader fails at once; then the DLO is read.
  EXPECT_FALSE(c.ReadLocality(record, TOKEN_CLASS_LO));
  EXPECT_FALSE(c.LocalityConfirmed);
  EXPECT_TRUE(c.ReadLocality(record, TOKEN_CLASS_DLO));
  EXPECT_TRUE(c.LocalityConfirmed);
  EXPECT_TRUE(c.DloAsLocality);
  EXPECT_TRUE(c.ReadDistrict(record, TOKEN_CLASS_DLO));
  EXPECT_TRUE(c.DloConfirmed);
  EXPECT_EQ(Units(c.DistrictText), u"府中市");
}

TEST_F(JpnReferenceReadersTest, APartialMatchConfirmsNothing) {
  const std::uint32_t id = AddArea("中央区", "中央区", "銀座");
  writer.AddName(1, AreaKey(u"中央区"), {id});
  writer.AddName(2, AreaKey(u"中央区"), {id});
  Make();
  Add(TOKEN_CLASS_LO, "中央区銀座");
  Add(TOKEN_CLASS_DLO, "中央区銀座");
  JpnReferenceChecker& c = Renew();
  EXPECT_FALSE(c.ReadLocality(record, TOKEN_CLASS_LO));
  EXPECT_FALSE(c.ReadDistrict(record, TOKEN_CLASS_DLO));
  EXPECT_FALSE(c.LocalityConfirmed);
  EXPECT_FALSE(c.DloAsLocality);
  EXPECT_FALSE(c.DloConfirmed);
  EXPECT_TRUE(c.DistrictText.IsEmpty());
  // The whole LO text found: confirmed, and not as a DLO.
  tokens.Clear();
  at = 0;
  Add(TOKEN_CLASS_LO, "中央区");
  EXPECT_TRUE(c.ReadLocality(record, TOKEN_CLASS_LO));
  EXPECT_TRUE(c.LocalityConfirmed);
  EXPECT_FALSE(c.DloAsLocality);
}

TEST_F(JpnReferenceReadersTest, ChecksAnswerTwoOnceTheLookupBudgetIsSpent) {
  writer.AddPostalCode("1000001", {5});
  Make();
  Add(TOKEN_CLASS_PC, "1000001");
  Add(TOKEN_CLASS_DDLO, "本町");
  Add(TOKEN_CLASS_NR1, "3");
  JpnReferenceChecker& c = Renew();
  bool asked = false;
  c.CombinationMatcher = [&asked](MachineRecord&, ZBRL::IntArray&, UniString&, bool) {
    asked = true;
    return false;
  };
  UniString text(&tables);
  EXPECT_EQ(c.RunCombinationCheck(31, record, text), 1);
  EXPECT_TRUE(asked);
  const UniString code = Utf8("1000001");
  while (!c.LookupBudgetSpent()) c.LookupByClass(4, code, code);
  asked = false;
  EXPECT_EQ(c.RunCombinationCheck(31, record, text), 2);
  EXPECT_EQ(c.RunCombinationCheck(46, record, text), 2);
  EXPECT_FALSE(asked);
  EXPECT_EQ(c.ChecksPastBudget, 2u);
}

TEST_F(JpnReferenceReadersTest, PreStepRecutsTheConfirmedDistrictAndBlock) {
  // The reference knows the district 日本橋 and its block 本町三丁目; the
  // tokens cut them one character off. Check 20 (DLO, DDLO) is the first
  // combination present; confirmed, it re-cuts the tokens and runs its
  // checks. Without reference data nothing changes.
  writer.AddPostalCode("1030001", {1});
  writer.AddName(2, AreaKey(u"日本橋"), {1});
  const std::uint32_t id = AddArea("中央区", "日本橋", "本町三丁目");
  writer.AddName(3, AreaKey(u"本町三丁目"), {id});
  Make();
  for (const bool withData : {false, true}) {
    tokens.Clear();
    at = 0;
    Add(TOKEN_CLASS_PC, "1030001");
    Add(TOKEN_CLASS_DLO, "日本橋本");
    Add(TOKEN_CLASS_DDLO, "町三丁目");
    WorkItemList results(&tables);
    results.AddItem();
    CheckHandlerJPN handler(&tables, &tables);
    handler.Bind(&results, &tokens);
    record.callData = withData ? &lookupTables : nullptr;
    EXPECT_EQ(handler.PrepareEvaluation(record), withData);
    EXPECT_EQ(Utf8Text(tokens.TokenAt(1).GetText()), withData ? "日本橋" : "日本橋本");
    EXPECT_EQ(Utf8Text(tokens.TokenAt(2).GetText()), withData ? "本町三丁目" : "町三丁目");
    // The evaluation command stores the re-cut district and block; the
    // tokens as cut before fit no rule.
    record.commandId = 78;
    EXPECT_TRUE(handler.Dispatch(record));
    EXPECT_EQ(record.nextEvent, CheckHandler::kEndParsing);
    CjkElementBlock& stored = results[0]->results;
    EXPECT_EQ(Utf8Text(stored.SlotForClass(TOKEN_CLASS_DLO).text), withData ? "日本橋" : "");
    EXPECT_EQ(Utf8Text(stored.SlotForClass(TOKEN_CLASS_DDLO).text), withData ? "本町三丁目" : "");
    tokens.Clear();
    results.Destroy();
  }
}

}  // namespace
}  // namespace QV
