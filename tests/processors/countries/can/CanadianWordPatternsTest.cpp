// The Canadian descriptor, directional and province patterns.

#include <string>

#include "processors/terms/SearchTerm.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

class CanadianWordPatternsTest : public CanadianProcessorFixture {
 protected:
  void SetUp() override { p = Make(); }
  std::unique_ptr<CanadaProbe> p;
};

TEST_F(CanadianWordPatternsTest, DescriptorPatterns) {
  struct Case {
    std::int64_t kind;
    const char* word;
    const char* pattern;
    const char* wordAfter;
  };
  const Case cases[] = {
      {0, "AVE.", "AVENUE|?AVNUE^AVE|AV^", "AVE"},
      {0, "RUE", "STREET^ST|RUE^", "RUE"},
      {0, "BOUL", "BOULEVARD^BLVD|BOUL|?BD^", "BOUL"},
      {0, "ABBEY", "ABBEY^^", "ABBEY"},  // a single word: plain
      {1, "STN", "STATION^STN|SUCC^", "STN"},
      {1, "PR", "GENERAL DELIVERY|POSTE RESTANTE^G~D|P~R|M~R|I~M^", "PR"},
      {1, "CASE POSTALE", "CASE POSTALE|PO~BOX^C~P^", "CASE POSTALE"},
      {1, "AVE", "AVE^^", "AVE"},  // a street type is no delivery word
      {3, "APT", "APT^^", "APT"},
  };
  for (const Case& c : cases) {
    UniString pattern(&allocator), second(&allocator);
    UniString word = Text(c.word);
    p->BuildDescriptorPattern(pattern, second, word, c.kind);
    EXPECT_EQ(Narrow(pattern), c.pattern) << c.word;
    EXPECT_EQ(Narrow(second), c.pattern) << c.word;
    EXPECT_EQ(Narrow(word), c.wordAfter) << c.word;
  }
  // Through the slot the caller's word stays as it is.
  UniString pattern(&allocator), key(&allocator);
  const UniString word = Text("AVE.");
  p->StreetDescriptorWords(pattern, key, word, 0, false, false, false);
  EXPECT_EQ(Narrow(pattern), "AVENUE|?AVNUE^AVE|AV^");
  UniString empty(&allocator);
  pattern = Text("X");
  key = Text("Y");
  p->BuildDescriptorPattern(pattern, key, empty, 0);
  EXPECT_TRUE(pattern.IsEmpty());
  EXPECT_TRUE(key.IsEmpty());
}

TEST_F(CanadianWordPatternsTest, DirectionalPatterns) {
  UniString pattern(&allocator), second = Text("KEPT");
  UniString word = Text("NORTHEAST");
  p->BuildDirectionalPattern(pattern, second, word, 0);
  EXPECT_EQ(Narrow(word), "NORTH EAST");
  EXPECT_EQ(Narrow(pattern), "NORTH EAST|NORD EST^N~E^");
  EXPECT_EQ(Narrow(second), "KEPT");  // a table pattern leaves it
  word = Text("O.");
  p->BuildDirectionalPattern(pattern, second, word, 0);
  EXPECT_EQ(Narrow(pattern), "WEST|OUEST|?WST^W|O^");
  word = Text("SOMEWORD");
  p->BuildDirectionalPattern(pattern, second, word, 0);
  EXPECT_EQ(Narrow(pattern), "?SOMEWORD^^");
  EXPECT_EQ(Narrow(second), "?SOMEWORD^^");
  word = Text("N");
  p->BuildDirectionalPattern(pattern, second, word, 2);  // another kind: plain
  EXPECT_EQ(Narrow(pattern), "?N^^");
}

TEST_F(CanadianWordPatternsTest, ProvincePatterns) {
  SearchTerm term(&allocator);
  UniString text = Text("Qu\xE9" "bec");
  EXPECT_TRUE(p->BuildProvincePattern(term, text, false));
  EXPECT_EQ(Narrow(term.m_usNameVariant), "QC^^");
  EXPECT_EQ(Narrow(text), "QC");
  // The term's own text counts too.
  term.m_usEntryText = Text("ONTARIO");
  text = Text("");
  EXPECT_TRUE(p->BuildProvincePattern(term, text, false));
  EXPECT_EQ(Narrow(term.m_usNameVariant), "ON^^");
  term.m_usEntryText = Text("Nowhere");
  text = Text("XX");
  EXPECT_FALSE(p->BuildProvincePattern(term, text, false));
  EXPECT_EQ(Narrow(term.m_usNameVariant), "?NOWHERE^^");

  // Looked up by its code, a province's pattern holds the code as its first
  // short form: in the empty first place (NL), before initials (YT), and
  // not twice where the table has it already (ON).
  text = Text("NL");
  EXPECT_TRUE(p->BuildProvincePattern(term, text, true));
  EXPECT_EQ(Narrow(term.m_usNameVariant),
            "NEWFOUNDLAND~$ AND LABRADOR|TERRE~NEUVE ET LABRADOR^NL|N~$~$~L^");
  EXPECT_EQ(Narrow(term.m_usNameVariant2), "__NEWFOUNDLAND|LABRADOR^NFLD|LAB^__");
  text = Text("YT");
  EXPECT_TRUE(p->BuildProvincePattern(term, text, true));
  EXPECT_EQ(Narrow(term.m_usNameVariant), "YUKON~TERRITORY|YUKON~$^YT|Y~T|YU~T^");
  text = Text("NB");  // the one pattern without a closing "^"
  EXPECT_TRUE(p->BuildProvincePattern(term, text, true));
  EXPECT_EQ(Narrow(term.m_usNameVariant), "NEW BRUNSWICK|NOUVEAU BRUNSWICK^NB|N~B");
  text = Text("ON");
  EXPECT_TRUE(p->BuildProvincePattern(term, text, true));
  EXPECT_EQ(Narrow(term.m_usNameVariant), "ONTARIO^ON|ONT^");
  EXPECT_TRUE(term.m_usNameVariant2.IsEmpty());  // no French form
  const std::string before = Narrow(term.m_usNameVariant);
  text = Text("PQ");  // only the code column is compared
  EXPECT_FALSE(p->BuildProvincePattern(term, text, true));
  EXPECT_EQ(Narrow(term.m_usNameVariant), before);
}

}  // namespace
}  // namespace QV::ProcessorTesting
