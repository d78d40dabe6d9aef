// InputDataDocument: reading the InputData document into an InputAccess.

#include "QV_XMLParser/InputDataDocument.h"

#include <limits>

#include "QV_XMLParser/DocumentGrammars.h"
#include "QV_XMLParser/NameTable.h"
#include "QV_XMLParser/XmlNameTables.h"
#include "base/Exceptions.h"

namespace QV {

namespace {

// Values of kInputDataAttributeNames, plus 1 as the lookup gives them.
constexpr std::uint32_t kAttributeLine = 1;
constexpr std::uint32_t kAttributeType = 2;
constexpr std::uint32_t kAttributeItem = 3;

// Expects the element number, which is the lookup value minus 1; a raw lookup value would match
// the wrong elements.
bool IsLineElement(std::uint32_t element) {
  return element == kInputRecipientLine || element == kInputDeliveryAddressLine ||
         element == kInputCountrySpecificLocalityLine || element == kInputFormattedAddressLine;
}

}  // namespace

InputDataDocument::InputDataDocument(ZBRL::Allocator* allocator, InputAccess& input)
    : XmlDocument(allocator, "InputData"), m_input(input), m_grammar(kInputDataGrammar) {}

// Needed before another parse: a depth left over from an aborted one would let text outside the
// root through to the store.
void InputDataDocument::Reset() {
  XmlDocument::Reset();
  m_grammar.Reset();
  m_item = 1;
  m_line = 1;
  m_depth = 0;
}

void InputDataDocument::ReadNumber(std::uint32_t i, std::uint32_t& number) {
  std::uint64_t n = 0;
  if (!ParseDecimalAttribute(m_reader.attributeValues[i], m_reader.attributeValueLengths[i], &n)) {
    m_reader.ReportError(i, kXmlErrorValueInvalid);
  }
  // Clamping keeps a large number large: 4294967296 becomes 4294967295, where a plain cast would
  // give 0.
  number = n > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                          : static_cast<std::uint32_t>(n);
}

void InputDataDocument::ReadLineAttributes() {
  // Starts from 1 each time, so an element without a Line attribute does not inherit the number of
  // the one before.
  m_line = 1;
  for (std::uint32_t i = 0; i < m_reader.attributeCount; ++i) {
    const std::uint32_t a =
        kInputDataAttributeNames.Lookup(m_reader.attributeNames[i], m_reader.attributeNameLengths[i]);
    if (a == kAttributeLine) {
      ReadNumber(i, m_line);
    } else {
      m_reader.ReportError(i, kXmlErrorAttributeInvalid);
    }
  }
}

void InputDataDocument::CheckControls(const char* value, std::size_t length) {
  for (std::size_t k = 0; k < length; ++k) {
    // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed, and
    // would count as control characters.
    const unsigned char c = static_cast<unsigned char>(value[k]);
    if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) {
      m_reader.ReportError(0, kXmlErrorTextInvalid);
    }
  }
}

void InputDataDocument::StartElement() {
  const std::uint32_t value = kInputDataElementNames.Lookup(m_reader.name, m_reader.nameLength);
  // The grammar check comes before the subtraction below: an unknown name has value 0, which would
  // wrap to 4294967295, but its error has already ended the parse.
  m_grammar.Start(m_reader, value);
  ++m_depth;
  const std::uint32_t element = value - 1;
  if (IsLineElement(element)) {
    // Reports a bad attribute at the start tag already; Text reads the attributes again before it
    // stores the line.
    ReadLineAttributes();
    return;
  }
  switch (element) {
    case kInputData:
    case kInputAddressElements:
    case kInputAddressLines:
    case kInputAddressComplete:
      if (m_reader.attributeCount != 0) m_reader.ReportError(0, kXmlErrorAttributeInvalid);
      break;
    case kInputAddressCode:
      // The count is tested first, so attribute 0 is looked at only when it exists.
      if (m_reader.attributeCount != 1 ||
          kInputDataAttributeNames.Lookup(m_reader.attributeNames[0],
                                          m_reader.attributeNameLengths[0]) != kAttributeType) {
        m_reader.ReportError(0, kXmlErrorAttributeInvalid);
      }
      m_type = m_reader.attributeValues[0];
      m_typeLength = m_reader.attributeValueLengths[0];
      // The type is handed over at the start tag because the later call that stores the code's
      // text takes no type.
      if (m_input.SetAddressCodeType(m_type, m_typeLength) != kStored) {
        m_reader.ReportError(0, kXmlErrorAttributeInvalid);
      }
      break;
    default:
      // Elements of AddressElements: their attributes are read with the text.
      break;
  }
}

