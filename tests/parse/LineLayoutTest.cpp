/*
 * Checks the static line layouts and the functions that read them. A table is chosen by mode and
 * level, a record is looked up in it by country index and line count, and each entry of that
 * record gives one line a zone mask and a mask of expected hints. The layout tests go through two
 * shared helpers that compare a whole record, line by line, with literal values. The last test
 * covers the later step, in which the hints already found narrow a line's expected hints and
 * zones. The tests share no state and can run in any order.
 */
#include "parse/LineLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace Country;

// Expected content of one layout entry. Both fields are bit masks, so values add up when a line
// may hold several kinds of content.
struct Expect {
  // Zones 1, 2 and 4 stand for recipient, delivery and locality content: 7 admits all three, 6
  // delivery and locality, and 0 none.
  std::int32_t zones;
  // The masks combine in the same way: 0x4E0000 (recipient) with 0x1F000 (delivery) gives
  // 0x4FF000, and adding the locality bit 0x80 gives 0x4FF080.
  std::uint32_t hints;
};

// Checks lines 1..expected.size() of record `lines` of `table` for `country`.
void ExpectRecord(const LineLayoutTable& table, std::int32_t country, std::uint64_t lines,
                  const std::vector<Expect>& expected, const char* what) {
  // ASSERT returns from this helper only, not from the test, so a missing record ends this one
  // check before the pointer is used and the caller goes on with its next case.
  const LineLayoutRecord* r = LookupLineLayout(table, country, lines);
  ASSERT_NE(r, nullptr) << what;
  // The loop below runs over `expected`, so without this check a list shorter than `lines` would
  // pass while its last lines went uncompared.
  ASSERT_EQ(expected.size(), lines) << what;
  for (std::size_t j = 0; j < expected.size(); ++j) {
    EXPECT_EQ(r->entries[j].zones, expected[j].zones) << what << " line " << j + 1;
    EXPECT_EQ(r->entries[j].expectedHints, expected[j].hints) << what << " line " << j + 1;
  }
}

// One record to compare. There is no separate line count, because the length of `lines` says which
// record is meant: two Expect values select the two-line record.
struct LayoutCase {
  const LineLayoutTable* table;
  std::int32_t country;
  std::vector<Expect> lines;
  const char* what;
};

// Passes the list's own length as the line count, so the size check in ExpectRecord cannot fail
// for cases run through here. `what` is the text that identifies a failing case.
void ExpectCases(const std::vector<LayoutCase>& cases) {
  for (const auto& c : cases) ExpectRecord(*c.table, c.country, c.lines.size(), c.lines, c.what);
}

// Mode 0 takes the certified table whatever the level is, even 7. With the other modes used here
// the level decides: 0 standard, 1 wide, 2 narrow, and a level outside that range gives null,
// which callers must handle.
TEST(LineLayoutTest, ChoosesTheTableByModeThenLevel) {
  EXPECT_EQ(ChooseLineLayoutTable(kDeliveryLayouts, 0, 7), &DeliveryLayoutCertified);
  EXPECT_EQ(ChooseLineLayoutTable(kDeliveryLayouts, 0, 1), &DeliveryLayoutCertified);
  EXPECT_EQ(ChooseLineLayoutTable(kDeliveryLayouts, 6, 0), &DeliveryLayoutStandard);
  EXPECT_EQ(ChooseLineLayoutTable(kDeliveryLayouts, 6, 1), &DeliveryLayoutWide);
  EXPECT_EQ(ChooseLineLayoutTable(kDeliveryLayouts, 6, 2), &DeliveryLayoutNarrow);
  EXPECT_EQ(ChooseLineLayoutTable(kDeliveryLayouts, 6, 3), nullptr);
  EXPECT_EQ(ChooseLineLayoutTable(kFormattedLayouts, 1, -1), nullptr);
  EXPECT_EQ(ChooseLineLayoutTable(kFormattedLayouts, 0, 3), &FormattedLayoutCertified);
}

