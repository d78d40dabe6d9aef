// Locality, province and country values written into a result record: the
// parts of a value, the level handling, the element and run flag words, the
// Thai descriptor forms, and invalid reference data (status 206).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/results/ValueWriterTestSupport.h"
#include "tests/processors/base/WideTextSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::ValueWriterFixture;
using ProcessorTesting::Text;
using ProcessorTesting::UnitsOf;
using ProcessorTesting::Wide;

// Each test hands the writer a value whose parts are separated by underscores, plus a code, and
// reads the result entry back. The code is read by position: a letter, the level digit, the type
// digit, then the language digit. A zero status digit is the sixth character of a locality code
// but the fifth of a province code, so "L1110" carries none and "P1110" does.
class AreaValueAssignmentTest : public ValueWriterFixture {
 protected:
  // Passes one text as both the primary name and the reference value, so the name never looks like
  // an alternative one. Tests that need two different names call AssignLocalityWords themselves.
  void Locality(const char* value, const char* code, bool write = true) {
    UniString primary = Text(value);
    probe->AssignLocalityWords(state, primary, Text(value), Text(code), 0, write);
  }
  void Province(const char* value, const char* code) {
    probe->AssignProvinceWords(state, Text(value), Text(code), 0);
  }
  std::string LocalityList(std::uint64_t entry, int list) {
    return Narrow(Result().GetLocalityElementList(entry, list).JoinText());
  }
};

// A locality value has four parts. The first three are joined without a separator, so the space in
// "SAN JOSE" is the middle part itself, and the fourth goes to list 6 as additional text. The
// second write reuses the level 1 entry instead of adding another.
TEST_F(AreaValueAssignmentTest, LocalityPartsGoToNameAndAdditionalText) {
  Locality("SAN_ _JOSE_", "L11");
  ASSERT_EQ(Result().localityEntries.Count(), 1u);
  EXPECT_EQ(LocalityList(0, 1), "SAN JOSE");
  EXPECT_EQ(LocalityList(0, 6), "");
  EXPECT_EQ(Result().GetLocalityAttr2(0), 0x40000000u);
  EXPECT_EQ(Result().GetLocalityLevelFlags(0), 0x1u);
  Locality("SAN_ _JOSE_CENTRO", "L11");
  ASSERT_EQ(Result().localityEntries.Count(), 1u);
  EXPECT_EQ(LocalityList(0, 6), "CENTRO");
  EXPECT_EQ(LocalityList(0, 2), "SAN JOSE");
  EXPECT_EQ(probe->GetStatus(), 0);
}

// A zero status digit clears one element flag and sets one run flag, chosen by the level: level 1
// turns 0xC into 0x8 and sets 0x40000, level 2 then clears 0x8 and adds 0x80000, which gives
// 0xC0000. Both words accumulate over the calls.
TEST_F(AreaValueAssignmentTest, StatusDigitZeroChangesTheFlagWords) {
  probe->m_ui32ElementFlags = 0x4 | 0x8;
  Locality("BERLIN___", "L1110");  // five characters: no status digit
  EXPECT_EQ(probe->m_ui32ElementFlags, 0xCu);
  EXPECT_EQ(probe->m_ui32RunFlags, 0u);
  Locality("BERLIN___", "L11100");
  EXPECT_EQ(probe->m_ui32ElementFlags, 0x8u);
  EXPECT_EQ(probe->m_ui32RunFlags, 0x40000u);
  Locality("MITTE___", "L21100");
  EXPECT_EQ(probe->m_ui32ElementFlags, 0x0u);
  EXPECT_EQ(probe->m_ui32RunFlags, 0xC0000u);
}

// The three failures stop at different points. A wrong part count leaves an entry without a name,
// a bad level digit creates no entry, and a bad type digit still writes the name although the
// status is 206.
TEST_F(AreaValueAssignmentTest, InvalidLocalityDataSetsStatus206) {
  Locality("A_B_C", "L11");  // three parts
  EXPECT_EQ(probe->GetStatus(), 206);
  ASSERT_EQ(Result().localityEntries.Count(), 1u);
  EXPECT_EQ(LocalityList(0, 1), "");
  EXPECT_EQ(Result().GetLocalityAttr2(0), 0u);

  // Starts with a fresh result record; the entry left by the call above would otherwise spoil the
  // count of zero.
  Make(Country::kDEU);
  Locality("A_B_C_", "L71");  // level digit outside 1-6: nothing written
  EXPECT_EQ(Result().localityEntries.Count(), 0u);

  Make(Country::kDEU);
  Locality("A_B_C_", "L19");  // type 9 lies outside the five locality masks
  EXPECT_EQ(probe->GetStatus(), 206);
  EXPECT_EQ(LocalityList(0, 1), "ABC");
}

