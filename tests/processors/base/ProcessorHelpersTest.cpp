// The reference settings with their country defaults, the score summary,
// the section slots of a sub-entry and the small helpers.

#include <gtest/gtest.h>

#include <string>

#include "processors/terms/KeyBuilder.h"
#include "processors/base/ProcessorHelpers.h"
#include "processors/search/ReferenceSettings.h"
#include "tests/processors/base/ProcessorTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

// Checks how ReferenceSettings turns header values and a country into its fields, how MatchSummary
// copies scores out of a MatchState, and how the free helpers read sections, kept terms, area
// levels and markers. The settings tests pass a ReferenceHeaderValues to Read, or set flags and
// call FillReferenceKinds, then compare public fields. The helper tests build small inputs by hand
// and compare bit words, pointers or strings. Tests share no state, and each TestAllocator is
// declared before the objects that use it, so it is destroyed after them.
TEST(ReferenceSettingsTest, CountryDefaultsOfAnEmptyHeader) {
  struct Case {
    std::int32_t country;
    std::uint16_t elementOptions;
    std::uint32_t referenceFlags;
    std::uint8_t settingByte1;
    std::uint8_t extraByte1;
  } cases[] = {
      {Country::kCAN, 207, 0x30000, 0, 0},  {Country::kDEU, 15, 0x30000, 0, 0},
      {Country::kHKG, 0x00C0, 0x30000, 0, 0}, {Country::kJPN, 15, 0x2, 0, 0},
      {Country::kGBR, 15, 0x30000, 4, 2},   {Country::kUSA, 15, 0x30000, 0, 2},
      {Country::kNZL, 207, 0x30000, 0, 0},
  };
  TestAllocator allocator;
  for (const Case& c : cases) {
    ReferenceSettings settings(&allocator);
    // A default header goes in, so the differences between rows come from the country alone. For
    // element options, 207 is 0xCF, the usual 15 (0x0F) together with 0xC0, while Hong Kong has
    // 0xC0 without the 15.
    settings.Read(ReferenceHeaderValues(), c.country, nullptr);
    EXPECT_EQ(settings.m_ui16ElementOptions, c.elementOptions) << c.country;
    EXPECT_EQ(settings.m_ui32ReferenceFlags, c.referenceFlags) << c.country;
    EXPECT_EQ(settings.m_aui8SettingBytes[0], c.settingByte1) << c.country;
    EXPECT_EQ(settings.m_aui8ExtraBytes[0], c.extraByte1) << c.country;
    EXPECT_EQ(settings.m_i32TextCharset, 4);
  }
}

TEST(ReferenceSettingsTest, HeaderValuesAndTheirCountryRules) {
  TestAllocator allocator;
  ProcessorTokenizer tokenizer(&allocator, Country::kJPN, 4, 1);
  KeyBuilder keys(&allocator, &tokenizer, Country::kJPN);
  ReferenceHeaderValues header;
  header.tokenScheme = 42;
  header.optionByte5 = 3;
  header.optionByte6 = 9;
  header.textCharsetChoice = 1;
  header.matchOptionFlags = 0x2;
  header.referenceFlags = 0x10;
  header.elementOptionByte = 5;
  ReferenceSettings settings(&allocator);
  settings.Read(header, Country::kJPN, &keys);
  // Read hands the token scheme on to the KeyBuilder it is given; the calls that pass null simply
  // have no builder to set.
  EXPECT_EQ(keys.Scheme(), 42);
  // Option byte 5 is 3 in the header but ends as 0 for Japan; the same header keeps the 3 for Hong
  // Kong below.
  EXPECT_EQ(settings.m_aui8SettingBytes[4], 0);
  EXPECT_EQ(settings.m_aui8SettingBytes[5], 1);
  EXPECT_EQ(settings.m_i32TextCharset, 9);
  // The header's 0x10 is joined with 0x2, the value Japan gets from an empty header, rather than
  // replacing it: 0x10 | 0x2 = 0x12.
  EXPECT_EQ(settings.m_ui32ReferenceFlags, 0x12u);
  EXPECT_EQ(settings.m_ui8ElementOptionByte, 1);

  ReferenceSettings hongKong(&allocator);
  hongKong.Read(header, Country::kHKG, nullptr);
  // The header's 0x2 stays and Hong Kong adds 0x01C0, giving 0x01C2.
  EXPECT_EQ(hongKong.m_ui16MatchOptionFlags, 0x01C2);
  EXPECT_EQ(hongKong.m_aui8SettingBytes[4], 3);
  // The derived match options follow the flags with the country additions.
  EXPECT_EQ(hongKong.m_ui32MatchOptions, 0x01C2u);
  ReferenceSettings france(&allocator);
  header.matchOptionFlags = 0x8000;
  france.Read(header, Country::kFRA, nullptr);
  // France keeps the header's 0x8000 and gains bit 0 in the derived options, hence 0x8001.
  EXPECT_EQ(france.m_ui32MatchOptions, 0x8001u);
}

