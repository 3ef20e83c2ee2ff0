/*
 * Checks that resolveInFolder maps a backslash path, either relative to the folder or starting
 * with it, to the file on disk whatever the letter case of each part. When no file matches, the
 * path is kept as written. The files are created in a temporary folder that is removed before and
 * after the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "toolkit/paths.h"

namespace fs = std::filesystem;

TEST(Paths, ClassicRelativePathsFindFilesWhateverTheirLetterCase) {
    fs::path root = fs::temp_directory_path() / "tk_paths_test";
    fs::remove_all(root);
    fs::create_directories(root / "image" / "image2");
    std::ofstream(root / "image" / "lui1.BMP") << "x";
    std::ofstream(root / "image" / "image2" / "12.jpg") << "x";
    std::string folder = root.string();
    EXPECT_EQ(tk::resolveInFolder(folder, "\\image\\lui1.BMP"), (root / "image/lui1.BMP").string());
    EXPECT_EQ(tk::resolveInFolder(folder, "\\IMAGE\\LUI1.bmp"), (root / "image/lui1.BMP").string());
    EXPECT_EQ(tk::resolveInFolder(folder, folder + "\\image\\image2\\12.jpg"), (root / "image/image2/12.jpg").string());
    EXPECT_EQ(tk::resolveInFolder(folder, "\\image\\missing.jpg"), (root / "image/missing.jpg").string());
    fs::remove_all(root);
}
