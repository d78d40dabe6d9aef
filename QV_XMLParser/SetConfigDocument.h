// SetConfigDocument: reads the SetConfig XML document into EngineSettings
// through a SetConfigBuilder.
//
//     <SetConfig>
//       <General MaxThreadCount="4" CacheSize="SMALL"/>
//       <DataBase CountryISO3="FRA" Type="BATCH_INTERACTIVE" Path="/srv/db"/>
//     </SetConfig>
//
// The root holds General (required) and then any number of DataBase; text
// is not allowed anywhere. General attributes are stored at once; each
// DataBase adds one entry to the settings' database list when its start tag
// has been read. Values are read as ISO-8859-1 with character and entity
// references decoded, whatever encoding the declaration names. Every error
// is thrown as XMLException with the reader's messages; what was stored
// before it stays.
//
// Thread-safety: used by one thread (engine initialisation).

#ifndef QV_XMLPARSER_SETCONFIGDOCUMENT_H
#define QV_XMLPARSER_SETCONFIGDOCUMENT_H

#include "QV_XMLParser/DocumentGrammar.h"
#include "QV_XMLParser/SetConfigBuilder.h"
#include "QV_XMLParser/XmlDocument.h"

namespace QV {

class SetConfigDocument : public XmlDocument {
 public:
  // Named "SetConfig"; initial grammar state; BeginDocument on the builder.
  SetConfigDocument(ZBRL::Allocator* allocator, SetConfigBuilder& builder);

  void Reset() override;

 protected:
  void StartElement() override;
  void Text(bool noCharacterData) override;
  void EndElement() override;

 private:
  SetConfigBuilder& m_builder;
  GrammarState m_grammar;
};

}  // namespace QV

#endif  // QV_XMLPARSER_SETCONFIGDOCUMENT_H
