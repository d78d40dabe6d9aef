// StreetTextJoin: the street parts joined into the whole street text.
#include "usa/StreetTextJoin.h"

namespace QV {

namespace {

bool HasText(const LazyByteString& field) { return field.Get().GetLength() > 0; }

}  // namespace

void JoinStreetText(LazyByteString& whole, const LazyByteString& part1,
                    const LazyByteString& part2, const LazyByteString& part3,
                    const LazyByteString& part4) {
  whole.SetFromLazy(part1);
  if (HasText(whole)) whole.Materialise().AppendChar(' ');
  if (HasText(part2)) whole.Materialise().Append(part2.Get());
  // Shortening steps apply to a set, non-empty field only.
  if (HasText(whole)) whole.Materialise().TrimRight();
  whole.Materialise().AppendChar(' ');
  if (HasText(part3)) whole.Materialise().Append(part3.Get());
  if (HasText(whole)) whole.Materialise().TrimRight();
  if (HasText(part4)) {
    whole.Materialise().AppendChar(' ');
    whole.Materialise().Append(part4.Get());
  }
  if (HasText(whole)) whole.Materialise().Trim();
}

}  // namespace QV
