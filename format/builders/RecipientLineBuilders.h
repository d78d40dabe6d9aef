// Recipient-line builder: the items of one code of a 6-code recipient line
// template. Codes 1-5 read the Contact and Organization entries of level 1,
// 6-10 of level 2 and 11-15 of level 3 (mask 4), each in the form:
//   +0 the contact in its rule-chosen form, +1 the organisation name,
//   +2 the organisation's list 4, +3 the contact's list 8, +4 its list 9;
// 16/17 list 9 and name of the level-1/level-2 contact; 18 name and list 4
// of the level-1 organisation; 20 the organisations and 21 the contacts of
// levels 1, 2 and 3 (format type 0). 0, 19 and codes above 21 build
// nothing; an absent entry builds nothing.
//
// Every builder empties `out` and fills it.
#ifndef QV_FORMAT_BUILDERS_RECIPIENTLINEBUILDERS_H
#define QV_FORMAT_BUILDERS_RECIPIENTLINEBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"

namespace QV {

void BuildRecipientItems(const ElementBuilderContext& context, std::uint32_t code,
                         ElementItemList& out);
// List 8 of the Contact entry at the mask as one item of kind 1; nothing for
// an empty text.
void BuildContactList8ByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                              ElementItemList& out);
// List 4 of an Organization entry as one item of kind 3 (the form the result
// getters and the line builder read).
void BuildOrganizationList4ForResult(const ElementBuilderContext& context, std::uint64_t entry,
                                     ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_RECIPIENTLINEBUILDERS_H
