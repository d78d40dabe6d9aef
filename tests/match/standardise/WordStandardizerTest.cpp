// The word standardiser's object: construction and reset, placeholders that
// keep the readings of a text aligned, the position predicates, the word
// classification and the checked accessors.

#include "match/standardise/WordStandardizer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../support/MatchTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;

// A form of `text` (a literal that outlives the test) with a form kind.
WordForm Word(const char* text, std::int32_t kind = 1, std::int32_t wordClass = 8) {
  // Starts from the empty form so that fields not set here, such as ending, group and related
  // forms, hold their neutral values.
  WordForm form = EmptyWordForm;
  form.m_i32Length = static_cast<std::int32_t>(std::strlen(text));
  // The form stores the pointer and does not copy the text, so its characters have to outlive the
  // form.
  form.m_psText = reinterpret_cast<const std::uint8_t*>(text);
  form.m_i32FormKind = kind;
  form.m_i32WordClass = wordClass;
  return form;
}

void AddPosition(WordStandardizer& words, std::initializer_list<WordForm> forms) {
  // AppendToLast adds to the newest position, so the position has to be opened before its forms. A
  // failed ASSERT leaves just this helper, not the test that called it.
  words.AppendPosition();
  for (const WordForm& form : forms) ASSERT_EQ(words.AppendToLast(form), 0);
}

void ExpectConstructedState(const WordStandardizer& w) {
  EXPECT_EQ(w.PositionCount(), 0u);
  EXPECT_TRUE(w.Standardize());
  // -1 stands for "no such position", since 0 is a valid first position.
  EXPECT_EQ(w.FirstStreetType(), -1);
  EXPECT_EQ(w.FirstDirectional(), -1);
  EXPECT_EQ(w.FirstOther(), -1);
  EXPECT_EQ(w.LastOther(), -1);
  EXPECT_EQ(w.Country(), 0);
  EXPECT_EQ(w.MainLanguage(), 0);
  EXPECT_EQ(w.Mode(), 0u);
  EXPECT_FALSE(w.HasPlaceholders());
  EXPECT_EQ(w.m_ui32FormCount, 0u);
  for (int i = 0; i < kKindCodeCount; ++i) EXPECT_EQ(w.KindCodes()[i], 0);
  // The placeholder text is part of the constructed state, because placeholder forms point at it.
  EXPECT_EQ(w.m_szPlaceholder[0], '$');
  EXPECT_EQ(w.m_szPlaceholder[1], 0);
  EXPECT_TRUE(w.IsEmpty());
}

TEST(WordStandardizerTest, ResetFalseRestoresTheConstructedState) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  ExpectConstructedState(words);
  // Reset without an argument has to agree with the constructor; later tests rely on it to clear
  // kind codes between cases.
  words.Reset();
  ExpectConstructedState(words);

  // Settings, a kind code, a found position and a stored word are all changed first, so a reset
  // that forgot one of these groups would show.
  words.m_i32Country = Country::kUSA;
  words.m_i32MainLanguage = 2;
  words.m_ai32KindCodes[0] = 8;
  words.m_bStandardize = 0;
  words.m_i32FirstOther = 0;
  AddPosition(words, {Word("MAIN")});
  words.Reset(false);
  ExpectConstructedState(words);
}

TEST(WordStandardizerTest, ResetTrueKeepsTheSettingsButDropsPositionsAndTexts) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  // The countries for settings, lookup and rules are separate fields and are set together here;
  // the reset below must not clear them.
  words.m_i32Country = words.m_i32LookupCountry = words.m_i32RuleCountry = Country::kCAN;
  words.m_i32MainLanguage = 2;
  words.m_i32LanguageSet = 6;
  words.m_ai32KindCodes[0] = 8;
  words.m_ai32KindCodes[1] = 3;
  AddPosition(words, {Word("MAIN"), Word("MAINE", 2)});
  AddPosition(words, {Word("ST")});
  const std::uint8_t spaced[] = {'M', 'A', 'I', 'N'};
  // Gives the spaced text a block of its own, which the count of live blocks at the end depends
  // on.
  for (std::uint8_t u : spaced) words.ResultText(1).Append(&u);

  words.Reset(true);
  EXPECT_EQ(words.PositionCount(), 0u);
  EXPECT_EQ(words.ResultText(1).Count(), 0u);
  EXPECT_EQ(words.Country(), Country::kCAN);
  EXPECT_EQ(words.m_i32RuleCountry, Country::kCAN);
  EXPECT_EQ(words.MainLanguage(), 2);
  EXPECT_EQ(words.LanguageSet(), 6);
  EXPECT_EQ(words.KindCodes()[1], 3);
  // The blocks of the two positions have gone back. The one left belongs to the spaced text, which
  // is emptied but can be filled again without a new allocation.
  EXPECT_EQ(allocator.allocations - allocator.frees, 1u);  // the spaced text keeps its block
}

