// XmlReader: the nodes it delivers and the errors it raises with their
// positions and line texts.

#include "QV_XMLParser/XmlReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/XmlTestSupport.h"

namespace QV {
namespace {

using XmlTesting::CatchXmlError;

std::string View(const char* p, std::size_t n) { return std::string(p, n); }

struct Node {
  XmlNodeType type;
  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  bool empty;
};

std::vector<Node> ReadAll(const std::string& text) {
  XmlReader reader;
  reader.sourceName = "Test";
  reader.SetText(text.c_str());
  std::vector<Node> nodes;
  while (reader.Next()) {
    Node node{reader.nodeType, View(reader.name, reader.nameLength),
              View(reader.text, reader.textLength), {}, reader.emptyElement};
    for (std::uint32_t i = 0; i < reader.attributeCount; ++i) {
      node.attributes.emplace_back(View(reader.attributeNames[i], reader.attributeNameLengths[i]),
                                   View(reader.attributeValues[i], reader.attributeValueLengths[i]));
    }
    nodes.push_back(node);
  }
  return nodes;
}

TEST(XmlReaderTest, DeliversEveryKindOfNode) {
  const auto nodes = ReadAll(
      "<?xml version=\"1.0\" encoding='UTF-8'?>\n<!DOCTYPE doc>\n<!-- a > b -->\n"
      "<doc a=\"1\" b = 'x y' >text &amp; more</doc>");
  ASSERT_EQ(nodes.size(), 6u);
  EXPECT_EQ(nodes[0].type, kXmlDeclaration);
  EXPECT_EQ(nodes[0].name, "xml");
  ASSERT_EQ(nodes[0].attributes.size(), 2u);
  EXPECT_EQ(nodes[0].attributes[1], (std::pair<std::string, std::string>{"encoding", "UTF-8"}));
  EXPECT_EQ(nodes[1].type, kXmlDocumentType);
  EXPECT_EQ(nodes[2].type, kXmlComment);
  EXPECT_EQ(nodes[3].type, kXmlStartTag);
  EXPECT_EQ(nodes[3].name, "doc");
  EXPECT_FALSE(nodes[3].empty);
  ASSERT_EQ(nodes[3].attributes.size(), 2u);
  EXPECT_EQ(nodes[3].attributes[0], (std::pair<std::string, std::string>{"a", "1"}));
  EXPECT_EQ(nodes[3].attributes[1], (std::pair<std::string, std::string>{"b", "x y"}));
  EXPECT_EQ(nodes[4].type, kXmlCharacterData);
  EXPECT_EQ(nodes[4].text, "text &amp; more");  // references are not decoded
  EXPECT_EQ(nodes[5].type, kXmlEndTag);
  EXPECT_EQ(nodes[5].name, "doc");
}

TEST(XmlReaderTest, ByteOrderMarkAndWhiteSpaceOnly) {
  EXPECT_TRUE(ReadAll(" \t\r\n").empty());
  EXPECT_TRUE(ReadAll("\xEF\xBB\xBF").empty());
  const auto nodes = ReadAll("\xEF\xBB\xBF<a/>");
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].name, "a");
}

TEST(XmlReaderTest, EmptyElementForms) {
  struct Case {
    const char* text;
    const char* name;
    std::size_t attributes;
    bool empty;
  };
  const Case cases[] = {
      {"<a/>", "a", 0, true},         {"<a />", "a", 0, true},
      {"<a b='1'/>", "a", 1, true},   {"<a b='1' />", "a", 1, true},
      {"<a b='1'>", "a", 1, false},   {"<a b='1'c='2'>", "a", 2, false},
      {"<abc>", "abc", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto nodes = ReadAll(c.text);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].type, kXmlStartTag);
    EXPECT_EQ(nodes[0].name, c.name);
    EXPECT_EQ(nodes[0].attributes.size(), c.attributes);
    EXPECT_EQ(nodes[0].empty, c.empty);
  }
}

TEST(XmlReaderTest, WhiteSpaceAfterStartTagIsTheClosingElementsText) {
  const auto nodes = ReadAll("<a>\n  </a>");
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1].type, kXmlEndTag);
  EXPECT_EQ(nodes[1].text, "\n  ");
}

TEST(XmlReaderTest, EndTagNameStopsAtWhiteSpace) {
  // In "</a >" the name ends at the blank; the '>' then starts character data.
  const auto nodes = ReadAll("<a></a >x<b/>");
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_EQ(nodes[1].type, kXmlEndTag);
  EXPECT_EQ(nodes[1].name, "a");
  EXPECT_EQ(nodes[2].type, kXmlCharacterData);
  EXPECT_EQ(nodes[2].text, ">x");
}

