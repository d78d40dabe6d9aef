// Tests of a CJK processor's loading, composition, applicability test, run
// and result records.

#include "cjk/machine/CjkProcessor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <string>

#include "base/HeapManager.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/CjkMachine.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::S;
using Testing::U;

class CjkProcessorTest : public ::testing::Test {
 protected:
  ~CjkProcessorTest() override {
    for (CjkProcessor& b : blocks) CjkProcessor::Destruct(b);
  }
  CjkProcessor& Block(std::int32_t country) {
    CjkProcessor& b = blocks[used++];
    CjkProcessor::Construct(b, &longLived, &perCall, country);
    return b;
  }
  static std::u16string ParseText(CjkProcessor& b) {
    return S(CjkProcessor::EnsureWorkItem(b).input.lines.lines[0]);
  }
  static std::u16string List(const ElementItemList& list) { return S(list.JoinText()); }
  // The parse text of `in` composed with `delimiter`; `kind` as given and
  // updated.
  static bool Compose(CjkProcessor& b, const AddressRecord& in, const char16_t* delimiter,
                      std::int32_t& kind) {
    CjkProcessor::LoadInput(b, in);
    CjkWorkItem& item = CjkProcessor::EnsureWorkItem(b);
    item.input.delimiter.AssignOrClear(U(delimiter));
    return CjkProcessor::ComposeParseText(b, item, 0, kind);
  }
  // A formatted input line.
  void AddLine(AddressRecord& in, const char16_t* text) {
    const std::uint64_t e = in.AddFormattedAddressLineEntry(0, 0);
    in.GetFormattedAddressLineElementList(e, 0).AppendValue(U(text), 0, 0);
  }
  // A block of `country` run on the formatted lines `lines`.
  CjkProcessor& RunLines(std::int32_t country, const std::vector<const char16_t*>& lines) {
    CjkProcessor& b = Block(country);
    AddressRecord in(&records);
    for (const char16_t* line : lines) AddLine(in, line);
    CjkProcessor::LoadInput(b, in);
    EXPECT_EQ(CjkProcessor::Run(b, 0, nullptr), 0);
    return b;
  }

  ZBRL::HeapManager longLived{1u << 23, "Machine parts"};
  ZBRL::HeapManager perCall{1u << 23, "Address object"};
  ZBRL::HeapManager records{1u << 22, "Records"};
  CjkProcessor blocks[12];  // one per row of the longest table
  int used = 0;
};

TEST_F(CjkProcessorTest, CompositionOrders) {
  CjkProcessor& jpn = Block(110);
  {
    // Native order: largest unit first, single spaces.
    AddressRecord in(&records);
    in.SetPostalCodeElementListText(in.AddPostalCodeEntry(0), 0, U(u"100-0001"));
    in.SetProvinceElementListText(in.AddProvinceEntry(0), 0, U(u"東京都"));
    in.SetLocalityElementListText(in.AddLocalityEntry(0), 0, U(u"千代田区"));
    std::int32_t kind = 0;
    EXPECT_FALSE(Compose(jpn, in, u"\r\n", kind));
    EXPECT_EQ(ParseText(jpn), u"100-0001 東京都 千代田区");
    EXPECT_EQ(kind, 1);
  }
  struct Case {
    const char16_t* province;
    const char16_t* expected;
  };
  // Western order, smallest unit first, each group followed by the
  // delimiter (the last too, without a country); a numeric prefecture
  // becomes its code, other numbers and the second and third province texts
  // are left out. No group of the building without one.
  for (const Case& c :
       {Case{u"13", u"1-2 Marunouchi\r\nChiyoda\r\nJP-13\r\n100-0001\r\n"},
        Case{u"48", u"1-2 Marunouchi\r\nChiyoda\r\n100-0001\r\n"},
        Case{u"Tokyo", u"1-2 Marunouchi\r\nChiyoda\r\nTokyo\r\nKanto\r\n100-0001\r\n"}}) {
    AddressRecord in(&records);
    in.SetStreetElementListText(in.AddStreetEntry(0, 0, 0), 0, U(u"Marunouchi"));
    in.SetStreetElementListText(0, 7, U(u"1-2"));
    in.SetPostalCodeElementListText(in.AddPostalCodeEntry(0), 0, U(u"100-0001"));
    in.SetProvinceElementListText(in.AddProvinceEntry(0), 0, U(c.province));
    in.SetProvinceElementListText(in.AddProvinceEntry(0), 0, U(u"Kanto"));
    in.SetLocalityElementListText(in.AddLocalityEntry(0), 0, U(u"Chiyoda"));
    std::int32_t kind = 0;
    EXPECT_FALSE(Compose(jpn, in, u"\r\n", kind));
    EXPECT_EQ(ParseText(jpn), c.expected) << S(U(c.province)).size();
  }
  {
    // Formatted lines are joined by the delimiter; elements do not count.
    AddressRecord in(&records);
    for (int i = 0; i < 11; ++i) {
      AddLine(in, i == 1 ? u"" : u"L");
    }
    in.SetPostalCodeElementListText(in.AddPostalCodeEntry(0), 0, U(u"100-0001"));
    std::int32_t kind = 0;
    Compose(jpn, in, u"|", kind);
    EXPECT_EQ(CjkProcessor::EnsureWorkItem(jpn).input.lines.count, 11u);  // text and ten lines
    EXPECT_EQ(ParseText(jpn), u"L|L|L|L|L|L|L|L|L");
  }
}

