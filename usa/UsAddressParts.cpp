// UsAddressParts: construction, the street join and the working-text clear.
#include "usa/UsAddressParts.h"

#include "usa/StreetTextJoin.h"

namespace QV {

// Binds each text field to one allocator, joins the four street parts into the whole street, and
// empties the working texts before another run.
UsAddressParts::UsAddressParts(ZBRL::Allocator* allocator)
    : WholeStreet(allocator),
      PreDirectional(allocator),
      StreetName(allocator),
      StreetSuffix(allocator),
      PostDirectional(allocator),
      Codes{0, 0},
      ExtraTexts(allocator),
      Marks{0, 0, 0, 1, 0, 0, 0, 0, 0} {}

void UsAddressParts::JoinStreet() {
  JoinStreetText(WholeStreet, PreDirectional, StreetName, StreetSuffix, PostDirectional);
}

void UsAddressParts::ClearWorkingTexts() {
  for (LazyByteString* field :
       {&WholeStreet, &PreDirectional, &StreetName, &StreetSuffix, &PostDirectional}) {
    ClearLazy(*field);
  }
  // ExtraTexts[0], the primary number, is skipped and survives, as do Codes[1] and the marks.
  for (int i = 1; i <= 4; ++i) ClearLazy(ExtraTexts[i]);
  Codes[0] = 0;
}

}  // namespace QV
