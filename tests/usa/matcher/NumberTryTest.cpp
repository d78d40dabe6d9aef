// The number try's text adjustments: the surplus that the range matcher
// finds in a number (a trailing letter, a part after a hyphen, a mail-stop
// number) moves into the request's unit fields, or the number is rewritten
// into the form the range has.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "usa/CassProcessor.h"
#include "usa/HouseNumberMatch.h"
#include "usa/matcher/UsTableRoles.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::UsReferenceWriter;

// Runs house numbers against the ranges of a single street record and checks what the number try
// leaves behind. Try writes a fresh reference table, searches it with a number that fits nothing
// so that the street becomes the last candidate, then sets the flags and unit fields of the case
// and calls MatchNumberToRanges. The tests read the outcome from the matcher's candidates and the
// processor's Parsed and Standard fields, which last until the next Try rebuilds them. One test
// also calls AddCandidatesFromMatches itself, with fits made by hand.
std::string T(const ByteString& b) {
  return b.GetLength() == 0 ? std::string() : std::string(b.GetBuffer(), b.GetLength());
}
std::string S(const LazyByteString& f) { return T(f.Get()); }

class NumberTryTest : public Testing::UsReferenceFixture {
 protected:
  // The case tables fill this by position, so a field inserted in the middle shifts the values of
  // existing rows; new fields belong at the end. For example, {"12", "12-5", "", "", true, false,
  // false, false, true} reaches puertoRico with its ninth value.
  struct Request {
    const char* range;
    const char* number;
    const char* designator = "";
    const char* unit = "";
    bool certified = true;
    bool deliveryPointScope = false;
    bool shiftPending = false;  // request flag 52 already set
    bool splitPending = false;  // request flag 51
    bool puertoRico = false;    // request flag 11
    const char* name = "MAIN";
    const char* suffix = "ST";
    // ZIPs of the record's entries after the first, which stays in the record's own 62701. Three
    // ranges with {"62701", "62702"} therefore put two entries in 62701 and the third in 62702.
    std::vector<std::string> entryZips = {};
    char recordType = 'S';
  };

