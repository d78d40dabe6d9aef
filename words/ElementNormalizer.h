// ElementNormalizer: the comparison form of an element value (upper case,
// trimmed, punctuation folded, the country's script and spelling conventions
// applied) and, through its ElementSplitter, the short and full standard
// forms of a word, so that "BLVD" and "BOULEVARD" compare as one street type.
//
// Search terms, country processors and check handlers each hold one; the
// owner sets the country once it is known. Used by one thread at a time.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"
#include "words/ElementSplitter.h"

namespace QV {

class ElementNormalizer {
 public:
  ElementNormalizer(ZBRL::Allocator* allocator, std::int32_t country)
      : m_allocator(allocator), m_splitter(allocator, country), m_country(country) {}
  explicit ElementNormalizer(ZBRL::Allocator* allocator) : ElementNormalizer(allocator, 0) {}
  virtual ~ElementNormalizer() = default;

  void SetCountry(std::int32_t country) {
    m_country = country;
    m_splitter.SetCountry(country);
  }
  std::int32_t Country() const { return m_country; }

  // Writes the comparison form of `value` as `type` (an ElementWordType)
  // into `out`. Outside Japan the value itself is also rewritten: a trailing
  // "/" of a value over two characters goes, and it is trimmed and
  // upper-cased. `out` may be `value`.
  void Normalize(UniString& out, UniString& value, std::int32_t type) const;
  // Normalize with the type of a field index (0 street, 1 delivery service,
  // 2 building, 3 sub-building, 4 organisation, 5 locality, 6 province,
  // above 6 locality).
  void NormalizeField(UniString& out, UniString& value, std::int32_t field) const;

  // The short and full forms of `value` as `type`; upper-cases the value in
  // place (and, for France, applies conversion pass 18 to it).
  void Abbreviate(UniString& shortForm, UniString& fullForm, UniString& value,
                  std::int32_t type) const;
  void AbbreviateField(UniString& shortForm, UniString& fullForm, UniString& value,
                       std::int32_t field) const;
  // The forms of a directional word: type 11 when `second`, else type 4.
  void AbbreviateDirectional(UniString& shortForm, UniString& fullForm, UniString& value,
                             bool second) const;
  // Only the full form (punctuation folded).
  void GetFullForm(UniString& out, const UniString& value, std::int32_t type) const;

 private:
  // Empty value: both forms cleared, false. Otherwise the value upper-cased
  // (France: conversion pass 18) and split as `type`.
  bool SplitUpperCased(UniString& shortForm, UniString& fullForm, UniString& value,
                       std::int32_t type) const;

  ZBRL::Allocator* m_allocator;
  ElementSplitter m_splitter;
  std::int32_t m_country;
};

}  // namespace QV
