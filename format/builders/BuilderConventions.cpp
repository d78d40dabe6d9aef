// Builder conventions and separator constants (see BuilderConventions.h).
#include "format/builders/BuilderConventions.h"

#include "model/RecordConstants.h"

namespace QV {

namespace {

UniString Constant(const char16_t* text, std::uint32_t n) {
  return UniString::ConstructFromUnitsCounted(text, n);
}

}  // namespace

#define QV_BUILDER_CONSTANT(Name, text)                                  \
  const UniString& Name() {                                              \
    static const UniString value = Constant(text, sizeof(text) / 2 - 1); \
    return value;                                                        \
  }
QV_BUILDER_CONSTANT(BuilderEmptyText, u"")
QV_BUILDER_CONSTANT(SeparatorSpace, u" ")
QV_BUILDER_CONSTANT(SeparatorDoubleSpace, u"  ")
QV_BUILDER_CONSTANT(SeparatorCommaSpace, u", ")
QV_BUILDER_CONSTANT(SeparatorSlash, u"/")
QV_BUILDER_CONSTANT(SeparatorHyphen, u"-")
QV_BUILDER_CONSTANT(SeparatorSpacedHyphen, u" - ")
QV_BUILDER_CONSTANT(SeparatorHash, u"#")
QV_BUILDER_CONSTANT(SeparatorOpenParen, u"(")
QV_BUILDER_CONSTANT(SeparatorCloseParen, u")")
#undef QV_BUILDER_CONSTANT

UniString ConstructEmptyText(ZBRL::Allocator* allocator) { return UniString(allocator); }

void AppendPiece(ElementItemList& list, const UniString& text, std::int32_t kind,
                 const UniString& separator, std::uint8_t flag) {
  list.AppendValue(text, kind, flag);
  list.AppendDistinctValue(separator);
}

void AppendPieceItems(ElementItemList& list, const ElementItemList& items,
                      const UniString& separator) {
  list.AppendItems(items, EmptyUniString);
  list.AppendDistinctValue(separator);
}

void CutIntoWords(const ElementItemList& work, std::int32_t kind, ElementItemList& out) {
  const UniString text = work.JoinText();
  ElementItemList words(out.GetAllocator(), text, kind, 0, DefaultSeparatorSet());
  out.Assign(words);
}

void SetSingleItem(const UniString& text, std::int32_t kind, ElementItemList& out) {
  out.Clear();
  out.AppendValue(text, kind, 0);
}

}  // namespace QV
