// The conversion lookup: the 55-byte key of the standardised address, the
// bit test with its retry without the unit, the value windows over the six
// sections of record file 0's table, the decoding and the code text.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "support/usa/CassFileSetWriter.h"
#include "support/usa/ConversionDataWriter.h"
#include "usa/CassTables.h"
#include "usa/EmbeddedTables.h"
#include "usa/checks/ConversionLookup.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::CassStreetKeyLine;

std::string Text(const ByteString& s) {
  return std::string(s.GetLength() != 0 ? s.GetBuffer() : "", s.GetLength());
}

TEST(ConversionValueTest, CodeTextOfADecodedValue) {
  ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(1u << 20, "Context");
  const struct {
    std::uint64_t value;
    const char* code;
  } cases[] = {
      {1234567, "00001234567"}, {62701123405, "62701123405"}, {1000000, "00001000000"},
      {999999, ""},             {1, ""},
      // Past eleven digits there is no code, not a cut one.
      {123456789012, ""},               {99999999999, "99999999999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(FormatConversionValue(&region, c.value)), c.code) << c.value;
  }
}

class ConversionLookupTest : public Testing::UsReferenceFixture {
 protected:
  // The CASS files, with the bit table of `bitKeys` (each padded to 55
  // bytes) as the conversion bit table, attached to the matcher.
  void Attach(const std::vector<std::string>& bitKeys) {
    Testing::WriteCassFileSet(temp, CassStreetKeyLine("00000", "", "-", "", ""));
    temp.Write("USA5C111.MD", CassStreetKeyLine("62701", "", "MAIN", "ST", "") + "\n");
    temp.Write("USA5C104.MD", Testing::ConversionBitTable(bitKeys));
    Testing::UsReferenceWriter w;
    Open(w);
    const UniString d = Testing::Wide(temp.Root() + "/");
    ASSERT_EQ(manager.OpenCassAddressFile(d, 0, true, false, false), 0);
    tables = std::make_unique<EmbeddedTables>(&objects);
    tables->databasePath.AssignCString((temp.Root() + "/").c_str());
    std::int32_t cells[8];
    tables->AttachUsViews(&objects, &manager, nullptr, 1, false, true, cells);
    matcher->m_pEmbeddedTables = tables.get();
    conversion = static_cast<const ConversionTables*>(
        tables->views[EmbeddedTables::kUsSlotIndexView].view);
    ASSERT_NE(conversion, nullptr);
  }
  void StreetAddress(const char* number, const char* pre, const char* name, const char* suffix,
                     const char* unitType, const char* unit) {
    p->RunFlags[kRunHasStreet] = 1;
    p->Standard.Zip.AssignCString("62701");
    p->Standard.PrimaryNumber.AssignCString(number);
    p->Standard.Parts.PreDirectional.SetCString(pre);
    p->Standard.Parts.StreetName.SetCString(name);
    p->Standard.Parts.StreetSuffix.SetCString(suffix);
    p->Standard.UnitType1.AssignCString(unitType);
    p->Standard.UnitNumber1.AssignCString(unit);
  }
  std::string Key(ConversionLookup& lookup, bool withoutUnit) {
    lookup.m_keyText.Clear();
    lookup.BuildKey(lookup.m_keyText, withoutUnit);
    // The key area holds the text's first 55 characters; a shorter text
    // leaves the blanks the area started with.
    std::string expected = Text(lookup.m_keyText).substr(0, 55);
    expected.resize(55, ' ');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(lookup.m_key), 55), expected);
    return Text(lookup.m_keyText);
  }
  static std::string Padded(std::string s) {
    s.append(53, ' ');
    return s;
  }

  std::unique_ptr<EmbeddedTables> tables;
  const ConversionTables* conversion = nullptr;
};

