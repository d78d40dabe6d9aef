// The street tokens of a Canadian street input term with the plausible
// directionals.

#include <initializer_list>
#include <string>
#include <vector>

#include "processors/terms/TermTextRoles.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

using Texts = std::vector<std::string>;

// Compares the search tokens that AddStreetTermTokens adds for the street name MAIN with those of
// street texts written out in full. Added empties the processor's token list, builds an input term
// and returns the texts added. TokensOf runs the expected streets through the same processor's
// tokenizer, so the tests fix which directionals are tried and in what order, not how a text is
// cut into tokens.
class CanadianStreetTokensTest : public CanadianProcessorFixture {
 protected:
  void SetUp() override { p = Make(); }
  static Texts TextsOf(const ProcessorTokenList& list) {
    Texts texts;
    for (std::uint64_t i = 0; i < list.Count(); ++i) texts.push_back(Narrow(list[i]->m_usText));
    return texts;
  }
  // The tokens the hook adds for MAIN with `type` and `qualifier`.
  Texts Added(const char* type, const char* qualifier) {
    while (p->m_tlSearchTokens.Count() != 0) p->m_tlSearchTokens.RemoveAt(0);
    InputTerm term(&allocator);
    NormalizedText(term) = Text("MAIN");
    QualifierText(term) = Text(type);
    term.m_usQualifierText2 = Text(qualifier);
    p->AddStreetTermTokens(term);
    return TextsOf(p->m_tlSearchTokens);
  }
  // The tokens of the street texts given, in order, as the tokenizer makes
  // them.
  Texts TokensOf(std::initializer_list<const char*> streets) {
    // One list collects the tokens of all the streets, so their order is part of the comparison.
    ProcessorTokenList list(&allocator);
    for (const char* street : streets) {
      UniString text = Text(street);
      p->m_tokenizer.TokenizeElement(text, list);
    }
    return TextsOf(list);
  }
  std::unique_ptr<CanadaProbe> p;
};

TEST_F(CanadianStreetTokensTest, EveryDirectionalWithoutAQualifier) {
  const Texts all = TokensOf({"MAIN N ST", "MAIN S ST", "MAIN E ST", "MAIN W ST", "MAIN SE ST",
                              "MAIN NE ST", "MAIN SW ST", "MAIN NW ST"});
  // Without this check, two empty lists would compare equal and the test would prove nothing.
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(Added("ST", ""), all);
  // A qualifier that is no directional counts as none, so all eight are tried.
  EXPECT_EQ(Added("ST", "X"), all);
  EXPECT_EQ(Added("", ""), TokensOf({"MAIN N", "MAIN S", "MAIN E", "MAIN W", "MAIN SE", "MAIN NE",
                                     "MAIN SW", "MAIN NW"}));
}

TEST_F(CanadianStreetTokensTest, QualifierNarrowsOrStops) {
  // The two combined directions come before the plain one, unlike in the full list, which starts
  // with "N".
  EXPECT_EQ(Added("ST", "NTH"), TokensOf({"MAIN NE ST", "MAIN NW ST", "MAIN N ST"}));
  EXPECT_EQ(Added("ST", "STH"), TokensOf({"MAIN SE ST", "MAIN SW ST", "MAIN S ST"}));
  // A qualifier that already names a direction, in English or French, leaves nothing to guess, so
  // no tokens are added.
  for (const char* compass : {"NORD", "O", "SE", "SUD-OUEST", "N"}) {
    EXPECT_TRUE(Added("ST", compass).empty()) << compass;
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
