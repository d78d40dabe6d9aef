// The open-bracket list and the registrations of both bracket lists.

#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/hints/OpenBrackets.h"
#include "text/japanese/CloseBrackets.h"

namespace QV {

namespace {

// Defines the opening brackets as one-character words and enters both bracket lists in the keyword
// registry. The sub-building rules search the opening list with s_stOpenBracketsLen as its count,
// which leaves out the empty word at the end.
UniString Word(char16_t unit) { return UniString::ConstructFromUnitsCounted(&unit, 1); }

}  // namespace

// The declared size ties the list to s_stOpenBracketsLen: the constant must equal the number of
// brackets, currently 19.
const UniString s_akusOpenBrackets[s_stOpenBracketsLen + 1] = {
    Word(u'('),    Word(u'<'),    Word(u'['),    Word(u'{'),    Word(0x3008),
    Word(0x300A),  Word(0x300C),  Word(0x300E),  Word(0x3010),  Word(0x3014),
    Word(0x3016),  Word(0x3018),  Word(0x301A),  Word(0xFF08),  Word(0xFF1C),
    Word(0xFF3B),  Word(0xFF5B),  Word(0xFF5F),  Word(0xFF62),  UniString()};

void KeywordRegistry::RegisterCloseBrackets() {
  RegisterList(*this, s_akusCloseBrackets, "Close brackets", "s_akusCloseBrackets");
}

void KeywordRegistry::RegisterOpenBrackets() {
  RegisterList(*this, s_akusOpenBrackets, "Open brackets", "s_akusOpenBrackets");
}

}  // namespace QV
