/*
 * Runs the address parser end to end, from an address record to the saved results. A test fills an
 * AddressRecord, LoadInput turns it into tokens and line slots, LoadCountryRuleLists prepares the
 * rules, and GeneralParser::Run leaves values, status digits and a pass number to check. The
 * fixture hands the parser a separate workspace, while the GeneralParserTest cases use the one the
 * parser owns, so results are read from different places in the two groups. Input has to be loaded
 * before the run, which works on what the workspace and the tokenizer already hold.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/AddressRecord.h"
#include "parse/GeneralParser.h"
#include "parse/InputDispatch.h"
#include "parse/ParseTestText.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using testtext::Text;
using testtext::U;

// The two limits are probed apart from each other. Ten "A1" words fail although 10 is far below
// the 20-word limit, so the digit words alone reject the line; 11 plain and 9 digit words make
// exactly 20 and pass.
TEST(IsLineAcceptableTest, WordAndDigitLimits) {
  auto words = [](int plain, int digits) {
    std::u16string s;
    for (int i = 0; i < digits; ++i) s += u"A" + std::u16string(1, u'1') + u" ";
    for (int i = 0; i < plain; ++i) s += u"W ";
    return s;
  };
  struct Case {
    // The kind is compared as a whole number, not bit by bit: 17 contains the bits of 16 and 1,
    // yet 30 words pass under it.
    std::uint32_t kind;
    std::u16string text;
    bool accepted;
  } cases[] = {
      {4, words(30, 0), true},      // kinds other than 1, 2, 16 are never tested
      {17, words(30, 0), true},
      {16, u"123456789012345678901234567890", true},  // digits only
      {16, words(20, 0), true},
      {16, words(21, 0), false},
      {2, u"A-B/C " + words(17, 0), true},   // hyphen and solidus cut words: 20
      {2, u"A-B/C " + words(18, 0), false},  // 21
      {1, words(0, 10), false},
      {1, words(11, 9), true},
      {16, u"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    EXPECT_EQ(GeneralParser::IsLineAcceptable(c.kind, Text(c.text)), c.accepted);
  }
}

// Declaration order matters here: the range is taken from the parser's tokenizer and the workspace
// is built on that range, so parser, whole and ws must be declared in this order. Destruction then
// runs backwards and the workspace goes before what it was built on.
class ParsePipelineTest : public ::testing::Test {
 protected:
  ParsePipelineTest()
      : parser(nullptr),
        whole(TokenRange::ConstructWhole(parser.GetTokenizer())),
        ws(std::make_unique<ParseWorkspace>(ZBRL::GetDefaultAllocator(), whole)),
        record(ZBRL::GetDefaultAllocator()) {}

  // Taking the setter as a member pointer lets one helper fill street, postal code and locality
  // alike. The caller creates the entry first and passes its index; the text becomes element 0 of
  // that entry.
  void Element(void (AddressRecord::*set)(std::uint64_t, int, const UniString&),
               std::uint64_t entry, const std::u16string& text) {
    (record.*set)(entry, 0, Text(text));
  }
  // Each call opens a new entry, so successive calls give successive lines of the formatted
  // address.
  void Line(const std::u16string& text) {
    record.SetFormattedAddressLineElementList(
        record.AddFormattedAddressLineEntry(0, 0), 0,
        ElementItemList(ZBRL::GetDefaultAllocator(), Text(text), 0, 0, EmptyUniString));
  }
  // Loads and parses in one step, on the fixture's workspace and not the parser's own. The request
  // gets the same mode as the settings, so that loading and parsing agree on it.
  bool Run(std::int32_t country = Country::kDEU, ParseRunSettings settings = {}) {
    InputRequest request;
    request.effectiveMode = settings.modeUsed;
    LoadInput(*ws, parser.GetTokenizer(), record, country, request);
    parser.LoadCountryRuleLists(country);
    return parser.Run(*ws, country, settings);
  }

  GeneralParser parser;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
  AddressRecord record;
};

TEST_F(ParsePipelineTest, FreshParserHasOneResultAndRuleOneLists) {
  // The flag starts at the opposite of the expected answer, so the check fails if GetResultCount
  // leaves it unwritten.
  bool capped = true;
  EXPECT_EQ(parser.GetResultCount(capped), 1u);
  EXPECT_FALSE(capped);
  EXPECT_EQ(parser.GetPassNumber(), 0u);
  EXPECT_EQ(parser.GetTooManyLinesFlag(), 0u);
  for (std::int32_t g = 0; g < kSubGrammarCount; ++g) {
    const std::int32_t* ids = parser.GetRuleIdList(g);
    EXPECT_EQ(ids[0], 1) << g;
    EXPECT_EQ(ids[1], 0) << g;
  }
  // The parser's own workspace starts from its whole-input range.
  GeneralParser fresh(nullptr);
  ASSERT_NE(fresh.GetWorkspace(), nullptr);
  // Addresses are compared, not contents: the workspace must refer to the parser's own range
  // object, and an equal copy would fail.
  EXPECT_EQ(&fresh.GetWorkspace()->GetWholeInput(), &fresh.GetWholeInputRange());
  EXPECT_EQ(fresh.GetWorkspace()->CountryLinePosition, -1);
}

TEST_F(ParsePipelineTest, RunResetsTheScoreThresholds) {
  // None of the planted numbers equals a default of 90, 70 or 50, so a threshold that the run
  // skipped would show up.
  for (int i = 0; i < GeneralParser::kScoreThresholdCount; ++i) {
    parser.GetScoreThresholds()[i] = {1, 2, 3};
  }
  Run();
  for (int i = 0; i < GeneralParser::kScoreThresholdCount; ++i) {
    const GeneralParser::ScoreThreshold& t = parser.GetScoreThresholds()[i];
    EXPECT_EQ(t.high, 90);
    EXPECT_EQ(t.medium, 70);
    EXPECT_EQ(t.low, 50);
  }
}

TEST_F(ParsePipelineTest, AttachRequestStoresCountryAndSettings) {
  ParseRunSettings settings;
  settings.modeUsed = 6;
  // A maximum of 0 lies below the count the workspace starts with, so the query further down has
  // to return 0 and report the cut.
  settings.maxResultCount = 0;
  std::int32_t country = Country::kFRA;
  parser.SetWorkspace(ws.get());
  parser.AttachRequest(settings, country);
  EXPECT_EQ(ws->CountryIndex, Country::kFRA);
  EXPECT_EQ(parser.GetParserVariant(), 6);
  bool capped = false;
  EXPECT_EQ(parser.GetResultCount(capped), 0u);  // variant 6 caps at the stored maximum
  EXPECT_TRUE(capped);
}

// What a parse left: per result its status digits and, per list, the
// values' texts and recorded rules.
std::string DescribeResults(GeneralParser& parser) {
  ParseWorkspace& ws = *parser.GetWorkspace();
  std::string out = "tokens " + std::to_string(parser.GetTokenizer().GetTokenCount()) + "\n";
  // Both bounds are needed for safe indexing, since ResultCount is a plain number that can differ
  // from the count of value sets actually held.
  for (std::uint64_t r = 0; r < ws.ResultCount && r < ws.SavedValueSets.Count(); ++r) {
    ParseResult& result = ws.SavedValueSets[r];
    out += std::string(result.StatusCodes.GetText1()) + " " + result.StatusCodes.GetText2() + "\n";
    // The lambda is generic because the lists hold different value types. The list index goes into
    // the text, so a value that moved to another list changes the description even if its words
    // are the same.
    result.ForEachList([&](auto& list, int index) {
      for (std::uint64_t i = 0; i < list.Count(); ++i) {
        const std::u16string text = U(list[i].range.GetMatchText());
        out += std::to_string(index) + ":" + std::string(text.begin(), text.end()) + "/" +
               std::to_string(list[i].RuleId) + " ";
      }
    });
    out += "\n";
  }
  return out;
}

// Loads and parses on the parser's own workspace, through the Run overload that takes no
// workspace. DescribeResults reads that same workspace afterwards.
void LoadAddress(GeneralParser& parser, const AddressRecord& record, std::int32_t country) {
  InputRequest request;
  LoadInput(*parser.GetWorkspace(), parser.GetTokenizer(), record, country, request);
  parser.LoadCountryRuleLists(country);
  parser.Run(country, ParseRunSettings{});
}

// Compares a reused parser with a fresh one by their described results. The two addresses differ
// in input form (formatted lines against single elements) and in country, so leftover lines,
// elements or country rules could each show as a difference.
TEST(GeneralParserTest, AResetParserParsesLikeANewOne) {
  AddressRecord lines(ZBRL::GetDefaultAllocator());
  for (const char16_t* text : {u"Flat 2, 10 Downing Street", u"London SW1A 2AA", u"UK"}) {
    lines.SetFormattedAddressLineElementList(
        lines.AddFormattedAddressLineEntry(0, 0), 0,
        ElementItemList(ZBRL::GetDefaultAllocator(), Text(text), 0, 0, EmptyUniString));
  }
  AddressRecord elements(ZBRL::GetDefaultAllocator());
  elements.SetStreetElementListText(elements.AddStreetEntry(0, 0, 0), 0, Text(u"HAUPTSTRASSE 5"));
  elements.SetPostalCodeElementListText(elements.AddPostalCodeEntry(0), 0, Text(u"10115"));
  elements.SetLocalityElementListText(elements.AddLocalityEntry(0), 0, Text(u"10115"));

  // Each order: what the first address leaves must not reach the second.
  for (bool elementsFirst : {true, false}) {
    SCOPED_TRACE(elementsFirst);
    const AddressRecord& first = elementsFirst ? elements : lines;
    const AddressRecord& second = elementsFirst ? lines : elements;
    const std::int32_t firstCountry = elementsFirst ? Country::kDEU : Country::kGBR;
    const std::int32_t secondCountry = elementsFirst ? Country::kGBR : Country::kDEU;
    GeneralParser fresh(nullptr);
    // The fresh parser sees just the second address, which makes its description the reference for
    // the reused one.
    LoadAddress(fresh, second, secondCountry);
    const std::string expected = DescribeResults(fresh);

    GeneralParser reused(nullptr);
    LoadAddress(reused, first, firstCountry);
    const std::string before = DescribeResults(reused);
    // Reset has to drop the tokens as well as the results; tokens left from the first address
    // would change the token count that opens the description.
    reused.Reset();
    EXPECT_EQ(reused.GetPassNumber(), 0u);
    EXPECT_EQ(reused.GetTokenizer().GetTokenCount(), 0u);
    LoadAddress(reused, second, secondCountry);
    EXPECT_EQ(DescribeResults(reused), expected);
    // Guards the comparison itself: if both addresses gave the same description, the equality
    // above would prove nothing about Reset.
    EXPECT_NE(before, expected);
  }
}

TEST(GeneralParserTest, ParsesOnItsOwnWorkspace) {
  AddressRecord record(ZBRL::GetDefaultAllocator());
  record.SetStreetElementListText(record.AddStreetEntry(0, 0, 0), 0, Text(u"HAUPTSTRASSE 5"));
  GeneralParser parser(nullptr);
  ParseWorkspace& ws = *parser.GetWorkspace();
  std::int32_t country = Country::kDEU;
  InputRequest request;
  LoadInput(ws, parser.GetTokenizer(), record, country, request);
  parser.LoadCountryRuleLists(country);
  EXPECT_TRUE(parser.Run(country, ParseRunSettings{}));
  ASSERT_GE(ws.SavedValueSets.Count(), 1u);
  EXPECT_EQ(ws.SavedValueSets[0].StreetList.Count(), 1u);
}

// An empty record is not an error. The run returns true, reports twenty zeros and still leaves at
// least one result, so callers can tell it from rejected input, which returns false with sevens.
TEST_F(ParsePipelineTest, InputWithoutTokensRunsTheParsableBranch) {
  EXPECT_TRUE(Run());
  EXPECT_STREQ(ws->Input.StatusCodes.GetText1(), "00000000000000000000");
  // No group held a line: the work after the passes ran under pass 4.
  EXPECT_EQ(parser.GetPassNumber(), GeneralParser::kPassAfterRulePasses);
  EXPECT_GE(ws->ResultCount, 1u);
}

TEST_F(ParsePipelineTest, ElementsAreBuiltByTheDefaultBuilds) {
  Element(&AddressRecord::SetStreetElementListText, record.AddStreetEntry(0, 0, 0), u"Hauptstrasse 5");
  Element(&AddressRecord::SetPostalCodeElementListText, record.AddPostalCodeEntry(0), u"10115");
  Element(&AddressRecord::SetLocalityElementListText, record.AddLocalityEntry(0), u"Berlin");
  ASSERT_TRUE(Run());
  // Asserted and not just expected, because the lines below index the first value set and then the
  // first value of its lists.
  ASSERT_EQ(ws->ResultCount, 1u);
  ParseResult& r = ws->SavedValueSets[0];
  ASSERT_EQ(r.StreetList.Count(), 1u);
  ASSERT_EQ(r.PostalCodeList.Count(), 1u);
  ASSERT_EQ(r.LocalityList.Count(), 1u);
  // The street rules split the number off the street element and link it.
  EXPECT_EQ(U(r.StreetList[0].range.GetText(0)), u"Hauptstrasse");
  // The glued street type is split off the name.
  EXPECT_EQ(U(r.StreetList[0].Text1()), u"Haupt");
  EXPECT_EQ(U(r.StreetList[0].Text3()), u"strasse");
  ASSERT_EQ(r.HouseNumberList.Count(), 1u);
  EXPECT_EQ(U(r.HouseNumberList[0].range.GetText(0)), u"5");
  EXPECT_EQ(r.HouseNumberList[0].Link, r.StreetList[0].Link);
  EXPECT_EQ(U(r.PostalCodeList[0].range.GetText(0)), u"10115");
  EXPECT_EQ(U(r.LocalityList[0].range.GetText(0)), u"Berlin");
}

TEST_F(ParsePipelineTest, LinesAreClassifiedUnderPassTwo) {
  Line(u"Hauptstrasse 5");
  Line(u"10115 Berlin");
  ASSERT_TRUE(Run());
  EXPECT_EQ(parser.GetPassNumber(), 2u);
  EXPECT_GE(ws->FormattedLines.CombinationCount, 1u);
  // Formatted lines must stay in their own group; a combination here would mean they were also
  // read as recipient lines.
  EXPECT_EQ(ws->RecipientLines.CombinationCount, 0u);
  EXPECT_GE(ws->ResultCount, 1u);
}

// A line holding only a floor and its door ("3º A") is read by the
// sub-building grammar: the floor value keeps its ordinal-floor level and
// the door follows as a value of its own at the door level (the element
// levels of the finishing add the second sub-building's level bit).
TEST_F(ParsePipelineTest, AFloorAndDoorLineIsOneSubBuildingUnit) {
  Line(u"CALLE MAYOR 5");
  Line(u"3\u00BA A");
  Line(u"28013 MADRID");
  ASSERT_TRUE(Run(Country::kESP));
  ParseResult& r = ws->SavedValueSets[0];
  ASSERT_EQ(r.SubBuildingList.Count(), 2u);
  EXPECT_EQ(U(r.SubBuildingList[0].Text2()), u"3\u00BA");
  EXPECT_EQ(r.SubBuildingList[0].Level & 0x400u, 0x400u);
  EXPECT_EQ(U(r.SubBuildingList[1].range.GetText(0)), u"A");
  // The mask checks two bits at once: 0x100 must be set and 0x400 clear. A level of 0x300 would
  // pass, whereas 0x500 would fail because it also claims the floor bit.
  EXPECT_EQ(r.SubBuildingList[1].Level & 0x500u, 0x100u);
  // The floor line must not be read as a building as well.
  EXPECT_EQ(r.BuildingList.Count(), 0u);
  ASSERT_EQ(r.StreetList.Count(), 1u);
}

TEST_F(ParsePipelineTest, RepeatedDeliveryLineIsResidueOnce) {
  for (const char16_t* text : {u"Postfach 12", u"Hauptstrasse 5", u"Postfach 12"}) {
    record.SetDeliveryAddressLineElementList(
        record.AddDeliveryAddressLineEntry(0, 0), 0,
        ElementItemList(ZBRL::GetDefaultAllocator(), Text(text), 0, 0, EmptyUniString));
  }
  ASSERT_TRUE(Run());
  ASSERT_EQ(ws->DeliveryLines.SlotCount(), 3u);
  const ParseCandidate& c = ws->DeliveryLines.Candidates[0];
  bool residue = false;
  // The entry's position within the record is left open: the loop accepts a residue hint with
  // score 100 anywhere from index 1 on.
  for (int e = 1; e < ParseCandidate::kRecordWords; ++e) {
    if (c.HintRecords[1][e] == static_cast<std::int32_t>(X_RES) && c.EntryScores[1][e] == 100) {
      residue = true;
    }
  }
  EXPECT_TRUE(residue);
  // Rows count from 1, so rows 1 and 3 are the two equal lines. Zone bit 8 is set for the first
  // and clear for the third, which shows that the repeat is marked once.
  EXPECT_NE(c.FoundZones[1] & 8, 0);
  EXPECT_EQ(c.FoundZones[3] & 8, 0);
}

TEST_F(ParsePipelineTest, ImplausibleInputIsAllResidue) {
  std::u16string many;
  // Builds 51 short words, "WA" to "WZ" and then "WA" again; the modulo keeps the second character
  // within A to Z.
  for (int i = 0; i < 51; ++i) many += u"W" + std::u16string(1, char16_t(u'A' + i % 26)) + u" ";
  Element(&AddressRecord::SetStreetElementListText, record.AddStreetEntry(0, 0, 0), many);
  EXPECT_FALSE(Run());
  EXPECT_STREQ(ws->Input.StatusCodes.GetText1(), "77777777777777777777");
  // Rejected input is not thrown away: the street element stays in its list as one value, with
  // residue as its owner.
  ASSERT_EQ(ws->Input.StreetList.Count(), 1u);
  EXPECT_EQ(ws->Input.StreetList[0].GetOwnerMask(), static_cast<ElementHintMask>(X_RES));
  EXPECT_GE(ws->SavedValueSets.Count(), 1u);
}

TEST_F(ParsePipelineTest, MoreLinePiecesThanACandidateHoldsAreUnparsable) {
  // The cap is raised above the 22 lines added next, so that this setting is not what limits them.
  ws->LineCaps[ParseWorkspace::CAP_FORMATTED] = 30;
  for (int i = 0; i < 22; ++i) Line(u"L");
  InputRequest request;
  std::int32_t country = Country::kDEU;
  // The fixture's Run() loads and parses in one go, so the load is done by hand here to fit the
  // extra pieces in between. The loop below stops at 22 slots, one more than the 21 accepted.
  LoadInput(*ws, parser.GetTokenizer(), record, country, request);
  // The loader keeps fewer: put the extra pieces in directly.
  while (ws->FormattedLines.SlotCount() <= 21) ws->FormattedLines.Lines.Emplace(whole);
  EXPECT_FALSE(parser.Run(*ws, country, ParseRunSettings{}));
  EXPECT_STREQ(ws->Input.StatusCodes.GetText1(), "77777777777777777777");
}

TEST_F(ParsePipelineTest, ResultCountIsCappedOnlyInParse) {
  // The run stores the settings in the parser; the 20 at their end is the cap that the cases below
  // meet.
  ASSERT_TRUE(Run(Country::kDEU, ParseRunSettings{6, 0, 4, 20}));
  struct Case {
    std::int32_t variant;
    std::uint64_t results;
    std::uint64_t expected;
    bool capped;
  } cases[] = {{6, 30, 20, true}, {6, 20, 20, false}, {1, 30, 30, false}};
  // Variant and count are set directly, without a new parse. Under variant 6, 30 results are cut
  // to 20 with the flag raised, and exactly 20 pass unflagged; variant 1 ignores the cap and
  // reports all 30.
  for (const Case& c : cases) {
    parser.SetParserVariant(c.variant);
    ws->ResultCount = c.results;
    bool capped = !c.capped;
    EXPECT_EQ(parser.GetResultCount(capped), c.expected);
    EXPECT_EQ(capped, c.capped);
  }
}

}  // namespace
}  // namespace QV
