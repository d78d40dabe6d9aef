/*
 * Checks when the parser turns the formatted lines of an address upside down and what the reversal
 * leaves in place. Start builds a parser for one region and a workspace of numbered lines, the
 * tests ask NeedsLineReversal and then call ReverseFormattedLines, and Order reads the result back
 * from the workspace. The last test lets Run do the whole job. Start must come first in each test,
 * since it creates the parser and workspace the other helpers use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parse/GeneralParser.h"
#include "parse/ParseTestText.h"
#include "parse/ParseWorkspace.h"
#include "support/ParserTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using parsetesting::ParserOnRegion;
using parsetesting::SyntheticRules;
using testtext::U;

// Formatted lines "L1" ... "Ln" at positions 1 to n, line i's tokens with
// origin reference 100 + i.
class LineReversalTest : public ::testing::Test {
 protected:
  void Start(std::int32_t country, int lineCount, std::int32_t countryLine) {
    // The old workspace goes before the old parser because it was built with that parser's
    // allocator.
    ws.reset();
    p.reset();
    p = std::make_unique<ParserOnRegion>(rules, country);
    Tokenizer& t = p->parser->GetTokenizer();
    base = std::make_unique<TokenRange>(
        TokenRange::ConstructSub(TokenRange::ConstructWhole(t), 0, 0));
    ws = std::make_unique<ParseWorkspace>(p->parser->GetAllocator(), *base);
    ws->CountryIndex = country;
    ws->CountryLinePosition = countryLine;
    // The parser gets a plain pointer; the fixture still owns the workspace.
    p->parser->SetWorkspace(ws.get());
    ParseValueList<TokenRange>& lines = ws->FormattedLines.Lines;
    lines.Emplace(*base);
    for (int i = 1; i <= lineCount; ++i) {
      const std::uint64_t first = t.GetTokenCount();
      OriginRecord origin;
      // The digit is a single character, so lineCount must not exceed 9.
      t.AddText(testtext::Text(u"L" + std::u16string(1, static_cast<char16_t>(u'0' + i))), 1,
                100 + static_cast<std::uint64_t>(i), origin, 0);
      lines.Emplace(TokenRange::ConstructSpan(t, first, t.GetTokenCount() - first));
    }
  }
  // The text of the lines in position order.
  std::vector<std::u16string> Order() const {
    std::vector<std::u16string> out;
    const ParseValueList<TokenRange>& lines = ws->FormattedLines.Lines;
    for (std::uint64_t i = 1; i < lines.Count(); ++i) out.push_back(U(lines[i].GetMatchText()));
    return out;
  }
  // Call this after Start, which replaces `p` and with it any list set earlier.
  void AcceptFirstLineAsLocalityLine() {
    rules.Add(LocalityLineGrammar, 21, SyntheticRules::AcceptText(u"L1", C_CSLL, 90));
    p->SetList(LocalityLineGrammar, {21});
  }

  // Members are destroyed in reverse order, so the workspace goes before the parser whose
  // allocator it uses.
  SyntheticRules rules;
  std::unique_ptr<ParserOnRegion> p;
  // Rebuilt with each parser: a range keeps the token store it was made on.
  std::unique_ptr<TokenRange> base;
  std::unique_ptr<ParseWorkspace> ws;
};

TEST_F(LineReversalTest, CountryInTheFirstLineReversesAllLines) {
  for (std::int32_t country : {Country::kKAZ, Country::kSDN, Country::kSSD, Country::kKGZ}) {
    SCOPED_TRACE(country);
    Start(country, 4, 1);
    ASSERT_TRUE(p->parser->NeedsLineReversal(country));
    p->parser->ReverseFormattedLines(country);
    EXPECT_EQ(Order(), (std::vector<std::u16string>{u"L4", u"L3", u"L2", u"L1"}));
    // Each position keeps the origin reference it had.
    for (std::uint64_t i = 1; i <= 4; ++i) {
      // Only the text moves: position 1 now reads L4 but still has reference 101.
      EXPECT_EQ(ws->FormattedLines.Lines[i].GetOriginRef(), 100 + i) << i;
    }
  }
}

TEST_F(LineReversalTest, OtherCountriesAndOtherLinesNeedNoReversal) {
  Start(Country::kDEU, 4, 1);
  EXPECT_FALSE(p->parser->NeedsLineReversal(Country::kDEU));
  // For KAZ a country line at position 3 is not enough; in the test above it was at position 1.
  Start(Country::kKAZ, 4, 3);
  EXPECT_FALSE(p->parser->NeedsLineReversal(Country::kKAZ));
  // KGZ asks the locality-line grammar, which has no rule here.
  Start(Country::kKGZ, 4, 3);
  EXPECT_FALSE(p->parser->NeedsLineReversal(Country::kKGZ));
}

TEST_F(LineReversalTest, KyrgyzLocalityLineFirstKeepsTheLastLine) {
  Start(Country::kKGZ, 5, 3);
  AcceptFirstLineAsLocalityLine();
  ASSERT_TRUE(p->parser->NeedsLineReversal(Country::kKGZ));
  p->parser->ReverseFormattedLines(Country::kKGZ);
  EXPECT_EQ(Order(), (std::vector<std::u16string>{u"L4", u"L3", u"L2", u"L1", u"L5"}));
  EXPECT_EQ(ws->FormattedLines.Lines[1].GetOriginRef(), 101u);
  EXPECT_EQ(ws->FormattedLines.Lines[5].GetOriginRef(), 105u);
}

// Neither reversal method is called here, so the new order shows that Run applies the step itself.
TEST_F(LineReversalTest, KazakhAddressRunsThroughThePipelineInReverse) {
  Start(Country::kKAZ, 3, 1);
  std::int32_t country = Country::kKAZ;
  ParseRunSettings settings;
  p->parser->Run(*ws, country, settings);
  EXPECT_EQ(Order(), (std::vector<std::u16string>{u"L3", u"L2", u"L1"}));
}

}  // namespace
}  // namespace QV
