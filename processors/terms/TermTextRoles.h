// TermTextRoles: the texts and values of a term by the role that the term
// matching gives them (element-match filling, links, equality tests, term
// scoring, reference values), so that the matching reads as its rules do:
//
//     if (SameUnits(NormalizedKey(term), FullText(input))) ...
//
//   text             the entry text (the element value itself)
//   full text        the working text (the whole text the term came from)
//   normalised text  the normalised text
//   normalised key   the clean text (the normalised entry text)
//   key variants     the first and second variant keys
//   pre-/post-descriptor  the leading and trailing descriptor parts
//   qualifier text   the qualifier text
//   variant text     extra text 2 (a province's short form, for instance)
//   tail text        extra text 3 (the fourth part of a composed value)
//   attached text    extra text 4 (a number an input term carries apart)
//   alternate name   the second name variant (the alternative key of the
//                    name patterns)
//   native key       the alternative composed key
//   element slot     an input term's level (level index + 1)
//   derived flag     an input term's flag 1 (made from a search term)
//   first-equal column  an input term's representative index
//
// Header-only; every accessor is a plain member reference.

#ifndef QV_PROCESSORS_TERMTEXTROLES_H
#define QV_PROCESSORS_TERMTEXTROLES_H

#include <cstdint>

#include "processors/terms/InputTerm.h"
#include "processors/terms/TermBase.h"

namespace QV {

inline UniString& TermText(TermBase& t) { return t.m_usEntryText; }
inline const UniString& TermText(const TermBase& t) { return t.m_usEntryText; }
inline UniString& FullText(TermBase& t) { return t.m_usWorkingText; }
inline const UniString& FullText(const TermBase& t) { return t.m_usWorkingText; }
inline UniString& NormalizedText(TermBase& t) { return t.m_usNormalizedText; }
inline const UniString& NormalizedText(const TermBase& t) { return t.m_usNormalizedText; }
inline UniString& NormalizedKey(TermBase& t) { return t.m_usCleanText; }
inline const UniString& NormalizedKey(const TermBase& t) { return t.m_usCleanText; }
inline UniString& FirstKeyVariant(TermBase& t) { return t.m_usVariantKey; }
inline const UniString& FirstKeyVariant(const TermBase& t) { return t.m_usVariantKey; }
inline UniString& SecondKeyVariant(TermBase& t) { return t.m_usVariantKey2; }
inline const UniString& SecondKeyVariant(const TermBase& t) { return t.m_usVariantKey2; }
inline UniString& PreDescriptor(TermBase& t) { return t.m_usLeadingDescriptor; }
inline const UniString& PreDescriptor(const TermBase& t) { return t.m_usLeadingDescriptor; }
inline UniString& PostDescriptor(TermBase& t) { return t.m_usTrailingDescriptor; }
inline const UniString& PostDescriptor(const TermBase& t) { return t.m_usTrailingDescriptor; }
inline UniString& QualifierText(TermBase& t) { return t.m_usQualifierText; }
inline const UniString& QualifierText(const TermBase& t) { return t.m_usQualifierText; }
inline UniString& VariantText(TermBase& t) { return t.m_usExtraText2; }
inline const UniString& VariantText(const TermBase& t) { return t.m_usExtraText2; }
inline UniString& TailText(TermBase& t) { return t.m_usExtraText3; }
inline const UniString& TailText(const TermBase& t) { return t.m_usExtraText3; }
inline UniString& AttachedText(TermBase& t) { return t.m_usExtraText4; }
inline const UniString& AttachedText(const TermBase& t) { return t.m_usExtraText4; }

inline const UniString& AlternateName(const TermBase& t) { return t.m_usNameVariant2; }
inline const UniString& NativeKey(const TermBase& t) { return t.m_usAltKey; }

// `text` with every '.' a blank, blank runs collapsed and the ends trimmed
// ("ST.JOHN" and "ST. JOHN" both give "ST JOHN").
inline UniString DotsAsBlanks(const UniString& text) {
  UniString out(text.GetAllocator(), text);
  out.ReplaceCodePoint(u'.', u' ');
  CollapseBlanks(out);
  out.TrimIfSpaced();
  return out;
}

inline std::int64_t ElementSlot(const InputTerm& t) { return t.m_i64Level; }
inline bool IsDerived(const InputTerm& t) { return t.m_abFlags[1] != 0; }
inline std::int64_t FirstEqualColumn(const InputTerm& t) { return t.m_i64RepresentativeIndex; }

}  // namespace QV

#endif  // QV_PROCESSORS_TERMTEXTROLES_H
