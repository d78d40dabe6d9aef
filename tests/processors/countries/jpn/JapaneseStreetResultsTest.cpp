// The chome forms of result streets.

#include "tests/processors/countries/jpn/JapaneseProcessorFixture.h"

#include "QV_XMLParser/Parameters.h"

namespace QV::ProcessorTesting {
namespace {

// Result candidates are filled by hand and passed to WriteStreetResult, and the tests then read
// back the street's element lists, its part text and the separator codes. Output settings such as
// the abbreviation switch and the preferred script are set before Make() creates the processor.
// The splitting and joining of block numbers is also checked directly through the static helpers,
// and a last test pins positions in the table of chome suffixes.
constexpr std::int32_t kDatabase = ValueCode(NameValue(kPreferredScriptNamesList, "DATABASE"));

class JapaneseStreetResultsTest : public JapaneseProcessorFixture {};

TEST_F(JapaneseStreetResultsTest, AbbreviationWritesOneBlockNumber) {
  result.ElementAbbreviation = kSwitchOn;
  result.PreferredScript = ValueCode(NameValue(kPreferredScriptNamesList, "LATIN"));
  auto p = Make();
  auto rec = Candidate();
  // The number is collected across both entries: 3 from the first street, 5 from the second and 10
  // from the part give 3－5－10. It is stored on entry 0 only, while list 2 is emptied on both.
  AddStreet(*rec, 0x1, "3丁目", "10号");
  AddStreet(*rec, 0x2, "5番地");
  MatchState state(&allocator);
  p->WriteStreetResult(*rec, state, 0);
  EXPECT_EQ(StreetList(*rec, 0, 2), "");
  EXPECT_EQ(StreetPart(*rec, 0), "3－5－10");
  EXPECT_EQ(StreetList(*rec, 0, 7), "3－5－10");
  EXPECT_EQ(StreetList(*rec, 1, 2), "");
  EXPECT_NE(p->m_bResultElementsRewritten, 0);

  // Without a part the entry gets one; a Latin text uses "-".
  auto latin = Candidate();
  AddStreet(*latin, 0x1, "AOYAMA 3 CHOME");
  p->WriteStreetResult(*latin, state, 0);
  EXPECT_EQ(StreetList(*latin, 0, 2), "AOYAMA");
  EXPECT_EQ(StreetPart(*latin, 0), "3");
  EXPECT_EQ(latin->GetStreetAttr2(0), 1u);
}

TEST_F(JapaneseStreetResultsTest, SplitChomeText) {
  struct Case {
    const char* text;
    bool found;
    const char* name;
    const char* number;
  };
  // After the suffix is removed, the name ends at the first blank, so "NISHI SHINJUKU 3" gives
  // "NISHI" and "SHINJUKU 3". A suffix with nothing before it counts as found but stays in the
  // name.
  const Case cases[] = {
      {"AOYAMA 3 CHOME", true, "AOYAMA", "3"},
      {"NISHI SHINJUKU 3 CHOME", true, "NISHI", "SHINJUKU 3"},
      {"丁目", true, "丁目", ""},
      {"3丁目", true, "", "3"},
      {"青山", false, "青山", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    UniString name(&allocator), number(&allocator);
    EXPECT_EQ(CountryProcessorJPN::SplitChomeText(U8(c.text), name, number), c.found) << c.text;
    EXPECT_EQ(Utf8(name), c.name) << c.text;
    EXPECT_EQ(Utf8(number), c.number) << c.text;
  }
}

TEST_F(JapaneseStreetResultsTest, ComposeBlockNumber) {
  auto compose = [](const char* n, const char* l2, const char* p0, bool wide) {
    // Pieces are reduced to their digits, so "5番3" adds 5-3. The last piece keeps its dash even
    // when both earlier ones are empty.
    return Utf8(CountryProcessorJPN::ComposeBlockNumber(U8(n), U8(l2), U8(p0), wide));
  };
  EXPECT_EQ(compose("", "", "10号", false), "-10");
  EXPECT_EQ(compose("", "", "10号", true), "－10");
  EXPECT_EQ(compose("3", "", "", false), "3");
  EXPECT_EQ(compose("", "5番地", "10", false), "5-10");
  EXPECT_EQ(compose("2", "5番3", "", false), "2-5-3");
  EXPECT_EQ(compose("2", "BANCHI5", "7GO", false), "2-5-7");
}

TEST_F(JapaneseStreetResultsTest, SeparatorCodes) {
  auto p = Make();
  MatchState state(&allocator);
  auto chome = Candidate();
  AddStreet(*chome, 0x1, "1丁目");
  // The value comes first and the index second: this puts code 4 at index 1. A chome street clears
  // it, a plain name leaves it.
  chome->SetSeparatorCode(4, 1);
  p->WriteStreetResult(*chome, state, 0);
  EXPECT_EQ(chome->GetSeparatorCode(0), 0u);
  EXPECT_EQ(chome->GetSeparatorCode(1), 0u);
  auto plain = Candidate();
  AddStreet(*plain, 0x1, "青山");
  plain->SetSeparatorCode(4, 1);
  p->WriteStreetResult(*plain, state, 0);
  EXPECT_EQ(plain->GetSeparatorCode(1), 4u);
  // A numeric (or empty) second street after a numbered first one.
  for (const char* second : {"５", ""}) {
    auto rec = Candidate();
    AddStreet(*rec, 0x1, "青山", "1");
    AddStreet(*rec, 0x2, second);
    p->WriteStreetResult(*rec, state, 0);
    EXPECT_EQ(rec->GetSeparatorCode(4), 6u) << second;
  }
  auto named = Candidate();
  AddStreet(*named, 0x1, "青山", "1");
  AddStreet(*named, 0x2, "北");
  p->WriteStreetResult(*named, state, 0);
  EXPECT_EQ(named->GetSeparatorCode(4), 0u);
}

TEST_F(JapaneseStreetResultsTest, DatabaseScriptKeepsTheFirstItemFullWidth) {
  result.PreferredScript = kDatabase;
  auto p = Make();
  MatchState state(&allocator);
  auto rec = Candidate();
  const std::uint64_t s = rec->AddStreetEntry(0x1, 0, 0);
  // Only the first of the two items survives in list 2, widened to "１"; the part text is widened
  // too and repeated in list 7.
  rec->GetStreetElementList(s, 2).AppendValue(Text("1"), 0, 0);
  rec->GetStreetElementList(s, 2).AppendValue(Text("A"), 0, 0);
  rec->SetStreetPartElementListText(s, rec->AddStreetPart(s, 0, 0), 0, Text("12B"));
  p->WriteStreetResult(*rec, state, 0);
  EXPECT_EQ(rec->GetStreetElementList(s, 2).Count(), 1u);
  EXPECT_EQ(StreetList(*rec, s, 2), "１");
  EXPECT_EQ(StreetPart(*rec, s), "１２Ｂ");
  EXPECT_EQ(StreetList(*rec, s, 7), "１２Ｂ");
}

TEST_F(JapaneseStreetResultsTest, ChomeTableEndsWithTheEmptyString) {
  const auto& forms = ChomeSuffixForms();
  EXPECT_EQ(Utf8(forms[0]), " CHOUMEI");
  EXPECT_EQ(Utf8(forms[26]), " 丁目");
  EXPECT_EQ(Utf8(forms[32]), "丁");
  EXPECT_TRUE(forms[33].IsEmpty());
  // No entry before the last may be empty, so the empty string marks nothing but the end.
  for (std::size_t i = 0; i + 1 < forms.size(); ++i) EXPECT_FALSE(forms[i].IsEmpty()) << i;
}

}  // namespace
}  // namespace QV::ProcessorTesting
