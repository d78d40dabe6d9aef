// The Japanese search tokens: chome, oaza and digit forms, longest first.

#include "tests/processors/countries/jpn/JapaneseProcessorFixture.h"

#include <algorithm>
#include <vector>

#include "processors/terms/InputTerm.h"
#include "processors/terms/TermTextRoles.h"

namespace QV::ProcessorTesting {
namespace {

class JapaneseSearchTokensTest : public JapaneseProcessorFixture {
 protected:
  static std::vector<std::string> Tokens(const OpenProcessorJPN& p) {
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < p.m_tlSearchTokens.Count(); ++i) {
      out.push_back(Utf8(p.m_tlSearchTokens[i]->m_usText));
    }
    return out;
  }
  // The tokens the tokenizer makes of the key forms of `texts`.
  std::vector<std::string> ExpectedTokens(const std::vector<const char*>& texts) {
    auto q = Make();
    for (const char* t : texts) {
      UniString key = q->NormalizeForLookup(U8(t));
      q->m_tokenizer.TokenizeElement(key, q->m_tlSearchTokens);
    }
    return Tokens(*q);
  }
};

TEST_F(JapaneseSearchTokensTest, StreetTermForms) {
  struct Case {
    const char* term;
    std::vector<const char*> expected;  // texts whose key forms are the tokens
  };
  const Case cases[] = {
      {"三", {"3丁目", "大字三"}},    // no 丁目 in the term: no digit forms
      {"３", {"３"}},                 // full-width three is no Kanji numeral
      {"０", {"丁目"}},               // ０丁目 -> 0丁目, the leading 0 dropped
      {"北", {"北", "大字北"}},
      {"KITA", {"KITA"}},            // romanised: no oaza token
      {"大字北", {"大字北"}},
      {"銀座三丁目", {"銀座三丁目", "大字銀座三丁目", "銀座3丁目", "銀座３丁目"}},
  };
  for (const Case& c : cases) {
    auto p = Make();
    InputTerm term(&allocator);
    TermText(term) = U8(c.term);
    p->AddStreetTermTokens(term);
    EXPECT_EQ(Tokens(*p), ExpectedTokens(c.expected)) << c.term;
  }
}

TEST_F(JapaneseSearchTokensTest, TokensSortedLongestFirstWithTheirRows) {
  auto p = Make();
  p->m_ui16SearchKinds = 0x400;
  InputTerm& building = p->m_inputTermRows[kTermBuilding].AppendNew();
  TermText(building) = Text("AB");
  FullText(building) = Text("AB");
  InputTerm& organisation = p->m_inputTermRows[kTermOrganization].AppendNew();
  TermText(organisation) = Text("ABC");
  FullText(organisation) = Text("ABC");
  p->TokenizeSearchTerms();
  const std::vector<std::string> tokens = Tokens(*p);
  ASSERT_GE(tokens.size(), 2u);
  EXPECT_EQ(tokens[0], "ABC");
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    EXPECT_GE(tokens[i - 1].size(), tokens[i].size()) << i;
  }
  ASSERT_EQ(p->m_tokenRows.Count(), p->m_tlSearchTokens.Count());
  for (std::uint64_t i = 0; i < p->m_tlSearchTokens.Count(); ++i) {
    const std::string t = Tokens(*p)[i];
    if (t == "ABC") {
      EXPECT_EQ(p->m_tokenRows[i], std::uint64_t{kTermOrganization});
    }
    if (t == "AB") {
      EXPECT_EQ(p->m_tokenRows[i], std::uint64_t{kTermBuilding});
    }
  }
}

TEST_F(JapaneseSearchTokensTest, LastStreetTokenGetsItsChomeForm) {
  auto p = Make();
  p->m_ui16SearchKinds = 0x40;
  InputTerm& street = p->m_inputTermRows[kTermStreet].AppendNew();
  // The last street token "0KITA" gives "KITA" (a leading zero is dropped).
  TermText(street) = Text("0KITA");
  FullText(street) = Text("0KITA");
  p->TokenizeSearchTerms();
  const std::vector<std::string> tokens = Tokens(*p);
  EXPECT_NE(std::find(tokens.begin(), tokens.end(), "0KITA"), tokens.end());
  EXPECT_NE(std::find(tokens.begin(), tokens.end(), "KITA"), tokens.end());
  EXPECT_EQ(p->m_tokenRows.Count(), p->m_tlSearchTokens.Count());
}

}  // namespace
}  // namespace QV::ProcessorTesting
