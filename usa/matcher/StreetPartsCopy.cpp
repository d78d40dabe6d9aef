// UsAddressParts: the two copies of a street that the matcher makes.
#include "usa/UsAddressParts.h"

#include <cstring>

namespace QV {

namespace {

constexpr int kCopiedMarks = 8;

// firstExtra counts from 1: 2 leaves the target's ExtraTexts[0] as it was, 1 copies it too.
void CopyCommon(UsAddressParts& target, const UsAddressParts& source, int firstExtra) {
  target.PreDirectional.SetFromLazy(source.PreDirectional);
  target.StreetName.SetFromLazy(source.StreetName);
  target.StreetSuffix.SetFromLazy(source.StreetSuffix);
  target.PostDirectional.SetFromLazy(source.PostDirectional);
  target.Codes[0] = source.Codes[0];
  target.Codes[1] = source.Codes[1];
  for (int k = firstExtra; k <= 5; ++k) target.ExtraTexts[k - 1].SetFromLazy(source.ExtraTexts[k - 1]);
  target.ExtraTexts[12].SetFromLazy(source.ExtraTexts[12]);
  target.ExtraTexts[13].SetFromLazy(source.ExtraTexts[13]);
  std::memcpy(target.Marks, source.Marks, kCopiedMarks);
}

}  // namespace

// The whole street is joined anew from the copied parts, so JoinStreet has to come last.
void UsAddressParts::CopyStreetParts(const UsAddressParts& source) {
  if (&source == this) return;
  CopyCommon(*this, source, 2);
  JoinStreet();
}

// Takes the source's whole street as it stands instead of joining it, so a text that differs from
// its parts is kept.
void UsAddressParts::CopyFrom(const UsAddressParts& source) {
  if (&source == this) return;
  WholeStreet.SetFromLazy(source.WholeStreet);
  CopyCommon(*this, source, 1);
}

}  // namespace QV