// The line limit depends on the table: recipient layouts end at 6 lines, formatted ones at 10. A
// country index must lie in 0 to 250, so 251 and -1 both give null instead of reading beyond the
// table.
TEST(LineLayoutTest, LookupRefusesWhatLiesOutsideTheTable) {
  EXPECT_EQ(LookupLineLayout(RecipientLayoutStandard, kUSA, 7), nullptr);
  EXPECT_EQ(LookupLineLayout(FormattedLayoutStandard, kUSA, 11), nullptr);
  EXPECT_EQ(LookupLineLayout(FormattedLayoutStandard, 251, 1), nullptr);
  EXPECT_EQ(LookupLineLayout(FormattedLayoutStandard, -1, 1), nullptr);
  EXPECT_NE(LookupLineLayout(FormattedLayoutStandard, kUSA, 10), nullptr);
}

TEST(LineLayoutTest, RecipientLinesAreTheSameForEveryCountryAndTable) {
  // The three masks overlap: 0x4A0000 | 0x60000 = 0x4E0000, and bit 0x20000 is in both parts. Up
  // to three lines may each hold everything, while from four lines on the outer and the inner
  // lines are told apart.
  constexpr std::uint32_t kAll = 0x4E0000, kNoDep = 0x4A0000, kOrgDep = 0x60000;
  for (const LineLayoutTable* t : {&RecipientLayoutStandard, &RecipientLayoutWide,
                                   &RecipientLayoutNarrow, &RecipientLayoutCertified}) {
    // 0 and 250 are the two ends of the accepted country range, and 0 is also the index used when
    // no country is known.
    for (std::int32_t c : {0, static_cast<int>(kDEU), static_cast<int>(kCHN), 250}) {
      ExpectRecord(*t, c, 3, {{1, kAll}, {1, kAll}, {1, kAll}}, "three recipient lines");
      ExpectRecord(*t, c, 4, {{1, kNoDep}, {1, kAll}, {1, kOrgDep}, {1, kNoDep}}, "four");
      ExpectRecord(*t, c, 6,
                   {{1, kNoDep}, {1, kNoDep}, {1, kOrgDep}, {1, kOrgDep}, {1, kNoDep},
                    {1, kNoDep}},
                   "six");
    }
  }
  // Unused entries: zone 1 up to entry 6, then nothing.
  const LineLayoutRecord* r = LookupLineLayout(RecipientLayoutWide, kFRA, 2);
  EXPECT_EQ(r->entries[2].zones, 1);
  EXPECT_EQ(r->entries[2].expectedHints, 0u);
  EXPECT_EQ(r->entries[6].zones, 0);
}

// The two hint masks differ in bit 0x20 alone, the third locality level: 0x200FE3 without it is
// 0x200FC3. Country 0 gets the mask that includes it.
TEST(LineLayoutTest, LocalityLinesLeaveOutLevelThreeInTheSecondVariant) {
  const struct {
    std::int32_t country;
    std::uint32_t hints;
  } cases[] = {
      {kDEU, 0x200FC3}, {kFRA, 0x200FC3}, {kZAF, 0x200FC3}, {kCHN, 0x200FC3},
      {kGBR, 0x200FE3}, {kUSA, 0x200FE3}, {kTUR, 0x200FE3}, {0, 0x200FE3},
  };
  for (const auto& c : cases) {
    for (const LineLayoutTable* t : {&LocalityLayoutStandard, &LocalityLayoutCertified}) {
      ExpectRecord(*t, c.country, 2, {{4, c.hints}, {4, c.hints}},
                   std::string(CountryAlpha3Code(c.country)).c_str());
      // The last line of the longest record has the same hints as the lines of the two-line
      // record, so the position of a locality line does not matter.
      const LineLayoutRecord* r = LookupLineLayout(*t, c.country, 6);
      EXPECT_EQ(r->entries[5].expectedHints, c.hints);
    }
  }
  // An entry past the line count still carries zone 4 but has no hints, so code reading a record
  // must stop at its line count and not at the first entry with zone 0.
  EXPECT_EQ(LookupLineLayout(LocalityLayoutNarrow, kDEU, 1)->entries[1].zones, 4);
  EXPECT_EQ(LookupLineLayout(LocalityLayoutNarrow, kDEU, 1)->entries[1].expectedHints, 0u);
}