  // One MAIN ST record of `range`; the search runs with a number that fits
  // nothing, so that the street is the last candidate, then the number of
  // the request is tried against the record alone.
  bool Try(const Request& r, std::string* number) {
    // Everything left from an earlier try is torn down before the new table is opened, so a loop
    // can call Try case after case without candidates, flags or moved unit texts carrying over.
    matcher.reset();
    CassProcessor::Destruct({&working, p});
    manager.Destroy();
    manager.Construct(&objects, &preloadHeap, /*memoryMapped=*/false);
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
    UsReferenceWriter writer;
    writer.AddAddresses(
        {{"62701", "SPRINGFIELD", "IL", "", r.name, r.suffix, "", r.range, 1234, 1234, r.recordType,
          "C001", r.entryZips}});
    Open(writer);
    p->RunFlags[7] = 1;
    p->RunFlags[kRunHasStreet] = 1;
    // The space before the suffix is added only when there is one, so a box request with an empty
    // suffix gives "99999 PO BOX" without a trailing blank.
    p->Input.DeliveryLine.AssignCString(
        (std::string("99999 ") + r.name + (*r.suffix != 0 ? " " : "") + r.suffix).c_str());
    p->Input.Zip.AssignCString("62701");
    // Parsed and Standard get the same street here and the same number, city, state and ZIP below,
    // so a later difference between the two comes from the try or from prepare_.
    for (UsAddressParts* parts : {&p->Parsed.Parts, &p->Standard.Parts}) {
      parts->StreetName.SetCString(r.name);
      parts->StreetSuffix.SetCString(r.suffix);
      parts->JoinStreet();
    }
    for (ByteString* n : {&p->Parsed.PrimaryNumber, &p->Standard.PrimaryNumber}) {
      n->AssignCString("99999");
    }
    for (ByteString* city : {&p->Parsed.City, &p->Standard.City}) city->AssignCString("SPRINGFIELD");
    for (ByteString* state : {&p->Parsed.State, &p->Standard.State}) state->AssignCString("IL");
    for (ByteString* zip : {&p->Parsed.Zip, &p->Standard.Zip}) zip->AssignCString("62701");
    EXPECT_TRUE(matcher->SearchByZipAndCity(*p, 1));
    const CassWorkItem* street = nullptr;
    // Starts at m_stMark and runs only the items with a street key. The pointer keeps the last one
    // searched, which is the item handed to MatchNumberToRanges.
    for (std::uint64_t i = matcher->m_stMark; i < matcher->m_workItems.Count(); ++i) {
      const CassWorkItem& item = *matcher->m_workItems[i];
      if ((item.KindFlags & kWorkItemStreetKey) == 0) continue;
      matcher->SearchWorkItem(*p, item, false);
      street = &item;
    }
    // Without a candidate LastCandidate would have nothing to return, so the setup failure is
    // reported here instead of showing up as a confusing mismatch in the test.
    if (street == nullptr || matcher->CandidateCount() == 0) {
      ADD_FAILURE() << "no street candidate";
      return false;
    }
    // The modes and flags of the case are set only after the search, so they act on the number try
    // and not on the way the street was found.
    p->CertifiedMode = r.certified ? 1 : 0;
    p->DeliveryPointLevelScope = r.deliveryPointScope ? 1 : 0;
    p->RunFlags[11] = r.puertoRico ? 1 : 0;
    p->RunFlags[51] = r.splitPending ? 1 : 0;
    p->RunFlags[52] = r.shiftPending ? 1 : 0;
    p->RunFlags[60] = 0;
    // Replaces the 99999 of the search, so that the request's number fields agree with the text
    // passed to the try.
    for (ByteString* n : {&p->Parsed.PrimaryNumber, &p->Standard.PrimaryNumber}) {
      n->AssignCString(r.number);
    }
    for (ByteString* u : {&p->Parsed.UnitNumber1, &p->Standard.UnitNumber1}) u->AssignCString(r.unit);
    for (ByteString* d : {&p->Parsed.UnitType1, &p->Standard.UnitType1}) {
      d->AssignCString(r.designator);
    }
    // The second unit pair starts empty, so a text found there afterwards was set aside by the
    // try, as "M/S" and "4" are in the mail-stop case.
    for (ByteString* s : {&p->Parsed.UnitType2, &p->Parsed.UnitNumber2, &p->Standard.UnitType2,
                          &p->Standard.UnitNumber2}) {
      s->Clear();
    }
    // Runs after all fields of the request are set, so it can override them, and before the
    // candidate's parts are copied, so changes to the last candidate still count.
    if (prepare_) prepare_();
    UsAddressParts parts(&working);
    parts.CopyFrom(matcher->LastCandidate().Parts);
    // A local text that the try may change while it works; its final content goes back through
    // `number`, which lets a test check that it was restored.
    ByteString text(&working, r.number);
    const bool found = matcher->MatchNumberToRanges(*p, *street, 0, parts, text, false);
    if (number != nullptr) *number = T(text);
    return found;
  }
  // Settings made just before the try.
  std::function<void()> prepare_;
};

