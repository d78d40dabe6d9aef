// SplitLocalityText: the backward scan over the separators.
#include "usa/matcher/LocalityText.h"

#include "usa/UsAddressParts.h"

namespace QV {

namespace {

// An empty range clears the field, so a separator with nothing behind it also erases a value set
// from a later separator.
void SetPiece(LazyByteString& field, const ByteString& text, std::uint32_t from, std::uint32_t to) {
  if (to <= from) {
    ClearLazy(field);
    return;
  }
  field.Set(ByteString(text.GetAllocator(), text.GetBuffer() + from, to - from));
}

}  // namespace

void SplitLocalityText(ZBRL::Allocator* allocator, const ByteString& source, CassCandidate& c) {
  for (LazyByteString* field : {&c.State, &c.City, &c.CityAlternative, &c.LocalityVariant,
                                &c.LocalityLastLine, &c.SecondProvince, &c.LocalityCode,
                                &c.NameUsage, &c.NameKind}) {
    ClearLazy(*field);
  }
  if (source.GetLength() == 0) return;
  const ByteString text(allocator, source);
  std::uint32_t end = text.GetLength();
  // The length is at least 1 here, so end - 1 cannot wrap.
  SetPiece(c.NameKind, text, end - 1, end);
  --end;
  if (end > 0) {
    SetPiece(c.NameUsage, text, end - 1, end);
    --end;
  }
  // In "SPRINGFIELD_IL+17NA" the indicators leave end at 17. The "+" at 14 yields "17" and moves
  // end to 14, the "_" at 11 yields "IL", and the first 11 characters remain for City.
  for (std::uint32_t i = end; i-- > 1;) {
    LazyByteString* field = nullptr;
    switch (text.GetBuffer()[i]) {
      case '+': field = &c.LocalityCode; break;
      case '~': field = &c.SecondProvince; break;
      case '?': field = &c.LocalityVariant; break;
      case '!': field = &c.CityAlternative; break;
      case '_': field = &c.State; break;
      default: continue;
    }
    SetPiece(*field, text, i + 1, end);
    if (field == &c.CityAlternative) SetPiece(c.LocalityLastLine, text, i + 1, end);
    end = i;
  }
  SetPiece(c.City, text, 0, end);
  const ByteString pr(allocator, "PR");
  // Puerto Rico keeps the locality name for the last line, because the scoring rules treat its
  // alternate name as the urbanization.
  if (!c.State.Get().Equals(pr) && c.CityAlternative.Get().GetLength() != 0) {
    c.LocalityLastLine.SetFromLazy(c.CityAlternative);
  } else {
    SetPiece(c.LocalityLastLine, text, 0, end);
  }
}

}  // namespace QV
