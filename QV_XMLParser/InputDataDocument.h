// InputDataDocument: the input of an address object as one XML text, read
// into the input AddressRecord through an InputAccess, and written back.
//
//     <InputData>
//       <AddressElements>
//         <Street Item="1" Type="NAME">Main Street</Street>
//         <Locality>Springfield</Locality>
//       </AddressElements>
//       <AddressLines>
//         <DeliveryAddressLine Line="1">12 Main Street</DeliveryAddressLine>
//       </AddressLines>
//       <AddressComplete>...</AddressComplete>   (or AddressCode Type="...")
//     </InputData>
//
// Reading: the InputData grammar decides where each element may stand;
// element texts are stored as they stand between the tags (white space
// included), converted in the declared encoding (UTF-8 without one) with
// character and entity references decoded. Item and Line attributes are
// plain digits; the Type of an element is one of its type names. Every error
// ends the parse with an XMLException (line, column, line text) whose message
// is the reader's: 1 and 2 from the grammar, 4 an attribute that does not
// belong, 5 a bad number or Type, 6 a number out of range, 7 contradictory
// element input, 8 a value too long, 9 control characters, 11 a declared
// encoding that is not known. An AddressComplete after FormattedAddressLine
// elements ends it with the InvalidOperationException of the store. Values
// stored before an error stay in the record. Text outside the root element
// and directly inside InputData, AddressElements and AddressLines is ignored.
//
// Writing (InputDataWriter.cpp): the stored input in the shared writer
// layout (XmlWriter.h) in the input encoding.
//
// Thread-safety: one document per call, under the address object's mutex.

#ifndef QV_XMLPARSER_INPUTDATADOCUMENT_H
#define QV_XMLPARSER_INPUTDATADOCUMENT_H

#include <cstddef>
#include <cstdint>

#include "QV_XMLParser/DocumentGrammar.h"
#include "QV_XMLParser/InputElementStore.h"
#include "QV_XMLParser/XmlDocument.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

class UniString;

class InputDataDocument : public XmlDocument {
 public:
  // Named "InputData"; stores through `input` (borrowed).
  InputDataDocument(ZBRL::Allocator* allocator, InputAccess& input);

  void Reset() override;

  // Appends the whole document for the stored input to `out`; `charset`
  // receives the charset code of the input encoding, `bomFlag` whether the
  // caller must put EF BB BF over the first three bytes it encodes.
  // `bomMode` is the Input block's WriteXMLBOM.
  void Write(UniString& out, CharsetCode& charset, std::uint32_t bomMode, bool& bomFlag) const;

 protected:
  void StartElement() override;
  void Text(bool noCharacterData) override;
  void EndElement() override;

 private:
  // Reads the attributes of a line element into m_line.
  void ReadLineAttributes();
  // Reads attribute i as a decimal number into `number`; error 5 unless it
  // is one or more digits. Values beyond 32 bits read as 0xFFFFFFFF, which
  // no kind accepts.
  void ReadNumber(std::uint32_t i, std::uint32_t& number);
  // Error 9 when a byte below 0x20 other than TAB, LF and CR is in the value.
  void CheckControls(const char* value, std::size_t length);

  InputAccess& m_input;
  GrammarState m_grammar;
  std::uint32_t m_item = 1;
  std::uint32_t m_line = 1;
  const char* m_type = nullptr;  // the Type attribute's value, a view into the text
  std::size_t m_typeLength = 0;
  std::uint32_t m_depth = 0;  // open elements
};

}  // namespace QV

#endif  // QV_XMLPARSER_INPUTDATADOCUMENT_H