TEST(WordStandardizerTest, DestructionGivesBackEveryBlock) {
  CountingAllocator allocator;
  {
    WordStandardizer words(&allocator);
    for (int i = 0; i < 5; ++i) AddPosition(words, {Word("A"), Word("B")});
    const std::uint8_t u = 'X';
    words.m_bufText.Append(&u);
    words.ResultText(7).Append(&u);
  }
  // Without this bound the next line would also hold for an object that had allocated nothing,
  // with 0 equal to 0.
  EXPECT_GT(allocator.allocations, 5u);
  EXPECT_EQ(allocator.allocations, allocator.frees);
  EXPECT_EQ(allocator.liveBytes, 0);
}

TEST(WordStandardizerTest, PlaceholdersFollowTheSlotsOfThePreviousPosition) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  // Kinds 1, 3 and 5 are the first forms of three alternatives, so slot number and form kind
  // differ and a mix-up of the two would be noticed.
  AddPosition(words, {Word("ST", 1), Word("SAINT", 3), Word("STREET", 5)});
  AddPosition(words, {Word("JOHN", 1)});

  // The first position has no previous one to take the slots from. The call reports that and
  // changes nothing, as the next two checks show.
  EXPECT_EQ(words.PadWithPlaceholders(0, 2), kStandardizeNoPrevious);
  EXPECT_EQ(words.GetFormCount(std::uint64_t{0}), 3u);
  EXPECT_FALSE(words.HasPlaceholders());

  // The second argument is the last slot to fill. JOHN holds slot 0, so slots 1 and 2 are added.
  ASSERT_EQ(words.PadWithPlaceholders(1, 2), 0);
  EXPECT_TRUE(words.HasPlaceholders());
  ASSERT_EQ(words.GetFormCount(std::uint64_t{1}), 3u);
  const WordForm& placeholder = *words.GetForm(std::uint64_t{1}, std::uint64_t{2});
  EXPECT_EQ(placeholder.m_i32Length, 1);
  // The text is the object's own array and not a copy, so a placeholder must not be used after its
  // standardiser is gone.
  EXPECT_EQ(placeholder.m_psText, words.m_szPlaceholder);
  EXPECT_EQ(placeholder.m_i32WordClass, 0);
  // Taken from slot 2 of the position before, the kind of STREET, so the form stays with its
  // alternative.
  EXPECT_EQ(placeholder.m_i32FormKind, 5);
  EXPECT_EQ(placeholder.m_ui8Flags, 0x14);
  // 255 means that no earlier form has the same text; 0 would name slot 0.
  EXPECT_EQ(placeholder.m_ui8SameTextAs, 255);
  EXPECT_EQ(placeholder.m_i32EndingLength, 0);
  EXPECT_EQ(placeholder.m_psEnding, nullptr);
  EXPECT_EQ(placeholder.m_i32Group, -1);
  EXPECT_EQ(placeholder.m_i32Position, -1);
  EXPECT_EQ(placeholder.m_aRelated[3].group, -1);
  EXPECT_EQ(placeholder.m_ui8Span, 0);
  // Each padded slot raises the span of the real form before it, so SAINT and STREET now each
  // cover one more position. ST is followed by the real form JOHN and keeps 0.
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{1})->m_ui8Span, 1);
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{2})->m_ui8Span, 1);
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{0})->m_ui8Span, 0);

  // A third position: the placeholder of slot 2 is passed by and the span
  // of "STREET" rises again; a slot the previous position lacks is skipped.
  AddPosition(words, {Word("ROAD", 1)});
  // Slot 4 is asked for, but the position before has slots 0 to 2, so the count ends at 3 and not
  // 5.
  ASSERT_EQ(words.PadWithPlaceholders(2, 4), 0);
  EXPECT_EQ(words.GetFormCount(std::uint64_t{2}), 3u);
  // The search goes back past the placeholder at position 1 to the real form, whose span goes from
  // 1 to 2, while the placeholder's own span stays 0.
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{2})->m_ui8Span, 2);
  EXPECT_EQ(words.GetForm(std::uint64_t{1}, std::uint64_t{2})->m_ui8Span, 0);
}

