// CountryRecognition: which country a piece of free text names (a Country
// element, an address line, a parameter value, a window of words), and
// which country a whole input record names.
//
// The text may be a country name in any language and spelling of the
// country dictionary, an ISO 3166-1 alpha-2 or alpha-3 code, a short code
// (vehicle codes), or one of a few names known here (Russian, Korean and
// Japanese native names, some island territories, Kosovo). Answers are a
// CountryIndex (0 none), a score 0..100 and the CountryNameMatch of how the
// text matched. Internal results: 0 found or done, 204 nothing found.
//
//     CountryRecognitionResult r(allocator);
//     std::uint8_t score = 0;
//     CountryNameMatch m{};
//     r.RecognizeCountryName(text, score, m);   // "Deutschland": DEU, 100
//
// The object lives on the calling thread's stack; every string and the
// candidate list are made on its allocator and freed before each call
// returns. The dictionaries are read-only: any number of objects may work at
// once on different threads.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "base/GrowableBuffer.h"
#include "lexicon/CountryWordRecords.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV {

inline constexpr int kRecognitionFound = 0;
inline constexpr int kRecognitionNotFound = 204;
// Every field of a CountrySearchWindow before a search.
inline constexpr std::int32_t kWindowNotSet = 99;

// Where a searched text lies: its 1-based line (99: not an address line),
// the first and last word of the window and the word count of the text.
struct CountrySearchWindow {
  std::int32_t line = kWindowNotSet;
  std::int32_t firstWord = kWindowNotSet;
  std::int32_t lastWord = kWindowNotSet;
  std::int32_t wordCount = kWindowNotSet;
};

// One accepted window. Match class: 0 a name, 1 a three-character key, 2 a
// two-character key, 4 a short code. Merged candidates add their scores, so
// a score may pass 100.
struct CountryCandidate {
  std::int32_t iRelatedCountry;
  std::int32_t iCountry;
  std::uint8_t matchClass;
  std::int32_t line;
  std::int32_t firstWord;
  std::int32_t lastWord;
  std::int32_t score;
  std::uint8_t kind;
  std::int32_t entry;
};

// Orders two candidates, and may merge one into the other: a candidate and
// a strong candidate of its related country found in the same text add up.
// -1 when `a` comes first, 1 when `b` does, 0 when they are equal. This is
// not a strict weak order: sort only with CountryCandidateList::Sort.
int CompareCountryCandidates(CountryCandidate& a, CountryCandidate& b);

// The blanks of `text` before and after the part [start, start + length) of
// its key, the key being the text without blanks and with "&" read as "AND".
// With `knownBlanks` (the text's blank count, when the caller knows it) the
// scan stops at the end of the part.
void CountBlanksAroundKeyPart(const UniString& text, std::int32_t start, std::int32_t length,
                              std::uint16_t& before, std::uint16_t& after,
                              std::int64_t knownBlanks = -1);

// True when `word` is exactly one of the name particles "DE", "DE LA",
// "LES", "LOS", "DO", "DAS", "DES", "LE", "DOS", "LA", "DA", "DEL", "DU",
// "AM", "IN", "OF", "DER", "DIE", "THE".
bool IsNameParticle(const UniString& word);

class CountryCandidateList {
 public:
  explicit CountryCandidateList(ZBRL::Allocator* allocator) : m_items(allocator, 1) {}

  // Count 0 and the storage given back.
  void Clear() { m_items.ReleaseStorage(); }
  // Candidates with a score of 81 or less are refused (false).
  bool Add(const CountryCandidate& candidate);
  std::uint64_t Count() const { return m_items.Count(); }
  // Candidate i; a zeroed record when i is past the count.
  CountryCandidate Get(std::uint64_t i) const;
  // An insertion sort by CompareCountryCandidates, merging as it goes.
  void Sort();
  // After Sort: true when the first candidate stands alone (see the .cpp).
  bool IsBestUnambiguous() const;

 private:
  ZBRL::GrowableBuffer<CountryCandidate> m_items;
};

class CountryRecognitionResult {
 public:
  // Construct: no record, no candidate, a blank as line delimiter.
  explicit CountryRecognitionResult(ZBRL::Allocator* allocator);
  // ConstructForRecord: the same for `record` (not owned).
  CountryRecognitionResult(ZBRL::Allocator* allocator, const AddressRecord* record);

  CountryRecognitionResult(const CountryRecognitionResult&) = delete;
  CountryRecognitionResult& operator=(const CountryRecognitionResult&) = delete;

