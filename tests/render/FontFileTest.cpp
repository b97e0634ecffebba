/*
 * Checks the search for the game's font against a throwaway folder tree. The fixture sets the tree
 * up with one empty folder before a test and deletes it after; tests place files in it and pass
 * the search an ordered list of folders.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/render/FontFile.h"

namespace {

namespace fs = std::filesystem;
using upmerge::render::FindFontFile;

struct FontFileTest : ::testing::Test {
  // The process id keeps the trees of test programs running at the same time apart.
  fs::path root = fs::temp_directory_path() / ("upmerge_fonts_" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(root / "empty"); }
  void TearDown() override { fs::remove_all(root); }
  fs::path Place(const fs::path& relative) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << "font";
    return root / relative;
  }
};

TEST_F(FontFileTest, FindsTheFontInNestedFoldersInSearchOrder) {
  const fs::path nested = Place("second/truetype/wqy/wqy-microhei.ttc");
  Place("second/other.ttf");
  EXPECT_EQ(FindFontFile({(root / "missing").string(), (root / "empty").string(),
                          (root / "second").string()}),
            nested.string());
  // The font under "second" stays in place, so the answer changes because "first" is earlier in
  // the list.
  const fs::path first = Place("first/wqy-microhei.ttc");
  EXPECT_EQ(FindFontFile({(root / "first").string(), (root / "second").string()}), first.string());
}

TEST_F(FontFileTest, MissingFontIsReportedWithItsPackage) {
  EXPECT_FALSE(FindFontFile({(root / "empty").string(), (root / "missing").string()}));
  EXPECT_NE(upmerge::render::MissingFontMessage().find("fonts-wqy-microhei"), std::string::npos);
}

}  // namespace
