// The delivery-point check of a candidate over bit tables set from the keys
// of given addresses: the probes and retries, the footnotes, the attribute
// flags with the PMB rewriting of a CMRA, the R777 rule and the withdrawal
// of an unconfirmed match.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../matcher/UsReferenceFixture.h"
#include "refdata/CassSlot.h"
#include "usa/CassTables.h"
#include "usa/EmbeddedTables.h"
#include "usa/MessageDigest.h"
#include "usa/checks/DeliveryPointTables.h"
#include "support/usa/DeliveryPointBitTable.h"

namespace QV {
namespace {

using Slot = DeliveryPointTables::Slot;

// Runs the matcher's delivery-point check, the withdrawal of a match and the ranking of candidates
// over small bit tables built from listed addresses. A test calls WriteTables first, which writes
// and opens the table files, makes a new matcher and presets the first candidate of the request p.
// The test then changes single fields and calls Check with mode 0 for the light check or 1 for the
// full one. Results are read from the code, the footnotes and the candidate's fields. Since p and
// its candidate are reused between calls, loops must refill what an earlier pass changed.
const char* const kTableFiles[7] = {"USA5C113.MD", "USA5C114.MD", "USA5C126.MD", "USA5C127.MD",
                                    "USA5C128.MD", "USA5C120.MD", "USA5C121.MD"};

using Address = Testing::DeliveryPointAddress;

// Zero-initialised sources give the embedded tables no data of their own; WriteTables puts the
// table set into its view by hand.
const EmbeddedTableSource kNoTables[kEmbeddedTableCount] = {};

class DeliveryPointCheckTest : public Testing::UsReferenceFixture {
 protected:
  ByteString B(const char* t) { return ByteString(&working, t); }

  // Writes the seven tables (1024 bytes each) holding the given addresses
  // and opens them; `missing` tables are left out.
  void WriteTables(const std::map<Slot, std::vector<Address>>& addresses,
                   std::vector<Slot> missing = {}) {
    // The slot number is also the index into kTableFiles, so the order of the file names must
    // follow the order of the slots.
    for (int s = 0; s < DeliveryPointTables::kSlotCount; ++s) {
      bool skip = false;
      for (Slot m : missing) skip |= m == s;
      if (skip) continue;
      // A slot without addresses still gets a table, one built from an empty list. That differs
      // from a slot in `missing`, whose file is not written at all and which makes the set
      // incomplete.
      auto it = addresses.find(static_cast<Slot>(s));
      const Testing::ByteVector table = Testing::DeliveryPointBitTable(
          &working, it != addresses.end() ? it->second : std::vector<Address>{});
      temp.Write(kTableFiles[s], table);
    }
    // Has to follow the loop, because the set is opened from the files just written.
    set.Open(&manager, ByteString(&working, (temp.Root() + "/").c_str()), false, false);
    embedded.views[EmbeddedTables::kUsSlotSetView] = {&working, &set, nullptr};
    // This replaces the matcher of the base fixture, so the pointer to the embedded tables must be
    // set on the new object. Anything a test set on the old matcher is gone after this call.
    matcher = std::make_unique<CassMatcher>(&working, &region, &manager, nullptr, nullptr);
    matcher->m_pEmbeddedTables = &embedded;
    // Without the certified mode the check returns 0 and probes nothing, as
    // OnlyCertifiedRunsAreChecked shows.
    p->CertifiedMode = 1;
    // ZIP code and add-on together form the "123456789" under which the tests list their
    // addresses. A test that changes either one moves the candidate to another key.
    c().Zip.SetCString("12345");
    c().Zip4.SetCString("6789");
    // A route is required as well: with an empty one the check returns 0 and leaves the match
    // alone.
    c().CarrierRoute.SetCString("C001");
    c().RecordType.SetCString("S");
  }
  // `set` is declared after `embedded` and so is destroyed before it. Clearing the view first
  // keeps `embedded` from holding a pointer to a destroyed set during its own destruction.
  ~DeliveryPointCheckTest() override {
    embedded.views[EmbeddedTables::kUsSlotSetView].view = nullptr;
  }