void InputDataDocument::Text(bool noCharacterData) {
  // Outside the root nothing is open, and the grammar's current element
  // (0) would read as Province.
  if (m_depth == 0) return;
  // An element without character data is still stored, as an empty value of length 0.
  const char* value = noCharacterData ? "" : m_reader.text;
  const std::size_t length = noCharacterData ? 0 : m_reader.textLength;
  const CharsetCode charset = m_reader.charset;
  // Current is already value - 1, the numbering of the store. After an end tag it names the
  // parent, so white space between two elements falls to a container and is dropped.
  const std::uint32_t element = static_cast<std::uint32_t>(m_grammar.Current());

  switch (element) {
    case kInputData:
    case kInputAddressElements:
    case kInputAddressLines:
      return;
    case kInputAddressComplete: {
      // Checked before the store call, so a value with control characters never reaches the
      // record.
      CheckControls(value, length);
      const int result = m_input.StoreAddressComplete(value, length, charset, true);
      if (result != kStored) m_reader.ReportError(0, result);
      return;
    }
    case kInputAddressCode: {
      CheckControls(value, length);
      const int result = m_input.StoreAddressCode(value, length, charset, true);
      if (result != kStored) m_reader.ReportError(0, result);
      return;
    }
    default:
      break;
  }

  if (IsLineElement(element)) {
    ReadLineAttributes();
    CheckControls(value, length);
    const int result = m_input.StoreLine(element, value, length, m_line, charset, true, nullptr);
    if (result != kStored) m_reader.ReportError(0, result);
    return;
  }

  // An element of AddressElements.
  m_item = 1;
  // Drops the view left by the previous element; without a Type attribute the store receives null
  // and length 0, and without Item the number 1.
  m_type = nullptr;
  m_typeLength = 0;
  std::uint32_t typeAttribute = 0;
  for (std::uint32_t i = 0; i < m_reader.attributeCount; ++i) {
    const std::uint32_t a =
        kInputDataAttributeNames.Lookup(m_reader.attributeNames[i], m_reader.attributeNameLengths[i]);
    if (a == kAttributeItem) {
      ReadNumber(i, m_item);
    } else if (a == kAttributeType) {
      m_type = m_reader.attributeValues[i];
      m_typeLength = m_reader.attributeValueLengths[i];
      // Remembers where Type stood so that a refusal by the store can be reported at that
      // attribute; it stays 0 when there is none.
      typeAttribute = i;
    } else {
      m_reader.ReportError(i, kXmlErrorAttributeInvalid);
    }
  }
  CheckControls(value, length);
  int result = kStored;
  // Only here is the store's exception turned into a reader error, which adds the position in the
  // text; from AddressComplete it passes through unchanged.
  try {
    result = m_input.StoreElement(element, value, length, m_type, m_typeLength, m_item, charset,
                                  true, nullptr);
  } catch (const ZBRL::Exception::InvalidOperationException&) {
    result = kXmlErrorInvalidCombination;
  }
  // This result is reported at position 0 and not at the Type attribute. The report throws, so the
  // next line handles only the other failures.
  if (result == kNotThisInput) m_reader.ReportError(0, result);
  if (result != kStored) m_reader.ReportError(typeAttribute, result);
}

void InputDataDocument::EndElement() {
  m_grammar.End(m_reader, kInputDataElementNames.Lookup(m_reader.name, m_reader.nameLength));
  // Reaches 0 at the root's end tag, from where Text ignores what follows; the test keeps the
  // unsigned count from wrapping.
  if (m_depth != 0) --m_depth;
}

}  // namespace QV
