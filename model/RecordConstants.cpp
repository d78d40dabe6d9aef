// The shared constants of the record model, built from one initialiser in
// their fixed order.

#include "model/RecordConstants.h"

#include "base/NopHeapManager.h"

namespace QV {

namespace {

// The array holds bare UTF-16 units with no closing zero, so the constructor below passes the
// length along with it.
constexpr char16_t kDefaultSeparators[] = {
    0x0020, 0x002D, 0x00A0, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
    0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x200B, 0x2010, 0x2011, 0x2012,
    0x2013, 0x2014, 0x2015, 0x202F, 0x205F, 0x3000, 0xFF0D, 0xFEFF};
static_assert(sizeof kDefaultSeparators / sizeof kDefaultSeparators[0] == 26);

// Member order is part of the design. emptyList takes the address of nopHeapManager, so the
// manager has to be declared first; members are built in declaration order and destroyed in
// reverse, which also lets the list go before its allocator.
struct RecordConstants {
  RecordConstants()
      : emptyItem(),
        nopHeapManager(),
        emptyList(&nopHeapManager),
        defaultSeparators(UniString::ConstructFromUnitsCounted(
            kDefaultSeparators, sizeof kDefaultSeparators / sizeof kDefaultSeparators[0])) {}

  ElementItem emptyItem;
  ZBRL::NopHeapManager nopHeapManager;
  ElementItemList emptyList;
  UniString defaultSeparators;
};

const RecordConstants& Constants() {
  // Being const, the object is reached through read-only references by the three accessors below.
  static const RecordConstants constants;
  return constants;
}

}  // namespace

const ElementItem& EmptyElementItem() { return Constants().emptyItem; }
const ElementItemList& EmptyElementItemList() { return Constants().emptyList; }
const UniString& DefaultSeparatorSet() { return Constants().defaultSeparators; }

}  // namespace QV
