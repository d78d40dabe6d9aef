// The street tokens of a Canadian street input term with the plausible
// directionals.

#include <algorithm>
#include <string>
#include <vector>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

class CanadianStreetTokensTest : public CanadianProcessorFixture {
 protected:
  // The token texts the hook adds for MAIN with `type` and `qualifier`.
  std::vector<std::string> Tokens(const char* type, const char* qualifier) {
    const std::unique_ptr<CanadaProbe> p = Make();
    InputTerm term(&allocator);
    NormalizedText(term) = Text("MAIN");
    QualifierText(term) = Text(type);
    term.m_usQualifierText2 = Text(qualifier);
    p->AddStreetTermTokens(term);
    std::vector<std::string> texts;
    for (std::uint64_t i = 0; i < p->m_tlSearchTokens.Count(); ++i) {
      texts.push_back(Narrow(p->m_tlSearchTokens[i]->m_usText));
    }
    parseCandidates.Clear();
    return texts;
  }
  // The directional tokens among them, in order.
  static std::vector<std::string> Directionals(const std::vector<std::string>& tokens) {
    std::vector<std::string> out;
    for (const std::string& t : tokens) {
      if (t != "MAIN" && t != "ST") out.push_back(t);
    }
    return out;
  }
};

using Words = std::vector<std::string>;

TEST_F(CanadianStreetTokensTest, EveryDirectionalWithoutAQualifier) {
  const Words tokens = Tokens("ST", "");
  EXPECT_EQ(Directionals(tokens), (Words{"N", "S", "E", "W", "SE", "NE", "SW", "NW"}));
  EXPECT_NE(std::find(tokens.begin(), tokens.end(), "MAIN"), tokens.end());
  EXPECT_NE(std::find(tokens.begin(), tokens.end(), "ST"), tokens.end());
  EXPECT_EQ(Directionals(Tokens("ST", "X")), (Words{"N", "S", "E", "W", "SE", "NE", "SW", "NW"}));
  EXPECT_EQ(Directionals(Tokens("", "")), (Words{"N", "S", "E", "W", "SE", "NE", "SW", "NW"}));
}

TEST_F(CanadianStreetTokensTest, QualifierNarrowsOrStops) {
  EXPECT_EQ(Directionals(Tokens("ST", "NTH")), (Words{"NE", "NW", "N"}));
  EXPECT_EQ(Directionals(Tokens("ST", "STH")), (Words{"SE", "SW", "S"}));
  for (const char* compass : {"NORD", "O", "SE", "SUD-OUEST", "N"}) {
    EXPECT_TRUE(Tokens("ST", compass).empty()) << compass;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
