// The US reference reads over a written file and the matcher steps of the
// CASS flow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/UniStringTestSupport.h"
#include "usa/CassProcessor.h"
#include "usa/matcher/UsReferenceFixture.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {
namespace {

using Testing::UsReferenceWriter;
namespace R = UsTableRoles;

// The empty case is handled before GetBuffer is asked for, so a comparison with "" does not depend
// on what the buffer of an empty ByteString is.
std::string S(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

// Copies the words in list order without sorting, so a comparison with the result checks the order
// as well as the contents.
std::vector<std::uint32_t> Values(const UsWordList& list) {
  std::vector<std::uint32_t> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(list.Value(i));
  return out;
}

// The tests fill the writer and open it before they use the matcher. Most do this through Write,
// while a derived test can add its own texts to w and call Open itself.
class MatcherStepsTest : public Testing::UsReferenceFixture {
 protected:
  // Springfield IL 62701: the ZIP with three ids, its preferred pair, the
  // state record and the marked ZIP; one firm and one delivery-line name.
  void Write(std::uint16_t version = 1284, bool preload = false) {
    // Set before Open, because the keyed lookups depend on it: the same records give ZIP and city
    // matches at 1284 and none at 1283.
    w.version = version;
    // Five words are stored, but the ZIP record below counts only the first three. The last two, 1
    // and 2, show up only when a read asks for extra words.
    ids = w.Words({9, 4, 7, 1, 2});
    // The first word packs two values: 1 in the top byte, read back as Kind(), and the id count 3
    // in the low bits. The order of the AddZip calls matters, because the tests expect this record
    // to be number 1.
    w.AddZip("62701", {(1u << 24) | 3, 0, ids, 77});
    // The two pairs differ only in the last bit of the first word, 0x308 against 0x309, and only
    // the first one passes the preferred test.
    w.AddZip("_62701SPRINGFIELD", {0x000308, 0, 0, 0});
    w.AddZip("_62701CAPITOL", {0x000309, 0, 0, 0});
    const std::uint32_t text = w.AddText(R::kZipStateTexts, "IL+17+ILLINOIS");
    // The state text is reached indirectly: the record's list holds one word, which is the text
    // number returned by AddText.
    w.AddZip(".62701SPRINGFIELD", {0x000314, w.Words({text}), 0, 0});
    w.AddZip("DZP#-62701", {0, 0, 0, 0});
    // The sixth AddZip call, hence the 6 expected from FindZipKey. The key is the number, an
    // underscore, the street without its blank and a closing "#".
    w.AddZip("12_MAINST#", {5, 0, 0, 0});
    w.AddStreetKey("7_OAKAVE#", {2, w.Words({3, 5}), 0x10002, 0});
    w.AddKey(R::kFirmNameIndex, "ACME");
    w.AddKey(R::kDeliveryLineIndex, "ONE STATE PLAZA");
    Open(w, nullptr, preload);
  }
  // Hands out the fixture's one processor and does not make a new one, so values set earlier in a
  // test are still there in its later steps.
  CassProcessor* NewProcessor() { return p; }

  UsReferenceWriter w;
  UsReferenceWriter::DataOffset ids = 0;
};

TEST_F(MatcherStepsTest, RecordsKeysAndIdLists) {
  Write();
  const UsTableAccess& t = matcher->m_usTables;
  ASSERT_TRUE(t.IsUsable());
  EXPECT_EQ(t.DataVersion(), 1284u);
  const std::uint32_t number = t.FindText(R::kZipIndex, ByteString(nullptr, "62701"));
  ASSERT_EQ(number, 1u);
  UsZipRecord zip;
  t.ReadZipRecord(zip, number);
  EXPECT_EQ(zip.Kind(), 1);
  EXPECT_EQ(zip.idCount, 3u);
  EXPECT_EQ(zip.fourthWord, 77u);
  UsWordList list(&working);
  t.ReadRecordIdList(0, zip.idCount, zip.idListOffset, list, true);
  // With no extra words the ids come back as stored, 9, 4, 7, and are not sorted.
  EXPECT_EQ(Values(list), (std::vector<std::uint32_t>{9, 4, 7}));
  // Three ids and three extra words (two more read): the five sorted, the
  // three smallest kept.
  t.ReadRecordIdList(3, zip.idCount, zip.idListOffset, list, true);
  // Sorting 9, 4, 7, 1, 2 gives 1, 2, 4, 7, 9, of which the record's count of three is kept. The
  // previous contents of the list are replaced, not added to.
  EXPECT_EQ(Values(list), (std::vector<std::uint32_t>{1, 2, 4}));
  // Keys of a number and a text without blanks.
  EXPECT_EQ(t.FindZipKey(ByteString(nullptr, "MAIN ST"), 12), 6u);
  // Record numbers start at 1, so 0 can stand for "not found". A zero house number gives it here,
  // and an empty street does so below.
  EXPECT_EQ(t.FindZipKey(ByteString(nullptr, "MAIN ST"), 0), 0u);
  EXPECT_EQ(t.FindZipKey(ByteString(nullptr, ""), 12), 0u);
  const std::uint32_t key = t.FindStreetKey(ByteString(nullptr, "OAK AVE"), 7);
  ASSERT_EQ(key, 1u);
  UsStreetKeyRecord sk;
  t.ReadStreetKeyRecord(sk, key);
  EXPECT_EQ(sk.idCount, 2u);
  EXPECT_EQ(sk.second, 0x10002u);
  t.ReadRecordIdList(0, sk.idCount, sk.idListOffset, list, false);
  EXPECT_EQ(Values(list), (std::vector<std::uint32_t>{3, 5}));
  EXPECT_EQ(S(t.ReadText(R::kZipStateTexts, 1)), "IL+17+ILLINOIS");
  EXPECT_EQ(t.FindText(R::kZipIndex, ByteString(nullptr, "99999")), 0u);
}

TEST_F(MatcherStepsTest, ReadsBeyondATableThrow) {
  Write();
  UsZipRecord zip;
  // Write adds six ZIP records, so number 8 lies past the end and must throw instead of returning
  // stray data.
  EXPECT_THROW(matcher->m_usTables.ReadZipRecord(zip, 8), ZBRL::Exception::AssertException);
  UsWordList list(&working);
  // The count is checked as well as the start: Write stores only eight list words, far fewer than
  // the 1000 asked for.
  EXPECT_THROW(matcher->m_usTables.ReadRecordIdList(0, 1000, 4, list, false),
               ZBRL::Exception::AssertException);
}

TEST_F(MatcherStepsTest, KeyedTests) {
  Write();
  const ByteString zip(nullptr, "62701");
  // The stored key is in upper case, so this passes only if the lookup ignores the case of the
  // city.
  EXPECT_TRUE(matcher->IsKnownZipCityPair(zip, ByteString(nullptr, "springfield")));
  EXPECT_FALSE(matcher->IsKnownZipCityPair(zip, ByteString(nullptr, "")));
  EXPECT_FALSE(matcher->IsKnownZipCityPair(zip, ByteString(nullptr, "DECATUR")));
  EXPECT_TRUE(matcher->IsMarkedZip(zip));
  EXPECT_FALSE(matcher->IsMarkedZip(ByteString(nullptr, "62702")));
  EXPECT_TRUE(matcher->IsPreferredZipCityPair(zip, ByteString(nullptr, "Springfield")));
  EXPECT_FALSE(matcher->IsPreferredZipCityPair(zip, ByteString(nullptr, "CAPITOL")));  // 0x000309
  EXPECT_FALSE(matcher->IsPreferredZipCityPair(zip, ByteString(nullptr, "DECATUR")));
  CassProcessor& request = *NewProcessor();
  request.Input.Organization.AssignCString("ACME");
  EXPECT_TRUE(matcher->IsKnownFirmName(request));
  request.Input.Organization.AssignCString("ACME CORPORATION OF AMERICA INC");  // longer than 28
  EXPECT_FALSE(matcher->IsKnownFirmName(request));
}

// Write stores the same records as for 1284. Only the version differs, so the false results come
// from the version and not from absent keys.
TEST_F(MatcherStepsTest, OldDataHasNoZipCityKeys) {
  Write(1283);
  EXPECT_FALSE(matcher->IsKnownZipCityPair(ByteString(nullptr, "62701"),
                                           ByteString(nullptr, "SPRINGFIELD")));
  EXPECT_FALSE(matcher->IsMarkedZip(ByteString(nullptr, "62701")));
}

TEST_F(MatcherStepsTest, StateFromZipCityRecord) {
  Write(1284, /*preload=*/true);
  CassProcessor& request = *NewProcessor();
  CassCandidate& first = *request.Candidates[0];
  EXPECT_FALSE(matcher->FillStateFromZipCity(request));  // no ZIP and locality yet
  first.Zip.SetCString("62701");
  // The blank is deliberate: the stored key has SPRINGFIELD as one word, so the lookup must drop
  // blanks from the city.
  first.City.SetCString("SPRING FIELD");
  ASSERT_TRUE(matcher->FillStateFromZipCity(request));
  // Of "IL+17+ILLINOIS", the part before the first plus sign becomes the state and the part after
  // the last one becomes the second province.
  EXPECT_EQ(S(first.State.Get()), "IL");
  EXPECT_EQ(S(first.SecondProvince.Get()), "ILLINOIS");
  first.State.SetCString("MO");
  ASSERT_TRUE(matcher->FillStateFromZipCity(request));
  EXPECT_EQ(S(first.State.Get()), "MO");  // a state already there stays
}

TEST_F(MatcherStepsTest, DeliveryLineName) {
  Write();
  CassProcessor& request = *NewProcessor();
  request.RunFlags[7] = 1;
  request.Input.DeliveryLine.AssignCString("one state plaza");
  // The result only says that the line is a known name. Moving the house number is a separate
  // effect that needs a number, and none is set yet.
  EXPECT_TRUE(matcher->TestDeliveryLineName(request));  // no number copy: nothing changes
  EXPECT_FALSE(request.Parsed.Parts.StreetName.IsSet());
  request.RunFlags[kRunHasPoBox] = 1;
  EXPECT_FALSE(matcher->TestDeliveryLineName(request));
  request.RunFlags[kRunHasPoBox] = 0;
  request.Input.DeliveryLine.AssignCString("MAIN STATE PLAZA");  // an excluded line
  EXPECT_FALSE(matcher->TestDeliveryLineName(request));
  // ACME is only in the firm index, not in the delivery-line index, so a match here shows that
  // firm names count too.
  request.Input.DeliveryLine.AssignCString("ACME");  // a firm name
  request.Standard.PrimaryNumber.AssignCString("1");
  request.Parsed.PrimaryNumber.AssignCString("1");
  request.Parsed.Parts.StreetName.SetCString("ACME");
  request.Parsed.Parts.WholeStreet.SetCString("ACME");
  request.Standard.Parts.StreetName.SetCString("ACME");
  ASSERT_TRUE(matcher->TestDeliveryLineName(request));
  // The number goes back in front of the name, "1" and "ACME" giving "1 ACME", in both the parsed
  // and the standard parts. Both number fields are then emptied, as the number would otherwise
  // appear twice.
  EXPECT_EQ(S(request.Parsed.Parts.StreetName.Get()), "1 ACME");
  EXPECT_EQ(S(request.Parsed.Parts.WholeStreet.Get()), "1 ACME");
  EXPECT_EQ(S(request.Standard.Parts.StreetName.Get()), "1 ACME");
  EXPECT_EQ(request.Parsed.PrimaryNumber.GetLength(), 0u);
  EXPECT_EQ(request.Standard.PrimaryNumber.GetLength(), 0u);
  request.Input.DeliveryLine.AssignCString("PX US ARMY 5");
  request.Standard.PrimaryNumber.AssignCString("9");
  request.Parsed.Parts.StreetSuffix.SetCString("ST");
  EXPECT_FALSE(matcher->TestDeliveryLineName(request));  // a suffix: not moved
}

TEST_F(MatcherStepsTest, ResultQuota) {
  Write();
  CassProcessor& request = *NewProcessor();
  request.MaxResultCount = 20;
  // The remainder starts at 9 so that the 0 expected below proves the call writes it even when
  // there are no candidates to share among.
  std::uint32_t quota = 0, remainder = 9;
  matcher->ShareResultQuota(request, 0, &quota, &remainder);
  EXPECT_EQ(quota, 20u);
  EXPECT_EQ(remainder, 0u);
  // The first three names hold number ranges and share the quota. The last two, "5" and "7|7A",
  // hold none and take one result each: 20 - 2 = 18, and 18 / 3 = 6.
  const char* names[] = {"1-9|11-19", "1-9|21-29", "100-200|300-400", "5", "7|7A"};
  for (const char* n : names) {
    ASSERT_TRUE(matcher->AddCandidate());
    matcher->LastCandidate().NamesText.SetCString(n);
  }
  matcher->ShareResultQuota(request, 0, &quota, &remainder);
  EXPECT_EQ(quota, 6u);  // two single, three share 18
  EXPECT_EQ(remainder, 0u);
  // RankOrder is unsigned, so -1 becomes its largest value. The two single candidates then no
  // longer take their share, and all 20 go to the three others: 6 each with 2 left over.
  matcher->Candidate(3).RankOrder = static_cast<std::uint32_t>(-1);
  matcher->Candidate(4).RankOrder = static_cast<std::uint32_t>(-1);
  matcher->ShareResultQuota(request, 0, &quota, &remainder);  // the single ones below the order
  EXPECT_EQ(quota, 6u);
  EXPECT_EQ(remainder, 2u);
}

TEST_F(MatcherStepsTest, BuiltInChecksOutsideCertified) {
  Write();
  CassProcessor& request = *NewProcessor();
  CassCandidate& c = *request.Candidates[0];
  // Starts at a nonzero value so that the reset is visible: outside certified processing the check
  // returns 0 and also clears its field. The second check does the same with SecondCheckValue.
  c.BuiltInCheck = 2;
  c.DeliveryPoint.SetCString("12");
  EXPECT_EQ(matcher->CheckBuiltInTableA(request, c), 0u);
  EXPECT_EQ(c.BuiltInCheck, 0u);
  c.SecondCheckValue = 1;
  EXPECT_EQ(matcher->CheckBuiltInTableB(request, c), 0u);
  EXPECT_EQ(c.SecondCheckValue, 0u);
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

TEST(SplitNumberWordTest, TheLeadingWordBecomesTheNumber) {
  UniStringTesting::TestAllocator allocator;
  void* storage = ZBRL::Allocate(&allocator, sizeof(CassProcessor));
  CassProcessor* p = CassProcessor::Construct(storage, &allocator, 1);
  p->Parsed.Parts.StreetName.SetCString("ONE MAIN");
  p->Parsed.Parts.WholeStreet.SetCString("ONE MAIN ST");
  p->Standard.Parts.StreetName.SetCString("1 MAIN");
  p->Standard.Parts.WholeStreet.SetCString("1 MAIN ST");
  const ByteString one(&allocator, "ONE"), digit(&allocator, "1");
  // The parsed texts begin with the word and the standard texts with the digit, so both forms are
  // passed in. Each is cut from its own side, but both number fields receive the digit form "1".
  CassMatcher::SplitNumberWord(*p, one, digit);
  EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), "MAIN");
  EXPECT_EQ(S(p->Parsed.Parts.WholeStreet.Get()), "MAIN ST");
  EXPECT_EQ(S(p->Standard.Parts.StreetName.Get()), "MAIN");
  EXPECT_EQ(S(p->Standard.Parts.WholeStreet.Get()), "MAIN ST");
  EXPECT_EQ(S(p->Parsed.PrimaryNumber), "1");
  EXPECT_EQ(S(p->Standard.PrimaryNumber), "1");
  // A number word later in the name changes nothing.
  p->Parsed.Parts.StreetName.SetCString("MAIN ONE");
  // The first call left "1" here. Without clearing it, the length check below could not show that
  // the second call stores nothing.
  p->Parsed.PrimaryNumber.Clear();
  CassMatcher::SplitNumberWord(*p, one, digit);
  EXPECT_EQ(S(p->Parsed.Parts.StreetName.Get()), "MAIN ONE");
  EXPECT_EQ(p->Parsed.PrimaryNumber.GetLength(), 0u);
  // The processor was constructed in raw storage, so no destructor runs by itself and this call
  // has to end its life.
  CassProcessor::Destruct({&allocator, p});
}

}  // namespace
}  // namespace QV

