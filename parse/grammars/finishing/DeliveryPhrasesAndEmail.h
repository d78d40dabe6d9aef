// DeliveryPhrasesAndEmail: the general candidate check that turns a street
// read from a delivery-service phrase ("PO BOX" with its number parsed as
// the house number) into a delivery service, and, when no street was
// turned, e-mail-shaped building names into residue.
//
//     CheckDeliveryPhrasesAndEmail(result, workspace);
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_DELIVERYPHRASESANDEMAIL_H
#define QV_PARSE_GRAMMARS_FINISHING_DELIVERYPHRASESANDEMAIL_H

#include "parse/ParseResult.h"
#include "parse/ParseWorkspace.h"
#include "text/UniString.h"

namespace QV {

// True when `name` has the shape of an e-mail address: at least two
// characters before the first '@', a '.' after it, and two or three
// characters after the last '.'.
bool IsEmailShaped(const UniString& name);

// Street step: the first street with no descriptors and no directionals
// whose name is a delivery-service phrase of the parse's country becomes a
// delivery service over the street's tokens (descriptor: the name; number:
// the first house number linked as the street is, which leaves its list);
// returns true. Otherwise (and only when the result had a street) every
// building holding nothing but an e-mail-shaped name becomes a residue
// over its tokens with the name as its superfluous text; returns false.
// No street at all: false at once.
bool CheckDeliveryPhrasesAndEmail(ParseResult& result, const ParseWorkspace& workspace);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_DELIVERYPHRASESANDEMAIL_H
