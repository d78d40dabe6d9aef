// GermanReferenceFiles: the two German reference files of a database, laid
// out side by side from one list of localities and streets: "DEU5BI.MD"
// (BATCH and INTERACTIVE, the form of a national file:
// GermanReferenceWriter) and "DEU5FC.MD" (FASTCOMPLETION:
// CompletionReferenceWriter, every street keyed by its
// first two letters under its postal code, under its locality's scope and
// without scope: "#10115~CH", "12~CH", "~CH"). The German entry of the
// demonstration database (tools/demo/DemoCountryDEU.cpp) and the
// national-size file of the scale benchmarks (bench/NationalGermanReference.h)
// both write through it.
//
//     QV::Testing::GermanReferenceFiles files;
//     const std::size_t berlin = files.AddLocality("Berlin", "Berlin");
//     files.AddStreet(berlin, "Chausseestra\xDF" "e", "10115", "1-130");
//     WriteFile(dir + "/DEU5BI.MD", files.BuildBatch());
//     WriteFile(dir + "/DEU5FC.MD", files.BuildCompletion());
//
// Names are Latin-1. The caller checks them (a key of three letters or
// more, five-digit postal codes, "FIRST-LAST" ranges); this class does not.
//
// Thread-safety: one object per caller.

#ifndef QV_TESTS_SUPPORT_REFDB_GERMANREFERENCEFILES_H
#define QV_TESTS_SUPPORT_REFDB_GERMANREFERENCEFILES_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/refdb/CompletionReferenceWriter.h"
#include "tests/support/refdb/GermanReferenceWriter.h"
#include "tests/support/refdb/HintWordTables.h"
#include "text/constants/CountryIndex.h"

namespace QV::Testing {

class GermanReferenceFiles {
 public:
  GermanReferenceFiles() : m_completion(true) {}
  GermanReferenceFiles(const GermanReferenceFiles&) = delete;
  GermanReferenceFiles& operator=(const GermanReferenceFiles&) = delete;

  // A locality in its federal state; returns its index for the calls below.
  std::size_t AddLocality(const std::string& name, const std::string& state) {
    const std::size_t batch = m_batch.AddLocality(name, state);
    // The completion file holds Berlin from the start, as its locality 0.
    const std::size_t completion = name == "Berlin" ? 0 : m_completion.AddLocality(name);
    m_localities.push_back({batch, completion});
    if (m_hintWords) m_hintWords->AddLocality(name, "_" + name + "__|_" + state + "__\xA4L11111|P11111");
    return m_localities.size() - 1;
  }

  // An alternative name of a locality (batch file only: written in the
  // locality's own record, after its name).
  void AddAlternativeName(std::size_t locality, const std::string& name) {
    m_batch.AddAlternativeName(m_localities.at(locality).first, name);
  }

  // A street of a locality in one postal code with its house numbers
  // ("1-130"); a street given again with another code of the same locality
  // lies in both. `completion` false leaves the entry out of the completion
  // file (the national benchmark file completes a street under its first
  // code only).
  void AddStreet(std::size_t locality, const std::string& name, const std::string& postalCode,
                 const std::string& numbers, bool completion = true) {
    const auto [batch, fc] = m_localities.at(locality);
    m_batch.AddStreet(batch, name, postalCode, numbers);
    if (completion) m_completion.AddStreetIn(fc, name, postalCode, numbers);
  }

  // Whether the batch file carries the edge keys that find a street name
  // misspelt in a consonant (off by default: a national-size file would pay
  // for them on every address whose postal code matched).
  void WriteEdgeKeys(bool on) { m_batch.WriteEdgeKeys(on); }

  // Whether the completion file carries the locality words that the hint
  // parser confirms the town of a complete text with: without them a town
  // of several words ("Zeil 50, 60313 Frankfurt am Main") is never tagged
  // and the text finds nothing. Call before the first AddLocality.
  void WriteHintLocalityWords() {
    m_hintWords = std::make_unique<HintWordTables>(m_completion.data, Country::kDEU);
  }

  // The files' bytes (laid out on the first call).
  ByteVector& BuildBatch() { return m_batch.Build(); }
  ByteVector& BuildCompletion() {
    if (m_hintWords) {
      m_hintWords->Finish();
      m_hintWords.reset();
    }
    return m_completion.Build();
  }

 private:
  GermanReferenceWriter m_batch;
  CompletionReferenceWriter m_completion;
  std::unique_ptr<HintWordTables> m_hintWords;  // while the locality words are written
  std::vector<std::pair<std::size_t, std::size_t>> m_localities;  // (batch, completion) index
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_REFDB_GERMANREFERENCEFILES_H
