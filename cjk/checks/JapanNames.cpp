// The country check's test of Japan's names (see JapanNames.h).

#include "cjk/checks/JapanNames.h"

#include <cstring>

#include "text/japanese/JapaneseNormalizationTables.h"

namespace QV::JapanNames {

// Compares the text with each table entry, length first and then the raw UTF-16 units; an empty
// entry ends the search, so an empty text is never a match.
bool IsNameOfJapan(const UniString& text) {
  for (const UniString& name : JapaneseNormalizationTables::Get().s_akusJapanNames) {
    if (name.GetUnitLength() == 0) break;
    if (name.GetUnitLength() == text.GetUnitLength() &&
        std::memcmp(name.GetUnits(), text.GetUnits(),
                    sizeof(char16_t) * text.GetUnitLength()) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace QV::JapanNames