  CassCandidate& c() { return *p->Candidates[0]; }
  // Mode 0 is the light check, which leaves the attribute flags at -1 and keeps the add-on. Mode 1
  // is the full check, which sets the flags of a confirmed address and withdraws an unconfirmed
  // match.
  std::int32_t Check(std::int32_t mode) { return matcher->CheckDeliveryPoint(*p, c(), mode); }
  static std::string T(const LazyByteString& f) {
    return std::string(f.Get().GetBuffer(), f.Get().GetLength());
  }
  std::vector<std::string> Footnotes() {
    return {T(c().DpvFootnote1), T(c().DpvFootnote2), T(c().DpvFootnote3)};
  }

  EmbeddedTables embedded{&working, kNoTables};
  CassTableSet set;
};

using Notes = std::vector<std::string>;

TEST_F(DeliveryPointCheckTest, LetterSuffixConfirmedWithoutIt) {
  // The table holds 12 but not 12A, so a confirmation can only come from the retry without the
  // letter. That retry shows as code 3 with "CC" instead of code 4 with "BB".
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "12"}}}});
  c().PrimaryNumber.SetCString("12A");
  for (std::uint32_t kind : {8u, 12u}) {
    c().MatchKind = kind;
    EXPECT_EQ(Check(0), 3) << kind;
    EXPECT_EQ(Footnotes(), (Notes{"AA", "CC", ""}));
  }
  // Other unit match kinds keep the suffix: not confirmed.
  c().MatchKind = 7;
  EXPECT_EQ(Check(0), 1);
  EXPECT_EQ(Footnotes(), (Notes{"AA", "M3", ""}));
  EXPECT_EQ(c().DpvCmra, -1);
}

TEST_F(DeliveryPointCheckTest, AddOnWithNdInside) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"12345ND12", "10"}}}});
  c().PrimaryNumber.SetCString("10");
  // The result is code 0, unlike the code 1 of an address that was probed and not found.
  c().Zip4.SetCString("1ND2");
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(Footnotes(), (Notes{"AA", "", ""}));
  // The same add-on with this flag set is still refused with 0, but the first footnote turns from
  // "AA" to "A1".
  c().MatchFlags[20] = 1;
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(Footnotes(), (Notes{"A1", "", ""}));
  // "ND" at the start is probed like any add-on (its key maps to "0000").
  c().Zip4.SetCString("ND12");
  EXPECT_EQ(Check(0), 4);
  EXPECT_EQ(Footnotes(), (Notes{"AA", "BB", ""}));
}

TEST_F(DeliveryPointCheckTest, CmraOnAUnitConfirmedWithoutItBecomesPmb) {
  // Both tables hold number 100 without a unit. The probe with APT 5 fails, the retry without it
  // succeeds, and this gives code 3 with "CC".
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}},
               {DeliveryPointTables::kCmra, {{"123456789", "100"}}}});
  c().PrimaryNumber.SetCString("100");
  c().UnitDesignator1.SetCString("APT");
  c().UnitDesignator1Alt.SetCString("APT");
  c().UnitNumber1.SetCString("5");
  p->Parsed.UnitType1.AssignCString("APT");
  // The mailbox number comes from the parsed input, not from the candidate: "5b" here becomes
  // "5B", while the candidate's own unit number is "5".
  p->Parsed.UnitNumber1.AssignCString("5b");
  EXPECT_EQ(Check(1), 3);
  EXPECT_EQ(Footnotes(), (Notes{"AA", "CC", "RR"}));
  EXPECT_EQ(c().DpvCmra, 1);
  // A 0 means the attribute was looked up and not found; -1, as in the false-positive field below,
  // means it was not set.
  EXPECT_EQ(c().DpvPbsa, 0);
  EXPECT_EQ(c().Dsf2Vacant, 0);
  EXPECT_EQ(c().DpvFalsePositive, -1);
  EXPECT_EQ(T(c().PmbDesignator), "PMB");
  EXPECT_EQ(T(c().PmbNumber), "5B");
  EXPECT_EQ(std::string(p->Standard.PmbNumber.GetBuffer(), p->Standard.PmbNumber.GetLength()),
            "5B");
  EXPECT_TRUE(T(c().UnitDesignator1).empty());
  EXPECT_TRUE(T(c().UnitNumber1).empty());
  // The add-on stays: the match was confirmed.
  EXPECT_EQ(T(c().Zip4), "6789");
}