TEST(ReferenceSettingsTest, ReferenceKinds) {
  TestAllocator allocator;
  ReferenceSettings settings(&allocator);
  settings.m_ui16ReferenceKindFlags = 0x0021;
  settings.FillReferenceKinds(Country::kDEU);
  EXPECT_EQ(settings.m_ui32ReferenceKinds, 0x1u);
  // The kinds are computed afresh on each call, so the 0x1 left by the German call must not
  // survive here.
  settings.FillReferenceKinds(Country::kHKG);
  EXPECT_EQ(settings.m_ui32ReferenceKinds, 0u);
  settings.m_ui16ReferenceKindFlags = 0x00C0;
  settings.FillReferenceKinds(Country::kDEU);
  // Flag bits 6 and 7 land one place lower, turning 0xC0 into 0x60. Bit 5 of the earlier 0x21 gave
  // no kind, which is why that result was just 0x1.
  EXPECT_EQ(settings.m_ui32ReferenceKinds, 0x60u);
}

TEST(ReferenceSettingsTest, LanguageLists) {
  // A list holds number;code entries separated by '|'. The eng column is the number written before
  // ENG, or 0 without such an entry. The count follows the unbroken numbering from 1:
  // "1;FRA|4;ENG" has two entries but counts 1, because 4 does not follow 1. Repeated is set when
  // a code occurs twice, as FRA does.
  struct Case {
    const char* list;
    std::uint64_t eng, count;
    std::uint8_t repeated;
  } cases[] = {
      {"1;ENG", 1, 1, 0},
      {"1;NLD|2;FRA|3;DEU", 0, 3, 0},
      {"1;FRA|4;ENG", 4, 1, 0},
      {"1;FRA|2;FRA|3;ENG", 3, 3, 1},
      {"", 0, 0, 0},
  };
  TestAllocator allocator;
  for (const Case& c : cases) {
    ReferenceHeaderValues header;
    header.languageList = c.list;
    header.wordList = "STRASSE|WEG";
    ReferenceSettings settings(&allocator);
    settings.Read(header, Country::kDEU, nullptr);
    EXPECT_EQ(settings.m_u64EngLanguageNumber, c.eng) << c.list;
    EXPECT_EQ(settings.m_u64LanguageCount, c.count) << c.list;
    EXPECT_EQ(settings.m_bRepeatedLanguage, c.repeated) << c.list;
    // The word list splits at '|' into two words whatever the language list holds, even when that
    // is empty.
    EXPECT_EQ(settings.m_lookupWordsA.GetCount(), 2u);
  }
}