TEST_F(NumberTryTest, SurplusTextMovesIntoTheUnitByTheKindOfFit) {
  // A row holds the request, then the expected state: `unit` is the parsed unit number and
  // `resultUnit` the standard one, the saved pair is the second parsed unit, `shift` is run flag
  // 52 and `extended` run flag 60.
  struct Case {
    const char* what;
    Request request;
    std::uint32_t kind;
    const char* number;  // the fitted number of the candidate
    const char *unit, *resultUnit, *designator, *savedDesignator, *savedUnit;
    bool shift, extended;
  } cases[] = {
      {"mail stop: the part after the hyphen is the stop number",
       {"12", "12-5", "MS", "", true}, 4, "12", "5", "5", "#", "MS", "", false, false},
      {"mail stop keeps its unit number aside", {"12", "12-5", "M/S", "4", true}, 4, "12", "5",
       "5", "#", "M/S", "4", false, false},
      {"a mail stop is not split in a delivery-point scope outside certified mode",
       {"12", "12-5", "MAILSTOP", "", false, true}, 4, "12-5", "", "", "MAILSTOP", "", "", false,
       false},
      {"hyphen part before the unit number", {"12", "12-5", "#", "7"}, 4, "12", "57", "7", "#", "",
       "", true, false},
      {"a moved unit replaces the unit number", {"12", "12-5", "#", "7", true, false, true}, 4,
       "12", "5", "7", "#", "", "", true, false},
      {"hyphen part becomes the unit", {"12", "12-5"}, 4, "12", "5", "5", "#", "", "", true, false},
      {"a Puerto Rico number keeps its hyphen",
       {"12", "12-5", "", "", true, false, false, false, true}, 4, "12-5", "", "", "", "", "",
       false, false},
      {"kind 3: digits and a letter after the hyphen", {"12", "12-5A"}, 3, "12", "5A", "5A", "#",
       "", "", true, false},
      {"kind 3 beside a unit number changes nothing", {"12", "12-5A", "#", "7"}, 3, "12-5A", "7",
       "7", "#", "", "", false, false},
      {"a trailing letter joins a numeric unit", {"12", "12b", "", "7"}, 5, "12", "7b", "7B", "#",
       "", "", true, false},
      {"a trailing letter replaces a unit of letters", {"12", "12B", "APT", "X"}, 5, "12", "B", "B",
       "#", "APT", "X", true, false},
      {"a trailing letter without a unit is kind 2", {"12", "12B"}, 2, "12B", "", "", "", "", "",
       false, false},
      {"letter part after the hyphen joins the unit", {"12", "12-A", "#", "7"}, 6, "12", "7A", "7",
       "#", "", "", false, true},
      {"letter part without a unit: the hyphen goes", {"12", "12-A"}, 6, "12A", "", "", "", "", "",
       false, false},
      {"a hyphen the range lacks goes", {"123", "12-3"}, 9, "123", "", "", "", "", "", false,
       false},
      {"a hyphen the number lacks is put in", {"12-3", "123"}, 10, "12-3", "", "", "", "", "",
       false, false},
      {"not while a unit split is pending",
       {"12-3", "123", "", "", true, false, false, true}, 10, "123", "", "", "", "", "", false,
       false},
      {"letters before the digits turn around", {"12A", "A12"}, 11, "12A", "", "", "", "", "",
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string after;
    // The try succeeds in all rows, even where the surplus stays in the number: "12-5A" beside
    // unit "7" still fits as kind 3, but neither number nor unit is changed.
    EXPECT_TRUE(Try(c.request, &after));
    const CassCandidate& cand = matcher->LastCandidate();
    EXPECT_EQ(cand.MatchKind, c.kind);
    EXPECT_EQ(S(cand.PrimaryNumber), c.number);
    EXPECT_EQ(S(cand.Zip4), "1234");
    EXPECT_EQ(T(p->Parsed.UnitNumber1), c.unit);
    // Checked apart from the parsed unit because the two can differ. For "12-5" with unit "7" the
    // parsed unit becomes "57" while the standard one stays "7"; for "12b" they become "7b" and
    // "7B".
    EXPECT_EQ(T(p->Standard.UnitNumber1), c.resultUnit);
    EXPECT_EQ(T(p->Parsed.UnitType1), c.designator);
    EXPECT_EQ(T(p->Parsed.UnitType2), c.savedDesignator);
    EXPECT_EQ(T(p->Parsed.UnitNumber2), c.savedUnit);
    // A flag that the request had already set is expected to be still set after the try.
    EXPECT_EQ(p->RunFlags[52] != 0, c.shift || c.request.shiftPending);
    EXPECT_EQ(p->RunFlags[60] != 0, c.extended);
    // The caller's number text is the one it passed in again.
    EXPECT_EQ(after, c.request.number);
  }
}

TEST_F(NumberTryTest, ATrailingLetterThatRepeatsTheUnitGoesToTheLineSlots) {
  // "12B" with unit "B": the letter is not put into the unit a second time
  // but kept in the request's line slots; the unit stays as it was.
  for (const char* unit : {"B", "b"}) {
    SCOPED_TRACE(unit);
    Request r{"12", "12B", "APT", unit};
    // Try has just put `unit` into both fields; this makes the standard one "B" in both passes. In
    // the second pass the parsed unit is "b", and the letter must still count as a repeat.
    prepare_ = [&] { p->Standard.UnitNumber1.AssignCString("B"); };
    EXPECT_TRUE(Try(r, nullptr));
    const CassCandidate& c = matcher->LastCandidate();
    EXPECT_EQ(c.MatchKind, 5u);
    EXPECT_EQ(S(c.PrimaryNumber), "12");
    EXPECT_EQ(T(p->Parsed.UnitNumber1), unit);
    EXPECT_EQ(T(p->Parsed.UnitType1), "APT");
    EXPECT_EQ(T(p->Parsed.UnitNumber2), "");
    // No text was moved into the unit, so the shift flag has to stay clear; a later hyphenated fit
    // would otherwise try to take text back out.
    EXPECT_EQ(p->RunFlags[52], 0);
    // The letter is kept exactly once: the first slot holds it and the second stays empty.
    EXPECT_EQ(T(p->Parsed.Residue.Lines[0]), "B");
    EXPECT_EQ(T(p->Parsed.Residue.Lines[1]), "");
  }
}

TEST_F(NumberTryTest, TheFitsMatchBytesAreKeptOnTheCandidate) {
  // A firm record's fit carries the range matcher's two match bytes (here
  // the zeros-adjusted one: the number had a leading zero the ranges lack);
  // a street record ("S") without a unit list marks both instead.
  struct Case {
    const char *range, *number;
    char type;
    std::uint8_t letterFollows, zerosAdjusted;
  } cases[] = {
      {"12", "12", 'F', 0, 0},
      {"12", "012", 'F', 0, 1},  // the number's leading zero is dropped
      {"12", "12", 'S', 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.range) + " / " + c.number + " / " + c.type);
    Request r{c.range, c.number};
    // The record type is the last field of Request, so it is assigned by name rather than by
    // spelling out all the defaults before it.
    r.recordType = c.type;
    EXPECT_TRUE(Try(r, nullptr));
    const CassCandidate& cand = matcher->LastCandidate();
    EXPECT_EQ(cand.MatchFlags[17], c.letterFollows);
    EXPECT_EQ(cand.MatchFlags[18], c.zerosAdjusted);
  }
}

