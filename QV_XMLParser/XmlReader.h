// XmlReader: the small, non-validating pull reader behind every XML document
// of the interface.
//
// It reads an 8-bit, NUL-terminated text held in memory, one node per call
// of Next: a start tag with its attributes, an end tag, character data, the
// XML declaration, a document type declaration or a comment. Names, values
// and texts are (pointer, length) views into the caller's text: they are not
// terminated, stay valid only while the text lives and are replaced by the
// next call. The reader copies nothing, decodes no references, knows no
// namespaces, CDATA sections, processing instructions or internal subsets,
// and does not match end tags with start tags (the documents' grammars do).
//
//     XmlReader reader;
//     reader.sourceName = "SetConfig";
//     reader.Init();
//     reader.SetText(text);
//     while (reader.Next()) {
//       if (reader.nodeType == kXmlStartTag) { ... reader.name, reader.nameLength ... }
//     }
//
// Every error throws ZBRL::Exception::XMLException at once, carrying the
// source name, the text of the offending line (converted to UTF-8), the
// line and column and one of the fixed messages of ErrorMessage. Any text
// is safe to read: the reader never reads past the terminating NUL, never
// writes into the text, allocates nothing while parsing and makes one
// forward pass.
//
// Thread-safety: a reader belongs to one document, used by one thread at a
// time.

#ifndef QV_XMLPARSER_XMLREADER_H
#define QV_XMLPARSER_XMLREADER_H

#include <cstddef>
#include <cstdint>

#include "text/charset/CharsetCodes.h"

namespace QV {

enum XmlNodeType : std::int32_t {
  kXmlNoNode = 0,
  kXmlStartTag = 1,
  kXmlEndTag = 2,
  kXmlCharacterData = 3,
  kXmlDeclaration = 4,
  kXmlDocumentType = 5,
  kXmlComment = 6,
  kXmlReservedNode = 7,  // never delivered; documents refuse it (error 28)
};

// The reader's error codes; the message of each is ErrorMessage(code).
enum XmlError : int {
  kXmlErrorUnknown = 0,
  kXmlErrorUnknownElement = 1,
  kXmlErrorElementNotAllowed = 2,
  kXmlErrorAttributeExpected = 3,
  kXmlErrorAttributeInvalid = 4,
  kXmlErrorValueInvalid = 5,
  kXmlErrorValueOutOfRange = 6,
  kXmlErrorInvalidCombination = 7,
  kXmlErrorTextTooLong = 8,
  kXmlErrorTextInvalid = 9,
  kXmlErrorTextNotAllowed = 10,
  kXmlErrorEncodingInvalid = 11,
  kXmlErrorTooManyAttributes = 12,
  kXmlErrorEqualsNotAllowed = 13,
  kXmlErrorGreaterNotAllowed = 14,
  kXmlErrorLessNotAllowed = 15,
  kXmlErrorQuoteNotAllowed = 16,
  kXmlErrorQuoteMissing = 17,
  kXmlErrorApostropheNotAllowed = 18,
  kXmlErrorApostropheMissing = 19,
  kXmlErrorQuestionNotAllowed = 20,
  kXmlErrorSlashNotAllowed = 21,
  kXmlErrorDeclarationNotClosed = 22,
  kXmlErrorInvalidDeclaration = 23,
  kXmlErrorGreaterExpected = 24,
  kXmlErrorLessExpected = 25,
  kXmlErrorCommentNotClosed = 26,
  kXmlErrorUnknownTag = 27,
  kXmlErrorUnknownNodeType = 28,
};

// The numeric attribute values of the documents: one or more decimal digits
// and nothing else (no sign, no blank). A value of 2^32 or more reads as
// kDecimalAttributeTooLarge, which no attribute's range takes in. False
// (and `*out` untouched) for an empty value or any other byte.
inline constexpr std::uint64_t kDecimalAttributeTooLarge = std::uint64_t{1} << 32;
bool ParseDecimalAttribute(const char* value, std::size_t length, std::uint64_t* out);

class XmlReader {
 public:
  static constexpr std::uint32_t kMaxAttributes = 40;
  // Buffer for the UTF-8 line text of an error report, terminator included.
  static constexpr std::uint32_t kLineTextBufferSize = 2049;

  XmlReader() { Init(); }
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

  // The fixed message of an error code; "Unknown error" for 0 and for any
  // code outside the table.
  static const char* ErrorMessage(int code);

  // Resets the node state: charset 4 (UTF-8), no node, no attributes, empty
  // name and text, no text. The source name stays.
  void Init();

  // Init, then points the reader at `text` (NUL-terminated, not null),
  // skipping a leading UTF-8 byte-order mark EF BB BF.
  void SetText(const char* text);

  // Reads the next node into the fields below. False when only white space
  // (bytes 1 to 32) is left; throws XMLException on any error.
  bool Next();

  // Raises error `code` at the position the code calls for: 1, 2 at the
  // current node's name; 4 at the name and 5, 6, 11 at the value of
  // attribute `attributeIndex` (no position when the index is not below
  // the attribute count); 8, 9, 10 at the current node's text; 3, 7 and
  // every code above 11 at the current position moved back over line-end
  // bytes. Code 0 returns without raising.
  void ReportError(std::uint32_t attributeIndex, int code);

  // Builds and throws the XMLException of `code` at `position` (null: no
  // position, reported as line 1, column 1).
  [[noreturn]] void RaiseError(const char* position, int code) const;

  // ---- State read (and, for the charset, written) by the documents ----
  const char* sourceName = "";
  // Charset of the text, used only to convert the line text of an error
  // report; the documents set it from the XML declaration.
  CharsetCode charset = kCharsetUtf8;
  XmlNodeType nodeType = kXmlNoNode;
  const char* name = kEmpty;
  std::size_t nameLength = 0;
  const char* text = kEmpty;
  std::size_t textLength = 0;
  std::uint32_t attributeCount = 0;
  const char* attributeNames[kMaxAttributes] = {};
  const char* attributeValues[kMaxAttributes] = {};
  std::size_t attributeNameLengths[kMaxAttributes] = {};
  std::size_t attributeValueLengths[kMaxAttributes] = {};
  bool emptyElement = false;

 private:
  static constexpr const char* kEmpty = "";

  void ReadEndTag(const char* start);
  void ReadStartTag(const char* start);
  void ReadDeclaration(const char* start);
  void ReadMarkupDeclaration(const char* start);
  // Reads an attribute list beginning at m_position; returns the position of
  // the '>' that closes it.
  const char* ReadAttributes(bool inDeclaration);
  const char* SkipWhiteSpace(const char* p) const;

  const char* m_textStart = nullptr;
  const char* m_textEnd = nullptr;  // the terminating NUL
  const char* m_position = nullptr;
};

}  // namespace QV

#endif  // QV_XMLPARSER_XMLREADER_H
