// The XML declaration reader of the UTF-16 calls.

#include "api/XmlDeclarationReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Allocator.h"
#include "support/XmlTestSupport.h"

namespace QV {
namespace {

using XmlTesting::CatchXmlError;

// Copies the code units without adding a zero unit, so u"" becomes an empty vector and Read passes
// the reader a length of 0.
std::vector<std::uint16_t> Units(const std::u16string& text) {
  return std::vector<std::uint16_t>(text.begin(), text.end());
}

// Runs the reader; the UTF-8 text or the error message.
std::string Read(const std::vector<std::uint16_t>& units) {
  ZBRL::GrowableBuffer<std::uint8_t> out(ZBRL::GetDefaultAllocator(), 1);
  std::string result;
  const auto error = CatchXmlError([&] {
    ReadXmlDeclaration(ZBRL::GetDefaultAllocator(), out, units.data(),
                       static_cast<std::uint32_t>(units.size()), "Parameters");
    // Read as a C string, so the reader must end its output with a zero byte. When the reader
    // throws, this line is not reached and result stays empty.
    result = reinterpret_cast<const char*>(out.Items());
  });
  if (error) {
    EXPECT_EQ(error->source, "Parameters");
    EXPECT_EQ(error->line, 1u);
    EXPECT_EQ(error->column, 1u);
    return "error: " + error->message;
  }
  return result;
}

TEST(XmlDeclarationReaderTest, DeclarationsAreRewrittenToUtf8) {
  // The old encoding is cut out from its name to its closing quote, the white space around it
  // stays, and the UTF-8 one goes in just before "?>". In the UCS-2 case the blanks on both sides
  // survive, hence two spaces. The word "encoding" after the declaration is left alone.
  const struct {
    std::u16string in;
    std::string out;
  } cases[] = {
      {u"<Parameters/>", "<Parameters/>"},
      {u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><P/>",
       "<?xml version=\"1.0\" encoding='UTF-8' ?><P/>"},
      {u"<?xml version=\"1.0\"?><P/>", "<?xml version=\"1.0\"encoding='UTF-8' ?><P/>"},
      {u"<?xml version='1.0' encoding = 'UCS-2' ?><P/>",
       "<?xml version='1.0'  encoding='UTF-8' ?><P/>"},
      {u"<?xml version=\"1.0\"?><P a=\"encoding\"/>",
       "<?xml version=\"1.0\"encoding='UTF-8' ?><P a=\"encoding\"/>"},
      {u"\uFEFF<P>\u00E9</P>", "<P>\xC3\xA9</P>"},
      {u"", "error: Empty XML string"},
      {u" <P/>", "error: Illegal first character of XML string"},
      {u"<?xml encoding\"UTF-16\"?>", "error: '=' missing after 'encoding'"},
      {u"<?xml encoding=UTF-16?>", "error: '\"' or \"'\" missing after 'encoding='"},
      {u"<?xml encoding=\"UTF-16?>", "error: '\"' or \"'\" missing after encoding value"},
      {u"<?xml version=\"1.0\"><P/>", "error: Missing '?>' at end of '<?xml' declaration"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(Units(c.in)), c.out);
}

TEST(XmlDeclarationReaderTest, ByteOrderFromTheFirstUnit) {
  // Big-endian with a mark (FE FF 00 3C ...) and little-endian without one.
  const std::u16string text = u"<P/>";
  // On a little-endian machine the bytes FE FF load as the unit 0xFFFE, which tells the reader to
  // swap.
  std::vector<std::uint16_t> big = {0xFFFE};
  // Swaps the two bytes of each unit: '<' is 0x003C and becomes 0x3C00.
  for (char16_t c : text) big.push_back(static_cast<std::uint16_t>((c << 8) | (c >> 8)));
  EXPECT_EQ(Read(big), "<P/>");
  EXPECT_EQ(Read(Units(text)), "<P/>");
}

TEST(XmlDeclarationReaderTest, ZeroLengthIsEmptyWhateverTheUnits) {
  ZBRL::GrowableBuffer<std::uint8_t> out(ZBRL::GetDefaultAllocator(), 1);
  // The units hold a whole document, so only the length of 0 can cause the error.
  const std::uint16_t units[] = {'<', 'P', '/', '>', 0};
  const auto error = CatchXmlError(
      [&] { ReadXmlDeclaration(ZBRL::GetDefaultAllocator(), out, units, 0, "InputData"); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message, "Empty XML string");
}

}  // namespace
}  // namespace QV
