// US places whose name opens with SAINT, SAINTE, FORT, MOUNT or POINT are
// keyed in the reference files under the whole word, while their addresses
// mostly carry the short form.
#pragma once

#include "text/UniString.h"

namespace QV {

// A US place written with the short form of its first word, with or
// without its period (ST PAUL, FT. WORTH, MT VERNON, PT PLEASANT BEACH, STE
// GENEVIEVE), spelt with the whole word and upper-cased into `whole`
// (SAINT PAUL, FORT WORTH, ...); false, `whole` untouched, for any other
// text.
bool SpellOutUsPlaceWord(const UniString& text, UniString& whole);

}  // namespace QV