// The type digit picks the mask, type 1 reading locality[0] and type 2 locality[1], and its bits
// are added to the level bit: 0x2 | 0x40 = 0x42. A mask with a bit that is not allowed is left out
// entirely, so the flags fall back to 0x2 while the name is still written.
TEST_F(AreaValueAssignmentTest, TypeMaskBitsJoinTheLevelFlags) {
  probe->m_typeMasks.locality[0] = 0x40;
  Locality("MITTE___", "L21");
  EXPECT_EQ(probe->GetStatus(), 0);
  EXPECT_EQ(Result().GetLocalityLevelFlags(0), 0x42u);
  probe->m_typeMasks.locality[1] = 0x1;  // outside the allowed bits
  Locality("MITTE___", "L22");
  EXPECT_EQ(probe->GetStatus(), 206);
  EXPECT_EQ(Result().GetLocalityLevelFlags(0), 0x2u);
  EXPECT_EQ(LocalityList(0, 1), "MITTE");
}

// With PRESERVE, a match of quality 10 is raised to 13 and gets kind 6, even when no words are
// written. Quality 9 stays as it is.
TEST_F(AreaValueAssignmentTest, PreservedAliasMakesAConfirmedMatchPerfect) {
  result.AliasLocality = ValueCode(NameValue(kAliasNamesList, "PRESERVE"));
  Match(0, kTermLocality).m_i32Quality = 10;
  Locality("BERLIN___", "L11", false);
  EXPECT_EQ(Match(0, kTermLocality).m_i32Kind, 6);
  EXPECT_EQ(Match(0, kTermLocality).m_i32Quality, 13);
  EXPECT_EQ(LocalityList(0, 1), "");  // without write words the name stays unwritten
  Match(0, kTermLocality).m_i32Kind = 0;
  Match(0, kTermLocality).m_i32Quality = 9;
  Locality("BERLIN___", "L11", false);
  EXPECT_EQ(Match(0, kTermLocality).m_i32Quality, 9);
}

// Origin 5 is set when the primary name and the reference value differ after upper-casing and the
// match has no origin yet. A code already there, such as 3, is kept.
TEST_F(AreaValueAssignmentTest, AlternativeNameGetsOrigin5UnlessSet) {
  UniString primary = Text("MUNICH___");
  probe->AssignLocalityWords(state, primary, Text("MUENCHEN___"), Text("L11"), 0, true);
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 5);
  EXPECT_EQ(LocalityList(0, 2), "MUNICH");
  Match(0, kTermLocality).m_i32OriginCode = 3;
  primary = Text("munich___");
  probe->AssignLocalityWords(state, primary, Text("MUENCHEN___"), Text("L11"), 0, true);
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 3);
  Match(0, kTermLocality).m_i32OriginCode = 0;
  primary = Text("muenchen___");  // equal after upper-casing
  probe->AssignLocalityWords(state, primary, Text("MUENCHEN___"), Text("L11"), 0, true);
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 0);
}

