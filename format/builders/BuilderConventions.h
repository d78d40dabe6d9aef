// What every element builder shares: the separator constants, the item
// kinds, and the two ways of putting pieces together.
//
// A builder fills an ElementItemList that the caller made on the builder
// context's allocator (the list is emptied first). An absent entry (index
// 255, or an entry without the sub-entries the builder needs) leaves the
// list empty. Pieces are joined in a working list: a text becomes one item,
// a separator item goes between two pieces only when something came before
// and never twice in a row, and a trailing separator is removed, so empty
// pieces leave neither items nor dangling separators. Where a result is
// "cut into word items" the working list is joined and cut at blanks and
// hyphens (the record's separator set), so that joining the result gives
// the text back.
//
// The separator constants are built on first use on the default allocator
// and are then only read, by any thread.

#ifndef QV_FORMAT_BUILDERS_BUILDERCONVENTIONS_H
#define QV_FORMAT_BUILDERS_BUILDERCONVENTIONS_H

#include <cstdint>

#include "base/Allocator.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// ElementItem::kind of the items the builders make.
enum ElementItemKind : std::int32_t {
  kItemSeparator = 0,
  kItemContact = 1,
  kItemOrganization = 2,
  kItemDepartment = 3,
  kItemDeliveryService = 4,
  kItemStreet = 5,
  kItemBuilding = 6,
  kItemSubBuilding = 7,
  kItemProvince = 8,
  kItemProvinceShort = 9,
  kItemPostalCode = 10,
  kItemLocality = 11,
  kItemCountry = 12,
  kItemNumber = 18,
  kItemSecondStreetType = 19,
};

const UniString& BuilderEmptyText();
const UniString& SeparatorSpace();         // " "
const UniString& SeparatorDoubleSpace();   // "  "
const UniString& SeparatorCommaSpace();    // ", "
const UniString& SeparatorSlash();         // "/"
const UniString& SeparatorHyphen();        // "-"
const UniString& SeparatorSpacedHyphen();  // " - "
const UniString& SeparatorHash();          // "#"
const UniString& SeparatorOpenParen();     // "("
const UniString& SeparatorCloseParen();    // ")"

// An empty text on `allocator`.
UniString ConstructEmptyText(ZBRL::Allocator* allocator);

// Appends `text` as one item of `kind` (nothing for an empty text), then the
// separator unless the list is empty or already ends with it.
void AppendPiece(ElementItemList& list, const UniString& text, std::int32_t kind,
                 const UniString& separator, std::uint8_t flag = 0);
// Appends copies of the items of `items`, then the separator as above.
void AppendPieceItems(ElementItemList& list, const ElementItemList& items,
                      const UniString& separator);

// `out` becomes the joined text of `work` cut into word items of `kind`.
void CutIntoWords(const ElementItemList& work, std::int32_t kind, ElementItemList& out);
// `out` becomes one item of `kind` holding `text` (nothing for an empty text).
void SetSingleItem(const UniString& text, std::int32_t kind, ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_BUILDERCONVENTIONS_H