TEST_F(CjkProcessorTest, ApplicabilityNeedsTheCountrysScript) {
  CjkProcessor& chn = Block(42);
  struct Case {
    const char16_t* locality;
    bool takes;
  };
  for (const Case& c : {Case{u"北京市", true}, Case{u"BEIJING", false}, Case{u"", false}}) {
    AddressRecord in(&records);
    if (c.locality[0] != 0) {
      in.SetLocalityElementListText(in.AddLocalityEntry(0), 0, U(c.locality));
    }
    EXPECT_EQ(CjkProcessor::LoadAndTest(chn, in), c.takes) << S(U(c.locality)).size();
  }
  CjkProcessor& kor = Block(117);
  AddressRecord in(&records);
  in.SetLocalityElementListText(in.AddLocalityEntry(0), 0, U(u"서울특별시"));
  EXPECT_TRUE(CjkProcessor::LoadAndTest(kor, in));
}

TEST_F(CjkProcessorTest, RunEndsAtTheEndState) {
  CjkProcessor& jpn = Block(110);
  AddressRecord in(&records);
  AddLine(in, u"100-0001 東京都千代田区");
  CjkProcessor::LoadInput(jpn, in);
  EXPECT_EQ(CjkProcessor::Run(jpn, 0, nullptr), 0);
  CjkMachine& m = *jpn.machine;
  EXPECT_EQ(m.nativeScript, 1);
  EXPECT_EQ(S(m.machine.GetCurrentState()->GetName()), u"End");
  // The Japanese grammars cut out the postal code, the prefecture and the
  // area below it (千代田区), so three element checks ran before the evaluation
  // (EVALUATE_TOKENS_CMD).
  EXPECT_EQ(m.parseContext.CountryHandler()->DispatchCount(), 4u);
  EXPECT_EQ(m.record.budgetStops, 0u);
  EXPECT_LT(m.record.stateEntries, 20u);
  // An empty input does not reach the machine.
  AddressRecord empty(&records);
  CjkProcessor::LoadInput(jpn, empty);
  CjkProcessor::Run(jpn, 0, nullptr);
  EXPECT_EQ(m.parseContext.CountryHandler()->DispatchCount(), 4u);
}

// An address of several lines in the country's script is read as the one
// line they make together: the same elements as the address on one line
// (each line on its own was nothing but its last line before).
TEST_F(CjkProcessorTest, LinesInTheCountrysScriptAreReadAsOneLine) {
  const struct {
    std::int32_t country;
    std::vector<const char16_t*> lines;
    const char16_t* text;
    std::int32_t tokenClass;
    const char16_t* value;
  } rows[] = {
      {42, {u"中国", u"北京市朝阳区", u"建国路88号"}, u"中国 北京市朝阳区 建国路88号",
       TOKEN_CLASS_STREET, u"建国路"},
      {218, {u"臺北市信義區", u"市府路1號"}, u"臺北市信義區 市府路1號", TOKEN_CLASS_STREET,
       u"市府路"},
      {117, {u"서울특별시 강남구", u"테헤란로 152"}, u"서울특별시 강남구 테헤란로 152",
       TOKEN_CLASS_LO, u"강남구"},
      {110, {u"東京都千代田区", u"丸の内1-9-1"}, u"東京都千代田区 丸ノ内1-9-1",
       TOKEN_CLASS_LO, u"千代田区"},
  };
  for (const auto& r : rows) {
    CjkProcessor& b = RunLines(r.country, r.lines);
    CjkMachine& m = *b.machine;
    EXPECT_EQ(S(m.record.text), r.text) << r.country;
    EXPECT_EQ(S(CjkProcessor::EnsureWorkItem(b).results.SlotForClass(r.tokenClass).text), r.value)
        << r.country;
  }
}