TEST_F(ConversionLookupTest, KeyOfEachKindOfAddress) {
  ConversionLookup lookup(&working, nullptr, nullptr);
  ASSERT_EQ(lookup.Attach(nullptr, p), 0);
  ConversionTables* none = nullptr;
  EXPECT_EQ(lookup.Attach(none, nullptr), 0);
  Testing::UsReferenceWriter w;
  Open(w);
  // Any tables object will do for the key; the key reads only the request.
  lookup.m_pProcessor = p;
  StreetAddress("12-3", "N", "MAIN", "ST", "APT", "4");
  EXPECT_EQ(Key(lookup, false), Padded("62701123 N MAIN ST # 4"));
  EXPECT_EQ(Key(lookup, true), Padded("62701123 N MAIN ST"));
  p->RunFlags[kRunNoBlankBeforeSuffix] = 1;
  EXPECT_EQ(Key(lookup, true), Padded("62701123 N MAINST"));
  p->RunFlags[kRunNoBlankBeforeSuffix] = 0;
  // A converted candidate gives its own number, street and unit.
  CassCandidate& c = *p->Candidates[0];
  c.LacsIndicator.SetCString("L");
  c.Zip.SetCString("62702");
  c.PrimaryNumber.SetCString("900");
  c.Parts.StreetName.SetCString("OAK");
  c.Parts.StreetSuffix.SetCString("AVE");
  EXPECT_EQ(Key(lookup, false), Padded("62702900 OAK AVE"));
  c.LacsIndicator.SetCString("");
  // A rural route and a box address.
  p->RunFlags[kRunHasStreet] = 0;
  p->RunFlags[kRunHasRuralRoute] = 1;
  p->Standard.Parts.PreDirectional.SetCString("");
  p->Standard.Parts.StreetName.SetCString("RR 2");
  p->Standard.Parts.StreetSuffix.SetCString("");
  p->Standard.PrimaryNumber.AssignCString("5");
  EXPECT_EQ(Key(lookup, false), Padded("62702RR 2 BOX 5"));
  p->RunFlags[kRunHasRuralRoute] = 0;
  p->RunFlags[kRunHasPoBox] = 1;
  p->Standard.DualBoxDesignator.AssignCString("PO BOX");
  p->Standard.DualBoxNumber.AssignCString("17");
  EXPECT_EQ(Key(lookup, false), Padded("62702PO BOX 17"));
  // None of the kinds: blanks only.
  p->RunFlags[kRunHasPoBox] = 0;
  EXPECT_EQ(Key(lookup, false), std::string(53, ' '));
}

TEST_F(ConversionLookupTest, KeyFailingTheBitTestIsRetriedWithoutItsUnit) {
  Attach({"62701123 N MAIN ST"});
  StreetAddress("123", "N", "MAIN", "ST", "APT", "4");
  ConversionLookup lookup(&working, nullptr, manager.GetCassAddressFile(0));
  ASSERT_EQ(lookup.Attach(conversion, p), 1);
  // The value table of the placeholder record file is empty: the read ends
  // at its bounds check, after the retried key passed the bit test.
  EXPECT_THROW(RunConversionLookup(lookup, *matcher), ZBRL::Exception::AssertException);
  EXPECT_EQ(lookup.m_bRetried, 1);

  // Without a unit there is nothing to retry.
  StreetAddress("124", "N", "MAIN", "ST", "", "");
  ConversionLookup other(&working, nullptr, manager.GetCassAddressFile(0));
  other.Attach(conversion, p);
  EXPECT_EQ(RunConversionLookup(other, *matcher), 0);
  EXPECT_EQ(other.m_bRetried, 0);
}

