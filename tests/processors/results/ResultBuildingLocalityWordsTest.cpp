// A locality word at the end of a result's building leaves the building
// match when the part before it names a locality of the reference entry;
// through the result-building slot.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

// Runs the result-building slot on hand-made records and checks when the last part of a building
// text is taken over by the locality match. The probe makes the needed processor members public. A
// test fills one result record, the building match and the list of element words, then calls
// WriteBuilding, which passes them to the slot together with a reference. The outcome is read back
// from the same matches and from the number of words left, so all input has to be in place before
// that call.
class WordsProbe : public TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::IsReferenceLocalityName;
  using CountryProcessor::m_resultElementWords;
  using CountryProcessor::WriteResultBuilding;

  // Words are appended in call order, so the word that a test wants at the end has to be added
  // last. The level counts from one: a locality word of level 2 belongs to the locality match with
  // index 1.
  void AddWord(const char* text, std::int64_t kind, std::int64_t level) {
    IndexedText& w = m_resultElementWords.AppendNew();
    w.m_usText = Text(text);
    w.m_i64Index1 = kind;
    w.m_i64Index2 = level;
  }
  // Through the slot, with a reference record holding `values` as its
  // coded values.
  void WriteBuilding(CandidateRecord& result, const UniString& values) {
    CandidateReference reference(m_pAllocator);
    CandidateAttributes snapshot(m_pAllocator);
    // The other texts of the reference and the whole snapshot stay as constructed, so the coded
    // values are the one thing a test varies here.
    reference.m_ausTexts[kReferenceValuesCodes].Assign(values);
    WriteResultBuilding(result, m_matchState, snapshot, reference);
  }
};

using ResultBuildingLocalityWordsTest = CountryProcessorFixture;

TEST_F(ResultBuildingLocalityWordsTest, ReferenceLocalityNames) {
  WordsProbe p(Arguments(Country::kGBR, kProcessBatch));
  // Names stand before the \xA4 sign and their codes behind it, paired by position: Kings Court
  // has L1, Oldtown L2 and Kent P1, so Kent fails on its code although its name is listed. The hex
  // escape ends at the L; a code starting with a digit or with A to F would be read into the
  // escape.
  const UniString reference = Text("Kings Court|Oldtown|Kent\xA4L1|L2|P1");
  EXPECT_TRUE(p.IsReferenceLocalityName(Text("KINGS COURT"), reference));
  EXPECT_TRUE(p.IsReferenceLocalityName(Text("OLDTOWN"), reference));
  EXPECT_FALSE(p.IsReferenceLocalityName(Text("KENT"), reference));  // a province
  EXPECT_FALSE(p.IsReferenceLocalityName(Text("NEWTOWN"), reference));
  EXPECT_FALSE(p.IsReferenceLocalityName(Text(""), reference));
  // Unequal lists hold no names.
  EXPECT_FALSE(p.IsReferenceLocalityName(Text("OLDTOWN"), Text("Oldtown|Kent\xA4L1")));
}

TEST_F(ResultBuildingLocalityWordsTest, LocalityWordLeavesTheBuilding) {
  struct Case {
    const char* label;
    const char* building;
    std::int32_t quality;
    std::int64_t wordKind;
    std::int64_t wordLevel;
    const char* word;
    bool moved;
  };
  // The second row changes the word of the first and still moves. Each later row changes one value
  // of the first row, and that alone must keep the building as it was.
  const Case cases[] = {
      {"moved", "Kings Court, Oldtown", 4, kTermLocality, 2, "Oldtown", true},
      {"the word's own last part", "Kings Court, Oldtown", 4, kTermLocality, 2, "Hill, Oldtown",
       true},
      {"building of quality 7", "Kings Court, Oldtown", 7, kTermLocality, 2, "Oldtown", false},
      {"a first-level locality", "Kings Court, Oldtown", 4, kTermLocality, 1, "Oldtown", false},
      {"not a locality word", "Kings Court, Oldtown", 4, kTermStreet, 2, "Oldtown", false},
      {"other last part", "Kings Court, Newtown", 4, kTermLocality, 2, "Oldtown", false},
      {"head not a reference locality", "Queens Court, Oldtown", 4, kTermLocality, 2, "Oldtown",
       false},
  };
  const UniString reference = Text("Kings Court|Oldtown\xA4L1|L2");
  for (const Case& c : cases) {
    WordsProbe p(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord result(&allocator);
    const std::uint64_t b = result.AddBuildingEntry(0x1, 0, 0);
    result.SetBuildingElementListText(b, 1, Text(c.building));
    // The assertions after the call see the slot's changes because this is a reference to the
    // stored match, not a copy.
    ElementMatch& building = p.Match(kTermBuilding, 0);
    building.m_i32Quality = c.quality;
    building.m_i32Score = 500000;
    p.Match(kTermLocality, 1);
    p.AddWord("Kings Court", kTermBuilding, 1);
    p.AddWord(c.word, c.wordKind, c.wordLevel);
    p.WriteBuilding(result, reference);
    // Level 2 gives index 1, the locality match already fetched before the call.
    const ElementMatch& locality = p.Match(kTermLocality, c.wordLevel - 1);
    if (c.moved) {
      EXPECT_EQ(building.m_i32Score, 0) << c.label;
      EXPECT_EQ(building.m_i32Quality, 0) << c.label;
      EXPECT_EQ(locality.m_i32Kind, 5) << c.label;
      EXPECT_EQ(locality.m_i32Quality, 12) << c.label;
      EXPECT_EQ(p.m_resultElementWords.Count(), 1u) << c.label;
    } else {
      EXPECT_EQ(building.m_i32Score, 500000) << c.label;
      EXPECT_EQ(building.m_i32Quality, c.quality) << c.label;
      EXPECT_EQ(p.m_resultElementWords.Count(), 2u) << c.label;
    }
  }
}

// Without element words, or with more than one building, nothing moves;
// with the words and a single building it does.
TEST_F(ResultBuildingLocalityWordsTest, NeedsWordsAndASingleBuilding) {
  const UniString reference = Text("Kings Court|Oldtown\xA4L1|L2");
  struct Case {
    bool words;
    bool twoBuildings;
    bool moved;
  };
  // The last row has one locality word and no building word before it, and the text still moves.
  const Case cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
  for (const Case& c : cases) {
    WordsProbe p(Arguments(Country::kGBR, kProcessBatch));
    CandidateRecord result(&allocator);
    result.SetBuildingElementListText(result.AddBuildingEntry(0x1, 0, 0), 1,
                                      Text("Kings Court, Oldtown"));
    if (c.twoBuildings) {
      result.SetBuildingElementListText(result.AddBuildingEntry(0x2, 0, 0), 1, Text("Annex"));
    }
    if (c.words) p.AddWord("Oldtown", kTermLocality, 2);
    ElementMatch& building = p.Match(kTermBuilding, 0);
    building.m_i32Quality = 4;
    p.Match(kTermLocality, 1);
    p.WriteBuilding(result, reference);
    EXPECT_EQ(building.m_i32Quality, c.moved ? 0 : 4) << c.words << c.twoBuildings;
  }
}

}  // namespace
}  // namespace QV
