// Places keyed in the reference files under the whole form of their first
// word, while their addresses mostly carry the short form: US places whose
// name opens with SAINT, SAINTE, FORT, MOUNT or POINT, and Quebec's saints,
// which the Canadian files hold hyphenated (SAINT-JEROME), and France's
// communes of a saint (SAINT MALO).
#pragma once

#include "text/UniString.h"

namespace QV {

// A US place written with the short form of its first word, with or
// without its period (ST PAUL, FT. WORTH, MT VERNON, PT PLEASANT BEACH, STE
// GENEVIEVE), spelt with the whole word and upper-cased into `whole`
// (SAINT PAUL, FORT WORTH, ...); false, `whole` untouched, for any other
// text.
bool SpellOutUsPlaceWord(const UniString& text, UniString& whole);

// A Canadian place of a saint written with the short form of the saint's
// word (ST JEROME, ST-JEROME, STE. ADELE), spelt as the file holds Quebec's
// saints, the whole word joined by a hyphen (SAINT-JEROME, SAINTE-ADELE),
// upper-cased into `whole`; false, `whole` untouched, for any other text.
bool SpellOutCanadianSaint(const UniString& text, UniString& whole);

// A French commune of a saint written with the short form of the saint's
// word (ST MALO, ST-MALO, STE. MAXIME), spelt with the whole word and a
// blank (SAINT MALO, SAINTE MAXIME), upper-cased into `whole`; false,
// `whole` untouched, for any other text.
bool SpellOutFrenchSaint(const UniString& text, UniString& whole);

}  // namespace QV
