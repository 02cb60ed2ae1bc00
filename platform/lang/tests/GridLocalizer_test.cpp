/*
 * Feeds a small two-language INI text to the localizer, from memory and from a temporary file, and
 * checks which text comes back. The cases cover choosing by position, clamping, and the situations
 * in which the built-in text must survive: inactive, unknown name or no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/lang/GridLocalizer.h"

namespace zumar {
namespace {

// The sample deliberately mixes a byte-order mark, a comment, LF and CRLF endings, and spaces
// around one '='. English is position 0 and Portuguese position 1.
constexpr const char* kIni =
    "\xEF\xBB\xBF; textos da grade\n"
    "[English]\n"
    "scxGridNoDataInfoText=<No data to display>\n"
    "[Português (Brasil)]\n"
    "scxGridNoDataInfoText = <Sem dados para exibir>\r\n"
    "scxGridGroupByBoxCaption=Arraste aqui o título de uma coluna\n";

TEST(GridLocalizer, PicksTheLanguageByPositionClampedToTheLast) {
  struct Case {
    const char* name;
    int index;
    int expected_index;
    const char* no_data;
  };
  const Case cases[] = {
      {"second language", 1, 1, "<Sem dados para exibir>"},
      {"first language", 0, 0, "<No data to display>"},
      {"beyond the last", 5, 1, "<Sem dados para exibir>"},
      {"negative", -1, 0, "<No data to display>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TGridLocalizer localizer;
    localizer.LoadFromText(kIni);
    localizer.SetLanguageIndex(c.index);
    localizer.SetActive(true);
    EXPECT_EQ(localizer.LanguageIndex(), c.expected_index);
    // The name is in capitals while the file has mixed case, so this also checks that lookups
    // ignore case.
    EXPECT_EQ(localizer.Translate("SCXGRIDNODATAINFOTEXT", "built-in"), c.no_data);
  }
}

TEST(GridLocalizer, InactiveOrUnknownTextsKeepTheirBuiltInValue) {
  TGridLocalizer localizer;
  localizer.LoadFromText(kIni);
  localizer.SetLanguageIndex(1);
  // A language is chosen and has this text, yet the built-in one is returned because the localizer
  // is not active yet.
  EXPECT_EQ(localizer.Translate("scxGridNoDataInfoText", "<No data>"), "<No data>");
  localizer.SetActive(true);
  EXPECT_EQ(localizer.Translate("scxUnknown", "x"), "x");
  EXPECT_EQ(localizer.LanguageName(1), "Português (Brasil)");
}

TEST(GridLocalizer, MissingFileIsNoError) {
  TGridLocalizer localizer;
  EXPECT_FALSE(localizer.LoadFromFile("/nonexistent/traducaodevexpress.ini"));
  EXPECT_EQ(localizer.LanguageCount(), 0);
  // With no languages loaded, choosing and activating must be harmless, and Translate must not
  // index the empty list.
  localizer.SetLanguageIndex(1);
  localizer.SetActive(true);
  EXPECT_EQ(localizer.Translate("a", "b"), "b");
}

TEST(GridLocalizer, LoadsAFile) {
  const auto path = std::filesystem::temp_directory_path() / "zumar_grid_localizer_test.ini";
  {
    // The enclosing block closes the stream, so the content is flushed to disk before the
    // localizer reads it.
    std::ofstream out(path, std::ios::binary);
    out << kIni;
  }
  TGridLocalizer localizer;
  EXPECT_TRUE(localizer.LoadFromFile(path.string()));
  EXPECT_EQ(localizer.LanguageCount(), 2);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace zumar
