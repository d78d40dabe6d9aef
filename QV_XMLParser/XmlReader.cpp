// The XML pull reader: node scanning, attribute lists and error reports.

#include "QV_XMLParser/XmlReader.h"

#include <cstring>

#include "base/Exceptions.h"
#include "text/UniString.h"

namespace QV {
namespace {

// Splits an 8-bit text into nodes by moving one position pointer forward. Next handles white space
// and character data itself and picks a Read function by the byte after '<'; tags and declarations
// with attributes share ReadAttributes. Results are left in the public fields as views into the
// text, and some survive into the following node on purpose. Every failure ends in RaiseError,
// which works out line and column by scanning again from the start of the text.
constexpr const char* kMessages[] = {
    "Unknown error",
    "Unkown element",
    "Element not allowed here",
    "Attribute expected",
    "Attribute invalid",
    "Attribute value invalid",
    "Attribute value not in range",
    "Attempt to set invalid combination of element types",
    "Text too long",
    "Text invalid",
    "Text not allowed here",
    "Encoding invalid",
    "Max. number of attributes reached",
    "'=' not allowed here",
    "'>' not allowed here",
    "'<' not allowed here",
    "'\"' not allowed here",
    "'\"' missing",
    "\"'\" not allowed here",
    "\"'\" missing",
    "'?' not allowed here",
    "'/' not allowed here",
    "Declaration not closed",
    "Invalid declaration",
    "'>' expected",
    "'<' expected",
    "Comment not closed",
    "Unknown tag",
    "Unknown node type",
};
// The error code is the index into the table, so the messages must stay in the order of XmlError:
// code 10 gives "Text not allowed here".
constexpr int kMessageCount = static_cast<int>(sizeof kMessages / sizeof kMessages[0]);

// White space of the reader: every byte from 1 to 32.
inline bool IsWhite(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  // NUL is not white space, so loops that skip white space stop at the terminator.
  return u >= 1 && u <= 32;
}

// Bytes that end an element name or a declaration target.
inline bool EndsName(char c) { return c == '\0' || c == '<' || c == '>' || IsWhite(c); }

inline bool IsAttributeStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

const char* XmlReader::ErrorMessage(int code) {
  if (code < 0 || code >= kMessageCount) return kMessages[0];
  return kMessages[code];
}

void XmlReader::Init() {
  charset = kCharsetUtf8;
  nodeType = kXmlNoNode;
  attributeCount = 0;
  name = kEmpty;
  nameLength = 0;
  text = kEmpty;
  textLength = 0;
  emptyElement = false;
  m_textStart = nullptr;
  m_textEnd = nullptr;
  m_position = nullptr;
}

void XmlReader::SetText(const char* source) {
  Init();
  if (source == nullptr) source = kEmpty;
  // The comparisons stop at the first mismatch, so a text shorter than three bytes is not read
  // past its NUL.
  if (static_cast<unsigned char>(source[0]) == 0xEF &&
      static_cast<unsigned char>(source[1]) == 0xBB &&
      static_cast<unsigned char>(source[2]) == 0xBF) {
    source += 3;
  }
  m_textStart = source;
  m_textEnd = source + std::strlen(source);
  m_position = source;
}

const char* XmlReader::SkipWhiteSpace(const char* p) const {
  while (IsWhite(*p)) ++p;
  return p;
}

bool XmlReader::Next() {
  // Without a preceding SetText there is no position, and the reader reports the end at once.
  if (m_position == nullptr) return false;
  // Kept from before the white space is skipped, because character data has to include its leading
  // blanks.
  const char* const markupEnd = m_position;

  // 1. White space before the node.
  if (nodeType == kXmlStartTag) {
    // White space after a start tag stays visible as text: for "<a>  </a>" the end tag node has a
    // text of length 2. A following start tag or character data replaces it.
    text = m_position;
    m_position = SkipWhiteSpace(m_position);
    textLength = static_cast<std::size_t>(m_position - text);
  } else if (nodeType == kXmlCharacterData) {
    // The text is left alone here, so in "<a>x</a>" the end tag node still shows "x".
    m_position = SkipWhiteSpace(m_position);
  } else {
    text = kEmpty;
    textLength = 0;
    m_position = SkipWhiteSpace(m_position);
  }

  // 2. End of the text.
  if (*m_position == '\0') return false;

  emptyElement = false;

  // 4. Character data runs from the end of the preceding markup to the next '<'.
  if (*m_position != '<') {
    const char* less = std::strchr(m_position, '<');
    // Only white space may follow the last markup. With "<a></a>x" no '<' is left, and the error
    // points at the byte right after "</a>".
    if (less == nullptr) RaiseError(markupEnd, kXmlErrorLessExpected);
    nodeType = kXmlCharacterData;
    name = kEmpty;
    nameLength = 0;
    // Starting at the markup end gives "<a>  x</a>" a text of length 3, blanks included.
    text = markupEnd;
    textLength = static_cast<std::size_t>(less - markupEnd);
    m_position = less;
    return true;
  }

  // 5. Markup.
  if (nodeType == kXmlEndTag) {
    attributeCount = 0;
    text = kEmpty;
    textLength = 0;
  }
  const char* const start = m_position;
  // The byte at start is '<', so start[1] is at worst the terminating NUL, which ReadStartTag
  // refuses.
  switch (start[1]) {
    case '/':
      ReadEndTag(start);
      break;
    case '?':
      ReadDeclaration(start);
      break;
    case '!':
      ReadMarkupDeclaration(start);
      break;
    default:
      ReadStartTag(start);
      break;
  }
  return true;
}

void XmlReader::ReadEndTag(const char* start) {
  const char* const first = start + 2;
  if (*first == '\0') RaiseError(first, kXmlErrorGreaterExpected);
  const char* p = first + 1;
  while (!EndsName(*p)) ++p;
  // Errors within a tag name are placed at the start of the name, not at the byte where the scan
  // stopped.
  if (*p == '\0') RaiseError(first, kXmlErrorGreaterExpected);
  if (*p == '<') RaiseError(first, kXmlErrorLessNotAllowed);
  nodeType = kXmlEndTag;
  name = first;
  nameLength = static_cast<std::size_t>(p - first);
  m_position = p + 1;
}

void XmlReader::ReadStartTag(const char* start) {
  const char* const first = start + 1;
  if (*first == '\0') RaiseError(first, kXmlErrorGreaterExpected);
  const char* p = first + 1;
  while (!EndsName(*p)) ++p;
  if (*p == '\0') RaiseError(first, kXmlErrorGreaterExpected);
  if (*p == '<') RaiseError(first, kXmlErrorLessNotAllowed);

  // The fields change only after the name has been checked, so an error above leaves the previous
  // node's state in place.
  nodeType = kXmlStartTag;
  attributeCount = 0;
  text = kEmpty;
  textLength = 0;
  name = first;
  nameLength = static_cast<std::size_t>(p - first);

  if (*p == '>') {
    // "<a/>": the '/' closes the element and is not part of the name.
    if (p[-1] == '/' && p - 1 > first) {
      emptyElement = true;
      --nameLength;
    }
    m_position = p + 1;
    return;
  }

  // Stopped at white space.
  p = SkipWhiteSpace(p);
  // ReadAttributes insists on at least one attribute, so "<a />" has to be recognised before it is
  // called.
  if (*p == '/') {
    if (p[1] != '>') RaiseError(p, kXmlErrorSlashNotAllowed);
    emptyElement = true;
    m_position = p + 2;
    return;
  }
  m_position = p;
  const char* close = ReadAttributes(false);
  // ReadAttributes returns at the NUL without an error of its own; each caller must test for it
  // before stepping past the '>'.
  if (*close == '\0') RaiseError(close, kXmlErrorGreaterExpected);
  // A '/' directly before the closing '>' can only be the one ReadAttributes accepted as "/>",
  // since otherwise that byte is a quote or white space.
  emptyElement = close[-1] == '/';
  m_position = close + 1;
}

void XmlReader::ReadDeclaration(const char* start) {
  const char* const target = start + 2;
  const char* p = target;
  while (!EndsName(*p)) ++p;
  if (*p == '\0') RaiseError(target, kXmlErrorDeclarationNotClosed);
  if (*p == '<') RaiseError(target, kXmlErrorLessNotAllowed);
  // The target must be exactly these three bytes, so "<?xml-stylesheet ...?>" is refused too.
  if (p - target != 3 || std::memcmp(target, "xml", 3) != 0) {
    RaiseError(target, kXmlErrorInvalidDeclaration);
  }
  nodeType = kXmlDeclaration;
  attributeCount = 0;
  name = target;
  nameLength = 3;
  if (*p == '>') {
    m_position = p + 1;
    return;
  }
  // The stop byte is white space here.
  m_position = SkipWhiteSpace(p);
  const char* close = ReadAttributes(true);
  if (*close == '\0') RaiseError(close, kXmlErrorGreaterExpected);
  m_position = close + 1;
}

void XmlReader::ReadMarkupDeclaration(const char* start) {
  const char* const content = start + 2;
  const char* const greater = std::strchr(content, '>');
  if (greater == nullptr) RaiseError(start, kXmlErrorCommentNotClosed);
  const std::size_t length = static_cast<std::size_t>(greater - content);
  // Four bytes is the length of the shortest comment, "<!---->", whose content before the '>' is
  // two pairs of hyphens.
  if (length < 4) RaiseError(start, kXmlErrorUnknownTag);

  if (content[0] == '-' && content[1] == '-') {
    // The comment ends at the first "-->" whose '>' lies at or after the
    // first '>' (greater - 2 lies past the opening "--", as length >= 4).
    const char* end = std::strstr(greater - 2, "-->");
    if (end == nullptr) RaiseError(start, kXmlErrorCommentNotClosed);
    nodeType = kXmlComment;
    name = kEmpty;
    nameLength = 0;
    text = kEmpty;
    textLength = 0;
    m_position = end + 3;
    return;
  }
  // A length of 8 guarantees at least one byte after the seven that are compared. The node ends at
  // the first '>'.
  if (length >= 8 && std::memcmp(content, "DOCTYPE", 7) == 0) {
    nodeType = kXmlDocumentType;
    name = kEmpty;
    nameLength = 0;
    text = kEmpty;
    textLength = 0;
    m_position = greater + 1;
    return;
  }
  RaiseError(start, kXmlErrorUnknownTag);
}

// Works as a small state machine: token marks where a pending name began, and token == p means
// that nothing is pending; expectingValue is true from '=' until the closing quote. The list may
// end only when neither a name nor a value is outstanding.
const char* XmlReader::ReadAttributes(bool inDeclaration) {
  const char* p = m_position;
  if (!IsAttributeStart(*p)) RaiseError(p, kXmlErrorAttributeExpected);
  bool expectingValue = false;
  const char* token = p;
  for (;;) {
    const char c = *p;
    switch (c) {
      case '\0':
        return p;
      case '=': {
        if (expectingValue) RaiseError(token, kXmlErrorEqualsNotAllowed);
        // Tested before the arrays are written: indexes 0 to 39 are valid, so the '=' of a 41st
        // attribute raises the error.
        if (attributeCount >= kMaxAttributes) RaiseError(p, kXmlErrorTooManyAttributes);
        // Blanks before the '=' are trimmed from the name, so "a =" gives length 1; a name with
        // nothing left is refused.
        const char* end = p;
        while (end > token && IsWhite(end[-1])) --end;
        if (end == token) RaiseError(token, kXmlErrorEqualsNotAllowed);
        attributeNames[attributeCount] = token;
        attributeNameLengths[attributeCount] = static_cast<std::size_t>(end - token);
        p = SkipWhiteSpace(p + 1);
        expectingValue = true;
        continue;
      }
      case '"':
      case '\'': {
        if (!expectingValue) {
          RaiseError(p, c == '"' ? kXmlErrorQuoteNotAllowed : kXmlErrorApostropheNotAllowed);
        }
        const char* const value = p + 1;
        const char* q = value;
        // Only the quote that opened the value closes it, so a value in apostrophes may contain
        // double quotes.
        while (*q != c) {
          if (*q == '\0') {
            RaiseError(p, c == '"' ? kXmlErrorQuoteMissing : kXmlErrorApostropheMissing);
          }
          // Both angle brackets are refused inside values and have to be written as references.
          if (*q == '>') RaiseError(q, kXmlErrorGreaterNotAllowed);
          if (*q == '<') RaiseError(q, kXmlErrorLessNotAllowed);
          ++q;
        }
        attributeValues[attributeCount] = value;
        attributeValueLengths[attributeCount] = static_cast<std::size_t>(q - value);
        // Counted only once the value is complete, so the documents do not see an attribute
        // without one.
        ++attributeCount;
        p = SkipWhiteSpace(q + 1);
        token = p;
        expectingValue = false;
        continue;
      }
      case '>':
        if (expectingValue || token != p) RaiseError(token, kXmlErrorGreaterNotAllowed);
        return p;
      case '/':
        if (expectingValue || token != p || p[1] != '>') {
          RaiseError(p, kXmlErrorSlashNotAllowed);
        }
        // Returns the '>' rather than the '/', as the callers step one byte past the result.
        return p + 1;
      case '?':
        if (!inDeclaration || p[1] != '>') RaiseError(p, kXmlErrorQuestionNotAllowed);
        // "?>" closes the declaration; a token pending before it is refused
        // at the '>'.
        if (token == p) token = p + 1;
        ++p;
        continue;
      case '<':
        RaiseError(p, kXmlErrorLessNotAllowed);
      default:
        ++p;
        continue;
    }
  }
}

void XmlReader::ReportError(std::uint32_t attributeIndex, int code) {
  switch (code) {
    // Lets the documents pass a builder status straight in without testing it first.
    case kXmlErrorUnknown:
      return;
    case kXmlErrorUnknownElement:
    case kXmlErrorElementNotAllowed:
      RaiseError(name, code);
    case kXmlErrorAttributeInvalid:
      RaiseError(attributeIndex < attributeCount ? attributeNames[attributeIndex] : nullptr, code);
    case kXmlErrorValueInvalid:
    case kXmlErrorValueOutOfRange:
    case kXmlErrorEncodingInvalid:
      RaiseError(attributeIndex < attributeCount ? attributeValues[attributeIndex] : nullptr,
                 code);
    case kXmlErrorTextTooLong:
    case kXmlErrorTextInvalid:
    case kXmlErrorTextNotAllowed:
      RaiseError(text, code);
    default: {
      // Moving back over line ends places the error on the line that was just read instead of at
      // the start of the next one.
      const char* p = m_position;
      if (p != nullptr) {
        while (p > m_textStart && (p[-1] == '\r' || p[-1] == '\n')) --p;
      }
      RaiseError(p, code);
    }
  }
}

void XmlReader::RaiseError(const char* position, int code) const {
  std::uint64_t line = 1;
  std::uint64_t column = 1;
  const char* lineStart = m_textStart;
  const bool located = position != nullptr && m_textStart != nullptr &&
                       position > m_textStart && position <= m_textEnd;
  if (located) {
    for (const char* p = m_textStart; p < position; ++p) {
      if (*p == '\n') {
        ++line;
        if (p + 1 < position && p[1] == '\r') ++p;
        lineStart = p + 1;
      } else if (*p == '\r' && p + 1 < position && p[1] == '\n') {
        ++line;
        ++p;
        lineStart = p + 1;
      }
    }
    column = static_cast<std::uint64_t>(position - lineStart) + 1;
  }

  // The line text, converted from the reader's charset to UTF-8. A line too
  // long to fit the buffer whatever its charset is left out unread.
  char lineText[kLineTextBufferSize] = {};
  if (lineStart != nullptr) {
    const char* lineEnd = lineStart;
    while (*lineEnd != '\0' && *lineEnd != '\n') ++lineEnd;
    const std::size_t length = static_cast<std::size_t>(lineEnd - lineStart);
    if (length != 0 && length <= 2 * kLineTextBufferSize) {
      // A library exception during the conversion must not replace the XML error being reported,
      // so the line text is left empty instead.
      try {
        bool failed = false;
        const UniString converted = UniString::ConstructFromCountedTextDefault(
            lineStart, static_cast<std::uint32_t>(length), charset, &failed);
        std::uint32_t size = kLineTextBufferSize;
        if (failed || converted.EncodeToBuffer(lineText, size, kCharsetUtf8) != 0) {
          lineText[0] = '\0';
        }
      } catch (const ZBRL::Exception::BaseException&) {
        lineText[0] = '\0';
      }
    }
  }
  throw ZBRL::Exception::XMLException(sourceName, lineText, line, column, ErrorMessage(code));
}

bool ParseDecimalAttribute(const char* value, std::size_t length, std::uint64_t* out) {
  if (length == 0) return false;
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = value[i];
    if (c < '0' || c > '9') return false;
    // Stops accumulating at 2^32, so n cannot overflow 64 bits however many digits follow, while
    // the loop still checks the rest. "4294967295" is returned exactly; "9999999999" becomes
    // 4294967296.
    if (n < kDecimalAttributeTooLarge) n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  *out = n < kDecimalAttributeTooLarge ? n : kDecimalAttributeTooLarge;
  return true;
}

}  // namespace QV