// Zones are stored in the table and are not worked out from the hints: 0x4FF000 comes with zones 3
// for FRA in the standard table but with zones 2 for IDN in the certified one. A change to one
// mask therefore does not update the other. The same country can also use different variants in
// different tables, so most cases name both.
TEST(LineLayoutTest, DeliveryLayouts) {
  ExpectCases({
      {&DeliveryLayoutStandard, kUSA, {{2, 0x1F000}}, "USA one line"},
      {&DeliveryLayoutStandard, kFRA, {{3, 0x4FF000}, {2, 0x1F000}}, "FRA two lines"},
      {&DeliveryLayoutCertified, kDEU, {{7, 0x4FF040}, {6, 0x1F040}, {2, 0x1F000}},
       "DEU three lines, certified"},
      {&DeliveryLayoutStandard, kUSA,
       {{3, 0x4FF000}, {2, 0x4FE000}, {2, 0x1F000}, {2, 0x1F000}, {2, 0x1F000}, {2, 0x1F000}},
       "six lines, default variant"},
      {&DeliveryLayoutStandard, kIDN, {{7, 0x4FF020}, {6, 0x1F060}}, "IDN takes variant 3"},
      {&DeliveryLayoutWide, kIDN, {{3, 0x4FF000}, {6, 0x1F080}}, "IDN default when wide"},
      {&DeliveryLayoutCertified, kIDN, {{2, 0x4FF000}, {6, 0x1F080}}, "IDN default certified"},
      {&DeliveryLayoutCertified, kGBR, {{6, 0x4FF020}, {2, 0x1F000}, {6, 0x1F020}},
       "GBR certified: variant 3, last line C_LO3 only"},
      {&DeliveryLayoutStandard, kGBR, {{7, 0x4FF020}, {6, 0x1F040}, {6, 0x1F060}},
       "GBR standard: variant 8"},
      {&DeliveryLayoutCertified, kAUS,
       {{3, 0x4FF000}, {2, 0x1F000}, {2, 0x1F000}, {2, 0x1F000}, {6, 0x1F080}, {2, 0x1F000}},
       "AUS certified, six lines"},
      {&DeliveryLayoutStandard, kSGP, {{3, 0x4FF000}, {2, 0x1F000}}, "SGP variant 7"},
      {&DeliveryLayoutCertified, kSGP, {{2, 0x4FF000}, {6, 0x1F080}}, "SGP default certified"},
      {&DeliveryLayoutWide, kCAN, {{3, 0x1F000}}, "CAN one line, wide"},
      {&DeliveryLayoutStandard, kCAN, {{2, 0x1F000}}, "CAN one line, standard"},
      {&DeliveryLayoutNarrow, kCAN, {{2, 0x1F000}}, "CAN one line, narrow"},
      {&DeliveryLayoutCertified, kCAN, {{2, 0x1F000}}, "CAN one line, certified"},
      {&DeliveryLayoutStandard, kCAN, {{3, 0x4FF000}, {3, 0x9F000}}, "CAN contact line 2"},
      {&DeliveryLayoutNarrow, kCAN, {{3, 0x4FF000}, {2, 0x1F000}}, "CAN narrow two lines"},
      {&DeliveryLayoutCertified, kCAN, {{2, 0x1F000}, {3, 0x9F000}}, "CAN certified two"},
      {&DeliveryLayoutStandard, kHUN, {{7, 0x4FF080}, {6, 0x1F080}, {2, 0x1F000}}, "HUN"},
      {&DeliveryLayoutWide, kGBR, {{6, 0x1F060}}, "GBR wide one line"},
      {&DeliveryLayoutStandard, kGBR, {{2, 0x1F060}}, "GBR standard one line"},
      {&DeliveryLayoutWide, kMEX,
       {{7, 0x4FF020}, {3, 0x4FF000}, {2, 0x1F000}, {6, 0x1F060}, {6, 0x1F060}},
       "variant 3 wide, five lines"},
      {&DeliveryLayoutStandard, 0, {{3, 0x4FF000}, {6, 0x1F080}}, "no country"},
  });
  // The certified table has one variant fewer than the other three, so a variant number taken from
  // one of those need not exist there.
  EXPECT_EQ(DeliveryLayoutStandard.variantCount, 9);
  EXPECT_EQ(DeliveryLayoutWide.variantCount, 9);
  EXPECT_EQ(DeliveryLayoutNarrow.variantCount, 9);
  EXPECT_EQ(DeliveryLayoutCertified.variantCount, 8);
  // Entries past the lines: {2, 0} up to entry 6, {0, 0} after.
  const LineLayoutRecord* r = LookupLineLayout(DeliveryLayoutStandard, kUSA, 1);
  // The entry numbers above count from 1 and the indexes from 0, so index 5 is entry 6 and index 6
  // is the first one after it.
  EXPECT_EQ(r->entries[5].zones, 2);
  EXPECT_EQ(r->entries[6].zones, 0);
}