TEST(WordStandardizerTest, PlaceholdersAreNotAddedBehindADollarWord) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  WordForm dollar = Word("$", 1, 0);
  // The flags of a "$" written in the pattern, as opposed to 0x14 for an added placeholder.
  dollar.m_ui8Flags = 0x50;
  AddPosition(words, {Word("A", 1), dollar});
  AddPosition(words, {Word("B", 1)});
  // Slot 1 holds a written "$", so nothing is added behind it. The call still returns 0, and a
  // caller cannot tell from the status that the position stayed short.
  ASSERT_EQ(words.PadWithPlaceholders(1, 1), 0);
  EXPECT_EQ(words.GetFormCount(std::uint64_t{1}), 1u);
  EXPECT_EQ(words.GetForm(std::uint64_t{0}, std::uint64_t{1})->m_ui8Span, 0);
}

TEST(WordStandardizerTest, AlignPositionsPadsShortPositionsAndRefusesLongerOnes) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  AddPosition(words, {Word("MT", 1), Word("MOUNT", 2)});
  AddPosition(words, {Word("A", 1), Word("B", 2), Word("C", 3)});
  // The second position has three forms against two in the first. Padding can only lengthen a
  // later position, so this is refused with a status.
  EXPECT_EQ(words.AlignPositions(0), kStandardizeMisaligned);

  WordStandardizer aligned(&allocator);
  AddPosition(aligned, {Word("MT", 1), Word("MOUNT", 2)});
  AddPosition(aligned, {Word("VIEW", 1)});
  AddPosition(aligned, {Word("RD", 1)});
  // The argument is the position to start from. The last one has nothing behind it, and 7 lies
  // past the end; both count as success and add no placeholder.
  EXPECT_EQ(aligned.AlignPositions(2), 0);  // the last position: nothing to do
  EXPECT_EQ(aligned.AlignPositions(7), 0);
  EXPECT_FALSE(aligned.HasPlaceholders());
  ASSERT_EQ(aligned.AlignPositions(0), 0);
  EXPECT_TRUE(aligned.HasPlaceholders());
  EXPECT_EQ(aligned.GetFormCount(std::uint64_t{1}), 2u);
  EXPECT_EQ(aligned.GetFormCount(std::uint64_t{2}), 2u);
  EXPECT_EQ(aligned.GetForm(std::uint64_t{2}, std::uint64_t{1})->m_i32FormKind, 2);
  // Starting from 0, both VIEW and RD get a placeholder of kind 2, and MOUNT's span counts both,
  // so the padding runs through to the end of the text.
  EXPECT_EQ(aligned.GetForm(std::uint64_t{0}, std::uint64_t{1})->m_ui8Span, 2);
}

TEST(WordStandardizerTest, PositionPredicates) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  WordForm ended = Word("STRASSE", 1, 1);
  ended.m_i32EndingLength = 5;
  AddPosition(words, {ended, ended});
  AddPosition(words, {ended, Word("STR", 2, 1)});
  words.AppendPosition();  // no forms

  EXPECT_TRUE(words.AllFormsHaveEnding(0));
  // STR has no ending, and one such form is enough for false.
  EXPECT_FALSE(words.AllFormsHaveEnding(1));
  // True for a position without forms, and for position 9, which does not exist: nothing there
  // contradicts the condition. A caller that needs a form has to check the count itself.
  EXPECT_TRUE(words.AllFormsHaveEnding(2));
  EXPECT_TRUE(words.AllFormsHaveEnding(9));

  EXPECT_TRUE(words.NextPositionAllOfClass(0, 1));
  EXPECT_FALSE(words.NextPositionAllOfClass(0, 8));
  // The empty next position gives false here, although an empty position counts as true for the
  // endings above.
  EXPECT_FALSE(words.NextPositionAllOfClass(1, 1));  // next position has no form
  // From the last position on there is no next one, and the answer is true whatever lies past the
  // end.
  EXPECT_TRUE(words.NextPositionAllOfClass(2, 1));
  EXPECT_TRUE(words.NextPositionAllOfClass(9, 1));

  WordStandardizer single(&allocator);
  AddPosition(single, {Word("MAIN")});
  // A text of one position answers false, unlike position 2 above, which has no next position
  // either.
  EXPECT_FALSE(single.NextPositionAllOfClass(0, 8));
}