TEST_F(DeliveryPointCheckTest, AttributesOfAConfirmedAddress) {
  const Address a{"123456789", "100"};
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {a}},
               {DeliveryPointTables::kCmra, {a}},
               {DeliveryPointTables::kPbsa, {a}},
               {DeliveryPointTables::kNoSecureLocation, {a}},
               {DeliveryPointTables::kNoStats, {a}}});
  c().PrimaryNumber.SetCString("100");
  EXPECT_EQ(Check(1), 4);
  // PBSA replaces the CMRA footnote.
  EXPECT_EQ(Footnotes(), (Notes{"AA", "BB", "PB"}));
  // The zeros are attributes that were checked and not found, to be kept apart from the -1 that
  // the light check leaves.
  EXPECT_EQ((std::vector<int>{c().DpvCmra, c().DpvPbsa, c().DpvDoorNotAccessible, c().DpvNoStat,
                              c().Dsf2Vacant, c().Dsf2NoStats}),
            (std::vector<int>{1, 1, 0, 1, 0, 1}));
  // The light check leaves the flags unset.
  EXPECT_EQ(Check(0), 4);
  // The full check above had set both flags to 1, so -1 here proves that a new check resets them
  // instead of keeping the old result.
  EXPECT_EQ(c().DpvCmra, -1);
  EXPECT_EQ(c().Dsf2NoStats, -1);
}

TEST_F(DeliveryPointCheckTest, RouteR777DropsTheAddOn) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}}});
  struct Case {
    const char* route;
    // The route is compared as a whole: "R7770" begins with R777 but keeps both its footnotes and
    // its add-on. For R777 the code stays 4 although the add-on is dropped.
    Notes notes;
    const char* addOn;
  } const cases[] = {{"R777", {"AA", "BB", "R7"}, ""}, {"R7770", {"AA", "BB", ""}, "6789"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.route);
    c().PrimaryNumber.SetCString("100");
    // The R777 pass empties the add-on, so it is filled in again before each check; without it the
    // second pass would probe another key.
    c().Zip4.SetCString("6789");
    c().CarrierRoute.SetCString(k.route);
    EXPECT_EQ(Check(1), 4);
    EXPECT_EQ(Footnotes(), k.notes);
    EXPECT_EQ(T(c().Zip4), k.addOn);
  }
}

TEST_F(DeliveryPointCheckTest, UnconfirmedMatchIsWithdrawnOnlyInTheFullCheck) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}}});
  c().PrimaryNumber.SetCString("102");
  // The light check has to run first, because the full check below empties the add-on that both
  // need for their key.
  EXPECT_EQ(Check(0), 1);
  EXPECT_EQ(T(c().Zip4), "6789");
  EXPECT_EQ(Check(1), 1);
  EXPECT_EQ(Footnotes(), (Notes{"AA", "M3", ""}));
  EXPECT_TRUE(T(c().Zip4).empty());
}

TEST_F(DeliveryPointCheckTest, IncompleteTablesAreNotChecked) {
  // The address is in the delivery-point table, yet one absent file is enough to turn the result
  // from 4 into 0 with "A1".
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}}},
              {DeliveryPointTables::kVacant});
  c().PrimaryNumber.SetCString("100");
  // The light check of the ranking never takes the match back.
  EXPECT_EQ(Check(0), 0);
  EXPECT_EQ(Footnotes(), (Notes{"A1", "", ""}));
  EXPECT_EQ(T(c().Zip4), "6789");
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(Footnotes(), (Notes{"A1", "", ""}));
  EXPECT_TRUE(T(c().Zip4).empty());
  // Without a carrier route nothing is checked or withdrawn.
  c().Zip4.SetCString("6789");
  c().CarrierRoute.SetCString("");
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(T(c().Zip4), "6789");
}

TEST_F(DeliveryPointCheckTest, BoxRecordProbesTheInputBoxNumber) {
  // For a record of type P the number is taken from the box number, not from PrimaryNumber, which
  // stays unset here. With no box number on the candidate, the parsed input supplies it: 77 is
  // found, 78 is not.
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "77"}}}});
  c().RecordType.SetCString("P");
  p->Parsed.DualBoxNumber.AssignCString("77");
  EXPECT_EQ(Check(0), 4);
  p->Parsed.DualBoxNumber.AssignCString("78");
  EXPECT_EQ(Check(0), 1);
  EXPECT_EQ(Footnotes(), (Notes{"AA", "P1", ""}));
  // Once the candidate has a box number of its own, the footnote of the failed check changes from
  // "P1" to "P3".
  c().DualBoxNumber.SetCString("79");
  EXPECT_EQ(Check(0), 1);
  EXPECT_EQ(Footnotes(), (Notes{"AA", "P3", ""}));
}

