/*
 * Makes saving fail while the game is played, and checks that the failure is reported, that the
 * old file survives, and that the progress is stored once saving works again. FullDisk and
 * ReadOnly set up the obstacle in their constructors and lift it in their destructors, so the
 * braces around them decide which part of a test runs under it. The last tests deal with
 * preferences that the game cannot read or did not write.
 */
#include "engine/base/ReadFile.h"
#include "game/GameFixture.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace Orvo {

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// While it lives, no file can grow beyond the first few bytes of a saved game.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &normal_);
        // Lowers the soft limit and keeps the hard one, since a process without privileges could
        // not raise that again. The limit holds for the whole process, not just for the game's
        // folder.
        const rlimit full{100, normal_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &normal_); }

private:
    rlimit normal_{};
};

// While it lives, nothing can be written in the folder, not even by root.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : folder_(std::move(folder))
    {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        // Reads the present capabilities first, so that the destructor can put them back.
        syscall(SYS_capget, &header_, normal_.data());
        auto bound = normal_;
        // CAP_DAC_OVERRIDE lets root ignore the permission bits set above. It is taken from the
        // effective set alone and stays permitted, which is what allows it to be regained.
        bound[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, bound.data());
    }

    ~ReadOnly()
    {
        syscall(SYS_capset, &header_, normal_.data());
        fs::permissions(folder_, fs::perms::owner_all);
    }

private:
    fs::path folder_;
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> normal_{};
};

class StorageTest : public GameFixture {
protected:
    void WinAHand()
    {
        // The player stands on 20 against 17 and wins 100.
        Deal({10, 7, 10, 10});
        Tap(Path::Stand);
        WaitFor(Path::Chip);
    }

    template <typename Obstacle, typename... Args>
    void ExpectPlayGoesOnAndIsSavedLater(std::string_view cause, Args... args)
    {
        Store(Veteran());
        const std::string before = ReadFile(prefs);
        {
            // Ends with this block while the game runs on, so the save at Quit below meets no
            // obstacle.
            const Obstacle obstacle{args...};
            Start();
            EnterTable();
            WinAHand();
        }
        EXPECT_THAT(console.TakeErrors(),
                    AllOf(Not(IsEmpty()),
                          Each(AllOf(HasSubstr("not saved"), HasSubstr(prefs.string()), HasSubstr(cause)))));
        EXPECT_EQ(ReadFile(prefs), before);
        // The preferences are the sole entry, so failed saves have left no partial file behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

        Quit();
        EXPECT_EQ(Stored().cash, 2100);
    }

    const fs::path prefs = folder.Path() / "prefs.json";
};

TEST_F(StorageTest, AFullDiskIsReportedAndCostsNothing)
{
    // This is the system's text for EFBIG, the error for a write beyond the size limit.
    ExpectPlayGoesOnAndIsSavedLater<FullDisk>("File too large");
}

TEST_F(StorageTest, AReadOnlyFolderIsReportedAndCostsNothing)
{
    ExpectPlayGoesOnAndIsSavedLater<ReadOnly>("Permission denied", folder.Path());
}

TEST_F(StorageTest, ATruncatedFileOutlivesTheNewPlayerEvenIfItCannotBeMovedAtFirst)
{
    Store(Veteran());
    // Cut off in the middle, so it is no longer valid JSON.
    const std::string truncated = ReadFile(prefs).substr(0, 120);
    folder.Write("prefs.json", truncated);
    {
        // In a read-only folder the file can be neither moved nor replaced. The game starts with a
        // new player regardless, and both steps succeed at Quit.
        const ReadOnly readOnly(folder.Path());
        Start();
    }
    EXPECT_THAT(console.TakeErrors(), ElementsAre(AllOf(HasSubstr("unreadable"), HasSubstr(prefs.string())),
                                                  HasSubstr("not saved")));
    Quit();
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.unreadable-1"), truncated);
    EXPECT_EQ(Stored().cash, 2000);
}

TEST_F(StorageTest, AnotherProgramsFileIsKeptWholeOrKeyByKey)
{
    // This is valid JSON, but its value is an object where the preferences hold strings, so the
    // file is set aside whole. The flat file of strings further down is taken over instead, and
    // its keys outlive the save.
    const std::string foreign = R"({"window": {"width": 640}})";
    folder.Write("prefs.json", foreign);
    Start();
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("prefs.json.unreadable-1")));
    Quit();
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.unreadable-1"), foreign);

    folder.Write("prefs.json", R"({"theme": "dark", "BlackJackMusicMute": "yes"})");
    Start();
    Quit();
    EXPECT_EQ(Stored().cash, 2000);
    EXPECT_EQ(StoredText("theme"), "dark");
    EXPECT_EQ(StoredText("BlackJackMusicMute"), "yes");
}

}

}
