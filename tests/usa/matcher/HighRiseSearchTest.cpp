// The standard forms of a new candidate's words, and the high-rise
// refinement: the firm score of a unit entry, the unit search over a
// building's ZIP+4 key, the nested base-record run and the pass that
// chooses between them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "usa/CassProcessor.h"
#include "usa/EmbeddedTables.h"
#include "usa/matcher/UsReferenceFixture.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {
namespace {

using Testing::S;
using Testing::UsReferenceWriter;
namespace R = UsTableRoles;

std::string Str(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

// The add-on word of a street-record name: record type H, base (B) or
// alternate (A, stored negative) code, add-on range low-high.
std::uint32_t HighRiseAddOn(char code, std::uint32_t low, std::uint32_t high) {
  const std::int32_t value = static_cast<std::int32_t>(0x20000000u + low * 10000 + high);
  return static_cast<std::uint32_t>(code == 'A' ? -value : value);
}

class HighRiseTest : public Testing::UsReferenceFixture {
 protected:
  void SetUp() override {
    tables = std::make_unique<EmbeddedTables>(&objects);
    ASSERT_EQ(tables->status, 0);
  }
  void OpenWithTables() {
    Open(w);
    matcher->m_pEmbeddedTables = tables.get();
  }

  struct UnitEntry {
    std::string number;
    std::uint32_t addOnWord;
    std::string firm;       // "": no firm entry
    std::uint32_t unitList = 0;
  };
  // The last-line word of Springfield IL 62701.
  std::uint32_t SpringfieldLastLine() {
    const std::uint32_t zipState = w.AddText(R::kZipStateTexts, "62701_IL");
    const std::uint32_t locality = w.AddText(R::kLocalityTexts, "SPRINGFIELD_ILNA");
    return (zipState + 1) | ((locality ^ 0x8000u) << 16);
  }
  // A street record of unit entries; its reference id.
  std::uint32_t AddUnitRecord(const std::vector<UnitEntry>& entries) {
    const std::uint32_t lastLine = SpringfieldLastLine();
    std::string names;
    std::vector<std::uint32_t> lastLines, firms, units, addOns, routes;
    for (const UnitEntry& e : entries) {
      names += (names.empty() ? "" : "|") + e.number;
      lastLines.push_back(lastLine);
      firms.push_back(e.firm.empty() ? 0 : w.AddText(R::kFirmTexts, e.firm));
      units.push_back(e.unitList);
      addOns.push_back(e.addOnWord);
      routes.push_back((static_cast<std::uint32_t>('C') << 16) | 1);
    }
    UsReferenceWriter::StreetRecord r;
    r.names = w.Bytes(names);
    r.namesLength = static_cast<std::uint32_t>(names.size());
    r.nameCount = static_cast<std::uint32_t>(entries.size());
    r.lists[0] = w.Words(lastLines);
    r.lists[1] = w.Words(firms);
    r.lists[2] = w.Words(units);
    r.lists[3] = w.Words(addOns);
    r.lists[4] = w.Words(routes);
    return w.AddStreet(r);
  }
  // The ZIP+4 key of base 7 listing one street record and its address text.
  void AddZip4Key(const std::string& zip4, std::uint32_t streetId, const std::string& street,
                  std::uint32_t count = 1) {
    const std::uint32_t text = w.AddText(R::kHighRiseTexts, street);
    w.AddZip("7_" + zip4 + "#", {count, w.Words({text}), w.Words({streetId}), 0});
  }
  // The matched building: high-rise alternate record of 100 N MAIN ST.
  CassCandidate& AddBuilding() {
    EXPECT_TRUE(matcher->AddCandidate());
    CassCandidate& h = matcher->LastCandidate();
    h.Zip.SetCString("62701");
    h.AddOnLow.SetCString("1234");
    h.RecordType.SetCString("H");
    h.BaseAlternateCode.SetCString("A");
    h.PrimaryNumber.SetCString("100");
    h.Parts.PreDirectional.SetCString("N");
    h.Parts.StreetName.SetCString("MAIN");
    h.Parts.StreetSuffix.SetCString("ST");
    h.Parts.JoinStreet();
    h.FirmScore = 9000;
    return h;
  }
  void InputStreet(const char* number, const char* pre, const char* name, const char* suffix) {
    p->Parsed.PrimaryNumber.AssignCString(number);
    p->Standard.PrimaryNumber.AssignCString(number);
    p->Parsed.Parts.PreDirectional.SetCString(pre);
    p->Parsed.Parts.StreetName.SetCString(name);
    p->Parsed.Parts.StreetSuffix.SetCString(suffix);
    p->Parsed.Parts.JoinStreet();
  }
  bool Search(CassCandidate& h) {
    return matcher->SearchHighRiseUnits(*p, h, 7, ByteString(&working, "62701"),
                                        ByteString(&working, "1234"));
  }

  UsReferenceWriter w;
  std::unique_ptr<EmbeddedTables> tables;
};

TEST_F(HighRiseTest, LastCandidateWordsTakeTheirStandardForms) {
  OpenWithTables();
  ASSERT_TRUE(matcher->AddCandidate());
  CassCandidate& earlier = matcher->LastCandidate();
  earlier.Parts.StreetSuffix.SetCString("AVE");
  ASSERT_TRUE(matcher->AddCandidate());
  CassCandidate& c = matcher->LastCandidate();
  c.Parts.StreetSuffix.SetCString("AVE");
  c.UnitDesignator1.SetCString("APT");
  c.UnitDesignator2.SetCString("STE");
  c.UnitDesignator2Alt.SetCString("OWN");  // already set: kept
  c.UnitDesignator3.SetCString("QQQ");     // unknown: its form stays empty
  matcher->StandardizeLastCandidateWords();
  EXPECT_EQ(S(c.Parts.ExtraTexts[kPartsSuffixWord]), "AVENUE");
  EXPECT_EQ(S(c.UnitDesignator1Alt), "APARTMENT");
  EXPECT_EQ(S(c.UnitDesignator2Alt), "OWN");
  EXPECT_EQ(S(c.UnitDesignator3Alt), "");
  // Only the candidate added last changes.
  EXPECT_EQ(S(earlier.Parts.ExtraTexts[kPartsSuffixWord]), "");

  ASSERT_TRUE(matcher->AddCandidate());
  CassCandidate& empty = matcher->LastCandidate();
  matcher->StandardizeLastCandidateWords();
  EXPECT_FALSE(empty.Parts.ExtraTexts[kPartsSuffixWord].IsSet());
  EXPECT_FALSE(empty.UnitDesignator1Alt.IsSet());
}

TEST_F(HighRiseTest, FirmScoreOfAUnitEntry) {
  const std::uint32_t postmaster = w.AddText(R::kFirmTexts, "POSTMASTER");
  const std::uint32_t office = w.AddText(R::kFirmTexts, " POST OFFICE ");
  const std::uint32_t acme = w.AddText(R::kFirmTexts, "ACME WIDGETS");
  const std::uint32_t blank = w.AddText(R::kFirmTexts, "   ");
  OpenWithTables();
  struct Case {
    std::uint32_t id;
    const char* first;
    const char* second;
    bool result;
    std::int32_t score;
    std::uint32_t points;
    int statusDigit;
  } cases[] = {
      {postmaster, "postmaster", "", true, 10000, 0, 0},
      {postmaster, "ACME", "", true, 0, 3, 1},
      {office, "POST OFFICE", "", true, 0, 3, 1},
      {acme, "acme widgets", "", true, 10000, 0, 0},
      {acme, "", "12 MAIN ST # 5", true, 10000, 0, 0},  // a unit sign in the street line
      {acme, "", "ACME WIDGETS", true, 10000, 0, 0},
      {acme, "ACME WIDGET", "", true, 9000, 0, 0},       // close, same first letters
      {acme, "BCME WIDGETS", "", true, 0, 0, 1},         // close, other first letters
      {acme, "AC", "", true, 0, 0, 1},                   // too short for the close rule
      {blank, "ACME", "", false, 0, 0, 0},
      {0, "ACME", "", false, 0, 0, 0},
      {99, "ACME", "", false, 0, 0, 0},                  // beyond the table
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.id) + " " + k.first + "/" + k.second);
    CassCandidate c(&working);
    p->ElementStatus.SetDigit2(16, 0);
    EXPECT_EQ(matcher->ScoreFirmName(*p, ByteString(&working, k.first),
                                     ByteString(&working, k.second), c, k.id),
              k.result);
    EXPECT_EQ(c.FirmScore, k.score);
    EXPECT_EQ(c.StreetPoints, k.points);
    EXPECT_EQ(p->ElementStatus.GetDigit2(16), k.statusDigit);
  }
  CassCandidate c(&working);
  matcher->ScoreFirmName(*p, ByteString(&working, "X"), ByteString(&working, ""), c, office);
  EXPECT_EQ(S(c.ReferenceFirm), "POST OFFICE");
}