// Romanised lines are read as the pieces between commas of the one line
// they make, as the same address is written on one line: each line on its
// own gave a town area over the line breaks and no postal code.
TEST_F(CjkProcessorTest, RomanisedLinesAreReadAsThePiecesOfOneLine) {
  const struct {
    std::vector<const char16_t*> lines;
    const char16_t* text;
  } rows[] = {
      {{u"1-9-1 Marunouchi", u"Chiyoda-ku", u"Tokyo 100-0005"},
       u"1-9-1 MARUNOUCHI, CHIYODA-KU, TOKYO 100-0005"},
      {{u"1-9-1 Marunouchi,", u"Chiyoda-ku,", u"Tokyo 100-0005"},
       u"1-9-1 MARUNOUCHI, CHIYODA-KU, TOKYO 100-0005"},
  };
  for (const auto& r : rows) {
    CjkProcessor& b = RunLines(110, r.lines);
    CjkMachine& m = *b.machine;
    EXPECT_EQ(m.nativeScript, 0);
    EXPECT_EQ(S(m.record.text), r.text);
    CjkElementBlock& results = CjkProcessor::EnsureWorkItem(b).results;
    EXPECT_EQ(S(results.SlotForClass(TOKEN_CLASS_PC).text), u"100-0005");
    EXPECT_EQ(S(results.SlotForClass(TOKEN_CLASS_BLDG).text), u"");
  }
}

// Romanised addresses of three to five pieces, on one line or several,
// with and without the country: each piece's elements are read from that
// piece alone (a scan of a piece begun again starts at the piece, not at
// the text's start, and ends at its comma), the prefecture is a
// prefecture whatever its case, and a ward is not joined to the prefecture
// after it. Four pieces gave one Building before.
TEST_F(CjkProcessorTest, RomanisedPiecesGiveTheirElements) {
  const struct {
    std::vector<const char16_t*> lines;
    const char16_t* pv;
    const char16_t* lo;
    const char16_t* dlo;
    const char16_t* ddlo;
    const char16_t* pc;
  } rows[] = {
      {{u"1-9-1 Marunouchi, Chiyoda-ku, Tokyo 100-0005"}, u"TOKYO", u"CHIYODA-KU", u"",
       u"MARUNOUCHI", u"100-0005"},
      {{u"1-9-1 Marunouchi, Chiyoda-ku, Tokyo 100-0005, Japan"}, u"TOKYO", u"CHIYODA-KU", u"",
       u"MARUNOUCHI", u"100-0005"},
      {{u"1-9-1 Marunouchi", u"Chiyoda-ku", u"Tokyo 100-0005", u"Japan"}, u"TOKYO",
       u"CHIYODA-KU", u"", u"MARUNOUCHI", u"100-0005"},
      {{u"6-50-10 Honcho, Naka-ku, Yokohama, Kanagawa 231-0005"}, u"KANAGAWA", u"YOKOHAMA",
       u"NAKA-KU", u"HONCHO", u"231-0005"},
      {{u"6-50-10 HONCHO, NAKA-KU, YOKOHAMA, KANAGAWA 231-0005, JAPAN"}, u"KANAGAWA",
       u"YOKOHAMA", u"NAKA-KU", u"HONCHO", u"231-0005"},
      {{u"6-50-10 Honcho", u"Naka-ku", u"Yokohama", u"Kanagawa 231-0005"}, u"KANAGAWA",
       u"YOKOHAMA", u"NAKA-KU", u"HONCHO", u"231-0005"},
  };
  for (const auto& r : rows) {
    CjkProcessor& b = RunLines(110, r.lines);
    CjkElementBlock& res = CjkProcessor::EnsureWorkItem(b).results;
    const std::u16string what(r.lines[0]);
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_PV).text), r.pv) << std::string(what.begin(), what.end());
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_LO).text), r.lo) << std::string(what.begin(), what.end());
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_DLO).text), r.dlo) << std::string(what.begin(), what.end());
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_DDLO).text), r.ddlo) << std::string(what.begin(), what.end());
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_PC).text), r.pc) << std::string(what.begin(), what.end());
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_BLDG).text), u"") << std::string(what.begin(), what.end());
  }
}