TEST_F(NumberTryTest, ACountedLastLineMakesTheCityAnAlternateOne) {
  for (std::uint32_t count : {0u, 1u}) {
    SCOPED_TRACE(count);
    Request r{"12", "12"};
    prepare_ = [&] {
      // Set between the search and the try, on the candidate the search left, because the try
      // reads the count from there.
      matcher->LastCandidate().FirstCount = count;
      // A city unlike the record's, so that the locality likeness does not
      // mark the city as well.
      p->Parsed.City.AssignCString("QUINCY");
      p->Standard.City.AssignCString("QUINCY");
    };
    EXPECT_TRUE(Try(r, nullptr));
    EXPECT_EQ(matcher->LastCandidate().MatchFlags[14], count != 0 ? 1 : 0);
  }
}

TEST_F(NumberTryTest, ANumberIsRewrittenOncePerTry) {
  // Two entries that both fit: the second result sees the number as the
  // first left it, and neither rule applies to it again.
  struct Case {
    const char *range, *number;
    std::uint32_t kind;
    const char* rewritten;
  } cases[] = {
      {"12-3|12-3", "123", 10, "12-3"},  // not "12--3"
      {"12A|12A", "A12", 11, "12A"},     // not turned back to "A12"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Request r{c.range, c.number};
    // Puts the second entry in the same ZIP as the first, so the two fits differ only in their
    // entry index.
    r.entryZips = {"62701"};
    EXPECT_TRUE(Try(r, nullptr));
    const std::uint64_t n = matcher->CandidateCount();
    // Must stop the test here, since n - 2 below would wrap around for an unsigned count under 2.
    ASSERT_GE(n, 2u);
    for (std::uint64_t i : {n - 2, n - 1}) {
      EXPECT_EQ(matcher->Candidate(i).MatchKind, c.kind);
      EXPECT_EQ(S(matcher->Candidate(i).PrimaryNumber), c.rewritten);
    }
    // The newest candidate comes from the second entry, counted from 0, which shows that both
    // entries gave a result and not one entry twice.
    EXPECT_EQ(matcher->Candidate(n - 1).MatchedNameIndex, 1u);
  }
}