TEST(XmlReaderTest, FortyAttributesAreTheLimit) {
  std::string forty = "<a";
  for (int i = 0; i < 40; ++i) forty += " n" + std::to_string(i) + "='" + std::to_string(i) + "'";
  const auto nodes = ReadAll(forty + "/>");
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].attributes.size(), 40u);
  EXPECT_EQ(nodes[0].attributes[39].second, "39");

  const auto error = CatchXmlError([&] { ReadAll(forty + " x='1'/>"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "Max. number of attributes reached");
}

TEST(XmlReaderTest, SyntaxErrorsWithTheirMessagesAndColumns) {
  struct Case {
    const char* text;
    const char* message;
    std::uint64_t column;
  };
  const Case cases[] = {
      {"<a >", "Attribute expected", 4},
      {"<a ='1'>", "Attribute expected", 4},
      {"<a b='x>y'>", "'>' not allowed here", 8},
      {"<a b='x<y'>", "'<' not allowed here", 8},
      {"<a b=\"xy", "'\"' missing", 6},
      {"<a b='xy", "\"'\" missing", 6},
      {"<a b=1>", "'>' not allowed here", 4},  // at the attribute's name
      {"<a b='1'c>", "'>' not allowed here", 9},
      {"<a b'1'>", "\"'\" not allowed here", 5},
      {"<a b\"1\">", "'\"' not allowed here", 5},
      {"<a b='1'='2'>", "'=' not allowed here", 9},
      {"<a b=='1'>", "'=' not allowed here", 4},
      {"<a b='1' / >", "'/' not allowed here", 10},
      {"<a / >", "'/' not allowed here", 4},
      {"<a b='1'?>", "'?' not allowed here", 9},
      {"<a b<'1'>", "'<' not allowed here", 5},
      {"<a<b>", "'<' not allowed here", 2},
      {"</a<b>", "'<' not allowed here", 3},
      {"<?xml?>", "Invalid declaration", 3},
      {"<?php x?>", "Invalid declaration", 3},
      {"<?xml version='1'", "'>' expected", 18},
      {"<?xml", "Declaration not closed", 3},
      {"<!-->", "Unknown tag", 1},
      {"<!--->", "Unknown tag", 1},
      {"<![CDATA[x]]>", "Unknown tag", 1},
      {"<!-- x > y", "Comment not closed", 1},
      {"abc", "'<' expected", 1},
      {"<a>abc", "'<' expected", 4},
      {"<", "'>' expected", 2},
      {"</", "'>' expected", 3},
      {"<a", "'>' expected", 2},
      {"<a b='1'", "'>' expected", 9},
      {"<?", "Declaration not closed", 3},
      {"<!", "Comment not closed", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto error = CatchXmlError([&] { ReadAll(c.text); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, c.message);
    EXPECT_EQ(error->source, "Test");
    EXPECT_EQ(error->line, 1u);
    EXPECT_EQ(error->column, c.column);
  }
}

TEST(XmlReaderTest, DeclarationForms) {
  EXPECT_EQ(ReadAll("<?xml>").size(), 1u);
  const auto nodes = ReadAll("<?xml version='1.0'?><a/><?xml standalone='yes' ?>");
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].type, kXmlDeclaration);
  EXPECT_EQ(nodes[2].type, kXmlDeclaration);
  EXPECT_EQ(nodes[2].attributes.size(), 1u);
}

TEST(XmlReaderTest, LineColumnAndLineText) {
  struct Case {
    const char* text;
    std::uint64_t line;
    std::uint64_t column;
    const char* lineText;
  };
  const Case cases[] = {
      {"<ab >", 1, 5, "<ab >"},
      {"<a/>\r\n<b/>\n<cd >\n<e/>", 3, 5, "<cd >"},
      {"<a/>\n\r<cd >", 2, 5, "<cd >"},  // "\n\r" is one line break
      {"<a/>\r<cd >", 1, 10, "<a/>\r<cd >"},  // a lone "\r" is none
      {"x", 1, 1, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto error = CatchXmlError([&] { ReadAll(c.text); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(error->column, c.column);
    EXPECT_EQ(error->lineText, c.lineText);
  }
}

TEST(XmlReaderTest, LineTextIsConvertedFromTheReadersCharset) {
  XmlReader reader;
  reader.SetText("<a\xE9 >");
  reader.charset = kCharsetLatin1;
  auto error = CatchXmlError([&] { reader.Next(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->lineText, "<a\xC3\xA9 >");

  // Not valid UTF-8 in the default charset: the line text is left empty.
  reader.SetText("<a\xE9 >");
  error = CatchXmlError([&] { reader.Next(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "Attribute expected");
  EXPECT_EQ(error->lineText, "");
}

TEST(XmlReaderTest, OverlongLineGivesAnEmptyLineText) {
  const std::string text = "<a " + std::string(5000, 'b') + "='1' >x";
  const auto error = CatchXmlError([&] { ReadAll(text); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message, "'<' expected");
  EXPECT_EQ(error->column, 5010u);
  EXPECT_EQ(error->lineText, "");
}

TEST(XmlReaderTest, ReportErrorPositions) {
  XmlReader reader;
  reader.sourceName = "Doc";
  const char* text = "<r>\n<e first='1' second='22'/>\r\n";
  reader.SetText(text);
  ASSERT_TRUE(reader.Next());
  ASSERT_TRUE(reader.Next());
  ASSERT_EQ(reader.attributeCount, 2u);

  reader.ReportError(0, kXmlErrorUnknown);  // returns

  struct Case {
    std::uint32_t index;
    int code;
    const char* message;
    std::uint64_t line;
    std::uint64_t column;
  };
  const Case cases[] = {
      {0, kXmlErrorUnknownElement, "Unkown element", 2, 2},
      {0, kXmlErrorElementNotAllowed, "Element not allowed here", 2, 2},
      {1, kXmlErrorAttributeInvalid, "Attribute invalid", 2, 14},
      {2, kXmlErrorAttributeInvalid, "Attribute invalid", 1, 1},  // no such attribute
      {1, kXmlErrorValueInvalid, "Attribute value invalid", 2, 22},
      {0, kXmlErrorValueOutOfRange, "Attribute value not in range", 2, 11},
      {1, kXmlErrorEncodingInvalid, "Encoding invalid", 2, 22},
      {0, kXmlErrorInvalidCombination,
       "Attempt to set invalid combination of element types", 2, 27},
      {0, 29, "Unknown error", 2, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto error = CatchXmlError([&] { reader.ReportError(c.index, c.code); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->source, "Doc");
    EXPECT_EQ(error->message, c.message);
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(error->column, c.column);
  }
}

TEST(XmlReaderTest, TextErrorsPointAtTheText) {
  XmlReader reader;
  reader.SetText("<r>\n  <e>value</e>");
  ASSERT_TRUE(reader.Next());
  ASSERT_TRUE(reader.Next());
  ASSERT_TRUE(reader.Next());
  ASSERT_EQ(reader.nodeType, kXmlCharacterData);
  for (int code : {kXmlErrorTextTooLong, kXmlErrorTextInvalid, kXmlErrorTextNotAllowed}) {
    const auto error = CatchXmlError([&] { reader.ReportError(0, code); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 2u);
    EXPECT_EQ(error->column, 6u);
    EXPECT_EQ(error->lineText, "  <e>value</e>");
  }
}

TEST(XmlReaderTest, ErrorMessagesTable) {
  EXPECT_STREQ(XmlReader::ErrorMessage(0), "Unknown error");
  EXPECT_STREQ(XmlReader::ErrorMessage(1), "Unkown element");
  EXPECT_STREQ(XmlReader::ErrorMessage(16), "'\"' not allowed here");
  EXPECT_STREQ(XmlReader::ErrorMessage(19), "\"'\" missing");
  EXPECT_STREQ(XmlReader::ErrorMessage(28), "Unknown node type");
  EXPECT_STREQ(XmlReader::ErrorMessage(29), "Unknown error");
  EXPECT_STREQ(XmlReader::ErrorMessage(-1), "Unknown error");
}

TEST(XmlReaderTest, SetTextStartsAfresh) {
  XmlReader reader;
  reader.SetText("<a b='1'>");
  ASSERT_TRUE(reader.Next());
  reader.charset = kCharsetLatin1;
  reader.SetText("");
  EXPECT_EQ(reader.charset, kCharsetUtf8);
  EXPECT_EQ(reader.attributeCount, 0u);
  EXPECT_EQ(reader.nodeType, kXmlNoNode);
  EXPECT_FALSE(reader.Next());
}

}  // namespace
}  // namespace QV
