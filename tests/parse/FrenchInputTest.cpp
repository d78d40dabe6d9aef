/*
 * Loads address records with the French loader and checks the input lines it lays out and the
 * layout flag it sets. Formatted lines are cut at the delimiter, each piece becoming a line, while
 * discrete elements are placed on a layout of six lines whose last holds postal code and locality.
 * The flag is raised, among other cases, for ten formatted pieces, for formatted lines beside
 * discrete elements and when lines are dropped. The delimiter has to be selected on a workspace
 * before it is loaded. The last tests go through the dispatcher, which chooses the loader by
 * country and mode.
 */
#include "parse/FrenchInput.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "parse/InputDispatch.h"
#include "parse/ParseTestText.h"
#include "parse/ParserDelimiters.h"

namespace QV {
namespace {

using testtext::Text;
using testtext::U;
using Lists = std::initializer_list<std::pair<int, std::u16string>>;
using Texts = std::vector<std::u16string>;

class FrenchInputTest : public ::testing::Test {
 protected:
  FrenchInputTest()
      : tokenizer(nullptr, kCountryFRA),
        whole(TokenRange::ConstructWhole(tokenizer)),
        ws(allocator, whole),
        record(allocator) {
    // Delimiter 0 cuts at commas in these tests.
    SelectInputDelimiter(ws, 0);
  }
  static ElementItemList ListOf(const std::u16string& s) {
    return ElementItemList(ZBRL::GetDefaultAllocator(), Text(s), 0, 0, EmptyUniString);
  }
  // Writes several elements into entry i of one kind. The pairs give element number and text, and
  // the setter is a pointer to the AddressRecord method for that kind, so one helper serves all of
  // them.
  template <class Setter>
  void Set(std::uint64_t i, Lists lists, Setter set) {
    for (const auto& [e, text] : lists) (record.*set)(i, e, ListOf(text));
  }
  void Formatted(const std::u16string& s) {
    Set(record.AddFormattedAddressLineEntry(0, 0), {{0, s}},
        &AddressRecord::SetFormattedAddressLineElementList);
  }
  void Street(const std::u16string& s) {
    Set(record.AddStreetEntry(0, 0, 0), {{0, s}}, &AddressRecord::SetStreetElementList);
  }
  void PostalCode(const std::u16string& s) {
    Set(record.AddPostalCodeEntry(0), {{0, s}}, &AddressRecord::SetPostalCodeElementList);
  }
  void LocalityLine(const std::u16string& s) {
    Set(record.AddCountrySpecificLocalityLineEntry(0, 0), {{0, s}},
        &AddressRecord::SetCountrySpecificLocalityLineElementList);
  }
  void Load() { LoadInputFrance(ws, record, kCountryFRA); }
  // The texts of the input lines, leading entry left out.
  Texts Lines() const {
    Texts out;
    for (std::uint64_t i = 1; i < ws.FormattedLines.Lines.Count(); ++i) {
      out.push_back(U(ws.FormattedLines.Lines[i].GetText(0)));
    }
    return out;
  }