TEST_F(DeliveryPointCheckTest, ConfirmedWithoutItsUnitOrNumber) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}}});
  c().PrimaryNumber.SetCString("100");
  // Stays set for all four rows; what varies is the record type and flag 21. With flag 21 at 0 the
  // found address drops to code 2, with "N1" for type H and "P1" for type R. With flag 21 at 1 it
  // keeps code 4 and "BB".
  c().MatchFlags[27] = 1;
  struct Case {
    const char* type;
    std::uint8_t baseBonus;
    int code;
    Notes notes;
  } const cases[] = {{"H", 0, 2, {"AA", "N1", ""}},
                     {"R", 0, 2, {"AA", "P1", ""}},
                     {"H", 1, 4, {"AA", "BB", ""}},
                     {"R", 1, 4, {"AA", "BB", ""}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.type) + std::to_string(k.baseBonus));
    c().RecordType.SetCString(k.type);
    c().MatchFlags[21] = k.baseBonus;
    EXPECT_EQ(Check(0), k.code);
    EXPECT_EQ(Footnotes(), k.notes);
  }
}

TEST_F(DeliveryPointCheckTest, WithdrawalOfTheWholeMatchRestoresTheInputLines) {
  WriteTables({});
  // A whole withdrawal depends on this ZIP code: the candidate must carry the same one. The row
  // with 54321 has flag 26 set and still loses no more than its add-on and delivery point.
  p->Parsed.Zip.AssignCString("12345");
  p->Input.Organization.AssignCString("ACME");
  p->Input.DeliveryLine.AssignCString("102 MAIN ST");
  p->Input.LastLine.AssignCString("SPRINGFIELD IL 12345");
  struct Case {
    std::uint8_t kept, unresolved, swapped;
    const char* zip;
    const char* firm;      // after the withdrawal
    const char* delivery;
    const char* route;
    int digit;             // second status string, position 1
  } const cases[] = {
      {0, 0, 0, "12345", "MATCHED FIRM", "102 MAIN ST N", "C001", 9},  // the add-on only
      {1, 0, 0, "54321", "MATCHED FIRM", "102 MAIN ST N", "C001", 0},  // another ZIP code
      {1, 0, 0, "12345", "ACME", "102 MAIN ST", "", 0},                // the whole match
      {0, 1, 1, "12345", "102 MAIN ST", "ACME", "", 0},                // lines exchanged
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.zip) + std::to_string(k.kept) + std::to_string(k.swapped));
    // The first row leaves a 9 in this position, so it is cleared for the rows that expect 0. The
    // candidate's fields below are refilled for the same reason.
    p->ElementStatus.SetDigit2(1, 0);
    c().Zip.SetCString(k.zip);
    c().Zip4.SetCString("6789");
    c().CarrierRoute.SetCString("C001");
    c().Firm.SetCString("MATCHED FIRM");
    c().DeliveryLine.SetCString("102 MAIN ST N");
    c().DeliveryPoint.SetCString("02");
    c().MatchFlags[26] = k.kept;
    // Flag 20 leads to the whole withdrawal just as flag 26 does: the last row has flag 26 at 0
    // and still gets the input lines back.
    c().MatchFlags[20] = k.unresolved;
    c().MatchFlags[29] = 1;
    // With this flag set the two input lines go back exchanged: the firm receives "102 MAIN ST"
    // and the delivery line receives "ACME".
    p->RunFlags[28] = k.swapped;
    matcher->WithdrawMatch(*p);
    EXPECT_TRUE(T(c().Zip4).empty());
    EXPECT_TRUE(T(c().DeliveryPoint).empty());
    EXPECT_EQ(c().MatchFlags[29], 0);
    EXPECT_EQ(T(c().Firm), k.firm);
    EXPECT_EQ(T(c().DeliveryLine), k.delivery);
    EXPECT_EQ(T(c().CarrierRoute), k.route);
    EXPECT_EQ(p->ElementStatus.GetDigit2(1), k.digit);
  }
  // These two look at the state left by the last row, a whole withdrawal: the candidate's ZIP code
  // is emptied and its last line is the one from the input.
  EXPECT_TRUE(T(c().Zip).empty());
  EXPECT_EQ(T(c().LastLine), "SPRINGFIELD IL 12345");
}

