/*
 * Pins down which words the numbered particle lists hold, by asking one lookup for word and list
 * pairs and comparing its answers with a table.
 */
#include "parse/grammars/finishing/ParticleLists.h"

#include <gtest/gtest.h>

namespace QV {
namespace {

// The whole word must match, in capitals: PARA is in list 7 but PAR is not, and VON is in list 1
// but Von is not. The numbers -1 and 12 name no list and must answer false.
TEST(ParticleListsTest, MembershipIsExactAndByList) {
  const struct {
    const char16_t* word;
    std::int32_t list;
    bool member;
  } cases[] = {
      {u"THE", 0, true},   {u"FROM", 0, true},  {u"the", 0, false}, {u"THEM", 0, false},
      {u"VON", 1, true},   {u"VOM", 1, true},   {u"Von", 1, false}, {u"DE", 1, false},
      {u"LA", 2, true},    {u"LA", 4, true},    {u"LA", 3, false},  {u"DAI", 3, true},
      {u"A", 4, true},     {u"A", 7, true},     {u"PARA", 7, true}, {u"PAR", 7, false},
      {u"NAAR", 11, true}, {u"DE", 11, true},   {u"", 5, false},    {u"", 0, false},
      {u"DE", -1, false},  {u"DE", 12, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsParticleOfList(c.word, c.list), c.member) << c.list;
  }
  // The empty lists match no word of any other list.
  for (std::int32_t empty : {5, 6, 8, 9, 10}) {
    for (const char16_t* w : {u"THE", u"DER", u"DE", u"LA", u"A", u"IL", u"NAAR"}) {
      EXPECT_FALSE(IsParticleOfList(w, empty)) << empty;
    }
  }
}

}  // namespace
}  // namespace QV