  // The dictionary lookup of `text` (upper-cased copy), with progressive
  // shortening when `shorten`. `second`, when given and not empty, is the
  // part to look up, `text` then only the reference for the word counts.
  // 0 with `match` filled, or 204.
  int LookupCountryName(const UniString& text, const UniString* second, CountryNameMatch& match,
                        bool shorten);

  // The country one whole text names, or 0; `score` receives the match score
  // when a country is found.
  std::int32_t RecognizeCountryName(const UniString& text, std::uint8_t& score,
                                    CountryNameMatch& match);

  // Looks a window of words up and adds it to `list` when it names a country
  // convincingly: 0 when added, else 204.
  int AddWindowCandidate(const UniString& window, CountryCandidateList& list,
                         CountryNameMatch& match, const CountrySearchWindow& where);

  // The country a text names: the whole text first, then every window of
  // consecutive words. `where` gives the line; its word count is set.
  // `codeMatch` is set when a whole-text code decided.
  std::int32_t RecognizeCountryInText(const UniString& text, std::uint8_t& score,
                                      CountrySearchWindow& where, bool& codeMatch);

  // The country whose name alone, without digits, is the part after the
  // last comma of `text`; 0 when there is no comma or the part names none.
  std::int32_t LastCommaPartCountry(const UniString& text);

  // The country whose name or code alone, of three letters or more and
  // without digits, is `part`; 0 otherwise.
  std::int32_t CountryOfPart(const UniString& part);

  // The country of a leading vehicle code as in "D-12345" or "CH 8000", or 0.
  std::int32_t RecognizeVehicleCodePrefix(const UniString& text);

  // ---- The country of an address record (CountryOfAddress.cpp) ----

  // The delimiter of the input's lines by kind: 0 ",", 1 LF, 2 CR, 3 "|",
  // 4 tab, 5 ";", 6 a blank, 7 and above CR LF.
  void SetLineDelimiter(std::uint32_t kind);
  // Country elements first (the first entry that names a country, line -1),
  // then, when the last Country entry is empty or there is none and
  // `noLineSearch` is false, the formatted lines (line: the 1-based line).
  // 0 with `country` set, or 204 with `country` 0.
  int RecognizeCountryOfRecord(const AddressRecord& record, std::int32_t& country,
                               std::int32_t& line, bool noLineSearch, bool& codeMatch);
  // The formatted lines from the last to the first: 0 or 204 (line -1).
  int RecognizeCountryInLines(const AddressRecord& record, std::int32_t& country,
                              std::int32_t& line, bool& codeMatch);
  // ANT becomes BES, CUW or SXM when the address names one of them; any
  // other country comes back unchanged. `line` -1: the country came from a
  // Country element (Province, Locality and country-specific locality lines
  // are read), else the formatted lines from `line` up to the first.
  std::int32_t ResolveNetherlandsAntilles(const AddressRecord& record, std::int32_t country,
                                          std::int32_t line);
  // The country the writing of the Locality entries shows, then (unless
  // `noLineSearch`) that of the formatted lines (ChooseCjkCountryByScript,
  // words/CjkCountryChoice.h): 0, or 204 with `country` 0.
  int GuessCjkCountry(const AddressRecord& record, std::int32_t& country, bool noLineSearch);
  // Whether the country the last RecognizeCountryOfRecord found was read
  // from the writing of a one-line address rather than named in it.
  bool FoundByScript() const { return m_foundByScript; }
  // Whether the country the last RecognizeCountryOfRecord found was read
  // from a window of several words of a line that ends with the line's
  // last word: a name glued together across a blank out of the words
  // ending the text ("…AM MAIN DE" read as INDE).
  bool FoundGluedOntoLastWord() const { return m_foundGluedOntoLastWord; }
  // True when the last piece of the record's last formatted line, after its
  // last comma, is a code of `defaultCountry` alone ("…, 60313 Frankfurt am
  // Main, DE"), as the same code on a line of its own names the country.
  bool IsDefaultCountryCodeEndingText(const AddressRecord& record, std::int32_t defaultCountry);
  // True when the last piece of the record's last formatted line (split at
  // the line delimiter) is written as `defaultCountry` writes its last line
  // (words/DefaultCountryLines.h): a country the lines name then yields to
  // the default. False without formatted lines.
  bool IsLastLineOfDefaultCountry(const AddressRecord& record, std::int32_t defaultCountry);
  // True when the last piece of the record's last formatted line ends in a
  // number and a word with accented Latin letters that no language writes as
  // a name of `country` ("379 52 Libáň" is a Czech locality, not Lebanon's
  // "Liban"): the accents say the word only looked like the country's name
  // once they were taken off.
  bool IsLocalitySpeltUnlikeCountry(const AddressRecord& record, std::int32_t country);
  // True when the last piece of the record's last formatted line is a last
  // line of `defaultCountry`, one whose postal code leads it, and a name of
  // `country` is one word of its locality with more after it ("623223
  // Moldova Nouă"), the locality neither being nor ending in a country's
  // name ("75001 Paris France" names France).
  bool IsCountryWordInsideLocality(const AddressRecord& record, std::int32_t country,
                                   std::int32_t defaultCountry);
  // True when formatted line `line` (from 1) is not the record's last nor a
  // country's name alone, and every line after it is a postal code alone (digits, blanks and dashes,
  // four digits at least): a country is not written above the postal code,
  // so a country word there is part of a street's or a locality's name
  // ("Avenida Alemania 0671" / "Temuco" / "4780000", "Viña del Mar" /
  // "2520000").
  bool IsCountryLineAbovePostalCode(const AddressRecord& record, std::int32_t line);
  // True when formatted line `line` (from 1), or one of its pieces at the
  // line delimiter, is a street line of `defaultCountry` alone (a house
  // number and street words with a street type, an English one with a unit
  // after it or not, words/OneLineAddresses.h):
  // a country word there is part of the street's name ("50 Cuba Street").
  // False for a line the record does not have.
  bool IsStreetLineOfDefaultCountry(const AddressRecord& record, std::int32_t line,
                                    std::int32_t defaultCountry);
  // True when formatted line `line` (from 1) names `country` only as a
  // street's name of `defaultCountry`: right after a street type that leads
  // the name, name particles between or not ("RUA CHILE", "RUE DE
  // BELGIQUE", "AVENUE DU CANADA"), or right before an English type that
  // ends it ("CHILE STREET"), and the line without those words names no
  // country. False for a line the record does not have.
  bool IsCountryNamedAsStreetOfDefaultCountry(const AddressRecord& record, std::int32_t line,
                                              std::int32_t country, std::int32_t defaultCountry);

