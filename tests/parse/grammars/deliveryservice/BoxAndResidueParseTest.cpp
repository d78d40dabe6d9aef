// Whole parses in which the delivery-service and residue rules find their
// elements among the input's lines.
#include <gtest/gtest.h>

#include <initializer_list>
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

// One parse of formatted lines with the country's standard lists.
struct LineParse {
  LineParse(std::int32_t country, std::initializer_list<std::u16string> lines)
      : parser(nullptr),
        whole(TokenRange::ConstructWhole(parser.GetTokenizer())),
        ws(std::make_unique<ParseWorkspace>(ZBRL::GetDefaultAllocator(), whole)),
        record(ZBRL::GetDefaultAllocator()) {
    for (const std::u16string& line : lines) {
      record.SetFormattedAddressLineElementList(
          record.AddFormattedAddressLineEntry(0, 0), 0,
          ElementItemList(ZBRL::GetDefaultAllocator(), Text(line), 0, 0, EmptyUniString));
    }
    InputRequest request;
    LoadInput(*ws, parser.GetTokenizer(), record, country, request);
    parser.LoadCountryRuleLists(country);
    ran = parser.Run(*ws, country, ParseRunSettings{});
  }

  GeneralParser parser;
  TokenRange whole;
  std::unique_ptr<ParseWorkspace> ws;
  AddressRecord record;
  bool ran = false;
};

TEST(BoxAndResidueParseTest, PostBoxLineGivesADeliveryService) {
  LineParse p(Country::kGBR, {u"PO BOX 123", u"LONDON"});
  ASSERT_TRUE(p.ran);
  ASSERT_GE(p.ws->ResultCount, 1u);
  const ParseResult& r = p.ws->SavedValueSets[0];
  ASSERT_EQ(r.DeliveryServiceList.Count(), 1u);
  const DeliveryServiceValue& box = r.DeliveryServiceList[0];
  EXPECT_EQ(box.GetRuleId(KIND_DELIVERY_SERVICE), 1);
  EXPECT_EQ(U(box.Text4()), u"PO BOX");
  EXPECT_EQ(U(box.Text5()), u"123");
}

// A Canadian box line is taken by rule 506 and reaches the parse result
// beside the locality line: descriptor and number as written.
TEST(BoxAndResidueParseTest, CanadianBoxLineGivesADeliveryService) {
  LineParse p(Country::kCAN, {u"BOX 123", u"OTTAWA ON K1A 0B1"});
  ASSERT_TRUE(p.ran);
  ASSERT_GE(p.ws->ResultCount, 1u);
  const ParseResult& r = p.ws->SavedValueSets[0];
  ASSERT_EQ(r.DeliveryServiceList.Count(), 1u);
  const DeliveryServiceValue& box = r.DeliveryServiceList[0];
  EXPECT_EQ(box.GetRuleId(KIND_DELIVERY_SERVICE), 506);
  EXPECT_EQ(U(box.Text4()), u"BOX");
  EXPECT_EQ(U(box.Text5()), u"123");
  ASSERT_EQ(r.PostalCodeList.Count(), 1u);
  EXPECT_EQ(U(r.PostalCodeList[0].Text3()), u"K1A 0B1");
}

// Web and e-mail names of three labels or more are residue; an e-mail
// address with a one-label domain is not.
TEST(BoxAndResidueParseTest, WebAndMailNamesGiveResidue) {
  const struct {
    std::u16string name;
    bool residue;
  } cases[] = {
      {u"www.example.com", true},
      {u"info@mail.example.de", true},
      {u"info@example.de", false},
  };
  for (const auto& c : cases) {
    LineParse p(Country::kDEU, {c.name, u"Hauptstrasse 5", u"10115 Berlin"});
    ASSERT_TRUE(p.ran);
    ASSERT_GE(p.ws->ResultCount, 1u);
    const ParseResult& r = p.ws->SavedValueSets[0];
    bool found = false;
    for (std::uint64_t i = 0; i < r.ResidueList.Count(); ++i) {
      if (U(r.ResidueList[i].Text2()) == c.name) found = true;
    }
    EXPECT_EQ(found, c.residue) << std::string(c.name.begin(), c.name.end());
  }
}

}  // namespace
}  // namespace QV