// The third footnote of a confirmed agency address: "RR" when the request
// carries the agency's marker, a box unit beside a street or a "#" unit,
// else "R1".
TEST_F(DeliveryPointCheckTest, CmraFootnoteTellsWhetherTheMailboxIsThere) {
  // Number 100 is in both tables without a unit, so every row is confirmed as an agency. The row
  // with unit "#" 5 is confirmed by the retry, hence "CC" where the others have "BB".
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}},
               {DeliveryPointTables::kCmra, {{"123456789", "100"}}}});
  struct Case {
    const char *marker, *street, *unit3, *type, *unit1;
    Notes notes;
  } const cases[] = {
      {"PMB", "", "", "S", "", {"AA", "BB", "RR"}},
      {"", "MAIN", "box", "S", "", {"AA", "BB", "RR"}},
      {"", "MAIN", "BOX", "P", "", {"AA", "BB", "R1"}},  // not beside a PO box record
      {"", "", "", "S", "#", {"AA", "CC", "RR"}},
      {"", "", "", "S", "", {"AA", "BB", "R1"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.marker) + "|" + k.street + "|" + k.type + "|" + k.unit1);
    p->Input.CmraMarkerText.AssignCString(k.marker);
    p->Parsed.Parts.StreetName.SetCString(k.street);
    // The unit type is given as "box" in one row and "BOX" in the next; the lower-case one is
    // recognised too, so the record type P is what turns "RR" into "R1".
    p->Parsed.UnitType3.AssignCString(k.unit3);
    c().RecordType.SetCString(k.type);
    c().PrimaryNumber.SetCString("100");
    // Number and box number are both 100, so the rows of type S and type P find the same table
    // entry.
    c().DualBoxNumber.SetCString("100");
    c().UnitDesignator1.SetCString(k.unit1);
    c().UnitNumber1.SetCString(k.unit1[0] != '\0' ? "5" : "");
    Check(1);
    EXPECT_EQ(c().DpvCmra, 1);
    EXPECT_EQ(Footnotes(), k.notes);
  }
}

