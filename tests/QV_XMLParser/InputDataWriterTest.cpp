// InputDataDocument::Write: the exact layout of the written document, the
// byte-order-mark rule, escaping and the character filter, and documents
// that read back to the same input.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "QV_XMLParser/InputDataDocument.h"
#include "QV_XMLParser/InputElementStore.h"
#include "QV_XMLParser/XmlWriter.h"
#include "model/AddressRecord.h"
#include "support/ModelTestSupport.h"

namespace {

using namespace QV;
using QV::ModelTesting::TestRegion;
using QV::ModelTesting::Text;

// Encoding-name values.
constexpr std::uint32_t kUtf16 = 11;
constexpr std::uint32_t kLatin1 = 15;
constexpr std::uint32_t kWindows1252 = 18;
constexpr std::uint32_t kUtf16Le = 29;

// Names UTF-8, so it fits only an Input built with the default encoding.
const std::u16string kPrologue =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n"
    u"<!-- EngineVersion=\"5.13.0.45184\" -->\n\n";

// Gathers what one call of the document's Write gives back: the text, the charset to convert it to
// and the byte-order-mark flag.
struct Written {
  std::u16string text;
  CharsetCode charset = 0;
  bool bom = false;
};

// An input record with its access and document.
struct Input {
  // The initializers use region and record, which is valid because both are declared, and so
  // built, before access and document.
  explicit Input(std::uint32_t encoding = kEncodingUtf8, std::uint32_t delimiter = kDelimiterComma)
      : access(region.get(), record, encoding, delimiter), document(region.get(), access) {}

  // Starts from an empty string and cleared results each time, so one Input can be written
  // repeatedly and the texts compared.
  Written Write(std::uint32_t bomMode = kBomIfNecessary) const {
    Written w;
    UniString out;
    document.Write(out, w.charset, bomMode, w.bom);
    w.text = Text(out);
    return w;
  }
  // Values are always handed over as UTF-8, whatever encoding the Input was built with. A null
  // type is passed with length 0 and selects the element's default type. ASSERT_EQ ends only this
  // helper, so after a failed store the calling test still runs on.
  void Store(std::uint32_t element, const char* value, const char* type, std::uint32_t item) {
    ASSERT_EQ(access.StoreElement(element, value, std::strlen(value), type,
                                  type != nullptr ? std::strlen(type) : 0, item, kCharsetUtf8,
                                  false, nullptr),
              kStored);
  }
  void Line(std::uint32_t element, const char* value, std::uint32_t line) {
    ASSERT_EQ(access.StoreLine(element, value, std::strlen(value), line, kCharsetUtf8, false,
                               nullptr),
              kStored);
  }

