// The Canadian street items of a result: the street-type word placed as
// the input wrote it, the entries of a level, damaged type numbers and
// values, the descriptor preference, and the post-directional in the
// address language.

#include <memory>
#include <string>

#include "processors/candidates/CandidateAttributes.h"
#include "processors/matching/MatchState.h"
#include "processors/results/ResultSettingCodes.h"
#include "processors/terms/InputTerm.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;
using ProcessorTesting::Text;

class StreetProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessorCAN::m_stLanguageChoice;
  using CountryProcessorCAN::m_typeMasks;
};

class CanadianStreetItemsTest : public CanadianRuleFixture {
 protected:
  void Start(std::int32_t mode) {
    p = MakeProcessor<StreetProbe>(mode);
    st = std::make_unique<MatchState>(&allocator);
    details = std::make_unique<CandidateAttributes>(&allocator);
    p->m_typeMasks.street[0] = 0x40u;  // type 1: a plain street
    p->m_results.AppendNew();
    st->m_rows.AppendNew();
    Street().m_i32Kind = 4;
    Street().m_i32Quality = 7;
  }
  void SetUp() override {
    CanadianRuleFixture::SetUp();
    Start(kProcessCertified);
  }
  ElementMatch& Street() { return *st->MatchAt(0, kTermStreet); }
  void Term(const char* text) {
    term = std::make_unique<InputTerm>(&allocator);
    term->m_usEntryText = Text(text);
    term->m_usKey = Text(text);
    Street().m_pInputTerm = term.get();
  }
  void Details(const char* name, const char* type) {
    details->m_ausTexts[0] = Text(name);
    details->m_usStreetType = Text(type);
  }
  std::string List(std::uint64_t entry, int list) {
    return Narrow(p->m_results[0].GetStreetElementList(entry, list).JoinText());
  }
  // Lists 3 (pre-descriptor), 2 (name) and 4 (post-descriptor) of `entry`.
  std::string Parts(std::uint64_t entry = 0) {
    if (p->m_results[0].GetStreetCount() <= entry) return "(none)";
    return List(entry, 3) + "/" + List(entry, 2) + "/" + List(entry, 4);
  }
  bool Write(const char* value, const char* code = "S101") {
    return p->WriteStreetItem(*st, *details, Text(value), Text(code), 0);
  }
  std::unique_ptr<StreetProbe> p;
  std::unique_ptr<MatchState> st;
  std::unique_ptr<CandidateAttributes> details;
  std::unique_ptr<InputTerm> term;
};

TEST_F(CanadianStreetItemsTest, TypeWordStandsWhereTheInputWroteIt) {
  struct Case {
    const char* name;
    const char* type;
    const char* input;
    const char* value;
    const char* parts;
  };
  const Case cases[] = {
      // RUE and ST keep the reference's parts.
      {"PRINCIPALE", "RUE", "RUE PRINCIPALE", "RUE__PRINCIPALE__", "RUE/PRINCIPALE/"},
      // The input ends with name and type: the type follows the name.
      {"MAIN", "STREET", "MAIN STREET", "__MAIN__ST", "/MAIN/STREET"},
      // The input puts the type first.
      {"MAIN", "STREET", "STREET MAIN", "__MAIN__ST", "STREET/MAIN/"},
      {"MAIN", "STREET", "12 STREET MAIN W", "__MAIN__ST", "STREET/MAIN/"},
      // Neither order in the input: the reference's parts.
      {"MAIN", "STREET", "MAIN", "__MAIN__ST", "/MAIN/ST"},
      // A numbered name takes the type after it.
      {"10", "LINE", "10 LINE", "__10__LINE", "/10/LINE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Start(kProcessCertified);
    Details(c.name, c.type);
    Term(c.input);
    const std::int32_t status = p->GetStatus();
    EXPECT_TRUE(Write(c.value));
    EXPECT_EQ(Parts(), c.parts);
    EXPECT_EQ(p->GetStatus(), status);
    EXPECT_EQ(p->m_results[0].GetStreetLevelFlags(0), 0x41u);
    EXPECT_EQ(p->m_results[0].GetStreetAttr3(0), 0x40000000u);
  }
}

TEST_F(CanadianStreetItemsTest, OutsideCertifiedModeTheTypeGoesWhereTheReferencePutsIt) {
  Start(kProcessBatch);
  Details("MAIN", "STREET");
  Term("STREET MAIN");
  EXPECT_TRUE(Write("__MAIN__ST"));
  EXPECT_EQ(Parts(), "/MAIN/ST");
  // Any descriptor preference other than DATABASE leaves it to the base.
  result.GlobalPreferredDescriptor = kPreferredDescriptorShort;
  Start(kProcessBatch);
  EXPECT_FALSE(Write("__MAIN__ST"));
  EXPECT_EQ(Parts(), "(none)");
}

TEST_F(CanadianStreetItemsTest, ItemOfALevelUpdatesItsFirstEntryAndErasesTheOthers) {
  CandidateRecord& r = p->m_results[0];
  r.SetStreetElementListText(r.AddStreetEntry(0x2, 0, 0), 2, Text("OLD"));
  r.SetStreetElementListText(r.AddStreetEntry(0x2, 0, 0), 2, Text("OTHER"));
  r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 2, Text("LEVEL ONE"));
  EXPECT_TRUE(Write("__KING__ST", "S201"));
  ASSERT_EQ(r.GetStreetCount(), 2u);
  EXPECT_EQ(Parts(0), "/KING/ST");
  EXPECT_EQ(r.GetStreetLevelFlags(0), 0x42u);
  EXPECT_EQ(List(1, 2), "LEVEL ONE");
}

