// Tests of the romanised reference lookups on a small Japanese reference
// file: postal-code, area and street keys, the record scans with their
// dedup, minimum, filter, early stop and budget, and the relations between
// the sets of two results.

#include "cjk/checks/RomanisedReferenceLookup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "cjk/checks/CheckHandlerRomanised.h"
#include "cjk/checks/MatchText.h"
#include "cjk/machine/CjkWorkItem.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "cjk/framework/TokenClass.h"
#include "refdata/DatabaseFileTestSupport.h"
#include "support/cjk/TokenListBuilder.h"
#include "support/refdb/JapaneseReferenceWriter.h"

namespace QV {
namespace {

using Testing::Wide;
using Result = RomanisedReferenceLookup::LookupResult;

// Runs RomanisedReferenceLookup against a small reference file that each test writes first and
// then opens through Make. A lookup pushes an id set and leaves its index in the result, and later
// calls reach the ids through that index, so an area has to be looked up before its streets are
// scored or its ids are compared. The record scans draw on one scoring counter, which tests reset
// where they need a fresh count. The last test sends the same kind of file through
// CheckHandlerRomanised instead of calling the lookup directly.
std::vector<std::uint32_t> Values(const RangeBuffer<StoredId>& list) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(IdValue(list[i]));
  return out;
}

// Created on first use and kept until the program ends, so lists built in any test can allocate
// from it without caring about the fixture's lifetime.
ZBRL::HeapManager& Heap() {
  static ZBRL::HeapManager heap{1u << 22, "Romanised lookups"};
  return heap;
}

// An id list as the id sets hold it (stored big-endian).
struct IdList {
  explicit IdList(const std::vector<std::uint32_t>& values) {
    for (std::uint32_t v : values) list.Append(StoredIdOf(v));
  }
  // Lets an IdList stand directly where a scan expects the stored list. A temporary such as
  // IdList({1}) lives until the end of the call's full expression, which is long enough for the
  // scan.
  operator const RangeBuffer<StoredId>&() const { return list; }
  RangeBuffer<StoredId> list{&Heap(), 1};
};

class RomanisedReferenceLookupTest : public Testing::FileObjectFixture {
 protected:
  // Writes the file from what the writer holds at this moment, so records and names must be added
  // before the call. The tables are filled before the lookup is built on their address.
  RomanisedReferenceLookup& Make() {
    file = OpenAddress(writer.Write(temp), kNone);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns a reference. A failed open is therefore reported, but the
    // code below still runs.
    EXPECT_EQ(file->GetStatus(), 0);
    lookupTables = LookupTextTables{DatabaseTables{&tables, file.get(), nullptr},
                                    file->View<LookupSlot>(14), file->View<LookupSlot>(13),
                                    file->View<std::uint8_t>(10), file->GetTextEncoding()};
    lookup = std::make_unique<RomanisedReferenceLookup>(&tables, &lookupTables, 110);
    return *lookup;
  }
  // Builds one area record: three values, the currency sign in UTF-8, then the tags that name the
  // values in the same order. Area("KYOTO", "SHIMOGYO", "KAMIMACHI") makes KAMIMACHI the L3 value,
  // the one the DDLO scans compare.
  static std::string Area(const std::string& l1, const std::string& l2, const std::string& l3) {
    return l1 + "|" + l2 + "|" + l3 + "\xC2\xA4L1|L2|L3";
  }

