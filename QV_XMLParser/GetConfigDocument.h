// GetConfigDocument: writes what the engine was set up with as the engine
// information document (root GetConfig): the engine and certified-data
// versions, the General settings, the certified enrichment support of each
// country and one DataBase element per configured database.
//
//     <GetConfig>
//     	<General EngineVersion="5.13.0.45184"
//     		 AMASVersion="5.12.0"
//     		 ...
//     		 PreloadingMethod="MAP"/>
//
//     <DataBase CountryISO3="FRA"
//     		 Type="BATCH_INTERACTIVE"
//     		 ...
//     		 PreloadingSize="0"/>
//
//     </GetConfig>
//
// Nothing in the engine reads such a document back; read, the document only
// checks its elements (GetConfig holding General, then any number of
// EnrichmentSupportInfo and DataBase; no attribute on GetConfig) and stores
// nothing.
//
// Thread-safety: written under the engine's global mutex; only reads the
// settings.

#ifndef QV_XMLPARSER_GETCONFIGDOCUMENT_H
#define QV_XMLPARSER_GETCONFIGDOCUMENT_H

#include <cstdint>

#include "QV_XMLParser/DocumentGrammar.h"
#include "QV_XMLParser/EngineSettings.h"
#include "QV_XMLParser/XmlDocument.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

class GetConfigDocument : public XmlDocument {
 public:
  GetConfigDocument(ZBRL::Allocator* allocator, const EngineSettings& settings);

  // Appends the document to `out` in `encoding` (a value of the encoding
  // names); `charset` receives its charset code, `bomFlag` whether the
  // caller must put EF BB BF over the first three bytes it encodes. The
  // byte-order-mark rule and the final character filter are those of every
  // writer (XmlWriter.h).
  void Write(UniString& out, std::uint32_t encoding, CharsetCode& charset, std::uint32_t bomMode,
             bool& bomFlag) const;

  void Reset() override;

 protected:
  void StartElement() override;
  void Text(bool) override {}  // character data is ignored
  void EndElement() override;

 private:
  const EngineSettings& m_settings;
  GrammarState m_grammar;
};

}  // namespace QV

#endif  // QV_XMLPARSER_GETCONFIGDOCUMENT_H
