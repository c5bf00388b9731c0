/*
 * Opens real folders in a temporary place and checks that a DataFolder holds its lock for as long
 * as it lives, against this process and a forked one. PersistentDataPath follows the open folder
 * and is empty once that is gone. The default path is checked by changing the environment.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/file.h"
#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

TEST(DataFolder, CreatedOnDemandAndLockedAgainstASecondCopy) {
    testing::TempFolder temp;
    std::string path = temp.File("nested/data");
    std::string error;
    std::optional<DataFolder> first = DataFolder::Open(path, &error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(file::Exists(path));
    EXPECT_EQ(PersistentDataPath(), first->Path());
    EXPECT_EQ(first->File("savedata.sav"), path + "/savedata.sav");

    std::optional<DataFolder> second = DataFolder::Open(path, &error);
    EXPECT_FALSE(second);
    EXPECT_EQ(error, "Holdfire is already running with the data folder " + path);

    // Another process is refused the same way.
    pid_t child = ::fork();
    if (child == 0) {
        // The child answers through its exit code, where 3 means refused. _exit ends it without
        // running the exit handlers it inherited from the test process.
        std::string childError;
        ::_exit(DataFolder::Open(path, &childError) ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);

    first.reset();
    EXPECT_EQ(PersistentDataPath(), "");
    EXPECT_TRUE(DataFolder::Open(path, &error)) << "the lock goes with the first copy";
}

TEST(DataFolder, MovedFolderKeepsItsLock) {
    testing::TempFolder temp;
    std::string error;
    std::optional<DataFolder> first = DataFolder::Open(temp.Path(), &error);
    ASSERT_TRUE(first);
    DataFolder moved = std::move(*first);
    // Destroying the moved-from object must not free the lock, which now belongs to moved.
    first.reset();
    EXPECT_FALSE(DataFolder::Open(temp.Path(), &error));
}

TEST(DataFolder, DefaultFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may invalidate the pointer from getenv. Afterwards old
    // only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/tmp/xdg-here/holdfire");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_NE(DataFolder::DefaultPath().find("/.local/share/holdfire"), std::string::npos);
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace engine