TEST_F(HighRiseTest, UnitSearchAddsOneCandidatePerBaseEntry) {
  const std::uint32_t record = AddUnitRecord({
      {"100", HighRiseAddOn('B', 1234, 1234), ""},
      {"-", HighRiseAddOn('B', 1234, 1234), ""},            // read as "0": not the marker
      {"100", HighRiseAddOn('B', 1235, 1235), "ACME WIDGETS"},
      {"102", HighRiseAddOn('B', 1236, 1236), ""},          // another number
      {"100-110", HighRiseAddOn('B', 1237, 1237), ""},      // a range: never a unit
      {"100", HighRiseAddOn('A', 1238, 1238), ""},          // not a base entry
  });
  AddZip4Key("627011234", record, "N|MAIN|ST|!12");
  OpenWithTables();
  InputStreet("100", "N", "Main", "St");
  p->Input.Organization.AssignCString("ACME WIDGETS");
  CassCandidate& h = AddBuilding();
  ASSERT_TRUE(Search(h));
  ASSERT_EQ(matcher->CandidateCount(), 3u);
  const struct {
    const char* addOn;
    std::uint32_t entry;
    std::string firm;
  } expected[] = {{"1234", 0, ""}, {"1235", 2, "ACME WIDGETS"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const CassCandidate& u = matcher->Candidate(1 + i);
    EXPECT_EQ(S(u.Zip4), expected[i].addOn);
    EXPECT_EQ(S(u.RecordType), "H");
    EXPECT_EQ(S(u.BaseAlternateCode), "B");
    EXPECT_EQ(S(u.Zip), "62701");
    EXPECT_EQ(S(u.City), "SPRINGFIELD");
    EXPECT_EQ(S(u.Parts.WholeStreet), "N MAIN ST");
    EXPECT_EQ(u.Parts.Codes[0], 10000);  // the address text names the input street
    EXPECT_EQ(u.MatchFlags[21], 1);      // high-rise done
    EXPECT_EQ(u.MatchedNameIndex, expected[i].entry);
    EXPECT_EQ(S(u.ReferenceFirm), expected[i].firm);
    // The number matches the entry of the building's own add-on: exact, with
    // that entry's name score (the building's own).
    EXPECT_EQ(u.MatchKind, 13u);
    EXPECT_EQ(u.FirmScore, 9000);
    EXPECT_EQ(u.StreetPoints, 2u);  // no unit list
    EXPECT_EQ(u.UnitState, 9);
    EXPECT_EQ(u.RankClass, 2);
  }
  // The number moved into the unit for the search is given back.
  EXPECT_EQ(Str(p->Parsed.UnitNumber1), "");
  EXPECT_EQ(Str(p->Parsed.UnitType1), "");
  EXPECT_EQ(Str(p->Parsed.PrimaryNumber), "100");
}

TEST_F(HighRiseTest, UnitSearchScoresStreetTextAndNumber) {
  const std::uint32_t record = AddUnitRecord({
      {"100", HighRiseAddOn('B', 1234, 1234), ""},
      {"100", HighRiseAddOn('B', 1240, 1240), ""},
  });
  AddZip4Key("627011234", record, "|MAIN|ST|");
  OpenWithTables();
  InputStreet("101", "N", "MAIN", "ST");
  p->Parsed.UnitType1.AssignCString("APT");
  p->Parsed.UnitNumber1.AssignCString("5");
  CassCandidate& h = AddBuilding();
  h.PrimaryNumber.SetCString("");
  ASSERT_TRUE(Search(h));
  ASSERT_EQ(matcher->CandidateCount(), 3u);
  const CassCandidate& u = matcher->Candidate(1);
  EXPECT_EQ(S(u.Parts.WholeStreet), "MAIN ST");
  EXPECT_EQ(u.Parts.Codes[0], 8000);  // the text lacks the input's directional
  EXPECT_EQ(u.MatchKind, 2u);         // the entry is not the unmoved input number
  EXPECT_EQ(u.FirmScore, 100);        // no firm entry
  EXPECT_EQ(u.StreetPoints, 2u + 5u); // no unit list, no number
  EXPECT_EQ(Str(p->Parsed.UnitType1), "APT");
}

TEST_F(HighRiseTest, UnitSearchFindsNothingWithoutTheKey) {
  const std::uint32_t record = AddUnitRecord({{"100", HighRiseAddOn('B', 1234, 1234), ""}});
  AddZip4Key("627019999", record, "N|MAIN|ST|");
  AddZip4Key("627011234", record, "N|MAIN|ST|", 126001);  // more ids than a key may list
  OpenWithTables();
  InputStreet("100", "N", "MAIN", "ST");
  CassCandidate& h = AddBuilding();
  EXPECT_FALSE(Search(h));
  EXPECT_FALSE(matcher->SearchHighRiseUnits(*p, h, 7, ByteString(&working, "62701"),
                                            ByteString(&working, "0000")));
  EXPECT_FALSE(matcher->SearchHighRiseUnits(*p, h, 7, ByteString(&working, ""),
                                            ByteString(&working, "")));
  EXPECT_EQ(matcher->CandidateCount(), 1u);
  EXPECT_EQ(Str(p->Parsed.UnitNumber1), "");  // the request is untouched
}

TEST_F(HighRiseTest, KeyListsUpToTheirBound) {
  const std::vector<std::uint32_t> many(126000, 0);
  const std::uint32_t texts = w.Words(many);
  const std::uint32_t ids = w.Words(many);
  w.AddZip("7_627011234#", {126000, texts, ids, 0});
  w.AddZip("7_627015678#", {126001, texts, ids, 0});
  w.AddZip("7_627019999#", {1, 0, ids, 0});  // no address-text list
  OpenWithTables();
  UsWordList streetIds(&working), textIds(&working);
  ASSERT_TRUE(matcher->ReadZip4KeyLists(ByteString(&working, "627011234"), 7, streetIds, textIds));
  EXPECT_EQ(streetIds.Count(), 126000u);
  EXPECT_EQ(textIds.Count(), 126000u);
  for (const char* key : {"627015678", "627019999", "627010000"}) {
    UsWordList s(&working), t(&working);
    EXPECT_FALSE(matcher->ReadZip4KeyLists(ByteString(&working, key), 7, s, t)) << key;
  }
  // Ids of no record give no entries: the search reads them all and adds nothing.
  InputStreet("100", "N", "MAIN", "ST");
  EXPECT_FALSE(Search(AddBuilding()));
  EXPECT_EQ(matcher->CandidateCount(), 1u);
}

// The pass over the candidates of a fitted number: a building of the input
// ZIP without a unit sign in the input line gets its units, unless one of
// the entry conditions holds.
class HighRisePassTest : public HighRiseTest {
 protected:
  void Write() {
    const std::uint32_t record = AddUnitRecord({{"100", HighRiseAddOn('B', 1234, 1234), ""}});
    AddZip4Key("627011234", record, "N|MAIN|ST|");
    OpenWithTables();
  }
  // A fresh request and matcher over the written data.
  void Prepare() {
    CassProcessor::Destruct({&working, p});
    p = CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 1);
    matcher = std::make_unique<CassMatcher>(&working, &region, &manager, nullptr, nullptr);
    matcher->m_pEmbeddedTables = tables.get();
    InputStreet("100", "N", "MAIN", "ST");
    p->Parsed.Zip.AssignCString("62701");
    p->Input.DeliveryLine.AssignCString("100 N MAIN ST");
    p->CertifiedMode = 1;
    p->RunFlags[6] = 1;
    p->RunFlags[7] = 1;
    matcher->m_workItems.Push()->ZipFoundMark = 1;
    AddBuilding().NumberState = 1;
  }
};

