// DeliveryServiceNumber: the general candidate check that gives a delivery
// service without a number the one house number of a result without a
// street ("PO BOX" and "123" read apart).
//
//     MoveHouseNumberToDeliveryService(result);   // always true
//
// One parse, one thread.
#ifndef QV_PARSE_GRAMMARS_FINISHING_DELIVERYSERVICENUMBER_H
#define QV_PARSE_GRAMMARS_FINISHING_DELIVERYSERVICENUMBER_H

#include "parse/ParseResult.h"

namespace QV {

// Exactly one house number, exactly one delivery service with a descriptor
// (text 4) and no number (text 5), and no street: the number's text (when
// not empty) becomes the service's number and the house number goes.
// Returns true.
bool MoveHouseNumberToDeliveryService(ParseResult& result);

}  // namespace QV

#endif  // QV_PARSE_GRAMMARS_FINISHING_DELIVERYSERVICENUMBER_H
