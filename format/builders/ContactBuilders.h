// Contact and organisation builders.
//
// A contact's name is written from lists 7 (a leading word), 2, 3, 4 and 1,
// or reversed from 7, 4, 3, 2 and 1, as word items of kind 1; list 9 or 8
// may stand in front of it. The format rules choose one of six forms:
//   1 name; 2 list 9, name; 3 list 8, name; 4 reversed; 5 list 9, reversed;
//   6 list 8, reversed.
// Organisations are written by their name (CompoundNameBuilders.h) and their
// department text of list 4 (an item of kind 3).
//
// Every builder empties `out` and fills it; an entry of 255 (or no entry at
// a level mask) leaves it empty. A blank stands only between two non-empty
// pieces.

#ifndef QV_FORMAT_BUILDERS_CONTACTBUILDERS_H
#define QV_FORMAT_BUILDERS_CONTACTBUILDERS_H

#include <cstdint>

#include "format/context/ElementBuilderContext.h"
#include "model/ElementItemList.h"

namespace QV {

void BuildContactName(const ElementBuilderContext& context, std::uint64_t entry,
                      ElementItemList& out);
void BuildContactNameReversed(const ElementBuilderContext& context, std::uint64_t entry,
                              ElementItemList& out);
void BuildContactList9(const ElementBuilderContext& context, std::uint64_t entry,
                       ElementItemList& out);
// Forms 1 to 6 as above; any other value an empty list.
void BuildContactByVariant(const ElementBuilderContext& context, std::uint64_t entry,
                           std::uint64_t variant, ElementItemList& out);
// For the Contact entry at the mask: list 9, then the name.
// The Contact entry at the mask in the form the context's rules choose for
// it (ElementBuilderContext::SelectVariant).
void BuildContactByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                         ElementItemList& out);
// Format type 0, 2 or 4: the contacts at the level masks 1, 2 and 4, each
// in its chosen form, appended without separators; any other type an empty
// list.
void BuildContactsByType(const ElementBuilderContext& context, std::int32_t formatType,
                         ElementItemList& out);
void BuildContactList9AndNameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                     ElementItemList& out);

void BuildOrganizationNameByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                  ElementItemList& out);
// List 4 of the Organization entry as one item of kind 3.
void BuildOrganizationList4(const ElementBuilderContext& context, std::uint64_t entry,
                            ElementItemList& out);
void BuildOrganizationNameAndList4ByLevel(const ElementBuilderContext& context, std::uint32_t mask,
                                          ElementItemList& out);
// Format type 0, 3, 4 or 5: the organisation names of levels 1, 2 and 4;
// then, for 0 and 5, their list-4 texts; any other type an empty list.
void BuildOrganizationsByType(const ElementBuilderContext& context, std::int32_t formatType,
                              ElementItemList& out);

}  // namespace QV

#endif  // QV_FORMAT_BUILDERS_CONTACTBUILDERS_H
