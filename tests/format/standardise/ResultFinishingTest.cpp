/*
 * Drives ResultStandardizer over address records and checks two stages: finishing, which adds
 * missing levels and country entries and corrects the address kind, and the descriptor pass, which
 * swaps street and building words for short or long forms. A standardizer is first attached to a
 * record and to its ResultRecordWords, and from then on reads and writes both in place. The flags
 * in those words remember which stages are done, so a repeated call changes nothing. Status text,
 * country and settings together decide whether words may be replaced, and a replacement in a
 * verified record shows up in its status.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "QV_XMLParser/Parameters.h"
#include "format/standardise/ResultStandardizer.h"
#include "tests/support/ModelTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ModelTesting::Make;
using ModelTesting::RecordFixture;
using ModelTesting::Text;

class ResultFinishingTest : public RecordFixture {
 protected:
  UniString U(const std::u16string& s) { return Make(s, region_.get()); }
  // Adds a street and fills element 2 with the name and element 4 with the word after it. An empty
  // argument leaves its element unset, which lets a test build a street without a descriptor.
  std::uint64_t Street(const std::u16string& name, const std::u16string& post = u"") {
    const std::uint64_t i = r.AddStreetEntry(1, 0, 0);
    if (!name.empty()) r.SetStreetElementListText(i, 2, U(name));
    if (!post.empty()) r.SetStreetElementListText(i, 4, U(post));
    return i;
  }
  std::u16string StreetList(std::uint64_t i, int e) {
    return Text(r.GetStreetElementList(i, e).JoinText());
  }
  // Copies without a length check, so the text and its closing zero must fit into processStatus.
  // The tests pass two characters.
  static void Status(ResultRecordWords& w, const char* s) { std::strcpy(w.processStatus, s); }
};

// Short and long forms are never both on in these rows. The abbreviation switch matters for the
// database mode alone, where it turns short forms on; preserving the input wins over it, and so
// does the long mode.
TEST_F(ResultFinishingTest, DescriptorModeSetsTheSwitches) {
  // abbreviate, mode: short, long afterwards.
  const struct {
    bool abbreviate;
    std::int32_t mode;
    bool shortForms, longForms;
  } cases[] = {
      {false, kDescriptorDatabase, false, false},  {false, kDescriptorShort, true, false},
      {false, kDescriptorPreserveInput, false, false}, {false, kDescriptorLong, false, true},
      {true, kDescriptorDatabase, true, false},    {true, kDescriptorShort, true, false},
      {true, kDescriptorPreserveInput, false, false}, {true, kDescriptorLong, false, true},
  };
  for (const auto& c : cases) {
    // A new object per row is needed because the database mode does not clear a short switch set
    // earlier, as the end of this test shows. A shared one would carry the state of one row into
    // the next.
    ResultStandardizer s(region_.get());
    s.SetAbbreviate(c.abbreviate);
    s.SetDescriptorMode(c.mode);
    EXPECT_EQ(s.ShortForms(), c.shortForms) << c.abbreviate << c.mode;
    EXPECT_EQ(s.LongForms(), c.longForms) << c.abbreviate << c.mode;
  }
  // Germany, abbreviation off, SHORT: the German step sets the short switch,
  // the later mode 0 keeps it.
  ResultStandardizer s(region_.get());
  s.SetAbbreviate(false);
  s.SetDescriptorMode(kDescriptorShort);
  s.SetDescriptorMode(kDescriptorDatabase);
  EXPECT_TRUE(s.ShortForms());
}

// Style 1 means no small letter was found, so digits alone count as capitals: "12" gives 1. Style
// 2 is text in small letters, and 0 covers mixed and empty text.
TEST_F(ResultFinishingTest, CaseStyles) {
  const struct {
    std::u16string text;
    std::int32_t style;
  } cases[] = {{u"", 0}, {u"Main", 0}, {u"MAIN", 1}, {u"12", 1}, {u"main", 2}, {u"MAIN st", 0}};
  for (const auto& c : cases) EXPECT_EQ(DetectCaseStyle(U(c.text)), c.style) << Text(U(c.text)).size();
}

// A negative address kind blocks both finishing steps, and the flags stay 0, so the record is not
// taken as done and can still be finished later.
TEST_F(ResultFinishingTest, NegativeKindAndSecondRunsChangeNothing) {
  r.AddLocalityEntry(0x4);
  ResultRecordWords w;
  w.addressKind = -1;
  ResultStandardizer s(region_.get());
  s.Attach(&r, &w, Country::kDEU);
  s.FinishRecord();
  s.CompleteCountryEntries(Country::kDEU);
  EXPECT_EQ(r.GetLocalityCount(), 1u);
  EXPECT_EQ(w.flags, 0u);
  // Changed after Attach without attaching again: the standardizer works on the caller's words, so
  // the new kind counts at the next call. The words and the record must therefore outlive its use
  // of them.
  w.addressKind = 0;
  s.FinishRecord();
  EXPECT_EQ(w.flags, kRecordFinished);
  EXPECT_EQ(r.GetLocalityCount(), 3u);
  // A second preparation leaves the record alone.
  r.AddLocalityEntry(0x20);
  s.FinishRecord();
  EXPECT_EQ(r.GetLocalityCount(), 4u);
}

// Missing levels are appended behind the existing entries, lowest first, and nothing is sorted: a
// lone 0x4 locality ends up as 0x4, 0x1, 0x2. Indexes taken before finishing thus stay valid here.
TEST_F(ResultFinishingTest, MissingLevelsAreFilledInLevelOrder) {
  r.AddLocalityEntry(0x4);
  r.AddBuildingEntry(0x2, 7, 7);
  r.AddProvinceEntry(0x1);
  ResultRecordWords w;
  ResultStandardizer s(region_.get());
  s.Attach(&r, &w, Country::kDEU);
  s.FinishRecord();
  ASSERT_EQ(r.GetLocalityCount(), 3u);
  EXPECT_EQ(r.GetLocalityLevelFlags(0), 0x4u);
  EXPECT_EQ(r.GetLocalityLevelFlags(1), 0x1u);
  EXPECT_EQ(r.GetLocalityLevelFlags(2), 0x2u);
  ASSERT_EQ(r.GetBuildingCount(), 2u);
  EXPECT_EQ(r.GetBuildingLevelFlags(1), 0x1u);
  // The added entry starts with attribute 0 and does not inherit the 7 of the building that was
  // there.
  EXPECT_EQ(r.GetBuildingAttr1(1), 0u);
  EXPECT_EQ(r.GetProvinceCount(), 1u);
}

TEST_F(ResultFinishingTest, CountryCorrections) {
  {
    // Spain: the first delivery service of level flag 0x10000 decides once.
    r.AddDeliveryServiceEntry(0x10000);
    r.AddDeliveryServiceEntry(0x10000);
    ResultRecordWords w;
    w.addressKind = 0x2;
    ResultStandardizer s(region_.get());
    s.Attach(&r, &w, Country::kESP);
    s.FinishRecord();
    // The correction adds 0x400000 to the kind and keeps the 0x2 that was set before.
    EXPECT_EQ(w.addressKind, 0x400002);
  }
  {
    // Great Britain: one street that only has a house number.
    AddressRecord gb(region_.get(), 0, 0);
    const std::uint64_t i = gb.AddStreetEntry(1, 0, 0);
    gb.AddStreetPart(i, 1, 0);
    ResultRecordWords w;
    ResultStandardizer s(region_.get());
    s.Attach(&gb, &w, Country::kGBR);
    s.FinishRecord();
    EXPECT_EQ(w.addressKind, 0x200000);
  }
  {
    // Belgium: sub-building level flags holding 0x8000 become exactly 0x8000.
    AddressRecord be(region_.get(), 0, 0);
    // 0x8003 loses its low bits and becomes 0x8000, while the 0x3 of the next entry has no 0x8000
    // and stays.
    be.AddSubBuildingEntry(0x8003, 0, 0);
    be.AddSubBuildingEntry(0x3, 0, 0);
    ResultRecordWords w;
    w.addressKind = 0x20001;
    ResultStandardizer s(region_.get());
    s.Attach(&be, &w, Country::kBEL);
    s.FinishRecord();
    EXPECT_EQ(be.GetSubBuildingLevelFlags(0), 0x8000u);
    EXPECT_EQ(be.GetSubBuildingLevelFlags(1), 0x3u);
    s.Attach(&be, &w, Country::kPHL);
    // The run for Belgium has marked the words as finished. Without clearing the flags, the second
    // FinishRecord would return without applying the step for the new country.
    w.flags = 0;
    s.FinishRecord();
    EXPECT_EQ(w.addressKind, 0x1);
  }
}

// The style of element 2 is carried over to element 9: a name in capitals gives capitals, one in
// small letters gives small letters, and a mixed name turns HINTERHAUS into "Hinterhaus". An
// addition that is itself mixed, such as "HinterHaus", is left alone.
TEST_F(ResultFinishingTest, StreetAdditionsFollowTheNameCase) {
  const struct {
    std::u16string name, addition, out;
  } cases[] = {
      {u"HAUPTSTR.", u"hinterhaus", u"HINTERHAUS"},
      {u"hauptstr.", u"HINTERHAUS", u"hinterhaus"},
      {u"Hauptstr.", u"HINTERHAUS", u"Hinterhaus"},
      {u"Hauptstr.", u"HinterHaus", u"HinterHaus"},
  };
  for (const auto& c : cases) {
    AddressRecord rec(region_.get(), 0, 0);
    const std::uint64_t i = rec.AddStreetEntry(1, 0, 0);
    rec.SetStreetElementListText(i, 2, U(c.name));
    rec.SetStreetElementListText(i, 9, U(c.addition));
    // Sets by hand the bit that RunGermanStreetTypePass leaves in attribute 3. FinishRecord adapts
    // the addition just for streets that carry it.
    rec.SetStreetAttr3(i, 0x40000000u);
    ResultRecordWords w;
    ResultStandardizer s(region_.get());
    s.Attach(&rec, &w, Country::kDEU);
    s.FinishRecord();
    EXPECT_EQ(Text(rec.GetStreetElementList(i, 9).JoinText()), c.out) << Text(U(c.name)).size();
  }
  // Without the German pass's mark the addition stays.
  const std::uint64_t i = Street(u"HAUPTSTR.");
  r.SetStreetElementListText(i, 9, U(u"hinterhaus"));
  ResultRecordWords w;
  ResultStandardizer s(region_.get());
  s.Attach(&r, &w, Country::kDEU);
  s.FinishRecord();
  EXPECT_EQ(StreetList(i, 9), u"hinterhaus");
}

TEST_F(ResultFinishingTest, TerritoryGainsItsCountryEntries) {
  // A country's own code that names another country: entry 0 the named
  // country, entry 1 the country itself with level flags 8.
  r.AddCountryEntry(1, 0);
  r.SetCountryIndex(0, Country::kPRI);
  ResultRecordWords w;
  ResultStandardizer s(region_.get());
  s.Attach(&r, &w, Country::kPRI);
  s.CompleteCountryEntries(Country::kPRI);
  // The flags are compared as a whole, so this call marks its own step and must not mark the
  // record as finished.
  EXPECT_EQ(w.flags, kRecordCountriesDone);
  ASSERT_EQ(r.GetCountryCount(), 2u);
  EXPECT_EQ(r.GetCountryIndex(0), Country::kUSA);
  EXPECT_EQ(r.GetCountryIndex(1), Country::kPRI);
  EXPECT_EQ(r.GetCountryLevelFlags(1), 8u);
  // Once per record.
  s.CompleteCountryEntries(Country::kPRI);
  EXPECT_EQ(r.GetCountryCount(), 2u);
  // A territory that keeps its own entry.
  AddressRecord gi(region_.get(), 0, 0);
  gi.AddCountryEntry(1, 0);
  gi.SetCountryIndex(0, Country::kGIB);
  ResultRecordWords gw;
  // The same standardizer moves on to another record. Attach swaps both the record and its words,
  // so the done flag of the Puerto Rico record does not stop the work on this one.
  s.Attach(&gi, &gw, Country::kGIB);
  s.CompleteCountryEntries(Country::kGIB);
  EXPECT_EQ(gi.GetCountryCount(), 1u);
  // A country whose code names itself keeps its one entry.
  AddressRecord de(region_.get(), 0, 0);
  de.AddCountryEntry(1, 0);
  de.SetCountryIndex(0, Country::kDEU);
  ResultRecordWords dw;
  s.Attach(&de, &dw, Country::kDEU);
  s.CompleteCountryEntries(Country::kDEU);
  EXPECT_EQ(de.GetCountryCount(), 1u);
  EXPECT_EQ(de.GetCountryIndex(0), Country::kDEU);
}

// The kind is replaced, not extended: 0x2 becomes exactly 0x8000, unlike the Spanish correction,
// which keeps the old bits.
TEST_F(ResultFinishingTest, CanadianAdditionalInfo) {
  const std::uint64_t i = Street(u"MAIN", u"ST");
  r.SetStreetElementListText(i, 9, U(u"REAR"));
  ResultRecordWords w;
  w.addressKind = 0x2;
  ResultStandardizer s(region_.get());
  s.Attach(&r, &w, Country::kCAN);
  s.MarkCanadianAdditionalInfo();
  EXPECT_EQ(w.addressKind, 0x8000);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// Builds on the finishing fixture for its street and status helpers and adds the full run from
// settings to status. Tests that need one pass alone attach the record themselves and call that
// pass directly.
class DescriptorPassTest : public ResultFinishingTest {
 protected:
  // A processed record with `status` through the whole preparation of
  // `country`, as the result-format context drives it.
  void Prepare(ResultStandardizer& s, AddressRecord& rec, ResultRecordWords& w,
               std::int32_t country, const Parameters& p) {
    // The order of the steps matters. Attach comes first because the others work on the attached
    // record, the switches must be set before the descriptor pass reads them, and the status is
    // marked last because it depends on what that pass changed.
    s.Attach(&rec, &w, country);
    s.SetAbbreviate(p.Result.ElementAbbreviation == kSwitchOn);
    s.SetDescriptorMode(p.Result.GlobalPreferredDescriptor);
    s.FinishRecord();
    s.RunDescriptorPass(p);
    s.MarkChangedVerifiedStatus();
  }
  // Fills just the three settings that the descriptor tests vary. The other parameters keep their
  // defaults.
  static Parameters Settings(std::int32_t mode, bool abbreviate = false, bool invalid = false) {
    Parameters p;
    p.Result.GlobalPreferredDescriptor = mode;
    p.Result.ElementAbbreviation = abbreviate ? kSwitchOn : kSwitchOff;
    p.Result.StandardizeInvalidAddresses = invalid ? kSwitchOn : kSwitchOff;
    return p;
  }
};

// The replacement takes over the case of the word it replaces, street by street: "Street" gives
// "St" and ROAD gives RD. Since words changed, the verified "V4" is overwritten with "xx".
TEST_F(DescriptorPassTest, ShortFormsKeepTheCaseStyleAndMarkTheStatus) {
  const std::uint64_t i = Street(u"Main", u"Street");
  const std::uint64_t j = Street(u"KING", u"ROAD");
  ResultRecordWords w;
  w.flags = kRecordProcessed;
  Status(w, "V4");
  ResultStandardizer s(region_.get());
  Prepare(s, r, w, Country::kCAN, Settings(kDescriptorShort));
  EXPECT_EQ(StreetList(i, 4), u"St");
  EXPECT_EQ(StreetList(j, 4), u"RD");
  EXPECT_TRUE(s.ChangeMarker(6));
  EXPECT_TRUE(s.ChangeMarker(7));
  EXPECT_STREQ(w.processStatus, "xx");
  EXPECT_EQ(w.flags & kRecordDescriptorsDone, kRecordDescriptorsDone);

  // The next record, verified and already in its short form, keeps "V4":
  // the markers of the record before do not count for it.
  AddressRecord next(region_.get(), 0, 0);
  const std::uint64_t k = next.AddStreetEntry(1, 0, 0);
  next.SetStreetElementListText(k, 2, U(u"Main"));
  next.SetStreetElementListText(k, 4, U(u"St"));
  ResultRecordWords nw;
  nw.flags = kRecordProcessed;
  Status(nw, "V4");
  // Has to run on the same standardizer. A new one would have no old markers, and the check below
  // would pass without showing that they are cleared.
  Prepare(s, next, nw, Country::kCAN, Settings(kDescriptorShort));
  EXPECT_FALSE(s.ChangeMarker(6));
  EXPECT_STREQ(nw.processStatus, "V4");
}

// Status is checked before the form. V4 and C3 are changed with the invalid switch off, Q1 is not,
// and Q0 is changed once the switch is on. Within an allowed record the mode picks the form, and
// the case follows the input: RD gives ROAD, "Rd" gives "Road".
TEST_F(DescriptorPassTest, SettingsChooseTheForm) {
  // Every form of a dictionary word is its own entry: its word is the form
  // itself, its short form the shortest abbreviation, its long form the
  // first form.
  const struct {
    std::int32_t mode;
    bool abbreviate, invalid;
    const char* status;
    std::u16string street, apartment, streetOut, apartmentOut;
  } cases[] = {
      {kDescriptorDatabase, false, false, "V4", u"Road", u"Apartment", u"Road", u"Apartment"},
      {kDescriptorShort, false, false, "V4", u"Road", u"Apartment", u"Rd", u"Apt"},
      // The abbreviation switch gives short forms to building words even
      // when street words are left alone.
      {kDescriptorDatabase, true, false, "V4", u"Road", u"apartment", u"Road", u"apt"},
      {kDescriptorLong, false, false, "C3", u"RD", u"APT", u"ROAD", u"APARTMENT"},
      {kDescriptorLong, true, false, "C3", u"Rd", u"Apt", u"Road", u"Apartment"},
      {kDescriptorPreserveInput, true, false, "V4", u"Road", u"Apartment", u"Road", u"Apartment"},
      {kDescriptorShort, false, false, "Q1", u"Road", u"Apartment", u"Road", u"Apartment"},
      {kDescriptorShort, false, true, "Q0", u"Road", u"Apartment", u"Rd", u"Apt"},
  };
  for (const auto& c : cases) {
    AddressRecord rec(region_.get(), 0, 0);
    const std::uint64_t i = rec.AddStreetEntry(1, 0, 0);
    rec.SetStreetElementListText(i, 2, U(u"Main"));
    rec.SetStreetElementListText(i, 4, U(c.street));
    const std::uint64_t b = rec.AddSubBuildingEntry(1, 0, 0);
    rec.SetSubBuildingElementListText(b, 2, U(c.apartment));
    ResultRecordWords w;
    w.flags = kRecordProcessed;
    Status(w, c.status);
    ResultStandardizer s(region_.get());
    Prepare(s, rec, w, Country::kGBR, Settings(c.mode, c.abbreviate, c.invalid));
    EXPECT_EQ(Text(rec.GetStreetElementList(i, 4).JoinText()), c.streetOut) << c.mode << c.status;
    EXPECT_EQ(Text(rec.GetSubBuildingElementList(b, 2).JoinText()), c.apartmentOut)
        << c.mode << c.status;
  }
}

// Unlike a single word in element 2, where "apartment" gives "apt", a phrase that fills element 1
// comes back in capitals even from small letters.
TEST_F(DescriptorPassTest, KnownPhraseReplacesTheWholeList) {
  // The whole sub-building text, looked up as one word, becomes one item in
  // capitals when the phrase was in one case.
  const std::uint64_t b = r.AddSubBuildingEntry(1, 0, 0);
  r.SetSubBuildingElementListText(b, 1, U(u"apartment"));
  ResultRecordWords w;
  w.flags = kRecordProcessed;
  Status(w, "V4");
  ResultStandardizer s(region_.get());
  Prepare(s, r, w, Country::kGBR, Settings(kDescriptorShort));
  EXPECT_EQ(Text(r.GetSubBuildingElementList(b, 1).JoinText()), u"APT");
  ASSERT_EQ(r.GetSubBuildingElementList(b, 1).Count(), 1u);
  EXPECT_TRUE(s.ChangeMarker(14));
  EXPECT_STREQ(w.processStatus, "xx");
}

// A refused record must not get the done flag either, so the flag says that the pass really ran
// and not just that it was called.
TEST_F(DescriptorPassTest, IneligibleAndUnprocessedRecordsAreNotMarked) {
  const std::uint64_t i = Street(u"Main", u"Street");
  ResultRecordWords w;
  w.flags = kRecordProcessed;
  Status(w, "I3");
  ResultStandardizer s(region_.get());
  Prepare(s, r, w, Country::kCAN, Settings(kDescriptorShort));
  EXPECT_EQ(StreetList(i, 4), u"Street");
  EXPECT_EQ(w.flags & kRecordDescriptorsDone, 0u);
  // A parsed record (no processor, no address code) is never touched.
  w.flags = kRecordParsed;
  // The status is now one that would allow the change, so the parsed flag alone must be what keeps
  // the street as it is.
  Status(w, "V4");
  Prepare(s, r, w, Country::kCAN, Settings(kDescriptorShort));
  EXPECT_EQ(StreetList(i, 4), u"Street");
}

// The name is searched for a street type just when no descriptor stands beside it. "Road" with
// "Street" after it is a name and stays, while "Road" on its own is shortened to "Rd".
TEST_F(DescriptorPassTest, NameTypesOnlyWithoutDescriptors) {
  const std::uint64_t withPost = Street(u"Road", u"Street");
  const std::uint64_t bare = Street(u"Road");
  ResultRecordWords w;
  w.flags = kRecordProcessed;
  Status(w, "V4");
  ResultStandardizer s(region_.get());
  Prepare(s, r, w, Country::kCAN, Settings(kDescriptorShort));
  EXPECT_EQ(StreetList(withPost, 2), u"Road");
  EXPECT_EQ(StreetList(withPost, 4), u"St");
  EXPECT_EQ(StreetList(bare, 2), u"Rd");
}

// Short forms end in "str." and long forms in "straße", with the case of the name kept apart from
// ß, which stays small: HAUPTSTR becomes HAUPTSTRAßE. A name already in the wanted length is not
// respelled, so "Hauptstrasse" keeps its ss in long mode.
TEST_F(DescriptorPassTest, GermanStreetTypeSuffixes) {
  const struct {
    bool shortForms;
    std::u16string name, out;
  } cases[] = {
      {true, u"HAUPTSTRASSE", u"HAUPTSTR."},
      {true, u"Hauptstrasse", u"Hauptstr."},
      {true, u"Hauptstraße", u"Hauptstr."},
      {false, u"Hauptstr.", u"Hauptstraße"},
      {false, u"HAUPTSTR", u"HAUPTSTRAßE"},
      {true, u"Hauptstr.", u"Hauptstr."},
      {false, u"Hauptstrasse", u"Hauptstrasse"},
  };
  for (const auto& c : cases) {
    AddressRecord rec(region_.get(), 0, 0);
    const std::uint64_t i = rec.AddStreetEntry(1, 0, 0);
    rec.SetStreetElementListText(i, 2, U(c.name));
    rec.SetStreetAttr3(i, 0x100000);
    ResultRecordWords w;
    w.flags = kRecordProcessed;
    Status(w, "V4");
    ResultStandardizer s(region_.get());
    s.Attach(&rec, &w, Country::kDEU);
    s.SetDescriptorMode(c.shortForms ? kDescriptorShort : kDescriptorLong);
    s.RunGermanStreetTypePass(false);
    EXPECT_EQ(Text(rec.GetStreetElementList(i, 2).JoinText()), c.out) << c.shortForms;
    // Expected in every row, even where the text did not change. The mark says that the pass has
    // handled the street, and finishing relies on it when it adapts the additions.
    EXPECT_NE(rec.GetStreetAttr3(i) & 0x40000000u, 0u);
  }
  // "I2" only with invalid addresses standardised.
  AddressRecord rec(region_.get(), 0, 0);
  const std::uint64_t i = rec.AddStreetEntry(1, 0, 0);
  rec.SetStreetElementListText(i, 2, U(u"HAUPTSTRASSE"));
  rec.SetStreetAttr3(i, 0x100000);
  ResultRecordWords w;
  w.flags = kRecordProcessed;
  Status(w, "I2");
  ResultStandardizer s(region_.get());
  s.Attach(&rec, &w, Country::kDEU);
  s.SetDescriptorMode(kDescriptorShort);
  s.RunGermanStreetTypePass(false);
  EXPECT_EQ(Text(rec.GetStreetElementList(i, 2).JoinText()), u"HAUPTSTRASSE");
  // Follows a refused run on the same record, so that run must not have left anything behind that
  // blocks this one.
  s.RunGermanStreetTypePass(true);
  EXPECT_EQ(Text(rec.GetStreetElementList(i, 2).JoinText()), u"HAUPTSTR.");
}

// Called without status or flags, so this step does not depend on the record being marked as
// processed. Case handling differs by element: "general delivery" keeps its small letters, while
// the same "rd" stays small in element 6 and becomes "Rd" in element 4.
TEST_F(DescriptorPassTest, AustralianWordsAndCase) {
  const std::uint64_t d = r.AddDeliveryServiceEntry(1);
  r.SetDeliveryServiceElementListText(d, 1, U(u"general delivery"));
  const std::uint64_t b = r.AddSubBuildingEntry(1, 0, 0);
  r.SetSubBuildingElementListText(b, 3, U(u"aPT"));
  const std::uint64_t i = Street(u"Main", u"rd");
  r.SetStreetElementListText(i, 6, U(u"rd"));
  ResultStandardizer s(region_.get());
  ResultRecordWords w;
  s.Attach(&r, &w, Country::kAUS);
  s.StandardizeAustralianDescriptors();
  // The dictionary's word, adapted to a text in one case; mixed case takes
  // the word as stored.
  EXPECT_EQ(Text(r.GetDeliveryServiceElementList(d, 1).JoinText()), u"general delivery");
  EXPECT_EQ(Text(r.GetSubBuildingElementList(b, 3).JoinText()), u"Apt");
  EXPECT_EQ(StreetList(i, 6), u"rd");
  // No case adaptation for the post-descriptor.
  EXPECT_EQ(StreetList(i, 4), u"Rd");
  // A street whose post-descriptor is glued to its name keeps it.
  r.SetStreetAttr1(i, 0x2);
  // The first call has already turned this text into "Rd". It must be put back, or the check after
  // the second call could not tell a kept word from a changed one.
  r.SetStreetElementListText(i, 4, U(u"rd"));
  s.StandardizeAustralianDescriptors();
  EXPECT_EQ(StreetList(i, 4), u"rd");
  EXPECT_EQ(w.flags, 0u);
}

TEST_F(DescriptorPassTest, AustralianCareOfMarkers) {
  // The marker at the start is written out before the lookup; the text
  // itself is never stored. A text that is no delivery-service word stays.
  for (const char16_t* text : {u"C/O GENERAL DELIVERY", u"C/- GD", u"GD C/O"}) {
    AddressRecord rec(region_.get(), 0, 0);
    const std::uint64_t d = rec.AddDeliveryServiceEntry(1);
    rec.SetDeliveryServiceElementListText(d, 1, U(text));
    ResultStandardizer s(region_.get());
    ResultRecordWords w;
    s.Attach(&rec, &w, Country::kAUS);
    s.StandardizeAustralianDescriptors();
    EXPECT_EQ(Text(rec.GetDeliveryServiceElementList(d, 1).JoinText()), text);
  }
}

}  // namespace
}  // namespace QV
