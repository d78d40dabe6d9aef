/*
 * Checks how InputLoader cuts the lines of an AddressRecord into pieces and two helpers that mark
 * void texts. LoadLines splits recipient, delivery, formatted and locality lines at the delimiter
 * selected in the workspace and adds each usable piece as a token range to the group of its kind;
 * locality lines go to a list in ws.Input instead. Finish then stores the refused pieces as one
 * residue text. The delimiter, and the country line position where one is used, must be in the
 * workspace before LoadLines runs.
 */
#include "parse/InputLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/ParseTestText.h"
#include "parse/ParserDelimiters.h"

namespace QV {
namespace {

using testtext::Text;
using testtext::U;

ElementItemList ListOf(const std::u16string& s) {
  return ElementItemList(ZBRL::GetDefaultAllocator(), Text(s), 0, 0, EmptyUniString);
}

class InputLoaderTest : public ::testing::Test {
 protected:
  InputLoaderTest()
      : tokenizer(nullptr, 57),
        whole(TokenRange::ConstructWhole(tokenizer)),
        ws(allocator, whole),
        record(allocator) {}

  void Recipient(const std::u16string& s) {
    record.SetRecipientLineElementList(record.AddRecipientLineEntry(0, 0), 0, ListOf(s));
  }
  void Delivery(const std::u16string& s) {
    record.SetDeliveryAddressLineElementList(record.AddDeliveryAddressLineEntry(0, 0), 0, ListOf(s));
  }
  // The levels value travels with the tokens: a test reads it back as fourthWord of their origin.
  void Formatted(const std::u16string& s, std::uint32_t levels = 0) {
    record.SetFormattedAddressLineElementList(record.AddFormattedAddressLineEntry(levels, 0), 0,
                                              ListOf(s));
  }
  void LocalityLine(const std::u16string& s) {
    record.SetCountrySpecificLocalityLineElementList(
        record.AddCountrySpecificLocalityLineEntry(0, 0), 0, ListOf(s));
  }
  // Loads the lines and the leftover residue.
  void Load(std::int32_t delimiter) {
    // The delimiter has to be chosen before the lines are cut, and Finish has to come last because
    // it writes out what LoadLines refused.
    SelectInputDelimiter(ws, delimiter);
    InputLoader loader(ws);
    loader.LoadLines(record);
    loader.Finish();
  }
  // The texts of the slots of a group, placeholder left out.
  std::vector<std::u16string> Slots(const LineGroup& g) {
    std::vector<std::u16string> out;
    // Entry 0 exists even in a group without pieces, so Lines.Count() is one above the number of
    // pieces and slot 1 is the first real one.
    for (std::uint64_t i = 1; i < g.Lines.Count(); ++i) out.push_back(U(g.Lines[i].GetText(0)));
    return out;
  }

