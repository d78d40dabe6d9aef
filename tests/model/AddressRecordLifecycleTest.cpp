// AddressRecord lifecycle: a new record, deep copies onto another allocator,
// the result reset, Clear and Assign, and AddressRecordList.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/Exceptions.h"
#include "model/AddressRecord.h"
#include "model/RecordConstants.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::Make;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;
using QV::ModelTesting::WrappedAllocator;

// Widens each char to one UTF-16 unit, which is exact for the plain ASCII codes compared below.
std::u16string Latin(const char* s) { return std::u16string(s, s + std::strlen(s)); }

// The caller owns the record. The tests destroy it, at the end of an inner block or through reset,
// before they ask its region whether memory is still in use.
std::unique_ptr<AddressRecord> NewRecord(ZBRL::Allocator* allocator) {
  return std::make_unique<AddressRecord>(allocator);
}

// Fills a record with a little of everything.
void Fill(AddressRecord& r) {
  r.elementPresence = 0x3;
  r.candidateWritten = 1;
  r.secondWord = 9;
  // The returned index addresses this street entry in every later call, for its lists and for its
  // parts.
  const std::uint64_t s = r.AddStreetEntry(0x1, 0x10, 7);
  r.SetStreetElementListText(s, 2, Make(u"Long Street Name Of Many Words Indeed"));
  r.AddStreetPart(s, 0x1, 2);
  r.SetStreetPartElementListText(s, 0, 0, Make(u"12"));
  r.SetStreetTokenInfo1(s, -1);
  r.AddContactEntry(0x1, 0);
  r.SetContactElementListText(0, 2, Make(u"Anna"));
  // Adds three localities with first arguments 1, 2 and 4. Only index 2 gets a text, so a copy
  // that mixed up the entries would show.
  for (int i = 0; i < 3; ++i) r.AddLocalityEntry(1u << i);
  r.SetLocalityElementListText(2, 1, Make(u"Paris"));
  r.AddCountryEntry(0x1, 0);
  r.SetCountryIndex(0, 77);
  r.AddFormattedAddressLineEntry(0, 0);
  // This call yields an entry with three slots, as ExpectFilledContent checks, so slot 1 on the
  // next line exists.
  r.AddEnrichment(0x2);
  r.GetEnrichmentValue(0, 1).value.Assign(Make(u"48.85"));
  r.postalCodeInputKinds[0] = 1;
  r.postalCodeInputKinds[1] = 2;
  r.addressCodeType = kAddressCodeGbrUprn;
  r.addressCode.Assign(Make(u"100023336956"));
  std::strcpy(r.shortStatus, "I1");
  r.mailabilityScore = 5;
  // The status strings have 20 characters and strcpy adds a terminator, so each destination must
  // hold at least 21 chars.
  std::strcpy(r.elementInputStatus, "44606060000000000000");
  std::strcpy(r.elementResultStatus, "88F08090000000000000");
  // Writes value 12 at position 2, counted from zero. It shows up as the hexadecimal digit C,
  // giving "00C00000000000000000".
  r.statusCodes.SetDigit1(2, 12);
  r.resultTexts[kResultPercentage].Assign(Make(u"97.50"));
  r.resultTexts[kSupplementaryItStatus].Assign(Make(u"EIT1"));
  // This text behaves differently from the percentage above: ResetResultFields leaves it alone,
  // while Clear empties it.
  r.resultTexts[kElementRelevance].Assign(Make(u"11101000000000000000"));
  r.separatorCodes[3] = 16;
  r.bitSets[1].Words()[1] = 0x80;
  r.processingWord = 3;
  // A new record starts with 1 here, so the 0 proves that a copy carries the value and does not
  // just repeat the default.
  r.processingFlag2 = 0;
  r.processingWide2 = 1234;
  // Only one contact entry exists, so index 9 is out of range and the write lands in the spare
  // entry. Out-of-range reads return that same entry, which lets the tests see whether an
  // operation copies or keeps it.
  r.SetContactElementListText(9, 0, Make(u"spare contact"));
  r.SetContactLevelFlags(9, 4);
}