// Formatted lines hold the whole address, so a one-line record must admit what longer records
// spread out. For USA, 0x6FF880 | 0x200F83 of the two-line record equals 0x6FFF83 of the one-line
// record. In longer records the zones move from recipient at the top to locality at the bottom.
TEST(LineLayoutTest, FormattedLayouts) {
  ExpectCases({
      {&FormattedLayoutStandard, kUSA, {{7, 0x6FFF83}}, "USA one line"},
      {&FormattedLayoutStandard, kUSA, {{7, 0x6FF880}, {4, 0x200F83}}, "USA two lines"},
      {&FormattedLayoutWide, kUSA, {{3, 0x4FF000}, {4, 0x200F83}}, "USA two lines, wide"},
      {&FormattedLayoutStandard, kHUN, {{7, 0x4FF080}, {7, 0x6FFF80}, {4, 0x200F83}}, "HUN"},
      {&FormattedLayoutCertified, kHUN, {{7, 0x4FF080}, {7, 0x6FFF80}, {4, 0x200F83}},
       "HUN certified"},
      {&FormattedLayoutNarrow, kIND, {{3, 0x4FF000}, {7, 0x4FF8FC}, {6, 0x21FFFF}, {4, 0x200FFF}},
       "IndiaNarrow four lines"},
      {&FormattedLayoutWide, kGBR, {{7, 0x4FF020}, {7, 0x6FFFE0}, {4, 0x200FE3}},
       "ThreeLevelWide three lines"},
      {&FormattedLayoutCertified, kFRA,
       {{1, 0x4E0000}, {3, 0x4FF000}, {2, 0x1F000}, {2, 0x1F000}, {6, 0x219FC3}, {4, 0x200FC3},
        {0, 0}},
       "FranceCertified seven lines"},
      {&FormattedLayoutStandard, kUSA,
       {{3, 0x4E7000}, {3, 0x4FF000}, {3, 0x4FF000}, {3, 0x4FF000}, {2, 0x1F000}, {2, 0x1F000},
        {6, 0x21FF80}, {6, 0x21FF80}, {4, 0x200F83}, {4, 0x200F83}},
       "DefaultStandard ten lines"},
      {&FormattedLayoutStandard, kFRA, {{7, 0x6FF8C3}}, "FranceStandard one line"},
      {&FormattedLayoutStandard, kIRL, {{7, 0x6FF0E0}, {7, 0x6FFFE0}, {4, 0x200FE3}},
       "IrelandStandard three lines"},
      {&FormattedLayoutWide, kIRL, {{7, 0x4FF020}, {7, 0x6FFFE0}, {4, 0x200FE3}},
       "IRL wide"},
      {&FormattedLayoutNarrow, kBEL, {{3, 0x4FF000}, {4, 0x200F83}}, "BEL narrow: default"},
      {&FormattedLayoutCertified, kBEL, {{3, 0x4FF000}, {4, 0x200F83}}, "BEL certified"},
      {&FormattedLayoutCertified, kARM, {{3, 0x4FF000}, {4, 0x200F83}}, "ARM certified"},
      {&FormattedLayoutStandard, kARM, {{3, 0x4FF000}, {4, 0x200F83}}, "ArmeniaStandard"},
      {&FormattedLayoutCertified, kAUS, {{7, 0x6FFF83}, {6, 0x21FF83}}, "AustraliaCertified"},
      {&FormattedLayoutStandard, kAUS, {{7, 0x6FF880}, {4, 0x200F83}}, "AUS standard"},
      {&FormattedLayoutCertified, kNZL, {{7, 0x6FF8C3}, {6, 0x21F8C3}}, "NewZealandCertified"},
      {&FormattedLayoutCertified, kBRA, {{3, 0x4FF000}, {4, 0x200FC3}}, "TwoLevelCertified"},
      {&FormattedLayoutStandard, 0, {{7, 0x6FFF83}}, "no country"},
  });
}