TEST_F(CjkProcessorTest, ResultRecordsFromTheResultBlock) {
  CjkProcessor& jpn = Block(110);
  AddressRecord in(&records);
  CjkProcessor::LoadInput(jpn, in);
  CjkElementBlock& res = CjkProcessor::EnsureWorkItem(jpn).results;
  res.SlotForClass(TOKEN_CLASS_PC).text.Assign(U(u"100-0001"));
  res.SlotForClass(TOKEN_CLASS_PV).text.Assign(U(u"東京都"));
  res.SlotForClass(TOKEN_CLASS_PV2).text.Assign(U(u"関東"));
  res.SlotForClass(TOKEN_CLASS_DDLO).text.Assign(U(u"丸の内"));
  res.SlotForClass(TOKEN_CLASS_DDLO).descriptor.Assign(U(u"一丁目"));
  res.SlotForClass(TOKEN_CLASS_BLDG).text.Assign(U(u"12"));
  res.SlotForClass(TOKEN_CLASS_HNO).text.Assign(U(u"1-1"));
  res.SlotForClass(TOKEN_CLASS_HNO).separator.Assign(U(u" "));
  res.SlotForClass(TOKEN_CLASS_SBLDG).text.Assign(U(u"5"));
  CjkResultSettings settings;
  settings.formatWithCountry = 1;
  settings.countryType = 0;  // ISO_NUMBER
  AddressRecordList out(&records);
  CjkProcessor::WriteResults(jpn, &records, in, out, settings);
  ASSERT_EQ(out.Count(), 1u);
  const AddressRecord& r = out[0];
  ASSERT_EQ(r.GetCountryCount(), 1u);
  EXPECT_EQ(List(r.GetCountryElementList(0, 0)), u"392");
  EXPECT_EQ(List(r.GetCountryElementList(0, 3)), u"392");
  EXPECT_EQ(r.GetCountryIndex(0), 110);
  ASSERT_EQ(r.GetPostalCodeCount(), 1u);
  EXPECT_EQ(List(r.GetPostalCodeElementList(0, 3)), u"1000001");
  EXPECT_EQ(List(r.GetPostalCodeElementList(0, 5)), u"〒");
  EXPECT_EQ(r.GetPostalCodeAttr1(0), 1u);
  ASSERT_EQ(r.GetProvinceCount(), 1u);  // PV2 is not written
  EXPECT_EQ(List(r.GetProvinceElementList(0, 3)), u"東京都");
  ASSERT_EQ(r.GetLocalityCount(), 1u);
  EXPECT_EQ(r.GetLocalityLevelFlags(0), 4u);
  EXPECT_EQ(List(r.GetLocalityElementList(0, 1)), u"丸の内一丁目");
  EXPECT_EQ(r.GetLocalityAttr1(0), 1u);
  // A numeric building: a part and list 6, not lists 0 and 1.
  ASSERT_EQ(r.GetBuildingCount(), 1u);
  EXPECT_EQ(r.GetBuildingPartCount(0), 1u);
  EXPECT_EQ(List(r.GetBuildingElementList(0, 6)), u"12");
  EXPECT_TRUE(r.IsBuildingElementListEmpty(0, 0));
  // A single-digit sub-building takes the numbered shape with "-".
  ASSERT_EQ(r.GetSubBuildingCount(), 1u);
  EXPECT_EQ(List(r.GetSubBuildingPartElementList(0, 0, 1)), u"-");
  EXPECT_EQ(List(r.GetSubBuildingElementList(0, 4)), u"5");
  // A house number without a street: an empty Street entry carries it.
  ASSERT_EQ(r.GetStreetCount(), 1u);
  EXPECT_EQ(List(r.GetStreetElementList(0, 7)), u"1-1");
  EXPECT_TRUE(r.IsStreetElementListEmpty(0, 0));
  EXPECT_EQ(r.elementPresence, 2u);
  // The separator before the building after a postal code, before the
  // building after a house number.
  EXPECT_EQ(r.GetSeparatorCode(12), AddressRecord::SeparatorCodeOfText(U(u" ")));

  // ISO2 and ISO3 of another country.
  CjkProcessor& kor = Block(117);
  AddressRecord none(&records);
  CjkProcessor::LoadInput(kor, none);
  for (std::int32_t type : {11, 18}) {
    settings.countryType = type;
    AddressRecordList korean(&records);
    CjkProcessor::WriteResults(kor, &records, none, korean, settings);
    const AddressRecord& k = korean[0];
    ASSERT_EQ(k.GetCountryCount(), 1u);
    EXPECT_EQ(List(k.GetCountryElementList(0, 0)), type == 11 ? u"KR" : u"KOR");
    EXPECT_EQ(List(k.GetCountryElementList(0, type == 11 ? 2 : 3)), type == 11 ? u"KR" : u"KOR");
    EXPECT_TRUE(k.IsCountryElementListEmpty(0, type == 11 ? 3 : 2));
  }
  char status[21];
  CjkProcessor::WriteElementInputStatus(0, status);
  EXPECT_EQ(std::string(status), std::string(20, '0'));
}