// Checks a record against what Fill wrote. The spare contact and the postal-code input kinds are
// left to the callers, because copy construction drops them while Assign takes them over. A
// failing ASSERT returns from this helper only; the calling test then runs on.
void ExpectFilledContent(const AddressRecord& r) {
  EXPECT_EQ(r.elementPresence, 0x3u);
  EXPECT_EQ(r.candidateWritten, 1u);
  EXPECT_EQ(r.secondWord, 9u);
  // An ASSERT rather than an EXPECT, because the lines below read entry 0 and would otherwise be
  // served by the spare entry.
  ASSERT_EQ(r.GetStreetCount(), 1u);
  EXPECT_EQ(Text(r.GetStreetElementList(0, 2).JoinText()),
            u"Long Street Name Of Many Words Indeed");
  EXPECT_EQ(r.GetStreetAttr1(0), 0x10u);
  EXPECT_EQ(r.GetStreetAttr2(0), 7u);
  EXPECT_EQ(r.GetStreetTokenInfo1(0), -1);
  ASSERT_EQ(r.GetStreetPartCount(0), 1u);
  EXPECT_EQ(Text(r.GetStreetPartElementList(0, 0, 0).JoinText()), u"12");
  EXPECT_EQ(r.GetStreetPartAttr1(0, 0), 2u);
  EXPECT_EQ(r.GetLocalityCount(), 3u);
  EXPECT_EQ(Text(r.GetLocalityElementList(2, 1).JoinText()), u"Paris");
  EXPECT_EQ(r.GetCountryIndex(0), 77);
  EXPECT_EQ(r.GetFormattedAddressLineCount(), 1u);
  ASSERT_EQ(r.GetEnrichmentCount(), 1u);
  EXPECT_EQ(r.enrichments[0].SlotCount(), 3u);
  EXPECT_EQ(Text(r.GetEnrichmentValue(0, 1).value), u"48.85");
  // Pins the numeric value of the kAddressCodeGbrUprn constant that Fill stored.
  EXPECT_EQ(r.addressCodeType, 0x10u);
  EXPECT_EQ(Text(r.addressCode), u"100023336956");
  EXPECT_STREQ(r.shortStatus, "I1");
  EXPECT_EQ(r.mailabilityScore, 5);
  EXPECT_STREQ(r.elementInputStatus, "44606060000000000000");
  EXPECT_STREQ(r.elementResultStatus, "88F08090000000000000");
  EXPECT_STREQ(r.statusCodes.GetText1(), "00C00000000000000000");
  EXPECT_EQ(Text(r.resultTexts[kResultPercentage]), u"97.50");
  EXPECT_EQ(Text(r.resultTexts[kSupplementaryItStatus]), u"EIT1");
  EXPECT_EQ(Text(r.resultTexts[kElementRelevance]), u"11101000000000000000");
  // Fill never touches this text, so the initial code must still be there after a copy or an
  // assignment.
  EXPECT_EQ(Text(r.resultTexts[kGeoCodingStatus]), u"EGC0");
  EXPECT_EQ(r.separatorCodes[3], 16u);
  EXPECT_EQ(r.bitSets[1].Words()[1], 0x80u);
  EXPECT_EQ(r.bitSets[1].WordCount(), 2u);
  EXPECT_EQ(r.processingWord, 3u);
  EXPECT_EQ(r.processingFlag1, 1);
  EXPECT_EQ(r.processingFlag2, 0);
  EXPECT_EQ(r.processingWide2, 1234u);
}

