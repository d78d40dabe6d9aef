// SalutationOnlyContact: the general candidate check that joins a contact
// read from a salutation alone ("MR" on a line of its own) to the other
// contact of the result.
//
//     MergeSalutationOnlyContact(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_SALUTATIONONLYCONTACT_H
#define QV_PARSE_GRAMMARS_FINISHING_SALUTATIONONLYCONTACT_H

#include "parse/ParseResult.h"

namespace QV {

// True when the contact's salutation (text 8) is not blank and texts 2 to
// 7 and 9 to 11 are blank (empty or only U+0020); text 1 is not looked at.
bool IsSalutationOnlyContact(const ContactValue& contact);

// Exactly two contacts of which exactly one is salutation-only: the other
// takes a copy of its salutation and level word 1, and it leaves the list.
// Returns true.
bool MergeSalutationOnlyContact(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_SALUTATIONONLYCONTACT_H