TEST(LineLayoutTest, DerivedFormattedLayoutsKeepTheirListedEntries) {
  // TwoLevelStandard: 6/2 and 6/3 are 7 R D L12 (0x4FF0C0); TwoLevelWide has
  // 6/5 "6 P C L12 PC CSLL D_ST D_NR" = 0x218FC3 and its locality set L12.
  const LineLayoutRecord* s = LookupLineLayout(FormattedLayoutStandard, kBRA, 6);
  // 0x4FF0C0 is 0x4FF000 with the first two locality levels, 0x80 and 0x40, added.
  EXPECT_EQ(s->entries[1].expectedHints, 0x4FF0C0u);
  EXPECT_EQ(s->entries[2].expectedHints, 0x4FF0C0u);
  const LineLayoutRecord* w = LookupLineLayout(FormattedLayoutWide, kBRA, 6);
  EXPECT_EQ(w->entries[2].expectedHints, 0x4FF040u);  // 6/3 of TwoLevelCertified: L2 only
  EXPECT_EQ(w->entries[4].zones, 6);
  EXPECT_EQ(w->entries[4].expectedHints, 0x218FC3u);
  // NZL and BEL share TwoLevelStandard under STANDARD.
  for (std::uint64_t n = 1; n <= 10; ++n) {
    // Compares the hints of all entries for each line count from 1 to 10, including those past
    // line n, so giving one of the two countries its own variant with other hints fails here.
    const LineLayoutRecord* a = LookupLineLayout(FormattedLayoutStandard, kNZL, n);
    const LineLayoutRecord* b = LookupLineLayout(FormattedLayoutStandard, kBEL, n);
    for (int j = 0; j < kLineLayoutEntries; ++j)
      EXPECT_EQ(a->entries[j].expectedHints, b->entries[j].expectedHints);
  }
  // IndiaNarrow's last four lines of nine admit only C_LO1 to C_LO3.
  const LineLayoutRecord* i = LookupLineLayout(FormattedLayoutNarrow, kIND, 9);
  EXPECT_EQ(i->entries[8].expectedHints, 0x200FE3u);
  EXPECT_EQ(i->entries[5].expectedHints, 0x21FFE0u);
  // Hungary: 6/1 is 7 R L1 D_BLDG D_SBLDG D_ST D_NR; 10/5 is 6 D L1.
  const LineLayoutRecord* h6 = LookupLineLayout(FormattedLayoutNarrow, kHUN, 6);
  EXPECT_EQ(h6->entries[0].zones, 7);
  EXPECT_EQ(h6->entries[0].expectedHints, 0x4FE080u);
  const LineLayoutRecord* h10 = LookupLineLayout(FormattedLayoutNarrow, kHUN, 10);
  EXPECT_EQ(h10->entries[4].zones, 6);
  EXPECT_EQ(h10->entries[4].expectedHints, 0x1F080u);
  // Record 0 and the entries past the lines are empty.
  const LineLayoutRecord* z = LookupLineLayout(FormattedLayoutWide, kUSA, 0);
  // A line count of 0 is a valid lookup that returns an empty record, unlike a count above the
  // limit, which returns null.
  EXPECT_EQ(z->entries[0].zones, 0);
  EXPECT_EQ(LookupLineLayout(FormattedLayoutWide, kUSA, 3)->entries[3].zones, 0);
}