TEST_F(CanadianStreetItemsTest, InputLevelOneStreetOfAnExactMatchStays) {
  CandidateRecord& r = p->m_results[0];
  r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 2, Text("KING"));
  Street().m_i32Quality = 13;
  EXPECT_TRUE(Write("__KING STREET__ST"));
  EXPECT_EQ(Parts(), "/KING/");
  // The reference forms of the level-1 street are still written.
  EXPECT_EQ(List(0, 13), "KING STREET");
  EXPECT_EQ(List(0, 15), "ST");
}

TEST_F(CanadianStreetItemsTest, ExactMatchOfAnotherSpellingTakesTheReferenceName) {
  struct Case {
    const char* typed;
    const char* parts;
  };
  const Case cases[] = {
      // A saint's title shortened or written apart: the file's name.
      {"ST-JACQUES", "RUE/SAINT-JACQUES/"},
      {"SAINT JACQUES", "RUE/SAINT-JACQUES/"},
      // The file's name in other letter case: the input's street stays.
      {"Saint-Jacques", "RUE/Saint-Jacques/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Start(kProcessCertified);
    CandidateRecord& r = p->m_results[0];
    const std::uint64_t entry = r.AddStreetEntry(0x1, 0, 0);
    r.SetStreetElementListText(entry, 3, Text("RUE"));
    r.SetStreetElementListText(entry, 2, Text(c.typed));
    Street().m_i32Quality = 13;
    Details("SAINT-JACQUES", "RUE");
    Term(c.typed);
    EXPECT_TRUE(Write("RUE__SAINT-JACQUES__"));
    EXPECT_EQ(Parts(), c.parts);
  }
}

TEST_F(CanadianStreetItemsTest, DamagedTypeNumbersAndValuesAreInvalidReferenceData) {
  struct Case {
    const char* code;
    const char* value;
    std::uint32_t flags;  // of the entry written (0: none written)
    bool invalid;
  };
  const Case cases[] = {
      {"S101", "__KING__ST", 0x41u, false},
      {"S116", "__KING__ST", 0x1u, true},  // type 16: past the table
      {"S100", "__KING__ST", 0x1u, true},
      {"S1A1", "__KING__ST", 0x1u, true},
      {"S10", "__KING__ST", 0x1u, true},   // cut short
      {"S1", "__KING__ST", 0x1u, true},
      {"S102", "__KING__ST", 0x80000001u, true},  // unsupported bit kept out
      {"S501", "__KING__ST", 0, false},     // level 5: ignored
      {"S101", "__KING", 0x41u, true},      // three parts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.value);
    Start(kProcessCertified);
    p->m_typeMasks.street[1] = 0x80000001u | 0x1u;
    const std::int32_t status = p->GetStatus();
    EXPECT_TRUE(Write(c.value, c.code));
    const CandidateRecord& r = p->m_results[0];
    EXPECT_EQ(r.GetStreetCount(), c.flags != 0 ? 1u : 0u);
    if (c.flags != 0) {
      EXPECT_EQ(r.GetStreetLevelFlags(0), c.flags);
    }
    EXPECT_EQ(p->GetStatus(), c.invalid ? 206 : status);
  }
}

TEST_F(CanadianStreetItemsTest, PostDirectionalInTheAddressLanguage) {
  struct Case {
    std::uint64_t language;
    const char* input;
    const char* current;
    const char* written;
  };
  const Case cases[] = {
      {2, "NORTH", "N", "NORD"},  {2, "N", "N", "N"},    {1, "NORD", "N", "NORTH"},
      {1, "O", "", "W"},          {0, "NORTH", "N", ""}, {2, "MAIN", "E", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " " + std::to_string(c.language));
    Start(kProcessCertified);
    CandidateRecord& r = p->m_results[0];
    const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
    r.SetStreetElementListText(s, 6, Text(c.current));
    p->m_stLanguageChoice = c.language;
    Term(c.input);
    p->ReviewAlternativePostDirectional(r, s, Street(), Text(c.current));
    EXPECT_EQ(List(s, 6), c.written);
  }
}

}  // namespace
}  // namespace QV