// The units of a confirmed agency address become its private mailbox.
TEST_F(DeliveryPointCheckTest, CmraUnitsBecomeThePrivateMailbox) {
  // All three forms of the address are in both tables, so the pair that was probed, not the table
  // content, decides which unit remains and which becomes the mailbox.
  WriteTables({{DeliveryPointTables::kDeliveryPoint,
                {{"123456789", "100"}, {"123456789", "100", "STE", "9"}, {"123456789", "100", "APT", "5"}}},
               {DeliveryPointTables::kCmra,
                {{"123456789", "100"}, {"123456789", "100", "STE", "9"}, {"123456789", "100", "APT", "5"}}}});
  // These parsed numbers supply the mailbox. In the "no unit" row the candidate's unit number is
  // 6, but the expected first number is the 5 from here.
  p->Parsed.UnitNumber1.AssignCString("5");
  p->Parsed.UnitNumber2.AssignCString("9");
  struct Case {
    const char* what;
    const char* unit1;  // first unit number of the candidate
    std::int32_t status;
    Notes notes;
    const char *designator1, *number1, *designator2, *pmb;
  } const cases[] = {
      // Confirmed with the second pair: the first pair is the mailbox.
      {"second pair", "5", 2, {"AA", "BB", "RR"}, "STE", "9", "", "5"},
      // Confirmed with the first pair: the second is the mailbox.
      {"first pair", "5", 0, {"AA", "BB", "RR"}, "APT", "5", "", "9"},
      // Confirmed without a unit: the first becomes "PMB", the second the mailbox.
      {"no unit", "6", 0, {"AA", "CC", "RR"}, "PMB", "5", "", "9"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c().PrimaryNumber.SetCString("100");
    c().UnitDesignator1.SetCString("APT");
    // Unit 6 is not in the tables, which forces the retry without a unit and its "CC"; unit 5 is
    // found directly.
    c().UnitNumber1.SetCString(k.unit1);
    c().UnitDesignator2.SetCString("STE");
    c().UnitNumber2.SetCString("9");
    // State 2 makes the check use the second pair. STE 9 then moves into the first unit fields,
    // APT 5 leaves them, and 5 becomes the mailbox number.
    c().UnitState = k.status;
    // Cleared so that a mailbox number from the row before cannot satisfy the check below.
    c().PmbNumber.SetCString("");
    Check(1);
    EXPECT_EQ(Footnotes(), k.notes);
    EXPECT_EQ(T(c().UnitDesignator1), k.designator1);
    EXPECT_EQ(T(c().UnitNumber1), k.number1);
    EXPECT_EQ(T(c().UnitDesignator2), k.designator2);
    EXPECT_EQ(T(c().PmbNumber), k.pmb);
    EXPECT_EQ(T(c().PmbDesignator), "PMB");
  }
}

TEST_F(DeliveryPointCheckTest, FixedOutcomesAndTheUniqueZip) {
  // Number 999 is not listed, so code 4 in the rows using it comes from the kind of address and
  // not from a table hit. The second entry, APT without a number, is there for the last row.
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}, {"123456789", "100", "APT", ""}}}});
  struct Case {
    const char* what;
    std::uint8_t military, unique, designatorOnly;
    const char *type, *number, *designator;
    int code;
    Notes notes;
    std::uint8_t confirmedUnique;  // trailing byte 4
  } const cases[] = {
      {"military", 1, 0, 0, "S", "999", "", 4, {"AA", "F1", ""}, 0},
      {"general delivery", 0, 0, 0, "G", "999", "", 4, {"AA", "G1", ""}, 0},
      {"unique ZIP, not confirmed", 0, 1, 0, "S", "999", "", 4, {"AA", "U1", ""}, 0},
      {"unique ZIP, confirmed", 0, 1, 0, "S", "100", "", 4, {"AA", "U1", ""}, 1},
      {"designator without its number", 0, 0, 1, "S", "100", "APT", 2, {"AA", "N1", ""}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    p->RunFlags[1] = k.military;
    c().MatchFlags[23] = k.unique;
    c().MatchFlags[37] = k.designatorOnly;
    // The row of the confirmed unique ZIP sets this byte to 1, and the next row expects 0. The
    // byte is what tells the two unique-ZIP rows apart, since both give code 4 with "U1".
    c().RecordFlags[4] = 0;
    c().RecordType.SetCString(k.type);
    c().PrimaryNumber.SetCString(k.number);
    c().UnitDesignator1.SetCString(k.designator);
    EXPECT_EQ(Check(0), k.code);
    EXPECT_EQ(Footnotes(), k.notes);
    EXPECT_EQ(c().RecordFlags[4], k.confirmedUnique);
    EXPECT_EQ(c().DpvCmra, -1);
  }
}

// An add-on that maps to a delivery point of its own, probed without a
// number: confirmed, but the number is missing.
TEST_F(DeliveryPointCheckTest, MappedAddOnWithoutItsNumber) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"12345ND12", ""}}}});
  // No PrimaryNumber is set, which gives code 2 with "P1". In AddOnWithNdInside the same add-on
  // with number 10 gives code 4 with "BB".
  c().Zip4.SetCString("ND12");
  EXPECT_EQ(Check(0), 2);
  EXPECT_EQ(Footnotes(), (Notes{"AA", "P1", ""}));
}

// Outside certified runs nothing is checked and nothing withdrawn.
TEST_F(DeliveryPointCheckTest, OnlyCertifiedRunsAreChecked) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}}});
  // Must come after WriteTables, which switches the certified mode on. In a certified full check
  // number 102 would give code 1 and lose its add-on.
  p->CertifiedMode = 0;
  c().PrimaryNumber.SetCString("102");
  EXPECT_EQ(Check(1), 0);
  EXPECT_EQ(Footnotes(), (Notes{"A1", "", ""}));
  EXPECT_EQ(c().DpvCmra, -1);
  EXPECT_EQ(T(c().Zip4), "6789");
}

