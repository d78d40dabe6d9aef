// TermKeyRoles: the key texts of a term by the role that the input-term
// choice and the descriptor checks give them.
//
//   first key       the normalised key (clean text)
//   second key      the normalised text
//   descriptor key  the street-type word the term carried: its trailing
//                   descriptor, else its leading one (empty for most terms)
//   directional     the directional word the term carried: its qualifier
//                   text
//
// Header-only; every accessor is a plain member reference.

#ifndef QV_PROCESSORS_TERMKEYROLES_H
#define QV_PROCESSORS_TERMKEYROLES_H

#include "processors/terms/TermBase.h"

namespace QV {

inline const UniString& FirstKey(const TermBase& t) { return t.m_usCleanText; }
inline const UniString& SecondKey(const TermBase& t) { return t.m_usNormalizedText; }
inline const UniString& DescriptorKey(const TermBase& t) {
  return t.m_usTrailingDescriptor.IsEmpty() ? t.m_usLeadingDescriptor : t.m_usTrailingDescriptor;
}
inline const UniString& DirectionalWord(const TermBase& t) { return t.m_usQualifierText; }

}  // namespace QV

#endif  // QV_PROCESSORS_TERMKEYROLES_H
