// Removing Contact and Building entries, and the token array.

#include <gtest/gtest.h>

#include <string>

#include "processors/base/EntryErasers.h"
#include "processors/base/ProcessorTokenArray.h"
#include "tests/processors/base/ProcessorTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::TestAllocator;
using ProcessorTesting::Text;

TEST(EntryErasersTest, LaterEntriesMoveDown) {
  TestAllocator allocator;
  {
    AddressRecord record(&allocator);
    record.AddBuildingEntry(1, 0, 0);
    record.SetBuildingElementListText(0, 1, Text(&allocator, "FIRST"));
    record.AddBuildingEntry(2, 0, 0);
    record.SetBuildingElementListText(1, 1, Text(&allocator, "SECOND"));
    record.AddBuildingPart(1);
    EraseBuildingEntry(record, 0);
    ASSERT_EQ(record.GetBuildingCount(), 1u);
    EXPECT_EQ(Narrow(record.GetBuildingElementList(0, 1).JoinText()), "SECOND");
    EXPECT_EQ(record.GetBuildingPartCount(0), 1u);
    record.AddBuildingEntry(4, 0, 0);
    EraseBuildingEntry(record, 9);  // past the end: the last one
    ASSERT_EQ(record.GetBuildingCount(), 1u);
    EXPECT_EQ(record.GetBuildingLevelFlags(0), 2u);
    EraseContactEntry(record, 0);  // empty: nothing
    record.AddContactEntry(1, 0);
    EraseContactEntry(record, 0);
    EXPECT_EQ(record.GetContactCount(), 0u);
  }
  EXPECT_EQ(allocator.liveBytes, 0);
}

TEST(EntryErasersTest, StreetEntriesKeepPartsAndTokensWhenMovedDown) {
  TestAllocator allocator;
  {
    AddressRecord record(&allocator);
    for (std::uint32_t i = 0; i < 3; ++i) {
      const std::uint64_t s = record.AddStreetEntry(1u << i, 10 + i, 20 + i);
      record.SetStreetElementListText(s, 2, Text(&allocator, ("NAME " + std::to_string(i)).c_str()));
      record.SetStreetAttr3(s, 30 + i);
      record.SetStreetTokenInfo1(s, 100 + i);
      record.SetStreetTokenInfo2(s, -5 - static_cast<std::int64_t>(i));
      record.SetStreetTokenInfo3(s, 7 * i);
    }
    for (std::uint64_t j = 0; j < 4; ++j) {
      record.AddStreetPart(2, 0, 0);
      record.SetStreetPartElementListText(2, j, 1, Text(&allocator, ("P" + std::to_string(j)).c_str()));
    }
    EraseStreetEntry(record, 0);
    ASSERT_EQ(record.GetStreetCount(), 2u);
    for (std::uint64_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Narrow(record.GetStreetElementList(i, 2).JoinText()),
                "NAME " + std::to_string(i + 1));
      EXPECT_EQ(record.GetStreetLevelFlags(i), 1u << (i + 1));
      EXPECT_EQ(record.GetStreetAttr1(i), 11 + i);
      EXPECT_EQ(record.GetStreetAttr2(i), 21 + i);
      EXPECT_EQ(record.GetStreetAttr3(i), 31 + i);
      EXPECT_EQ(record.GetStreetTokenInfo1(i), static_cast<std::int64_t>(101 + i));
      EXPECT_EQ(record.GetStreetTokenInfo2(i), -6 - static_cast<std::int64_t>(i));
      EXPECT_EQ(record.GetStreetTokenInfo3(i), 7 * (i + 1));
    }
    EXPECT_EQ(record.GetStreetPartCount(0), 0u);
    ASSERT_EQ(record.GetStreetPartCount(1), 4u);
    for (std::uint64_t j = 0; j < 4; ++j) {
      EXPECT_EQ(Narrow(record.streetEntries[1].parts[j].List(1).JoinText()), "P" + std::to_string(j));
    }
    EraseStreetEntry(record, 1);  // the last: only released
    ASSERT_EQ(record.GetStreetCount(), 1u);
    EXPECT_EQ(Narrow(record.GetStreetElementList(0, 2).JoinText()), "NAME 1");
    EraseStreetEntry(record, 0);
    EXPECT_EQ(record.GetStreetCount(), 0u);
  }
  // Every list and part of the released entries went back.
  EXPECT_EQ(allocator.liveBytes, 0);
}

