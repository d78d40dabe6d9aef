// ResultDocument: writes every result of an address object as one result
// XML text.
//
//     <Result	 ProcessStatus="S4"
//     	 ModeUsed="PARSE"
//     	 ...
//     	 PreferredLanguage="DATABASE">
//
//     <ResultData ResultNumber="1"
//     	 MailabilityScore="0"
//     	 ...>
//     	<AddressElements>
//     		<Street Item="1">Main Street</Street>
//     	</AddressElements>
//     	<AddressLines> ... </AddressLines>
//     	<AddressComplete>...</AddressComplete>
//     </ResultData>
//     </Result>
//
// The layout (tabs, line breaks, attribute order, what is left out when) is
// fixed: hosts parse the document. Every value comes through the
// ResultAccess of the call; names come from the result name tables. The
// writer never reads a document: its reader hooks do nothing.
//
// Thread-safety: one call on one address object, under its mutex. Writing
// leaves the last result current in the format context.

#ifndef QV_XMLPARSER_RESULTDOCUMENT_H
#define QV_XMLPARSER_RESULTDOCUMENT_H

#include <cstdint>

#include "QV_XMLParser/ResultAccess.h"
#include "QV_XMLParser/XmlDocument.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

class ResultDocument : public XmlDocument {
 public:
  ResultDocument(ZBRL::Allocator* allocator, ResultAccess& access);

  // Appends the whole document to `out`. `charset` receives the charset
  // code of the Result Encoding; `bomFlag` tells the caller to put EF BB BF
  // over the first three bytes it encodes. `bomMode` is the Result
  // WriteXMLBOM.
  void Write(const char* processStatus, const char* countOverflow, UniString& out,
             CharsetCode& charset, std::uint32_t bomMode, bool& bomFlag);

 protected:
  void StartElement() override {}
  void Text(bool) override {}
  void EndElement() override {}

 private:
  void WriteRoot(UniString& out, const char* processStatus, const char* countOverflow);
  void WriteResult(UniString& out, std::uint64_t result);
  void WriteElements(UniString& out, ResultValueSource& context, bool detailed);
  void WriteLines(UniString& out, ResultValueSource& context);
  void WriteEnrichments(UniString& out, ResultValueSource& context, std::uint64_t result);

  ResultAccess& m_access;
  UniString m_value;  // scratch text of one value
};

}  // namespace QV

#endif  // QV_XMLPARSER_RESULTDOCUMENT_H
