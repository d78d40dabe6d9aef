// Defaults of the engine settings.

#include "QV_XMLParser/EngineSettings.h"

namespace QV {

// Sets the version texts of a new engine and puts its two empty lists on the given heap; the
// numeric defaults come from the member initialisers in the class, so changes to those belong
// there.
EngineSettings::EngineSettings(ZBRL::Allocator* preInitHeap)
    : EngineVersion(UniString::ConstructFromText(kEngineVersionText, kCharsetLatin1)),
      AMASVersion(UniString::ConstructFromText("5.12.0", kCharsetLatin1)),
      CASSVersion(UniString::ConstructFromText("05.08.00.N", kCharsetLatin1)),
      SERPVersion(UniString::ConstructFromText("5.12.0", kCharsetLatin1)),
      SendRightVersion(UniString::ConstructFromText("5.12.0", kCharsetLatin1)),
      SNAVersion(UniString::ConstructFromText("5.12.0", kCharsetLatin1)),
      enrichmentSupport(preInitHeap, 1),
      databases(preInitHeap, 1) {}

}  // namespace QV
