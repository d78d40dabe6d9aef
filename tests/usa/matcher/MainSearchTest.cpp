// From the parsed address to candidates: the ZIP and city pass, the main
// search over the street-key items and the number try with the last-line
// and range-entry fill.

#include <gtest/gtest.h>

#include <string>

#include "base/Exceptions.h"
#include "text/UniStringTestSupport.h"
#include "usa/CassProcessor.h"
#include "usa/matcher/LocalityText.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::UsReferenceWriter;

// An empty value returns before GetBuffer is called, so its buffer pointer is never handed to
// std::string.
std::string S(const LazyByteString& f) {
  const ByteString& s = f.Get();
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

// Each test follows one order: add records to a writer, Open it, Parse the request, then search.
// Parse only fills fields of the request, so a test that wants a different flag or field has to
// set it after Parse.
class MainSearchTest : public Testing::UsReferenceFixture {
 protected:

  // 123 MAIN ST, SPRINGFIELD IL 62701, as the line parser leaves it.
  void Parse(const char* number, const char* name, const char* suffix) {
    p->RunFlags[7] = 1;
    p->RunFlags[kRunHasStreet] = 1;
    std::string line = std::string(number) + " " + name + " " + suffix;
    // The blanks are added even around empty parts, so Parse("", "PO BOX", "") leaves " PO BOX "
    // as the delivery line.
    p->Input.DeliveryLine.AssignCString(line.c_str());
    p->Input.Zip.AssignCString("62701");
    // The parsed and the accepted address get equal values here and below, so a difference between
    // them comes only from the search or from a test that changes one of them later.
    for (UsAddressParts* parts : {&p->Parsed.Parts, &p->Standard.Parts}) {
      parts->StreetName.SetCString(name);
      parts->StreetSuffix.SetCString(suffix);
      // Joined last, once the name and suffix it depends on are in place.
      parts->JoinStreet();
    }
    p->Parsed.PrimaryNumber.AssignCString(number);
    p->Standard.PrimaryNumber.AssignCString(number);
    for (ByteString* city : {&p->Parsed.City, &p->Standard.City}) city->AssignCString("SPRINGFIELD");
    for (ByteString* state : {&p->Parsed.State, &p->Standard.State}) state->AssignCString("IL");
    for (ByteString* zip : {&p->Parsed.Zip, &p->Standard.Zip}) zip->AssignCString("62701");
  }
  // Runs the pass and the main search over every street-key item.
  bool Search() {
    // The pass has to come first, since it supplies the work items that the loop below walks. If
    // it fails, nothing is searched.
    if (!matcher->SearchByZipAndCity(*p, 1)) return false;
    bool found = false;
    // The walk starts at the matcher's mark, not at 0, and leaves out earlier items.
    for (std::uint64_t i = matcher->m_stMark; i < matcher->m_workItems.Count(); ++i) {
      const CassWorkItem& item = *matcher->m_workItems[i];
      // One of the three key bits is enough. An item with none of them is skipped and does not
      // affect the result.
      if ((item.KindFlags & (kWorkItemStreetKey | kWorkItemPoBoxKey | kWorkItemGeneralDeliveryKey)) == 0) {
        continue;
      }
      // The call stands to the left of ||, so every key item is searched even after a hit. With
      // the operands swapped, the first hit would cut off the remaining items and their
      // candidates.
      found = matcher->SearchWorkItem(*p, item, false) || found;
    }
    return found;
  }

  UsReferenceWriter w;
};

// Number 123 lies in 101~199, so the candidate must carry that record's add-on 1234 and route
// C001. The other two records are decoys: 200=298 shares the street but not the range, and OAK AVE
// shares only the ZIP code and city.
TEST_F(MainSearchTest, TheStreetRangeGivesTheAddOnRouteAndType) {
  w.AddAddresses({
      {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234, 'S', "C001"},
      {"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "200=298", 2200, 2299, 'S', "C002"},
      {"62701", "SPRINGFIELD", "IL", "", "OAK", "AVE", "", "1~99", 4000, 4099, 'S', "C003"},
  });
  Open(w);
  Parse("123", "MAIN", "ST");
  ASSERT_TRUE(Search());
  ASSERT_GE(matcher->CandidateCount(), 1u);
  const CassCandidate* hit = nullptr;
  // The hit is looked up by its add-on because the test fixes neither the number of candidates nor
  // their order. If none has 1234, hit stays null and the assertion below ends the test before it
  // is dereferenced.
  for (std::uint64_t i = 0; i < matcher->CandidateCount(); ++i) {
    if (S(matcher->Candidate(i).Zip4) == "1234") hit = &matcher->Candidate(i);
  }
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(S(hit->Zip), "62701");
  EXPECT_EQ(S(hit->State), "IL");
  EXPECT_EQ(S(hit->City), "SPRINGFIELD");
  EXPECT_EQ(S(hit->CarrierRoute), "C001");
  EXPECT_EQ(S(hit->RecordType), "S");
  EXPECT_EQ(S(hit->BaseAlternateCode), "B");
  EXPECT_EQ(S(hit->PrimaryNumber), "123");
  EXPECT_EQ(S(hit->Parts.WholeStreet), "MAIN ST");
  EXPECT_EQ(hit->MatchKind, 13u);  // in the range
  EXPECT_EQ(hit->ZipScore, 10000u);
  EXPECT_EQ(hit->StateScore, 10000u);
  EXPECT_EQ(hit->MatchFlags[33], 1);
  // The even range of the same street did not take the odd number, and the
  // other street was not made a candidate.
  for (std::uint64_t i = 0; i < matcher->CandidateCount(); ++i) {
    EXPECT_NE(S(matcher->Candidate(i).Zip4), "2200");
    EXPECT_NE(S(matcher->Candidate(i).Parts.StreetName), "OAK");
  }
}

// 501 is above 199, the end of the only range. A false result does not mean an empty candidate
// list: the street itself remains as a candidate, with an empty add-on and match flag 15 set.
TEST_F(MainSearchTest, ANumberOutsideEveryRangeFindsNothing) {
  w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234,
                   'S', "C001"}});
  Open(w);
  Parse("501", "MAIN", "ST");
  EXPECT_FALSE(Search());
  ASSERT_EQ(matcher->CandidateCount(), 1u);  // the street, without a number
  EXPECT_EQ(matcher->Candidate(0).Zip4.Get().GetLength(), 0u);
  EXPECT_EQ(matcher->Candidate(0).MatchFlags[15], 1);
}