// The language digit is looked up in a list of "number;ISO3" entries. "L1120" finds "2;FRA"; a 0,
// or a number such as 5 that is not listed, falls back to the first entry, DEU. With a language
// already chosen, neither the text nor the flag is touched.
TEST_F(AreaValueAssignmentTest, FirstLevelLocalityCodeSetsTheResultLanguage) {
  struct Case {
    const char* code;
    std::uint64_t choice;
    const char* language;
    std::int32_t flag;
    bool assigned;
  };
  const Case cases[] = {
      {"L1120", 0, "FRA", 1, false},   // language 2
      {"L1110", 0, "DEU", 16, false},  // language 1
      {"L1100", 0, "DEU", 16, true},   // no language: the first entry
      {"L1150", 0, "DEU", 16, false},  // past the list: the first entry
      {"L1120", 2, "", 0, true},       // a chosen language is kept
  };
  for (const Case& c : cases) {
    Make(Country::kCHE);
    probe->m_settings.m_lookupWordsB.Clear();
    // Split returns the number of entries, and the language count has to agree with the list it
    // was taken from.
    probe->m_settings.m_u64LanguageCount =
        probe->m_settings.m_lookupWordsB.Split(Text("1;DEU|2;FRA"), Text("|"));
    probe->m_stLanguageChoice = c.choice;
    probe->m_bLanguageAssigned = 0;
    // Text and flag start out blank, so the last case can show that nothing was written.
    Result().resultTexts[kLanguageIso3].Assign(Text(""));
    Result().m_i32LanguageFlag = 0;
    Locality("BIEL___", c.code);
    EXPECT_EQ(Narrow(Result().resultTexts[kLanguageIso3]), c.language) << c.code;
    EXPECT_EQ(Result().m_i32LanguageFlag, c.flag) << c.code;
    EXPECT_EQ(probe->m_bLanguageAssigned != 0, c.assigned) << c.code;
    // The digit itself is recorded in every case, even 5, which has no entry, and even when the
    // chosen language is kept.
    EXPECT_EQ(probe->m_stAssignedLanguage, static_cast<std::uint64_t>(c.code[3] - '0')) << c.code;
  }
  // The entry keeps its cut ISO3 text.
  probe->m_stLanguageChoice = 0;
  probe->m_settings.m_lookupWordsB.Clear();
  probe->m_settings.m_lookupWordsB.Split(Text("1;DEU|2;FRA"), Text("|"));
  // The lookup shortens the list entry in place, from "1;DEU" to "DEU". An entry that has been
  // used no longer carries its number, which matters to any code that reads the list afterwards.
  Locality("BIEL___", "L1110");
  EXPECT_EQ(Narrow(probe->m_settings.m_lookupWordsB.GetHead()->text), "DEU");
}

// A level 2 province is never alone: a level 1 entry is put in front of it, so the value lands at
// index 1. The outer parts of "_BAYERN_BY_" are empty; the second part goes to list 3 and the
// third to list 6.
TEST_F(AreaValueAssignmentTest, LevelTwoProvinceAddsTheFirstLevelEntry) {
  Province("_BAYERN_BY_", "P21");
  ASSERT_EQ(Result().provinceEntries.Count(), 2u);
  EXPECT_EQ(Result().GetProvinceLevelFlags(0), 0x1u);
  EXPECT_EQ(Result().GetProvinceLevelFlags(1), 0x2u);
  EXPECT_EQ(Narrow(Result().GetProvinceElementList(1, 3).JoinText()), "BAYERN");
  EXPECT_EQ(Narrow(Result().GetProvinceElementList(1, 6).JoinText()), "BY");
  EXPECT_EQ(Result().GetProvinceAttr2(1), 0x40000000u);
}

// A confirmed level 2 province sets element flag 0x20, with run flag 0x8 added for India, and sets
// nothing for the USA. At level 1 confirmation decides between element flag 0x10 and run flag
// 0x20000. A zero status digit cancels the confirmation: "P1110" ends like the unconfirmed "P11".
TEST_F(AreaValueAssignmentTest, ProvinceFlagWordsByCountryAndConfirmation) {
  struct Case {
    std::int32_t country;
    bool confirmed;
    const char* code;
    std::uint32_t elementFlags;
    std::uint32_t runFlags;
  };
  const Case cases[] = {
      {Country::kIND, true, "P21", 0x20, 0x8},   {Country::kUSA, true, "P21", 0x0, 0x0},
      {Country::kDEU, true, "P21", 0x20, 0x0},   {Country::kIND, true, "P2110", 0x0, 0x0},
      {Country::kDEU, false, "P11", 0x0, 0x20000}, {Country::kDEU, true, "P11", 0x10, 0x0},
      {Country::kDEU, true, "P1110", 0x0, 0x20000},
  };
  for (const Case& c : cases) {
    Make(c.country);
    Match(0, kTermProvince).m_bReferenceValue = c.confirmed ? 1 : 0;
    Province("_X_Y_", c.code);
    EXPECT_EQ(probe->m_ui32ElementFlags, c.elementFlags) << c.country << " " << c.code;
    EXPECT_EQ(probe->m_ui32RunFlags, c.runFlags) << c.country << " " << c.code;
  }
}

