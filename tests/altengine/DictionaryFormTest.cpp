// Words replaced by their dictionary short form or variant.

#include <gtest/gtest.h>

#include "lexicon/WordClassDictionary.h"
#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

class DictionaryFormTest : public EngineFixture {};

TEST_F(DictionaryFormTest, ShortFormsAndVariants) {
  const struct {
    const char* word;
    std::uint32_t mask;
    bool shortForm;
    bool result;
    bool changed;
    const char* after;
  } cases[] = {
      // The short form replaces the word, upper-cased.
      {"APARTMENT", WORD_SUB_BUILDING, true, true, true, "APT"},
      {"Lane", WORD_STREET_TYPE, true, true, true, "LN"},
      // The variant equals the word: nothing to replace, nothing changed.
      {"APARTMENT", WORD_SUB_BUILDING, false, false, false, "APARTMENT"},
      // A class the mask does not name, and a word the dictionary lacks.
      {"APARTMENT", WORD_STREET_TYPE, true, false, false, "APARTMENT"},
      {"QUORVATPUR", WORD_STREET_TYPE, true, false, false, "QUORVATPUR"},
      {"", WORD_STREET_TYPE, true, false, false, ""},
  };
  for (const auto& c : cases) {
    UniString word = Text(c.word);
    bool changed = !c.changed;
    EXPECT_EQ(Engine().ReplaceWithDictionaryForm(word, c.mask, changed, c.shortForm, 100),
              c.result)
        << c.word;
    EXPECT_EQ(changed, c.changed) << c.word;
    EXPECT_EQ(Narrow(word), c.after) << c.word;
  }
}

}  // namespace
}  // namespace QV