// The matcher remembers between calls which ids it has evaluated, so repeating an item returns
// false and adds no candidate. A test that wants to search the same records again therefore needs
// a new matcher.
TEST_F(MainSearchTest, AnIdReachedTwiceIsEvaluatedOnce) {
  w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234,
                   'S', "C001"}});
  Open(w);
  Parse("123", "MAIN", "ST");
  ASSERT_TRUE(Search());
  const std::uint64_t n = matcher->CandidateCount();
  // Search returned true, so at least one item exists and Count() - 1 cannot wrap around.
  const CassWorkItem& item = *matcher->m_workItems[matcher->m_workItems.Count() - 1];
  EXPECT_FALSE(matcher->SearchWorkItem(*p, item, false));
  EXPECT_EQ(matcher->CandidateCount(), n);
}

// The unit steps of a street-key item. Each case writes one MAIN ST record
// of the given range and runs the search on a fresh matcher and request.
class MainSearchUnitStepsTest : public MainSearchTest {
 protected:
  // The cases fill this struct by position, so the order of the fields matters. In {"12-4", "12",
  // "4", true, true, false, false, "FLUSHING"} the four flags are pending unit, certified,
  // delivery-point scope and number cleanup.
  struct Request {
    const char* range;
    const char* number;
    const char* unit = "";
    bool pendingUnit = false;  // the unit was split off the number earlier
    bool certified = true;
    bool deliveryPointScope = false;
    bool numberCleanup = false;
    const char* city = "SPRINGFIELD";
  };
  // Replaces the matcher, the request and the table manager, so ids already evaluated and request
  // fields changed by one case cannot reach the next. Pointers and references into the old objects
  // are invalid afterwards; take them only after Run returns.
  bool Run(const Request& r) {
    // Teardown goes from the matcher through the request to the manager, and the rebuild starts
    // with the manager again.
    matcher.reset();
    CassProcessor::Destruct({&working, p});
    manager.Destroy();
    manager.Construct(&objects, &preloadHeap, /*memoryMapped=*/false);
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
    // A local writer holds just this case's record. The fixture's w would keep the records of
    // earlier cases.
    UsReferenceWriter writer;
    writer.AddAddresses(
        {{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", r.range, 1234, 1234, 'S', "C001"}});
    Open(writer);
    Parse(r.number, "MAIN", "ST");
    p->CertifiedMode = r.certified ? 1 : 0;
    p->DeliveryPointLevelScope = r.deliveryPointScope ? 1 : 0;
    p->RunFlags[11] = r.numberCleanup ? 1 : 0;
    p->RunFlags[51] = r.pendingUnit ? 1 : 0;
    // Must follow Parse, which sets SPRINGFIELD in both places. Only the accepted city changes, so
    // the Flushing case is decided with a parsed city that is still SPRINGFIELD.
    p->Standard.City.AssignCString(r.city);
    for (ByteString* u : {&p->Parsed.UnitNumber1, &p->Standard.UnitNumber1}) u->AssignCString(r.unit);
    for (ByteString* d : {&p->Parsed.UnitType1, &p->Standard.UnitType1}) {
      // The designator "#" is given only along with a unit, so a request without a unit has both
      // fields empty.
      d->AssignCString(*r.unit != 0 ? "#" : "");
    }
    return Search();
  }
  static std::string T(const ByteString& b) { return std::string(b.GetBuffer(), b.GetLength()); }
};

// The number and unit may change only when another form fits. For 12B against 12-14, the split
// gives number 12 and unit B with "#". Against 12A neither 12B nor 12 fits, so the request gets
// 12B back and no unit. A pending unit 4 beside 12 becomes 12-4, or 124 in Flushing, which still
// finds the record written 12-4; the unit fields are then emptied and the pending flag is cleared.
// The try without blanks finds 12 but leaves the text "1 2".
TEST_F(MainSearchUnitStepsTest, TheNumberIsTriedInItsOtherForms) {
  struct Case {
    const char* what;
    Request request;
    bool found;
    const char *number, *unit, *designator;
    bool pendingAfter;
  } cases[] = {
      {"a trailing letter becomes the unit", {"12-14", "12B"}, true, "12", "B", "#", false},
      {"the split is undone when 12 fits no better", {"12A", "12B"}, false, "12B", "", "", false},
      {"no split in a delivery-point scope outside certified mode",
       {"12-14", "12B", "", false, false, true}, false, "12B", "", "", false},
      {"a pending unit is joined with a hyphen", {"12-4", "12", "4", true}, true, "12-4", "", "",
       false},
      {"Flushing joins it without one",
       {"12-4", "12", "4", true, true, false, false, "FLUSHING"}, true, "124", "", "", false},
      {"a pending unit nothing fits stays pending", {"12A", "12", "4", true}, false, "12", "4",
       "#", true},
      {"a number cleanup tries the number without blanks",
       {"12", "1 2", "", false, true, false, true}, true, "1 2", "", "", false},
      {"no cleanup, no such try", {"12", "1 2"}, false, "1 2", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Run(c.request), c.found);
    // Both copies of the address are compared, since a split, a join or an undo has to reach both
    // alike.
    EXPECT_EQ(T(p->Parsed.PrimaryNumber), c.number);
    EXPECT_EQ(T(p->Standard.PrimaryNumber), c.number);
    EXPECT_EQ(T(p->Parsed.UnitNumber1), c.unit);
    EXPECT_EQ(T(p->Standard.UnitNumber1), c.unit);
    EXPECT_EQ(T(p->Parsed.UnitType1), c.designator);
    EXPECT_EQ(p->RunFlags[51] != 0, c.pendingAfter);
  }
}

// The record is N123 and the request 123, so the first run fails while no directional is set. It
// still leaves the street candidate whose parts the direct calls below need.
TEST_F(MainSearchUnitStepsTest, APostDirectionalIsTriedInFrontOfTheNumber) {
  ASSERT_FALSE(Run({"N123", "123"}));
  p->Parsed.Parts.PostDirectional.SetCString("N");
  const CassWorkItem& item = *matcher->m_workItems[matcher->m_workItems.Count() - 1];
  const UsAddressParts& parts = matcher->LastCandidate().Parts;
  // Only after the evaluator's post-directional status, with both the
  // cleanup and the join allowed.
  p->RunFlags[11] = 1;
  EXPECT_FALSE(matcher->TryNumberWithUnits(*p, item, 0, parts, 9));
  p->RunFlags[42] = 1;
  // Flag 42 is now set, but the last argument is 1 instead of 9, and that alone is enough for a
  // refusal.
  EXPECT_FALSE(matcher->TryNumberWithUnits(*p, item, 0, parts, 1));
  // With both conditions met, N and 123 are tried as N123, which is the record's range.
  ASSERT_TRUE(matcher->TryNumberWithUnits(*p, item, 0, parts, 9));
  EXPECT_EQ(S(matcher->LastCandidate().Zip4), "1234");
  EXPECT_EQ(matcher->LastCandidate().Parts.Codes[0], 10000);
  // The joined form serves the lookup only; the request keeps 123.
  EXPECT_EQ(T(p->Parsed.PrimaryNumber), "123");
}

// The range 1~9 takes none of the numbers, so the mark is seen on a candidate left without a
// range. Two final letters beside unit 4 set match flag 35 in either mode, but the status digit 8
// appears only in certified mode. A single letter, as in 12A, sets neither.
TEST_F(MainSearchUnitStepsTest, ANumberEndingInTwoLettersBesideAUnitIsMarked) {
  struct Case {
    const char* number;
    bool certified;
    bool marked;
    int digit;  // at positions 0 and 2
  } cases[] = {
      {"12AB", true, true, 8},
      {"12AB", false, true, 0},
      {"12A", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Request r{"1~9", c.number, "4"};
    r.certified = c.certified;
    ASSERT_FALSE(Run(r));
    EXPECT_EQ(matcher->LastCandidate().MatchFlags[35] != 0, c.marked);
    EXPECT_EQ(p->ElementStatus.GetDigit1(0), c.digit);
    EXPECT_EQ(p->ElementStatus.GetDigit1(2), c.digit);
    EXPECT_EQ(p->ElementStatus.GetDigit1(1), 0);
  }
}

// ONE MAIN gives number 1 and street MAIN, but only while the request has no number of its own;
// with 7 given, the name stays whole. FIRST is not taken as a number.
TEST_F(MainSearchTest, ASpelledNumberBeforeTheStreetBecomesThePrimaryNumber) {
  struct Case {
    const char* number;
    const char* name;
    const char *numberAfter, *nameAfter;
  } cases[] = {
      {"", "ONE MAIN", "1", "MAIN"},
      {"7", "ONE MAIN", "7", "ONE MAIN"},   // the input has its number
      {"", "FIRST MAIN", "", "FIRST MAIN"},  // an ordinal stays a name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UsReferenceWriter writer;
    writer.AddAddresses(
        {{"62701", "SPRINGFIELD", "IL", "", "ELM", "ST", "", "1~9", 1234, 1234, 'S', "C001"}});
    matcher.reset();
    CassProcessor::Destruct({&working, p});
    manager.Destroy();
    manager.Construct(&objects, &preloadHeap, /*memoryMapped=*/false);
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
    Open(writer);
    // The work items of ELM ST; then the input street becomes another one,
    // whose known alternative ELM ST is, so that the search takes the ELM
    // record although the names differ.
    Parse("", "ELM", "ST");
    // The pass is called directly instead of through Search, which would evaluate the ELM ids at
    // once. They would then be skipped when searched again under the changed street.
    ASSERT_TRUE(matcher->SearchByZipAndCity(*p, 1));
    Parse(c.number, c.name, "ST");
    p->LookupStrings[0].AssignCString("ELM ST");
    // The count goes with the array: it tells how many lookup strings are filled.
    p->LookupStringCount = 1;
    for (std::uint64_t i = matcher->m_stMark; i < matcher->m_workItems.Count(); ++i) {
      const CassWorkItem& item = *matcher->m_workItems[i];
      // The result is ignored because the test is about what the search does to the request, not
      // about a range fit.
      if ((item.KindFlags & kWorkItemStreetKey) != 0) matcher->SearchWorkItem(*p, item, false);
    }
    ASSERT_GE(matcher->CandidateCount(), 1u);
    EXPECT_EQ(std::string(p->Parsed.PrimaryNumber.GetBuffer(), p->Parsed.PrimaryNumber.GetLength()),
              c.numberAfter);
    EXPECT_EQ(S(p->Parsed.Parts.StreetName), c.nameAfter);
    EXPECT_EQ(S(p->Standard.Parts.StreetName), c.nameAfter);
  }
}

// The limit is inclusive: 126,000 ids are accepted and 126,001 refused.
TEST_F(MainSearchTest, AnIdRangeOfMoreThan126000IdsIsNotSearched) {
  w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234,
                   'S', "C001"}});
  Open(w);
  Parse("123", "MAIN", "ST");
  CassWorkItem item(&working);
  item.KindFlags = kWorkItemStreetKey;
  // No start, or too many ids: refused before the table is read.
  item.StreetKey.idListOffset = 0;
  item.StreetKey.idCount = 1;
  EXPECT_FALSE(matcher->SearchWorkItem(*p, item, false));
  // A start other than 0 rules out the first reason for refusal, so only the count can cause this
  // one.
  item.StreetKey.idListOffset = 4;
  item.StreetKey.idCount = 126001;
  EXPECT_FALSE(matcher->SearchWorkItem(*p, item, false));
  EXPECT_EQ(matcher->CandidateCount(), 0u);
  // 126,000 ids are read: the range runs past this small table, which the
  // table view refuses.
  item.StreetKey.idCount = 126000;
  // The exception is the proof that 126,000 passed the limit check, because a refusal would have
  // returned false without reading.
  EXPECT_THROW(matcher->SearchWorkItem(*p, item, false), ZBRL::Exception::AssertException);
}

TEST_F(MainSearchTest, ASecondBoxNumberThatFitsMarksTheFirstCandidatesKind) {
  // A PO box given twice ("PO BOX 25" beside a second box text): the second
  // box text is tried first, and its fit sets the kind of the matcher's
  // first candidate to 2.
  w.AddAddresses(
      {{"62701", "SPRINGFIELD", "IL", "", "PO BOX", "", "", "1~99", 2500, 2599, 'P', "C001"}});
  Open(w);
  Parse("", "PO BOX", "");
  // Parse has just set the street flag, so it is cleared here to leave a request with a PO box
  // only.
  p->RunFlags[kRunHasStreet] = 0;
  p->RunFlags[kRunHasPoBox] = 1;
  // The primary number is empty, so the 25 found on the candidate below can come only from this
  // field.
  p->Parsed.DualBoxNumber.AssignCString("25");
  p->Standard.DualBoxNumber.AssignCString("25");
  ASSERT_TRUE(Search());
  ASSERT_GE(matcher->CandidateCount(), 1u);
  EXPECT_EQ(S(matcher->Candidate(0).Parts.StreetName), "PO BOX");
  EXPECT_EQ(S(matcher->Candidate(0).PrimaryNumber), "25");
  EXPECT_EQ(matcher->Candidate(0).MatchKind, 2u);
}

// The last two characters are usage and kind, so "X" alone yields just a kind. SPRINGFIELD_IL+17YB
// splits into city, state IL, code 17, usage Y and kind B. Without an alternate name the last line
// is the city. ELM PARK, placed before the state, replaces it, while the Puerto Rico text keeps
// BAYAMON and the trailing blank of its alternate. A leading "+" stays part of the name, and in
// A_B_CNA the C lands in no field.
TEST(LocalityTextTest, Fields) {
  struct Case {
    const char* text;
    const char *city, *state, *alternate, *lastLine, *code, *usage, *kind;
  } cases[] = {
      {"", "", "", "", "", "", "", ""},
      {"X", "", "", "", "", "", "", "X"},
      {"SPRINGFIELDNA", "SPRINGFIELD", "", "", "SPRINGFIELD", "", "N", "A"},
      {"SPRINGFIELD_IL+17YB", "SPRINGFIELD", "IL", "", "SPRINGFIELD", "17", "Y", "B"},
      {"BAYAMON_PR!URB SIERRA NA", "BAYAMON", "PR", "URB SIERRA ", "BAYAMON", "", "N", "A"},
      {"ELMWOOD!ELM PARK_MANA", "ELMWOOD", "MA", "ELM PARK", "ELM PARK", "", "N", "A"},
      {"+TOWNNA", "+TOWN", "", "", "+TOWN", "", "N", "A"},
      {"A_B_CNA", "A", "B", "", "A", "", "N", "A"},  // the leftmost "_" decides
  };
  UniStringTesting::TestAllocator allocator;
  for (const Case& c : cases) {
    // A new candidate for each text, so a field the split leaves unset shows as empty rather than
    // holding the previous case's value.
    CassCandidate candidate(&allocator);
    SplitLocalityText(&allocator, ByteString(&allocator, c.text), candidate);
    EXPECT_EQ(S(candidate.City), c.city) << c.text;
    EXPECT_EQ(S(candidate.State), c.state) << c.text;
    EXPECT_EQ(S(candidate.CityAlternative), c.alternate) << c.text;
    EXPECT_EQ(S(candidate.LocalityLastLine), c.lastLine) << c.text;
    EXPECT_EQ(S(candidate.LocalityCode), c.code) << c.text;
    EXPECT_EQ(S(candidate.NameUsage), c.usage) << c.text;
    EXPECT_EQ(S(candidate.NameKind), c.kind) << c.text;
  }
}

}  // namespace
}  // namespace QV