// The match quality decides whether a name already in the entry survives: at 11 ONTARIO stays, at
// 10 the reference value replaces it with ON.
TEST_F(AreaValueAssignmentTest, CanadaKeepsAnExistingProvinceName) {
  Make(Country::kCAN);
  const std::uint64_t e = Result().AddProvinceEntry(1);
  Result().SetProvinceElementListText(e, 2, Text("ONTARIO"));
  Match(0, kTermProvince).m_i32Quality = 11;
  Province("_ON__ON", "P11");
  EXPECT_EQ(Narrow(Result().GetProvinceElementList(0, 2).JoinText()), "ONTARIO");
  Match(0, kTermProvince).m_i32Quality = 10;
  Province("_ON__ON", "P11");
  EXPECT_EQ(Narrow(Result().GetProvinceElementList(0, 2).JoinText()), "ON");
}

// The descriptor is recognised at the start of the name in list 1 and stored in list 4, with bit
// 0x1 of the first attribute word set. SHORT and LONG convert between the two forms, while
// PRESERVE_INPUT stores whichever form the name came with.
TEST_F(AreaValueAssignmentTest, ThaiDescriptorForms) {
  constexpr std::int32_t kShort = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "SHORT"));
  constexpr std::int32_t kPreserve = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "PRESERVE_INPUT"));
  constexpr std::int32_t kLong = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "LONG"));
  struct Case {
    std::int32_t preferred;
    const char16_t* text;
    const char16_t* stored;
  };
  const Case cases[] = {
      {kShort, u"อำเภอเมือง", u"อ."},
      {kPreserve, u"อ.เมือง", u"อ."},
      {kPreserve, u"อำเภอเมือง", u"อำเภอ"},
      {kLong, u"อ.เมือง", u"อำเภอ"},
  };
  for (const Case& c : cases) {
    Make(Country::kTHA);
    result.GlobalPreferredDescriptor = c.preferred;
    const std::uint64_t e = Result().AddLocalityEntry(1);
    Result().SetLocalityElementListText(e, 1, Wide(c.text));
    probe->SetThaiLocalityDescriptor(Result(), e);
    EXPECT_EQ(UnitsOf(Result().GetLocalityElementList(e, 4).JoinText()), std::u16string(c.stored)) << c.preferred;
    EXPECT_EQ(Result().GetLocalityAttr1(e) & 0x1u, 0x1u) << c.preferred;
  }
  // DATABASE without a preserved alias leaves the entry alone.
  Make(Country::kTHA);
  result.GlobalPreferredDescriptor = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "DATABASE"));
  const std::uint64_t e = Result().AddLocalityEntry(1);
  Result().SetLocalityElementListText(e, 1, Wide(u"อำเภอเมือง"));
  probe->SetThaiLocalityDescriptor(Result(), e);
  EXPECT_TRUE(Result().GetLocalityElementList(e, 4).JoinText().IsEmpty());
}

// The value's first part is empty, so the descriptor comes from the abbreviation in front of the
// name and is expanded to the long form. Provinces keep it in list 5, where localities use list 4.
TEST_F(AreaValueAssignmentTest, ThaiProvinceWithoutFirstPartTakesTheLongForm) {
  Make(Country::kTHA);
  result.GlobalPreferredDescriptor = ValueCode(NameValue(kGlobalPreferredDescriptorNamesList, "LONG"));
  const std::uint64_t e = Result().AddProvinceEntry(1);
  Result().SetProvinceElementListText(e, 3, Wide(u"จ.เชียงใหม่"));
  probe->AssignProvinceWords(state, Wide(u"_จ.เชียงใหม่__"), Text("P11"), 0);
  EXPECT_EQ(UnitsOf(Result().GetProvinceElementList(0, 5).JoinText()), std::u16string(u"จังหวัด"));
}

