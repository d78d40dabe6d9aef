// Descriptor form checks: a street-type or directional word of a reference
// value against the word the input carried, by the preferred-descriptor
// setting, and the storing of a street descriptor part through them.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "processors/terms/InputTerm.h"
#include "processors/results/ResultSettingCodes.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

constexpr std::int32_t kDatabase = kPreferredDescriptorDatabase;
constexpr std::int32_t kShort = kPreferredDescriptorShort;
constexpr std::int32_t kPreserve = kPreferredDescriptorPreserve;
constexpr std::int32_t kLong = kPreferredDescriptorLong;

class DescriptorFormChecksTest : public ProcessorTesting::CountryProcessorFixture {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    p = std::make_unique<CountryProcessor>(Arguments(Country::kUSA, kProcessBatch));
    match.m_pInputTerm = &input;
  }
  // The forms the element normaliser gives a street-type word.
  std::pair<std::string, std::string> Forms(const char* word) {
    UniString s(&allocator), l(&allocator), w = Text(word);
    p->GetElementNormalizer().AbbreviateField(s, l, w, kTermStreet);
    return {Narrow(s), Narrow(l)};
  }

  std::unique_ptr<CountryProcessor> p;
  InputTerm input{&allocator};
  ElementMatch match{&allocator};
};

// One check of a reference part against the input's word, by setting.
struct FormCase {
  std::int32_t setting;
  const char* part;   // the reference's spelling
  const char* input;  // the input's word
  bool kept;
  const char* stored;
  bool differs;
};

TEST_F(DescriptorFormChecksTest, StreetTypeAndDirectionalBySetting) {
  // The checks' premise: ST and STREET are the short and long forms.
  ASSERT_EQ(Forms("ST"), std::make_pair(std::string("ST"), std::string("STREET")));
  const FormCase streetTypes[] = {
      {kPreserve, "St", "STREET", false, "STREET", false},  // same word: the input's spelling
      {kPreserve, "St", "ST", false, "St", false},          // same text: the reference's spelling
      {kPreserve, "ST", "AVENUE", true, "ST", false},       // another word
      {kShort, "Street", "ST", true, "STREET", false},
      {kShort, "St", "STREET", true, "ST", true},
      {kLong, "St", "ST", true, "ST", true},
      {kLong, "St", "STREET", true, "ST", false},
      {kDatabase, "St", "STREET", true, "ST", false},
  };
  const FormCase directionals[] = {
      {kPreserve, "Ne", "NE", false, "Ne", false},
      {kPreserve, "NE", "NORTH EAST", false, "NORTH EAST", false},
      // American long forms of two words also match the input written as one.
      {kPreserve, "NE", "NORTHEAST", false, "NORTHEAST", false},
      {kPreserve, "NE", "NORTHEASTS", true, "NE", false},
      {kShort, "NE", "NORTH EAST", true, "NE", true},
      {kLong, "NE", "NORTH EAST", true, "NE", false},
  };
  for (bool directional : {false, true}) {
    for (const FormCase& c : directional ? std::span<const FormCase>(directionals)
                                         : std::span<const FormCase>(streetTypes)) {
      SCOPED_TRACE(std::to_string(c.setting) + " " + c.part + "/" + c.input);
      result.GlobalPreferredDescriptor = c.setting;
      input.m_usTrailingDescriptor = Text(directional ? "" : c.input);
      input.m_usQualifierText = Text(directional ? c.input : "");
      UniString text = Text(c.part);
      bool differs = false;
      const bool kept = directional
                            ? p->CheckDirectionalForm(Text(c.part), text, match, kTermStreet, differs)
                            : p->CheckStreetTypeForm(Text(c.part), text, match, kTermStreet, differs);
      EXPECT_EQ(kept, c.kept);
      EXPECT_EQ(Narrow(text), c.stored);
      EXPECT_EQ(differs, c.differs);
    }
  }
}

TEST_F(DescriptorFormChecksTest, NothingToCompare) {
  result.GlobalPreferredDescriptor = kPreserve;
  bool differs = false;
  // No input word, a word above U+00FF, no input term: the reference stays.
  for (const char16_t* word : {u"", u"\u0421\u0422"}) {
    UniString w(&allocator);
    w.AssignUnits(word, std::char_traits<char16_t>::length(word));
    input.m_usTrailingDescriptor = w;
    UniString text = Text("St");
    EXPECT_TRUE(p->CheckStreetTypeForm(Text("St"), text, match, kTermStreet, differs));
    EXPECT_EQ(Narrow(text), "St");
  }
  ElementMatch bare(&allocator);
  UniString text = Text("St");
  EXPECT_TRUE(p->CheckStreetTypeForm(Text("St"), text, bare, kTermStreet, differs));
  EXPECT_EQ(Narrow(text), "St");
  EXPECT_FALSE(differs);
}

TEST_F(DescriptorFormChecksTest, DescriptorPartStoredThroughTheChecks) {
  CandidateRecord r(&allocator);
  const std::uint64_t s = r.AddStreetEntry(1, 0, 0);
  result.GlobalPreferredDescriptor = kPreserve;
  input.m_usTrailingDescriptor = Text("STREET");
  bool differs = false;

  // Without the spelling check the part is stored as given.
  std::uint32_t attr3 = 0;
  p->m_bValueSpellingCheck = 0;
  p->m_bCorrectionApplied = 0;
  p->SetStreetDescriptorPart(r, s, 4, match, Text("St"), attr3, differs);
  EXPECT_EQ(Narrow(r.GetStreetElementList(s, 4).JoinText()), "St");
  EXPECT_EQ(attr3, 0u);
  EXPECT_EQ(p->m_bCorrectionApplied, 0);

  // With it the input's spelling replaces the reference's, attribute 3 unchanged.
  p->m_bValueSpellingCheck = 1;
  p->SetStreetDescriptorPart(r, s, 4, match, Text("St"), attr3, differs);
  EXPECT_EQ(Narrow(r.GetStreetElementList(s, 4).JoinText()), "STREET");
  EXPECT_EQ(attr3, 0u);
  EXPECT_EQ(p->m_bCorrectionApplied, 1);

  // Lists 5 and 6 hold directional words and go through their check.
  input.m_usQualifierText = Text("NORTHEAST");
  p->SetStreetDescriptorPart(r, s, 6, match, Text("NE"), attr3, differs);
  EXPECT_EQ(Narrow(r.GetStreetElementList(s, 6).JoinText()), "NORTHEAST");
  EXPECT_EQ(attr3, 0u);

  // A reference spelling that stays sets bit 0x20000000.
  ElementMatch bare(&allocator);
  p->SetStreetDescriptorPart(r, s, 3, bare, Text("St"), attr3, differs);
  EXPECT_EQ(Narrow(r.GetStreetElementList(s, 3).JoinText()), "St");
  EXPECT_EQ(attr3, 0x20000000u);
}

}  // namespace
}  // namespace QV
