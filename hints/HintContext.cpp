/*
 * Chooses a request's hint patterns and its line delimiter text. Pattern choice falls back to -1
 * for both reference data settings when the country's status is 0 or no database is present.
 */
#include "hints/HintContext.h"

#include "hints/patterns/HintPatternSelection.h"
#include "refdata/AddressDatabaseFile.h"

namespace QV {

const HintPatternBlock& SelectHintPatternBlock(std::int32_t country, const HintContext& context) {
  const AddressDatabaseFile* file = context.GetDatabase();
  if (GetHintCountryStatus(country) == 0 || file == nullptr) {
    return SelectHintPatternBlock(country, -1, -1);
  }
  const AddressFileHeader& h = file->Header();
  return SelectHintPatternBlock(country, h.optionByte5, h.extraBytes[0]);
}

UniString SelectDelimiterText(std::int32_t code) {
  static const char* const kTexts[] = {",", "\n", "\r", "|", "\t", ";", " "};
  // Negative codes and codes above 6 give CR LF.
  const char* text = code >= 0 && code < 7 ? kTexts[code] : "\r\n";
  return UniString::ConstructFromText(text, 9);
}

}  // namespace QV