// A second unit pair chosen by the unit match that the table does not hold
// is followed by a probe of the first pair.
TEST_F(DeliveryPointCheckTest, SecondPairFallsBackToTheFirst) {
  // STE 9 is not listed, so the result 4 with "BB" comes from APT 5. Number 100 without a unit is
  // not listed either, which rules out a confirmation by the retry without a unit.
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100", "APT", "5"}}}});
  c().PrimaryNumber.SetCString("100");
  c().UnitDesignator1.SetCString("APT");
  c().UnitNumber1.SetCString("5");
  c().UnitDesignator2.SetCString("STE");
  c().UnitNumber2.SetCString("9");
  // Both states select the second pair first and must end in the same fallback.
  for (std::int32_t status : {2, 4}) {
    c().UnitState = status;
    EXPECT_EQ(Check(0), 4) << status;
    EXPECT_EQ(Footnotes(), (Notes{"AA", "BB", ""}));
  }
}

// A box unit of a PO box address is probed as the unit.
TEST_F(DeliveryPointCheckTest, BoxUnitOfAPoBoxAddressIsProbed) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100", "BOX", "12A"}}}});
  c().PrimaryNumber.SetCString("100");
  p->Parsed.UnitType3.AssignCString("box");
  p->Parsed.UnitNumber3.AssignCString("12a");
  // Just the form with BOX 12A is in the table. Until the request is marked as a PO box the parsed
  // box unit is not used and number 100 alone is not found.
  EXPECT_EQ(Check(0), 1);
  p->RunFlags[kRunHasPoBox] = 1;
  EXPECT_EQ(Check(0), 4);
  EXPECT_EQ(Footnotes(), (Notes{"AA", "BB", ""}));
}

TEST_F(DeliveryPointCheckTest, PbsaTakesTheInputsHashDesignator) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}},
               {DeliveryPointTables::kPbsa, {{"123456789", "100"}}}});
  c().PrimaryNumber.SetCString("100");
  // The candidate has no unit and the input has a designator without a number. The address is
  // still confirmed in full, and the "#" is then copied to the candidate.
  p->Parsed.UnitType1.AssignCString("#");
  EXPECT_EQ(Check(1), 4);
  EXPECT_EQ(c().DpvPbsa, 1);
  EXPECT_EQ(T(c().UnitDesignator1), "#");
}

// A withdrawn match takes the county and every city form of the record with
// it; withdrawing only the add-on leaves them.
TEST_F(DeliveryPointCheckTest, WithdrawnMatchTakesItsCountyAndCityForms) {
  WriteTables({});
  p->Parsed.Zip.AssignCString("12345");
  // The order 0, 1 matters: the whole withdrawal also empties the candidate's ZIP code, which this
  // loop does not refill and which must equal the parsed one for the whole match to go.
  for (std::uint8_t whole : {0, 1}) {
    SCOPED_TRACE(whole);
    c().Zip4.SetCString("6789");
    c().MatchFlags[26] = whole;
    c().SecondProvince.SetCString("SANGAMON");
    c().CountyName.SetCString("SANGAMON");
    c().CityAlternative.SetCString("SPFLD");
    c().LocalityVariant.SetCString("N SPRINGFIELD");
    c().LocalityLastLine.SetCString("NORTH SPRINGFIELD");
    matcher->WithdrawMatch(*p);
    for (const LazyByteString* f : {&c().SecondProvince, &c().CountyName, &c().CityAlternative,
                                    &c().LocalityVariant, &c().LocalityLastLine}) {
      EXPECT_EQ(T(*f).empty(), whole == 1) << T(*f);
    }
  }
}

// The light check on the leading candidates of the matcher.
class DeliveryPointRankingTest : public DeliveryPointCheckTest {
 protected:
  // A matcher candidate of 12345-6789, route C001, type `type`, number
  // `number` and score `score`.
  CassCandidate& Add(std::uint32_t score, const char* number, const char* type = "S") {
    // Fills the candidates kept by the matcher, not p->Candidates[0], which the tests of the base
    // class use. ZIP code and add-on again form the key "123456789".
    EXPECT_TRUE(matcher->AddCandidate());
    CassCandidate& k = matcher->LastCandidate();
    k.Zip.SetCString("12345");
    k.Zip4.SetCString("6789");
    k.CarrierRoute.SetCString("C001");
    k.RecordType.SetCString(type);
    k.PrimaryNumber.SetCString(number);
    k.RankScore = score;
    return k;
  }
  std::vector<std::uint32_t> Scores() {
    std::vector<std::uint32_t> out;
    for (std::uint64_t i = 0; i < matcher->CandidateCount(); ++i) {
      out.push_back(matcher->Candidate(i).RankScore);
    }
    return out;
  }
};