  ZBRL::Allocator* GetAllocator() const { return m_allocator; }
  const AddressRecord* GetRecord() const { return m_record; }
  const UniString& GetLineDelimiter() const { return m_delimiter; }
  CountryCandidateList& Candidates() { return m_candidates; }

 private:
  // The outcome of the key search, which depends only on the key and the
  // attempt limit: remembered for the next call with the same two.
  struct KeySearch {
    std::uint32_t entry = 0;     // 0: nothing found
    std::uint16_t attempts = 0;
    bool whole = false;          // the whole key matched
    std::int32_t partStart = 0;  // the matching part inside the key
    std::int32_t partLength = 0;
  };
  KeySearch SearchKey(const UniString& key, std::uint32_t limit, bool whole);
  // AddWindowCandidate after its look-up found `match` for `window`.
  int AddWindowMatch(const UniString& window, CountryCandidateList& list,
                     CountryNameMatch& match, const CountrySearchWindow& where);
  // LookupCountryName without the thread's memo (words/CountryNameMemo.h).
  int LookupCountryNameOnce(const UniString& text, const UniString* second,
                            CountryNameMatch& match, bool shorten);
  // True when `text`, a line of a whole address of `defaultCountry` (one
  // whose postal code leads the last line), ends in such a last line that
  // names no country and has a lone street line of the country right before
  // it ("Strada Alcina 98, 11603 San Costanzo"): a country word found in the
  // line is part of the street's name.
  bool StartsWithStreetLineOfDefaultCountry(const UniString& text, std::int32_t defaultCountry);
  // The last piece of the last formatted line that holds more than blanks
  // (split at the line delimiter) into `piece`; false when there is none.
  bool LastPieceOfLines(const AddressRecord& record, UniString& piece);
  // The first word of a line without digits that LookupCountryNameSimple
  // knows and that no name particle follows; 0 when none.
  std::int32_t LookupWordsOfLine(const UniString& text);
  bool IsIgnoredText(const UniString& key);

  ZBRL::Allocator* m_allocator;
  const AddressRecord* m_record;
  CountryCandidateList m_candidates;
  UniString m_delimiter;
  // The last key searched, its limit and its outcome.
  UniString m_lastKey;
  std::uint32_t m_lastLimit = 0;
  bool m_lastWhole = false;
  KeySearch m_lastSearch;
  // The blank count of the text being looked up when the window search
  // knows it, else -1.
  std::int64_t m_knownBlanks = -1;
  bool m_foundByScript = false;
  bool m_foundGluedOntoLastWord = false;
  // Of the last RecognizeCountryInText that found a country: whether its
  // window held several words and ended with the text's last word.
  bool m_windowGluedOntoLastWord = false;
};

}  // namespace QV
