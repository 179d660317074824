// The check for a data set before the window opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/temp_folder.h"
#include "shell/data_check.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

TEST(DataCheck, AnEmptyFolderLacksAllThreeAndTheMessageNamesThem) {
    TempFolder folder;
    // An empty folder yields all three parts in a fixed order: the table, the animation file, then
    // the pictures' folder.
    const Names missing = missing_data(folder / "");
    EXPECT_EQ(missing, (Names{"data/vizedo1.dat (the sprite-sheet table)", "data/vizedo1.ani (the animation file)",
                              "dezuzirar/ (the pictures' folder)"}));
    const std::string message = missing_data_message(folder / "", missing, "/opt/dz/tools/make_data");
    EXPECT_NE(message.find("no game data in " + (folder / "")), std::string::npos) << message;
    // Three names are joined as "a, b and c" and take the plural "are".
    EXPECT_NE(message.find("data/vizedo1.dat (the sprite-sheet table), data/vizedo1.ani (the animation file) and "
                           "dezuzirar/ (the pictures' folder) are missing."),
              std::string::npos)
        << message;
    // The tool path given is quoted back with a "<folder>" argument after it.
    EXPECT_NE(message.find("/opt/dz/tools/make_data <folder>"), std::string::npos) << message;
}

TEST(DataCheck, AWholeSetPassesAndEachPartIsCheckedByItsKind) {
    TempFolder folder;
    fs::create_directories(folder / "data");
    fs::create_directories(folder / "dezuzirar");
    // Presence alone counts for the table, so a zero-byte file passes.
    folder.write("data/vizedo1.dat", "");  // an empty table is still a table
    folder.write("data/vizedo1.ani", "x");
    EXPECT_TRUE(missing_data(folder / "").empty());

    // A folder where a file belongs, and a file where the folder belongs.
    fs::remove(folder / "data/vizedo1.ani");
    // A directory at a file's path counts as missing, because each part is checked by its kind and
    // not only by its existence.
    fs::create_directories(folder / "data/vizedo1.ani");
    fs::remove(folder / "dezuzirar");
    folder.write("dezuzirar", "");
    const Names missing = missing_data(folder / "");
    // The table is still a file, so only two parts are listed, in the same order as before.
    EXPECT_EQ(missing, (Names{"data/vizedo1.ani (the animation file)", "dezuzirar/ (the pictures' folder)"}));
}

TEST(DataCheck, OneMissingPartIsNamedAloneAndAnUnknownToolByItsName) {
    // With an empty tool path, the message falls back to the bare name make_data, indented four
    // spaces.
    const std::string message = missing_data_message("/home/p/dz", {"data/vizedo1.ani (the animation file)"}, {});
    EXPECT_NE(message.find("/home/p/dz: data/vizedo1.ani (the animation file) is missing."), std::string::npos)
        << message;
    EXPECT_NE(message.find("    make_data <folder>"), std::string::npos) << message;
}

}  // namespace