TEST_F(DeliveryPointRankingTest, GroupWithinTheWidthGetsTheBonuses) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}}});
  Add(10000, "100");
  Add(8000, "101");
  CassCandidate& third = Add(6000, "100");
  // The result is the index of the last candidate in the group, 1 here. The confirmed first one
  // rises by 3000 to 13000; the second is checked but not found and stays at 8000.
  EXPECT_EQ(matcher->ConfirmLeadingCandidates(*p, 0), 1u);
  // 2000 below the first belongs to the group, 4000 below ends it.
  EXPECT_EQ(Scores(), (std::vector<std::uint32_t>{13000, 8000, 6000}));
  EXPECT_EQ(matcher->Candidate(1).DpvConfirmation, 1);
  // Its number 100 is in the table, so the untouched code and footnote show that it was not probed
  // at all.
  EXPECT_EQ(third.DpvConfirmation, 0);
  EXPECT_TRUE(T(third.DpvFootnote2).empty());
}

TEST_F(DeliveryPointRankingTest, WithoutBonusCloseScoresAreEvenedOut) {
  WriteTables({});
  Add(10000, "1");
  // 199 below the first is close enough to be raised to 10000, while 200 below, the next one,
  // keeps its 9800. All three are still in the group, so the index returned is 2.
  Add(9801, "2");
  Add(9800, "3");
  EXPECT_EQ(matcher->ConfirmLeadingCandidates(*p, 0), 2u);
  EXPECT_EQ(Scores(), (std::vector<std::uint32_t>{10000, 10000, 9800}));
}

TEST_F(DeliveryPointRankingTest, GroupEdges) {
  WriteTables({});
  Add(10000, "1");
  Add(10005, "2");  // above the first: the difference wraps
  // Taken as unsigned 32-bit numbers, 10000 - 10005 gives 4294967291, far beyond the width of the
  // group. The second candidate is left unchecked and the index 0 comes back.
  EXPECT_EQ(matcher->ConfirmLeadingCandidates(*p, 0), 0u);
  EXPECT_EQ(matcher->Candidate(1).DpvConfirmation, 0);
  matcher->Candidate(0).CarrierRoute.SetCString("");
  // The index passed in comes back unchanged, although the matcher holds just two candidates.
  EXPECT_EQ(matcher->ConfirmLeadingCandidates(*p, 3), 3u);
}

TEST_F(DeliveryPointRankingTest, UniqueZipWithoutItsOwnDeliveryPointGetsNoBonus) {
  WriteTables({{DeliveryPointTables::kDeliveryPoint, {{"123456789", "100"}}}});
  Add(10000, "100").MatchFlags[23] = 1;
  Add(10000, "101").MatchFlags[23] = 1;
  matcher->ConfirmLeadingCandidates(*p, 0);
  // Both candidates report code 4 with "U1", but 3000 points go to the one whose own number 100 is
  // in the table. After a bonus the scores are not evened out, so 10000 stays.
  EXPECT_EQ(Scores(), (std::vector<std::uint32_t>{13000, 10000}));
  for (std::uint64_t i = 0; i < 2; ++i) {
    EXPECT_EQ(matcher->Candidate(i).DpvConfirmation, 4);
    EXPECT_EQ(T(matcher->Candidate(i).DpvFootnote2), "U1");
  }
}

TEST_F(DeliveryPointRankingTest, HighRiseWithoutUnitIsPromoted) {
  WriteTables({});
  Add(5000, "1", "H");
  Add(4000, "1", "S");
  Add(3000, "1", "H").UnitNumber1.SetCString("4");
  Add(2000, "1", "H");
  Add(1000, "1", "H");
  // The search passes over the first candidate itself, then the S record, then the H record that
  // has a unit. The fourth is the first H record without one and goes from 2000 to 6000, above the
  // leader's 5000; the fifth would fit too but is left as it is.
  EXPECT_TRUE(matcher->PromoteHighRiseDefault(0));
  EXPECT_EQ(Scores(), (std::vector<std::uint32_t>{5000, 4000, 3000, 6000, 1000}));
  // Starting from the last candidate there is nothing behind it to promote.
  EXPECT_FALSE(matcher->PromoteHighRiseDefault(4));
}

}  // namespace
}  // namespace QV