  Testing::JapaneseReferenceWriter writer;
  std::unique_ptr<AddressDatabaseFile> file;
  LookupTextTables lookupTables{};
  // Declared after the file and the tables, so it is destroyed before them; it was built on the
  // address of lookupTables.
  std::unique_ptr<RomanisedReferenceLookup> lookup;
  const UniString none{};
};

TEST_F(RomanisedReferenceLookupTest, PostalCodeWithoutItsDashSetsAllFourFlags) {
  writer.AddPostalCode("1000001", {5, 7});
  writer.AddName(1, Wide("TOKYO"), {1});
  RomanisedReferenceLookup& l = Make();
  Result r;
  l.LookupExact(Wide("100-0001"), r);
  EXPECT_TRUE(r.found && r.exact && r.matched && r.perfect);
  EXPECT_EQ(r.score, 1000000);
  EXPECT_EQ(r.idSetIndex, 0u);
  // A postal code's ids are the set's own ids, while the ids of an area name are kept in the list
  // of its kind.
  EXPECT_EQ(Values(l.IdSetAt(r.idSetIndex).OwnIds()), (std::vector<std::uint32_t>{5, 7}));

  Result missing;
  // Preset so that the 0 expected below proves that a miss overwrites the score instead of leaving
  // it.
  missing.score = 5;
  l.LookupExact(Wide("999-9999"), missing);
  EXPECT_FALSE(missing.found || missing.exact || missing.matched || missing.perfect);
  EXPECT_EQ(missing.score, 0);
  // The miss has pushed a set too, so the count follows the number of lookups and not the number
  // of hits.
  EXPECT_EQ(l.PushedCount(), 2u);
}

TEST_F(RomanisedReferenceLookupTest, AreaFoundUnderItsOwnKeyIsExactUnderAVariantOnlyFound) {
  writer.AddName(3, Wide("KAMIMACHI"), {1});
  writer.AddName(3, Wide("SHINCHO"), {2});
  RomanisedReferenceLookup& l = Make();
  struct Case {
    std::string text;
    bool found;
    bool exact;
    std::vector<std::uint32_t> ids;
  };
  // SHINMACHI is not in the file; it reaches id 2 through the variant SHINCHO, which makes it
  // found but not exact.
  const Case cases[] = {{"KAMIMACHI", true, true, {1}},
                        {"SHINMACHI", true, false, {2}},
                        {"NOWHERE", false, false, {}}};
  for (const Case& c : cases) {
    Result r;
    EXPECT_EQ(l.LookupArea(Wide(c.text), TOKEN_CLASS_DDLO, r), c.found) << c.text;
    EXPECT_EQ(r.found, c.found) << c.text;
    EXPECT_EQ(r.exact, c.exact) << c.text;
    // Reads the set pushed last. For NOWHERE it must be a new, empty set: had the miss pushed
    // nothing, this index would still show id 2 from the case before.
    EXPECT_EQ(Values(l.IdSetAt(l.PushedCount() - 1).Kind(3).ids), c.ids) << c.text;
  }
}

TEST_F(RomanisedReferenceLookupTest, AreaScanScoresRunsOfEqualValuesOnceAndStopsWhenPerfect) {
  writer.AddAreaRecord(Area("KYOTO", "SHIMOGYO", "KAMIMACHI"));   // 1
  writer.AddAreaRecord(Area("KYOTO", "SHIMOGYO", "KAMIMACHI"));   // 2 equal to 1
  writer.AddAreaRecord(Area("KYOTO", "NAKAGYO", "SHIMOMACHI"));   // 3
  writer.AddAreaRecord(Area("KYOTO", "NAKAGYO", "KAMIMACHI"));    // 4 equal to 1, not next to it
  writer.AddAreaRecord(Area("KYOTO", "NAKAGYO", "_NISHIMACHI_"));  // 5
  writer.AddName(1, Wide("KYOTO"), {1});
  RomanisedReferenceLookup& l = Make();
  IdList ids({1, 2, 3, 4, 5});

  // No perfect value: every distinct run scored, 1-2 once.
  Result r;
  // Id 2 is skipped because its value equals the one just before it, but id 4 is scored again
  // because id 3 stands between. That makes four scorings, for ids 1, 3, 4 and 5.
  EXPECT_FALSE(l.ScoreAreaRecords(ids, Wide("HIGASHIYAMA"), TOKEN_CLASS_DDLO, 1000001, r, none));
  EXPECT_EQ(l.ScoringCount(), 4u);
  EXPECT_FALSE(r.matched);
  EXPECT_FALSE(r.perfect);

  // A perfect value ends the scan at once.
  l.ResetScoringBudget();
  // Sets the count back, so that the number checked below belongs to this scan alone.
  Result p;
  EXPECT_TRUE(l.ScoreAreaRecords(ids, Wide("SHIMOMACHI"), TOKEN_CLASS_DDLO, 500000, p, none));
  EXPECT_TRUE(p.matched && p.perfect);
  EXPECT_GT(p.score, 999999);
  // One scoring for id 1 and one for id 3, which is perfect; id 2 was skipped as a repeat, and ids
  // 4 and 5 are not reached.
  EXPECT_EQ(l.ScoringCount(), 2u);
  // The value's underscores go before it is compared.
  l.ResetScoringBudget();
  Result u;
  EXPECT_TRUE(l.ScoreAreaRecords(ids, Wide("NISHIMACHI"), TOKEN_CLASS_DDLO, 500000, u, none));
  EXPECT_TRUE(u.perfect);
}

TEST_F(RomanisedReferenceLookupTest, MinimumAndFilterDecideMatchedButNotTheBestScore) {
  writer.AddAreaRecord(Area("KYOTO", "SHIMOGYO", "KAMIMACHI"));
  RomanisedReferenceLookup& l = Make();
  IdList ids({1});
  Result high;
  // Gives the reference score that the filtered scans below must reproduce, whatever they decide
  // about matched.
  l.ScoreAreaRecords(ids, Wide("KAMIMACHI"), TOKEN_CLASS_DDLO, 0, high, none);
  ASSERT_GT(high.score, 999999);

  struct Case {
    std::int32_t minimum;
    std::string filter;
    bool matched;
  };
  // The minimum above the score: the score is still reported. A filter
  // found only at the value's start does not count.
  const Case cases[] = {{0, "", true}, {0, "MACHI", true}, {0, "KAMI", false},
                        {0, "CHO", false}};
  // In KAMIMACHI the filter MACHI stands at index 4 and counts, KAMI stands at index 0 and does
  // not, and CHO does not occur at all.
  for (const Case& c : cases) {
    Result r;
    l.ScoreAreaRecords(ids, Wide("KAMIMACHI"), TOKEN_CLASS_DDLO, c.minimum, r, Wide(c.filter));
    EXPECT_EQ(r.matched, c.matched) << c.filter;
    EXPECT_EQ(r.score, high.score);
  }
  Result below;
  // One letter off, so the score is above 0 but stays under the minimum: matched is refused while
  // the score is still handed back.
  l.ScoreAreaRecords(ids, Wide("KAMIMACHO"), TOKEN_CLASS_DDLO, 1000001, below, none);
  EXPECT_FALSE(below.matched);
  EXPECT_GT(below.score, 0);
}

TEST_F(RomanisedReferenceLookupTest, AnIdPastTheSlotsRaises) {
  writer.AddAreaRecord(Area("KYOTO", "SHIMOGYO", "KAMIMACHI"));
  RomanisedReferenceLookup& l = Make();
  // The file holds one area record, so id 1 is valid and id 9 lies past the last slot.
  IdList ids({1, 9});
  Result r;
  std::string raised;
  try {
    // KITA is no perfect match for record 1, so the scan goes on to id 9. A perfect first record
    // would end it before the bad id was read.
    l.ScoreAreaRecords(ids, Wide("KITA"), TOKEN_CLASS_DDLO, 0, r, none);
  } catch (const ZBRL::Exception::AssertException& e) {
    raised = e.GetFailedExpression();
  }
  // Comparing the expression's text pins down which assertion fired; an empty text would mean that
  // nothing was thrown.
  EXPECT_EQ(raised, "ulLookupID <= ratLookupSlots.GetNumberOfElements()");
}

TEST_F(RomanisedReferenceLookupTest, AreaLookupAndScoreUsesTheExactKeysRecords) {
  writer.AddAreaRecord(Area("KYOTO", "SHIMOGYO", "KAMIMACHI"));
  writer.AddAreaRecord(Area("KYOTO", "NAKAGYO", "SHINCHO"));
  writer.AddName(3, Wide("KAMIMACHI"), {1});
  writer.AddName(3, Wide("SHINCHO"), {2});
  RomanisedReferenceLookup& l = Make();
  Result exact;
  l.LookupAndScoreArea(Wide("KAMIMACHI"), TOKEN_CLASS_DDLO, 900000, exact, none);
  EXPECT_TRUE(exact.found && exact.exact && exact.matched && exact.perfect);
  EXPECT_EQ(exact.idSetIndex, 0u);
  // Through the variant key SHINCHO: its record scored, found cleared.
  Result variant;
  l.LookupAndScoreArea(Wide("SHINMACHI"), TOKEN_CLASS_DDLO, 1, variant, none);
  EXPECT_FALSE(variant.exact);
  EXPECT_TRUE(variant.matched);
  // The second lookup has pushed a second set, so each result keeps an index to its own ids.
  EXPECT_EQ(variant.idSetIndex, 1u);
  EXPECT_EQ(Values(l.IdSetAt(1).Kind(3).ids), (std::vector<std::uint32_t>{2}));
}

TEST_F(RomanisedReferenceLookupTest, StreetScanStopsAtTheFirstParentWithAPerfectStreet) {
  writer.AddName(3, Wide("KAMIMACHI"), {1, 2, 3});
  // Filed under the key NAKADORI but holding another text: the key leads to the record, and the
  // record's own text decides whether the match is perfect.
  writer.AddStreetRecord("NAKADORIX\xC2\xA4S1");  // 1: not perfect
  writer.AddStreetRecord("NAKADORI\xC2\xA4S1");   // 2
  writer.AddStreetRecord("NAKADORI\xC2\xA4S1");   // 3
  writer.AddStreet(1, Wide("NAKADORI"), {1});
  writer.AddStreet(2, Wide("NAKADORI"), {2});
  writer.AddStreet(3, Wide("NAKADORI"), {3});
  RomanisedReferenceLookup& l = Make();
  Result r;
  // The result carries the area's ids 1, 2 and 3 into the street lookup as parents, so the test
  // cannot go on if this fails.
  ASSERT_TRUE(l.LookupArea(Wide("KAMIMACHI"), TOKEN_CLASS_DDLO, r));
  l.ResetScoringBudget();
  l.LookupAndScoreStreet(Wide("NAKADORI"), TOKEN_CLASS_STREET, 1, r);
  EXPECT_TRUE(r.found && r.perfect);
  EXPECT_EQ(r.score, 1000000);
  EXPECT_EQ(l.ScoringCount(), 2u);  // parents 1 and 2, not 3
}

TEST_F(RomanisedReferenceLookupTest, LongStreetKeysAreCutToTheKeyIndexBound) {
  // "§1234567_" + 21 characters is 30 characters: the index holds 28.
  writer.AddName(3, Wide("KAMIMACHI"), {1234567});
  // The key's prefix takes 9 of the 28 characters and leaves 19 letters, A to S. The 21 letters
  // filed and the 26 searched agree that far, and perfect then comes from this record, which holds
  // all 26.
  writer.AddStreetRecord("ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC2\xA4S1");
  writer.AddStreet(1234567, Wide("ABCDEFGHIJKLMNOPQRSTU"), {1});
  RomanisedReferenceLookup& l = Make();
  Result r;
  ASSERT_TRUE(l.LookupArea(Wide("KAMIMACHI"), TOKEN_CLASS_DDLO, r));
  l.LookupAndScoreStreet(Wide("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), TOKEN_CLASS_STREET, 1, r);
  EXPECT_TRUE(r.found);
  EXPECT_TRUE(r.perfect);
}

TEST_F(RomanisedReferenceLookupTest, RelationsBetweenTheSetsOfTwoResults) {
  writer.AddPostalCode("6000001", {3, 9});
  writer.AddName(1, Wide("KYOTOSHI"), {1, 3, 5});
  writer.AddName(2, Wide("SHIMOGYOKU"), {3, 4, 5});
  writer.AddName(3, Wide("KAMIMACHI"), {2, 4});
  RomanisedReferenceLookup& l = Make();
  Result postal, lo, dlo, ddlo;
  l.LookupExact(Wide("600-0001"), postal);
  ASSERT_TRUE(l.LookupArea(Wide("KYOTOSHI"), TOKEN_CLASS_LO, lo));
  ASSERT_TRUE(l.LookupArea(Wide("SHIMOGYOKU"), TOKEN_CLASS_DLO, dlo));
  ASSERT_TRUE(l.LookupArea(Wide("KAMIMACHI"), TOKEN_CLASS_DDLO, ddlo));
  // The relations choose a set's kind list by the result's token class, so the classes have to be
  // set before the calls below.
  lo.tokenClass = TOKEN_CLASS_LO;
  dlo.tokenClass = TOKEN_CLASS_DLO;
  ddlo.tokenClass = TOKEN_CLASS_DDLO;
  postal.tokenClass = TOKEN_CLASS_PC;

  EXPECT_TRUE(l.SharesFoundId(lo, postal));     // 3
  EXPECT_FALSE(l.SharesFoundId(ddlo, postal));  // 2, 4 against 3, 9
  EXPECT_FALSE(l.SharesFoundId(postal, lo));    // no kind for a postal code

  // The lists are {1, 3, 5} for lo, {3, 4, 5} for dlo and {2, 4} for ddlo: lo and dlo share 3 and
  // 5, ddlo and dlo share 4, and lo and ddlo share nothing.
  EXPECT_TRUE(l.KindListsIntersect(lo, dlo));
  EXPECT_FALSE(l.KindListsIntersect(lo, ddlo));
  EXPECT_TRUE(l.KindListsIntersect(ddlo, dlo));
  // Refused for the equal class, although a list compared with itself would have common ids.
  EXPECT_FALSE(l.KindListsIntersect(lo, lo));  // same class

  EXPECT_TRUE(l.RestrictByArea(lo, dlo));
  // The common ids go into the result list of the first argument, so the kind list {1, 3, 5} stays
  // whole for later calls.
  EXPECT_EQ(Values(l.IdSetAt(lo.idSetIndex).Result(1).ids), (std::vector<std::uint32_t>{3, 5}));
  // Without a common id the result list is emptied; it does not keep the 3 and 5 from the call
  // before.
  EXPECT_FALSE(l.RestrictByArea(lo, ddlo));
  EXPECT_TRUE(l.IdSetAt(lo.idSetIndex).Result(1).ids.Count() == 0);

  // Here the second argument is the one narrowed. Its result list was empty just before, so
  // getting 3 shows that each narrowing starts again from the kind list.
  EXPECT_TRUE(l.RestrictByFoundIds(postal, lo));
  EXPECT_EQ(Values(l.IdSetAt(lo.idSetIndex).Result(1).ids), (std::vector<std::uint32_t>{3}));
  EXPECT_FALSE(l.RestrictByFoundIds(postal, ddlo));

  // Drops the pushed sets, so the indexes kept in the four results no longer lead to a set.
  l.Reset();
  EXPECT_EQ(l.PushedCount(), 0u);
}

// A postal code's own ids stand in the order of its id record, not
// ascending: the shared-id test finds an id wherever it stands.
TEST_F(RomanisedReferenceLookupTest, SharedIdsAreFoundInOwnIdsOutOfOrder) {
  writer.AddPostalCode("6000001", {9, 3});
  writer.AddPostalCode("6000002", {9, 7, 4});
  writer.AddName(1, Wide("KYOTOSHI"), {1, 3, 5});
  writer.AddName(3, Wide("KAMIMACHI"), {2, 4});
  RomanisedReferenceLookup& l = Make();
  Result first, second, lo, ddlo;
  l.LookupExact(Wide("600-0001"), first);
  l.LookupExact(Wide("600-0002"), second);
  ASSERT_TRUE(l.LookupArea(Wide("KYOTOSHI"), TOKEN_CLASS_LO, lo));
  ASSERT_TRUE(l.LookupArea(Wide("KAMIMACHI"), TOKEN_CLASS_DDLO, ddlo));
  // Checks that the file kept the written order. With sorted ids the expectations below would pass
  // without testing anything.
  ASSERT_EQ(Values(l.IdSetAt(first.idSetIndex).OwnIds()), (std::vector<std::uint32_t>{9, 3}));
  ASSERT_EQ(Values(l.IdSetAt(second.idSetIndex).OwnIds()), (std::vector<std::uint32_t>{9, 7, 4}));
  lo.tokenClass = TOKEN_CLASS_LO;
  ddlo.tokenClass = TOKEN_CLASS_DDLO;

  // A search that relied on ascending order could give up at 9, which is greater than each of lo's
  // ids, and miss the 3 behind it.
  EXPECT_TRUE(l.SharesFoundId(lo, first));     // 3, after 9
  EXPECT_FALSE(l.SharesFoundId(ddlo, first));  // 2, 4 against 9, 3
  EXPECT_TRUE(l.SharesFoundId(ddlo, second));  // 4, last
  EXPECT_FALSE(l.SharesFoundId(lo, second));   // 1, 3, 5 against 9, 7, 4
}

TEST_F(RomanisedReferenceLookupTest, ScansEndAtTheScoringBudget) {
  writer.AddAreaRecord(Area("KYOTO", "SHIMOGYO", "KAMIMACHI"));
  writer.AddAreaRecord(Area("KYOTO", "NAKAGYO", "SHIMOMACHI"));
  RomanisedReferenceLookup& l = Make();
  std::vector<std::uint32_t> alternating;
  for (std::uint32_t i = 0; i < RomanisedReferenceLookup::kMaxScorings + 50; ++i) {
    // Alternates ids 1 and 2, so no value equals its neighbour and each id costs one scoring. The
    // list is 50 ids longer than the budget, which forces the scan to stop early.
    alternating.push_back(1 + i % 2);
  }
  IdList ids(alternating);
  Result r;
  l.ScoreAreaRecords(ids, Wide("HIGASHIYAMA"), TOKEN_CLASS_DDLO, 1000001, r, none);
  EXPECT_EQ(l.ScoringCount(), RomanisedReferenceLookup::kMaxScorings);
  // Running out is counted as a stop and does not raise, so a caller sees only the results reached
  // so far.
  EXPECT_EQ(l.BudgetStops(), 1u);
  // Spent: the next scan scores nothing until the budget is reset.
  Result next;
  l.ScoreAreaRecords(IdList({1}), Wide("KAMIMACHI"), TOKEN_CLASS_DDLO, 0, next, none);
  // The same scan succeeds after the reset below, so the 0 comes from the spent budget and not
  // from the record.
  EXPECT_EQ(next.score, 0);
  l.ResetScoringBudget();
  l.ScoreAreaRecords(IdList({1}), Wide("KAMIMACHI"), TOKEN_CLASS_DDLO, 0, next, none);
  EXPECT_GT(next.score, 999999);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

// The evaluation's reference pass on the fixture: a street whose name with
// "-KU" is a ward of the postal code becomes that ward.
TEST_F(RomanisedReferenceLookupTest, EvaluationReadsAStreetThatIsAWardOfThePostalCode) {
  writer.AddPostalCode("1000001", {5});
  // The ward is filed under a key taken from MatchText's own lookup key and not spelled by hand,
  // so the entry follows the form that MatchText gives a DLO.
  MatchText ward(&tables, 110, Wide("CHIYODA-KU"), TOKEN_CLASS_DLO);
  const UniString key = ward.GetLookupKey();
  writer.AddName(2, UniString::ConstructRight(key, static_cast<std::int32_t>(key.GetCharLength()) - 2),
                 {5});
  // Four filler records push the ward's record to id 5, the id that both the postal code and the
  // ward's name carry.
  for (int i = 0; i < 4; ++i) writer.AddAreaRecord(Area("TOKYO", "X", "Y"));
  writer.AddAreaRecord(Area("TOKYO", "CHIYODA-KU", "MARUNOUCHI"));  // id 5
  Make();

  // The second pass has no reference data: the command still succeeds, but the street keeps its
  // text and class.
  for (bool withData : {true, false}) {
    ParseItemList tokens(&tables, &tables);
    WorkItemList results(&tables);
    results.AddItem();
    MachineRecord record(&tables, &tokens, &tables);
    CheckHandlerRomanised handler(&tables, &tables);
    handler.Bind(&results, &tokens);
    MatchInfo pcInfo = Testing::Span(0, 7);
    pcInfo.group = 0;
    Testing::AddToken(tokens, TOKEN_CLASS_PC, "1000001", pcInfo);
    MatchInfo streetInfo = Testing::Span(8, 7);
    streetInfo.group = 0;
    // The reference is read again after the dispatch, so the expectations show that this very
    // token was changed and not replaced by another.
    CjkToken& street = Testing::AddToken(tokens, TOKEN_CLASS_STREET, "CHIYODA", streetInfo);
    record.callData = withData ? &lookupTables : nullptr;
    record.commandId = 78;
    EXPECT_TRUE(handler.Dispatch(record));
    EXPECT_EQ(record.nextEvent, CheckHandler::kEndParsing);
    EXPECT_EQ(street.GetAssignedClass() == TOKEN_CLASS_DLO, withData) << withData;
    EXPECT_EQ(Testing::Utf8Text(street.GetText()), withData ? "CHIYODA-KU" : "CHIYODA");
    // The list's index by class must follow the new class, or a search for the DLO would not find
    // the changed token.
    EXPECT_EQ(tokens.IndexCount(TOKEN_CLASS_DLO), withData ? 1 : 0);
    tokens.Clear();
    results.Destroy();
    record.Destroy();
  }
}

}  // namespace
}  // namespace QV