TEST_F(HighRisePassTest, UnitsOfTheBuildingOrNoneByTheEntryConditions) {
  struct Case {
    const char* what;
    void (*change)(CassProcessor&, CassCandidate&);
    std::uint64_t candidates;
  } cases[] = {
      {"certified", [](CassProcessor&, CassCandidate&) {}, 2},
      {"wide", [](CassProcessor& q, CassCandidate&) { q.CertifiedMode = 0; q.WideOptimization = 1; }, 2},
      {"neither mode", [](CassProcessor& q, CassCandidate&) { q.CertifiedMode = 0; }, 1},
      {"second retry", [](CassProcessor& q, CassCandidate&) { q.StreetRetryCount = 2; }, 1},
      {"no ZIP", [](CassProcessor& q, CassCandidate&) { q.RunFlags[7] = 0; }, 1},
      {"add-on given", [](CassProcessor& q, CassCandidate&) { q.RunFlags[8] = 1; }, 1},
      {"PO box", [](CassProcessor& q, CassCandidate&) { q.RunFlags[5] = 1; }, 1},
      {"done before", [](CassProcessor&, CassCandidate& h) { h.MatchFlags[21] = 1; }, 1},
      {"unit set aside", [](CassProcessor& q, CassCandidate&) { q.Parsed.UnitNumber2.AssignCString("4"); }, 1},
      {"unit with a firm",
       [](CassProcessor& q, CassCandidate&) {
         q.Parsed.UnitType1.AssignCString("APT");
         q.Parsed.UnitNumber1.AssignCString("4");
         q.Input.Organization.AssignCString("ACME");
       },
       1},
      {"other ZIP", [](CassProcessor& q, CassCandidate&) { q.Parsed.Zip.AssignCString("62702"); }, 1},
      {"base record", [](CassProcessor&, CassCandidate& h) { h.BaseAlternateCode.SetCString("B"); }, 1},
      {"no exact street number", [](CassProcessor&, CassCandidate& h) { h.NumberState = 13; }, 1},
      // A unit sign sends the building to the nested run, never to the search.
      {"unit sign", [](CassProcessor& q, CassCandidate&) { q.Input.DeliveryLine.AssignCString("100 N MAIN ST # 5"); }, 1},
  };
  Write();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Prepare();
    k.change(*p, matcher->Candidate(0));
    matcher->RunHighRisePass(*p, 7);
    EXPECT_EQ(matcher->CandidateCount(), k.candidates);
  }
}