TEST_F(NumberTryTest, ANumberFittingNothingOffersOneCandidatePerLastLine) {
  // Three entries, the first two in 62701, the last in 62702.
  Request r{"1~9|11~19|21~29", "99999"};
  r.entryZips = {"62701", "62702"};
  for (bool interactive : {true, false}) {
    SCOPED_TRACE(interactive ? "interactive" : "batch");
    prepare_ = [&] { p->InteractiveMode = interactive ? 1 : 0; };
    // Despite its name this is the count after the failed try, so the last two candidates are the
    // groups made from the three entries.
    const std::uint64_t before = [&] {
      EXPECT_FALSE(Try(r, nullptr));
      return matcher->CandidateCount();
    }();
    // Outside interactive mode no ranges are offered for choice, so the names text of the last
    // candidate is empty and the group checks do not apply.
    if (!interactive) {
      EXPECT_EQ(S(matcher->LastCandidate().NamesText), "");
      continue;
    }
    ASSERT_GE(before, 2u);
    const CassCandidate& a = matcher->Candidate(before - 2);
    const CassCandidate& b = matcher->Candidate(before - 1);
    // Neighbouring entries with the same last line are joined into one text. The second group
    // starts at the third entry, hence its first index of 2 below.
    EXPECT_EQ(S(a.NamesText), "1~9|11~19");
    EXPECT_EQ(a.FirstNameIndex, 0u);
    EXPECT_EQ(S(a.Zip), "62701");
    EXPECT_EQ(a.MatchFlags[13], 1);  // the input's ZIP
    EXPECT_EQ(S(b.NamesText), "21~29");
    EXPECT_EQ(b.FirstNameIndex, 2u);
    EXPECT_EQ(S(b.Zip), "62702");
    EXPECT_EQ(b.MatchFlags[13], 0);
    EXPECT_EQ(S(b.Parts.StreetName), "MAIN");
    for (const CassCandidate* c : {&a, &b}) {
      EXPECT_EQ(c->MatchKind, 0u);
      EXPECT_EQ(c->MatchValue3, 5u);
      EXPECT_NE(c->StreetRecordId, 0u);
    }
  }
  // One last line: the street stays a single candidate with all entries.
  prepare_ = [&] { p->InteractiveMode = 1; };
  // Both entries lie in 62701, so there is nothing to divide by last line.
  Request one{"1~9|11~19", "99999"};
  one.entryZips = {"62701"};
  EXPECT_FALSE(Try(one, nullptr));
  EXPECT_EQ(S(matcher->LastCandidate().NamesText), "1~9|11~19");
  EXPECT_EQ(matcher->LastCandidate().FirstNameIndex, 0u);
}

TEST_F(NumberTryTest, AHyphenatedFitTakesTheMovedTextBackOutOfTheUnit) {
  struct Case {
    const char* unit;
    const char *unitAfter, *designatorAfter;
  } cases[] = {
      {"57", "7", "#"},  // longer than the part after the hyphen: its front goes
      {"5", "", ""},     // not longer: the unit goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    // The seventh value sets run flag 52, as if an earlier fit had already moved "5" from "12-5"
    // into the unit. Now the range itself has the hyphen, so "57" must shrink to "7", and a unit
    // of just "5" goes together with its designator.
    Request r{"12-5", "12-5", "#", c.unit, true, false, true};
    EXPECT_TRUE(Try(r, nullptr));
    EXPECT_EQ(matcher->LastCandidate().MatchKind, 13u);
    EXPECT_EQ(T(p->Parsed.UnitNumber1), c.unitAfter);
    EXPECT_EQ(T(p->Standard.UnitNumber1), c.unitAfter);
    EXPECT_EQ(T(p->Parsed.UnitType1), c.designatorAfter);
    // With the text taken back the shift is no longer pending, so the flag is cleared.
    EXPECT_EQ(p->RunFlags[52], 0);
  }
}

TEST_F(NumberTryTest, ABoxInTwoRangesTakesTheFirstWithTheInputAddOn) {
  for (bool pair : {true, false}) {
    SCOPED_TRACE(pair ? "pair" : "urbanization text: no pair rule");
    // Number 25 lies in both entries. With the pair rule the last candidate is entry 0 and carries
    // the input's add-on 5555; without it the last one is entry 1 with the record's own 1234.
    Request r{"1~99|1~99", "25", "", "", true, false, false, false, false, "PO BOX", ""};
    r.entryZips = {"62701"};
    prepare_ = [&] {
      p->RunFlags[kRunHasPoBox] = 1;
      // Urbanization text on the request switches the pair rule off, although the box flag is set
      // in both passes.
      p->RunFlags[kRunHasUrbanizationText] = pair ? 0 : 1;
      p->Parsed.Zip4.AssignCString("5555");
    };
    const bool found = Try(r, nullptr);
    EXPECT_TRUE(found);
    const CassCandidate& c = matcher->LastCandidate();
    ASSERT_EQ(S(c.Parts.StreetName), "PO BOX");
    EXPECT_EQ(c.MatchFlags[16] != 0, pair);  // add-on confirmed
    EXPECT_EQ(S(c.Zip4), pair ? "5555" : "1234");
    EXPECT_EQ(c.MatchedNameIndex, pair ? 0u : 1u);
  }
}