TEST(AddressRecord, NewRecordIsEmptyWithInitialCodes) {
  TestRegion region;
  {
    auto r = NewRecord(region.get());
    EXPECT_FALSE(region.IsInUse());  // nothing comes from the record's allocator
    // One sum covers every element: a single stray entry anywhere makes it non-zero.
    EXPECT_EQ(r->GetKeyCount() + r->GetContactCount() + r->GetOrganizationCount() +
                  r->GetStreetCount() + r->GetDeliveryServiceCount() + r->GetPostalCodeCount() +
                  r->GetBuildingCount() + r->GetSubBuildingCount() + r->GetLocalityCount() +
                  r->GetProvinceCount() + r->GetCountryCount() + r->GetResidueCount() +
                  r->GetAddressCompleteCount() + r->GetRecipientLineCount() +
                  r->GetCountrySpecificLocalityLineCount() + r->GetDeliveryAddressLineCount() +
                  r->GetFormattedAddressLineCount() + r->GetEnrichmentCount(),
              0u);
    // The position in this table is the index into resultTexts, so "0.00" belongs to index 0 and
    // "EGC0" to index 1. Changing the order of the result constants means changing this table too.
    const char* const codes[] = {"0.00", "EGC0", "ECA0", "ESE0", "ESN0", "EAM0", "ESR0",
                                 "ECO0", "EMO0", "EGB0", "EJP0", "ERS0", "EUS0", "EBR0",
                                 "EDE0", "EZA0", "ECH0", "EAT0", "EBE0", "ERU0", "EKR0",
                                 "EPL0", "EFR0", "EIT0", "EES0", "ECZ0"};
    for (int k = 0; k < 26; ++k) EXPECT_EQ(Text(r->resultTexts[k]), Latin(codes[k])) << k;
    // The last three texts have no initial code and start empty.
    for (int k = 26; k < 29; ++k) EXPECT_TRUE(r->resultTexts[k].IsEmpty());
    // The texts are bound to the record's allocator even though the region is unused, because the
    // short codes need no block from it.
    EXPECT_EQ(r->resultTexts[0].GetAllocator(), region.get());
    EXPECT_STREQ(r->statusCodes.GetText1(), "00000000000000000000");
    EXPECT_STREQ(r->statusCodes.GetText2(), "00000000000000000000");
    EXPECT_EQ(r->shortStatus[0], 0);
    EXPECT_EQ(r->elementInputStatus[0], 0);
    EXPECT_EQ(r->processingFlag1, 1);
    EXPECT_EQ(r->processingFlag2, 1);
    EXPECT_EQ(r->enrichments.GrowthMode(), 1);
    for (const auto& set : r->bitSets) {
      EXPECT_EQ(set.WordCount(), 2u);
      EXPECT_TRUE(set.IsEmpty());
      // The bit sets do not follow the record's allocator; they use one of their own, recognised
      // here by its name.
      EXPECT_STREQ(set.GetAllocator()->GetName(), "HMAOBS");
    }
    // Any entry of any element reads as the empty spare entry.
    EXPECT_EQ(r->GetContactElementList(0, 14).Count(), 0u);
    EXPECT_EQ(r->GetStreetLevelFlags(5), 0u);
    // The largest possible index must fall back to the spare entry as well, without wrapping round
    // to a real one.
    EXPECT_EQ(r->GetStreetAttr3(UINT64_MAX), 0u);
    EXPECT_EQ(r->GetLocalityTokenInfo2(1), 0);
    EXPECT_EQ(r->GetBuildingPartCount(0), 0u);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(AddressRecord, CopyIsDeepOnTheNewAllocator) {
  TestRegion source;
  TestRegion target;
  {
    auto original = NewRecord(source.get());
    Fill(*original);
    // Counted after Fill and before the copy, so a block that the copy wrongly took from the
    // source's allocator would change the number.
    const std::uint64_t sourceBlocks = source.LiveBlocks();
    auto copy = std::make_unique<AddressRecord>(target.get(), *original);
    EXPECT_EQ(source.LiveBlocks(), sourceBlocks);
    ExpectFilledContent(*copy);
    // Not copied: the spare entries and the postal-code input kinds.
    EXPECT_EQ(copy->GetContactElementList(9, 0).Count(), 0u);
    EXPECT_EQ(copy->GetContactLevelFlags(9), 0u);
    EXPECT_EQ(copy->postalCodeInputKinds[0], 0u);
    EXPECT_EQ(copy->postalCodeInputKinds[1], 0u);
    // Checks two levels separately: the text inside an item here, and the array of entries on the
    // next line.
    EXPECT_EQ(copy->GetStreetElementList(0, 2).Item(0).value.GetAllocator(), target.get());
    EXPECT_TRUE(target.Owns(copy->streetEntries.Items()));
    // Enrichment slot texts stay on the allocator of the text they copy.
    EXPECT_EQ(copy->GetEnrichmentValue(0, 1).value.GetAllocator(), ZBRL::GetDefaultAllocator());
    // Destroys the original and then reads the copy again. Storage still shared between the two
    // would show up here, either as a region in use or as damaged content.
    original.reset();
    EXPECT_FALSE(source.IsInUse());
    ExpectFilledContent(*copy);
  }
  EXPECT_FALSE(target.IsInUse());
}

TEST(AddressRecord, FailedCopyLeavesNothingBehind) {
  TestRegion source;
  auto original = NewRecord(source.get());
  Fill(*original);
  // Every allocation of the copy fails once in turn, until one copy completes.
  int failures = 0;
  bool completed = false;
  // The limit of 500 only stops the loop if a copy never completes; the check after the loop then
  // fails.
  for (std::int64_t allowed = 0; allowed < 500 && !completed; ++allowed) {
    // A fresh region for each round ties a leftover block to the one allocation that failed in
    // that round.
    TestRegion target;
    WrappedAllocator failing(target.get(), true, allowed);
    try {
      // The copy lives inside the try block, so both outcomes, a thrown exception and a completed
      // copy, have finished their cleanup before the region is checked.
      AddressRecord copy(&failing, *original);
      ExpectFilledContent(copy);
      completed = true;
    } catch (const ZBRL::Exception::OutOfMemoryException&) {
      ++failures;
    }
    EXPECT_FALSE(target.IsInUse()) << allowed;
  }
  EXPECT_TRUE(completed);
  // Guards against an empty success: more than ten rounds must really have failed part-way through
  // construction.
  EXPECT_GT(failures, 10);
}

TEST(AddressRecord, ResetResultFieldsLeavesEntriesAndLaterTexts) {
  TestRegion region;
  auto r = NewRecord(region.get());
  Fill(*r);
  // Moves the code away from its initial "EGC0", since otherwise the reset of this text could not
  // be seen.
  r->resultTexts[kGeoCodingStatus].Assign(Make(u"EGC5"));
  r->ResetResultFields();
  EXPECT_EQ(Text(r->resultTexts[kGeoCodingStatus]), u"EGC0");
  EXPECT_EQ(Text(r->resultTexts[kResultPercentage]), u"0.00");
  EXPECT_TRUE(r->addressCode.IsEmpty());
  EXPECT_EQ(r->addressCodeType, 0u);
  EXPECT_EQ(r->mailabilityScore, 0);
  EXPECT_EQ(r->shortStatus[0], 0);
  EXPECT_EQ(r->elementResultStatus[0], 0);
  EXPECT_STREQ(r->statusCodes.GetText1(), "00000000000000000000");
  // From here on the checks cover what the reset must leave alone: the later texts, the entries,
  // the input kinds and the separator codes.
  EXPECT_EQ(Text(r->resultTexts[kElementRelevance]), u"11101000000000000000");
  EXPECT_EQ(r->GetStreetCount(), 1u);
  EXPECT_EQ(r->postalCodeInputKinds[1], 2u);
  EXPECT_EQ(r->separatorCodes[3], 16u);
}

TEST(AddressRecord, ClearReturnsToTheNewStateButKeepsSpareEntries) {
  TestRegion region;
  {
    auto r = NewRecord(region.get());
    Fill(*r);
    // Grows the street array well past one entry, so that a capacity of 0 after Clear proves the
    // storage was given back and not just marked empty.
    for (int i = 0; i < 200; ++i) r->AddStreetEntry(0, 0, 0);
    r->Clear();
    EXPECT_EQ(r->streetEntries.Count(), 0u);
    EXPECT_EQ(r->streetEntries.Capacity(), 0u);
    EXPECT_EQ(r->localityEntries.Capacity(), 0u);
    EXPECT_EQ(r->enrichments.Capacity(), 0u);
    EXPECT_EQ(Text(r->resultTexts[kResultPercentage]), u"0.00");
    EXPECT_EQ(Text(r->resultTexts[kGeoCodingStatus]), u"EGC0");
    EXPECT_TRUE(r->resultTexts[kElementRelevance].IsEmpty());
    // The OR is 0 only if each of the three words is 0.
    EXPECT_EQ(r->elementPresence | r->candidateWritten | r->secondWord, 0u);
    EXPECT_EQ(r->postalCodeInputKinds[0], 0u);
    EXPECT_EQ(r->separatorCodes[3], 0u);
    EXPECT_TRUE(r->bitSets[1].IsEmpty());
    EXPECT_EQ(r->processingFlag2, 1);
    EXPECT_EQ(r->processingWide2, 0u);
    // The spare Contact entry still answers index 0.
    EXPECT_EQ(Text(r->GetContactElementList(0, 0).JoinText()), u"spare contact");
    // Fill wrote these flags through index 9. After Clear there are no contacts, so index 0 is out
    // of range too and reaches the same spare entry.
    EXPECT_EQ(r->GetContactLevelFlags(0), 4u);
  }
  EXPECT_FALSE(region.IsInUse());
}

TEST(AddressRecord, AssignCopiesEverythingIncludingSpareEntries) {
  TestRegion one;
  TestRegion two;
  {
    auto source = NewRecord(one.get());
    Fill(*source);
    auto target = NewRecord(two.get());
    for (int i = 0; i < 5; ++i) target->AddLocalityEntry(0);
    // Fixes the capacity at five, so the three localities of the source fit and the block recorded
    // next must be reused.
    target->localityEntries.Reserve(5);
    const LocalityEntry* block = target->localityEntries.Items();
    target->streetEntries.Reserve(0);
    target->Assign(*source);
    ExpectFilledContent(*target);
    EXPECT_EQ(target->postalCodeInputKinds[1], 2u);
    EXPECT_EQ(Text(target->GetContactElementList(9, 0).JoinText()), u"spare contact");
    // The spare entry's content is copied, but its list stays on the target's own allocator.
    EXPECT_EQ(target->GetContactElementList(9, 0).GetAllocator(), two.get());
    EXPECT_EQ(target->localityEntries.Items(), block);  // 3 into 5: storage kept
    EXPECT_EQ(target->localityEntries.Count(), 3u);

    auto small = NewRecord(two.get());
    // The opposite case: room for two entries and five to receive, so the array must be replaced.
    // The new capacity is exactly 5, without reserve.
    small->localityEntries.Reserve(2);
    auto five = NewRecord(one.get());
    for (int i = 0; i < 5; ++i) five->AddLocalityEntry(0);
    *small = *five;
    EXPECT_EQ(small->localityEntries.Capacity(), 5u);
    *small = *small;
    // Self-assignment must not clear the entries before copying them.
    EXPECT_EQ(small->localityEntries.Count(), 5u);
  }
  EXPECT_FALSE(one.IsInUse());
  EXPECT_FALSE(two.IsInUse());
}

TEST(AddressRecordList, AppendsRecordsOnItsAllocator) {
  TestRegion region;
  {
    auto list = std::make_unique<AddressRecordList>(region.get());
    for (int i = 0; i < 3; ++i) list->AppendNew();
    EXPECT_EQ(list->Count(), 3u);
    (*list)[2].AddStreetEntry(1, 0, 0);
    // A record appended to the list takes over the list's allocator, so entries added to it later
    // draw on the same region.
    EXPECT_EQ((*list)[2].GetAllocator(), region.get());
    EXPECT_TRUE(region.IsInUse());
    // Appends 97 more records to reach 100, the most the list takes. The next append throws and
    // must leave the count at 100.
    for (int i = 3; i < 100; ++i) list->AppendNew();
    EXPECT_THROW(list->AppendNew(), ZBRL::Exception::AssertException);
    EXPECT_EQ(list->Count(), 100u);
    list->Clear();
    EXPECT_EQ(list->Count(), 0u);
  }
  EXPECT_FALSE(region.IsInUse());
}

}  // namespace
