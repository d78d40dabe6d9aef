// ElementItem: construction, copy, assignment and the item helpers.

#include "model/ElementItem.h"


namespace QV {

ElementItem::ElementItem()
    : value(ZBRL::GetDefaultAllocator()),
      before(ZBRL::GetDefaultAllocator()),
      after(ZBRL::GetDefaultAllocator()) {}

ElementItem::ElementItem(Allocator* allocator)
    : value(allocator), before(allocator), after(allocator) {}

ElementItem::ElementItem(Allocator* allocator, const ElementItem& source)
    : value(allocator, source.value),
      before(allocator, source.before),
      after(allocator, source.after),
      word1(source.word1),
      word2(source.word2),
      kind(source.kind),
      flag(source.flag) {}

ElementItem::ElementItem(const ElementItem& source)
    : value(source.value),
      before(source.before),
      after(source.after),
      word1(source.word1),
      word2(source.word2),
      kind(source.kind),
      flag(source.flag) {}

void ElementItem::AssignFrom(const ElementItem& source) {
  if (this == &source) return;
  value.AssignOrClear(source.value);
  before.AssignOrClear(source.before);
  after.AssignOrClear(source.after);
  word1 = source.word1;
  word2 = source.word2;
  kind = source.kind;
  flag = source.flag;
}

void ElementItem::Clear() {
  value.AssignOrClear(EmptyUniString);
  before.AssignOrClear(EmptyUniString);
  after.AssignOrClear(EmptyUniString);
  word1 = 0;
  word2 = 0;
  kind = 0;
  flag = 0;
}

void ElementItem::Release() {
  flag = 0;
  word1 = 0;
  word2 = 0;
  kind = 0;
  after.Release();
  before.Release();
  value.Release();
}

void ElementItem::SetValue(const UniString& text, std::int32_t number, std::uint8_t flagByte) {
  // AssignOrClear does nothing when `text` is the value itself.
  value.AssignOrClear(text);
  before.AssignOrClear(EmptyUniString);
  after.AssignOrClear(EmptyUniString);
  word1 = 0;
  word2 = 0;
  kind = number;
  flag = flagByte;
}

bool ElementItem::HasSameTexts(const ElementItem& other) const {
  return value.HasSameUnits(other.value) && before.HasSameUnits(other.before) &&
         after.HasSameUnits(other.after);
}

}  // namespace QV