TEST_F(HighRisePassTest, BuiltInSpecialAddressEndsThePass) {
  Write();
  Prepare();
  matcher->Candidate(0).NumberState = 13;  // the building itself gets no units
  ASSERT_TRUE(matcher->AddCandidate());
  CassCandidate& special = matcher->LastCandidate();
  special.Zip.SetCString("12590");
  special.Parts.WholeStreet.SetCString("LITTLE FALLS TRAILER PARK");
  matcher->RunHighRisePass(*p, 7);
  EXPECT_EQ(special.MatchFlags[20], 1);
  EXPECT_EQ(matcher->Candidate(0).MatchFlags[20], 1);
  EXPECT_EQ(matcher->CandidateCount(), 2u);
}

// The nested run: the building 101 N MAIN ST has its base record at
// 101 ELM ST, which the reference data lists with its own route.
class HighRiseRerunTest : public HighRiseTest {
 protected:
  void Write(const std::string& baseStreet) {
    w.AddAddresses({
        {"62701", "SPRINGFIELD", "IL", "N", "MAIN", "ST", "", "101~199", 1234, 1234, 'H', "C001"},
        {"62701", "SPRINGFIELD", "IL", "", "ELM", "ST", "", "101~199", 2000, 2099, 'S', "C007"},
    });
    const std::uint32_t record = AddUnitRecord({
        {"101", HighRiseAddOn('B', 1200, 1200), ""},  // another add-on
        {"101", HighRiseAddOn('B', 1234, 1234), ""},
    });
    AddZip4Key("627011234", record, baseStreet);
    OpenWithTables();
    InputStreet("101", "N", "MAIN", "ST");
    p->Parsed.UnitNumber1.AssignCString("5");
    p->Input.LastLine.AssignCString("SPRINGFIELD IL 62701");
  }
  bool Rerun() {
    return matcher->RerunWithBaseRecord(*p, 7, ByteString(&working, "62701"),
                                        ByteString(&working, "1234"));
  }
};