TEST(WordStandardizerTest, AccessorsRefusePositionsAndSlotsOutOfRange) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  AddPosition(words, {Word("MAIN"), Word("MAINE", 2)});
  WordForm copy = EmptyWordForm;
  // The accessors have signed and unsigned overloads; this pair uses the signed one with indexes
  // in range.
  words.CopyForm(std::int64_t{0}, std::int64_t{1}, copy);
  EXPECT_EQ(copy.m_i32Length, 5);
  EXPECT_EQ(words.GetFormSet(std::int64_t{0}).m_ui64Count, 2u);

  // Turns a thrown exception into its status. A call that does not throw gives 0, so a missing
  // range check fails the comparison with 3 or 4.
  auto status = [](auto call) {
    try {
      call();
    } catch (const QV_TokenListException& e) {
      return e.GetStatus();
    }
    return 0;
  };
  // Status 3 refuses a position and 4 a slot. Position 1 and slot 2 equal the counts here, so they
  // are the first values out of range; the signed calls add negative values, which must not be
  // taken for large unsigned ones.
  EXPECT_EQ(status([&] { words.GetForm(std::uint64_t{1}, std::uint64_t{0}); }), 3);
  EXPECT_EQ(status([&] { words.GetForm(std::uint64_t{0}, std::uint64_t{2}); }), 4);
  EXPECT_EQ(status([&] { words.GetForm(std::int64_t{-1}, std::int64_t{0}); }), 3);
  EXPECT_EQ(status([&] { words.GetForm(std::int64_t{0}, std::int64_t{-1}); }), 4);
  EXPECT_EQ(status([&] { words.GetFormCount(std::uint64_t{1}); }), 3);
  EXPECT_EQ(status([&] { words.GetFormSet(std::int64_t{-2}); }), 3);
  EXPECT_EQ(status([&] { words.CopyForm(std::uint64_t{0}, std::uint64_t{12}, copy); }), 4);
}

struct ClassRow {
  const char* word;
  std::int32_t country;
  std::int32_t expected;
};

std::int32_t Classify(WordStandardizer& words, const char* word, std::int32_t country) {
  words.m_i32Country = country;
  // A writable copy, since ClassifyWord takes a pointer it may write through and a literal must
  // not be changed.
  std::string key(word);
  return words.ClassifyWord(reinterpret_cast<std::uint8_t*>(key.data()),
                            static_cast<std::uint32_t>(key.size()), false);
}

TEST(WordStandardizerTest, ClassifiesWordsByTheirLexiconClasses) {
  // Beside words of each class the rows hold words the lexicon does not know: a single letter, and
  // one of 26 letters. They fall back to class 8 instead of failing.
  const ClassRow rows[] = {
      {"STREET", Country::kUSA, 1}, {"ROAD", Country::kGBR, 1},   {"NORTH", Country::kUSA, 3},
      {"SE", Country::kAUS, 3},     {"HERR", Country::kDEU, 2},   {"MR.", Country::kGBR, 2},
      {"QXZVW", Country::kUSA, 8},  {"Q", Country::kUSA, 8},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", Country::kUSA, 8},
  };
  CountingAllocator allocator;
  for (const ClassRow& row : rows) {
    // A new object for each row, because the marks for a street type or a directional seen stay
    // set after a classification.
    WordStandardizer words(&allocator);
    EXPECT_EQ(Classify(words, row.word, row.country), row.expected) << row.word;
    EXPECT_EQ(words.m_bStreetTypeSeen, row.expected == 1 ? 1 : 0) << row.word;
    EXPECT_EQ(words.m_bDirectionalSeen, row.expected == 3 ? 1 : 0) << row.word;
  }
}