class ConversionValueWindowsTest : public ConversionLookupTest {
 protected:
  // A sparse file as large as the six sections, with `bytes` at their
  // positions, as the lookup's value table.
  void ValueTable(ConversionLookup& lookup,
                  const std::vector<std::pair<std::uint64_t, std::uint8_t>>& bytes) {
    const std::uint64_t size = std::uint64_t{6} << 25;
    const std::string path = temp.Root() + "/values.bin";
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.seekp(static_cast<std::streamoff>(size - 1));
      out.put('\0');
      for (const auto& [at, b] : bytes) {
        out.seekp(static_cast<std::streamoff>(at));
        out.put(static_cast<char>(b));
      }
    }
    ZBRL::DatabaseFile::Open(valueFile, &objects, path.c_str(), false, false, 16, 99);
    ASSERT_NE(valueFile.Get(), nullptr);
    lookup.m_valueTable = ByteView(valueFile.Get(), 0, nullptr, 0, size);
  }
  // The position the window at `offset` chooses for value byte i.
  static std::uint64_t Position(const std::uint8_t* windows, int offset, int i) {
    return (LoadU32BE(windows + offset + 1) & ((1u << 25) - 1)) + (std::uint64_t(i) << 25);
  }
  ZBRL::DatabaseFileRef valueFile{&objects};
};

TEST_F(ConversionValueWindowsTest, ReservedByteShiftsTheWindowAndZeroEndsTheValue) {
  Attach({});
  ConversionLookup lookup(&working, nullptr, manager.GetCassAddressFile(0));
  lookup.Attach(conversion, p);
  for (int k = 0; k < 40; ++k) lookup.m_windows[k] = static_cast<std::uint8_t>(k * 37 + 11);
  const std::uint8_t* w = lookup.m_windows;
  // Byte 0 is reserved at offset 0 and reads 5 at offset 1; byte 1 (window
  // at offset 4) reads 3; byte 2 ends the value.
  ValueTable(lookup, {{Position(w, 0, 0), 255}, {Position(w, 1, 0), 5}, {Position(w, 4, 1), 3}});
  ASSERT_EQ(lookup.ReadValue(), 1);
  EXPECT_EQ(lookup.m_value[0], 5);
  EXPECT_EQ(lookup.m_value[1], 3);
  EXPECT_EQ(lookup.m_value[2], 0);
  // Digits 4 and 2, the rest ended: 4 + 2 x 254.
  EXPECT_EQ(lookup.DecodeValue(), 4u + 2u * 254u);
}

TEST_F(ConversionValueWindowsTest, ValueEndingAtOnceAndReservedBytesToTheLastOffsetFail) {
  Attach({});
  ConversionLookup lookup(&working, nullptr, manager.GetCassAddressFile(0));
  lookup.Attach(conversion, p);
  std::memset(lookup.m_windows, 0, sizeof lookup.m_windows);
  ValueTable(lookup, {});
  EXPECT_EQ(lookup.ReadValue(), 0);  // the first byte is 0
  // Every window chooses position 0: 255 there is retried up to offset 25.
  ConversionLookup reserved(&working, nullptr, manager.GetCassAddressFile(0));
  reserved.Attach(conversion, p);
  std::memset(reserved.m_windows, 0, sizeof reserved.m_windows);
  ValueTable(reserved, {{0, 255}});
  EXPECT_EQ(reserved.ReadValue(), 0);
}

TEST_F(ConversionValueWindowsTest, SixBytesDecodeInBase254) {
  Attach({});
  ConversionLookup lookup(&working, nullptr, manager.GetCassAddressFile(0));
  lookup.Attach(conversion, p);
  std::memset(lookup.m_windows, 0, sizeof lookup.m_windows);
  ValueTable(lookup, {{0, 1},
                      {std::uint64_t{1} << 25, 2},
                      {std::uint64_t{2} << 25, 1},
                      {std::uint64_t{3} << 25, 1},
                      {std::uint64_t{4} << 25, 1},
                      {std::uint64_t{5} << 25, 9}});
  ASSERT_EQ(lookup.ReadValue(), 1);
  EXPECT_EQ(lookup.DecodeValue(), 254u);  // the sixth byte is not a digit
  std::memset(lookup.m_value, 1, 5);
  EXPECT_EQ(lookup.DecodeValue(), 0u);
}

}  // namespace
}  // namespace QV