namespace QV {
namespace {

class FirmNameTest : public MatcherStepsTest {};

TEST_F(FirmNameTest, Scores) {
  const char* firms[] = {"ACME CORP LIMITED", "SMITH JONES", "ACME WIDGETS", "POSTMASTER",
                         "HARBOR TOWER"};
  // Texts are numbered from 1 in the order they are added, which gives the ids in the table below:
  // ACME WIDGETS is 3, POSTMASTER 4 and HARBOR TOWER 5.
  for (const char* f : firms) w.AddText(R::kFirmTexts, f);
  Open(w);
  CassProcessor& request = *NewProcessor();
  struct Case {
    const char* organisation;
    std::uint32_t id;
    const char* type;
    const char* code;
    std::uint32_t score;
    std::uint32_t points;
    int digit;
  } cases[] = {
      {"acme corp", 1, "F", "B", 9900, 0, 0},        // " LIMITED" removed
      {"SMITH AND JONES", 2, "F", "B", 9900, 0, 0},  // " AND " is a blank
      {"ACME-WIDGETS", 3, "F", "B", 0, 1, 1},        // no fuzzy rule with "-"
      {"ACME WIDGETS", 3, "F", "B", 10000, 0, 0},
      {"HARBOR TOWER", 5, "H", "A", 10000, 0, 0},
      {"HARBOR TOWER", 5, "H", "B", 0, 0, 1},
      {"ACME", 9, "F", "B", 0, 0, 0},                // beyond the table: nothing
  };
  for (const Case& k : cases) {
    // A new candidate for each case, so that a score or penalty point from one case does not count
    // in the next.
    CassCandidate c(&working);
    c.RecordType.SetCString(k.type);
    c.BaseAlternateCode.SetCString(k.code);
    request.Input.Organization.AssignCString(k.organisation);
    // The request is shared by the cases. The digit 1 left by ACME-WIDGETS has to go before the
    // next case, which expects 0.
    request.ElementStatus.SetDigit2(16, 0);
    const std::uint32_t r = matcher->MatchFirmName(request, c, k.id);
    // The return value does not mean that the names agree: ACME-WIDGETS returns 1 with a score of
    // 0. Only id 9, past the five texts, returns 0.
    EXPECT_EQ(r, k.id == 9 ? 0u : 1u) << k.organisation;
    EXPECT_EQ(c.FirmScore, k.score) << k.organisation << " " << k.type << k.code;
    EXPECT_EQ(c.StreetPoints, k.points) << k.organisation;
    EXPECT_EQ(request.ElementStatus.GetDigit2(16), k.digit) << k.organisation;
  }
  ByteString out(&working);
  EXPECT_TRUE(matcher->ReadFirmName(3, out));
  EXPECT_EQ(S(out), "ACME WIDGETS");
  EXPECT_FALSE(matcher->ReadFirmName(4, out));  // POSTMASTER
  EXPECT_FALSE(matcher->ReadFirmName(0, out));
}

}  // namespace
}  // namespace QV
