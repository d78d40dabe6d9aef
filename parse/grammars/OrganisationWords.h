// OrganisationWords: the vocabulary of organisation and department lines
// (legal forms such as "GMBH" and " INC ", kinds of institution such as
// "HOSPITAL", department words such as " ABTEILUNG"), a general list and
// lists of their own for some countries, with a match at the end of the
// text and one at its start (or at the end of its first word).
//
//     std::int32_t length = 0;
//     IsOrganisationWordAtEnd(text("MUELLER GMBH"), Country::kDEU, length);  // true, 4
//     IsDepartmentWordAtStart(text("ABTEILUNG VERTRIEB"), Country::kDEU, length);  // true, 9
//
// Entries carry their blanks: the text is tried as " " + text and as
// " " + text + " ", so a leading blank asks for a word boundary before the
// entry and a trailing one for a boundary after it. Texts are upper case.
// A matched length is the entry's length without its leading blank.
//
// The word-class tests of such words are the lexicon class predicates'
// IsLexiconClass100Word, IsLexiconClass200Word and IsLexiconClass4000Word.
//
// Thread-safety: constant lists; any thread.
#ifndef QV_PARSE_GRAMMARS_ORGANISATIONWORDS_H
#define QV_PARSE_GRAMMARS_ORGANISATIONWORDS_H

#include <cstdint>

#include "parse/grammars/ConstWordList.h"
#include "text/UniString.h"

namespace QV {

// The lists' first empty entry ends them. `found` is false for a country
// without a list of its own.
ConstWordList GetOrganisationWordList();
ConstWordList GetCountryOrganisationWordList(std::int32_t country, bool& found);
ConstWordList GetDepartmentWordList(std::int32_t country, bool& found);

// `length` is -1 unless an entry matched.
bool MatchListWordAtEnd(ConstWordList list, const UniString& text, std::int32_t& length);
bool MatchListWordAtStart(ConstWordList list, const UniString& text, std::int32_t& length);

// The general list first, then the country's own list when it has one.
bool IsOrganisationWordAtEnd(const UniString& text, std::int32_t country, std::int32_t& length);
bool IsOrganisationWordAtStart(const UniString& text, std::int32_t country,
                               std::int32_t& length);
// The general department list (empty), then DEU's.
bool IsDepartmentWordAtEnd(const UniString& text, std::int32_t country, std::int32_t& length);
bool IsDepartmentWordAtStart(const UniString& text, std::int32_t country, std::int32_t& length);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_ORGANISATIONWORDS_H