// An address in the country's own script written from the street up to the
// country's name is read from the country down; a postal code written
// before a country's name is read after it; Macau's name written twice is
// the country's once. Texts that are none of these stay as they are.
TEST_F(CjkProcessorTest, AddressesWrittenFromTheStreetUpAreReadFromTheCountryDown) {
  const struct {
    const char16_t* in;
    const char16_t* out;
  } turned[] = {
      {u"建国路88号\n北京市朝阳区 100022\n中国", u"中国\n100022 北京市朝阳区\n建国路88号"},
      {u"彌敦道100號\r\n九龍\r\n香港", u"香港\n九龍\n彌敦道100號"},
      {u"彌敦道100號, 九龍, 香港", u"香港 九龍 彌敦道100號"},
      {u"新馬路12號，澳門，澳門", u"澳門 澳門 新馬路12號"},
      // The street line's own number after a blank stays where it is.
      {u"테헤란로 152\n서울특별시 강남구 06236\n대한민국",
       u"대한민국\n06236 서울특별시 강남구\n테헤란로 152"},
      // Written from the country down already, or no country's name last.
      {u"中国\n北京市朝阳区\n建国路88号", u"中国\n北京市朝阳区\n建国路88号"},
      {u"建国路88号\n北京市朝阳区 100022", u"建国路88号\n北京市朝阳区 100022"},
      {u"香港\n香港", u"香港\n香港"},
      {u"香港", u"香港"},
      // A last line that only begins with a country's name is an area.
      {u"德輔道中123號\n香港島", u"德輔道中123號\n香港島"},
  };
  for (const auto& t : turned) {
    UniString text = U(t.in);
    PutLargestAreaFirst(text);
    EXPECT_EQ(S(text), t.out) << S(U(t.in)).size();
  }
  const struct {
    std::int32_t country;
    const char16_t* in;
    const char16_t* out;
  } named[] = {
      {42, u"100022 中国北京市朝阳区建国路88号", u"中国 100022 北京市朝阳区建国路88号"},
      {218, u"110 台灣臺北市信義區市府路1號", u"台灣 110 臺北市信義區市府路1號"},
      {130, u"澳門澳門新馬路12號", u"澳門新馬路12號"},
      {130, u"澳門 氹仔孫逸仙大馬路88號", u"氹仔孫逸仙大馬路88號"},
      // Macau's name once is its city's; another country's name, a name
      // glued to the code, another country's text: as they are.
      {130, u"澳門新馬路12號", u"澳門新馬路12號"},
      {42, u"110 台灣臺北市信義區市府路1號", u"110 台灣臺北市信義區市府路1號"},
      {42, u"100022中国北京市", u"100022中国北京市"},
      {93, u"999077 香港九龍彌敦道100號", u"999077 香港九龍彌敦道100號"},
      {218, u"臺灣大道三段99號", u"臺灣大道三段99號"},
  };
  for (const auto& t : named) {
    UniString text = U(t.in);
    ReadCountryNameFirst(text, t.country);
    EXPECT_EQ(S(text), t.out) << t.country;
  }
}

