/*
 * Combines a token's three basic class bytes and its match text length, both set beforehand, into
 * derived bytes, and holds one shared empty token.
 */
#include "parse/TokenEntry.h"

namespace QV {

void TokenEntry::DeriveClassBytes() {
  digitsOnly = hasDigits && !hasLetters && !hasOthers;
  lettersOnly = hasLetters && !hasDigits && !hasOthers;
  digitsAndLettersOnly = hasDigits && hasLetters && !hasOthers;
  singleDigit = hasDigits && matchText.GetCharLength() == 1;
  singleLetter = hasLetters && matchText.GetCharLength() == 1;
}

const TokenEntry& EmptyTokenEntry() {
  static const TokenEntry empty;
  return empty;
}

}  // namespace QV
