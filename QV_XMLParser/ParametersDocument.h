// ParametersDocument: reads a Parameters XML text into a Parameters record
// and writes a record back out as Parameters XML.
//
//     <Parameters>
//       <Process Mode="CERTIFIED" DisableCertifiedModeISO3="DEU|FRA"/>
//       <Result MaxResultCount="5" GlobalCasing="UPPER"/>
//       <AddressElementStandardize><Street Casing="MIXED" MaxLength="40"/></AddressElementStandardize>
//     </Parameters>
//
// Reading works on a ParametersBinding: every element first resets the
// settings group it stands for (Process, Input or Result block, or one
// element standardisation entry) from the reference record, then applies
// its attributes in order to the target. With target and reference the
// same record only the attributes given change it; with a scratch copy as
// target and the engine default as reference, the result is the default
// with this document's settings applied. Errors are thrown as XMLException
// (reader errors 1, 2, 4, 5, 6, 10 with their positions), a bad
// DisableCertifiedModeISO3 list as InvalidParameterException; fields changed
// before the error stay changed in the target.
//
// Writing produces the text of the binding's target in the fixed layout of
// the engine's Parameters output (Write).
//
// Thread-safety: one document serves one call on one thread.

#ifndef QV_XMLPARSER_PARAMETERSDOCUMENT_H
#define QV_XMLPARSER_PARAMETERSDOCUMENT_H

#include <cstddef>
#include <cstdint>

#include "QV_XMLParser/DocumentGrammar.h"
#include "QV_XMLParser/Parameters.h"
#include "QV_XMLParser/XmlDocument.h"

namespace QV {

// The record to fill and the record every reset copies from (which may be
// the same record).
struct ParametersBinding {
  Parameters* target;
  const Parameters* reference;
};

class ParametersDocument : public XmlDocument {
 public:
  // Named "Parameters"; grammar at the document level.
  ParametersDocument(ZBRL::Allocator* allocator, ParametersBinding binding);

  void Reset() override;

  // Appends the Parameters XML of the target record to `out` (raising its
  // capacity to 8,192 bytes first). `encoding` is a value of the
  // charset-name table; its charset code is reported in `charsetOut`, the
  // code the caller encodes the text with. `bomMode` is a WriteXMLBOM
  // value: two-byte charsets get U+FEFF first unless it is NEVER; one-byte
  // charsets get three blanks and `*bomPlaceholder` set when it is ALWAYS
  // (the caller overwrites them with EF BB BF after encoding). Characters
  // the charset cannot carry are written as decimal references.
  void Write(UniString& out, std::int32_t encoding, CharsetCode* charsetOut,
             std::int32_t bomMode, bool* bomPlaceholder) const;

 protected:
  void StartElement() override;
  void Text(bool noCharacterData) override;
  void EndElement() override;

 private:
  int SetRootAttribute(std::uint32_t attribute, const char* value, std::size_t length);
  int SetProcessAttribute(std::uint32_t attribute, const char* value, std::size_t length);
  int SetInputAttribute(std::uint32_t attribute, const char* value, std::size_t length);
  int SetResultAttribute(std::uint32_t attribute, const char* value, std::size_t length);
  int SetEntryAttribute(int entry, std::uint32_t attribute, const char* value,
                        std::size_t length);
  void SetDisabledCertifiedCountries(const char* value, std::size_t length);

  ParametersBinding m_binding;
  GrammarState m_grammar;
};

}  // namespace QV

#endif  // QV_XMLPARSER_PARAMETERSDOCUMENT_H