// The same addresses run end to end: each element where a user expects it
// (before, the postal code went into the country token or the building,
// Taiwan's name into the city, Macau's into the street, Hong Kong's region
// into a sub-building, a Chinese road's numbered section into a building and
// its house number into a sub-building).
TEST_F(CjkProcessorTest, ChineseScriptAddressesAsPeopleWriteThem) {
  const struct {
    std::int32_t country;
    std::vector<const char16_t*> lines;
    std::vector<std::pair<std::int32_t, const char16_t*>> slots;
  } rows[] = {
      {42, {u"建国路88号", u"北京市朝阳区 100022", u"中国"},
       {{TOKEN_CLASS_PC, u"100022"}, {TOKEN_CLASS_PV, u"北京市"}, {TOKEN_CLASS_STREET, u"建国路"},
        {TOKEN_CLASS_HNO, u"88号"}}},
      {42, {u"100022 中国北京市朝阳区建国路88号"},
       {{TOKEN_CLASS_PC, u"100022"}, {TOKEN_CLASS_STREET, u"建国路"}}},
      {42, {u"四川省成都市武侯区人民南路四段12号"},
       {{TOKEN_CLASS_STREET, u"人民南路四段"}, {TOKEN_CLASS_HNO, u"12号"},
        {TOKEN_CLASS_BLDG, u""}, {TOKEN_CLASS_SBLDG, u""}}},
      {218, {u"110 台灣臺北市信義區市府路1號"},
       {{TOKEN_CLASS_PC, u"110"}, {TOKEN_CLASS_LO, u"臺北市"}}},
      {130, {u"澳門澳門新馬路12號"}, {{TOKEN_CLASS_LO, u"澳門"}, {TOKEN_CLASS_STREET, u"新馬路"}}},
      {93, {u"彌敦道100號, 九龍, 香港"},
       {{TOKEN_CLASS_PV, u"九龍"}, {TOKEN_CLASS_STREET, u"彌敦道"}, {TOKEN_CLASS_SBLDG, u""}}},
  };
  for (const auto& r : rows) {
    CjkProcessor& b = RunLines(r.country, r.lines);
    for (const auto& [tokenClass, value] : r.slots) {
      EXPECT_EQ(S(CjkProcessor::EnsureWorkItem(b).results.SlotForClass(tokenClass).text), value)
          << r.country << " " << S(U(r.lines[0])).size() << " class " << tokenClass;
    }
  }
}

// A Taiwanese road's section is written as part of the street's name; a
// Chinese municipality is the city as well as the province.
TEST_F(CjkProcessorTest, RoadSectionsAndMunicipalitiesInTheResultRecord) {
  const struct {
    std::int32_t country;
    const char16_t* province;
    const char16_t* locality;
    const char16_t* street;
    const char16_t* second;
    const char16_t* streetOut;
    const char16_t* list9;
    const char16_t* localityOut;
  } rows[] = {
      {218, u"", u"新北市", u"中山路", u"一段", u"中山路一段", u"", u"新北市"},
      // A second text that is no section (a lane) stays the descriptor.
      {218, u"", u"新北市", u"中山路", u"5巷", u"中山路", u"5巷", u"新北市"},
      {42, u"北京市", u"", u"建国路", u"", u"建国路", u"", u"北京市"},
      // A province that is no city, or a city of its own: as written.
      {42, u"广东省", u"", u"天河路", u"", u"天河路", u"", u""},
      {42, u"北京市", u"朝阳区", u"建国路", u"", u"建国路", u"", u"朝阳区"},
  };
  for (const auto& t : rows) {
    CjkProcessor& b = Block(t.country);
    AddressRecord in(&records);
    CjkProcessor::LoadInput(b, in);
    CjkElementBlock& res = CjkProcessor::EnsureWorkItem(b).results;
    res.SlotForClass(TOKEN_CLASS_PV).text.AssignOrClear(U(t.province));
    res.SlotForClass(TOKEN_CLASS_LO).text.AssignOrClear(U(t.locality));
    res.SlotForClass(TOKEN_CLASS_STREET).text.AssignOrClear(U(t.street));
    res.SlotForClass(TOKEN_CLASS_STREET).descriptor.AssignOrClear(U(t.second));
    CjkResultSettings settings;
    AddressRecordList out(&records);
    CjkProcessor::WriteResults(b, &records, in, out, settings);
    ASSERT_EQ(out.Count(), 1u);
    const AddressRecord& r = out[0];
    ASSERT_EQ(r.GetStreetCount(), 1u);
    EXPECT_EQ(List(r.GetStreetElementList(0, 0)), t.streetOut) << t.country;
    EXPECT_EQ(List(r.GetStreetElementList(0, 2)), t.streetOut) << t.country;
    EXPECT_EQ(List(r.GetStreetElementList(0, 9)), t.list9) << t.country;
    const std::uint64_t city = r.FindLocalityEntryByLevel(1, true);
    EXPECT_EQ(city < r.GetLocalityCount() ? List(r.GetLocalityElementList(city, 1)) : u"",
              t.localityOut)
        << t.country;
  }
}