TEST(ProcessorHelpersTest, SummaryOfAStateWithOneRow) {
  TestAllocator allocator;
  MatchState state(&allocator);
  state.Reset();
  // Row 0 is used straight after Reset, so the test depends on Reset leaving a row in place.
  state.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 13;
  state.m_rows[0].m_aMatches[kTermLocality].m_i32Score = 1000000;
  state.m_aResults[5].m_i32Quality = 7;
  state.m_emPostalCode.m_i32Score = 900000;
  MatchSummary summary;
  // A stale score is planted in slot 1. Since the state has one row, Fill must overwrite the slots
  // without a row with 0 instead of leaving old values behind.
  summary.m_ai32LocalityScore[1] = 4;
  summary.Fill(state);
  EXPECT_EQ(summary.m_i32Slot5Quality, 7);
  EXPECT_EQ(summary.m_ai32LocalityQuality[0], 13);
  EXPECT_EQ(summary.m_ai32LocalityScore[0], 1000000);
  EXPECT_EQ(summary.m_ai32LocalityQuality[1], 0);
  EXPECT_EQ(summary.m_ai32LocalityScore[1], 0);
  EXPECT_EQ(summary.m_ai32LocalityScore[2], 0);
  EXPECT_EQ(summary.m_i32PostalScore, 900000);
}

// Returns the first word of the slot set for a sub-entry text. Byte 0xA4 separates sections, and
// section i sets bit map[i], so "12" in section 0 sets bit 1, which is 0x2. The word is copied out
// before the set and its allocator go away.
std::uint32_t Slots(const std::string& text, bool* fits = nullptr) {
  TestAllocator allocator;
  ZBRL::BitSet slots(&allocator, 8, 8, 1);
  const NumberSlotMap map = {1, 0, 2, -1, 4, 5, 6, 7};
  const bool ok = CollectSectionSlots(text.data(), text.data() + text.size(), map, slots);
  if (fits != nullptr) *fits = ok;
  return slots.Words()[0];
}

TEST(ProcessorHelpersTest, SectionSlotsOfASubEntry) {
  EXPECT_EQ(Slots("12"), 0x2u);
  // The first section holds only semicolons and sets nothing; the 5 in section 1 maps to slot 0,
  // and '|' ends the scan before the 9. The literal is split because a hex escape would otherwise
  // take the following digit as part of itself.
  EXPECT_EQ(Slots(";;\xA4" "5|9"), 0x1u);
  EXPECT_EQ(Slots("1\xA4\xA4" "3\xA4" "4"), 0x6u);  // map entry 3 has no slot
  EXPECT_EQ(Slots("|12"), 0u);
  EXPECT_EQ(Slots(""), 0u);
  bool fits = true;
  // Eight separators put the 9 in section 8, beyond the eight map entries. The call reports false
  // but keeps the bit already set for section 0.
  EXPECT_EQ(Slots("1\xA4\xA4\xA4\xA4\xA4\xA4\xA4\xA4" "9", &fits), 0x2u);
  EXPECT_FALSE(fits);
}

TEST(ProcessorHelpersTest, SectionKindsNameTheCombinationsThatUseThem) {
  TestAllocator allocator;
  TermCoverageList coverage(&allocator);
  TermCoverageRecord& none = coverage.AppendNew();
  none.m_bsCandidates.Words()[0] = 1;
  TermCoverageRecord& street = coverage.AppendNew();
  street.m_bsCandidates.Words()[0] = 2;
  // Row 1 is filled because the text "12" lies in section 0, which the map sends to slot 1. The
  // first record has a candidate but no row there, and the third has the row but no candidate, so
  // only the candidate bit 0x2 of this one is expected.
  street.m_ai64Rows[1] = 0;
  TermCoverageRecord& empty = coverage.AppendNew();
  empty.m_ai64Rows[1] = 0;
  ZBRL::BitSet kinds(&allocator, 8, 8, 1), presence(&allocator, 128, 128, 1);
  const NumberSlotMap map = {1, 0, 2, -1, 4, 5, 6, 7};
  const std::string text = "12";
  MarkSectionKinds(Country::kDEU, text.data(), text.data() + 2, map, coverage, false, 0, kinds,
                   presence);
  EXPECT_EQ(presence.Words()[0], 0x2u);
  // The same presence set is passed again, so the expected 0 also shows that the 0x2 of the
  // previous call is cleared.
  MarkSectionKinds(Country::kDEU, text.data(), text.data() + 2, map, coverage, true, 0, kinds,
                   presence);
  EXPECT_EQ(presence.Words()[0], 0u);
  // A value no call above produced is planted to show that the Canadian call leaves the presence
  // set untouched.
  presence.Words()[0] = 7;
  MarkSectionKinds(Country::kCAN, text.data(), text.data() + 2, map, coverage, false, 0, kinds,
                   presence);
  EXPECT_EQ(presence.Words()[0], 7u);
}