  // This order must stay: the record is built in the region, the access on both, and the document
  // on the access. Destruction runs the other way.
  TestRegion region;
  AddressRecord record{region.get()};
  InputAccess access;
  InputDataDocument document;
};

// Encodes each 16-bit unit as a character of its own, so the text must not contain surrogate
// pairs.
std::string Utf8(const std::u16string& text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // For U+00FC the upper bits give C0 | 3 = C3 and the lower six bits give 80 | 3C = BC.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // For U+20AC the three bytes are E2, 82 and AC, from 4, 6 and 6 bits.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

TEST(InputDataWriterTest, NoInputGivesTheRootOnly) {
  Input input;
  const Written w = input.Write();
  // Without values the AddressElements and AddressLines wrappers are left out as well, not written
  // empty.
  EXPECT_EQ(w.text, kPrologue + u"<InputData>\n</InputData>\n");
  EXPECT_EQ(w.charset, kCharsetUtf8);
  EXPECT_FALSE(w.bom);
}

TEST(InputDataWriterTest, ExactLayoutOfEveryPart) {
  Input input;
  // Street is stored first but expected after Key, Locality, PostalCode and Province, so the
  // written order does not follow the order of storing. Its item 1 is an empty gap and gets no
  // element.
  input.Store(kInputStreet, "Main St", "NAME", 2);
  input.Store(kInputNumber, "12", "NUMBER", 2);
  input.Store(kInputKey, "K1", nullptr, 1);
  input.Store(kInputLocality, "Springfield", nullptr, 1);
  // A second type on the same item: it does not replace the value above, and both are written,
  // COMPLETE first.
  input.Store(kInputLocality, "North", "ADD_INFO", 1);
  input.Store(kInputPostalCode, "12345", "FORMATTED", 1);
  input.Store(kInputProvince, "IL", "ISO", 1);
  input.Store(kInputProvince, "Illinois", nullptr, 2);
  // Written back with the plain type COMPLETE, so the type name given on input is not kept.
  input.Store(kInputBuilding, "Tower", "COMPLETE_WITH_SUBBUILDING", 1);
  input.Store(kInputContact, "Ann", "FIRST_NAME", 1);
  input.Store(kInputContact, "F", "GENDER", 1);
  input.Line(kInputRecipientLine, "Ann", 1);
  // An empty line is still written, as an element without text, whereas an empty element item is
  // left out.
  input.Line(kInputDeliveryAddressLine, "", 1);
  input.Line(kInputFormattedAddressLine, "Main St 12", 1);
  // The type goes in before the value. The 7 here and the 3 below are the lengths of the texts.
  ASSERT_EQ(input.access.SetAddressCodeType("SRB_PAK", 7), kStored);
  ASSERT_EQ(input.access.StoreAddressCode("A<1", 3, kCharsetUtf8, false), kStored);
  const Written w = input.Write();
  EXPECT_EQ(w.text, kPrologue +
                        u"<InputData>\n"
                        u"\t<AddressElements>\n"
                        u"\t\t<Key Item=\"1\" Type=\"RECORD_ID\">K1</Key>\n"
                        u"\t\t<Locality Item=\"1\" Type=\"COMPLETE\">Springfield</Locality>\n"
                        u"\t\t<Locality Item=\"1\" Type=\"ADD_INFO\">North</Locality>\n"
                        u"\t\t<PostalCode Item=\"1\" Type=\"FORMATTED\">12345</PostalCode>\n"
                        u"\t\t<Province Item=\"2\" Type=\"COUNTRY_STANDARD\">Illinois</Province>\n"
                        u"\t\t<Street Item=\"2\" Type=\"NAME\">Main St</Street>\n"
                        u"\t\t<Number Item=\"2\" Type=\"NUMBER\">12</Number>\n"
                        u"\t\t<Building Item=\"1\" Type=\"COMPLETE\">Tower</Building>\n"
                        u"\t\t<Contact Item=\"1\" Type=\"FIRST_NAME\">Ann</Contact>\n"
                        u"\t\t<Contact Item=\"1\" Type=\"GENDER\">F</Contact>\n"
                        u"\t</AddressElements>\n"
                        u"\t<AddressLines>\n"
                        u"\t\t<RecipientLine Line=\"1\">Ann</RecipientLine>\n"
                        u"\t\t<DeliveryAddressLine Line=\"1\"></DeliveryAddressLine>\n"
                        u"\t\t<FormattedAddressLine Line=\"1\">Main St 12</FormattedAddressLine>\n"
                        u"\t</AddressLines>\n"
                        u"\t<AddressCode Type=\"SRB_PAK\">A&lt;1</AddressCode>\n"
                        u"</InputData>\n");
}

TEST(InputDataWriterTest, CompleteAddressReplacesItsFormattedLines) {
  Input input;
  // Given whole, the address is written as one AddressComplete. The expected text has no
  // AddressLines part, so the lines split from it are not written a second time.
  input.access.SetAddressComplete("Hotel,Main St 1,Springfield");
  ASSERT_EQ(input.access.SetAddressCodeType("GBR_UPRN", 8), kStored);
  input.access.SetAddressCode("100");
  EXPECT_EQ(input.Write().text, kPrologue +
                                    u"<InputData>\n"
                                    u"\t<AddressComplete>Hotel,Main St 1,Springfield"
                                    u"</AddressComplete>\n"
                                    u"\t<AddressCode Type=\"GBR_UPRN\">100</AddressCode>\n"
                                    u"</InputData>\n");
}

TEST(InputDataWriterTest, DependentTypesOnlyWithoutComplete) {
  Input input;
  // No COMPLETE value is stored for this Locality, so its single types are written, each as an
  // element of its own.
  input.Store(kInputLocality, "Town", "NAME", 1);
  input.Store(kInputLocality, "CEDEX 9", "SORTING_CODE", 1);
  // Stored as DESCRIPTOR, NUMBER, ADD_INFO, but expected below as ADD_INFO, DESCRIPTOR, NUMBER:
  // the writer has a fixed order of types.
  input.Store(kInputDeliveryService, "PO Box", "DESCRIPTOR", 1);
  input.Store(kInputDeliveryService, "7", "NUMBER", 1);
  input.Store(kInputDeliveryService, "c/o", "ADD_INFO", 1);
  input.Store(kInputSubBuilding, "Apt 4", nullptr, 1);
  const std::u16string text = input.Write().text;
  // Searching for both elements as one string also proves that nothing is written between them.
  EXPECT_NE(text.find(u"\t\t<Locality Item=\"1\" Type=\"NAME\">Town</Locality>\n"
                      u"\t\t<Locality Item=\"1\" Type=\"SORTING_CODE\">CEDEX 9</Locality>\n"),
            std::u16string::npos);
  EXPECT_NE(text.find(u"\t\t<DeliveryService Item=\"1\" Type=\"ADD_INFO\">c/o</DeliveryService>\n"
                      u"\t\t<DeliveryService Item=\"1\" Type=\"DESCRIPTOR\">PO Box"
                      u"</DeliveryService>\n"
                      u"\t\t<DeliveryService Item=\"1\" Type=\"NUMBER\">7</DeliveryService>\n"),
            std::u16string::npos);
  EXPECT_NE(text.find(u"<SubBuilding Item=\"1\" Type=\"COMPLETE\">Apt 4</SubBuilding>"),
            std::u16string::npos);
}

TEST(InputDataWriterTest, ByteOrderMarkRule) {
  struct Case {
    std::uint32_t encoding;
    std::uint32_t mode;
    const char16_t* start;
    bool flag;
  };
  // For UTF-16 the mark U+FEFF is part of the text and the flag stays false. For the one-byte
  // charset and UTF-8 the text starts with three blanks instead and the flag is set, but only in
  // the mode that always wants a mark.
  const Case cases[] = {
      {kUtf16Le, kBomIfNecessary, u"\uFEFF<?xml", false},
      {kUtf16, kBomAlways, u"\uFEFF<?xml", false},
      {kUtf16, kBomNever, u"<?xml", false},
      {kLatin1, kBomAlways, u"   <?xml", true},
      {kEncodingUtf8, kBomAlways, u"   <?xml", true},
      {kLatin1, kBomIfNecessary, u"<?xml", false},
  };
  for (const Case& c : cases) {
    Input input(c.encoding);
    const Written w = input.Write(c.mode);
    // rfind with position 0 can match only at the very start, so this is a prefix test. The plain
    // "<?xml" cases thereby rule out both a mark and blanks.
    EXPECT_EQ(w.text.rfind(c.start, 0), 0u) << c.encoding << " " << c.mode;
    EXPECT_EQ(w.bom, c.flag) << c.encoding << " " << c.mode;
  }
  Input le(kUtf16Le);
  const Written w = le.Write();
  // The charset reported is 3, while the encoding value passed in was 29.
  EXPECT_EQ(w.charset, 3u);
  EXPECT_NE(w.text.find(u"encoding=\"UTF-16LE\"?>"), std::u16string::npos);
}

TEST(InputDataWriterTest, EscapingAndTheCharacterFilter) {
  Input utf8;
  // In element text only < and & are escaped, while > and both quotes stay. The control character
  // 1 becomes the reference &#1;.
  utf8.Store(kInputStreet, "a<b&c>\"d'\x01", nullptr, 1);
  utf8.Store(kInputResidue, "\xE2\x82\xAC \xC3\xA4", nullptr, 1);
  std::u16string text = utf8.Write().text;
  EXPECT_NE(text.find(u">a&lt;b&amp;c>\"d'&#1;</Street>"), std::u16string::npos);
  EXPECT_NE(text.find(u">\u20AC \u00E4</Residue>"), std::u16string::npos);

  Input latin(kLatin1);
  // Latin-1 has no U+20AC, so it is written as its decimal code, 8364. U+00E4 fits into one byte
  // and stays.
  latin.Store(kInputResidue, "\xE2\x82\xAC \xC3\xA4", nullptr, 1);
  text = latin.Write().text;
  EXPECT_NE(text.find(u">&#8364; \u00E4</Residue>"), std::u16string::npos);

  Input cp1252(kWindows1252);
  // With this encoding U+00E4 becomes a reference too, E4 being 228, where Latin-1 above keeps the
  // character.
  cp1252.Store(kInputResidue, "\xE2\x82\xAC \xC3\xA4", nullptr, 1);
  text = cp1252.Write().text;
  EXPECT_NE(text.find(u">&#8364; &#228;</Residue>"), std::u16string::npos);

  Input wide(kUtf16);
  // UTF-16 holds the character directly, so no reference is needed.
  wide.Store(kInputResidue, "\xE2\x82\xAC", nullptr, 1);
  EXPECT_NE(wide.Write().text.find(u">\u20AC</Residue>"), std::u16string::npos);
}

// A character above U+FFFF written for a one-byte charset is one reference
// of its code point, and reads back as the same character.
TEST(InputDataWriterTest, CharacterAboveFFFFInAOneByteCharset) {
  Input latin(kLatin1);
  // The four bytes are U+1F600, in UTF-16 the pair D83D DE00. The writer must join the pair: 10000
  // + 3D * 400 + 200 in hex is 1F600, or 128512. The literal is split before b, which would
  // otherwise extend the hex escape.
  latin.Store(kInputStreet, "a\xF0\x9F\x98\x80" "b", nullptr, 1);
  const std::u16string text = latin.Write().text;
  EXPECT_NE(text.find(u">a&#128512;b</Street>"), std::u16string::npos);

  std::string bytes;
  for (char16_t u : text) {
    // Latin-1 codes equal the first 256 code points, so a unit below 0x100 becomes its byte by a
    // plain cast.
    ASSERT_LT(u, 0x100);
    bytes.push_back(static_cast<char>(u));
  }
  Input back(kLatin1);
  back.document.Parse(bytes.c_str());
  EXPECT_EQ(Text(back.access.GetElementText(kInputStreet, 6, 1)), u"a\U0001F600b");
  EXPECT_EQ(back.Write().text, text);
}

// Reads a document into a fresh input, writes it, reads that back and
// writes again: both writings are the same, and the second input holds the
// same values as the first.
TEST(InputDataWriterTest, WrittenAndReadBackGivesTheSameInput) {
  // Several items and lines start at 2 or 3, so the gaps before them must come back although they
  // are not written. Some elements have no Type, others hold escapes or outer blanks, which must
  // survive as well.
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<InputData>\n"
      " <AddressElements>\n"
      "  <Contact Item=\"2\" Type=\"LAST_NAME\">M\xC3\xBCller &amp; S\xC3\xB6hne</Contact>\n"
      "  <Country Type=\"ISO3\">DEU</Country>\n"
      "  <Country Type=\"NAME\">Germany</Country>\n"
      "  <Street Item=\"3\" Type=\"PRE_DIRECTIONAL\">N</Street>\n"
      "  <Street Item=\"3\" Type=\"NAME\">&lt;Main&gt;</Street>\n"
      "  <Number Item=\"3\" Type=\"DESCRIPTOR\">No.</Number>\n"
      "  <Number Item=\"1\">5-7</Number>\n"
      "  <PostalCode Item=\"3\">99</PostalCode>\n"
      "  <Organization Item=\"3\" Type=\"DESCRIPTOR\">GmbH</Organization>\n"
      "  <Residue Type=\"SUPERFLUOUS\"> spaced \t</Residue>\n"
      "  <Key Type=\"TRANSACTION_KEY\">T9</Key>\n"
      " </AddressElements>\n"
      " <AddressLines>\n"
      "  <RecipientLine Line=\"2\">Herr M\xC3\xBCller</RecipientLine>\n"
      "  <CountrySpecificLocalityLine>Berlin</CountrySpecificLocalityLine>\n"
      "  <FormattedAddressLine Line=\"3\">Line \"3\"</FormattedAddressLine>\n"
      " </AddressLines>\n"
      " <AddressCode Type=\"KOR_ADDRESS_ID\">K&amp;1</AddressCode>\n"
      "</InputData>\n";
  Input first;
  first.document.Parse(document.c_str());
  const Written one = first.Write();

  Input second;
  // The written text names UTF-8 in its declaration, so it is encoded that way before it is parsed
  // again.
  second.document.Parse(Utf8(one.text).c_str());
  const Written two = second.Write();
  EXPECT_EQ(two.text, one.text);

  for (Input* input : {&first, &second}) {
    const AddressRecord& r = input->record;
    EXPECT_EQ(r.GetContactCount(), 2u);
    EXPECT_EQ(Text(input->access.GetElementText(kInputContact, 4, 2)),
              u"M\u00FCller & S\u00F6hne");
    // Contact item 1 was never given and exists only because item 2 was. Its flags, 8, differ from
    // the 2 of the item that holds the last name.
    EXPECT_EQ(r.GetContactLevelFlags(0), 8u);
    EXPECT_EQ(r.GetContactLevelFlags(1), 2u);
    EXPECT_EQ(r.GetCountryIndex(0), 57);
    EXPECT_EQ(r.GetStreetCount(), 3u);
    EXPECT_EQ(r.GetStreetLevelFlags(2), 4u);
    // Numbers are kept in the street entries: Number item 3 is read from entry 2, next to the
    // street name of item 3.
    EXPECT_EQ(Text(r.GetStreetPartElementList(2, 0, 2).JoinText()), u"No.");
    // Number item 1 carried no Type, and its text sits in street entry 0, although no Street with
    // item 1 was given.
    EXPECT_EQ(Text(r.GetStreetElementList(0, 7).JoinText()), u"5-7");
    // Only item 3 was given, and entries 0 and 1 were made to reach it.
    EXPECT_EQ(r.GetPostalCodeCount(), 3u);
    EXPECT_EQ(r.postalCodeInputKinds[2], 2u);
    EXPECT_EQ(Text(input->access.GetElementText(kInputResidue, 0, 1)), u" spaced \t");
    EXPECT_EQ(input->access.LineCount(kInputRecipientLine), 2u);
    EXPECT_EQ(Text(input->access.GetLineText(kInputFormattedAddressLine, 3)), u"Line \"3\"");
    // Type KOR_ADDRESS_ID is held as the number 512, and it must be the same after the second
    // reading.
    EXPECT_EQ(r.addressCodeType, 512u);
    EXPECT_EQ(Text(r.addressCode), u"K&1");
  }
}

}  // namespace