// Pruning first narrows the expected hints and then drops zones that the remaining hints no longer
// support. With 0x884 found, format 1 and a delivery line of 0x1F004 and zones 6, bit 0x4 is
// removed, 0x1F000 is left without a locality hint, and zones 6 becomes 2. Narrowing needs 0x4
// among the found hints and 0x8000 absent from them.
TEST(LineLayoutTest, PruningRemovesZonesTheExpectedHintsNoLongerAdmit) {
  const struct {
    // The kind of line matters because only delivery and formatted lines have their hints
    // narrowed; zones are pruned for the other kinds as well.
    std::uint32_t kind;
    std::uint32_t found, expected;
    std::int32_t zones, format;
    std::uint32_t expectedAfter;
    std::int32_t zonesAfter;
  } cases[] = {
      {LINE_DELIVERY, 0, 0x18000, 6, 0, 0x18000, 2},           // D_ST D_NR keep zone 2
      {LINE_LOCALITY, 0, 0x200FE3, 4, 0, 0x200FE3, 4},         // locality line keeps zone 4
      {LINE_RECIPIENT, 0, 0, 7 | 8, 0, 0, 8},                  // other bits stay
      {LINE_DELIVERY, 0x884, 0x1F004, 6, 1, 0x1F000, 2},       // C_LO6 gone, zone 4 too
      {LINE_DELIVERY, 0x884, 0x1F084, 6, 1, 0x1F080, 6},       // C_LO1 keeps zone 4
      {LINE_DELIVERY, 0x884, 0x1F004, 6, 4, 0x1F004, 6},       // ALL: no narrowing
      {LINE_DELIVERY, 0x884, 0x1F004, 6, 6, 0x1F004, 6},       // unknown format type
      {LINE_DELIVERY, 0x8884, 0x1F004, 6, 1, 0x1F004, 6},      // D_ST found: no narrowing
      {LINE_FORMATTED, 0x4, 0x4, 4, 5, 0, 0},                  // formatted lines narrow too
      {LINE_RECIPIENT, 0x4, 0x4, 4, 1, 0x4, 4},                // recipient lines never
      {LINE_LOCALITY, 0x4, 0x4, 4, 1, 0x4, 4},                 // locality lines never
      {LINE_DELIVERY, 0x880, 0x1F004, 6, 1, 0x1F004, 6},       // C_LO6 not found
      {LINE_FORMATTED, 0, 0x4E0000, 2, 0, 0x4E0000, 0},        // never adds a zone
  };
  for (const auto& c : cases) {
    // PruneLineZones changes both masks in place, so each case works on copies and keeps its input
    // for the failure message.
    std::uint32_t expected = c.expected;
    std::int32_t zones = c.zones;
    PruneLineZones(c.kind, c.found, expected, zones, c.format);
    EXPECT_EQ(expected, c.expectedAfter) << c.kind << " " << std::hex << c.expected;
    EXPECT_EQ(zones, c.zonesAfter) << c.kind << " " << std::hex << c.expected;
  }
}

}  // namespace
}  // namespace QV