TEST_F(NumberTryTest, ReadyFitsFillTheLastCandidateAndNewOnes) {
  Request r{"1~9|11~19", "99999"};
  r.entryZips = {"62702"};
  const std::uint32_t none[4] = {0, 0, 0, 0};
  NumberRangeMatch in{}, letter{};
  // The first number after the target names the entry counted from 1 and the next one the kind:
  // the fit made with 2 and 5 comes back as MatchedNameIndex 1 and MatchKind 5.
  NumberRangeMatch::Init(&in, 1, 13, 1, 0, 3, none, false, false);
  NumberRangeMatch::Init(&letter, 2, 5, 1, 0, 3, none, false, false);
  struct Case {
    bool certified;
    std::uint64_t added;  // candidates beyond the street's own
  } cases[] = {{true, 1}, {false, 0}};  // outside certified mode one kind only
  for (const Case& c : cases) {
    SCOPED_TRACE(c.certified);
    r.certified = c.certified;
    EXPECT_FALSE(Try(r, nullptr));
    // Includes the street's own candidate, which the first fit fills in place. It is therefore
    // found at before - 1, and only further fits raise the count.
    const std::uint64_t before = matcher->CandidateCount();
    const StreetRecord record = matcher->m_usTables.ReadStreetRecord(1);
    UsWordList lastLines(&working);
    // Reads the last lines of the record's entries from the data table; the ZIPs 62701 and 62702
    // expected below come from this list.
    UsTableView::ReadWordRangeInPlace(matcher->m_pBlockCache,
                                      matcher->m_usTables.Table(UsTableRoles::kDataTable),
                                      record.listOffset[0], record.listBytes[0], lastLines);
    NumberRangeMatchList results(&working);
    results.AddMatch(2, in);
    results.AddMatch(2, letter);
    // Both fits must be in the list before the call, or the uncertified case would pass without
    // having dropped anything.
    ASSERT_EQ(results.m_i32Count, 2);
    UsAddressParts parts(&working);
    parts.CopyFrom(matcher->LastCandidate().Parts);
    const ByteString number(&working, "5");
    ASSERT_TRUE(matcher->AddCandidatesFromMatches(*p, parts, number, record, lastLines, &results));
    ASSERT_EQ(matcher->CandidateCount(), before + c.added);
    const CassCandidate& a = matcher->Candidate(before - 1);
    EXPECT_EQ(a.MatchKind, 13u);
    EXPECT_EQ(S(a.Zip), "62701");
    EXPECT_EQ(S(a.Zip4), "1234");
    EXPECT_EQ(S(a.PrimaryNumber), "5");
    // Outside certified mode the fit of kind 5 is dropped beside the one of kind 13, so there is
    // no second candidate to look at.
    if (c.added == 0) continue;
    const CassCandidate& b = matcher->LastCandidate();
    EXPECT_EQ(b.MatchKind, 5u);
    EXPECT_EQ(b.MatchedNameIndex, 1u);
    EXPECT_EQ(S(b.Zip), "62702");
    EXPECT_EQ(S(b.Parts.StreetName), "MAIN");
    // 1 for the kind, 2 for an entry without a unit list, 1 without a firm.
    EXPECT_EQ(b.StreetPoints, 4u);
  }
  // A null result list counts as nothing to add: the call returns true, even with a default record
  // and no last lines.
  EXPECT_TRUE(matcher->AddCandidatesFromMatches(*p, UsAddressParts(&working),
                                                ByteString(&working, "5"), StreetRecord{},
                                                UsWordList(&working), nullptr));
}

}  // namespace
}  // namespace QV