  // The order of these members matters: they are initialised from top to bottom, and the range
  // needs the tokenizer, the workspace the allocator and the range.
  Allocator* allocator = ZBRL::GetDefaultAllocator();
  Tokenizer tokenizer;
  TokenRange whole;
  ParseWorkspace ws;
  AddressRecord record;
};

TEST_F(FrenchInputTest, FormattedPiecesAreLinesEvenWhenEmpty) {
  Formatted(u"A,,B");
  Formatted(u"C,");
  Formatted(u"");
  Load();
  EXPECT_EQ(Lines(), (Texts{u"A", u"", u"B", u"C", u"", u""}));
  EXPECT_EQ(ws.FormattedLines.Lines[3].GetOriginRef(), 3u);
  EXPECT_EQ(ws.InputLayoutFlag, 0u);
}

TEST_F(FrenchInputTest, TenFormattedPiecesOrDiscreteElementsBesideThemSetTheFlag) {
  Formatted(u"1,2,3,4,5,6,7,8,9");
  Load();
  EXPECT_EQ(ws.InputLayoutFlag, 0u);

  // The record keeps its nine pieces and gets a tenth. A new workspace is used because the first
  // already holds the nine lines.
  ParseWorkspace ten(allocator, whole);
  SelectInputDelimiter(ten, 0);
  Formatted(u"10");
  LoadInputFrance(ten, record, kCountryFRA);
  EXPECT_EQ(ten.InputLayoutFlag, 1u);
  EXPECT_EQ(ten.FormattedLines.Lines.Count(), 11u);

  AddressRecord mixed(allocator);
  mixed.SetFormattedAddressLineElementList(mixed.AddFormattedAddressLineEntry(0, 0), 0,
                                           ListOf(u"PARIS"));
  mixed.SetLocalityElementList(mixed.AddLocalityEntry(0), 0, ListOf(u"LYON"));
  ParseWorkspace both(allocator, whole);
  SelectInputDelimiter(both, 0);
  LoadInputFrance(both, mixed, kCountryFRA);
  EXPECT_EQ(both.InputLayoutFlag, 1u);
  // The leading entry and PARIS: the separate locality LYON raises the flag but adds no line.
  EXPECT_EQ(both.FormattedLines.Lines.Count(), 2u);
}

TEST_F(FrenchInputTest, StreetAndPostalLineGiveSixLines) {
  Street(u"1 RUE DE LA PAIX");
  PostalCode(u"75002");
  Set(record.AddLocalityEntry(0), {{0, u"PARIS"}, {4, u"IGNORED"}, {9, u"CEDEX"}},
      &AddressRecord::SetLocalityElementList);
  Load();
  EXPECT_EQ(Lines(), (Texts{u"", u"", u"", u"1 RUE DE LA PAIX", u"", u"75002 PARIS CEDEX"}));
  EXPECT_EQ(ws.InputLayoutFlag, 0u);
}

TEST_F(FrenchInputTest, RecipientsAndProvinces) {
  Set(record.AddOrganizationEntry(0, 0), {{0, u"ACME"}}, &AddressRecord::SetOrganizationElementList);
  Set(record.AddOrganizationEntry(0, 0), {{2, u"-"}, {1, u"BETA"}},
      &AddressRecord::SetOrganizationElementList);
  Set(record.AddProvinceEntry(7), {{0, u"IDF"}, {2, u"IDF"}, {4, u"FR-75"}},
      &AddressRecord::SetProvinceElementList);
  Load();
  EXPECT_EQ(Lines(), (Texts{u"ACME", u"BETA", u"", u"", u"", u"IDF"}));
  EXPECT_EQ(ws.InputLayoutFlag, 1u);
  ASSERT_EQ(ws.Input.ProvinceList.Count(), 1u);
  EXPECT_EQ(U(ws.Input.ProvinceList[0].Text3()), u"FR-75");
  EXPECT_EQ(ws.Input.ProvinceList[0].Level, 7u);
}

TEST_F(FrenchInputTest, LocalityLinePiecesClimbFromTheLastLine) {
  PostalCode(u"75002");
  PostalCode(u"75003");
  LocalityLine(u"PARIS,ILE");
  Load();
  // The first postal code takes line 6, the second line 5.
  EXPECT_EQ(Lines(), (Texts{u"", u"", u"", u"", u"75003 ILE", u"75002 PARIS"}));
  EXPECT_EQ(ws.InputLayoutFlag, 0u);
}

TEST_F(FrenchInputTest, ALocalityLineDroppingLaterLinesSetsTheFlag) {
  Street(u"RUE X");
  PostalCode(u"1");
  PostalCode(u"2");
  PostalCode(u"3");
  LocalityLine(u"PARIS");
  Load();
  EXPECT_EQ(Lines(), (Texts{u"", u"", u"", u"RUE X", u"1", u"2 PARIS"}));
  EXPECT_EQ(ws.InputLayoutFlag, 1u);
}

TEST_F(FrenchInputTest, ExcessLinesAndLocalityPiecesAreDropped) {
  for (int i = 0; i < 6; ++i) {
    Set(record.AddRecipientLineEntry(0, 0), {{0, u"A,B,C,D"}},
        &AddressRecord::SetRecipientLineElementList);
  }
  Load();
  EXPECT_EQ(ws.InputLayoutFlag, 1u);
  EXPECT_EQ(Lines().size(), 21u);
  // Six entries of four pieces make 24, of which 21 are kept: five whole entries and the A of the
  // sixth.
  EXPECT_EQ(Lines()[20], u"A");

  ParseWorkspace climb(allocator, whole);
  SelectInputDelimiter(climb, 0);
  AddressRecord pieces(allocator);
  for (int i = 0; i < 6; ++i) {
    pieces.SetCountrySpecificLocalityLineElementList(
        pieces.AddCountrySpecificLocalityLineEntry(0, 0), 0,
        ListOf(u"L" + std::u16string(1, u'A' + 2 * i) + u",L" + std::u16string(1, u'B' + 2 * i)));
  }
  LoadInputFrance(climb, pieces, kCountryFRA);
  EXPECT_EQ(climb.InputLayoutFlag, 1u);
  ASSERT_EQ(climb.FormattedLines.Lines.Count(), 7u);
  EXPECT_EQ(U(climb.FormattedLines.Lines[1].GetText(0)), u"LF");
  EXPECT_EQ(U(climb.FormattedLines.Lines[6].GetText(0)), u"LA");
}

TEST(InputDispatchTest, FranceUnderTheCertifiedModeTakesTheFrenchLoader) {
  const struct {
    std::int32_t country;
    std::int32_t mode;
    // The count includes the leading entry. The French loader keeps the empty middle piece, which
    // gives 4; mode 6 or country 57 drops it, which gives 3.
    std::uint64_t entries;  // formatted-line entries after loading "A,,B"
  } cases[] = {{kCountryFRA, 0, 4}, {kCountryFRA, 6, 3}, {57, 0, 3}};
  for (const auto& c : cases) {
    Allocator* allocator = ZBRL::GetDefaultAllocator();
    Tokenizer tokenizer(allocator, c.country);
    const TokenRange whole = TokenRange::ConstructWhole(tokenizer);
    ParseWorkspace ws(allocator, whole);
    AddressRecord record(allocator);
    record.SetFormattedAddressLineElementList(
        record.AddFormattedAddressLineEntry(0, 0), 0,
        ElementItemList(allocator, Text(u"A,,B"), 0, 0, EmptyUniString));
    SelectInputDelimiter(ws, 0);
    std::int32_t country = c.country;
    InputRequest request;
    request.formatDelimiter = 0;
    request.effectiveMode = c.mode;
    request.countryLine = 1;
    request.countryOrigin = 4;
    LoadInput(ws, tokenizer, record, country, request);
    EXPECT_EQ(ws.FormattedLines.Lines.Count(), c.entries) << c.country << " " << c.mode;
    EXPECT_EQ(ws.CountryOrigin, 4);
  }
}

TEST(InputDispatchTest, TabSeparatesWordsUnlessItDelimitsLines) {
  for (std::int32_t delimiter : {4, 7}) {
    Allocator* allocator = ZBRL::GetDefaultAllocator();
    Tokenizer tokenizer(allocator, 57);
    const TokenRange whole = TokenRange::ConstructWhole(tokenizer);
    ParseWorkspace ws(allocator, whole);
    AddressRecord record(allocator);
    std::int32_t country = 57;
    InputRequest request;
    request.formatDelimiter = delimiter;
    LoadInput(ws, tokenizer, record, country, request);
    // FindChar gives a negative index when the character is absent, which is expected for
    // delimiter 4 alone.
    EXPECT_EQ(tokenizer.GetSeparatorSet().FindChar(u'\t', 0) >= 0, delimiter != 4);
  }
}

}  // namespace
}  // namespace QV