// These writers expect other part counts than the assignment above: three for a locality and two
// for a country. A locality with the wrong count sets status 206 and leaves the earlier name in
// place.
TEST_F(AreaValueAssignmentTest, ReferenceLocalityProvinceAndCountryEntries) {
  Result().AddLocalityEntry(1);
  probe->StoreReferenceLocality(Result(), Text("SAN_ _JOSE"), Text("L1"));
  EXPECT_EQ(LocalityList(0, 1), "SAN JOSE");
  probe->StoreReferenceLocality(Result(), Text("SAN_JOSE"), Text("L1"));
  EXPECT_EQ(probe->GetStatus(), 206);
  EXPECT_EQ(LocalityList(0, 1), "SAN JOSE");

  Result().AddProvinceEntry(1);
  probe->StoreReferenceProvinceElement4(Result(), Text("A_B_C"), Text("P14"));
  EXPECT_EQ(Narrow(Result().GetProvinceElementList(0, 4).JoinText()), "B");
  // An empty second part is written too, so it clears the B stored just before.
  probe->StoreReferenceProvinceElement4(Result(), Text("A__C"), Text("P14"));
  EXPECT_TRUE(Result().GetProvinceElementList(0, 4).JoinText().IsEmpty());

  Make(Country::kGBR);
  probe->StoreReferenceCountry(Text("ENGLAND_ENG"), Text("C2"), 0);
  ASSERT_EQ(Result().countryEntries.Count(), 1u);
  // This 10 is decimal, the bits 0x8 and 0x2.
  EXPECT_EQ(Result().GetCountryLevelFlags(0), 10u);
  EXPECT_EQ(Result().GetCountryAttr2(0), 0x40000000u);
  EXPECT_EQ(Narrow(Result().GetCountryElementList(0, 3).JoinText()), "ENGLAND");
  EXPECT_EQ(Narrow(Result().GetCountryElementList(0, 0).JoinText()), "ENG");
}

// The part counts are valid here, so only the level digit can be at fault: 7 is too high, "L" has
// none, 0 is too low, and ':' is the character right after '9', which a plain subtraction of '0'
// would turn into 10.
TEST_F(AreaValueAssignmentTest, LevelDigitsOutsideTheSixLevelsSetStatus206) {
  for (const char* code : {"L7", "L", "C0", "P:"}) {
    Make(Country::kDEU);
    Result().AddLocalityEntry(0x20);
    probe->StoreReferenceLocality(Result(), Text("A_B_C"), Text(code));
    probe->StoreReferenceCountry(Text("A_B"), Text(code), 0);
    EXPECT_EQ(probe->GetStatus(), 206) << code;
    EXPECT_TRUE(Result().GetLocalityElementList(0, 1).JoinText().IsEmpty()) << code;
    EXPECT_EQ(Result().countryEntries.Count(), 0u) << code;
  }
}

// One marking code anywhere in the list is enough, and an origin already set, such as 7, is kept.
// L11 stands in both lists and A125 begins with A as well, so neither a locality code nor the
// letter A marks the origin by itself.
TEST_F(AreaValueAssignmentTest, AlternativeLanguageCodeMarksOrigin) {
  probe->m_stLanguageAlternativeCount = 3;
  const std::vector<UniString> codes = {Text("L11"), Text("A131"), Text("S11")};
  probe->MarkAlternativeLanguageOrigin(state, codes, 0, kTermLocality);
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 5);
  Match(0, kTermLocality).m_i32OriginCode = 7;
  probe->MarkAlternativeLanguageOrigin(state, codes, 0, kTermLocality);
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 7);
  // Without an alternative-language code nothing is marked.
  Match(0, kTermLocality).m_i32OriginCode = 0;
  const std::vector<UniString> plain = {Text("L11"), Text("A125")};
  probe->MarkAlternativeLanguageOrigin(state, plain, 0, kTermLocality);
  EXPECT_EQ(Match(0, kTermLocality).m_i32OriginCode, 0);
}

// The source does hold text in list 9, but this test links no locality term in the state, so
// nothing is carried over and not even an empty entry is added.
TEST_F(AreaValueAssignmentTest, CarriedLocalityTextNeedsALinkedLocalityTerm) {
  CandidateRecord source(&allocator);
  const std::uint64_t s = source.AddLocalityEntry(1);
  source.SetLocalityElementListText(s, 9, Text("BEI MUELLER"));
  probe->CarryLocalityElement9(Result(), source, state);
  EXPECT_EQ(Result().localityEntries.Count(), 0u);
}

}  // namespace
}  // namespace QV
