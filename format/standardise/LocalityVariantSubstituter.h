// LocalityVariantSubstituter: gives the locality and province names of a
// result record their customary English form (MUENCHEN -> MUNICH, BAYERN ->
// Bavaria, AL-QAHIRAH -> CAIRO) and drops Japanese and Chinese
// administrative suffixes, by the tables of LocalityVariantTables.h.
//
//     LocalityVariantSubstituter names(allocator, 0);
//     if (LocalityVariantSubstituter::Applies(settings, country, words)) {
//       names.Attach(&record, country);
//       names.Run(words);                  // marks the record's words
//     }
//
// One per result-format context, used by the thread that holds its address
// object; every string it makes lives on its allocator.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "format/standardise/ResultStandardizer.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV {

struct Parameters;

class LocalityVariantSubstituter {
 public:
  LocalityVariantSubstituter(ZBRL::Allocator* allocator, std::int32_t country)
      : m_allocator(allocator), m_country(country) {}
  LocalityVariantSubstituter(const LocalityVariantSubstituter&) = delete;
  LocalityVariantSubstituter& operator=(const LocalityVariantSubstituter&) = delete;

  // Whether a record of `country` is to get English names: PreferredLanguage
  // ENGLISH, the record not yet done, and JPN only in a Latin script; never
  // for GBR, USA, NZL and AUS.
  static bool Applies(const Parameters& settings, std::int32_t country,
                      const ResultRecordWords& words);

  void Attach(AddressRecord* record, std::int32_t country) {
    m_record = record;
    m_country = country;
  }
  // Substitutes in the attached record: the first item of each Locality
  // name and complete list, every item of each Province name, code and
  // complete list; marks the words (0x80). Nothing for country 0.
  void Run(ResultRecordWords& words);

  // One name in its English form, in the letter case of the input; the
  // input itself (spelling and case) when no row changed it.
  UniString SubstituteLocalityText(const UniString& text, std::int32_t country) const;
  // The same for a province name; a changed name is always in mixed case.
  UniString SubstituteProvinceText(const UniString& text, std::int32_t country) const;
  // A German state already named in English ("North Rhine-Westphalia").
  bool IsEnglishGermanProvince(const UniString& text, std::int32_t country) const;

  // " " + text + " " (nothing for an empty text), every separator padded;
  // and back: separators joined, the trailing pad dropped.
  void PadAndSeparate(UniString& text) const;
  void UnpadAndJoin(UniString& text) const;

 private:
  UniString Substitute(const UniString& text, std::int32_t country, bool province) const;

  ZBRL::Allocator* m_allocator;
  std::int32_t m_country;
  AddressRecord* m_record = nullptr;
};

}  // namespace QV