TEST(EntryErasersTest, EachKindClosesTheGap) {
  TestAllocator allocator;
  struct Kind {
    const char* name;
    std::uint64_t (*add)(AddressRecord&, std::uint32_t);
    void (*setText)(AddressRecord&, std::uint64_t, const UniString&);
    std::uint64_t (*count)(const AddressRecord&);
    std::string (*text)(const AddressRecord&, std::uint64_t);
    void (*erase)(AddressRecord&, std::uint64_t);
  };
  const Kind kinds[] = {
      {"Province", [](AddressRecord& r, std::uint32_t f) { return r.AddProvinceEntry(f); },
       [](AddressRecord& r, std::uint64_t i, const UniString& t) { r.SetProvinceElementListText(i, 1, t); },
       [](const AddressRecord& r) { return r.GetProvinceCount(); },
       [](const AddressRecord& r, std::uint64_t i) { return Narrow(r.GetProvinceElementList(i, 1).JoinText()); },
       EraseProvinceEntry},
      {"Residue", [](AddressRecord& r, std::uint32_t f) { return r.AddResidueEntry(f, 0); },
       [](AddressRecord& r, std::uint64_t i, const UniString& t) { r.SetResidueElementListText(i, 1, t); },
       [](const AddressRecord& r) { return r.GetResidueCount(); },
       [](const AddressRecord& r, std::uint64_t i) { return Narrow(r.GetResidueElementList(i, 1).JoinText()); },
       EraseResidueEntry},
      {"SubBuilding", [](AddressRecord& r, std::uint32_t f) { return r.AddSubBuildingEntry(f, 0, 0); },
       [](AddressRecord& r, std::uint64_t i, const UniString& t) { r.SetSubBuildingElementListText(i, 1, t); },
       [](const AddressRecord& r) { return r.GetSubBuildingCount(); },
       [](const AddressRecord& r, std::uint64_t i) { return Narrow(r.GetSubBuildingElementList(i, 1).JoinText()); },
       EraseSubBuildingEntry},
      {"DeliveryService", [](AddressRecord& r, std::uint32_t f) { return r.AddDeliveryServiceEntry(f); },
       [](AddressRecord& r, std::uint64_t i, const UniString& t) { r.SetDeliveryServiceElementListText(i, 1, t); },
       [](const AddressRecord& r) { return r.GetDeliveryServiceCount(); },
       [](const AddressRecord& r, std::uint64_t i) { return Narrow(r.GetDeliveryServiceElementList(i, 1).JoinText()); },
       EraseDeliveryServiceEntry},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    {
      AddressRecord record(&allocator);
      const char* texts[] = {"A", "B", "C"};
      for (std::uint32_t i = 0; i < 3; ++i) k.setText(record, k.add(record, 1u << i), Text(&allocator, texts[i]));
      k.erase(record, 1);
      ASSERT_EQ(k.count(record), 2u);
      EXPECT_EQ(k.text(record, 0), "A");
      EXPECT_EQ(k.text(record, 1), "C");
      k.erase(record, 0);
      k.erase(record, 0);
      EXPECT_EQ(k.count(record), 0u);
    }
    EXPECT_EQ(allocator.liveBytes, 0);
  }
}

TEST(EntryErasersTest, TokenArraysCopyDeeply) {
  TestAllocator allocator;
  ProcessorTokenArray tokens(&allocator);
  tokens.Reserve(50);
  tokens.AppendNew().m_usText = Text(&allocator, "HAUPTSTRASSE");
  tokens[0].m_bsCandidates.Words()[0] = 4;
  ProcessorTokenArray copy(&allocator, tokens);
  tokens[0].m_bsCandidates.Words()[0] = 0;
  EXPECT_EQ(copy.Capacity(), 1u);
  EXPECT_EQ(copy[0].m_bsCandidates.Words()[0], 4u);
  EXPECT_EQ(Narrow(copy[0].m_usText), "HAUPTSTRASSE");
}

}  // namespace
}  // namespace QV