  // The declaration order is the construction order: tokenizer comes before whole, and both
  // allocator and whole before ws.
  Allocator* allocator = ZBRL::GetDefaultAllocator();
  Tokenizer tokenizer;
  TokenRange whole;
  ParseWorkspace ws;
  AddressRecord record;
};

using Texts = std::vector<std::u16string>;

TEST_F(InputLoaderTest, ARecordWithoutLinesLeavesOnlyPlaceholders) {
  Load(7);
  EXPECT_EQ(ws.RecipientLines.Lines.Count(), 1u);
  EXPECT_EQ(ws.DeliveryLines.Lines.Count(), 1u);
  EXPECT_EQ(ws.FormattedLines.Lines.Count(), 1u);
  // The placeholders belong to the line groups only; they add neither values to ws.Input nor
  // tokens.
  EXPECT_EQ(ws.Input.CountValues(), 0u);
  EXPECT_EQ(tokenizer.GetTokenCount(), 0u);
}

TEST_F(InputLoaderTest, PiecesAreNumberedInLoadingOrder) {
  Recipient(u"ACME;SALES");
  Delivery(u"1 MAIN ST");
  Formatted(u"ROSE LANE 7", 5);
  // Delimiter 5 cuts at the semicolon. The numbers run on across the groups: ACME 1, SALES 2, 1
  // MAIN ST 3, ROSE LANE 7 gets 4.
  Load(5);
  EXPECT_EQ(Slots(ws.RecipientLines), (Texts{u"ACME", u"SALES"}));
  EXPECT_EQ(Slots(ws.DeliveryLines), (Texts{u"1 MAIN ST"}));
  const TokenRange& second = ws.RecipientLines.Lines[2];
  EXPECT_EQ(second.GetOriginRef(), 2u);
  EXPECT_EQ(second.GetOriginFlags(), ORIGIN_RECIPIENT_LINE);
  EXPECT_EQ(second.GetFirstTokenOrigin().kind, static_cast<std::int32_t>(ORIGIN_RECIPIENT_LINE));
  // Both pieces come from the same list item, so itemNumber stays 0 although the piece number is
  // 2.
  EXPECT_EQ(second.GetFirstTokenOrigin().itemNumber, 0u);
  EXPECT_EQ(ws.DeliveryLines.Lines[1].GetOriginRef(), 3u);
  // Formatted lines: their own bit in the tokens, the delivery code in the origin.
  const TokenRange& formatted = ws.FormattedLines.Lines[1];
  EXPECT_EQ(formatted.GetOriginRef(), 4u);
  EXPECT_EQ(formatted.GetOriginFlags(), ORIGIN_FORMATTED_LINE);
  EXPECT_EQ(formatted.GetFirstTokenOrigin().kind, static_cast<std::int32_t>(ORIGIN_DELIVERY_LINE));
  EXPECT_EQ(formatted.GetFirstTokenOrigin().fourthWord, 5u);
}

TEST_F(InputLoaderTest, UnusablePiecesEndAsOneResidueText) {
  Formatted(u"--");
  Formatted(u"--");
  // The empty piece between the commas takes no slot. Neither it nor the two refused lines use up
  // a number, so A is piece 1 and B piece 2.
  Formatted(u"A,,B");
  Load(0);
  EXPECT_EQ(Slots(ws.FormattedLines), (Texts{u"A", u"B"}));
  ASSERT_EQ(ws.Input.ResidueList.Count(), 1u);
  // Refused texts are joined without a separator: "--" and "--" give "----".
  EXPECT_EQ(U(ws.Input.ResidueList[0].Text2()), u"----");
  EXPECT_EQ(ws.FormattedLines.Lines[2].GetOriginRef(), 2u);
}

TEST_F(InputLoaderTest, LongAndNumberHeavyPiecesAreRefusedExceptOnRecipientLines) {
  std::u16string longPiece;
  // Twenty-one one-letter words make 42 characters with the closing blank. The residue holds 41 of
  // them, so that blank is dropped.
  for (int i = 0; i < 21; ++i) longPiece += u"W ";
  const std::u16string digits = u"1A 2 3 4 5 6 7 8 9 10";
  Delivery(longPiece);
  Delivery(digits);
  // A single number is accepted; it is the run of ten numbers in the piece before that is refused.
  Delivery(u"12345");
  Recipient(longPiece);
  Load(7);
  EXPECT_EQ(Slots(ws.DeliveryLines), (Texts{u"12345"}));
  // The same long text passes as a recipient line: the count is the placeholder plus that one
  // piece.
  EXPECT_EQ(ws.RecipientLines.Lines.Count(), 2u);
  ASSERT_EQ(ws.Input.ResidueList.Count(), 1u);
  EXPECT_EQ(ws.Input.ResidueList[0].Text2().GetCharLength(), 41u + digits.size());
}

TEST_F(InputLoaderTest, CountryLineIndexCountsTheEmptyLinesBeforeIt) {
  const struct {
    std::int32_t index;
    std::vector<bool> empty;  // per formatted line
    std::int32_t corrected;
  } cases[] = {
      {4, {true, false, true, false, false}, 2},
      {4, {true, false, true, true, false}, 2},
      {-1, {true, true, false}, -1},
      {0, {true, false, true}, -2},
      {2, {false, true, true}, 2},
  };
  for (const auto& c : cases) {
    // Each case needs its own record and workspace, since LoadLines changes CountryLinePosition in
    // place and the record only grows.
    Tokenizer t(nullptr, 57);
    const TokenRange all = TokenRange::ConstructWhole(t);
    ParseWorkspace w(allocator, all);
    AddressRecord r(allocator);
    for (bool e : c.empty) {
      // A line holding just "." yields no piece and therefore counts as empty.
      r.SetFormattedAddressLineElementList(r.AddFormattedAddressLineEntry(0, 0), 0,
                                           ListOf(e ? u"." : u"X"));
    }
    SelectInputDelimiter(w, 7);
    w.CountryLinePosition = c.index;
    InputLoader(w).LoadLines(r);
    EXPECT_EQ(w.CountryLinePosition, c.corrected) << c.index;
  }
}

TEST_F(InputLoaderTest, TenFormattedPiecesAreTooManyAndLaterLinesAreNotRead) {
  for (int i = 0; i < 9; ++i) Formatted(u"L" + std::u16string(1, u'A' + i));
  Load(7);
  // Nine pieces, LA to LI, still leave the flag at 0.
  EXPECT_EQ(ws.InputLayoutFlag, 0u);

  // The second workspace reads the same record, which still holds the nine lines. With LJ and the
  // ten F lines added it has 20 formatted lines.
  ParseWorkspace more(allocator, whole);
  Formatted(u"LJ");
  for (int i = 0; i < 10; ++i) {
    Recipient(u"R");
    Delivery(u"D");
    LocalityLine(u"C");
    Formatted(u"F");
  }
  SelectInputDelimiter(more, 7);
  InputLoader(more).LoadLines(record);
  EXPECT_EQ(more.InputLayoutFlag, 1u);
  // The limits show in the counts: 19 formatted pieces plus the placeholder, and 6 plus the
  // placeholder for recipient and delivery lines. The locality line list has no placeholder, so
  // its 6 are all pieces.
  EXPECT_EQ(more.FormattedLines.Lines.Count(), 20u);
  EXPECT_EQ(more.RecipientLines.Lines.Count(), 7u);
  EXPECT_EQ(more.DeliveryLines.Lines.Count(), 7u);
  EXPECT_EQ(more.Input.LocalityLineList.Count(), 6u);
  EXPECT_EQ(U(more.Input.LocalityLineList[0].range.GetText(0)), u"C");
}

TEST(InputLoaderHelpersTest, VoidLocalityTexts) {
  const struct {
    std::vector<std::u16string> texts;  // T0 .. T8
    // True when a text that is not empty was marked void. BERLIN alone marks the same eight places
    // as BERLIN with MITTE, but only empty ones, so its result is false.
    bool result;
    // One digit per text, 1 for void; empty texts count as void too. A T0 of only a dash is void
    // itself and still voids MITTE, which gives nine ones.
    std::string flags;
  } cases[] = {
      {{u"BERLIN", u"", u"MITTE", u"", u"", u"", u"", u"", u""}, true, "011111111"},
      {{u"", u"MITTE", u"", u"", u"", u"", u"", u"", u"X"}, false, "101111110"},
      {{u"-", u"", u"", u"MITTE", u"", u"", u"", u"", u""}, true, "111111111"},
      {{u"BERLIN", u"", u"", u"", u"", u"", u"", u"", u""}, false, "011111111"},
  };
  for (const auto& c : cases) {
    UniString t[9];
    for (int i = 0; i < 9; ++i) t[i] = Text(c.texts[static_cast<std::size_t>(i)]);
    // The array starts uninitialised, so the helper must write all nine flags, even for empty
    // texts.
    std::uint8_t flags[9];
    EXPECT_EQ(MarkVoidLocalityTexts(57, t, flags), c.result);
    std::string got;
    for (std::uint8_t f : flags) got += static_cast<char>('0' + f);
    EXPECT_EQ(got, c.flags);
  }
}

TEST(InputLoaderHelpersTest, VoidProvinceTexts) {
  // In the first row T4 repeats T0 and is void, while T5 is kept. In the second T4 repeats T2. The
  // third row shows that the comparison respects case: "By" and "BY" are both kept. In the fourth
  // T2 is void beside a filled T0 although the texts differ.
  const struct {
    std::vector<std::u16string> texts;  // T0 .. T5
    bool result;
    std::string flags;
  } cases[] = {
      {{u"BAYERN", u"", u"", u"", u"BAYERN", u"BY"}, true, "011110"},
      {{u"", u"", u"BY", u"", u"BY", u""}, true, "110111"},
      {{u"", u"", u"By", u"", u"BY", u""}, false, "110101"},
      {{u"BAYERN", u"", u"BY", u"", u"", u""}, true, "011111"},
      {{u"BAYERN", u"", u"", u"", u"", u"BY"}, false, "011110"},
  };
  for (const auto& c : cases) {
    UniString t[6];
    for (int i = 0; i < 6; ++i) t[i] = Text(c.texts[static_cast<std::size_t>(i)]);
    std::uint8_t flags[6];
    EXPECT_EQ(MarkVoidProvinceTexts(57, t, flags), c.result);
    std::string got;
    for (std::uint8_t f : flags) got += static_cast<char>('0' + f);
    EXPECT_EQ(got, c.flags);
  }
}

}  // namespace
}  // namespace QV