// Japanese addresses run end to end: the prefecture, the municipality, its
// ward and the town area where a user expects them, and the block numbers
// no sub-building (before, the 都 of 京都市 was read as a prefecture's
// suffix, leaving "市中京区" as the district; with a postal code in front,
// the house-number check read an earlier combination's street and left
// 梅田 the street and 3-1-1 a sub-building; a ward before the numbers was
// stored as the district).
TEST_F(CjkProcessorTest, JapaneseAddressesAsPeopleWriteThem) {
  const struct {
    const char16_t* line;
    const char16_t* province;
    const char16_t* city;
    const char16_t* ward;
    const char16_t* area;
  } rows[] = {
      {u"京都府京都市中京区寺町通御池上る上本能寺前町488", u"京都府", u"京都市", u"中京区",
       u"上本能寺前町"},
      {u"京都市中京区寺町通御池上る上本能寺前町488", u"", u"京都市", u"中京区", u"上本能寺前町"},
      // A prefecture whose name ends in its suffix stays the prefecture.
      {u"東京都千代田区丸の内1-9-1", u"東京都", u"千代田区", u"", u"丸の内"},
      // The town area's kana as written (the scans read them folded).
      {u"愛知県名古屋市中区三の丸3-1-2", u"愛知県", u"名古屋市", u"中区", u"三の丸"},
      {u"大阪府大阪市北区梅田3-1-1", u"大阪府", u"大阪市", u"北区", u"梅田"},
      {u"〒530-0001 大阪府大阪市北区梅田3-1-1", u"大阪府", u"大阪市", u"北区", u"梅田"},
      {u"〒231-0005 神奈川県横浜市中区本町6-50-10", u"神奈川県", u"横浜市", u"中区", u"本町"},
      // A Tokyo ward without its town area is the municipality.
      {u"〒100-0005 東京都千代田区1-9-1", u"東京都", u"千代田区", u"", u""},
      {u"東京都中央区4-6-16", u"東京都", u"中央区", u"", u""},
  };
  for (const auto& r : rows) {
    CjkProcessor& b = RunLines(110, {r.line});
    CjkElementBlock& res = CjkProcessor::EnsureWorkItem(b).results;
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_PV).text), r.province) << Testing::Narrow(U(r.line));
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_LO).text), r.city) << Testing::Narrow(U(r.line));
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_DLO).text), r.ward) << Testing::Narrow(U(r.line));
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_DDLO).text), r.area) << Testing::Narrow(U(r.line));
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_SBLDG).text), u"") << Testing::Narrow(U(r.line));
  }
}

TEST_F(CjkProcessorTest, JapanesePostalCodeOfAnAreaLineIsNotAlsoInTheRest) {
  // The area line after the street line is left to the rest, which becomes
  // the building; its postal code is the PostalCode element's alone.
  struct Row {
    std::vector<const char16_t*> lines;
    const char16_t* code;
    const char16_t* building;
  };
  const Row rows[] = {
      {{u"丸の内1-9-1", u"東京都千代田区 100-0005", u"日本"}, u"100-0005", u"東京都千代田区 日本"},
      {{u"梅田3-1-1", u"大阪府大阪市北区 530-0001"}, u"530-0001", u"大阪府大阪市北区"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(Testing::Narrow(U(r.lines[1])));
    CjkProcessor& b = RunLines(110, r.lines);
    CjkElementBlock& res = CjkProcessor::EnsureWorkItem(b).results;
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_PC).text), r.code);
    EXPECT_EQ(S(res.SlotForClass(TOKEN_CLASS_BLDG).text), r.building);
  }
}

}  // namespace
}  // namespace QV
