// The Canadian word tables as the hooks read them, the word tests and the
// two shared rewrites.

#include <string>

#include "processors/countries/can/CanadianWordTests.h"
#include "tests/processors/countries/can/CanadianProcessorFixture.h"

namespace QV::ProcessorTesting {
namespace {

// Adds nothing to the base fixture; the name groups the tests, which take their processors from
// Make where they need one.
class CanadianWordTestsTest : public CanadianProcessorFixture {};

// Each byte becomes one character, so "\xC9" is a capital E with acute. The length is counted up
// to the first zero byte.
UniString T(const char* latin1) {
  UniString s;
  s.AssignLatin1(latin1, static_cast<std::uint32_t>(std::string(latin1).size()));
  return s;
}

// The rows the hooks count on, in their order.
TEST_F(CanadianWordTestsTest, TablesHoldTheirRowsInOrder) {
  // Rows and columns count from 0. The hooks depend on these positions, so inserting or moving a
  // row breaks more than this test.
  const CanadianWordTable types = CanadianStreetTypes();
  EXPECT_EQ(types.rows, 56u);
  EXPECT_STREQ(types.At(1, 0), "AVENUE");
  EXPECT_STREQ(types.At(1, 3), "AVENUE|?AVNUE^AVE|AV^");
  EXPECT_STREQ(types.At(48, 0), "STREET");
  EXPECT_STREQ(types.At(48, 2), "RUE");
  EXPECT_STREQ(CanadianSingleStreetTypes().At(0, 0), "ABBEY");
  EXPECT_STREQ(CanadianDirectionals().At(3, 3), "O");
  // The pattern's column differs by table: 3 for street types, 2 for stations, 5 for provinces. An
  // index cannot be carried over from one table to another.
  EXPECT_STREQ(CanadianStationWords().At(0, 2), "STATION^STN|SUCC^");
  EXPECT_STREQ(CanadianDeliveryTypes().At(0, 2), "CP");
  EXPECT_STREQ(CanadianDeliveryTypes().At(5, 0), "MR");
  EXPECT_EQ(CanadianUnitWords().rows, 59u);
  // The literal is split after \xC9 because B, E and C are hex digits too and would be read as
  // part of the escape.
  EXPECT_STREQ(CanadianProvinces().At(7, 1), "QU\xC9" "BEC");
  EXPECT_STREQ(CanadianProvinces().At(9, 5), "NEW BRUNSWICK|NOUVEAU BRUNSWICK^N~B");
}

TEST_F(CanadianWordTestsTest, DeliveryClasses) {
  struct Case {
    const char* word;
    std::int32_t cls;
  };
  // The classes run from 0 to 5 and -1 means no delivery word. Long and short forms share a class,
  // as GD and POSTE RESTANTE do in 3. SUCC and STN are station words and get -1. "gd" gets -1 as
  // well: the comparison respects case, so callers must pass upper-case text.
  for (const Case& c : {Case{"CP", 0}, Case{"PO BOX", 0}, Case{"RURAL ROUTE", 1}, Case{"SS", 2},
                        Case{"GD", 3}, Case{"POSTE RESTANTE", 3}, Case{"PR", 4}, Case{"MR", 5},
                        Case{"IM", 5}, Case{"SUCC", -1}, Case{"STN", -1}, Case{"", -1},
                        Case{"gd", -1}}) {
    EXPECT_EQ(ClassifyCanadianDeliveryWord(T(c.word)), c.cls) << c.word;
    // Class 0 is a hit, so the test has to be >= 0; treating the class as a truth value would lose
    // CP and PO BOX.
    EXPECT_EQ(IsCanadianDeliveryWord(T(c.word)), c.cls >= 0) << c.word;
  }
}

TEST_F(CanadianWordTestsTest, MembershipTests) {
  EXPECT_TRUE(IsCanadianStreetType(T("RUE")));
  EXPECT_TRUE(IsCanadianStreetType(T("ABBEY")));
  // A type counts in any of its forms, the French and the short ones included, and so do the types
  // of the single-word table such as ABBEY.
  EXPECT_TRUE(IsCanadianStreetType(T("BOUL")));
  EXPECT_FALSE(IsCanadianStreetType(T("RGE")));  // only in a pattern
  EXPECT_FALSE(IsCanadianStreetType(T("")));
  EXPECT_TRUE(IsCanadianDirectional(T("SUD-OUEST")));
  EXPECT_TRUE(IsCanadianDirectional(T("O")));
  EXPECT_FALSE(IsCanadianDirectional(T("NTH")));
  EXPECT_TRUE(IsCanadianProvince(T("QU\xC9" "BEC")));
  EXPECT_TRUE(IsCanadianProvince(T("NFLD")));
  EXPECT_FALSE(IsCanadianProvince(T("OM")));
  // A pattern cell of the table is not a name, although it stands in the same table as the names.
  EXPECT_FALSE(IsCanadianProvince(T("__ILE DU PRINCE EDOUARD^^__")));
}

TEST_F(CanadianWordTestsTest, UnitWordsWholeOrWordByWord) {
  EXPECT_TRUE(IsCanadianUnitWord(T("PH")));
  EXPECT_TRUE(IsCanadianUnitWord(T("UNIT\xC9")));
  EXPECT_TRUE(IsCanadianUnitWord(T("2ND FLOOR")));
  // No entry has to hold the whole text: PH and TH are each unit words, and that is enough. MAIN
  // STREET fails because its words are not.
  EXPECT_TRUE(IsCanadianUnitWord(T("PH TH")));
  EXPECT_FALSE(IsCanadianUnitWord(T("MAIN STREET")));
  EXPECT_FALSE(IsCanadianUnitWord(T("")));
  // Lower case is not recognised here either.
  EXPECT_FALSE(IsCanadianUnitWord(T("apt")));
  // Blanks other than U+0020 separate words too (a tab once made the test
  // call itself on the same text for ever).
  EXPECT_TRUE(IsCanadianUnitWord(T("2ND\tFLOOR")));
  EXPECT_FALSE(IsCanadianUnitWord(T("MAIN\tSTREET")));
  EXPECT_TRUE(IsCanadianUnitWord(T("  APT  ")));
  // The second text may be empty, but the first may not be any other word: APT with nothing
  // passes, MAIN with nothing fails.
  EXPECT_TRUE(AreCanadianUnitWords(T("APT"), T("")));
  EXPECT_TRUE(AreCanadianUnitWords(T("APT"), T("SUITE")));
  EXPECT_FALSE(AreCanadianUnitWords(T("APT"), T("MAIN")));
  EXPECT_FALSE(AreCanadianUnitWords(T("MAIN"), T("")));
}

TEST_F(CanadianWordTestsTest, SameGroupTests) {
  struct Case {
    bool (*test)(const UniString&, const UniString&);
    const char* a;
    const char* b;
    bool same;
  };
  // Two words are the same when they belong to one group, whatever their language or form: RUE and
  // ST are both STREET. RGE occurs only inside a pattern and so joins no group. For stations the
  // rest must agree too, so "STN B" and "SUCC A" differ. Equal texts without a station word, MAIN
  // and MAIN, are not the same station, while two empty street types are the same.
  const Case cases[] = {
      {IsSameCanadianStreetType, "STREET", "RUE", true},
      {IsSameCanadianStreetType, "RUE", "ST", true},
      {IsSameCanadianStreetType, "AVE", "RGE", false},
      {IsSameCanadianStreetType, "ABBEY", "ABBEY", true},
      {IsSameCanadianStreetType, "ABBEY", "BAY", false},
      {IsSameCanadianStreetType, "", "", true},
      {IsSameCanadianDirectional, "OUEST", "W", true},
      {IsSameCanadianDirectional, "NORTH EAST", "NE", true},
      {IsSameCanadianDirectional, "N", "NE", false},
      {IsSameCanadianProvince, "QU\xC9" "BEC", "PQ", true},
      {IsSameCanadianProvince, "NL", "NFLD", true},
      {IsSameCanadianProvince, "ON", "QC", false},
      {IsSameCanadianStation, "SUCC A", "STN A", true},
      {IsSameCanadianStation, "STN A", "SUCC A", true},
      {IsSameCanadianStation, "MAIN", "MAIN", false},
      {IsSameCanadianStation, "STN B", "SUCC A", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.test(T(c.a), T(c.b)), c.same) << c.a << " / " << c.b;
  }
}

TEST_F(CanadianWordTestsTest, StripStreetType) {
  struct Case {
    const char* text;
    const char* word;
    std::int32_t found;
    const char* out;  // "-": left unchanged
  };
  // The return value and the output are checked apart, because 1 does not promise that the output
  // was written: MAIN with ST returns 1 and leaves it alone. "MAIN STREET" loses its type and the
  // blank before it, while a lone AVE is kept, as a street needs some name.
  for (const Case& c : {Case{"MAIN STREET", "STREET", 1, "MAIN"}, Case{"MAIN STREET", "STREETS", 0, "-"},
                        Case{"MAIN", "ST", 1, "-"}, Case{"AVE", "AVE", 1, "AVE"},
                        Case{"XAVE", "AVE", 1, ""}, Case{"GREEN BAY", "BAY", 0, "-"}}) {
    // Starts as "-", so that an untouched output differs from one set to an empty text.
    UniString out = T("-");
    EXPECT_EQ(StripCanadianStreetType(out, T(c.text), T(c.word)), c.found) << c.text;
    EXPECT_EQ(Narrow(out), c.out) << c.text;
  }
}

TEST_F(CanadianWordTestsTest, RuralWordsOnlyWithARuralPostalCode) {
  const std::unique_ptr<CanadaProbe> p = Make();
  struct Case {
    const char* postalCode;
    const char* word;
    bool boxOnly;
    bool allowed;
  };
  // RR needs a rural code: N0E1K0 allows it, M5V2T6 does not, and an empty code counts as not
  // rural. Two characters are enough, as "N0" shows. With boxOnly set, RR is refused even in a
  // rural area, while CP passes anywhere. SUCC is no delivery word and fails despite the rural
  // code.
  for (const Case& c : {Case{"N0E1K0", "RR", false, true}, Case{"M5V2T6", "RR", false, false},
                        Case{"N0E1K0", "RR", true, false}, Case{"M5V2T6", "CP", true, true},
                        Case{"", "GD", false, false}, Case{"N0E1K0", "", false, false},
                        Case{"N0E1K0", "SUCC", false, false}, Case{"N0", "IM", false, true}}) {
    // One processor serves all the cases, so the code is overwritten each time, also with the
    // empty one.
    p->m_usReferencePostalCode = T(c.postalCode);
    EXPECT_EQ(p->IsCanadianDeliveryWordAllowed(T(c.word), c.boxOnly), c.allowed)
        << c.postalCode << " " << c.word;
  }
}

TEST_F(CanadianWordTestsTest, TrailingProvinceBecomesTheProvince) {
  const std::unique_ptr<CanadaProbe> p = Make();
  CandidateRecord c(&allocator);
  UniString text = T("12 Main St On");
  // The province is found in any case but keeps its spelling, "On". It leaves the text together
  // with the blank before it.
  EXPECT_TRUE(p->SplitTrailingProvinceAndLocality(c, text));
  EXPECT_EQ(Narrow(text), "12 Main St");
  ASSERT_EQ(c.GetProvinceCount(), 1u);
  EXPECT_EQ(Narrow(c.GetProvinceElementList(0, 0).JoinText()), "On");
  // A second province goes to a residue entry.
  UniString again = T("Main Qc");
  // The same candidate is used on purpose: its province is already filled with "On", so "Qc" must
  // not be added beside it.
  EXPECT_TRUE(p->SplitTrailingProvinceAndLocality(c, again));
  EXPECT_EQ(c.GetProvinceCount(), 1u);
  ASSERT_EQ(c.GetResidueCount(), 1u);
  EXPECT_EQ(Narrow(c.GetResidueElementList(0, 1).JoinText()), "Qc");
  UniString none = T("12 MAIN XYZZYQ");
  // On failure the text is left untouched, so the caller can go on with it.
  EXPECT_FALSE(p->SplitTrailingProvinceAndLocality(c, none));
  EXPECT_EQ(Narrow(none), "12 MAIN XYZZYQ");
}

TEST_F(CanadianWordTestsTest, SameNameStreetsWithTypesBeforeAndAfter) {
  const std::unique_ptr<CanadaProbe> p = Make();
  // Element 2 is the name, 3 the type before it and 4 the type after it. Empty types are not set
  // at all. The house number needs a street part of its own, and that part is how the entry that
  // stays is recognised.
  auto street = [](CandidateRecord& c, const char* pre, const char* name, const char* post,
                   bool number) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, T(name));
    if (*pre != 0) c.SetStreetElementListText(s, 3, T(pre));
    if (*post != 0) c.SetStreetElementListText(s, 4, T(post));
    if (number) c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, T("12"));
  };
  {
    CandidateRecord c(&allocator);
    street(c, "RUE", "Principale", "", true);
    street(c, "", "PRINCIPALE", "ST", false);
    // The names are compared without regard to case, and RUE and ST are the same type, so the
    // entries are one street. The one without a number is taken out and ends up as residue.
    EXPECT_TRUE(p->ResolveSameNameStreets(c, 0, 1));
    ASSERT_EQ(c.GetStreetCount(), 1u);
    EXPECT_EQ(c.GetStreetPartCount(0), 1u);  // the numbered entry stays
    EXPECT_EQ(c.GetResidueCount(), 1u);
  }
  {
    CandidateRecord c(&allocator);
    street(c, "AVE", "MAIN", "", false);
    street(c, "", "MAIN", "ST", true);
    // The refusal must leave both entries in place, because the next street relies on getting
    // index 2.
    EXPECT_FALSE(p->ResolveSameNameStreets(c, 0, 1));  // AVE and ST differ
    street(c, "RUE", "MAIN", "", false);
    // The entry with its type in front is passed first, though it has the higher index. Of the
    // three streets only RUE MAIN and MAIN ST merge, so two remain.
    EXPECT_TRUE(p->ResolveSameNameStreets(c, 2, 1));
    EXPECT_EQ(c.GetStreetCount(), 2u);
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
