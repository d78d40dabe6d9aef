// TaggedRecord: one parsed area record and one parsed street record of the
// romanised reference data. A record is a "|"-separated value list, "¤",
// and a "|"-separated tag list; the i-th non-empty tag names the i-th
// non-empty value: L1, L2, L3 the three area levels, S1 the street name, A1
// an alternative street form.
//
//     TaggedRecord record(allocator);
//     record.ParseAreaRecord(text);     // "TOKYO|SHINJUKU¤L1|L2"
//     UniString value(allocator);
//     if (record.GetFieldForClass(value, TOKEN_CLASS_DLO)) ...   // "SHINJUKU"
//
// A record without "¤", a tag without a value or a missing tag reads as an
// empty field (false); nothing raises. Values lose leading and trailing "_".
// Parsing one kind leaves the other half untouched.
//
// Thread-safety: one record per lookup; not shared.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "cjk/framework/PieceSplitter.h"
#include "text/UniString.h"

namespace QV {

class TaggedRecord {
 public:
  explicit TaggedRecord(ZBRL::Allocator* allocator);
  TaggedRecord(const TaggedRecord&) = delete;
  TaggedRecord& operator=(const TaggedRecord&) = delete;

  void ParseAreaRecord(const UniString& text);
  void ParseStreetRecord(const UniString& text);

  bool GetL1(UniString& out) const;
  bool GetL2(UniString& out) const;
  bool GetL3(UniString& out) const;
  bool GetS1(UniString& out) const;
  bool GetA1(UniString& out) const;
  // Class 7 reads L1, 8 L2, 9 L3, 10, 11 and 15 S1; any other class false
  // with `out` unchanged.
  bool GetFieldForClass(UniString& out, std::int32_t tokenClass) const;

  // L2 equals the text (a kana value in its full-width katakana form).
  bool L2Equals(const UniString& text) const;
  // L3 against the text with the third level's tolerances: kana one
  // character longer, a "大字" prefix, one or two characters more, or the
  // same canonical form.
  bool L3Matches(const UniString& text) const;
  // S1 equals the text; for a kana text A1 is tried too.
  bool StreetEquals(const UniString& text) const;

 private:
  bool ReadTag(UniString& out, const char* tag, const PieceSplitter& values,
               const PieceSplitter& tags) const;
  static void Parse(const UniString& text, PieceSplitter& values, PieceSplitter& tags);

  ZBRL::Allocator* m_allocator;
  PieceSplitter m_areaValues;
  PieceSplitter m_areaTags;
  PieceSplitter m_streetValues;
  PieceSplitter m_streetTags;
};

// The comparison form of a third-level area name: transliteration passes,
// dashes removed, upper case.
UniString CanonicalAreaForm(const UniString& text);

// Class 9: the numerals before a closing "番" (or one followed by "町")
// become full-width digits; other classes and all-digit texts unchanged.
void BanToDigits(std::int32_t tokenClass, UniString& text);

}  // namespace QV