TEST(WordStandardizerTest, KindCodesAndSettingsTurnStreetTypesAndDirectionalsIntoOtherWords) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  words.m_bNoStreetTypes = 1;
  EXPECT_EQ(Classify(words, "STREET", Country::kUSA), 8);
  EXPECT_EQ(words.m_bStreetTypeSeen, 0);

  words.Reset();
  // A street type code among the first five kind codes turns STREET into an other word and leaves
  // its mark unset. NORTH is not affected, because each code works on its own class; the case with
  // code 3 below is the reverse.
  words.m_ai32KindCodes[4] = 1;
  EXPECT_EQ(Classify(words, "STREET", Country::kUSA), 8);
  EXPECT_EQ(words.m_bStreetTypeSeen, 0);
  EXPECT_EQ(Classify(words, "NORTH", Country::kUSA), 3);

  words.Reset();
  words.m_ai32KindCodes[2] = 3;
  EXPECT_EQ(Classify(words, "NORTH", Country::kUSA), 8);
  EXPECT_EQ(words.m_bDirectionalSeen, 0);
  EXPECT_EQ(Classify(words, "STREET", Country::kUSA), 1);

  // Only the first five kind codes take part.
  words.Reset();
  words.m_ai32KindCodes[5] = 1;
  EXPECT_EQ(Classify(words, "STREET", Country::kUSA), 1);
}

TEST(WordStandardizerTest, AnUnknownKeyWithItsCodeIsLeftEndingInAnyCountry) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  words.m_i32Country = Country::kUSA;
  for (const char* word : {"QUSA", "QXZVUSA", "QXZVWQXZVWQXZVUSA"}) {
    // Built anew for each word, because the call overwrites its last three characters.
    std::string key(word);
    EXPECT_EQ(words.ClassifyWord(reinterpret_cast<std::uint8_t*>(key.data()),
                                 static_cast<std::uint32_t>(key.size()), true),
              8)
        << word;
    // With the last argument true, the key ends in the three letters of the country code. When the
    // word is not found they are left as "$$$", so a caller has to write the code again before
    // reusing the buffer. The shortest key here has one letter before its code.
    EXPECT_EQ(key.substr(key.size() - 3), "$$$") << word;
  }
  std::string known("STREETUSA");
  // The length 9 includes the code: 6 letters of STREET and 3 of USA. A word that is found leaves
  // the key as it was.
  EXPECT_EQ(words.ClassifyWord(reinterpret_cast<std::uint8_t*>(known.data()), 9, true), 1);
  EXPECT_EQ(known, "STREETUSA");
}

TEST(WordStandardizerTest, ClassifyWordAtReadsTheWorkingText) {
  CountingAllocator allocator;
  WordStandardizer words(&allocator);
  words.m_i32Country = Country::kUSA;
  for (char c : std::string("MAIN STREET_")) {
    const auto u = static_cast<std::uint8_t>(c);
    words.m_bufText.Append(&u);
  }
  // Offset and length cut the word out of the text: units 5 to 10 are STREET.
  EXPECT_EQ(words.ClassifyWordAt(5, 6), 1);
  EXPECT_EQ(words.ClassifyWordAt(0, 4), 8);
  // 10 + 6 = 16 goes past the 12 units held, so the answer is class 8 without a lookup of what
  // lies behind.
  EXPECT_EQ(words.ClassifyWordAt(10, 6), 8);  // beyond the text
  // The calls must leave the working text as it was, since forms point into it.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(words.m_bufText.Items()), 12),
            "MAIN STREET_");
}

TEST(WordStandardizerTest, WideCopiesKeepTheirPlaceholderText) {
  CountingAllocator allocator;
  WordStandardizer16 words16(&allocator);
  WordStandardizer32 words32(&allocator);
  EXPECT_EQ(words16.m_szPlaceholder[0], u'$');
  EXPECT_EQ(words32.m_szPlaceholder[1], 0u);
  words16.AppendPosition();
  EXPECT_EQ(words16.GetFormCount(std::uint64_t{0}), 0u);
  // Each object's placeholder points at that object's own array, in its own unit width.
  EXPECT_EQ(words16.MakePlaceholder(3).m_psText, words16.m_szPlaceholder);
}

}  // namespace
}  // namespace QV
