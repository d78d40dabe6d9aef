/*
 * Completes a lone delivery service with a lone house number.
 */
#include "parse/grammars/finishing/DeliveryServiceNumber.h"

namespace QV {

bool MoveHouseNumberToDeliveryService(ParseResult& r) {
  if (r.HouseNumberList.Count() != 1 || r.DeliveryServiceList.Count() != 1 ||
      !r.StreetList.IsEmpty()) {
    return true;
  }
  DeliveryServiceValue& service = r.DeliveryServiceList[0];
  if (service.Text4().IsEmpty() || !service.Text5().IsEmpty()) return true;
  const UniString& number = r.HouseNumberList[0].Text1();
  if (!number.IsEmpty()) service.Text5() = number;
  // Comes after the copy, since `number` refers into this list; an entry with empty text goes as
  // well.
  r.HouseNumberList.Remove(0);
  return true;
}

}  // namespace QV