TEST_F(HighRiseRerunTest, BaseRecordRunsOnceNested) {
  Write("|ELM|ST|!more");
  ASSERT_TRUE(matcher->AddCandidate());
  EXPECT_TRUE(Rerun());
  EXPECT_EQ(p->BaseRecordRunCount, 1u);
  EXPECT_EQ(p->MatcherRetryCount, 1u);
  // The nested run's best candidate came back to this matcher, marked.
  ASSERT_GE(matcher->CandidateCount(), 2u);
  const CassCandidate& last = matcher->LastCandidate();
  EXPECT_EQ(S(last.CarrierRoute), "C007");
  EXPECT_EQ(S(last.Parts.WholeStreet), "ELM ST");
  EXPECT_EQ(last.MatchFlags[21], 1);
  // Never a second time for the request.
  const std::uint64_t count = matcher->CandidateCount();
  EXPECT_FALSE(Rerun());
  EXPECT_EQ(matcher->CandidateCount(), count);
  EXPECT_EQ(p->BaseRecordRunCount, 1u);
}

TEST_F(HighRiseRerunTest, BaseRecordOfTheInputStreetNeedsNoRun) {
  Write("N|MAIN|ST|");
  EXPECT_TRUE(Rerun());
  EXPECT_EQ(p->BaseRecordRunCount, 0u);
  EXPECT_EQ(matcher->CandidateCount(), 0u);
}

TEST_F(HighRiseRerunTest, NoKeyNoRun) {
  Write("|ELM|ST|");
  EXPECT_FALSE(matcher->RerunWithBaseRecord(*p, 7, ByteString(&working, "62701"),
                                            ByteString(&working, "9999")));
  EXPECT_FALSE(matcher->RerunWithBaseRecord(*p, 7, ByteString(&working, ""),
                                            ByteString(&working, "")));
  p->MatcherRetryCount = 1;  // inside a nested run
  EXPECT_FALSE(Rerun());
  EXPECT_EQ(p->BaseRecordRunCount, 0u);
}

}  // namespace
}  // namespace QV
