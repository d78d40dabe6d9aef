/*
 * Checks the Canadian street word table and the functions that read it. A word is first turned
 * into a key index, the index names a group and slot, and that row supplies the WordForm; 0 is the
 * index of a miss. Lookup, expansion and classification all build on this path and refuse other
 * countries. Expansion appends the related forms of a group to a set that the caller may already
 * have partly filled, so its room check matters as much as its result.
 */
#include "match/tables/StreetWordLookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "text/UniString.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Country::kCAN;
using Country::kUSA;

const std::uint8_t* Bytes(const char* s) { return reinterpret_cast<const std::uint8_t*>(s); }
std::uint32_t Len(const char* s) { return static_cast<std::uint32_t>(std::strlen(s)); }
std::string Text(const WordForm& f) {
  return f.m_psText == nullptr ? "" : std::string(reinterpret_cast<const char*>(f.m_psText),
                                                  static_cast<std::size_t>(f.m_i32Length));
}

WordForm Lookup(std::int32_t country, const char* word, bool* found = nullptr) {
  WordForm f{};
  const bool ok = LookupStreetWord(country, Bytes(word), Len(word), f);
  if (found != nullptr) *found = ok;
  return f;
}

// Compares raw bytes, so m_psText counts by address and not by its characters. It suits checks
// against a copied constant such as EmptyWordForm.
bool SameForm(const WordForm& a, const WordForm& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(StreetWordTable, Layout) {
  int filled = 0;
  std::set<std::string> unflagged;
  for (int g = 0; g < kStreetWordGroups; ++g) {
    // Slot 5 is empty in each group, so a scan that stops at the first form of length 0 finds its
    // end after at most five forms.
    EXPECT_EQ(kStreetWordTable[g][5].m_i32Length, 0) << g;
    EXPECT_TRUE(SameForm(kStreetWordTable[g][5], EmptyWordForm)) << g;
    for (int s = 0; s < kStreetWordSlots && kStreetWordTable[g][s].m_i32Length != 0; ++s) {
      const WordForm& f = kStreetWordTable[g][s];
      ++filled;
      EXPECT_EQ(f.m_i32Group, g);
      // Stored positions start at 1 while slots start at 0.
      EXPECT_EQ(f.m_i32Position, s + 1);
      // Groups from 68 on hold the direction words such as NORTH; the lower ones hold street types
      // such as DRIVE.
      EXPECT_EQ(f.m_i32WordClass, g < 68 ? 1 : 3);
      EXPECT_EQ(f.m_i32LongShort, f.m_i32FormKind <= 2 ? 1 : 2);
      EXPECT_EQ(f.m_ui8SameTextAs, 255);
      EXPECT_EQ(f.m_DictEntry, kNumberFormNotFound);
      EXPECT_EQ(f.m_psText[f.m_i32Length], 0);
      if ((f.m_ui8Flags & kWordFormStandard) == 0) unflagged.insert(Text(f));
    }
  }
  EXPECT_EQ(filled, 161);
  EXPECT_EQ(unflagged, (std::set<std::string>{"AVNUE", "BD", "NTH", "NRTH", "STH", "WST"}));
  // Every key index 1..161 names its own row.
  std::set<std::pair<int, int>> rows;
  // Distinct rows for all keys, together with the 161 filled forms counted above, rule out two
  // keys leading to one form.
  for (std::uint32_t k = 1; k <= kStreetWordKeyCount; ++k) {
    EXPECT_TRUE(rows.insert({StreetWordKeys[k].group, StreetWordKeys[k].slot}).second);
  }
  EXPECT_EQ(StreetWordKeys[0].group, -1);
}

TEST(StreetWordLookup, Lookups) {
  struct Case {
    const char* key;
    int group;
    int position;
    const char* text;
    int flags;
  };
  // The key and the text of a form can differ: "SE" gives "S E" and "ROND-POINT" gives "ROND
  // POINT". The spaced text is a key only where it has a row of its own, as "CUL DE SAC" does
  // beside "CUL-DE-SAC", which is why "S E" and "ROND POINT" are among the misses below.
  const Case cases[] = {
      {"AVE", 1, 3, "AVE", 4},           {"CUL DE SAC", 14, 1, "CUL DE SAC", 4},
      {"CUL-DE-SAC", 14, 2, "CUL DE SAC", 6}, {"CDS", 14, 3, "C D S", 4},
      {"SE", 72, 3, "S E", 4},           {"SOUTH EAST", 72, 1, "SOUTH EAST", 4},
      {"ROND-POINT", 42, 1, "ROND POINT", 4}, {"RDPT", 42, 2, "RD PT", 4},
      {"SUBDIVISION", 49, 1, "SUBDIVISION", 4}, {"RUE", 48, 3, "RUE", 4},
      {"LINE", 53, 2, "LINE", 4},        {"O", 71, 5, "O", 4},
      {"NO", 75, 4, "N O", 4},           {"WAY", 67, 1, "WAY", 4},
  };
  for (const Case& c : cases) {
    bool found = false;
    const WordForm f = Lookup(kCAN, c.key, &found);
    ASSERT_TRUE(found) << c.key;
    EXPECT_EQ(f.m_i32Group, c.group) << c.key;
    EXPECT_EQ(f.m_i32Position, c.position) << c.key;
    EXPECT_EQ(Text(f), c.text) << c.key;
    EXPECT_EQ(f.m_ui8Flags, c.flags) << c.key;
  }
  EXPECT_EQ(Lookup(kCAN, "AVE").m_i32FormKind, 3);
  const WordForm ne = Lookup(kCAN, "NE");
  EXPECT_EQ(ne.m_aRelated[0].group, 68);
  EXPECT_EQ(ne.m_aRelated[3].group, 72);
  // Group 72, position 3 is the row of "SE" in the cases above, so a related entry names another
  // form by group and 1-based position.
  EXPECT_EQ(ne.m_aRelated[3].position, 3);
  for (const char* no : {"ave", "S E", "ROND POINT", "RD PT", "C D S", "SUD EST", "SUBDIVISIONS",
                         ""}) {
    bool found = true;
    EXPECT_TRUE(SameForm(Lookup(kCAN, no, &found), EmptyWordForm)) << no;
    EXPECT_FALSE(found) << no;
  }
  bool found = true;
  EXPECT_TRUE(SameForm(Lookup(kUSA, "AVE", &found), EmptyWordForm));
  EXPECT_FALSE(found);
  EXPECT_TRUE(IsCanada(38));
  EXPECT_FALSE(IsCanada(224));
}

TEST(StreetWordLookup, GetByKey) {
  const std::uint32_t k = FindStreetWordKey(Bytes("BOUL"), 4);
  WordForm f{};
  EXPECT_TRUE(GetStreetWordByKey(kCAN, static_cast<std::int32_t>(k), f));
  EXPECT_EQ(Text(f), "BOUL");
  // The form still holds BOUL when the loop starts, so a refused key must overwrite it with the
  // empty form. 162 is the first index past the last key.
  for (std::int32_t bad : {0, -5, 162, 200}) {
    EXPECT_FALSE(GetStreetWordByKey(kCAN, bad, f));
    EXPECT_TRUE(SameForm(f, EmptyWordForm));
  }
  EXPECT_FALSE(GetStreetWordByKey(kUSA, static_cast<std::int32_t>(k), f));
}

// Starts from an empty set and cleared flags on each call, so the returned texts are just what
// this one key added, in the order it added them.
std::vector<std::string> Expand(const char* key, int* result, bool flags[3]) {
  WordFormSet set{};
  flags[0] = flags[1] = flags[2] = false;
  const std::int32_t k = static_cast<std::int32_t>(FindStreetWordKey(Bytes(key), Len(key)));
  *result = ExpandStreetWord(kCAN, k, set, flags[0], flags[1], flags[2]);
  std::vector<std::string> texts;
  for (std::uint64_t i = 0; i < set.m_ui64Count; ++i) texts.push_back(Text(set.m_aForms[i]));
  return texts;
}

TEST(StreetWordLookup, Expand) {
  int result = 0;
  bool flags[3];
  const std::vector<std::string> boulevard = {"BOULEVARD", "BLVD", "BOUL", "BD"};
  // The order of the forms does not depend on which of them was looked up.
  for (const char* key : {"BLVD", "BOUL", "BOULEVARD"}) {
    EXPECT_EQ(Expand(key, &result, flags), boulevard) << key;
    EXPECT_EQ(result, kStreetWordExpanded);
    EXPECT_TRUE(flags[0] && flags[1] && !flags[2]) << key;
  }
  // BD and NRTH lack kWordFormStandard, as the Layout test lists, and each expands to itself
  // alone. BD is still included when a standard form of its group is expanded.
  EXPECT_EQ(Expand("BD", &result, flags), std::vector<std::string>{"BD"});
  EXPECT_TRUE(!flags[0] && flags[1] && !flags[2]);
  EXPECT_EQ(Expand("NE", &result, flags),
            (std::vector<std::string>{"NORTH EAST", "NORD EST", "N E"}));
  EXPECT_TRUE(flags[0] && flags[1]);
  EXPECT_EQ(Expand("NRTH", &result, flags), std::vector<std::string>{"NRTH"});
  EXPECT_EQ(Expand("AVENUE", &result, flags), Expand("AVE", &result, flags));

  WordFormSet set{};
  bool a = false, b = false, c = false;
  for (std::int32_t bad : {0, -5, 200}) {
    EXPECT_EQ(ExpandStreetWord(kCAN, bad, set, a, b, c), kStreetWordInvalidKey);
  }
  const std::int32_t ave = static_cast<std::int32_t>(FindStreetWordKey(Bytes("AVE"), 3));
  EXPECT_EQ(ExpandStreetWord(kUSA, ave, set, a, b, c), kStreetWordInvalidKey);
  EXPECT_EQ(set.m_ui64Count, 0u);
  // A set without room for the whole group takes nothing.
  set.m_ui64Count = 9;
  // AVE adds four forms: from 8 the count reaches 12, but from 9 it would need 13. The refusal is
  // all or nothing, leaving the count and the three flags as they were.
  EXPECT_EQ(ExpandStreetWord(kCAN, ave, set, a, b, c), kStreetWordNoRoom);
  EXPECT_EQ(set.m_ui64Count, 9u);
  EXPECT_FALSE(a || b || c);
  set.m_ui64Count = 8;
  EXPECT_EQ(ExpandStreetWord(kCAN, ave, set, a, b, c), kStreetWordExpanded);
  EXPECT_EQ(set.m_ui64Count, 12u);
}

TEST(StreetWordLookup, Classify) {
  struct Case {
    const char* word;
    bool found;
    int wordClass;
  };
  // The last word has 33 letters and must end as an ordinary miss, with key and class both 0.
  const Case cases[] = {{"NORTH", true, 3}, {"DRIVE", true, 1}, {"NORD-OUEST", true, 3},
                        {"MAIN", false, 0}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG", false, 0}};
  for (const Case& c : cases) {
    UniString w;
    w.AssignLatin1(c.word, Len(c.word));
    std::int32_t key = 99, cls = 99;
    EXPECT_EQ(ClassifyStreetWord(kCAN, w, key, cls), c.found) << c.word;
    EXPECT_EQ(cls, c.wordClass) << c.word;
    EXPECT_EQ(key, c.found ? static_cast<std::int32_t>(FindStreetWordKey(Bytes(c.word), Len(c.word)))
                           : 0)
        << c.word;
  }
  UniString w;
  w.AssignLatin1("NORTH", 5);
  std::int32_t key = 99, cls = 99;
  EXPECT_FALSE(ClassifyStreetWord(kUSA, w, key, cls));
  // Another country is reported differently from an unknown word: the key becomes -1 instead of 0,
  // and the class is not written at all.
  EXPECT_EQ(key, -1);
  EXPECT_EQ(cls, 99);
}

}  // namespace
}  // namespace QV