TEST(ProcessorHelpersTest, KeptInputTerms) {
  TestAllocator allocator;
  InputTermRow kept(&allocator, 1);
  InputTerm& a = kept.AppendNew();
  a.m_i64Level = 1;
  a.m_usKey = Text(&allocator, "_MAIN_ST__");
  a.m_usWorkingText = Text(&allocator, "MAIN ST");
  InputTerm t(&allocator);
  t.m_i64Level = 1;
  t.m_usKey = Text(&allocator, "_MAIN_STR__");
  t.m_usWorkingText = Text(&allocator, "MAIN ST");
  // Level and working text agree and only the keys differ, ST against STR. Germany rejects the
  // pair, whereas Great Britain accepts it and gets a pointer to the kept record itself, not a
  // copy.
  EXPECT_EQ(FindKeptInputTerm(kept, t, Country::kDEU), nullptr);
  EXPECT_EQ(FindKeptInputTerm(kept, t, Country::kGBR), &a);
  t.m_usNumberText = Text(&allocator, "4");
  // A number text on one side only is enough to prevent the match, even where differing keys are
  // accepted.
  EXPECT_EQ(FindKeptInputTerm(kept, t, Country::kGBR), nullptr);
  EXPECT_EQ(FindKeptInputTerm(InputTermRow(&allocator, 1), t, Country::kGBR), nullptr);
}

TEST(ProcessorHelpersTest, AreaLevelsCodePointsAndMarkers) {
  // With level 2, locality is tested at bit 2 (0x4) and province at bit 8 (0x100). A street is no
  // area level and level 40 is out of range, so both give false even with all bits set.
  EXPECT_TRUE(IsAreaLevelUsed(0x100, kTermProvince, 2));
  EXPECT_FALSE(IsAreaLevelUsed(0x100, kTermLocality, 2));
  EXPECT_TRUE(IsAreaLevelUsed(0x4, kTermLocality, 2));
  EXPECT_FALSE(IsAreaLevelUsed(0xFFFFFFFF, kTermStreet, 2));
  EXPECT_FALSE(IsAreaLevelUsed(0xFFFFFFFF, kTermProvince, 40));

  // The \U escape takes exactly eight digits, so A and B are separate characters: a surrogate pair
  // and two letters make four units. Positions count code points, which puts A at 1, and a
  // position past the end yields 0.
  const UniString pair = UniString::ConstructFromUnitsCounted(u"\U00020000AB", 4);
  EXPECT_EQ(CodePointAtPosition(pair, 0), 0x20000u);
  EXPECT_EQ(CodePointAtPosition(pair, 1), u'A');
  EXPECT_EQ(CodePointAtPosition(pair, 5), 0u);
  EXPECT_EQ(CodePointAtPosition(Text("AB"), 3), 0u);

  const UniString owner = Text("X");
  EXPECT_EQ(Narrow(MakeFieldMarkerText(owner, 16, UniString())), "$SU");
  EXPECT_EQ(Narrow(MakeFieldMarkerText(owner, 17, Text("7"))), "$TC7");
  // A field number without a marker gives an empty text, even though a number text is supplied.
  EXPECT_TRUE(MakeFieldMarkerText(owner, 3, Text("7")).IsEmpty());
}

}  // namespace
}  // namespace QV
